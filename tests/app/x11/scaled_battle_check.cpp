// orvanel_scaled_battle_check: the X11 host at a whole factor, on the X server of
// $DISPLAY (an Xvfb that test_scaled_hack.py starts). A window of the screen's size runs
// the scene fitted to the screen over a headless battle's services; before every tick
// the window, read back from the server, must show the headless battle of the logical
// screen with every pixel a k x k block, and black beyond the blocks. Exit status 0 when
// every tick did, 1 with the first differences otherwise.
//
//   orvanel_scaled_battle_check SOURCE_DIR SEED TICKS
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_scale.h"
#include "platform/x11/x11_scene_host.h"
#include "scene/headless/headless_battle.h"

namespace orvanel {
namespace {

// The scene over a headless battle's services in the host's window. `beforeTick` looks
// at the window first, and may end the run (false) instead of the tick.
class WindowedBattle : public SceneForm {
 public:
  WindowedBattle(FormHost& host, Timer& timer, const BattleSetup& setup, const std::string& source,
                 std::function<bool()> beforeTick)
      : services_(setup, FleetFromDisk(source + "/fleet"), EffectPicturesFromDisk(source + "/resources/art")),
        form_(host, timer, services_.services()),
        beforeTick_(std::move(beforeTick)) {}

  void FormCreate() override { form_.FormCreate(); }
  void FormShow() override { form_.FormShow(); }
  void FormClose() override { form_.FormClose(); }
  void TimerTick() override {
    if (beforeTick_()) form_.Timer1Timer();
  }

 private:
  BattleServices services_;
  TMainForm form_;
  std::function<bool()> beforeTick_;
};

// The window read back from the server through memory shared with it (MIT-SHM): a 4K
// window on every tick, where a reply through the connection would take longer than
// the battle.
class WindowReader {
 public:
  WindowReader(Display* display, Window window, Point size) : display_(display), window_(window) {
    const int screen = DefaultScreen(display);
    image_ = XShmCreateImage(display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
                             ZPixmap, nullptr, &segment_, static_cast<unsigned>(size.X), static_cast<unsigned>(size.Y));
    segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(size.Y),
                            IPC_CREAT | 0600);
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    XShmAttach(display, &segment_);
    XSync(display, False);
    shmctl(segment_.shmid, IPC_RMID, nullptr);
  }
  ~WindowReader() {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
  }
  WindowReader(const WindowReader&) = delete;
  WindowReader& operator=(const WindowReader&) = delete;

  // The first pixel where the window (24-bit TrueColor in 32-bit pixels, Xvfb's) differs
  // from `picture` shown k times larger with black beyond the blocks.
  __attribute__((no_sanitize("address", "undefined"))) std::optional<Point> firstDifference(const Bitmap& picture,
                                                                                           int k) {
    XShmGetImage(display_, window_, image_, 0, 0, AllPlanes);
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(image_->width));
    for (int y = 0; y < image_->height; ++y) {
      if (y % k == 0) {
        std::fill(expected.begin(), expected.end(), 0u);
        if (y / k < picture.height()) {
          const std::uint8_t* in = picture.row(y / k);
          for (int x = 0; x < std::min(picture.width() * k, image_->width); ++x) {
            const std::uint8_t* pixel = in + x / k * Bitmap::kBytesPerPixel;
            expected[static_cast<std::size_t>(x)] = pixel[0] | pixel[1] << 8 | pixel[2] << 16;
          }
        }
      }
      const auto* shown = reinterpret_cast<const std::uint32_t*>(image_->data + std::ptrdiff_t{y} * image_->bytes_per_line);
      for (int x = 0; x < image_->width; ++x)
        if ((shown[x] & 0xFFFFFF) != expected[static_cast<std::size_t>(x)]) return Point{x, y};
    }
    return std::nullopt;
  }

 private:
  Display* display_;
  Window window_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
};

int run(const std::string& source, std::uint64_t seed, int ticks) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  const Point size{DisplayWidth(display, screen), DisplayHeight(display, screen)};
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(size.X),
                                            static_cast<unsigned>(size.Y), 0, 0, BlackPixel(display, screen));
  XMapWindow(display, window);
  XSync(display, False);

  BattleSetup setup;
  setup.screenSize = size;
  setup.seed = seed;
  setup.size = szFitTheScreen;
  const int k = ScaleFactorFor(szFitTheScreen, size);
  BattleSetup logicalSetup = setup;
  logicalSetup.screenSize = {size.X / k, size.Y / k};
  logicalSetup.size = szActualPixels;
  logicalSetup.keepWindow = true;
  HeadlessBattle logical(logicalSetup, FleetFromDisk(source + "/fleet"), EffectPicturesFromDisk(source + "/resources/art"));
  logical.start();

  std::vector<std::string> mismatches;
  int ticked = 0;
  {
    WindowReader reader(display, window, size);
    X11SceneHost host(display, window, false);
    const auto beforeTick = [&] {
      if (ticked == 0) host.setInterval(1);
      // What the tick before presented: XGetImage answers after every request before it.
      if (const auto where = reader.firstDifference(logical.host().window(), k))
        mismatches.push_back("after tick " + std::to_string(ticked) + " at " + std::to_string(where->X) + "," +
                             std::to_string(where->Y));
      if (ticked == ticks || mismatches.size() >= 3) {
        host.close();
        return false;
      }
      logical.tick();
      ++ticked;
      return true;
    };
    host.run([&](FormHost& form, Timer& timer) { return std::make_unique<WindowedBattle>(form, timer, setup, source, beforeTick); },
             -1);
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  std::printf("%dx%d at k = %d, seed %llu: %d ticks\n", size.X, size.Y, k, static_cast<unsigned long long>(seed), ticked);
  for (const std::string& mismatch : mismatches) std::printf("the window differs %s\n", mismatch.c_str());
  return mismatches.empty() && ticked == ticks ? 0 : 1;
}

}  // namespace
}  // namespace orvanel

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: orvanel_scaled_battle_check SOURCE_DIR SEED TICKS\n");
    return 2;
  }
  return orvanel::run(argv[1], std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3]));
}
