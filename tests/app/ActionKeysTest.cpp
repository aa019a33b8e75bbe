#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"
#include "app/ActionKeys.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Key;

class ActionKeysTest : public ::testing::Test {
 protected:
  engine::Button& ActionButton(const char* name, int& clicks) {
    auto& image = scene.BoxWith<engine::Image>(name, {1000, 100}, {200, 90});
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  void Tap(Key key) {
    engine::Input::Of(scene.world).KeyChanged(key, true);
    scene.world.Step(1.0 / 60);
    engine::Input::Of(scene.world).KeyChanged(key, false);
    scene.world.Step(1.0 / 60);
  }

  test::UiTestScene scene;
  app::ActionKeys keys{scene.world};
};

TEST_F(ActionKeysTest, EachKeyPressesItsButtonOnlyWhileItIsShownAndUsable) {
  int task = 0, pick = 0, drop = 0;
  engine::Button& taskButton = ActionButton("TaskButton", task);
  engine::Button& pickButton = ActionButton("PickButton", pick);
  ActionButton("DropButton", drop);
  Tap(Key::E);
  Tap(Key::F);
  Tap(Key::Space);
  Tap(Key::Space);
  EXPECT_EQ(task, 1);
  EXPECT_EQ(pick, 1);
  EXPECT_EQ(drop, 2);
  taskButton.gameObject().SetActive(false);
  pickButton.interactable = false;
  Tap(Key::E);
  Tap(Key::F);
  EXPECT_EQ(task, 1) << "hidden";
  EXPECT_EQ(pick, 1) << "not usable";
  engine::Input::Of(scene.world).KeyChanged(Key::Space, true);
  for (int frame = 0; frame < 5; ++frame) scene.world.Step(1.0 / 60);
  EXPECT_EQ(drop, 3) << "a held key presses once";
}

TEST_F(ActionKeysTest, AShownButtonGetsOneCapNamingItsKey) {
  int clicks = 0;
  engine::Button& drop = ActionButton("DropButton", clicks);
  for (int frame = 0; frame < 3; ++frame) scene.world.Step(1.0 / 60);
  ASSERT_EQ(drop.transform().childCount(), 1);
  engine::Transform* cap = drop.transform().Find("KeyCap");
  ASSERT_NE(cap, nullptr);
  EXPECT_FALSE(cap->gameObject().GetComponent<engine::Image>()->raycastTarget);
  const auto* name = cap->Find("KeyName")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(name->text, "Space");
}

}  // namespace
