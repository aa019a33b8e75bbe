/*
 * Feeds finger events to a world and steps it frame by frame to check which buttons get pressed
 * and clicked. Events given between frames take effect when the world steps, and a press and
 * release given before the same frame come out as Began in that frame and Ended in the next.
 * MakeButton ties a button to its own click counter, which the tests read beside the button's
 * pressed state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Notes in its Update how often its button had been clicked by then.
class ClickWatcher : public Behaviour {
 public:
  // Has to be set before the first frame, because Update reads through it unchecked.
  const int* clicks = nullptr;
  // Starts at -1 so that an Update that never ran differs from one that saw 0 clicks.
  int seenInUpdate = -1;
  void Update() override { seenInUpdate = *clicks; }
};

// A screen-sized canvas at scale 1 with buttons on it. The input service may come before
// the interface or after it: both orders must lay out before they hit test.
class TouchDeliveryTest : public ::testing::TestWithParam<bool> {
 protected:
  TouchDeliveryTest() {
    if (InputFirst()) Input::Of(world);
    canvas = &world.CreateGameObject("Canvas").AddComponent<Canvas>().gameObject();
  }
  bool InputFirst() const { return GetParam(); }

  struct Clickable {
    Button* button;
    // On the heap, so the listener's raw pointer stays good when the Clickable moves. It must
    // outlive any click the button can still raise.
    std::unique_ptr<int> clicks = std::make_unique<int>(0);
  };
  Clickable MakeButton(const std::string& name, Vector2 lowerLeft, Vector2 size) {
    GameObject& object = world.CreateGameObject(name, &canvas->transform());
    RectTransform& rect = RectTransformOf(object);
    // With anchors and pivot at the corner, anchoredPosition is the lower left in screen units:
    // {100, 100} sized {200, 80} covers x 100 to 300 and y 100 to 180, so {150, 120} hits.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = lowerLeft;
    rect.sizeDelta = size;
    object.AddComponent<Image>();
    Clickable made{&object.AddComponent<Button>()};
    made.button->onClick.AddListener([clicks = made.clicks.get()] { ++*clicks; });
    return made;
  }
  Input& input() { return Input::Of(world); }
  void Frame() { world.Step(1.0 / 60); }

  World world;
  GameObject* canvas = nullptr;
};

TEST_P(TouchDeliveryTest, ATapClicksTheButtonUnderItInTheInputPhase) {
  Clickable play = MakeButton("Play", {100, 100}, {200, 80});
  ClickWatcher& watcher = world.CreateGameObject("Watcher").AddComponent<ClickWatcher>();
  watcher.clicks = play.clicks.get();
  input().FingerDown(0, {150, 120});
  input().FingerUp(0, {150, 120});
  Frame();
  EXPECT_TRUE(play.button->isPressed()) << "Began reached the button";
  EXPECT_EQ(*play.clicks, 0);
  Frame();
  EXPECT_EQ(*play.clicks, 1);
  // Each Update overwrites the value, so this is the second frame's; a click raised after the
  // updates would leave it at 0.
  EXPECT_EQ(watcher.seenInUpdate, 1) << "the click came before the frame's updates";
}

TEST_P(TouchDeliveryTest, PressesThatDoNotStartAndEndOnTheButtonDoNotClick) {
  struct Case {
    const char* what;
    Vector2 down, up;
  };
  const Case cases[] = {
      {"outside", {400, 400}, {400, 400}},
      {"slid off", {150, 120}, {500, 120}},
      {"slid on", {500, 120}, {150, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clickable play = MakeButton("Play", {100, 100}, {200, 80});
    input().FingerDown(0, c.down);
    Frame();
    input().FingerMove(0, c.up);
    Frame();
    input().FingerUp(0, c.up);
    Frame();
    EXPECT_EQ(*play.clicks, 0);
    // The next case puts its button on the same spot, so this one has to go first.
    world.Destroy(play.button->gameObject());
  }
}

TEST_P(TouchDeliveryTest, TwoFingersWorkTwoButtonsAtOnce) {
  Clickable left = MakeButton("Left", {0, 0}, {100, 100});
  Clickable right = MakeButton("Right", {500, 0}, {100, 100});
  input().FingerDown(1, {50, 50});
  input().FingerDown(2, {550, 50});
  Frame();
  EXPECT_TRUE(left.button->isPressed());
  EXPECT_TRUE(right.button->isPressed());
  input().FingerUp(2, {550, 50});
  Frame();
  EXPECT_EQ(*right.clicks, 1);
  EXPECT_EQ(*left.clicks, 0);
  EXPECT_TRUE(left.button->isPressed()) << "the other finger still holds its button";
  input().FingerUp(1, {50, 50});
  Frame();
  EXPECT_EQ(*left.clicks, 1);
  EXPECT_EQ(*right.clicks, 1);
}

TEST_P(TouchDeliveryTest, AButtonPlacedThisFrameIsHitWhereItNowStands) {
  Clickable play = MakeButton("Play", {0, 0}, {100, 100});
  Frame();  // laid out at its first place
  // The button now covers x 600 to 700 and y 300 to 400. A hit test against the old layout, 0 to
  // 100, would miss {650, 350}.
  RectTransformOf(play.button->gameObject()).anchoredPosition = {600, 300};
  input().FingerDown(0, {650, 350});
  input().FingerUp(0, {650, 350});
  Frame();
  Frame();
  EXPECT_EQ(*play.clicks, 1);
}

TEST_P(TouchDeliveryTest, ACancelledTouchNeverClicks) {
  Clickable play = MakeButton("Play", {100, 100}, {200, 80});
  input().FingerDown(0, {150, 120});
  Frame();
  input().FingerCancel(0);
  Frame();
  EXPECT_EQ(*play.clicks, 0);
  EXPECT_FALSE(play.button->isPressed());
}

INSTANTIATE_TEST_SUITE_P(EitherServiceFirst, TouchDeliveryTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InputFirst" : "InterfaceFirst"; });

// No canvas is made here, so a UiSystem found at the end could only come from handling input.
TEST(TouchDeliveryWithoutInterfaceTest, TouchesWorkAndNoInterfaceIsMade) {
  World world;
  Input& input = Input::Of(world);
  input.FingerDown(0, {10, 10});
  input.FingerUp(0, {10, 10});
  world.Step(1.0 / 60);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  world.Step(1.0 / 60);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(world.GetService<UiSystem>(), nullptr);
}

}  // namespace
}  // namespace engine
