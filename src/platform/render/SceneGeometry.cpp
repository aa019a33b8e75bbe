#include "platform/render/SceneGeometry.h"

#include "platform/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace platform {

void SceneStream::clear() {
  vertices.clear();
  indices.clear();
}

SceneGeometry::SceneGeometry() {
  for (int mesh = 0; mesh < kMeshShapeCount; ++mesh)
    meshes_[std::size_t(mesh)] = BuildMesh(engine::MeshShape(mesh));
  meshes_[kArrowMesh] = BuildMesh(BuiltinMesh::Arrow);
  for (std::size_t mesh = 0; mesh < meshes_.size(); ++mesh) edges_[mesh] = EdgesOf(meshes_[mesh]);
}

// Corners in the same place are one corner here, so the seams where a mesh repeats a
// vertex for its texture join up; where the repeated corners' normals part, the edge is a
// crease, such as a cylinder's rim.
std::vector<SceneGeometry::MeshEdge> SceneGeometry::EdgesOf(const MeshData& mesh) {
  constexpr float kCreaseCosine = 0.9f;
  constexpr float kSamePlaceSteps = 1e4f;  // a ring's last corner comes round to its first but for rounding
  std::map<std::tuple<long, long, long, float>, std::uint16_t> places;
  std::vector<std::uint16_t> welded(mesh.vertices.size());
  const auto step = [](float along) { return std::lround(along * kSamePlaceSteps); };
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& vertex = mesh.vertices[i];
    const auto key = std::make_tuple(step(vertex.position.x), step(vertex.position.y), step(vertex.position.z),
                                     vertex.capsuleHalf);
    welded[i] = places.try_emplace(key, std::uint16_t(i)).first->second;
  }
  const auto parted = [&mesh](std::uint16_t a, std::uint16_t b) {
    return glm::dot(mesh.vertices[a].normal, mesh.vertices[b].normal) < kCreaseCosine;
  };
  std::map<std::pair<std::uint16_t, std::uint16_t>, std::size_t> found;
  std::vector<MeshEdge> edges;
  for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
    const int triangle = int(corner / 3);
    const std::uint16_t first = welded[mesh.indices[corner]], second = welded[mesh.indices[corner + 1]],
                        third = welded[mesh.indices[corner + 2]];
    // A triangle squeezed to a line at a pole covers no pixels and stands between none.
    if (first == second || second == third || third == first) continue;
    for (int side = 0; side < 3; ++side) {
      const std::uint16_t a = mesh.indices[corner + std::size_t(side)];
      const std::uint16_t b = mesh.indices[corner + std::size_t((side + 1) % 3)];
      const auto key = std::minmax(welded[a], welded[b]);
      const auto [at, added] = found.try_emplace({key.first, key.second}, edges.size());
      if (added) {
        edges.push_back({a, b, triangle, -1, false});
        continue;
      }
      MeshEdge& edge = edges[at->second];
      if (edge.otherTriangle >= 0) continue;
      edge.otherTriangle = triangle;
      // The other triangle runs along the edge the other way.
      edge.crease = parted(edge.from, b) || parted(edge.to, a);
    }
  }
  return edges;
}

namespace {

engine::Vector3 Normalised(const glm::mat3& normalMatrix, const engine::Vector3& normal) {
  const engine::Vector3 turned = normalMatrix * normal;
  const float length = glm::length(turned);
  return length > 0 ? turned / length : turned;
}

glm::mat3 NormalMatrixOf(const MeshInstance& instance) {
  return {engine::Vector3(instance.normal0), engine::Vector3(instance.normal1),
          engine::Vector3(instance.normal2)};
}

float MetresAlong(const MeshInstance& instance, const engine::Vector3& localAxis) {
  return glm::length(engine::Vector3(instance.model * engine::Vector4(localAxis, 0)));
}

int CellsAlong(float metres, float cellMetres, int mostCells) {
  if (!(metres > cellMetres)) return 1;
  return std::min(int(std::ceil(metres / cellMetres)), mostCells);
}

// Whole tiles along a side, as near the tile's size as the side allows.
int TilesAlong(float metres, float tileMetres, int mostTiles) {
  const float tiles = std::round(metres / tileMetres);
  if (!(tiles > 1)) return 1;
  return int(std::min(tiles, float(mostTiles)));
}

// The unit box's six faces, each by its outward normal and the two axes that span it.
template <class Visit>
void ForEachBoxFace(Visit visit) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      engine::Vector3 normal(0), across(0), up(0);
      normal[axis] = side;
      across[(axis + 1) % 3] = 1;
      up[(axis + 2) % 3] = 1;
      visit(normal, across, up);
    }
  }
}

}  // namespace

