#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "engine/core/Math.h"

namespace engine {

// A point on the mesh and the polygon it lies in.
struct NavMeshLocation {
  Vector3 position;
  dtPolyRef polygon;
};

// The corners of a walk over the mesh, from start to end.
struct NavMeshPath {
  std::vector<Vector3> corners;
  // False when the goal cannot be reached and the path ends as near to it as it can.
  bool complete = false;

  float Length() const;
};

// A baked navigation mesh and the queries made on it. An empty mesh, the result of a failed
// bake or of none, finds nothing.
class NavMesh {
 public:
  NavMesh();
  // Takes the mesh; a mesh that cannot be queried leaves this one empty.
  explicit NavMesh(dtNavMesh* mesh);
  ~NavMesh();
  NavMesh(NavMesh&&) noexcept;
  NavMesh& operator=(NavMesh&&) noexcept;

  bool empty() const { return !query_; }
  int polygonCount() const;

  // The nearest point of the mesh inside the box of `halfExtents` around `point`.
  std::optional<NavMeshLocation> FindNearest(const Vector3& point,
                                             const Vector3& halfExtents) const;
  // Empty when either end is not near the mesh.
  std::optional<NavMeshPath> FindPath(const Vector3& from, const Vector3& to) const;
  // The length of the shortest walk from `from` to `to` through the polygons of `corridor`,
  // in order; infinity when there is no such walk.
  float CorridorLength(const Vector3& from, const Vector3& to, const dtPolyRef* corridor,
                       int corridorSize) const;

  dtNavMesh* detour() const { return mesh_.get(); }
  const dtQueryFilter& filter() const { return filter_; }

  // How far around a requested point the mesh is looked for.
  static constexpr Vector3 kSnapExtents{2.0f, 2.0f, 2.0f};

 private:
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  dtQueryFilter filter_;
};

}  // namespace engine
