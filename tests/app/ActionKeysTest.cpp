/*
 * Presses on-screen action buttons from the keyboard and with a captured mouse, and judges the
 * result by counters that the buttons' click listeners raise. The first fixture builds named
 * buttons in a UI scene that shares its world with an app::ActionKeys, feeds key changes to that
 * world's Input and steps the world before reading a counter. The second works on the desktop
 * scene, where one click must capture the pointer before later clicks can act on a button.
 */
#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"
#include "DesktopTestScene.h"
#include "app/ActionKeys.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Key;

class ActionKeysTest : public ::testing::Test {
 protected:
  // The listener keeps a reference to the caller's counter, so that counter must outlive every
  // press. ActionKeys is handed only the world, which leaves the name given here as the link
  // between a button and its key.
  engine::Button& ActionButton(const char* name, int& clicks) {
    auto& image = scene.BoxWith<engine::Image>(name, {1000, 100}, {200, 90});
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  // One frame sees the key down and the next sees it up, so a second Tap of the same key is a new
  // press and not a hold: Space tapped twice brings drop to 2.
  void Tap(Key key) {
    engine::Input::Of(scene.world).KeyChanged(key, true);
    scene.world.Step(1.0 / 60);
    engine::Input::Of(scene.world).KeyChanged(key, false);
    scene.world.Step(1.0 / 60);
  }

  // Must stay above keys, which is built from this scene's world and has to be destroyed before
  // it.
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
  // Space goes down once and is not released, so the five frames raise drop from 2 to 3, not to 7.
  engine::Input::Of(scene.world).KeyChanged(Key::Space, true);
  for (int frame = 0; frame < 5; ++frame) scene.world.Step(1.0 / 60);
  EXPECT_EQ(drop, 3) << "a held key presses once";
}

TEST_F(ActionKeysTest, AShownButtonGetsOneCapNamingItsKey) {
  int clicks = 0;
  engine::Button& drop = ActionButton("DropButton", clicks);
  // Three frames and not one: a cap added anew in each frame would give three children here.
  for (int frame = 0; frame < 3; ++frame) scene.world.Step(1.0 / 60);
  ASSERT_EQ(drop.transform().childCount(), 1);
  engine::Transform* cap = drop.transform().Find("KeyCap");
  ASSERT_NE(cap, nullptr);
  // The cap is a child lying on the button, so as a raycast target it could take pointer hits
  // meant for the button.
  EXPECT_FALSE(cap->gameObject().GetComponent<engine::Image>()->raycastTarget);
  const auto* name = cap->Find("KeyName")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(name->text, "Space");
}

class ActionClickTest : public ::testing::Test, public test::DesktopTestScene {
 protected:
  void CaptureThePointer() {
    Click({900, 500});
    // A fatal assertion needs a void function and leaves only this helper; the calling test goes
    // on after a failure.
    ASSERT_TRUE(mouse.captured());
  }
};

TEST_F(ActionClickTest, ACapturedClickPressesTheOneButtonShown) {
  int task = 0, pick = 0;
  engine::Button& taskButton = ActionButton(scenes::shop::ActionButton::Task, task);
  engine::Button& pickButton = ActionButton(scenes::shop::ActionButton::Pick, pick);
  pickButton.gameObject().SetActive(false);
  CaptureThePointer();
  EXPECT_EQ(task, 0) << "the capturing click is no action";
  Click({0, 0});  // the cursor is hidden: where it was makes no difference
  EXPECT_EQ(task, 1);
  taskButton.gameObject().SetActive(false);
  pickButton.gameObject().SetActive(true);
  Click({900, 500});
  EXPECT_EQ(pick, 1);
  pickButton.interactable = false;
  Click({900, 500});
  EXPECT_EQ(pick, 1) << "a refused button stays unpressed";
  pickButton.gameObject().SetActive(false);
  Click({900, 500});
  EXPECT_EQ(task + pick, 2) << "with no button shown a click does nothing";
  Tap(engine::Key::Escape);
  Click({900, 500});
  EXPECT_EQ(task + pick, 2) << "nor under the menu";
}

TEST_F(ActionClickTest, KeyCapsShowForKeysAndMouseAndHideForTouch) {
  int clicks = 0;
  engine::Button& task = ActionButton(scenes::shop::ActionButton::Task, clicks);
  // Find is dereferenced unchecked, so the cap has to exist under touch too: hidden means
  // inactive, not absent.
  const auto capShown = [&] { return task.transform().Find("KeyCap")->gameObject().activeSelf(); };
  const std::pair<engine::InputDevice, bool> cases[] = {
      {engine::InputDevice::Touch, false},
      {engine::InputDevice::KeyboardMouse, true},
      {engine::InputDevice::Touch, false},
  };
  for (const auto& [device, shown] : cases) {
    input.DeviceUsed(device);
    Frame();
    EXPECT_EQ(capShown(), shown) << (shown ? "keys" : "touch");
  }
}

}  // namespace
