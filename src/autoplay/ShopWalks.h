#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace autoplay {

// How far off the navigation mesh a walk may start or end. The mesh keeps a customer's
// radius, a hair more than the player's body, clear of everything marked to walk around,
// and its edge lies up to a cell of the bake (a sixth of a metre) inside that: a body
// fits in the strip between, as it stands at a worktop.
inline constexpr float kFarthestOffMesh = 0.25f;

// A way on foot from `from` to `to` over the navigation mesh the customers walk on, as
// points to walk through in order; `to` is the last. Empty when either end is farther
// than kFarthestOffMesh from the mesh, or the mesh joins no way between them. What moves
// after the bake, a door or the shutter, is not in the mesh: a walker that runs into it
// asks again from where it stands.
std::vector<engine::Vector3> PlanWalk(engine::World& world, const engine::Vector3& from, const engine::Vector3& to);

}  // namespace autoplay
