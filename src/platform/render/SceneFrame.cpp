/*
 * Turns the world as one camera sees it into the lists a renderer draws from: solid and
 * see-through meshes, pictures, halos, outlines and lights. CollectScene walks the active objects
 * and hands each to a collector, which places its components, drops what is out of view or behind
 * the walls of the eye's room, and files the rest with a depth. The lists are sorted and the
 * lights cut to their limit once everything is in. Placing a mesh, converting a light and working
 * out its strength at a point are also open to callers outside the collector.
 */
#include "platform/render/SceneFrame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occlusion.h"
#include "platform/render/LightBake.h"
#include "platform/render/SpriteLook.h"

namespace platform {
namespace {

// Floor for a scale that is about to be a divisor, so a mesh flattened to zero does not divide by
// zero.
constexpr float kMinScale = 1e-4f;
// Added to a distance to sort it behind whatever lies less than a million metres away.
constexpr float kInsideDepth = 1e6f;

bool IsFinite(const engine::Matrix4& matrix) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if (!std::isfinite(matrix[column][row])) return false;
    }
  }
  return true;
}

bool IsFinite(const engine::Vector4& vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z) && std::isfinite(vector.w);
}

// The model matrix of a mesh, and for a capsule the stretch that keeps its ends round: the
// hemispheres take the narrower of the two across sizes and the rest of the height goes
// to the cylinder between them.
MeshInstance Place(const engine::Transform& transform, engine::MeshShape shape,
                   const engine::Matrix4& grow) {
  // A capsule scaled (1, 3, 1) has across = 1 and stretch = (1.5 - 0.5) / 1 = 1. Its hemispheres
  // then move apart by one up axis each way, so it reaches 0.5 + 1 = 1.5 from the centre and is 3
  // tall. One that is lower than it is wide gets stretch 0.
  MeshInstance instance{};
  float stretch = 0;
  if (shape == engine::MeshShape::Capsule) {
    const engine::Vector3 scale =
        glm::max(glm::abs(transform.lossyScale()), engine::Vector3(kMinScale));
    const float across = std::min(scale.x, scale.z);
    stretch = std::max(0.0f, scale.y / 2 - across / 2) / across;
    instance.model = glm::translate(engine::Matrix4(1), transform.position()) *
                     glm::mat4_cast(transform.rotation()) *
                     glm::scale(engine::Matrix4(1), engine::Vector3(scale.x, across, scale.z));
  } else {
    instance.model = transform.localToWorldMatrix();
  }
  // Multiplied on the right, so the growth happens along the mesh's own axes before it is turned
  // and moved.
  instance.model = instance.model * grow;
  // The inverse transpose keeps normals square to the surface under uneven scale: where the model
  // doubles x, the normal's x is halved.
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(instance.model)));
  // The stretch rides in the spare w of the first normal column; the bounds below read it back
  // from there.
  instance.normal0 = engine::Vector4(normal[0], stretch);
  instance.normal1 = engine::Vector4(normal[1], 0);
  instance.normal2 = engine::Vector4(normal[2], 0);
  return instance;
}

// Scales a unit mesh so that it stands out by `margin` metres on every side.
engine::Matrix4 GrowBy(const engine::Transform& transform, float margin) {
  // The margin is turned into the mesh's own units: with a scale of 2 and a margin of 0.1 the
  // factor is 1 + 0.2 / 2 = 1.1, and 2 * 1.1 = 2.2 is 0.1 more on each side.
  const engine::Vector3 scale =
      glm::max(glm::abs(transform.lossyScale()), engine::Vector3(kMinScale));
  return glm::scale(engine::Matrix4(1), engine::Vector3(1) + 2 * margin / scale);
}

