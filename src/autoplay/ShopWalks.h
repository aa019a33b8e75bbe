#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "autoplay/ShopReach.h"

namespace engine {
class World;
}

namespace autoplay {

// A way on foot from `from` to `to` across the floor, around everything solid, as points
// to walk through in order; `to` is the last. Empty when there is none. The floor is
// searched in squares a fifth of a metre across, as far as a room or two.
std::vector<engine::Vector3> PlanWalk(engine::World& world, const PlayerRig& player, const engine::Vector3& from,
                                      const engine::Vector3& to);

}  // namespace autoplay
