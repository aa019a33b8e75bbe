/*
 * Maps layer names to numbers and masks through a fixed table in which a name's index is its layer
 * number.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

// The engine's built-in layers, then the project's own from 8 on.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Light",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Entries after the listed names are empty, so an empty name would match an unnamed layer.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (kLayerNames[std::size_t(layer)] == name) return layer;
  }
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? kLayerNames[std::size_t(layer)] : "";
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // "Default" and "Water" give 1 | 16 = 17. The shift is unsigned so that layer 31 can use the
    // top bit.
    if (layer >= 0) mask |= 1u << unsigned(layer);
  }
  return int(mask);
}

}  // namespace engine
