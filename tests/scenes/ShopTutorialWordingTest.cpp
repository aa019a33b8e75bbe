/*
 * Checks that the tutorial's prompts suit the input device used last and name the keys currently
 * bound. Each test gets a fresh shop, reports a device or installs bindings, lets a frame pass,
 * and then reads the arrow's messages or the text on screen. The frame matters, because the
 * wording is expected to change during a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "guidance/TutorialArrow.h"
#include "scenes/ShopTestWorld.h"
#include "scenes/shop/TutorialWording.h"
#include "shell/BoundKeys.h"

namespace scenes::test {
namespace {

using engine::InputDevice;

// Matches parts of words too, so a desktop prompt containing "tape" would count as speaking of
// taps.
bool SpeaksOfTaps(const std::string& text) {
  return text.find("tap") != std::string::npos || text.find("Tap") != std::string::npos;
}

class ShopTutorialWordingTest : public ::testing::Test {
 protected:
  void Use(InputDevice device) {
    engine::Input::Of(shop.world).DeviceUsed(device);
    shop.Frames(1);
  }
  std::string Shown() { return shop.Object("TutorialText").GetComponent<engine::Text>()->text; }
  game::TutorialArrow& Arrow() { return *shop.Object("TutorialArrow").GetComponent<game::TutorialArrow>(); }
  shop::TutorialWording& Wording() { return *shop.Object("TutorialArrow").GetComponent<shop::TutorialWording>(); }

  ShopWorld shop;
};

TEST_F(ShopTutorialWordingTest, EveryPromptHasWordsForKeysAndMouseWithoutTaps) {
  const shop::TutorialWording& wording = Wording();
  // Asserted because the loop reads both lists with one index.
  ASSERT_EQ(wording.desktopMessages.size(), wording.touchMessages.size());
  EXPECT_EQ(wording.touchMessages, Arrow().tutorialMessages) << "a touch screen until told otherwise";
  for (std::size_t step = 0; step < wording.touchMessages.size(); ++step) {
    SCOPED_TRACE(step);
    const std::string& touch = wording.touchMessages[step];
    const std::string& desktop = wording.desktopMessages[step];
    EXPECT_FALSE(SpeaksOfTaps(desktop)) << desktop;
    // A prompt that mentions no tap may read the same on both devices.
    if (SpeaksOfTaps(touch)) {
      EXPECT_NE(desktop, touch);
    }
  }
}

TEST_F(ShopTutorialWordingTest, ThePromptOnScreenFollowsTheDeviceUsedLast) {
  const std::string touchPrompt = Shown();
  ASSERT_EQ(touchPrompt, Wording().touchMessages[0]);
  Use(InputDevice::KeyboardMouse);
  EXPECT_EQ(Shown(), Wording().desktopMessages[0]);
  EXPECT_EQ(Arrow().tutorialMessages, Wording().desktopMessages);
  // Works the door and then the shutter, which takes the tutorial past steps 0 and 1 to the camera
  // monitor at index 2. The waits give each action time to finish before the next.
  for (const char* line : {"goto ShopDoor", "aim ShopDoor", "wait 0.1", "press task", "wait 2", "aim ShopDoor",
                           "wait 0.1", "press task", "wait 1", "goto ShutterSwitch", "aim ShutterSwitch",
                           "wait 0.1", "press task", "wait 1"}) {
    ASSERT_EQ(shop.Run(line), "") << line;
  }
  ASSERT_EQ(Arrow().currentIndex, 2);
  EXPECT_EQ(Shown(), "Check the shop on the security\nmonitor. Flip through the cameras,\nthen click EXIT.");
  Use(InputDevice::Touch);
  EXPECT_EQ(Shown(), "Check the shop on the security\nmonitor. Flip through the cameras,\nthen tap EXIT.");
}

TEST_F(ShopTutorialWordingTest, TheDesktopPromptsNameTheKeysBoundToTheirActions) {
  Use(InputDevice::KeyboardMouse);
  EXPECT_EQ(Arrow().tutorialMessages[6], "Spread the sauce: click the pan\nor press E.");
  game::KeyBindings keys;
  ASSERT_EQ(keys.Bind(game::KeyAction::Task, engine::Key::Q), "");
  ASSERT_EQ(keys.Bind(game::KeyAction::Drop, engine::Key::R), "");
  // Passes the address of a local, so nullptr has to be installed before keys goes out of scope.
  game::InstallBoundKeys(&keys);
  shop.Frames(1);
  EXPECT_EQ(Arrow().tutorialMessages[6], "Spread the sauce: click the pan\nor press Q.");
  // Index 16 is the second visit to the sale pan, whose prompt follows the Drop key, while index 6
  // follows Task.
  EXPECT_EQ(Arrow().tutorialMessages[16], "Click the sale pan or press R:\nthe cutter slices the pizza\nright into your box.");
  game::InstallBoundKeys(nullptr);
  shop.Frames(1);
  EXPECT_EQ(Arrow().tutorialMessages[6], "Spread the sauce: click the pan\nor press E.") << "back to the defaults";
  Use(InputDevice::Touch);
  EXPECT_EQ(Arrow().tutorialMessages[6], "Spread the sauce: tap the pan.");
}

}  // namespace
}  // namespace scenes::test
