/*
 * Checks the small conversions between SDL's input and the engine's: scancodes to keys, window and
 * touch positions to screen pixels, and SDL finger ids to the game's small ones. The first two are
 * plain functions without state. TouchFingers remembers which fingers are down, so the order of
 * calls in its test matters.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/window/KeyMap.h"
#include "platform/window/ScreenPoint.h"
#include "platform/window/TouchFingers.h"

namespace {

using engine::Key;

TEST(KeyMapTest, EveryKeyboardKeyHasItsPlaceAndOtherKeysAreIgnored) {
  // Several scancodes may share one key: both Shift keys give Key::Shift, and the keypad's Enter
  // gives Key::Return.
  const std::pair<int, Key> keys[] = {
      {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_S, Key::S},
      {SDL_SCANCODE_D, Key::D},         {SDL_SCANCODE_E, Key::E},          {SDL_SCANCODE_F, Key::F},
      {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_DOWN, Key::Down},    {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_F1, Key::F1},
      {SDL_SCANCODE_F11, Key::F11},     {SDL_SCANCODE_F12, Key::F12},      {SDL_SCANCODE_Q, Key::Q},
      {SDL_SCANCODE_B, Key::B},         {SDL_SCANCODE_Z, Key::Z},          {SDL_SCANCODE_0, Key::Digit0},
      {SDL_SCANCODE_1, Key::Digit1},    {SDL_SCANCODE_9, Key::Digit9},     {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_LSHIFT, Key::Shift}, {SDL_SCANCODE_RSHIFT, Key::Shift}, {SDL_SCANCODE_RCTRL, Key::Control},
      {SDL_SCANCODE_LALT, Key::Alt}};
  for (const auto& [scancode, key] : keys) EXPECT_EQ(platform::KeyFromScancode(scancode), key) << scancode;
  // A set counts shared keys once. Its size can be compared with kFirstPadButton because the
  // keyboard keys are numbered from 0 up to the first pad button; a new keyboard key without a
  // scancode makes the count fall short.
  std::set<Key> covered;
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    if (const auto key = platform::KeyFromScancode(scancode)) covered.insert(*key);
  }
  EXPECT_EQ(covered.size(), std::size_t(engine::kFirstPadButton)) << "every keyboard key, no pad button";
  EXPECT_EQ(platform::KeyFromScancode(SDL_SCANCODE_F5), std::nullopt);
  EXPECT_EQ(platform::KeyFromScancode(-1), std::nullopt);
}

TEST(ScreenPointTest, TopLeftWindowUnitsBecomeBottomLeftPixels) {
  using engine::Vector2;
  EXPECT_EQ(platform::WindowToScreenPoint({0, 0}, {1280, 720}, {1280, 720}), Vector2(0, 720));
  EXPECT_EQ(platform::WindowToScreenPoint({100, 700}, {1280, 720}, {1280, 720}), Vector2(100, 20));
  // The position is scaled by pixels per window unit before y is flipped: 700 becomes 1400, and
  // 1440 - 1400 is 40.
  EXPECT_EQ(platform::WindowToScreenPoint({100, 700}, {1280, 720}, {2560, 1440}), Vector2(200, 40))
      << "high density";
  // With no window size to divide by, the scale counts as 1, and flipping in a height of 0 gives 0
  // - 5.
  EXPECT_EQ(platform::WindowToScreenPoint({5, 5}, {0, 0}, {0, 0}), Vector2(5, -5))
      << "a minimised window divides by nothing";
  // Touches arrive as fractions of the window: 0.25 x 1280 = 320, and 720 - 0.25 x 720 = 540.
  EXPECT_EQ(platform::TouchToScreenPoint({0.25f, 0.25f}, {1280, 720}), Vector2(320, 540));
}

TEST(TouchFingersTest, FingersTakeTheLowestFreeIdsAboveTheMouse) {
  std::set<int> stillDown;  // ids the game has not yet seen lift
  // The set is captured by reference, so ids added or cleared later change the answer at the next
  // Begin.
  platform::TouchFingers fingers([&](int id) { return stillDown.count(id) > 0; });
  EXPECT_EQ(fingers.Begin(9001), 1);
  EXPECT_EQ(fingers.Begin(42), 2);
  EXPECT_EQ(fingers.Begin(9001), 1) << "a finger known keeps its id";
  EXPECT_EQ(fingers.End(9001), 1);
  EXPECT_EQ(fingers.End(9001), std::nullopt);
  EXPECT_EQ(fingers.Find(42), 2);
  stillDown.insert(1);
  // Id 1 has been given back but is still down in the game, and 2 belongs to finger 42, so 3 is
  // the lowest left. Reusing 1 now would run two touches together.
  EXPECT_EQ(fingers.Begin(7), 3) << "id 1 still counts as down in the game";
  stillDown.clear();
  EXPECT_EQ(fingers.Begin(8), 1);
}

}  // namespace