// The six planes of a camera's view volume, each facing inwards.
class Frustum {
 public:
  // After the transpose m[i] is row i of the matrix. A point is inside when -w <= x <= w, and
  // likewise for y and z, so the last row plus and minus each other row gives six planes that are
  // positive inside. Dividing by the normal's length makes the plane's value a distance, which
  // Sees compares with sizes in metres.
  explicit Frustum(const engine::Matrix4& viewProjection) {
    const engine::Matrix4 m = glm::transpose(viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (engine::Vector4& plane : planes_)
      plane /= std::max(glm::length(engine::Vector3(plane)), 1e-12f);
  }
  // Bounds are a sphere and a box level with the axes around the same centre; each plane
  // is held against whichever reaches less far across it, so a long slab of floor off to
  // one side is not kept for its wide sphere.
  bool Sees(const engine::Vector3& centre, const engine::Vector3& halfSize, float radius) const {
    // Errs towards keeping: bounds just outside a corner of the view can pass all six planes. For
    // a slab of 20 x 0.2 x 20 the sphere reaches 20.1, but against a level plane the box reaches
    // just 0.1, and that is the value used.
    for (const engine::Vector4& plane : planes_) {
      const engine::Vector3 normal(plane);
      const float reach = std::min(radius, glm::dot(glm::abs(normal), halfSize));
      if (glm::dot(normal, centre) + plane.w < -reach) return false;
    }
    return true;
  }

 private:
  std::array<engine::Vector4, 6> planes_;
};

// A sphere around a placed unit mesh, a capsule's cylinder included.
float BoundingRadius(const MeshInstance& instance) {
  // Half the sum of the axis lengths is at least half the diagonal, so the sphere may be too wide
  // but does not cut a corner off.
  const float up = glm::length(engine::Vector3(instance.model[1]));
  return 0.5f * (glm::length(engine::Vector3(instance.model[0])) + up +
                 glm::length(engine::Vector3(instance.model[2]))) +
         instance.normal0.w * up;
}

void TileLike(const engine::Material& material, MeshInstance& instance) {
  instance.tileColor = material.tileColor;
  instance.tileMetres = material.tileMetres;
  instance.texture = material.texture;
  instance.textureMetres = material.textureMetres;
}

// Such a quad goes to the frame's pictures instead of its shapes.
bool ShowsPicture(const engine::MeshRenderer& mesh) {
  return mesh.shape == engine::MeshShape::Quad && !mesh.material.picture.empty();
}

// Gathers a single frame: construct it, Visit the objects, then call Finish once, as that moves
// the results out. Visit does not ask whether the object is active; the caller does.
class Collector {
 public:
  Collector(engine::World& world, const engine::Camera& camera, const OutlineStyle& outline,
            const LightBake* bake)
      : world_(world),
        bake_(bake),
        frustum_(camera.projectionMatrix() * camera.worldToCameraMatrix()),
        eye_(camera.transform().position()),
        rooms_(world, eye_),
        cameraRotation_(camera.transform().rotation()),
        metresPerPixel_(
            2 *
            std::tan(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * engine::Mathf::Deg2Rad / 2) /
            std::max(outline.screenHeight, 1.0f)),
        outlineWidth_(outline.widthPixels) {}

