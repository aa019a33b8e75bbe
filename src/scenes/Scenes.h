#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// Every scene of the game, in build order.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace scenes
