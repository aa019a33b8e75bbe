#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class CrowdMember;

// Walks its object over the navigation mesh to a destination, steered by the crowd among the
// other agents. While enabled and active it is in the crowd at its transform's position; the
// crowd moves it once per frame after LateUpdate, by the frame's scaled time, and writes the
// position and rotation back; setting the transform's position meanwhile puts it there, on
// its way still. Disabling it, or deactivating its object, takes it out of the crowd and
// drops its path; enabled again it starts where its transform is, with no path. Agents give
// way to those of a lower `avoidancePriority` number and walk their line past higher ones.
class NavMeshAgent final : public Behaviour {
 public:
  float speed = 3.5f;          // metres per second at most
  float angularSpeed = 120;    // degrees per second the transform turns toward the movement
  float acceleration = 8;      // metres per second squared
  float stoppingDistance = 0;  // it halts this far along the path before its end
  float radius = 0.5f;
  float height = 2;
  int avoidancePriority = 50;  // 0..99, 0 the most important
  bool isStopped = false;      // halts on its path, keeping it
  bool updatePosition = true;
  bool updateRotation = true;

  // Asks for a path to the mesh point nearest `point`. The crowd plans it at the end of the
  // frame, or over a few frames for a long way, with `pathPending` set meanwhile; the agent
  // sets off once it has it. False, with an error, while the agent is disabled or off the
  // mesh, and with a warning when `point` is not near the mesh.
  bool SetDestination(const Vector3& point);
  // Drops the path; the agent slows to a halt. An error while disabled or off the mesh.
  void ResetPath();
  // Moves the agent to the mesh point nearest `point` at once, without a path. False, with a
  // warning, when no point of the mesh is near.
  bool Warp(const Vector3& point);

  bool pathPending() const;
  bool hasPath() const;
  // Along the path to its end; infinity while there is no path or one is pending.
  float remainingDistance() const;
  bool isOnNavMesh() const;
  Vector3 velocity() const;
  // The mesh point it walks to, or where it stands without a path.
  Vector3 destination() const;
  // Where the crowd has it, which is its transform's position unless `updatePosition` is off.
  Vector3 nextPosition() const;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(FieldVisitor& inspector) override;

 private:
  // A copy is in no crowd until it is enabled itself.
  struct Membership {
    CrowdMember* member = nullptr;
    Membership() = default;
    Membership(const Membership&) {}
    Membership& operator=(const Membership&) = delete;
  };

  bool CanPlan(std::string_view call) const;

  Membership membership_;
};

}  // namespace engine