  void Visit(engine::GameObject& object) {
    for (engine::Component* component : object.components()) {
      if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(component))
        AddMesh(*mesh);
      else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(component))
        AddSprite(*sprite);
      else if (auto* light = dynamic_cast<engine::Light*>(component))
        AddLight(*light);
      else if (auto* outline = dynamic_cast<engine::Outline*>(component))
        AddOutline(*outline);
    }
  }

  SceneFrame Finish() {
    // Nearest first, so that near surfaces hide far ones before those are drawn. Equal depths may
    // come out in any order.
    std::sort(frame_.opaque.begin(), frame_.opaque.end(),
              [](const PlacedInstance& a, const PlacedInstance& b) { return a.depth < b.depth; });
    // Farthest first, so that nearer surfaces blend over those behind them. The sort is stable:
    // objects at the same depth keep the order they were visited in and do not swap from frame to
    // frame.
    std::stable_sort(frame_.transparent.begin(), frame_.transparent.end(),
                     [](const PlacedInstance& a, const PlacedInstance& b) { return a.depth > b.depth; });
    ChooseLights();
    // The rooms are given the frustum test as a callback, so the sky is judged against the same
    // view as the meshes.
    frame_.showsSky = rooms_.MaySeeOutside([this](const engine::Vector3& centre, const engine::Vector3& halfSize,
                                                  float radius) { return frustum_.Sees(centre, halfSize, radius); });
    frame_.eye = eye_;
    frame_.eyeRotation = cameraRotation_;
    return std::move(frame_);
  }

 private:
  // In the camera's view, and not hidden beyond the walls of the room it stands in.
  bool InView(const MeshInstance& instance) const {
    const engine::Vector3 centre(instance.model[3]);
    const float radius = BoundingRadius(instance);
    const engine::Vector3 halfSize = HalfSizeOf(instance);
    return frustum_.Sees(centre, halfSize, radius) && rooms_.MayShow(centre, halfSize, radius);
  }

  float DepthOf(const engine::Transform& transform) const {
    return glm::length(transform.position() - eye_);
  }

  // Half the size of the box, level with the world's axes, around the placed mesh.
  static engine::Vector3 HalfSizeOf(const MeshInstance& instance) {
    // Each axis of the mesh adds its extent along x, y and z whatever its sign. A unit cube turned
    // 45 degrees about y gives (0.707, 0.5, 0.707).
    const engine::Vector3 up(instance.model[1]);
    return 0.5f * (glm::abs(engine::Vector3(instance.model[0])) + glm::abs(up) +
                   glm::abs(engine::Vector3(instance.model[2]))) +
           instance.normal0.w * glm::abs(up);
  }

  // How near the eye the mesh's bounds come: big walls and floors stand near the eye though
  // their centres are far, and drawn first they hide the most. Bounds around the eye (a
  // room seen from inside, its faces culled) go last.
  float NearestDepthOf(const MeshInstance& instance) const {
    const engine::Vector3 centre(instance.model[3]);
    // Per axis, how far the eye lies beyond the box, and 0 where it is within. Standing 1.6 m
    // above the middle line of a floor 0.2 m thick gives 1.5, however far off the floor's centre
    // is.
    const engine::Vector3 outside =
        glm::max(glm::abs(eye_ - centre) - HalfSizeOf(instance), engine::Vector3(0));
    const float distance = glm::length(outside);
    return distance > 0 ? distance : kInsideDepth + glm::length(eye_ - centre);
  }

  void AddMesh(const engine::MeshRenderer& mesh) {
    if (!mesh.isActiveAndEnabled()) return;
    MeshInstance instance = PlaceMesh(mesh);
    // The finite test has to come first: comparisons with NaN are false, so a NaN matrix would
    // pass the frustum planes and then upset the sorting by depth.
    if (!IsFinite(instance.model) || !InView(instance)) return;
    // Pictures leave here, so they get no baked light, no halo and no place in the sorted lists.
    if (ShowsPicture(mesh)) {
      frame_.pictures.push_back({instance.model, mesh.material.color, mesh.material.picture});
      return;
    }
    if (bake_ && mesh.material.isStatic) instance.bakedLight = bake_->Find(mesh, instance.model);
    // Measured to the centre, for blending order and for the halo; opaque meshes use their nearest
    // point instead.
    const float depth = DepthOf(mesh.transform());
    const int shape = int(mesh.shape);
    if (mesh.material.transparent) frame_.transparent.push_back({shape, instance, depth});
    else frame_.opaque.push_back({shape, instance, NearestDepthOf(instance)});
    if (mesh.material.haloMetres > 0) AddHalo(mesh.material, engine::Vector3(instance.model[3]), depth);
  }

  // Halos are drawn over everything, so that the wall a sign hangs on does not cut its
  // glow off in a hard line: one whose lamp the eye cannot see is left out instead.
  void AddHalo(const engine::Material& material, const engine::Vector3& centre, float depth) {
    // The ray stops this far short of the lamp, so that a collider closely around the lamp does
    // not count as hiding it: at 5 m it runs 4.8 m. Nearer than the clearance no ray is cast and
    // the halo is kept.
    constexpr float kLampClearance = 0.2f;
    if (depth > kLampClearance &&
        engine::Physics::Raycast(world_, eye_, centre - eye_, depth - kLampClearance,
                                 engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore)) {
      return;
    }
    frame_.halos.push_back({centre, material.haloMetres / 2, material.emission});
  }

  // Unlit, turned to the camera, sized in metres by `size` times the object's scale.
  void AddSprite(const engine::SpriteRenderer& sprite) {
    if (!sprite.isActiveAndEnabled()) return;
    const engine::Transform& transform = sprite.transform();
    const engine::Vector3 scale = transform.lossyScale();
    MeshInstance instance{};
    // The camera's rotation takes the place of the object's own, which is what turns the sprite to
    // face the view.
    instance.model =
        glm::translate(engine::Matrix4(1), transform.position()) * glm::mat4_cast(cameraRotation_) *
        glm::scale(engine::Matrix4(1),
                   engine::Vector3(sprite.size.x * scale.x, sprite.size.y * scale.y, 1));
    if (!IsFinite(instance.model) || !InView(instance)) return;
    instance.normal0 = {1, 0, 0, 0};
    instance.normal1 = {0, 1, 0, 0};
    instance.normal2 = {0, 0, 1, 0};
    // Black with the sprite's alpha, while the colour itself goes in as emission, so lights add
    // nothing to it.
    instance.color = {0, 0, 0, sprite.color.a};
    instance.emission = {sprite.color.r, sprite.color.g, sprite.color.b, 1};
    const int mesh = SpriteMeshOf(sprite.sprite);
    frame_.transparent.push_back({mesh, instance, DepthOf(transform)});
  }

  // Lights are not tested against the view, since one outside it can still shine on what is
  // inside.
  void AddLight(const engine::Light& light) {
    SceneLight scene;
    if (SceneLightOf(light, scene)) lights_.push_back(scene);
  }

  void AddOutline(const engine::Outline& outline) {
    if (!outline.isActiveAndEnabled()) return;
    OutlineGroup group;
    group.color = OutlineColor(outline.colorIndex);
    AddOutlined(outline.gameObject(), group);
    // Parts and shells are added in pairs, so empty parts mean there is no shell either.
    if (!group.parts.empty()) frame_.outlines.push_back(std::move(group));
  }

  // Walks the object and its children, and an inactive object ends the walk for everything beneath
  // it.
  void AddOutlined(const engine::GameObject& object, OutlineGroup& group) {
    if (!object.activeInHierarchy()) return;
    for (engine::MeshRenderer* mesh : object.GetComponents<engine::MeshRenderer>()) {
      if (!mesh->enabled()) continue;
      const engine::Transform& transform = mesh->transform();
      const float depth = DepthOf(transform);
      MeshInstance part = Place(transform, mesh->shape, engine::Matrix4(1));
      TileLike(mesh->material, part);  // the same cells as its own draw, so depths match
      // The margin grows with depth, so the outline keeps about the same width in pixels near and
      // far.
      MeshInstance shell = Place(transform, mesh->shape, GrowBy(transform, outlineWidth_ * metresPerPixel_ * depth));
      // The shell is the larger of the two, so testing it keeps an outline whose mesh is just
      // outside the view.
      if (!IsFinite(part.model) || !IsFinite(shell.model) || !InView(shell)) continue;
      shell.color = {0, 0, 0, 1};
      shell.emission = group.color;
      group.parts.push_back({int(mesh->shape), part, depth});
      group.shells.push_back({int(mesh->shape), shell, depth});
    }
    for (const engine::Transform* child : object.transform().children())
      AddOutlined(child->gameObject(), group);
  }

  // Directional lights first, then the point and spot lights that reach nearest the eye.
  void ChooseLights() {
    // Distance to the edge of the light's range, negative when the eye is within it. A lamp 10 m
    // off with a range of 8 scores 2 and comes before one 3 m off with a range of 0.5, which
    // scores 2.5. Minus infinity puts directional lights in front.
    const auto reachDistance = [this](const SceneLight& light) {
      if (light.position.w == 2) return -engine::Mathf::Infinity;
      return glm::length(engine::Vector3(light.position) - eye_) - light.color.w;
    };
    std::stable_sort(lights_.begin(), lights_.end(), [&](const SceneLight& a, const SceneLight& b) {
      return reachDistance(a) < reachDistance(b);
    });
    // Whatever is past the limit is dropped, so the order above decides which lights the frame
    // loses.
    if (lights_.size() > std::size_t(kMaxLights)) lights_.resize(kMaxLights);
    frame_.lights = std::move(lights_);
  }

  engine::World& world_;
  const LightBake* bake_;
  Frustum frustum_;
  // Must stay declared before rooms_: members are initialised in this order, and rooms_ is built
  // from the eye.
  engine::Vector3 eye_;
  engine::RoomVisibility rooms_;
  engine::Quaternion cameraRotation_;
  // Times a depth and a width in pixels this gives metres. With a 60 degree view and 1080 rows it
  // is about 0.00107, so 3 pixels at 10 m are about 0.032 m.
  float metresPerPixel_;  // at one metre from the eye
  float outlineWidth_;
  std::vector<SceneLight> lights_;
  SceneFrame frame_;
};

}  // namespace

