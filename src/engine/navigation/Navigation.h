#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/FrameOrder.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/CrowdMember.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshAgent;
class World;

// The world's navigation: the mesh baked from its NavMeshSurface and NavMeshObstacle
// components, and the crowd that moves its enabled NavMeshAgents over it, once per frame
// after LateUpdate by the frame's scaled time (not at all while time stands still).
class Navigation {
 public:
  explicit Navigation(World& world);
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  static Navigation& Of(World& world);

  // Read by the next bake.
  NavMeshBuildSettings settings;
  // Agents within focusRadius of the focus (the player, as a rule), measured across the
  // floor, move every frame; walkers further away move every other frame, twice as far,
  // which halves what a crowd out of the way costs. Without a focus every agent moves every
  // frame.
  Ref<Transform> focus;
  float focusRadius = 50;

  // Bakes the mesh from the surfaces and obstacles of the active objects, after a scene is
  // built or whenever they change. Agents keep their places on the new mesh and have their
  // paths planned again. False, with a warning, when no walkable floor came out: the mesh is
  // then empty and no agent is on it.
  bool Bake();
  const NavMesh& navMesh() const { return mesh_; }
  // The nearest mesh point within `maxDistance` (on each axis) of `point`.
  std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance) const;

  // Agents come in when enabled and go when disabled.
  CrowdMember& Join(NavMeshAgent& agent);
  void Leave(CrowdMember& member);
  int agentCount() const { return int(members_.size()); }

 private:
  void Step();
  void RebuildCrowd(int capacity);

  World& world_;
  NavMesh mesh_;
  std::unique_ptr<Crowd> crowd_;  // none while the mesh is empty
  int capacity_;
  std::vector<std::unique_ptr<CrowdMember>> members_;
  FrameHook frameStep_;
};

}  // namespace engine
