#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;

// A box in some object's space, placed in the world by that object's matrix.
class OrientedBox {
 public:
  // Empty when the box has no volume or the matrix is not finite.
  static std::optional<OrientedBox> Make(const Matrix4& localToWorld, const Vector3& center,
                                         const Vector3& size);

  // Corner i of eight: bit 0 picks +X, bit 1 +Y, bit 2 +Z.
  Vector3 Corner(int index) const;
  // Where the vertical line through (x, z) is inside the box: the lowest and highest y.
  std::optional<Vector2> VerticalExtent(float x, float z) const;

 private:
  OrientedBox(const Matrix4& localToWorld, const Vector3& min, const Vector3& max);

  Matrix4 localToWorld_;
  Matrix4 worldToLocal_;
  Vector3 min_;
  Vector3 max_;
};

// What a bake is made of, in world space: the walkable faces of the surfaces as triangles
// facing up, and the solid boxes of the obstacles.
struct NavMeshGeometry {
  std::vector<Vector3> floorTriangles;  // three corners each
  std::vector<OrientedBox> obstacles;

  // Every surface and obstacle of the world's active objects. A part with no area or volume,
  // or at no finite place, is left out with a warning.
  static NavMeshGeometry Gather(const World& world);

  bool empty() const { return floorTriangles.empty(); }
};

}  // namespace engine
