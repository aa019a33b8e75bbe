#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Behaviour;
struct ComponentType;

// Something attached to a game object. Every component type is copyable: copying a
// hierarchy copies its components with their field values.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  const ComponentType& type() const { return *type_; }
  bool IsDestroyPending() const { return destroyPending_; }
  // The behaviour part of this component, if it has one.
  Behaviour* AsBehaviour();

  template <class T>
  T* GetComponent() const;

  // Lists the component's fields for inspection and for copying.
  virtual void Describe(FieldVisitor&) {}

 protected:
  Component() = default;
  // A copy belongs to no object until it is attached.
  Component(const Component&) : Object() {}
  Component& operator=(const Component&) { return *this; }

 private:
  friend class GameObject;
  friend class World;
  friend class ObjectModel;
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool destroyPending_ = false;
};

}  // namespace engine
