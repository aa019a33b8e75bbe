#include "engine/navigation/Crowd.h"

#include "engine/navigation/DetourPoint.h"

namespace engine {
namespace {

// DetourCrowd's "low" sampling: 11 velocities per agent and frame, enough for people passing
// in a shop aisle and cheap enough for hundreds of them.
dtObstacleAvoidanceParams AvoidanceSampling() {
  dtObstacleAvoidanceParams params{};
  params.velBias = 0.5f;
  params.weightDesVel = 2.0f;
  params.weightCurVel = 0.75f;
  params.weightSide = 0.75f;
  params.weightToi = 2.5f;
  params.horizTime = 2.5f;
  params.gridSize = 33;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 1;
  return params;
}

}  // namespace

void Crowd::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

Crowd::Crowd(const NavMesh& mesh, int capacity)
    : mesh_(mesh), crowd_(dtAllocCrowd()), priorities_(std::size_t(capacity), kLeastImportant) {}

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

void Crowd::Update(float deltaTime) {
  ChooseAvoidance();
  crowd_->update(deltaTime, nullptr);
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

bool Crowd::HasNeighbourAtLeastAsImportant(const dtCrowdAgent& walker, int slot) const {
  const int own = priorities_[std::size_t(slot)];
  for (int i = 0; i < walker.nneis; ++i) {
    if (priorities_[std::size_t(walker.neis[i].idx)] <= own) return true;
  }
  return false;
}

}  // namespace engine
