/*
 * Ties one agent to its slot in the crowd and keeps the crowd and the transform in step.
 * BeforeStep hands the agent's settings in and notices a transform moved from outside; after the
 * crowd's update AfterStep reads position and velocity back, decides on arrival and writes the
 * transform. A negative slot_ means off the mesh, and the path queries then report no path.
 * Placement and requests search the mesh first: a failed search leaves the agent unplaced or keeps
 * its old path.
 */
#include "engine/navigation/CrowdMember.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/DetourPoint.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {
namespace {

constexpr unsigned char kSteering =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
// Neighbours and walls within this many radii are steered around.
constexpr float kCollisionQueryRadii = 10.0f;
constexpr float kPathOptimizationRadii = 30.0f;
// A transform further than this from where the crowd left it was moved by someone else.
constexpr float kJumpDistance = 1e-3f;
// Slower than this an agent does not turn: standing still has no direction.
constexpr float kTurningSpeed = 0.05f;
// Facing within a tenth of a degree is facing.
const float kFacing = std::cos(0.1f * Mathf::Deg2Rad);

// NaN, infinity and negatives all become 0, so a bad setting holds the agent still instead of
// reaching Detour.
float NonNegative(float value) { return std::isfinite(value) && value > 0 ? value : 0; }
float PositiveOr(float value, float fallback) {
  return std::isfinite(value) && value > 0 ? value : fallback;
}

bool IsPending(unsigned char targetState) {
  return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

std::string PointText(const Vector3& point) {
  return fmt::format("({:g}, {:g}, {:g})", point.x, point.y, point.z);
}

}  // namespace

CrowdMember::CrowdMember(NavMeshAgent& agent) : agent_(agent) {
  position_ = agent.transform().position();
  transformPosition_ = position_;
}

void CrowdMember::Join(Crowd* crowd) {
  // Recorded even when placing fails, so BeforeStep does not try an agent off the mesh again until
  // its transform moves.
  transformPosition_ = agent_.transform().position();
  JoinAt(crowd, transformPosition_);
}

void CrowdMember::Rejoin(Crowd* crowd) {
  const Vector3 at = isOnNavMesh() ? position_ : agent_.transform().position();
  // The slot belonged to the old crowd; cleared here, it keeps Leave from calling Remove on a
  // crowd that has gone.
  slot_ = -1;
  JoinAt(crowd, at);
}

void CrowdMember::JoinAt(Crowd* crowd, const Vector3& position) {
  // Must come before crowd_ changes, since slot_ only has meaning in the crowd that gave it.
  Leave();
  crowd_ = crowd;
  if (!crowd_) return;
  if (!PlaceAt(position)) {
    if (!warnedOffMesh_) {
      Log::Warning(
          fmt::format("NavMeshAgent on '{}' at {} is not close enough to the "
                      "navigation mesh",
                      agent_.gameObject().Path(), PointText(position)));
    }
    warnedOffMesh_ = true;
    return;
  }
  warnedOffMesh_ = false;
  // requested_ outlives Leave, so a jump or a new crowd ends in the same destination being planned
  // afresh.
  if (requested_) AskForDestination();
}

// The crowd's slot at the nearest mesh point; the path, if any, is asked for by the caller.
bool CrowdMember::PlaceAt(const Vector3& position) {
  arrived_ = false;
  remaining_.reset();
  velocity_ = Vectors::zero;
  const auto location = crowd_->mesh().FindNearest(position, kPlacementExtents);
  if (!location) return false;
  slot_ = crowd_->Add(*location, Params(), Priority());
  if (slot_ < 0) return false;
  position_ = location->position;
  return true;
}

// Keeps crowd_ and requested_, which a later Join needs; a second call finds no slot and does
// nothing.
void CrowdMember::Leave() {
  if (slot_ >= 0) crowd_->Remove(slot_);
  slot_ = -1;
}

bool CrowdMember::RequestDestination(const Vector3& point) {
  if (slot_ < 0) return false;
  const auto target = crowd_->mesh().FindNearest(point, NavMesh::kSnapExtents);
  if (!target) return false;
  requested_ = point;
  destination_ = target->position;
  hasDestination_ = true;
  arrived_ = false;
  remaining_.reset();
  crowd_->RequestTarget(slot_, *target);
  return true;
}

void CrowdMember::AskForDestination() {
  if (RequestDestination(*requested_)) return;
  Log::Warning(
      fmt::format("NavMeshAgent on '{}': its destination {} is no longer near the "
                  "navigation mesh",
                  agent_.gameObject().Path(), PointText(*requested_)));
  ResetPath();
}

void CrowdMember::ResetPath() {
  requested_.reset();
  hasDestination_ = false;
  arrived_ = false;
  remaining_.reset();
  if (slot_ >= 0) crowd_->ResetTarget(slot_);
}

bool CrowdMember::Warp(const Vector3& point) {
  // Searched before anything is dropped, so a point off the mesh costs the agent neither slot nor
  // path. PlaceAt can still fail afterwards if the crowd gives no slot.
  if (!crowd_ || !crowd_->mesh().FindNearest(point, kPlacementExtents)) return false;
  ResetPath();
  Leave();
  if (!PlaceAt(point)) return false;
  warnedOffMesh_ = false;
  if (agent_.updatePosition) {
    agent_.transform().SetPosition(position_);
    // Read back rather than copied from position_, so that rounding in the transform is not taken
    // for a jump.
    transformPosition_ = agent_.transform().position();
  }
  return true;
}

const dtCrowdAgent* CrowdMember::crowdAgent() const {
  return slot_ >= 0 ? &crowd_->agent(slot_) : nullptr;
}

bool CrowdMember::pathPending() const {
  const dtCrowdAgent* walker = crowdAgent();
  return walker && IsPending(walker->targetState);
}

bool CrowdMember::hasPath() const {
  const dtCrowdAgent* walker = crowdAgent();
  return walker && walker->targetState == DT_CROWDAGENT_TARGET_VALID;
}

// Measured on the first call and kept in remaining_ until the next step, request, reset or
// placement. Under 1 cm counts as there: 0.004 gives 0.
float CrowdMember::remainingDistance() const {
  if (!hasPath()) return Mathf::Infinity;
  if (!remaining_) {
    const float length = MeasureRemaining(*crowdAgent());
    remaining_ = length < kArrivalTolerance ? 0.0f : length;
  }
  return *remaining_;
}

// Along the corners the crowd steers by, then on through the rest of the corridor.
float CrowdMember::MeasureRemaining(const dtCrowdAgent& walker) const {
  const Vector3 target = FromDetour(walker.corridor.getTarget());
  if (walker.ncorners == 0) return glm::distance(position_, target);
  Vector3 from = position_;
  float length = 0;
  for (int i = 0; i < walker.ncorners; ++i) {
    const Vector3 corner = FromDetour(&walker.cornerVerts[i * 3]);
    length += glm::distance(from, corner);
    from = corner;
  }
  // With the agent at the origin and corners at (3, 0, 0) and (3, 0, 4), length is 7 here. An end
  // flag on the last corner makes that the whole answer.
  if (walker.cornerFlags[walker.ncorners - 1] & DT_STRAIGHTPATH_END) return length;
  if (const auto beyond = BeyondCorners(walker, from)) return length + *beyond;
  const dtPathCorridor& corridor = walker.corridor;
  return crowd_->mesh().CorridorLength(position_, target, corridor.getPath(),
                                       corridor.getPathCount());
}

std::optional<float> CrowdMember::BeyondCorners(const dtCrowdAgent& walker,
                                                const Vector3& lastCorner) const {
  const dtPolyRef entered = walker.cornerPolys[walker.ncorners - 1];
  const Vector3 target = FromDetour(walker.corridor.getTarget());
  if (beyond_ && beyond_->corner == lastCorner && beyond_->polygon == entered &&
      beyond_->target == target) {
    return beyond_->length;
  }
  const dtPolyRef* path = walker.corridor.getPath();
  const dtPolyRef* end = path + walker.corridor.getPathCount();
  // For a path of A, B, C, D and a last corner entering C, the length is measured through C and D
  // only.
  const dtPolyRef* rest = std::find(path, end, entered);
  if (rest == end) return std::nullopt;
  beyond_ = Beyond{lastCorner, entered, target,
                   crowd_->mesh().CorridorLength(lastCorner, target, rest, int(end - rest))};
  return beyond_->length;
}

int CrowdMember::Priority() const {
  return std::clamp(agent_.avoidancePriority, 0, Crowd::kLeastImportant);
}

dtCrowdAgentParams CrowdMember::Params() const {
  dtCrowdAgentParams params{};
  params.radius = PositiveOr(agent_.radius, 0.5f);
  params.height = PositiveOr(agent_.height, 2.0f);
  params.maxAcceleration = NonNegative(agent_.acceleration);
  // A top speed of 0 halts the agent while its corridor stays, so it can go on once isStopped is
  // cleared.
  params.maxSpeed = agent_.isStopped || arrived_ ? 0.0f : NonNegative(agent_.speed);
  params.collisionQueryRange = params.radius * kCollisionQueryRadii;
  params.pathOptimizationRange = params.radius * kPathOptimizationRadii;
  params.updateFlags = kSteering;
  return params;
}

void CrowdMember::BeforeStep() {
  if (agent_.updatePosition &&
      glm::distance(agent_.transform().position(), transformPosition_) > kJumpDistance) {
    Join(crowd_);
  }
  if (slot_ >= 0) crowd_->SetParams(slot_, Params(), Priority());
}

void CrowdMember::AfterStep(float deltaTime) {
  const dtCrowdAgent* walker = crowdAgent();
  if (!walker) return;
  position_ = FromDetour(walker->npos);
  velocity_ = FromDetour(walker->vel) / float(crowd_->stride(slot_));
  // Dropped before the arrival test, which would otherwise read the last frame's distance.
  remaining_.reset();
  arrived_ = hasPath() && IsWithinStoppingDistance();
  WriteTransform(deltaTime);
}

bool CrowdMember::IsWithinStoppingDistance() const {
  return remainingDistance() <= std::max(NonNegative(agent_.stoppingDistance), kArrivalTolerance);
}

void CrowdMember::WriteTransform(float deltaTime) {
  Transform& transform = agent_.transform();
  if (agent_.updatePosition) transform.SetPosition(position_);
  // Kept current with updatePosition off too, so turning it on does not look like a jump.
  transformPosition_ = transform.position();
  if (agent_.updateRotation) TurnTowardMovement(transform, deltaTime);
}

void CrowdMember::TurnTowardMovement(Transform& transform, float deltaTime) const {
  // Height is dropped so that the agent stays upright on slopes.
  const Vector3 heading(velocity_.x, 0, velocity_.z);
  const float speed = glm::length(heading);
  if (speed < kTurningSpeed) return;
  const Quaternion current = transform.rotation();
  if (glm::dot(current * Vectors::forward, heading / speed) > kFacing) return;
  const Quaternion target = Rotations::LookRotation(heading);
  const float angle = Rotations::Angle(current, target);
  const float step = NonNegative(agent_.angularSpeed) * deltaTime;
  // At 120 degrees per second a frame of 0.02 s allows 2.4 degrees; of a 90 degree turn that is a
  // fraction of about 0.027. Testing the angle first also keeps an angle of 0 out of the division.
  transform.SetRotation(angle <= step ? target : Rotations::Slerp(current, target, step / angle));
}

}  // namespace engine
