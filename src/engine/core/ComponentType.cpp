/*
 * Provides the slot storage, ids and readable names that component type records are built from.
 * Slots are raw memory: the caller constructs after Allocate and destroys before Free, and chunks
 * are released only with the pool.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace engine {

// Rounds the size up to a multiple of the alignment, so each slot in a chunk is aligned: size 20
// at alignment 8 gives 27 / 8 * 8 = 24.
ComponentPool::ComponentPool(std::size_t size, std::size_t alignment)
    : slotSize_((size + alignment - 1) / alignment * alignment), alignment_(alignment) {}

ComponentPool::~ComponentPool() {
  for (void* chunk : chunks_) ::operator delete(chunk, std::align_val_t(alignment_));
}

void* ComponentPool::Allocate() {
  if (freeSlots_.empty()) {
    char* chunk = static_cast<char*>(
        ::operator new(slotSize_ * kSlotsPerChunk, std::align_val_t(alignment_)));
    chunks_.push_back(chunk);
    // Handed out from the front, so a run of new components is in address order.
    for (std::size_t i = kSlotsPerChunk; i-- > 0;) freeSlots_.push_back(chunk + i * slotSize_);
  }
  void* slot = freeSlots_.back();
  freeSlots_.pop_back();
  return slot;
}

void ComponentPool::Free(void* slot) { freeSlots_.push_back(slot); }

std::uint32_t NextComponentTypeId() {
  static std::uint32_t last = 0;
  // The first id is 1, so 0 is not handed out.
  return ++last;
}

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the result is released with free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
