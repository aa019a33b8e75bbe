#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <cmath>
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
// DetourCrowd straightens one agent's path per update, the one longest waiting beyond this.
constexpr float kStraightenAfter = 0.5f;
// DetourCrowd pushes overlapping agents apart in this many rounds, each at most this share
// of their radii together.
constexpr int kPushRounds = 4;
constexpr float kPushShare = 0.35f;

bool IsZero(const float* v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }
float Length2D(const float* v) { return std::sqrt(v[0] * v[0] + v[2] * v[2]); }

// Whether DetourCrowd's update would leave the agent where and as it is: it has no speed to
// move with, none left, no avoidance to plan and a path that ends where it was sent.
bool IsStandingStill(const dtCrowdAgent& agent) {
  if (!agent.active || agent.state != DT_CROWDAGENT_STATE_WALKING) return false;
  if (agent.params.maxSpeed != 0) return false;
  if (agent.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) return false;
  if (!IsZero(agent.vel) || !IsZero(agent.dvel) || !IsZero(agent.nvel)) return false;
  if (agent.targetState == DT_CROWDAGENT_TARGET_NONE) return true;
  return agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
         agent.corridor.getLastPoly() == agent.targetRef;
}

bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
  return a.radius == b.radius && a.height == b.height &&
         a.maxAcceleration == b.maxAcceleration && a.maxSpeed == b.maxSpeed &&
         a.collisionQueryRange == b.collisionQueryRange &&
         a.pathOptimizationRange == b.pathOptimizationRange &&
         a.separationWeight == b.separationWeight && a.updateFlags == b.updateFlags &&
         a.obstacleAvoidanceType == b.obstacleAvoidanceType &&
         a.queryFilterType == b.queryFilterType && a.userData == b.userData;
}

// Whether DetourCrowd's path straightening looks at the agent in this update.
bool WaitsToBeStraightened(const dtCrowdAgent& agent) {
  return agent.active && agent.state == DT_CROWDAGENT_STATE_WALKING &&
         agent.targetState != DT_CROWDAGENT_TARGET_NONE &&
         agent.targetState != DT_CROWDAGENT_TARGET_VELOCITY &&
         (agent.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO);
}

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
      strides_(std::size_t(capacity), 1),
      stillness_(std::size_t(capacity)) {}

Crowd::~Crowd() = default;