engine::Color OutlineColor(int colorIndex) {
  static constexpr engine::Color kColors[] = {{1, 1, 1, 1},
                                              {1, 0.78f, 0.18f, 1},
                                              {0.3f, 1, 0.4f, 1},
                                              {0.3f, 0.9f, 1, 1},
                                              {1, 0.3f, 0.25f, 1}};
  constexpr int count = int(std::size(kColors));
  // Any index wraps into the table, negative ones too, for which % alone gives a negative result:
  // -1 becomes (-1 + 5) % 5 = 4, and 7 becomes 2.
  return kColors[((colorIndex % count) + count) % count];
}

MeshInstance PlaceMesh(const engine::MeshRenderer& mesh) {
  MeshInstance instance = Place(mesh.transform(), mesh.shape, engine::Matrix4(1));
  instance.color = mesh.material.color;
  instance.emission = mesh.material.emission;
  TileLike(mesh.material, instance);
  return instance;
}

// Packs a light into three vectors and returns false when it should not shine. `scene` may already
// be filled in when the last test fails, so use it only after true.
bool SceneLightOf(const engine::Light& light, SceneLight& scene) {
  // Written as a negated comparison so that a NaN intensity is refused as well.
  if (!light.isActiveAndEnabled() || !(light.intensity > 0)) return false;
  const engine::Transform& transform = light.transform();
  // The kind is kept in position.w, and both ChooseLights and LightAt tell lights apart by it.
  const float type = light.type == engine::LightType::Point  ? 0
                     : light.type == engine::LightType::Spot ? 1
                                                             : 2;
  // spotAngle is the full cone in degrees; the cosine of its half is kept beside the direction,
  // ready to compare with a dot product.
  const float halfAngle = std::clamp(light.spotAngle, 1.0f, 179.0f) * engine::Mathf::Deg2Rad / 2;
  scene.position = engine::Vector4(transform.position(), type);
  // The range is kept in w and has a floor because LightAt divides by it.
  scene.color = engine::Vector4(light.color.r * light.intensity, light.color.g * light.intensity,
                                light.color.b * light.intensity, std::max(light.range, 0.01f));
  scene.direction = engine::Vector4(transform.forward(), std::cos(halfAngle));
  scene.baked = light.baked;
  return IsFinite(scene.position) && IsFinite(scene.direction) && IsFinite(scene.color);
}

