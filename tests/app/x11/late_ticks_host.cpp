// late_ticks_host WINDOW: the hack's host and its stop signals around a form whose every
// tick runs late (each takes three times the timer's interval), as on a loaded machine
// or a large screen without shared memory. The display tests end it with SIGTERM. Each
// tick fills the window with the next grey; "ticking" on standard output says that the
// ticks run.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "bitmaps/drawing.h"
#include "platform/linux/stop_signals.h"
#include "platform/x11/x11_scene_host.h"

namespace {

using namespace orvanel;

constexpr int kInterval = 10;  // milliseconds

class LateTicks : public SceneForm {
 public:
  LateTicks(FormHost& host, Timer& timer) : host_(host), timer_(timer) {}
  void FormCreate() override {}
  void FormShow() override {
    timer_.setInterval(kInterval);
    timer_.setEnabled(true);
  }
  void FormClose() override {}
  void TimerTick() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kInterval));
    const auto grey = static_cast<std::uint8_t>(++ticks_ * 8);
    FillRect(host_.screen(), BoundsOf(host_.screen()), Color{grey} * 0x010101);
    host_.invalidate(BoundsOf(host_.screen()));
    if (ticks_ == 2) {
      std::puts("ticking");
      std::fflush(stdout);
    }
  }

 private:
  FormHost& host_;
  Timer& timer_;
  int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int stopFd = CatchStopSignals();
  Display* display = XOpenDisplay(nullptr);
  if (argc != 2 || stopFd < 0 || display == nullptr) return 2;
  {
    X11SceneHost host(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)), false);
    host.run([](FormHost& form, Timer& timer) { return std::make_unique<LateTicks>(form, timer); }, stopFd);
  }
  XCloseDisplay(display);
  return 0;
}
