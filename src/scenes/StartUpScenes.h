#pragma once

namespace engine {
class World;
}

namespace scenes {

// The first scene of a run: it makes the long-lived services and shows the game's logo
// with a filling bar, from its first frame, until its timed switch goes on to "Splash".
void BuildBootScene(engine::World& world);

// The splash: a filling bar and its percentage while the first banners and the app-open
// ad get on screen, then "Menu".
void BuildSplashScene(engine::World& world);

// The loader that takes the menu's Play to the shop, behind a short bar.
void BuildLoadingScene(engine::World& world);

}  // namespace scenes
