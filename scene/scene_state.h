// The states of the battle, with the fixed numbers the scene is built on (12 is unused).
#pragma once

#include <cstdint>

namespace orvanel {

enum TSceneState : std::uint8_t {
  ssShip1Enters = 0,
  ssShip2Enters = 1,
  ssShip1FiresAtHull = 2,
  ssShip2HullSparks = 3,
  ssShip2Explodes = 4,
  ssShip2ExplosionFades = 5,
  ssShip1Leaves = 6,
  ssShip2FiresAtHull = 7,
  ssShip1HullSparks = 8,
  ssShip1Explodes = 9,
  ssShip1ExplosionFades = 10,
  ssShip2Leaves = 11,
  ssShowError = 13,
  ssShip1FiresAtShield = 14,
  ssShip2FiresAtShield = 15,
  ssShip2ShieldSparks = 16,
  ssShip1ShieldSparks = 17,
  ssAttackDelay = 18,
  ssShip1RetreatsUp = 19,
  ssShip2RetreatsUp = 20,
  ssShip1RetreatsDown = 21,
  ssShip2RetreatsDown = 22,
  ssShip1Warps = 23,
  ssShip2Warps = 24,
  ssScrollRight = 25,
  ssScrollLeft = 26,
  ssScrollDown = 27,
  ssScrollUp = 28,
};

}  // namespace orvanel
