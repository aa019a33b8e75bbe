#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "platform/render/SceneFrame.h"
#include "platform/render/SceneGeometry.h"

namespace engine {
class MeshRenderer;
class World;
}  // namespace engine

namespace platform {

// The light of the shop at night that no lamp gives: a cool sky from above, a warmer
// bounce from the floor.
struct AmbientLight {
  engine::Color sky{0.20f, 0.22f, 0.32f, 1};
  engine::Color ground{0.16f, 0.12f, 0.10f, 1};
};

// The light on the static meshes (Material::isStatic), worked out once per vertex when they
// first appear: the ambient light, dimmed where nearby surfaces close it in, and the
// baked lamps' light (Light::baked), each only where a ray to the lamp meets no box
// collider on its way. A mesh that has moved since it was baked is lit every frame
// again until the next Update bakes it where it stands.
class LightBake {
 public:
  // Bakes what is new or has moved; a different world starts the bake afresh.
  void Update(engine::World& world, const AmbientLight& ambient);
  // The mesh's light per vertex, or null when it is not baked where it stands now.
  const std::vector<engine::Vector3>* Find(const engine::MeshRenderer& mesh, const engine::Matrix4& model) const;

 private:
  // How open a point is, from 0 (closed in) to 1 (nothing within reach), and whether a
  // light reaches it unblocked.
  static float Openness(engine::World& world, const engine::Vector3& position, const engine::Vector3& normal);
  static bool Reaches(engine::World& world, const SceneLight& light, const engine::Vector3& position,
                      const engine::Vector3& normal);

  struct Baked {
    engine::Matrix4 model;
    std::vector<engine::Vector3> light;
  };
  std::vector<engine::Vector3> BakeMesh(engine::World& world, const engine::MeshRenderer& mesh,
                                        const engine::Matrix4& model, const AmbientLight& ambient);
  engine::Vector3 LightOfVertex(engine::World& world, const engine::Vector3& position,
                                const engine::Vector3& normal, const AmbientLight& ambient) const;

  const engine::World* world_ = nullptr;
  std::unordered_map<const engine::MeshRenderer*, Baked> baked_;
  std::vector<SceneLight> lights_;
  SceneGeometry geometry_;
  SceneStream scratch_;
};

}  // namespace platform
