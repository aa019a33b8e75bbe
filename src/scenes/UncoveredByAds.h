#pragma once

#include "engine/core/Behaviour.h"

namespace scenes {

// Marks a panel the player must see while it shows (the tutorial, the coins, the oven's
// timer, the menu's cards and buttons): the banners and medium rectangles are placed clear
// of it. It does nothing itself; the program's ad placement looks for it.
class UncoveredByAds final : public engine::Behaviour {};

}  // namespace scenes
