/*
 * Makes the shop's objects under a given parent and finishes them off through the references it
 * returns. Shape creates an object with a mesh renderer, Block adds a collider to one, and Spot
 * makes an object with neither. The material helpers look for a renderer on the object itself, so
 * they work on what Shape or Block made and leave a bare Spot as it was. Nothing is remembered
 * between calls.
 */
#include "scenes/shop/ShopPieces.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

namespace scenes::shop {

using engine::Vector3;

int LightLayer() { return engine::LayerMask::NameToLayer("Light"); }

engine::Color Rgb(float r, float g, float b, float a) { return {r, g, b, a}; }

engine::GameObject& Shape(engine::World& world, std::string name, engine::Transform& parent,
                          const Vector3& position, const Vector3& size, engine::MeshShape shape,
                          const engine::Color& color) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
  object.transform().SetLocalPosition(position);
  // The size becomes the local scale, so whatever is later parented to this shape is scaled by it
  // too.
  object.transform().SetLocalScale(size);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.shape = shape;
  renderer.material.color = color;
  // An alpha of 0.82 turns transparency on; Rgb's default of 1 leaves the shape opaque.
  renderer.material.transparent = color.a < 1;
  return object;
}

engine::GameObject& Block(engine::World& world, std::string name, engine::Transform& parent,
                          const Vector3& position, const Vector3& size, const engine::Color& color) {
  engine::GameObject& block =
      Shape(world, std::move(name), parent, position, size, engine::MeshShape::Box, color);
  block.AddComponent<engine::BoxCollider>();  // a unit box, scaled with the shape
  return block;
}

engine::GameObject& Spot(engine::World& world, std::string name, engine::Transform& parent,
                         const Vector3& position, const Vector3& degrees) {
  engine::GameObject& spot = world.CreateGameObject(std::move(name), &parent);
  spot.transform().SetLocalPosition(position);
  spot.transform().SetLocalEulerAngles(degrees);
  return spot;
}

engine::BoxCollider& SolidBox(engine::GameObject& object, const Vector3& worldSize,
                              const Vector3& worldCenter) {
  // The lossy scale takes in the parents' scales as well. It is read once, so set the scales
  // first, with no axis at zero, since both lines below divide by it.
  const Vector3 scale = object.transform().lossyScale();
  auto& box = object.AddComponent<engine::BoxCollider>();
  // On an object scaled to 0.5, a 2 m side is stored as 4, which the scale brings back to 2 m.
  box.size = worldSize / scale;
  box.center = worldCenter / scale;
  return box;
}

void Glow(engine::GameObject& object, const engine::Color& color) {
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
    renderer->material.emission = color;
  }
}

void Tile(engine::GameObject& object, const engine::Color& second, float metres) {
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
    // The first colour of the checker stays in material.color, as Shape set it.
    renderer->material.tileColor = second;
    renderer->material.tileMetres = metres;
  }
}

void Texture(engine::GameObject& object, engine::Texture texture, float metres) {
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
    renderer->material.texture = texture;
    renderer->material.textureMetres = metres;
  }
}

void StandStill(engine::GameObject& object) {
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->material.isStatic = true;
}

void WalkOn(engine::GameObject& shape) { shape.AddComponent<engine::NavMeshSurface>(); }

void WalkAround(engine::GameObject& shape) { shape.AddComponent<engine::NavMeshObstacle>(); }

}  // namespace scenes::shop
