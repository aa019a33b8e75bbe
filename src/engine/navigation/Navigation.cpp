#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {
namespace {

constexpr int kFirstCapacity = 32;
// DetourCrowd sizes its grid of neighbours by the largest agent; cells of three times this
// suit agents of the baked radius looking a few metres about.
constexpr float kCrowdRadiusPerAgentRadius = 2;

}  // namespace

Navigation::Navigation(World& world)
    : world_(world),
      capacity_(kFirstCapacity),
      frameStep_(world, FrameSystem::Navigation, [this] { Step(); }) {}

Navigation::~Navigation() = default;

Navigation& Navigation::Of(World& world) {
  if (auto* navigation = world.GetService<Navigation>()) return *navigation;
  return world.AddService(std::make_unique<Navigation>(world));
}

bool Navigation::Bake() {
  NavMesh baked = BakeNavMesh(NavMeshGeometry::Gather(world_), settings);
  crowd_.reset();  // it steers over the old mesh
  mesh_ = std::move(baked);
  RebuildCrowd(capacity_);
  return !mesh_.empty();
}

// The crowd keeps a slot for every member, so joining never finds it full.
void Navigation::RebuildCrowd(int capacity) {
  capacity_ = capacity;
  crowd_.reset();
  crowd_ = Crowd::Create(mesh_, capacity_, kCrowdRadiusPerAgentRadius * settings.agentRadius);
  for (auto& member : members_) member->Rejoin(crowd_.get());
}

std::optional<Vector3> Navigation::SamplePosition(const Vector3& point, float maxDistance) const {
  if (!std::isfinite(maxDistance) || maxDistance < 0) return std::nullopt;
  const auto location = mesh_.FindNearest(point, Vector3(maxDistance));
  if (!location) return std::nullopt;
  return location->position;
}

CrowdMember& Navigation::Join(NavMeshAgent& agent) {
  members_.push_back(std::make_unique<CrowdMember>(agent));
  CrowdMember& member = *members_.back();
  if (agentCount() > capacity_) {
    RebuildCrowd(capacity_ * 2);
  } else {
    member.Join(crowd_.get());
  }
  return member;
}

void Navigation::Leave(CrowdMember& member) {
  member.Leave();
  std::erase_if(members_, [&member](const auto& held) { return held.get() == &member; });
}

void Navigation::Step() {
  const float deltaTime = world_.time().deltaTime();
  if (!crowd_ || !(deltaTime > 0)) return;
  for (auto& member : members_) member->BeforeStep();
  std::optional<Crowd::Focus> around;
  if (focus) around = Crowd::Focus{focus->position(), focusRadius};
  crowd_->Update(deltaTime, around);
  for (auto& member : members_) member->AfterStep(deltaTime);
}

}  // namespace engine
