#include "platform/render/LightBake.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace platform {
namespace {

// Rays start this far off the surface, so they never meet the surface they leave.
constexpr float kLift = 0.02f;
// Corners are judged this far into their own face.
constexpr float kInset = 0.03f;
// How far a surface looks round for others closing it in, and how dark that makes it.
constexpr float kOcclusionReach = 0.9f;
constexpr float kDeepestShade = 0.7f;

// Directions around +Z, spread over the half sphere and leaning towards the pole as a
// diffuse surface gathers its light.
const std::array<engine::Vector3, 10>& HemisphereDirections() {
  static const std::array<engine::Vector3, 10> directions = [] {
    std::array<engine::Vector3, 10> spread{};
    constexpr float kTau = 6.28318530718f;
    for (int i = 0; i < 6; ++i) {
      const float around = kTau * float(i) / 6, up = 0.35f;
      spread[std::size_t(i)] = glm::normalize(engine::Vector3(std::cos(around), std::sin(around), up));
    }
    for (int i = 0; i < 3; ++i) {
      const float around = kTau * (float(i) + 0.5f) / 3, up = 1.4f;
      spread[std::size_t(6 + i)] = glm::normalize(engine::Vector3(std::cos(around), std::sin(around), up));
    }
    spread[9] = {0, 0, 1};
    return spread;
  }();
  return directions;
}

// The nearest box collider along the ray: boxes are what stands still (walls, worktops,
// shelves); the capsules of the cook and the customers walk away again.
float NearestBox(engine::World& world, const engine::Vector3& origin, const engine::Vector3& direction,
                 float reach) {
  float nearest = engine::Mathf::Infinity;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(world, origin, direction, reach,
                                                                   engine::Physics::DefaultRaycastLayers,
                                                                   engine::QueryTriggerInteraction::Ignore)) {
    if (dynamic_cast<const engine::BoxCollider*>(hit.collider.Get())) nearest = std::min(nearest, hit.distance);
  }
  return nearest;
}

// Corners of the same place and facing are baked once: tiled faces give each tile its own.
struct VertexKey {
  std::array<int, 6> parts;
  bool operator==(const VertexKey&) const = default;
};

struct VertexKeyHash {
  std::size_t operator()(const VertexKey& key) const {
    std::size_t hash = 0;
    for (const int part : key.parts) hash = hash * 1000003u ^ std::size_t(part);
    return hash;
  }
};

VertexKey KeyOf(const engine::Vector3& position, const engine::Vector3& normal) {
  const auto mm = [](float value) { return int(std::lround(value * 1000)); };
  const auto turn = [](float value) { return int(std::lround(value * 100)); };
  return {{mm(position.x), mm(position.y), mm(position.z), turn(normal.x), turn(normal.y), turn(normal.z)}};
}

// For each vertex, the way into the first triangle it is a corner of.
std::vector<engine::Vector3> TowardsTheirFaces(const SceneStream& stream) {
  std::vector<engine::Vector3> inward(stream.vertices.size(), engine::Vector3(0));
  std::vector<bool> known(stream.vertices.size(), false);
  for (std::size_t i = 0; i + 2 < stream.indices.size(); i += 3) {
    const std::uint32_t corners[3] = {stream.indices[i], stream.indices[i + 1], stream.indices[i + 2]};
    const engine::Vector3 centre = (stream.vertices[corners[0]].position + stream.vertices[corners[1]].position +
                                    stream.vertices[corners[2]].position) /
                                   3.0f;
    for (const std::uint32_t corner : corners) {
      if (known[corner]) continue;
      const engine::Vector3 way = centre - stream.vertices[corner].position;
      const float length = glm::length(way);
      if (length > 1e-6f) inward[corner] = way / length;
      known[corner] = true;
    }
  }
  return inward;
}

}  // namespace

float LightBake::Openness(engine::World& world, const engine::Vector3& position, const engine::Vector3& normal) {
  const engine::Vector3 side =
      std::abs(normal.y) < 0.9f ? glm::normalize(glm::cross(normal, engine::Vectors::up)) : engine::Vectors::right;
  const engine::Vector3 other = glm::cross(normal, side);
  const engine::Vector3 origin = position + normal * kLift;
  float closed = 0;
  for (const engine::Vector3& local : HemisphereDirections()) {
    const engine::Vector3 direction = side * local.x + other * local.y + normal * local.z;
    const float distance = NearestBox(world, origin, direction, kOcclusionReach);
    if (distance < kOcclusionReach) closed += 1 - distance / kOcclusionReach;
  }
  return 1 - closed / float(HemisphereDirections().size());
}

