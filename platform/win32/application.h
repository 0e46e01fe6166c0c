// Application: the program's application object on Windows, in the part that a form
// library would play.
//
// It owns a hidden top-level window that owns every form's window, holds the title
// used by its error box, and owns the forms: the first form created is the main form,
// and Run() shows it and takes messages from the queue until it closes. Every message
// the loop takes goes first to the installed message hook, then (unless the hook
// handled it) to the keyboard handling of the dialog it belongs to, if any, and then
// to TranslateMessage and DispatchMessage. While it runs, the loop can also pace
// handlers, each on a clock of its own (setPace), without timer messages. guard() is the
// application-wide error handler: an exception escaping a handler is shown in a message
// box with the title and an OK button, and the program goes on.
#pragma once

#include <windows.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/message.h"

namespace orvanel {

// Sees every message the loop takes from the queue before it is dispatched; setting
// `handled` keeps it from being dispatched.
using MessageHook = std::function<void(const Message& msg, bool& handled)>;

// A form the application owns and can show.
class AppForm {
 public:
  virtual ~AppForm() = default;
  virtual HWND handle() const = 0;
  virtual void Show() = 0;
};

class Application {
 public:
  // Initialises the application: its hidden window, with the default title (the
  // program's file name without extension).
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  HWND handle() const { return window_; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title);

  // The program's icon (its first icon resource), or the system's default one.
  HICON icon() const { return icon_; }

  // Constructs a form as Form(*this, args...) and keeps it until the application ends.
  template <class Form, class... Args>
  Form& CreateForm(Args&&... args) {
    auto form = std::make_unique<Form>(*this, std::forward<Args>(args)...);
    Form& created = *form;
    forms_.push_back(std::move(form));
    return created;
  }
  bool isMainForm(const AppForm& form) const;

  // Shows the main form and runs the message loop until the main form closes.
  void Run();
  // A form's window is gone; when it is the main form's, the loop ends.
  void formDestroyed(const AppForm& form);

  void setMessageHook(MessageHook hook) { hook_ = std::move(hook); }

  // True while Run() takes messages.
  bool running() const { return running_; }
  // Calls `tick` every `milliseconds` from now on, from Run()'s loop, when no message is
  // waiting (as a timer message would come: after every other); an empty `tick` ends it.
  // One pace for each `owner` (a scene window), which replaces the owner's last one. Under
  // Wine a timer message costs the loop two requests to the server more per tick than
  // waiting with a time limit does.
  void setPace(const void* owner, std::function<void()> tick, int milliseconds);

  // Gives the application window no taskbar button: clears WS_EX_APPWINDOW and sets
  // WS_EX_TOOLWINDOW in its extended style.
  void removeTaskbarButton();

  // Runs `handler`; shows what escapes it in the error box. False when it failed.
  bool guard(const std::function<void()>& handler);
  void showError(const std::string& text);
  // Replaces the error box, as a test or a host without a screen needs.
  void setErrorHandler(std::function<void(const std::string&)> handler) {
    errorHandler_ = std::move(handler);
  }

 private:
  // The next message for Run(), pacing the ticks while it waits; false on WM_QUIT.
  bool nextMessage(MSG& msg);

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  std::string title_;
  MessageHook hook_;
  bool running_ = false;
  struct Pace {
    const void* owner;
    std::function<void()> tick;
    std::chrono::milliseconds interval;
    std::chrono::steady_clock::time_point due;
  };
  std::vector<Pace> paces_;
  // Whether the queue may hold messages that a look has already seen, which a wait for
  // news alone would sleep through: after a look that found one, and after a tick (see
  // nextMessage).
  bool queueMayHoldSeen_ = true;
  std::function<void(const std::string&)> errorHandler_;
  std::vector<std::unique_ptr<AppForm>> forms_;
};

}  // namespace orvanel