std::unique_ptr<Crowd> Crowd::Create(const NavMesh& mesh, int capacity, float maxAgentRadius) {
  if (mesh.empty() || capacity < 1) return nullptr;
  std::unique_ptr<Crowd> crowd(new Crowd(mesh, capacity));
  if (!crowd->crowd_ || !crowd->crowd_->init(capacity, maxAgentRadius, mesh.detour())) {
    return nullptr;
  }
  for (int slot = 0; slot < capacity; ++slot) {
    crowd->agents_.push_back(crowd->crowd_->getEditableAgent(slot));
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
  SetAsideTheStill(deltaTime);
  crowd_->update(deltaTime, nullptr);
  EndTurns();
  NoteStillness();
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
    dtCrowdAgent& walker = *agents_[std::size_t(slot)];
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

// What DetourCrowd's update would still do for an agent set aside is kept up here: its
// replanning and straightening timers run on. The one that could win this update's turn at
// straightening stays in; no other set aside could have won it.
void Crowd::SetAsideTheStill(float deltaTime) {
  FindSettledStill();
  if (settled_.empty()) return;
  present_.clear();
  float widest = 0;
  for (int slot = 0; slot < capacity(); ++slot) {
    const dtCrowdAgent& other = agent(slot);
    if (!other.active) continue;
    present_.push_back(&other);
    widest = std::max(widest, other.params.radius);
  }
  std::erase_if(settled_, [&](int slot) { return MightBeTouched(agent(slot), widest, deltaTime); });
  std::erase(settled_, NextToStraighten(deltaTime));
  for (int slot : settled_) {
    dtCrowdAgent& still = *agents_[std::size_t(slot)];
    if (still.targetState != DT_CROWDAGENT_TARGET_NONE) {
      still.targetReplanTime += deltaTime;
      if (still.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO) still.topologyOptTime += deltaTime;
    }
    still.state = DT_CROWDAGENT_STATE_INVALID;  // DetourCrowd's "skip me"
    resting_.push_back(slot);
  }
}

// Standing still now, with the parameters, path and corners the last update left alone.
// None while an agent crosses an off-mesh link: it may land anywhere.
void Crowd::FindSettledStill() {
  settled_.clear();
  for (int slot = 0; slot < capacity(); ++slot) {
    const dtCrowdAgent& walker = agent(slot);
    if (walker.active && walker.state == DT_CROWDAGENT_STATE_OFFMESH) {
      settled_.clear();
      return;
    }
    const Stillness& last = stillness_[std::size_t(slot)];
    if (last.unchanged && IsStandingStill(walker) && SameParams(last.params, walker.params)) {
      settled_.push_back(slot);
    }
  }
}

// Whether another agent could come close enough this update to push the agent: as far as
// it may move at its speed grown by a frame's acceleration, and be pushed by others.
bool Crowd::MightBeTouched(const dtCrowdAgent& still, float widest, float deltaTime) const {
  for (const dtCrowdAgent* near : present_) {
    if (near == &still) continue;
    const float speed = Length2D(near->vel) + near->params.maxAcceleration * deltaTime;
    const float pushed = kPushRounds * kPushShare * (near->params.radius + widest);
    const float reach = still.params.radius + near->params.radius + speed * deltaTime + pushed;
    const float dx = near->npos[0] - still.npos[0];
    const float dz = near->npos[2] - still.npos[2];
    if (dx * dx + dz * dz <= reach * reach) return true;
  }
  return false;
}

// Of the settled, the one DetourCrowd would straighten if every other agent it looks at
// waited less: the first of those waiting longest, if beyond the threshold; else -1.
int Crowd::NextToStraighten(float deltaTime) const {
  int chosen = -1;
  float longest = 0;
  for (int slot : settled_) {
    const dtCrowdAgent& walker = agent(slot);
    if (!WaitsToBeStraightened(walker)) continue;
    const float waited = walker.topologyOptTime + deltaTime;
    if (waited >= kStraightenAfter && (chosen < 0 || waited > longest)) {
      chosen = slot;
      longest = waited;
    }
  }
  return chosen;
}

bool Crowd::Stillness::Matches(const dtCrowdAgent& agent) const {
  const dtPolyRef* ownPath = agent.corridor.getPath();
  const float* ownCorners = agent.cornerVerts;
  return std::equal(position, position + 3, agent.npos) && SameParams(params, agent.params) &&
         std::equal(path.begin(), path.end(), ownPath, ownPath + agent.corridor.getPathCount()) &&
         std::equal(corners.begin(), corners.end(), ownCorners, ownCorners + 3 * agent.ncorners);
}

void Crowd::Stillness::Take(const dtCrowdAgent& agent) {
  std::copy(agent.npos, agent.npos + 3, position);
  params = agent.params;
  path.assign(agent.corridor.getPath(), agent.corridor.getPath() + agent.corridor.getPathCount());
  corners.assign(agent.cornerVerts, agent.cornerVerts + 3 * agent.ncorners);
}

void Crowd::NoteStillness() {
  for (int slot = 0; slot < capacity(); ++slot) {
    const dtCrowdAgent& walker = agent(slot);
    Stillness& last = stillness_[std::size_t(slot)];
    const bool still = IsStandingStill(walker);
    last.unchanged = still && last.still && last.Matches(walker);
    last.still = still;
    if (still && !last.unchanged) last.Take(walker);
  }
}

void Crowd::EndTurns() {
  for (int slot : resting_) agents_[std::size_t(slot)]->state = DT_CROWDAGENT_STATE_WALKING;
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
