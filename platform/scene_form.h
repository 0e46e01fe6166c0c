// SceneForm: a form as a host drives it, whatever the host: created, shown, ticked by
// the host's timer, closed. The Win32 SceneWindow and the X11SceneHost each call these
// one at a time on their one thread.
#pragma once

namespace orvanel {

class SceneForm {
 public:
  virtual ~SceneForm() = default;
  virtual void FormCreate() = 0;
  virtual void FormShow() = 0;
  virtual void FormClose() = 0;
  virtual void TimerTick() = 0;
};

}  // namespace orvanel
