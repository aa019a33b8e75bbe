#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ComponentTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A thing in the world: a name, a tag, a layer, an active flag, a transform and the
// components attached to it. Objects are made and destroyed through their world.
class GameObject final : public Object {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Turns the object and, through it, its children on or off. Hooks run at once.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  Scene& scene() const { return *scene_; }
  // "Shop/Kitchen/Oven" for an object named Oven under Kitchen under Shop.
  std::string Path() const;
  bool IsDestroyPending() const { return destroyPending_; }

  template <class T>
  T& AddComponent() {
    const ComponentType& type = ComponentTypeOf<T>();
    T* component = static_cast<T*>(type.create(type.pool->Allocate()));
    Attach(*component, type);
    return *component;
  }

  template <class T>
  T* GetComponent() const {
    for (Component* component : components_) {
      if (T* found = ComponentCast<T>(component)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (Component* component : components_) {
      if (T* typed = ComponentCast<T>(component)) found.push_back(typed);
    }
    return found;
  }

  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Transform* child : transform_->children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (Transform* at = transform_; at; at = at->parent()) {
      if (T* found = at->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class World;
  friend class ObjectModel;
  friend class Component;
  GameObject(World& world, Scene& scene, std::string name);
  void Attach(Component& component, const ComponentType& type);

  World* world_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool everActive_ = false;  // awake was sent; destroy hooks are owed
  bool destroyPending_ = false;
  bool dying_ = false;  // being torn down: can no longer turn active
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
