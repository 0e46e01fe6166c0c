// ScaleFactorFor: the whole factor k by which the battle is drawn larger on a screen.
//
// The scene draws a logical screen of the screen's size divided by k (rounded down), and
// every logical pixel shows as a k x k block, so a battle keeps its art crisp and its
// frames exact at any k. Actual pixels is k = 1. Fit the screen is the largest whole k
// that leaves a logical screen of at least 1920 x 1080: 1 up to 2560 x 1440 (and on any
// portrait or smaller screen), 2 at 3840 x 2160 and 5120 x 2880, 4 at 7680 x 4320.
#pragma once

#include "base/geometry.h"
#include "settings/settings_table.h"

namespace orvanel {

// The smallest logical screen that Fit the screen leaves.
inline constexpr Point kFittedScreen{1920, 1080};

// Any stored size other than szFitTheScreen counts as actual pixels.
int ScaleFactorFor(SceneSize size, Point screen);

}  // namespace orvanel
