#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one below the other, the first at the top.
class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace engine
