#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half-line from `origin` along `direction`, which is kept at unit length (zero when it
// was given none).
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(const Vector3& from, const Vector3& along) : origin(from) {
    const float length = glm::length(along);
    direction = length > 1e-12f && std::isfinite(length) ? along / length : Vectors::zero;
  }

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
