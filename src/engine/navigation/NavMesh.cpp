/*
 * Answers questions on a baked Detour mesh: the nearest point, a path between two points and the
 * length of a walk through known polygons. FindNearest turns a loose point into a place on a
 * polygon; FindPath starts from two such places, searches polygon by polygon and then pulls the
 * result tight into corners. The mesh and its query are kept or dropped together, so testing the
 * query alone tells whether there is a mesh.
 */
#include "engine/navigation/NavMesh.h"

#include <array>

#include "engine/navigation/DetourPoint.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 128;

}  // namespace

float NavMeshPath::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

NavMesh::NavMesh(dtNavMesh* mesh) : mesh_(mesh) {
  if (!mesh_) return;
  query_.reset(dtAllocNavMeshQuery());
  if (query_ && dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) query_.reset();
  // A mesh without a query is dropped too, so detour() is null exactly when empty() is true.
  if (!query_) mesh_.reset();
}

int NavMesh::polygonCount() const {
  if (empty()) return 0;
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // A tile slot with no header holds no data.
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

std::optional<NavMeshLocation> NavMesh::FindNearest(const Vector3& point,
                                                    const Vector3& halfExtents) const {
  if (empty() || !Mathf::IsFinite(point) || !Mathf::IsFinite(halfExtents)) return std::nullopt;
  // Polygon 0 is Detour's null reference; findNearestPoly can succeed and still leave it there
  // when nothing is in reach.
  NavMeshLocation found{point, 0};
  const dtStatus status = query_->findNearestPoly(ToDetour(point), ToDetour(halfExtents), &filter_,
                                                  &found.polygon, ToDetour(found.position));
  if (dtStatusFailed(status) || found.polygon == 0) return std::nullopt;
  // Detour picks among polygons whose bounds reach the box; the point itself may lie outside.
  const Vector3 offset = glm::abs(found.position - point);
  // With half extents of 2, a mesh point 2.5 away along x is refused.
  if (offset.x > halfExtents.x || offset.y > halfExtents.y || offset.z > halfExtents.z) {
    return std::nullopt;
  }
  return found;
}

std::optional<NavMeshPath> NavMesh::FindPath(const Vector3& from, const Vector3& to) const {
  const auto start = FindNearest(from, kSnapExtents);
  const auto goal = FindNearest(to, kSnapExtents);
  if (!start || !goal) return std::nullopt;
  std::array<dtPolyRef, kMaxPathPolygons> polygons;
  int polygonCount = 0;
  // When the goal cannot be reached Detour returns the way to the polygon nearest it, so the count
  // and the last polygon tell how the search went. It works in the node pool inside query_, so two
  // threads cannot run it on one mesh at once.
  query_->findPath(start->polygon, goal->polygon, ToDetour(start->position),
                   ToDetour(goal->position), &filter_, polygons.data(), &polygonCount,
                   kMaxPathPolygons);
  if (polygonCount == 0) return std::nullopt;
  NavMeshPath path;
  path.complete = polygons[polygonCount - 1] == goal->polygon;
  Vector3 end = goal->position;
  if (!path.complete) {
    // The goal lies outside the last polygon, so the walk ends at that polygon's closest point to
    // it.
    query_->closestPointOnPoly(polygons[polygonCount - 1], ToDetour(goal->position), ToDetour(end),
                               nullptr);
  }
  std::array<Vector3, kMaxCorners> corners;
  int cornerCount = 0;
  query_->findStraightPath(ToDetour(start->position), ToDetour(end), polygons.data(), polygonCount,
                           ToDetour(corners[0]), nullptr, nullptr, &cornerCount, kMaxCorners);
  path.corners.assign(corners.begin(), corners.begin() + cornerCount);
  return path;
}

float NavMesh::CorridorLength(const Vector3& from, const Vector3& to, const dtPolyRef* corridor,
                              int corridorSize) const {
  if (empty() || corridorSize <= 0) return Mathf::Infinity;
  std::array<Vector3, kMaxCorners> corners;
  int cornerCount = 0;
  const dtStatus status =
      query_->findStraightPath(ToDetour(from), ToDetour(to), corridor, corridorSize,
                               ToDetour(corners[0]), nullptr, nullptr, &cornerCount, kMaxCorners);
  if (dtStatusFailed(status) || cornerCount == 0) return Mathf::Infinity;
  float length = 0;
  for (int i = 1; i < cornerCount; ++i) length += glm::distance(corners[i - 1], corners[i]);
  // There were more corners than fit: the rest is added as a straight line, so the result can be
  // shorter than the true walk.
  if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
    length += glm::distance(corners[cornerCount - 1], to);
  return length;
}

}  // namespace engine
