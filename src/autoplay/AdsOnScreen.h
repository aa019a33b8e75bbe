#pragma once

#include "engine/routine/Routine.h"

namespace engine {
class World;
}

namespace autoplay {

// A full-screen ad takes every tap, so the automatic players wait it out as a patient player
// would.
bool AFullScreenAdIsUp();

// Holds a routine while a full-screen ad is up, for at most `patience` seconds of unscaled
// time: the game may stand still under the ad. An ad still up afterwards never ends.
engine::WaitWhile WhileAFullScreenAdIsUp(const engine::World& world, float patience);

}  // namespace autoplay
