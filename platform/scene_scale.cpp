/*
 * Picks the whole drawing factor from the tighter of the screen's two sides.
 */
#include "platform/scene_scale.h"

#include <algorithm>

namespace orvanel {

int ScaleFactorFor(SceneSize size, Point screen) {
  if (size != szFitTheScreen) return 1;
  return std::max(1, std::min(screen.X / kFittedScreen.X, screen.Y / kFittedScreen.Y));
}

}  // namespace orvanel
