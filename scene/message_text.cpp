// The scene's one message: a text drawn at a random place of the black screen in one
// of four colours, remembered in ExplosionRect so that the next tick can black it out.
#include "scene/main_form.h"

#include <iterator>

#include "bitmaps/drawing.h"
#include "platform/random_source.h"
#include "platform/text_renderer.h"

namespace orvanel {

namespace {

// Red, yellow, lime, aqua.
constexpr Color kMessageColors[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00};
constexpr int kMessageColorCount = static_cast<int>(std::size(kMessageColors));

}  // namespace

void TMainForm::ShowMessageText(const std::string& Text) {
  Point extent = services_.text.TextExtent(Text);
  Point screen = host_.screenSize();
  // Random of a non-positive bound is 0, so a text larger than the screen starts at
  // its top-left corner and is cut off at the far edge.
  ExplosionRect.Left = services_.random.Random(screen.X - extent.X);
  ExplosionRect.Top = services_.random.Random(screen.Y - extent.Y);
  ExplosionRect.Right = ExplosionRect.Left + extent.X;
  ExplosionRect.Bottom = ExplosionRect.Top + extent.Y;
  Color color = kMessageColors[services_.random.Random(kMessageColorCount)];
  services_.text.TextRect(host_.screen(), ExplosionRect, ExplosionRect.Left, ExplosionRect.Top, Text, color,
                          kBlack);
  InvalidateScreen(ExplosionRect);
}

void TMainForm::ClearMessageArea() {
  FillRect(host_.screen(), ExplosionRect, kBlack);
  InvalidateScreen(ExplosionRect);
}

}  // namespace orvanel
