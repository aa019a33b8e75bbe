#include "engine/core/Math.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace engine {

float Mathf::Repeat360(float degrees) {
  float reduced = std::fmod(degrees, 360.0f);
  if (reduced < 0) reduced += 360.0f;
  // -0 reads as 0, and a hair under 360 rounding up to 360 reads as 0.
  return reduced >= 360.0f || reduced == 0.0f ? 0.0f : reduced;
}

bool Mathf::IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quaternion Rotations::AngleAxis(float degrees, const Vector3& axis) {
  float length = glm::length(axis);
  if (length < 1e-9f || !std::isfinite(length)) return kIdentity;
  return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion Rotations::Euler(const Vector3& degrees) {
  return AngleAxis(degrees.y, Vectors::up) * AngleAxis(degrees.x, Vectors::right) *
         AngleAxis(degrees.z, Vectors::forward);
}

Vector3 Rotations::EulerAngles(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // glm is column-major: m[column][row]. The rotation is Ry * Rx * Rz, whose row 1 is
  // (cos x sin z, cos x cos z, -sin x).
  const float r10 = m[0][1], r11 = m[1][1], r12 = m[2][1];
  const float r00 = m[0][0], r02 = m[2][0], r20 = m[0][2], r22 = m[2][2];
  const float sinX = std::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sinX), y, z;
  if (std::abs(sinX) < 0.9999999f) {
    y = std::atan2(r02, r22);
    z = std::atan2(r10, r11);
  } else {  // looking straight up or down: the yaw absorbs the roll
    y = std::atan2(-r20, r00);
    z = 0;
  }
  return {Mathf::Repeat360(x * Mathf::Rad2Deg), Mathf::Repeat360(y * Mathf::Rad2Deg),
          Mathf::Repeat360(z * Mathf::Rad2Deg)};
}

Quaternion Rotations::LookRotation(const Vector3& forward, const Vector3& up) {
  const float length = glm::length(forward);
  if (length < 1e-9f || !std::isfinite(length)) return kIdentity;
  const Vector3 z = forward / length;
  Vector3 x = glm::cross(up, z);
  const float xLength = glm::length(x);
  if (xLength < 1e-6f) {
    // Forward along up (or no up): the shortest turn from +Z to forward.
    const float along = glm::dot(Vectors::forward, z);
    if (along < -0.999999f) return AngleAxis(180.0f, Vectors::up);
    return glm::normalize(glm::rotation(Vectors::forward, z));
  }
  x /= xLength;
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Rotations::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  Quaternion end = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(glm::slerp(a, end, t));
}

float Rotations::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

}  // namespace engine
