#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/MenuScene.h"
#include "scenes/ShopScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Demo", BuildDemoScene);
  scenes.Register("Game", BuildShopScene);
  scenes.Register("Menu", BuildMenuScene);
}

}  // namespace scenes
