#include "platform/render/SceneGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SceneStream::clear() {
  vertices.clear();
  indices.clear();
}

SceneGeometry::SceneGeometry() {
  for (int mesh = 0; mesh < kMeshShapeCount; ++mesh) meshes_[std::size_t(mesh)] = BuildMesh(MeshShape(mesh));
  meshes_[kArrowMesh] = BuildMesh(BuiltinMesh::Arrow);
}

namespace {

Vector3 Normalised(const glm::mat3& normalMatrix, const Vector3& normal) {
  const Vector3 turned = normalMatrix * normal;
  const float length = glm::length(turned);
  return length > 0 ? turned / length : turned;
}

glm::mat3 NormalMatrixOf(const MeshInstance& instance) {
  return {Vector3(instance.normal0), Vector3(instance.normal1), Vector3(instance.normal2)};
}

int CellsAlong(const MeshInstance& instance, const Vector3& localAxis, float cellMetres, int mostCells) {
  const float metres = glm::length(Vector3(instance.model * Vector4(localAxis, 0)));
  if (!(metres > cellMetres)) return 1;
  return std::min(int(std::ceil(metres / cellMetres)), mostCells);
}

}  // namespace

// One side of a unit box or a quad: the square of `across` x `up` (each of length 1) around
// `centre`, facing `normal`, in a grid of cells.
void SceneGeometry::AppendFace(const MeshInstance& instance, Vector3 centre, Vector3 normal, Vector3 across,
                               Vector3 up, SceneStream& into) const {
  const int columns = CellsAlong(instance, across, kCellMetres, kMostCells);
  const int rows = CellsAlong(instance, up, kCellMetres, kMostCells);
  const Vector3 worldNormal = Normalised(NormalMatrixOf(instance), normal);
  const Vector3 emission(instance.emission.r, instance.emission.g, instance.emission.b);
  const auto base = std::uint32_t(into.vertices.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vector3 local = centre + across * (float(column) / float(columns) - 0.5f) +
                            up * (float(row) / float(rows) - 0.5f);
      into.vertices.push_back({Vector3(instance.model * Vector4(local, 1)), worldNormal, instance.color, emission});
    }
  }
  // Outward faces wind so that (b - a) x (c - a) points along the normal.
  const bool flip = glm::dot(glm::cross(across, up), normal) < 0;
  const auto at = [&](int row, int column) { return base + std::uint32_t(row * (columns + 1) + column); };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t a = at(row, column), b = at(row, column + 1), c = at(row + 1, column + 1),
                          d = at(row + 1, column);
      if (flip) into.indices.insert(into.indices.end(), {a, c, b, a, d, c});
      else into.indices.insert(into.indices.end(), {a, b, c, a, c, d});
    }
  }
}

void SceneGeometry::Append(int mesh, const MeshInstance& instance, SceneStream& into) const {
  if (mesh == int(MeshShape::Box)) {
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0f, 1.0f}) {
        Vector3 normal(0), across(0), up(0);
        normal[axis] = side;
        across[(axis + 1) % 3] = 1;
        up[(axis + 2) % 3] = 1;
        AppendFace(instance, normal * 0.5f, normal, across, up, into);
      }
    }
    return;
  }
  if (mesh == int(MeshShape::Quad)) {
    AppendFace(instance, Vector3(0), Vectors::forward, Vectors::right, Vectors::up, into);
    return;
  }
  const MeshData& data = meshes_[std::size_t(mesh)];
  const auto base = std::uint32_t(into.vertices.size());
  const glm::mat3 normalMatrix = NormalMatrixOf(instance);
  const float stretch = instance.normal0.w;
  const Vector3 emission(instance.emission.r, instance.emission.g, instance.emission.b);
  for (const MeshVertex& vertex : data.vertices) {
    const Vector3 local = vertex.position + Vector3(0, vertex.capsuleHalf * stretch, 0);
    into.vertices.push_back({Vector3(instance.model * Vector4(local, 1)), Normalised(normalMatrix, vertex.normal),
                             instance.color, emission});
  }
  for (const std::uint16_t index : data.indices) into.indices.push_back(base + index);
}

}  // namespace engine
