#pragma once

#include <functional>
#include <string>

#include "engine/core/World.h"

namespace engine {

// Makes one object with its components and their values, then wakes it, the way a scene
// load does: every component has its values before its Awake. Scenes and test fixtures
// both use it.
//
//   GameObject& oven = ObjectBuilder(world, "Oven", &kitchen)
//                          .At({1, 0, 2}).Euler({0, 90, 0})
//                          .Add<Oven>([](Oven& o) { o.cookTime = 5; })
//                          .Finish();
class ObjectBuilder {
 public:
  ObjectBuilder(World& world, std::string name, Transform* parent = nullptr)
      : object_(world.CreateGameObject(std::move(name), parent)) {
    object_.SetActive(false);  // asleep until Finish
  }
  ObjectBuilder(World& world, std::string name, GameObject& parent)
      : ObjectBuilder(world, std::move(name), &parent.transform()) {}

  ObjectBuilder& At(const Vector3& localPosition) {
    object_.transform().SetLocalPosition(localPosition);
    return *this;
  }
  ObjectBuilder& Euler(const Vector3& localDegrees) {
    object_.transform().SetLocalEulerAngles(localDegrees);
    return *this;
  }
  ObjectBuilder& Scale(const Vector3& localScale) {
    object_.transform().SetLocalScale(localScale);
    return *this;
  }
  ObjectBuilder& Tag(std::string tag) {
    object_.SetTag(std::move(tag));
    return *this;
  }
  ObjectBuilder& Layer(int layer) {
    object_.SetLayer(layer);
    return *this;
  }
  // The object stays inactive after Finish, as a scene object switched off.
  ObjectBuilder& Inactive() {
    active_ = false;
    return *this;
  }
  template <class T>
  ObjectBuilder& Add(const std::function<void(T&)>& configure = {}) {
    T& component = object_.AddComponent<T>();
    if (configure) configure(component);
    return *this;
  }
  template <class T, class Configure>
  ObjectBuilder& Add(Configure configure) {
    return Add<T>(std::function<void(T&)>(std::move(configure)));
  }

  GameObject& object() const { return object_; }
  // Wakes the object (when it is meant to be active) and hands it over.
  GameObject& Finish() {
    object_.SetActive(active_);
    return object_;
  }

 private:
  GameObject& object_;
  bool active_ = true;
};

}  // namespace engine