bool LightBake::Reaches(engine::World& world, const SceneLight& light, const engine::Vector3& position,
                        const engine::Vector3& normal) {
  const bool directional = light.position.w > 1.5f;
  engine::Vector3 toLight = directional ? -engine::Vector3(light.direction) : engine::Vector3(light.position) - position;
  const float distance = directional ? 50.0f : glm::length(toLight);
  if (distance < 1e-3f) return true;
  toLight /= glm::length(toLight);
  const engine::Vector3 origin = position + normal * kLift;
  return NearestBox(world, origin, toLight, distance - 2 * kLift) == engine::Mathf::Infinity;
}

engine::Vector3 LightBake::LightOfVertex(engine::World& world, const engine::Vector3& position,
                                         const engine::Vector3& normal, const AmbientLight& ambient) const {
  const float upness = normal.y * 0.5f + 0.5f;
  const engine::Vector3 sky(ambient.sky.r, ambient.sky.g, ambient.sky.b);
  const engine::Vector3 ground(ambient.ground.r, ambient.ground.g, ambient.ground.b);
  const float shade = 1 - kDeepestShade * (1 - Openness(world, position, normal));
  engine::Vector3 light = glm::mix(ground, sky, upness) * shade;
  for (const SceneLight& lamp : lights_) {
    const engine::Vector3 reaching = LightAt(lamp, position, normal);
    if (glm::dot(reaching, reaching) < 1e-8f) continue;
    // Shade from the corners softens a lamp's light a little too, as bounced light would.
    if (Reaches(world, lamp, position, normal)) light += reaching * (0.75f + 0.25f * shade);
  }
  return light;
}

std::vector<engine::Vector3> LightBake::BakeMesh(engine::World& world, const engine::MeshRenderer& mesh,
                                                 const engine::Matrix4& model, const AmbientLight& ambient) {
  scratch_.clear();
  MeshInstance instance = PlaceMesh(mesh);
  instance.model = model;
  geometry_.Append(int(mesh.shape), instance, scratch_);
  const std::vector<engine::Vector3> inward = TowardsTheirFaces(scratch_);
  std::unordered_map<VertexKey, engine::Vector3, VertexKeyHash> done;
  std::vector<engine::Vector3> light;
  light.reserve(scratch_.vertices.size());
  for (std::size_t i = 0; i < scratch_.vertices.size(); ++i) {
    const SceneVertex& vertex = scratch_.vertices[i];
    const VertexKey key = KeyOf(vertex.position, vertex.normal);
    auto found = done.find(key);
    if (found == done.end()) {
      // A corner where the face meets a wall would look out from inside the wall: it is
      // judged a little way into its own face.
      const engine::Vector3 at = vertex.position + inward[i] * kInset;
      found = done.emplace(key, LightOfVertex(world, at, vertex.normal, ambient)).first;
    }
    light.push_back(found->second);
  }
  return light;
}

void LightBake::Update(engine::World& world, const AmbientLight& ambient) {
  if (world_ != &world) {
    baked_.clear();
    world_ = &world;
  }
  std::vector<const engine::MeshRenderer*> due;
  for (engine::GameObject* object : world.AllObjects()) {
    if (!object->activeInHierarchy()) continue;
    for (const engine::MeshRenderer* mesh : object->GetComponents<engine::MeshRenderer>()) {
      if (!mesh->material.isStatic || !mesh->enabled()) continue;
      const auto found = baked_.find(mesh);
      if (found == baked_.end() || found->second.model != PlaceMesh(*mesh).model) due.push_back(mesh);
    }
  }
  if (due.empty()) return;
  lights_.clear();
  for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
    SceneLight scene;
    if (light->baked && SceneLightOf(*light, scene)) lights_.push_back(scene);
  }
  engine::Physics::SyncTransforms(world);
  for (const engine::MeshRenderer* mesh : due) {
    const engine::Matrix4 model = PlaceMesh(*mesh).model;
    baked_[mesh] = {model, BakeMesh(world, *mesh, model, ambient)};
  }
}

const std::vector<engine::Vector3>* LightBake::Find(const engine::MeshRenderer& mesh,
                                                    const engine::Matrix4& model) const {
  const auto found = baked_.find(&mesh);
  if (found == baked_.end() || found->second.model != model) return nullptr;
  return &found->second.light;
}

}  // namespace platform
