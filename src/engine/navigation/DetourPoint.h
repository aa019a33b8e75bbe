#pragma once

#include "engine/core/Math.h"

namespace engine {

// Recast and Detour keep points as three floats in the world's own axes, so a vector, or an
// array of them, passes as it is.
static_assert(sizeof(Vector3) == 3 * sizeof(float));

inline const float* ToDetour(const Vector3& point) { return &point.x; }
inline float* ToDetour(Vector3& point) { return &point.x; }
inline Vector3 FromDetour(const float* point) { return Vector3(point[0], point[1], point[2]); }

}  // namespace engine
