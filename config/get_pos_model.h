// GetPosModel: the position picker ("Select a position"), which shows a picture at its
// natural size (scaled with the screen's DPI) in a 40-pixel margin and ends with the
// first click on it.
//
// PickPosition gives the clicked pixel, or (-1, -1) when the picker closes without a
// click; PickColour gives the clicked pixel's colour, or kNoColourPicked (bit 24 set,
// which no 0x00BBGGRR colour has). Positions are picture coordinates, also when the
// Win32 picker shows the picture scaled or scrolls a picture larger than the screen; a press released outside the
// picture still picks, there, and its colour is kInvalidColour (bit 24 set).
//
// The Win32 picker shows Picture(), sends moves over the picture to ImageMouseMove and
// the release of a press that began on the picture (wherever it ends) to ImageMouseUp,
// then closes with OK; a press that begins outside the picture picks nothing. Its status
// bar shows StatusText in panel 1 and, in panel 0, a swatch of Swatch (the button face
// when none).
#pragma once

#include <optional>
#include <string>

#include "bitmaps/bitmap.h"
#include "config/config_services.h"

namespace orvanel {

class FileSystem;

inline constexpr Color kNoColourPicked = 0x01000000;
inline constexpr Color kInvalidColour = 0xFFFFFFFF;

// "(12,7)" and "R:FF G:80 B:00": the status texts.
std::string PositionText(int x, int y);
std::string ColourText(Color colour);

// On a screen of `dpi` the picker shows the picture scaled as everything else, a side
// `length` pixels long at 96 DPI ShownLength long; pixel `shown` of that side (counted
// from the picture's edge, also beyond it) shows the picture's pixel PictureCoordinate,
// nearest neighbour as StretchDraw samples it. At 96 DPI both are the identity.
int ShownLength(int length, int dpi);
int PictureCoordinate(int shown, int length, int shownLength);

class GetPosModel {
 public:
  static constexpr int kMargin = 40;  // around the picture, on every side

  GetPosModel(FileSystem& files, ConfigServices& services);

  Point PickPosition(const std::string& FileName);
  Color PickColour(const std::string& FileName);

  void ImageMouseMove(int X, int Y);
  void ImageMouseUp(int X, int Y);

  bool PositionMode = true;
  int PickedX = -1;
  int PickedY = -1;
  Color PickedColour = kNoColourPicked;
  std::string StatusText;       // panel 1
  std::optional<Color> Swatch;  // panel 0; nothing shows the button face

  const Bitmap& Picture() const { return picture_; }

 private:
  // Loads the picture, resets the status texts and runs the picker; true when a click
  // ended it.
  bool pick(const std::string& fileName, bool positionMode);
  Color colourAt(int x, int y) const;

  FileSystem& files_;
  ConfigServices& services_;
  Bitmap picture_;
  bool picked_ = false;
};

}  // namespace orvanel
