// The name of a scene state as the code spells it ("ssShip1Enters"), for the tools'
// timelines; "state N" for a value that names no state.
#pragma once

#include <string>

#include "scene/scene_state.h"

namespace orvanel {

std::string StateName(TSceneState state);

}  // namespace orvanel
