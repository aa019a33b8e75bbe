/*
 * Builds, at the first request for a component type, the one record through which untyped code
 * creates, copies and destroys its components. GameObject::AddComponent takes a slot from the
 * record's pool, constructs in it and attaches the result.
 */
#pragma once

#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

namespace engine {

// A behaviour type joins an update list only for the hooks it overrides: taking the
// member's address names the class that declares it.
template <class T>
constexpr unsigned HooksOf() {
  unsigned hooks = kHookNone;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    // Without an override the address has type void (Behaviour::*)(); an override in a class Door
    // makes it void (Door::*)(), which sets the flag.
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
      hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
      hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
      hooks |= kHookLateUpdate;
  }
  return hooks;
}

template <class T>
const ComponentType& ComponentTypeOf() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  static_assert(std::is_copy_constructible_v<T>, "every component type is copyable");
  // Static, so the captureless lambda below can still reach it when it frees a slot.
  static ComponentPool pool(sizeof(T), alignof(T));
  static const ComponentType type{
      NextComponentTypeId(),
      ReadableTypeName(typeid(T)),
      HooksOf<T>(),
      std::is_base_of_v<Behaviour, T>,
      &pool,
      [](void* slot) -> Component* { return new (slot) T(); },
      [](void* slot, const Component& original) -> Component* {
        // The cast is unchecked: the original must really be a T.
        return new (slot) T(static_cast<const T&>(original));
      },
      [](Component* component) {
        // Cast back first, because the slot starts at the T object, and its Component part may lie
        // further in.
        T* typed = static_cast<T*>(component);
        typed->~T();
        pool.Free(typed);
      },
  };
  return type;
}

}  // namespace engine
