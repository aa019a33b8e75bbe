/*
 * Feeds SDL controller events to a GamepadRouter and reads back what the game sees in
 * engine::Input. An event goes in through the router, Frame steps the world, and then keys, sticks
 * and the last device used are checked. The tests set another device first where they need to show
 * that an event did or did not make the controller the current one.
 */
#include "platform/window/GamepadRouter.h"

#include <SDL2/SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"

namespace {

using engine::InputDevice;
using engine::Key;
using engine::Stick;
using engine::Vector2;

// The members depend on their order: the input belongs to the world and the router keeps working
// on that input, so the world has to be built first. The pad is plugged in before each test body
// runs.
class GamepadRouterTest : public ::testing::Test {
 protected:
  GamepadRouterTest() { pad.Plugged("Test pad"); }
  void Frame() { world.Step(1.0 / 60); }

  engine::World world;
  engine::Input& input = engine::Input::Of(world);
  platform::GamepadRouter pad{input};
};

TEST_F(GamepadRouterTest, TheSticksReadUpAsPositiveAndOnlyARealPushTakesTheControllerUp) {
  input.DeviceUsed(InputDevice::KeyboardMouse);
  // 3000 of 32767 is about 0.09, too small a push to count: the stick reads as zero and the
  // keyboard stays the current device.
  pad.AxisMoved(SDL_CONTROLLER_AXIS_LEFTX, 3000);
  Frame();
  EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse) << "a resting stick's drift";
  EXPECT_EQ(input.GetStick(Stick::Left), Vector2(0, 0));
  // SDL's y axis grows downwards, so a full push away is -32767 and has to come out as +1.
  pad.AxisMoved(SDL_CONTROLLER_AXIS_LEFTY, -32767);
  pad.AxisMoved(SDL_CONTROLLER_AXIS_RIGHTX, 16384);
  pad.AxisMoved(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  Frame();
  EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
  EXPECT_NEAR(input.GetStick(Stick::Left).y, 1, 1e-2f) << "pushed away walks forward";
  // The same 3000 that was ignored alone now comes through, at its plain share of 32767. Drift is
  // therefore judged on the whole stick, not on each axis, and a value that passes is not
  // rescaled.
  EXPECT_NEAR(input.GetStick(Stick::Left).x, 3000 / 32767.0f, 1e-3f);
  EXPECT_NEAR(input.GetStick(Stick::Right).x, 0.5f, 1e-3f);
}

TEST_F(GamepadRouterTest, TheFaceButtonsAndStartAreTheGamesOthersAreNot) {
  const std::pair<int, Key> buttons[] = {{SDL_CONTROLLER_BUTTON_A, Key::PadA},
                                         {SDL_CONTROLLER_BUTTON_B, Key::PadB},
                                         {SDL_CONTROLLER_BUTTON_X, Key::PadX},
                                         {SDL_CONTROLLER_BUTTON_START, Key::PadStart}};
  for (const auto& [button, key] : buttons) {
    pad.ButtonChanged(button, true);
    // The press and the release each get a frame of their own, so that each can be seen as a
    // change.
    Frame();
    EXPECT_TRUE(input.GetKeyDown(key)) << button;
    pad.ButtonChanged(button, false);
    Frame();
    EXPECT_TRUE(input.GetKeyUp(key)) << button;
  }
  // With touch as the last device, a Y press that counted would show up as a switch to the
  // controller.
  input.DeviceUsed(InputDevice::Touch);
  pad.ButtonChanged(SDL_CONTROLLER_BUTTON_Y, true);
  Frame();
  EXPECT_EQ(input.lastDevice(), InputDevice::Touch) << "Y does nothing in the game";
}

TEST_F(GamepadRouterTest, UnpluggedMidGameItWarnsOnceLetsGoAndTheGameGoesOn) {
  test::LogCapture log;
  // The button and the stick are still held when the pad goes, and no release follows, so
  // unplugging itself has to let go of both.
  pad.ButtonChanged(SDL_CONTROLLER_BUTTON_A, true);
  pad.AxisMoved(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Frame();
  pad.Unplugged();
  pad.Unplugged();  // SDL can tell of the same removal twice
  Frame();
  EXPECT_EQ(log.Count("The game controller was unplugged; the game goes on with the keyboard and mouse"), 1);
  EXPECT_FALSE(pad.connected());
  EXPECT_FALSE(input.GetKey(Key::PadA));
  EXPECT_EQ(input.GetStick(Stick::Left), Vector2(0, 0));
  EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse) << "the prompts speak of keys again";
  input.KeyChanged(Key::W, true);
  Frame();
  EXPECT_TRUE(input.GetKey(Key::W));
  pad.Plugged("Test pad");
  pad.AxisMoved(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Frame();
  EXPECT_NEAR(input.GetStick(Stick::Left).x, 1, 1e-3f) << "plugged in again, it plays again";
}

}  // namespace
