#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game::kitchen {

// Every carried item moves this long, hands and counters alike.
inline constexpr float kGlideSeconds = 0.3f;

// Attaches the item to `holder` (none: the world) keeping its world pose, then glides it to
// `position` and `angles` (Euler degrees) in the holder, OutSine.
void GlideInto(engine::Transform& item, engine::Transform* holder, const engine::Vector3& position,
               const engine::Vector3& angles = {0, 0, 0});
// The same, the item taking the size `scale` there as it goes.
void GlideInto(engine::Transform& item, engine::Transform* holder, const engine::Vector3& position,
               const engine::Vector3& angles, const engine::Vector3& scale,
               float seconds = kGlideSeconds);

}  // namespace game::kitchen