// Tiles larger than a cell are cut into cells too, so light still falls in pools on them.
SceneGeometry::FaceGrid SceneGeometry::GridOf(const MeshInstance& instance,
                                              const engine::Vector3& across,
                                              const engine::Vector3& up) {
  const float wide = MetresAlong(instance, across), high = MetresAlong(instance, up);
  if (!(instance.tileMetres > 0)) {
    return {CellsAlong(wide, kCellMetres, kMostCells), CellsAlong(high, kCellMetres, kMostCells), 0};
  }
  const int cellsPerTile = int(std::clamp(std::ceil(instance.tileMetres / kCellMetres), 1.0f, float(kMostCells)));
  const int mostTiles = std::max(kMostCells / cellsPerTile, 1);
  return {TilesAlong(wide, instance.tileMetres, mostTiles) * cellsPerTile,
          TilesAlong(high, instance.tileMetres, mostTiles) * cellsPerTile, cellsPerTile};
}

// One side of a unit box or a quad: the square of `across` x `up` (each of length 1) around
// `centre`, facing `normal`, in a grid of cells. A tiled face gets cells of its own with
// corners of their own, so each tile keeps one colour up to its edges.
void SceneGeometry::AppendFace(const MeshInstance& instance, engine::Vector3 centre,
                               engine::Vector3 normal, engine::Vector3 across, engine::Vector3 up,
                               SceneStream& into) const {
  const FaceGrid grid = GridOf(instance, across, up);
  const engine::Vector3 worldNormal = Normalised(NormalMatrixOf(instance), normal);
  const engine::Vector3 emission(instance.emission.r, instance.emission.g, instance.emission.b);
  const auto corner = [&](int row, int column, const engine::Color& color) {
    const engine::Vector3 local = centre + across * (float(column) / float(grid.columns) - 0.5f) +
                                  up * (float(row) / float(grid.rows) - 0.5f);
    into.vertices.push_back({engine::Vector3(instance.model * engine::Vector4(local, 1)),
                             worldNormal, color, emission, {}, 0, {}});
    return std::uint32_t(into.vertices.size() - 1);
  };
  // Outward faces wind so that (b - a) x (c - a) points along the normal.
  const bool flip = glm::dot(glm::cross(across, up), normal) < 0;
  const auto cell = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    if (flip) into.indices.insert(into.indices.end(), {a, c, b, a, d, c});
    else into.indices.insert(into.indices.end(), {a, b, c, a, c, d});
  };
  if (grid.cellsPerTile > 0) {
    for (int row = 0; row < grid.rows; ++row) {
      for (int column = 0; column < grid.columns; ++column) {
        const bool odd = (row / grid.cellsPerTile + column / grid.cellsPerTile) % 2 == 1;
        const engine::Color& color = odd ? instance.tileColor : instance.color;
        cell(corner(row, column, color), corner(row, column + 1, color), corner(row + 1, column + 1, color),
             corner(row + 1, column, color));
      }
    }
    return;
  }
  const auto base = std::uint32_t(into.vertices.size());
  for (int row = 0; row <= grid.rows; ++row) {
    for (int column = 0; column <= grid.columns; ++column) corner(row, column, instance.color);
  }
  const auto at = [&](int row, int column) { return base + std::uint32_t(row * (grid.columns + 1) + column); };
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      cell(at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
    }
  }
}

void SceneGeometry::Append(int mesh, const MeshInstance& instance, SceneStream& into) const {
  const std::size_t first = into.vertices.size();
  AppendShape(mesh, instance, into);
  AddSurface(instance, first, into);
}

// Textures are laid in world space, across the two axes the surface faces least, so walls
// of separate boxes run on without a seam; a baked mesh takes its light as worked out.
void SceneGeometry::AddSurface(const MeshInstance& instance, std::size_t first, SceneStream& into) {
  const float repeat = instance.textureMetres > 0 ? instance.textureMetres : 1;
  const float texture = float(instance.texture);
  const std::vector<engine::Vector3>* baked = instance.bakedLight;
  const bool useBaked = baked && baked->size() == into.vertices.size() - first;
  for (std::size_t i = first; i < into.vertices.size(); ++i) {
    SceneVertex& vertex = into.vertices[i];
    const engine::Vector3 facing = glm::abs(vertex.normal);
    const engine::Vector3& at = vertex.position;
    if (facing.y >= facing.x && facing.y >= facing.z) vertex.uv = {at.x, at.z};
    else if (facing.x >= facing.z) vertex.uv = {at.z, -at.y};
    else vertex.uv = {at.x, -at.y};
    vertex.uv /= repeat;
    vertex.texture = texture;
    vertex.texelsPerMetre = float(kSurfaceTextureSize) / repeat;
    vertex.baked = useBaked ? engine::Vector4((*baked)[i - first], 1) : engine::Vector4(0);
  }
}

