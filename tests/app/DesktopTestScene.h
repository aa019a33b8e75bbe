#pragma once

#include <string>

#include "../engine/ui/UiTestScene.h"
#include "app/ActionKeys.h"
#include "app/PauseMenu.h"
#include "app/PointerCapture.h"
#include "controls/MobileFPSLook.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/window/MouseRouter.h"
#include "scenes/shop/ShopNames.h"
#include "support/LogCapture.h"

namespace test {

// The desktop's controls around a bare game view: a look area over the whole screen that
// turns a body, the pause menu, the captured mouse and the action keys, fed as the event
// pump feeds them.
class DesktopTestScene {
 public:
  DesktopTestScene() {
    engine::GameObject& area = scene.Place(std::string(scenes::shop::kLookArea), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    lookArea = &area;
    body = &scene.world.CreateGameObject("Player").transform();
    auto& eyes = scene.world.CreateGameObject("PlayerCamera", body).AddComponent<game::MobileFPSLook>();
    eyes.player = body;
    eyes.lookPanel = engine::RectTransformOf(area);
    look = &eyes;
    Frame();
  }

  void Frame() { scene.world.Step(1.0 / 60); }
  // A press and release of the left button where the cursor is.
  void Click(engine::Vector2 at) {
    mouse.LeftDown(at);
    Frame();
    mouse.LeftUp(at);
    Frame();
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    mouse.LeftDown(from);
    Frame();
    mouse.Moved((from + to) * 0.5f, (to - from) * 0.5f);
    Frame();
    mouse.Moved(to, (to - from) * 0.5f);
    Frame();
    mouse.LeftUp(to);
    Frame();
  }
  void Tap(engine::Key key) {
    input.KeyChanged(key, true);
    Frame();
    input.KeyChanged(key, false);
    Frame();
  }
  // The body's turn to the right, in degrees, -180 to 180.
  float Yaw() const {
    const float yaw = body->eulerAngles().y;
    return yaw > 180 ? yaw - 360 : yaw;
  }

  engine::Button& ActionButton(scenes::shop::ActionButton which, int& clicks) {
    auto& image = scene.BoxWith<engine::Image>(std::string(scenes::shop::ButtonName(which)), {1000, 100}, {200, 90});
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  engine::Vector2 CentreOf(const char* name) {
    scene.LayoutNow();
    return engine::FindRectTransform(*scene.world.Find(name))->screenRect().center();
  }

  LogCapture log;  // the menu's settings warn that this world stores no volumes
  UiTestScene scene;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::Input& input = engine::Input::Of(scene.world);
  platform::MouseRouter mouse{input};
  app::PauseMenu menu{scene.world, &prefs};
  app::PointerCapture capture{scene.world, mouse, [this] { return menu.isOpen(); }, &prefs};
  app::ActionKeys keys{scene.world, [this] { return menu.isOpen(); }};
  engine::GameObject* lookArea = nullptr;
  engine::Transform* body = nullptr;
  game::MobileFPSLook* look = nullptr;
};

}  // namespace test