engine::Vector3 LightAt(const SceneLight& light, const engine::Vector3& position, const engine::Vector3& normal) {
  engine::Vector3 toLight;
  float reach = 1;
  // The kinds are stored as 0, 1 and 2, so the thresholds lie halfway between. A directional light
  // has the same direction and full reach everywhere.
  if (light.position.w > 1.5f) {
    toLight = -engine::Vector3(light.direction);
  } else {
    const engine::Vector3 offset = engine::Vector3(light.position) - position;
    const float distance = glm::length(offset);
    // The floor keeps a point right at the lamp from dividing by zero.
    toLight = offset / std::max(distance, 1e-4f);
    const float share = distance / light.color.w;
    // Clamped before it is squared: beyond the range the value is negative, and squaring would
    // make it light again. At half the range the result is 0.75 * 0.75 = 0.5625, at the full range
    // 0.
    reach = std::clamp(1 - share * share, 0.0f, 1.0f);
    reach *= reach;
    if (light.position.w > 0.5f) {
      const float cosine = glm::dot(-toLight, engine::Vector3(light.direction));
      // Fades from the cone's edge to a quarter of the way towards cosine 1. A 90 degree cone
      // starts at 0.707 and is at full strength from 0.780, about 39 degrees off its axis.
      reach *= glm::smoothstep(light.direction.w, glm::mix(light.direction.w, 1.0f, 0.25f), cosine);
    }
  }
  // Lets the light wrap a little past the edge: a surface side-on to it still gets 0.2 / 1.2,
  // about 0.17, and it reaches zero at a dot product of -0.2.
  const float facing = std::clamp((glm::dot(normal, toLight) + 0.2f) / 1.2f, 0.0f, 1.0f);
  return engine::Vector3(light.color) * facing * reach;
}

// `bake` may be null, and then no mesh is given baked light.
SceneFrame CollectScene(engine::World& world, const engine::Camera& camera,
                        const OutlineStyle& outline, const LightBake* bake) {
  Collector collector(world, camera, outline, bake);
  for (engine::GameObject* object : world.AllObjects()) {
    if (object->activeInHierarchy()) collector.Visit(*object);
  }
  return collector.Finish();
}

}  // namespace platform
