#pragma once

#include <optional>

#include "engine/physics/Shapes.h"

namespace engine {

struct RayIntersection {
  float distance;
  Vector3 normal;  // the outward surface normal where the ray enters
};

// Where a ray with a unit direction first enters a solid within maxDistance. A ray that
// starts inside the solid reports nothing: it never enters it.
std::optional<RayIntersection> IntersectRay(const OrientedBox& box, const Vector3& origin,
                                            const Vector3& direction, float maxDistance);
std::optional<RayIntersection> IntersectRay(const RoundedSegment& solid, const Vector3& origin,
                                            const Vector3& direction, float maxDistance);
std::optional<RayIntersection> IntersectRay(const WorldShape& shape, const Vector3& origin,
                                            const Vector3& direction, float maxDistance);

}  // namespace engine
