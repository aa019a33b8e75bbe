#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Color.h"

namespace engine {
class Camera;
class Light;
class World;
}  // namespace engine

namespace platform {

// The meshes the renderer keeps: every MeshShape, then its own.
constexpr int kMeshShapeCount = 6;
constexpr int kArrowMesh = kMeshShapeCount;
constexpr int kMeshCount = kMeshShapeCount + 1;
// Lights shade a frame at most: the nearest ones to the camera.
constexpr int kMaxLights = 8;

// One drawn object: where it stands and its material, as SceneGeometry places it.
struct MeshInstance {
  engine::Matrix4 model;
  // The columns of the normal matrix; the first one's w is the capsule's stretch (see
  // MeshVertex), in the mesh's own units.
  engine::Vector4 normal0;
  engine::Vector4 normal1;
  engine::Vector4 normal2;
  engine::Color color;
  engine::Color emission;
  // Boxes and quads only: a checker of color and tileColor in squares of tileMetres; 0 is plain.
  engine::Color tileColor;
  float tileMetres = 0;
  engine::Texture texture = engine::Texture::Plain;
  float textureMetres = 1;
  // A static mesh's light, worked out once (see LightBake): one value per vertex in the
  // order SceneGeometry lays them, or none for a mesh lit afresh every frame.
  const std::vector<engine::Vector3>* bakedLight = nullptr;
};

struct PlacedInstance {
  int mesh;
  MeshInstance instance;
  // Distance from the camera: to the centre for blending, to the nearest point of the
  // bounds for opaque meshes.
  float depth;
};

// The meshes of an object whose Outline is on, drawn as one silhouette, and the same
// meshes grown by the outline's width.
struct OutlineGroup {
  engine::Color color;
  std::vector<PlacedInstance> parts;
  std::vector<PlacedInstance> shells;
};

struct SceneLight {
  engine::Vector4 position;   // w: 0 point, 1 spot, 2 directional
  engine::Vector4 color;      // colour times intensity; w: range
  engine::Vector4 direction;  // where it shines; w: cosine of a spot's half angle
  bool baked = false;         // already in the light of static meshes
};

// A quad whose material names a texture: it shows that picture, tinted, unlit.
struct PictureSurface {
  engine::Matrix4 model;
  engine::Color tint;
  std::string texture;
};

// One camera's view of the world's renderers, those out of its view left out, sorted for
// drawing: opaque meshes nearest
// first by their bounds (so hidden pixels fail the depth test early), transparent ones and
// sprites farthest first by their centres.
// The soft glow round an emissive surface: a disc turned to the camera, bright in the
// middle and fading out to its rim, added to what lies behind it.
struct Halo {
  engine::Vector3 centre;
  float radius;
  engine::Color color;
};

struct SceneFrame {
  engine::Vector3 eye{0, 0, 0};
  engine::Quaternion eyeRotation{1, 0, 0, 0};
  std::vector<PlacedInstance> opaque;
  std::vector<PlacedInstance> transparent;
  std::vector<OutlineGroup> outlines;
  std::vector<SceneLight> lights;
  std::vector<PictureSurface> pictures;
  std::vector<Halo> halos;
  // False when the eye stands in a room and none of its openings is in view: its walls
  // then hide the sky.
  bool showsSky = true;
};

struct OutlineStyle {
  float widthPixels = 3;
  float screenHeight = 720;
};

// The colour behind an Outline's colorIndex: 0 white, 1 the warm yellow of the aimed item,
// then green, cyan and red; other indices wrap around.
engine::Color OutlineColor(int colorIndex);

class LightBake;

SceneFrame CollectScene(engine::World& world, const engine::Camera& camera,
                        const OutlineStyle& outline, const LightBake* bake = nullptr);

// A mesh renderer's shape placed in the world with its material, as the frame draws it.
MeshInstance PlaceMesh(const engine::MeshRenderer& mesh);
// The light as the shader takes it; false when it gives none or its values are not finite.
bool SceneLightOf(const engine::Light& light, SceneLight& scene);
// What a light gives a surface at `position` facing `normal`, shadows aside: the same
// fall-off as the shader's.
engine::Vector3 LightAt(const SceneLight& light, const engine::Vector3& position, const engine::Vector3& normal);

}  // namespace platform
