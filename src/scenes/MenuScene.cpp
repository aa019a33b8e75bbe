#include "scenes/MenuScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "scenes/LongLivedServices.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/shop/InterfaceArrangement.h"
#include "shell/TextSize.h"

namespace scenes {
namespace {

// A canvas narrower than this takes the tall arrangement: the title and the top row of
// buttons no longer fit side by side.
constexpr float kNarrowestWideMenu = 1100;

engine::GameObject& BuildCanvas(menu::MenuParts& parts) {
  engine::GameObject& canvasObject = parts.world.CreateGameObject("MenuInterface");
  canvasObject.SetActive(false);
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {1280, 720};
  canvas.matchWidthOrHeight = 0.5f;
  // The menu's own ears: it has no camera, and its music and clicks must be heard.
  canvasObject.AddComponent<engine::AudioListener>();
  auto& arrangement = canvasObject.AddComponent<shop::InterfaceArrangement>();
  arrangement.canvas = &canvas;
  arrangement.narrowestWide = kNarrowestWideMenu;
  parts.canvas = &canvasObject;
  parts.arrangement = &arrangement;
  auto& textSize = canvasObject.AddComponent<game::TextSize>();
  textSize.canvas = &canvas;
  textSize.typeOnly = true;
  menu::MenuBuilder build(parts);
  parts.screen = &build.Stretch("Screen", canvasObject.transform()).transform();
  parts.overlays = &build.Stretch("Panels", canvasObject.transform()).transform();
  parts.managers = &parts.world.CreateGameObject("MenuManagers", &canvasObject.transform());
  return canvasObject;
}

}  // namespace

void BuildMenuScene(engine::World& world) {
  BuildLongLivedServices(world);
  menu::MenuParts parts(world);
  engine::GameObject& canvas = BuildCanvas(parts);
  menu::BuildMainScreen(parts);
  menu::BuildPizzaRow(parts);
  menu::BuildCalendar(parts);
  menu::BuildWheel(parts);
  menu::BuildAdShop(parts);
  menu::BuildNightSetup(parts);
  menu::BuildSettings(parts);
  canvas.SetActive(true);
}

}  // namespace scenes
