/*
 * Runs the picker as one modal call: pick loads the picture and resets the state, the mouse
 * handlers fill in the public fields while the dialog is open, and picked_ then tells whether
 * those fields count. The free functions convert between picture pixels and the scaled pixels on
 * the screen.
 */
#include "config/get_pos_model.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "bitmaps/bmp_codec.h"
#include "dialogkit/dialog_layout.h"

namespace orvanel {

std::string PositionText(int x, int y) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d,%d)", x, y);
  return text;
}

std::string ColourText(Color colour) {
  char text[24];
  std::snprintf(text, sizeof text, "R:%02X G:%02X B:%02X", redOf(colour), greenOf(colour), blueOf(colour));
  return text;
}

// A side that has any length keeps at least one pixel, however small the scale.
int ShownLength(int length, int dpi) { return length > 0 ? std::max(1, ScaledEdge(length, dpi)) : 0; }

int PictureCoordinate(int shown, int length, int shownLength) {
  if (shownLength <= 0) return shown;
  // floor((shown + 1/2) * length / shownLength), also for pixels before the edge.
  const std::int64_t numerator = (2 * static_cast<std::int64_t>(shown) + 1) * length;
  const std::int64_t denominator = 2 * static_cast<std::int64_t>(shownLength);
  const std::int64_t quotient = numerator / denominator;
  // Division in C++ rounds towards zero, so a negative remainder needs one less: for shown -1,
  // length 50 and shownLength 75, -50 / 150 gives 0 and becomes -1.
  return static_cast<int>(numerator % denominator < 0 ? quotient - 1 : quotient);
}

GetPosModel::GetPosModel(FileSystem& files, ConfigServices& services) : files_(files), services_(services) {}

Point GetPosModel::PickPosition(const std::string& FileName) {
  if (!pick(FileName, true)) return {-1, -1};
  return {PickedX, PickedY};
}

Color GetPosModel::PickColour(const std::string& FileName) {
  if (!pick(FileName, false)) return kNoColourPicked;
  return PickedColour;
}

bool GetPosModel::pick(const std::string& fileName, bool positionMode) {
  PositionMode = positionMode;
  // Cleared for each run, because the Picked fields keep their old values and an earlier click
  // must not count when the picker closes without one.
  picked_ = false;
  auto picture = ReadUserPicture(files_, fileName);
  if (!picture) return false;  // the editor checks the picture first; nothing to pick on
  picture_ = std::move(*picture);
  StatusText = positionMode ? "(-1,-1)" : "R: G: B:";
  Swatch.reset();
  services_.showModal(ModalForm::GetPos);
  return picked_;
}

Color GetPosModel::colourAt(int x, int y) const {
  const bool inside = x >= 0 && y >= 0 && x < picture_.width() && y < picture_.height();
  return inside ? picture_.pixel(x, y) : kInvalidColour;
}

void GetPosModel::ImageMouseMove(int X, int Y) {
  if (PositionMode) {
    StatusText = PositionText(X, Y);
    return;
  }
  const Color colour = colourAt(X, Y);
  StatusText = ColourText(colour);
  // kInvalidColour has bit 24 set too, so this one test also leaves the swatch empty outside the
  // picture.
  Swatch = (colour & kNoColourPicked) != 0 ? std::nullopt : std::optional(colour);
}

void GetPosModel::ImageMouseUp(int X, int Y) {
  PickedX = X;
  PickedY = Y;
  PickedColour = colourAt(X, Y);
  picked_ = true;
}

}  // namespace orvanel
