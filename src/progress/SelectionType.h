#pragma once

namespace game {

// The five selection panels; each remembers one chosen item index.
enum class SelectionType {
  Drink = 0,
  Freezer = 1,
  Shift = 2,
  Knife = 3,
  BeginTheNight = 4,
};

}  // namespace game
