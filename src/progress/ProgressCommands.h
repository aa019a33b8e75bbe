#pragma once

namespace engine {
class Console;
}

namespace game {

class PlayerPreferenceManager;

// coins, coins add N.
void RegisterProgressCommands(engine::Console& console, PlayerPreferenceManager& preferences);

}  // namespace game
