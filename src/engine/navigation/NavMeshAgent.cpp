/*
 * Passes a component's calls on to its member in the navigation service and answers with defaults
 * when it has none. The member is held from OnEnable to OnDisable; outside that the queries give
 * no path, zero velocity and the transform's own position. Calls that change the path report
 * refusals in the log: an error when the agent is in no state for the call, a warning when the
 * point is not near the mesh.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/CrowdMember.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

std::string PointText(const Vector3& point) {
  return fmt::format("({:g}, {:g}, {:g})", point.x, point.y, point.z);
}

}  // namespace

// The agent holds only a pointer to the member Join returns, so it must be dropped once Leave has
// been called.
void NavMeshAgent::OnEnable() { membership_.member = &Navigation::Of(world()).Join(*this); }

void NavMeshAgent::OnDisable() {
  if (!membership_.member) return;
  // The service may already be gone, in which case only the pointer is dropped.
  if (auto* navigation = world().GetService<Navigation>()) navigation->Leave(*membership_.member);
  membership_.member = nullptr;
}

bool NavMeshAgent::CanPlan(std::string_view call) const {
  // The member is tested first because the second test reads through it.
  const char* why = !membership_.member                  ? "the agent is not enabled and active"
                    : !membership_.member->isOnNavMesh() ? "the agent is not on the navigation mesh"
                                                         : nullptr;
  if (!why) return true;
  Log::Error(fmt::format("NavMeshAgent.{} on '{}': {}", call, gameObject().Path(), why));
  return false;
}

bool NavMeshAgent::SetDestination(const Vector3& point) {
  if (!CanPlan("SetDestination")) return false;
  // CanPlan has ruled out a missing slot, so a refusal here can only mean that the point is not
  // near the mesh.
  if (membership_.member->RequestDestination(point)) return true;
  Log::Warning(
      fmt::format("NavMeshAgent.SetDestination on '{}': {} is not near the "
                  "navigation mesh",
                  gameObject().Path(), PointText(point)));
  return false;
}

void NavMeshAgent::ResetPath() {
  if (CanPlan("ResetPath")) membership_.member->ResetPath();
}

bool NavMeshAgent::Warp(const Vector3& point) {
  // Does not go through CanPlan, since an agent off the mesh may be warped back onto it.
  if (!membership_.member) {
    Log::Error(fmt::format("NavMeshAgent.Warp on '{}': the agent is not enabled and active",
                           gameObject().Path()));
    return false;
  }
  if (membership_.member->Warp(point)) return true;
  Log::Warning(fmt::format("NavMeshAgent.Warp on '{}': {} is not near the navigation mesh",
                           gameObject().Path(), PointText(point)));
  return false;
}

bool NavMeshAgent::pathPending() const {
  return membership_.member && membership_.member->pathPending();
}

bool NavMeshAgent::hasPath() const { return membership_.member && membership_.member->hasPath(); }

float NavMeshAgent::remainingDistance() const {
  // Infinity keeps a test such as remainingDistance() < 1 from passing without a path.
  return membership_.member ? membership_.member->remainingDistance() : Mathf::Infinity;
}

bool NavMeshAgent::isOnNavMesh() const {
  return membership_.member && membership_.member->isOnNavMesh();
}

Vector3 NavMeshAgent::velocity() const {
  return membership_.member ? membership_.member->velocity() : Vectors::zero;
}

Vector3 NavMeshAgent::destination() const {
  return membership_.member ? membership_.member->destination() : transform().position();
}

Vector3 NavMeshAgent::nextPosition() const {
  return membership_.member ? membership_.member->position() : transform().position();
}

void NavMeshAgent::Describe(FieldVisitor& inspector) {
  inspector.Field("speed", speed);
  inspector.Field("angularSpeed", angularSpeed);
  inspector.Field("acceleration", acceleration);
  inspector.Field("stoppingDistance", stoppingDistance);
  inspector.Field("radius", radius);
  inspector.Field("height", height);
  inspector.Field("avoidancePriority", avoidancePriority);
  inspector.Field("isStopped", isStopped);
  inspector.Field("updatePosition", updatePosition);
  inspector.Field("updateRotation", updateRotation);
  // What the crowd reports, shown but not set.
  bool pending = pathPending(), path = hasPath(), onMesh = isOnNavMesh();
  float remaining = remainingDistance();
  Vector3 moving = velocity(), goal = destination();
  inspector.Field("pathPending", pending);
  inspector.Field("hasPath", path);
  inspector.Field("remainingDistance", remaining);
  inspector.Field("isOnNavMesh", onMesh);
  inspector.Field("velocity", moving);
  inspector.Field("destination", goal);
}

}  // namespace engine
