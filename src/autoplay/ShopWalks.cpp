#include "autoplay/ShopWalks.h"

#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"

namespace autoplay {
namespace {

// Feet stand on the floor; the mesh follows it to within a few centimetres.
constexpr engine::Vector3 kNearTheMesh{kFarthestOffMesh, 0.5f, kFarthestOffMesh};

}  // namespace

std::vector<engine::Vector3> PlanWalk(engine::World& world, const engine::Vector3& from, const engine::Vector3& to) {
  const engine::NavMesh& mesh = engine::Navigation::Of(world).navMesh();
  if (!mesh.FindNearest(from, kNearTheMesh) || !mesh.FindNearest(to, kNearTheMesh)) return {};
  const auto path = mesh.FindPath(from, to);
  if (!path || !path->complete || path->corners.size() < 2) return {};
  // The corners past the start, then the goal as asked rather than as the mesh took it.
  std::vector<engine::Vector3> way(path->corners.begin() + 1, path->corners.end() - 1);
  way.push_back(to);
  return way;
}

}  // namespace autoplay
