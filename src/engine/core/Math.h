#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

// Vectors, quaternions and the angle conventions of the world: left-handed axes, +X right,
// +Y up, +Z forward; a positive angle turns clockwise seen from the tip of its axis, so a yaw
// of +90 degrees takes +Z to +X; Euler angles (x, y, z) apply z, then x, then y, about fixed
// axes.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Vectors {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
}  // namespace Vectors

inline const Quaternion kIdentity{1, 0, 0, 0};

namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
inline int Clamp(int value, int min, int max) {
  return value < min ? min : (value > max ? max : value);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Rounds halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -10.5 -> -10.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return int(std::nearbyint(value)); }
inline int CeilToInt(float value) { return int(std::ceil(value)); }
inline int FloorToInt(float value) { return int(std::floor(value)); }

// Degrees reduced to [0, 360).
float Repeat360(float degrees);

bool IsFinite(const Vector3& v);

}  // namespace Mathf

namespace Rotations {

Quaternion AngleAxis(float degrees, const Vector3& axis);
// Euler angles in degrees: z about Z, then x about X, then y about Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// The Euler triple that rebuilds the rotation: each component in [0, 360), pitch in
// [0, 90] or [270, 360).
Vector3 EulerAngles(const Quaternion& rotation);
// +Z goes to forward, +X to normalize(up x forward). A zero forward gives the identity; a
// forward along up takes the shortest turn from +Z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::up);
// Spherical interpolation along the short arc, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace Rotations

}  // namespace engine
