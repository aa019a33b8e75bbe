#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

// dynamic_cast<T*> on a component. A miss makes dynamic_cast compare type names letter by
// letter up the whole hierarchy, yet the answer never changes for one component type: each
// component type is one most-derived class, so where its T part lies (if it has one) is a
// fixed distance from its Component part, whatever the bases, virtual or several. The
// first ask per component type learns that distance from dynamic_cast; later ones add it.
template <class T>
T* ComponentCast(Component* component) {
  // Per component type: 0 not asked yet, kIsNotA, or the distance d stored as 2d + 1.
  constexpr std::intptr_t kIsNotA = 2;
  constexpr std::uint32_t kRemembered = 1024;  // more component types than the game has
  static std::array<std::atomic<std::intptr_t>, kRemembered> answers;
  const std::uint32_t id = component->type().id;
  if (id >= kRemembered) return dynamic_cast<T*>(component);
  std::atomic<std::intptr_t>& answer = answers[id];
  const std::intptr_t known = answer.load(std::memory_order_relaxed);
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(component);
  if (known == kIsNotA) return nullptr;
  if (known & 1) return reinterpret_cast<T*>(address + std::uintptr_t(known >> 1));
  T* cast = dynamic_cast<T*>(component);
  const std::intptr_t distance = std::intptr_t(reinterpret_cast<std::uintptr_t>(cast) - address);
  answer.store(cast ? distance * 2 + 1 : kIsNotA, std::memory_order_relaxed);
  return cast;
}

}  // namespace engine
