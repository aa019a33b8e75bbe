/*
 * Drives a MouseRouter with window mouse events and checks what reaches engine::Input after a
 * frame. While the pointer is free, the left button acts as a touch finger that follows the
 * pointer. While it is captured, motion turns into look motion and a click into an aim click.
 * Capture can end through SetCaptured, a right click or lost focus, and the window hears of each
 * change through a callback that the fixture records.
 */
#include "platform/window/MouseRouter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using engine::InputDevice;
using engine::TouchPhase;
using engine::Vector2;

// The world comes before the input taken from it, and the input before the router that uses it.
// MouseFinger returns null while the mouse touches nothing, so tests check for that or press the
// button first.
class MouseRouterTest : public ::testing::Test {
 protected:
  MouseRouterTest() {
    mouse.OnCaptureChanged([this](bool captured) { windowCaptures.push_back(captured); });
  }
  void Frame() { world.Step(1.0 / 60); }
  const engine::Touch* MouseFinger() const { return input.FindTouch(engine::Input::kMouseFinger); }

  engine::World world;
  engine::Input& input = engine::Input::Of(world);
  platform::MouseRouter mouse{input};
  std::vector<bool> windowCaptures;  // what the window was told
};

TEST_F(MouseRouterTest, AFreePointerIsFingerZero) {
  mouse.Moved({5, 5}, {1, 1});
  Frame();
  EXPECT_EQ(input.touchCount(), 0) << "a mouse moved with no button down touches nothing";
  EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
  mouse.LeftDown({100, 200});
  Frame();
  ASSERT_NE(MouseFinger(), nullptr);
  EXPECT_EQ(MouseFinger()->phase, TouchPhase::Began);
  mouse.Moved({120, 200}, {20, 0});
  Frame();
  EXPECT_EQ(MouseFinger()->position, Vector2(120, 200));
  // The motion of (20, 0) moved the finger only; a free pointer does not turn the view.
  EXPECT_EQ(input.lookMotion(), Vector2(0, 0));
  mouse.LeftUp({120, 200});
  Frame();
  EXPECT_EQ(MouseFinger()->phase, TouchPhase::Ended);
  EXPECT_TRUE(windowCaptures.empty());
}

TEST_F(MouseRouterTest, ACapturedPointerLooksAndClicksAndAHeldPressStillLifts) {
  // The press comes before the capture, so a finger is already down when the pointer is taken.
  mouse.LeftDown({100, 200});
  mouse.SetCaptured(true);
  mouse.SetCaptured(true);
  EXPECT_EQ(windowCaptures, std::vector<bool>{true}) << "told once";
  Frame();
  mouse.Moved({100, 200}, {12, -4});
  Frame();
  EXPECT_EQ(input.lookMotion(), Vector2(12, 4)) << "the window's y grows downwards";
  EXPECT_EQ(MouseFinger()->phase, TouchPhase::Stationary) << "the finger does not follow";
  // A finger that began before the capture must still lift during it, or it would stay down in the
  // game.
  mouse.LeftUp({100, 200});
  Frame();
  EXPECT_EQ(MouseFinger()->phase, TouchPhase::Ended);
  // Down and up arrive within one frame, and the click must still be seen at the next step.
  mouse.LeftDown({100, 200});
  mouse.LeftUp({100, 200});
  Frame();
  EXPECT_TRUE(input.aimClicked());
  EXPECT_EQ(input.touchCount(), 0) << "a captured click is no finger";
}

TEST_F(MouseRouterTest, LosingFocusLiftsTheButtonAndEndsTheCapture) {
  mouse.LeftDown({10, 10});
  Frame();
  mouse.SetCaptured(true);
  // Losing focus cancels the touch instead of ending it, so the game can tell it from a real lift.
  mouse.FocusLost();
  Frame();
  EXPECT_EQ(MouseFinger()->phase, TouchPhase::Canceled);
  EXPECT_FALSE(mouse.captured());
  EXPECT_EQ(windowCaptures, (std::vector<bool>{true, false}));
  mouse.LeftUp({10, 10});
  Frame();
  EXPECT_EQ(input.touchCount(), 0) << "the late lift finds nothing to lift";
}

TEST_F(MouseRouterTest, ARightClickEndsTheCaptureAndIsNothingElse) {
  // With nothing captured a right click has nothing to end, and the window is not told anything.
  mouse.RightDown();
  EXPECT_TRUE(windowCaptures.empty());
  mouse.SetCaptured(true);
  mouse.RightDown();
  Frame();
  EXPECT_FALSE(mouse.captured());
  EXPECT_EQ(windowCaptures, (std::vector<bool>{true, false}));
  EXPECT_FALSE(input.aimClicked());
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(MouseRouterTest, SensitivityScalesAndInvertingFlipsTheLook) {
  struct Case {
    const char* what;
    platform::MouseLookSettings settings;
    // Both axes are multiplied by the sensitivity, and y is flipped unless inverted. At 0.2 the
    // motion gives (2, 1); at 3 and inverted it gives (30, -15).
    Vector2 expected;  // for a motion of (10, -5) in window units
  };
  const Case cases[] = {
      {"as moved", {1, false}, {10, 5}},
      {"twice as fast", {2, false}, {20, 10}},
      {"the slowest", {0.2f, false}, {2, 1}},
      {"inverted", {1, true}, {10, -5}},
      {"inverted and fast", {3, true}, {30, -15}},
  };
  mouse.SetCaptured(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mouse.lookSettings = c.settings;
    mouse.Moved({0, 0}, {10, -5});
    // Each case expects its own motion alone, so look motion must not carry over from the frame
    // before.
    Frame();
    EXPECT_FLOAT_EQ(input.lookMotion().x, c.expected.x);
    EXPECT_FLOAT_EQ(input.lookMotion().y, c.expected.y);
  }
}

}  // namespace
