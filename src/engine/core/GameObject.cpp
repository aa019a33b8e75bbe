/*
 * Handles the parts of a game object that involve its world: activity changes and new components
 * are recorded here, then passed to the object model.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ObjectModel.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Only the object's own flag changes here; activeInHierarchy_ is left to the object model.
  activeSelf_ = active;
  world_->objects().OnActiveChanged(*this);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (Transform* at = transform_->parent(); at; at = at->parent()) {
    path = at->gameObject().name() + "/" + path;
  }
  return path;
}

void GameObject::Attach(Component& component, const ComponentType& type) {
  component.owner_ = this;
  component.type_ = &type;
  components_.push_back(&component);
  // The first component attached becomes the transform through an unchecked cast, so it must be a
  // Transform.
  if (!transform_) transform_ = static_cast<Transform*>(&component);
  world_->objects().OnComponentAdded(component);
}

}  // namespace engine
