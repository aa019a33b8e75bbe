/*
 * Ties each scene name to the function that builds it; scenes name their successors by string, so
 * "Menu" and "Game" must stay spelled as here.
 */
#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/MenuScene.h"
#include "scenes/ShopScene.h"
#include "scenes/StartUpScenes.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Demo", BuildDemoScene);
  scenes.Register("Game", BuildShopScene);
  scenes.Register("Boot", BuildBootScene);
  scenes.Register("Splash", BuildSplashScene);
  scenes.Register("Menu", BuildMenuScene);
  scenes.Register("Loading", BuildLoadingScene);
}

}  // namespace scenes
