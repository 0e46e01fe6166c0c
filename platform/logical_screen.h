// LogicalScreen: the picture side of a FormHost, which every host (headless, Win32, X11)
// keeps with it: the screen the form draws on, what it shows, and what the window owes.
//
// The form draws on a logical screen of the window's size divided by a whole factor k
// (platform/scene_scale.h; k = 1 unless the form asks for its scene size), and the host
// shows each logical pixel as a k x k block of the window, leaving the strip of fewer
// than k pixels beyond them at the right and bottom black. The form says what it drew;
// this keeps how to show it:
// - screen() is the screen's own picture, marked with invalidate() and scrolled in place
//   with screenScrolled(), as FormHost says.
// - showPicture() hands over a picture of the form's own that the whole screen now shows
//   (a backdrop, say). The window is then shown from that picture, marks and scrolls
//   included, and the screen's own picture takes a copy of it only when the form next
//   asks for screen(): a form that draws a change into its own picture, where the
//   change belongs, needs no second copy of it on the screen.
// - take() hands over what the window owes after a handler (platform/window_update.h), in
//   logical pixels of shown(): the window carries it out k times larger. A window
//   repainting an area of its own copies coverOf() that area and blackens uncovered().
#pragma once

#include <array>
#include <cstdint>

#include "bitmaps/bitmap.h"
#include "platform/window_update.h"
#include "settings/settings_table.h"

namespace orvanel {

class LogicalScreen {
 public:
  explicit LogicalScreen(Point windowSize = {});
  LogicalScreen(const LogicalScreen&) = delete;
  LogicalScreen& operator=(const LogicalScreen&) = delete;

  // The window's size in its own pixels: the logical screen takes it divided by the
  // factor, all black, showing its own picture, nothing marked.
  void resize(Point windowSize);
  // The factor becomes the one `size` gives on this window; the logical screen is then
  // resized as resize() does.
  void setSceneSize(SceneSize size);
  int scale() const { return scale_; }
  Point size() const { return {own_.width(), own_.height()}; }
  Point windowSize() const { return windowSize_; }

  // FormHost's picture side.
  Bitmap& screen();
  void invalidate(const Rect& rect) { update_.mark(rect); }
  void screenScrolled(Point by) { update_.scrolled(by); }
  // The whole screen now shows `picture`, which must stay alive, and change only as the
  // form then marks, until the form next asks for screen(). `screenHoldsIt`: the screen
  // already holds these very pixels (so the window does too), and nothing is owed;
  // otherwise all of the screen is, unless it shows this picture already. A picture of
  // another size than the screen is copied into the screen's own, as far as it reaches.
  void showPicture(const Bitmap& picture, bool screenHoldsIt);

  // The picture the screen shows now: the screen's own or the one the form handed over.
  const Bitmap& shown() const { return *shown_; }
  bool owesWindow() const { return !update_.empty(); }
  // What the window owes since the last take(), in logical pixels, copies merged at
  // `costPerCopy` window pixels each.
  WindowUpdate::Steps take(std::int64_t costPerCopy);

  // The logical pixels whose blocks cover any of `windowArea`, within the logical screen.
  Rect coverOf(const Rect& windowArea) const;
  // The parts of `windowArea` (within the window) that no logical pixel covers: the
  // strip at the right and the strip at the bottom.
  std::array<Rect, 2> uncovered(const Rect& windowArea) const;

 private:
  Point windowSize_;
  SceneSize sceneSize_ = szActualPixels;
  int scale_ = 1;
  Bitmap own_;
  const Bitmap* shown_ = &own_;
  WindowUpdate update_;
};

}  // namespace orvanel
