#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/navigation/Crowd.h"

namespace engine {

class NavMeshAgent;
class Transform;

// One enabled agent inside the navigation service: its slot in the crowd (none while it is
// off the mesh), the destination it asked for, and the syncing of its transform with the
// crowd's simulation.
class CrowdMember {
 public:
  // Closer to its goal than this an agent is there: DetourCrowd stops steering at 1 cm.
  static constexpr float kArrivalTolerance = 0.01f;
  // How far from the mesh an agent may be put and still be placed on it.
  static constexpr Vector3 kPlacementExtents{1.0f, 1.0f, 1.0f};

  explicit CrowdMember(NavMeshAgent& agent);

  NavMeshAgent& agent() const { return agent_; }
  bool isOnNavMesh() const { return slot_ >= 0; }

  // Joins `crowd` (or none, without a mesh) where the transform is. Off the mesh it warns
  // and stays off until it is moved or warped onto it.
  void Join(Crowd* crowd);
  // The old crowd has gone: joins the new one where the agent was, asking again for the
  // destination it had.
  void Rejoin(Crowd* crowd);
  void Leave();

  // False when `point` is not near the mesh; the old path then stays.
  bool RequestDestination(const Vector3& point);
  void ResetPath();
  // False, changing nothing, when `point` is not near the mesh.
  bool Warp(const Vector3& point);

  bool pathPending() const;
  bool hasPath() const;
  // Along the path to its end; infinity with no path or one pending.
  float remainingDistance() const;
  Vector3 velocity() const { return velocity_; }
  Vector3 position() const { return position_; }
  Vector3 destination() const { return hasDestination_ ? destination_ : position_; }

  // The frame's work around the crowd's update.
  void BeforeStep();
  void AfterStep(float deltaTime);

 private:
  bool PlaceAt(const Vector3& position);
  void JoinAt(Crowd* crowd, const Vector3& position);
  const dtCrowdAgent* crowdAgent() const;
  dtCrowdAgentParams Params() const;
  int Priority() const;
  bool IsWithinStoppingDistance() const;
  float MeasureRemaining(const dtCrowdAgent& walker) const;
  std::optional<float> BeyondCorners(const dtCrowdAgent& walker, const Vector3& lastCorner) const;
  void AskForDestination();
  void WriteTransform(float deltaTime);
  void TurnTowardMovement(Transform& transform, float deltaTime) const;

  NavMeshAgent& agent_;
  Crowd* crowd_ = nullptr;
  int slot_ = -1;
  std::optional<Vector3> requested_;  // as asked for, so a new mesh can be asked again
  Vector3 destination_{0, 0, 0};      // on the mesh
  bool hasDestination_ = false;
  Vector3 position_{0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  Vector3 transformPosition_{0, 0, 0};  // where the transform was left; a move since is a jump
  bool arrived_ = false;
  bool warnedOffMesh_ = false;              // once per stay off the mesh
  mutable std::optional<float> remaining_;  // this frame's
  // The path beyond the corners the crowd steers by changes only when the last corner does.
  struct Beyond {
    Vector3 corner;
    dtPolyRef polygon;
    Vector3 target;
    float length;
  };
  mutable std::optional<Beyond> beyond_;
};

}  // namespace engine
