#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/MeshBuilder.h"
#include "platform/render/SceneFrame.h"

namespace platform {

// One vertex in world space, with its object's material.
struct SceneVertex {
  engine::Vector3 position;
  engine::Vector3 normal;
  engine::Color color;
  engine::Vector3 emission;
  // Texture coordinates in repeats of the material's texture, and the texture's layer.
  engine::Vector2 uv;
  float texture;
  // Light worked out ahead (rgb) and 1 in w, or all 0 where the shader lights the vertex.
  engine::Vector4 baked;
  // How finely the texture lies on the surface, for the shader's choice of mipmap.
  float texelsPerMetre = 0;
};

// Triangles ready to draw in one call.
struct SceneStream {
  std::vector<SceneVertex> vertices;
  std::vector<std::uint32_t> indices;

  bool empty() const { return indices.empty(); }
  void clear();
};

// Places meshes in the world on the processor, so a pass is one stream of world-space
// triangles and one draw call. Boxes and quads are cut into cells of at most kCellMetres a
// side, so light worked out at the vertices still falls in pools across a wall or a floor;
// a tiled material lays its checker along the same cells.
class SceneGeometry {
 public:
  SceneGeometry();

  bool IsClosed(int mesh) const { return meshes_[std::size_t(mesh)].closed; }
  void Append(int mesh, const MeshInstance& instance, SceneStream& into) const;
  // The lines where a box's or a quad's colour may step on screen, as pairs of indices:
  // its own edges and its tiles' borders, not the cells that only carry light. Round
  // shapes have none here (see AppendSilhouette).
  void AppendEdges(int mesh, const MeshInstance& instance, SceneStream& into) const;
  // A round shape's outline as seen from `eye`, as lines like AppendEdges's: the edges
  // between a triangle facing the eye and one facing away, and the open rims and creases
  // (a cylinder's rim) of the faces that look at it. `placed` holds the shape as Append laid it, from vertex `first` on.
  void AppendSilhouette(int mesh, const SceneStream& placed, std::size_t first, const engine::Vector3& eye,
                        SceneStream& into) const;

  static constexpr float kCellMetres = 1.0f;
  static constexpr int kMostCells = 24;  // along one side of a face

 private:
  // A face's cells; cellsPerTile is 0 on a plain face, else the cells along each tile's side.
  struct FaceGrid {
    int columns;
    int rows;
    int cellsPerTile;
  };
  static FaceGrid GridOf(const MeshInstance& instance, const engine::Vector3& across,
                         const engine::Vector3& up);
  void AppendShape(int mesh, const MeshInstance& instance, SceneStream& into) const;
  static void AddSurface(const MeshInstance& instance, std::size_t first, SceneStream& into);
  void AppendFace(const MeshInstance& instance, engine::Vector3 centre, engine::Vector3 normal,
                  engine::Vector3 across, engine::Vector3 up, SceneStream& into) const;

  void AppendFaceEdges(const MeshInstance& instance, engine::Vector3 centre, engine::Vector3 across,
                       engine::Vector3 up, SceneStream& into) const;

  // An edge of a mesh's triangles by its two corners, and the one or two triangles on it.
  struct MeshEdge {
    std::uint16_t from;
    std::uint16_t to;
    int triangle;
    int otherTriangle;  // -1 on an open rim
    bool crease;        // the two triangles' normals part along it
  };
  static std::vector<MeshEdge> EdgesOf(const MeshData& mesh);

  std::array<MeshData, kMeshCount> meshes_;
  std::array<std::vector<MeshEdge>, kMeshCount> edges_;
};

}  // namespace platform
