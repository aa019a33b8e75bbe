#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <initializer_list>

#include "engine/navigation/DetourPoint.h"

namespace engine {
namespace {

// Neighbours that pass further apart than their radii and this, within this many seconds,
// need no steering around.
constexpr float kClearance = 0.3f;
constexpr float kHorizon = 2.5f;
// A walker far from the focus moves on one frame of this many.
constexpr int kFarStride = 2;

// DetourCrowd's "low" sampling: 11 velocities per agent and frame, enough for people passing
// in a shop aisle and cheap enough for hundreds of them.
dtObstacleAvoidanceParams AvoidanceSampling() {
  dtObstacleAvoidanceParams params{};
  params.velBias = 0.5f;
  params.weightDesVel = 2.0f;
  params.weightCurVel = 0.75f;
  params.weightSide = 0.75f;
  params.weightToi = 2.5f;
  params.horizTime = kHorizon;
  params.gridSize = 33;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 1;
  return params;
}

}  // namespace

void Crowd::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

Crowd::Crowd(const NavMesh& mesh, int capacity)
    : mesh_(mesh),
      crowd_(dtAllocCrowd()),
      priorities_(std::size_t(capacity), kLeastImportant),
      strides_(std::size_t(capacity), 1) {}

Crowd::~Crowd() = default;

std::unique_ptr<Crowd> Crowd::Create(const NavMesh& mesh, int capacity, float maxAgentRadius) {
  if (mesh.empty() || capacity < 1) return nullptr;
  std::unique_ptr<Crowd> crowd(new Crowd(mesh, capacity));
  if (!crowd->crowd_ || !crowd->crowd_->init(capacity, maxAgentRadius, mesh.detour())) {
    return nullptr;
  }
  const dtObstacleAvoidanceParams sampling = AvoidanceSampling();
  crowd->crowd_->setObstacleAvoidanceParams(0, &sampling);
  return crowd;
}

int Crowd::Add(const NavMeshLocation& location, const dtCrowdAgentParams& params, int priority) {
  const int slot = crowd_->addAgent(ToDetour(location.position), &params);
  if (slot >= 0) priorities_[std::size_t(slot)] = priority;
  return slot;
}

void Crowd::Remove(int slot) { crowd_->removeAgent(slot); }

void Crowd::RequestTarget(int slot, const NavMeshLocation& target) {
  crowd_->requestMoveTarget(slot, target.polygon, ToDetour(target.position));
}

void Crowd::ResetTarget(int slot) { crowd_->resetMoveTarget(slot); }

void Crowd::SetParams(int slot, const dtCrowdAgentParams& params, int priority) {
  crowd_->updateAgentParameters(slot, &params);
  priorities_[std::size_t(slot)] = priority;
}

void Crowd::Update(float deltaTime, const std::optional<Focus>& focus) {
  ChooseAvoidance();
  std::fill(strides_.begin(), strides_.end(), 1);
  if (focus) TakeTurns(*focus);
  crowd_->update(deltaTime, nullptr);
  EndTurns();
  ++updates_;
}

// Only a walker steers around others: one standing, or held still, is a post they avoid.
void Crowd::ChooseAvoidance() {
  for (int slot = 0; slot < capacity(); ++slot) {
    const dtCrowdAgent& walker = agent(slot);
    if (!walker.active) continue;
    const bool walking =
        walker.targetState == DT_CROWDAGENT_TARGET_VALID && walker.params.maxSpeed > 0;
    const bool avoids = walking && HasNeighbourAtLeastAsImportant(walker, slot);
    if (avoids == bool(walker.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)) continue;
    dtCrowdAgentParams params = walker.params;
    params.updateFlags ^= DT_CROWD_OBSTACLE_AVOIDANCE;
    crowd_->updateAgentParameters(slot, &params);
  }
}

// Only walkers with a path take turns: a path being planned, an off-mesh link or a standing
// agent is left to DetourCrowd every frame. A hurrying walker covers two frames' ground and
// gains two frames' speed in one, so its speed and acceleration are raised for the update
// (its velocity reads twice as fast) and put back after it.
void Crowd::TakeTurns(const Focus& focus) {
  for (int slot = 0; slot < capacity(); ++slot) {
    dtCrowdAgent& walker = *crowd_->getEditableAgent(slot);
    if (!walker.active || walker.state != DT_CROWDAGENT_STATE_WALKING ||
        walker.targetState != DT_CROWDAGENT_TARGET_VALID) {
      continue;
    }
    const Vector2 offset(walker.npos[0] - focus.point.x, walker.npos[2] - focus.point.z);
    if (glm::dot(offset, offset) <= focus.radius * focus.radius) continue;
    strides_[std::size_t(slot)] = kFarStride;
    if ((std::uint64_t(slot) + updates_) % kFarStride != 0) {
      walker.state = DT_CROWDAGENT_STATE_INVALID;  // DetourCrowd's "skip me"
      resting_.push_back(slot);
      continue;
    }
    dtCrowdAgentParams params = walker.params;
    params.maxSpeed *= kFarStride;
    params.maxAcceleration *= kFarStride * kFarStride;
    crowd_->updateAgentParameters(slot, &params);
    hurrying_.push_back(slot);
  }
}

void Crowd::EndTurns() {
  for (int slot : resting_) crowd_->getEditableAgent(slot)->state = DT_CROWDAGENT_STATE_WALKING;
  for (int slot : hurrying_) {
    dtCrowdAgentParams params = agent(slot).params;
    params.maxSpeed /= kFarStride;
    params.maxAcceleration /= kFarStride * kFarStride;
    crowd_->updateAgentParameters(slot, &params);
  }
  resting_.clear();
  hurrying_.clear();
}

bool Crowd::HasNeighbourAtLeastAsImportant(const dtCrowdAgent& walker, int slot) const {
  const int own = priorities_[std::size_t(slot)];
  for (int i = 0; i < walker.nneis; ++i) {
    const int other = walker.neis[i].idx;
    if (priorities_[std::size_t(other)] <= own && AreOnCollisionCourse(walker, agent(other))) {
      return true;
    }
  }
  return false;
}

// Whether the two come closer than their radii allow within the avoidance horizon, should
// the walker go its desired way or keep its present one and the other keep its own.
bool Crowd::AreOnCollisionCourse(const dtCrowdAgent& walker, const dtCrowdAgent& other) {
  const Vector2 offset(other.npos[0] - walker.npos[0], other.npos[2] - walker.npos[2]);
  const float clearance = walker.params.radius + other.params.radius + kClearance;
  for (const float* own : {walker.dvel, walker.vel}) {
    const Vector2 closing(other.vel[0] - own[0], other.vel[2] - own[2]);
    const float closingSquared = glm::dot(closing, closing);
    const float meet = closingSquared > 1e-6f ? -glm::dot(offset, closing) / closingSquared : 0;
    const float within = std::clamp(meet, 0.0f, kHorizon);
    if (glm::length(offset + closing * within) < clearance) return true;
  }
  return false;
}

}  // namespace engine
