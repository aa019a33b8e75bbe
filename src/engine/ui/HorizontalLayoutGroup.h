#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children side by side, the first on the left.
class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace engine
