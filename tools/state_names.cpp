/*
 * Maps a scene state to its enumerator's own spelling through one switch, whose cases a local
 * macro writes. Values without a case fall out of the switch to a numbered text.
 */
#include "tools/state_names.h"

namespace orvanel {

std::string StateName(TSceneState state) {
  switch (state) {
// Makes the case and its text from one token, so the two cannot drift apart; a new state needs one
// more line in the list.
#define ORVANEL_STATE(name) \
  case name:                \
    return #name;
    ORVANEL_STATE(ssShip1Enters)
    ORVANEL_STATE(ssShip2Enters)
    ORVANEL_STATE(ssShip1FiresAtHull)
    ORVANEL_STATE(ssShip2HullSparks)
    ORVANEL_STATE(ssShip2Explodes)
    ORVANEL_STATE(ssShip2ExplosionFades)
    ORVANEL_STATE(ssShip1Leaves)
    ORVANEL_STATE(ssShip2FiresAtHull)
    ORVANEL_STATE(ssShip1HullSparks)
    ORVANEL_STATE(ssShip1Explodes)
    ORVANEL_STATE(ssShip1ExplosionFades)
    ORVANEL_STATE(ssShip2Leaves)
    ORVANEL_STATE(ssShowError)
    ORVANEL_STATE(ssShip1FiresAtShield)
    ORVANEL_STATE(ssShip2FiresAtShield)
    ORVANEL_STATE(ssShip2ShieldSparks)
    ORVANEL_STATE(ssShip1ShieldSparks)
    ORVANEL_STATE(ssAttackDelay)
    ORVANEL_STATE(ssShip1RetreatsUp)
    ORVANEL_STATE(ssShip2RetreatsUp)
    ORVANEL_STATE(ssShip1RetreatsDown)
    ORVANEL_STATE(ssShip2RetreatsDown)
    ORVANEL_STATE(ssShip1Warps)
    ORVANEL_STATE(ssShip2Warps)
    ORVANEL_STATE(ssScrollRight)
    ORVANEL_STATE(ssScrollLeft)
    ORVANEL_STATE(ssScrollDown)
    ORVANEL_STATE(ssScrollUp)
#undef ORVANEL_STATE
  }
  // There is no default case, so a cast value such as 99 arrives here and gives "state 99".
  return "state " + std::to_string(static_cast<int>(state));
}

}  // namespace orvanel
