#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Behaviour;

// Which per-step hooks a behaviour type overrides; only those types join the world's
// update lists.
enum HookFlags : unsigned {
  kHookNone = 0,
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

// Components of one type live side by side in chunks, so the per-frame walk over them
// reads memory in order. Addresses are stable; freed slots are reused. Main thread only.
class ComponentPool {
 public:
  ComponentPool(std::size_t size, std::size_t alignment);
  ~ComponentPool();
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;

  void* Allocate();
  void Free(void* slot);

 private:
  static constexpr std::size_t kSlotsPerChunk = 256;
  std::size_t slotSize_;
  std::size_t alignment_;
  std::vector<void*> chunks_;
  std::vector<void*> freeSlots_;
};

// Everything the world needs to know about one component type.
struct ComponentType {
  std::uint32_t id;
  std::string name;  // the class name without namespaces, e.g. "PizzaPan"
  unsigned hooks;
  bool isBehaviour;
  ComponentPool* pool;
  Component* (*create)(void* slot);
  Component* (*copy)(void* slot, const Component& original);
  void (*destroy)(Component* component);
};

std::uint32_t NextComponentTypeId();
std::string ReadableTypeName(const std::type_info& type);

}  // namespace engine
