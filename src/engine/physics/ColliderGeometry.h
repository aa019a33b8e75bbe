#pragma once

#include <optional>

#include "engine/core/Transform.h"
#include "engine/physics/Shapes.h"

namespace engine {

// What a collider declares about its solid, in its object's own frame. Two equal
// declarations on an unmoved object give the same world solid.
struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};  // a box's edges
  float radius = 0.5f;    // a sphere's or capsule's
  float height = 2.0f;    // a capsule's, end to end
  int direction = 1;      // a capsule's axis: 0 X, 1 Y, 2 Z
  bool upright = false;   // the axis stays vertical however the object turns

  bool operator==(const ColliderGeometry&) const = default;
};

// The solid in world space, from the transform's position, rotation and lossy scale
// (scale taken without its sign). Nothing when the solid has no volume: a zero or
// negative size, a zero scale, or a value that is not a finite number.
std::optional<WorldShape> MakeWorldShape(const ColliderGeometry& geometry,
                                         const Transform& transform);

}  // namespace engine
