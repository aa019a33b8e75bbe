#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

// The 32 layers a game object can sit on, by name, and masks of them: bit L of a mask
// stands for layer L. The names are the project's, fixed at build time.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // "" for a layer without a name or a number outside 0..31.
  static std::string_view LayerToName(int layer);
  // The mask of the named layers; a name no layer has adds nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(Names... names) {
    return GetMask({std::string_view(names)...});
  }
  // A layer outside 0..31 is in no mask.
  static bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && (unsigned(mask) >> unsigned(layer)) & 1u;
  }
};

}  // namespace engine
