#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

// What a ray met: the collider, where, the surface's outward normal there, and how far
// along the ray.
struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;

  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace engine
