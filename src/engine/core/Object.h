#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything that lives in a world and can die: game objects and components.
// Each object owns an anchor that weak references share; the anchor is cleared when the
// object is really destroyed (at the end of the frame of its Destroy), so every reference
// reads empty from then on. A copy is a new object with an anchor of its own.
class Object {
 public:
  struct Anchor {
    Object* object;
  };

  Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { anchor_->object = nullptr; }

  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

 private:
  std::shared_ptr<Anchor> anchor_;
};

// The untyped part of a weak reference, so inspectors can see and remap every reference.
class RefBase {
 public:
  Object* object() const { return anchor_ ? anchor_->object : nullptr; }
  explicit operator bool() const { return object() != nullptr; }

 protected:
  RefBase() = default;
  explicit RefBase(const Object* object) : anchor_(object ? object->anchor() : nullptr) {}
  void Bind(const Object* object) { anchor_ = object ? object->anchor() : nullptr; }

 private:
  template <class>
  friend class Ref;
  friend class RefRemapper;
  std::shared_ptr<Object::Anchor> anchor_;
};

// A weak reference to a game object or a component: empty once the target is destroyed.
// "If it still exists" is `if (ref)`.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(object) {}
  Ref(T& object) : RefBase(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : RefBase(other.Get()) {}

  T* Get() const { return static_cast<T*>(object()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
};

}  // namespace engine