void SceneGeometry::AppendShape(int mesh, const MeshInstance& instance, SceneStream& into) const {
  if (mesh == int(engine::MeshShape::Box)) {
    ForEachBoxFace([&](const engine::Vector3& normal, const engine::Vector3& across, const engine::Vector3& up) {
      AppendFace(instance, normal * 0.5f, normal, across, up, into);
    });
    return;
  }
  if (mesh == int(engine::MeshShape::Quad)) {
    AppendFace(instance, engine::Vector3(0), engine::Vectors::forward, engine::Vectors::right,
               engine::Vectors::up, into);
    return;
  }
  const MeshData& data = meshes_[std::size_t(mesh)];
  const auto base = std::uint32_t(into.vertices.size());
  const glm::mat3 normalMatrix = NormalMatrixOf(instance);
  const float stretch = instance.normal0.w;
  const engine::Vector3 emission(instance.emission.r, instance.emission.g, instance.emission.b);
  for (const MeshVertex& vertex : data.vertices) {
    const engine::Vector3 local =
        vertex.position + engine::Vector3(0, vertex.capsuleHalf * stretch, 0);
    into.vertices.push_back({engine::Vector3(instance.model * engine::Vector4(local, 1)),
                             Normalised(normalMatrix, vertex.normal), instance.color, emission, {}, 0, {}});
  }
  for (const std::uint16_t index : data.indices) into.indices.push_back(base + index);
}

// The face's border and, on a tiled face, the lines between its tiles; the cells that
// only carry light are left out.
void SceneGeometry::AppendFaceEdges(const MeshInstance& instance, engine::Vector3 centre, engine::Vector3 across,
                                    engine::Vector3 up, SceneStream& into) const {
  const FaceGrid grid = GridOf(instance, across, up);
  const bool tiled = grid.cellsPerTile > 0;
  const int step = std::max(grid.cellsPerTile, 1);
  const int columns = tiled ? grid.columns : 1, rows = tiled ? grid.rows : 1;
  const auto point = [&](float column, float row) {
    const engine::Vector3 local = centre + across * (column - 0.5f) + up * (row - 0.5f);
    SceneVertex vertex{};
    vertex.position = engine::Vector3(instance.model * engine::Vector4(local, 1));
    into.vertices.push_back(vertex);
    return std::uint32_t(into.vertices.size() - 1);
  };
  const auto line = [&](float c0, float r0, float c1, float r1) {
    const std::uint32_t a = point(c0, r0), b = point(c1, r1);
    into.indices.insert(into.indices.end(), {a, b});
  };
  for (int column = 0; column <= columns; column += tiled ? step : 1)
    line(float(column) / float(columns), 0, float(column) / float(columns), 1);
  for (int row = 0; row <= rows; row += tiled ? step : 1)
    line(0, float(row) / float(rows), 1, float(row) / float(rows));
}

// A triangle faces the eye when the eye stands on its outer side, the side its corners'
// normals lean to, as back-face culling tells it.
void SceneGeometry::AppendSilhouette(int mesh, const SceneStream& placed, std::size_t first,
                                     const engine::Vector3& eye, SceneStream& into) const {
  const MeshData& data = meshes_[std::size_t(mesh)];
  const auto at = [&](std::uint16_t index) -> const SceneVertex& { return placed.vertices[first + index]; };
  std::vector<bool> facing(data.indices.size() / 3);
  for (std::size_t triangle = 0; triangle < facing.size(); ++triangle) {
    const SceneVertex& a = at(data.indices[triangle * 3]);
    const SceneVertex& b = at(data.indices[triangle * 3 + 1]);
    const SceneVertex& c = at(data.indices[triangle * 3 + 2]);
    engine::Vector3 outward = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(outward, a.normal) < 0) outward = -outward;
    facing[triangle] = glm::dot(outward, eye - a.position) > 0;
  }
  for (const MeshEdge& edge : edges_[std::size_t(mesh)]) {
    const bool front = facing[std::size_t(edge.triangle)];
    const bool otherFront = edge.otherTriangle >= 0 && facing[std::size_t(edge.otherTriangle)];
    const bool outline = edge.otherTriangle < 0 ? front : edge.crease ? front || otherFront : front != otherFront;
    if (!outline) continue;
    for (const std::uint16_t corner : {edge.from, edge.to}) {
      SceneVertex vertex{};
      vertex.position = at(corner).position;
      into.indices.push_back(std::uint32_t(into.vertices.size()));
      into.vertices.push_back(vertex);
    }
  }
}

void SceneGeometry::AppendEdges(int mesh, const MeshInstance& instance, SceneStream& into) const {
  if (mesh == int(engine::MeshShape::Box)) {
    ForEachBoxFace([&](const engine::Vector3& normal, const engine::Vector3& across, const engine::Vector3& up) {
      AppendFaceEdges(instance, normal * 0.5f, across, up, into);
    });
    return;
  }
  if (mesh == int(engine::MeshShape::Quad)) {
    AppendFaceEdges(instance, engine::Vector3(0), engine::Vectors::right, engine::Vectors::up, into);
  }
}

}  // namespace platform
