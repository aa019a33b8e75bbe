/*
 * Turns the navigation components of a world into plain world-space shapes for a bake. Gather
 * walks the active objects and uses one matrix per object for all its surfaces and obstacles: a
 * surface becomes two triangles, an obstacle an oriented box. Each part is checked before it is
 * stored, so a bad one costs a warning and the others still go in.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {

constexpr float kSmallestExtent = 1e-4f;
// Limits both a floor's world area and, in OrientedBox::Make, the matrix's volume scale; changing
// it moves both.
constexpr float kSmallestArea = 1e-6f;

using Quad = std::array<Vector3, 4>;

bool IsFinite(const Matrix4& matrix) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if (!std::isfinite(matrix[column][row])) return false;
    }
  }
  return true;
}

Vector3 Apply(const Matrix4& matrix, const Vector3& point) {
  return Vector3(matrix * Vector4(point, 1));
}

// The corners go round the face in order, so 0-2 and 1-3 are its diagonals. HasArea and
// AddUpwardQuad rely on that.
Quad TopFace(const Matrix4& localToWorld, const Vector3& center, const Vector3& size) {
  const Vector3 half = size * 0.5f;
  const float top = center.y + half.y;
  return {Apply(localToWorld, {center.x - half.x, top, center.z - half.z}),
          Apply(localToWorld, {center.x + half.x, top, center.z - half.z}),
          Apply(localToWorld, {center.x + half.x, top, center.z + half.z}),
          Apply(localToWorld, {center.x - half.x, top, center.z + half.z})};
}

bool HasArea(const Quad& quad) {
  for (const Vector3& corner : quad) {
    if (!Mathf::IsFinite(corner)) return false;
  }
  // Half the cross product of the diagonals is the area: a flat 2 by 3 face has diagonals (2, 0,
  // 3) and (-2, 0, 3), a cross product of length 12 and so an area of 6.
  return glm::length(glm::cross(quad[2] - quad[0], quad[3] - quad[1])) * 0.5f > kSmallestArea;
}

// Two triangles whose normals point up, as Recast reads them, whatever the winding the
// object's matrix gave the face.
void AddUpwardQuad(std::vector<Vector3>& triangles, const Quad& quad) {
  for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
    // Under an identity matrix a unit face gives edges (1, 0, 0) and (1, 0, 1), whose cross
    // product has y = -1, so the last two corners trade places. A matrix mirrored in x gives +1
    // and keeps the order.
    const bool facesUp = glm::cross(quad[b] - quad[a], quad[c] - quad[a]).y >= 0;
    triangles.push_back(quad[a]);
    triangles.push_back(facesUp ? quad[b] : quad[c]);
    triangles.push_back(facesUp ? quad[c] : quad[b]);
  }
}

std::optional<Quad> FloorOf(const Matrix4& localToWorld, const NavMeshSurface& surface) {
  if (!IsFinite(localToWorld) || !Mathf::IsFinite(surface.center) ||
      !Mathf::IsFinite(surface.size)) {
    return std::nullopt;
  }
  // Without abs, a negative height would make TopFace pick the bottom of the box.
  const Quad quad = TopFace(localToWorld, surface.center, glm::abs(surface.size));
  if (!HasArea(quad)) return std::nullopt;
  return quad;
}

void WarnLeftOut(const char* type, const GameObject& object) {
  Log::Warning(
      fmt::format("{} on '{}' has no area or volume at a finite place; left out of the "
                  "navigation mesh",
                  type, object.Path()));
}

}  // namespace

OrientedBox::OrientedBox(const Matrix4& localToWorld, const Vector3& min, const Vector3& max)
    : localToWorld_(localToWorld),
      worldToLocal_(glm::inverse(localToWorld)),
      min_(min),
      max_(max) {}

std::optional<OrientedBox> OrientedBox::Make(const Matrix4& localToWorld, const Vector3& center,
                                             const Vector3& size) {
  if (!IsFinite(localToWorld) || !Mathf::IsFinite(center) || !Mathf::IsFinite(size)) {
    return std::nullopt;
  }
  const Vector3 extent = glm::abs(size);
  // Measured in the object's own units, before its scale applies.
  if (std::min({extent.x, extent.y, extent.z}) < kSmallestExtent) return std::nullopt;
  // The determinant is the factor by which the matrix multiplies volume: scales of 2, 1 and 3 give
  // 6. Mirroring makes it negative, hence the abs. A matrix that flattens space gives 0 and must
  // stop here, as the constructor inverts it.
  const float volumeScale = std::abs(glm::determinant(glm::mat3(localToWorld)));
  if (!(volumeScale > kSmallestArea)) return std::nullopt;
  return OrientedBox(localToWorld, center - extent * 0.5f, center + extent * 0.5f);
}

Vector3 OrientedBox::Corner(int index) const {
  // Index 5 is binary 101: max x, min y, max z.
  const Vector3 local(index & 1 ? max_.x : min_.x, index & 2 ? max_.y : min_.y,
                      index & 4 ? max_.z : min_.z);
  return Apply(localToWorld_, local);
}

// Slabs in the box's own space: there the vertical line is origin + t * direction, and t is
// the world height.
std::optional<Vector2> OrientedBox::VerticalExtent(float x, float z) const {
  const Vector3 origin = Apply(worldToLocal_, Vector3(x, 0, z));
  // The w of 0 keeps translation out. The direction must stay unnormalized for t to remain world
  // height: with a y scale of 2 it is 0.5 long, and a unit-high box centred on the origin spans t
  // from -1 to 1.
  const Vector3 direction = Vector3(worldToLocal_ * Vector4(0, 1, 0, 0));
  float lowest = -Mathf::Infinity;
  float highest = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    // The line runs along this pair of faces, so it is between them at every height or at none,
    // and dividing would give infinities or NaN.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (origin[axis] < min_[axis] || origin[axis] > max_[axis]) return std::nullopt;
      continue;
    }
    float enter = (min_[axis] - origin[axis]) / direction[axis];
    float leave = (max_[axis] - origin[axis]) / direction[axis];
    // A negative direction, as in a box turned upside down, meets the max face first.
    if (enter > leave) std::swap(enter, leave);
    lowest = std::max(lowest, enter);
    highest = std::min(highest, leave);
  }
  if (lowest > highest) return std::nullopt;
  return Vector2(lowest, highest);
}

NavMeshGeometry NavMeshGeometry::Gather(const World& world) {
  NavMeshGeometry geometry;
  for (GameObject* object : world.AllObjects()) {
    if (!object->activeInHierarchy()) continue;
    const Matrix4 localToWorld = object->transform().localToWorldMatrix();
    for (NavMeshSurface* surface : object->GetComponents<NavMeshSurface>()) {
      if (auto floor = FloorOf(localToWorld, *surface)) {
        AddUpwardQuad(geometry.floorTriangles, *floor);
      } else {
        WarnLeftOut("NavMeshSurface", *object);
      }
    }
    for (NavMeshObstacle* obstacle : object->GetComponents<NavMeshObstacle>()) {
      if (auto box = OrientedBox::Make(localToWorld, obstacle->center, obstacle->size)) {
        geometry.obstacles.push_back(*box);
      } else {
        WarnLeftOut("NavMeshObstacle", *object);
      }
    }
  }
  return geometry;
}

}  // namespace engine
