/*
 * Checks how the on-screen joystick turns a finger, the walking keys, the controller's left stick
 * or a scripted hold into one deflection inside the unit circle. The fixture builds a stick with a
 * handle, and its helpers report input and step the world once, so a check after them sees the
 * result. Sources are ranked: a hold beats a finger, a finger beats the keys, and held keys beat
 * the controller. Losing the stick through Release, hiding or a hold leaves the finger without a
 * claim until it presses anew.
 */
#include "engine/input/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "support/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

constexpr float kDiagonal = 0.70710678f;

// Notes the deflection each frame's updates read.
class StickReader : public Behaviour {
 public:
  Ref<Joystick> stick;
  std::vector<Vector2> seen;
  // Reading in Update shows what game code gets during a frame, which a check after the step could
  // miss when a hold ends.
  void Update() override { seen.push_back(stick->deflection()); }
};

// A 200 x 200 stick with its lower-left corner at (100, 100): centre (200, 200), reach
// 100 pixels, its handle a child in the middle.
class JoystickTest : public ::testing::Test {
 protected:
  JoystickTest()
      : base(scene.Box("Stick", {100, 100}, {200, 200})),
        handle(scene.Place("Handle", {.size = {80, 80}}, &base.transform())),
        stick((base.AddComponent<Image>(), base.AddComponent<Joystick>())),
        input(Input::Of(scene.world)) {
    handle.AddComponent<Image>();
    stick.handleRect = &RectTransformOf(handle);
  }

  void Frame() { scene.world.Step(1.0 / 60); }
  void Press(int finger, Vector2 at) {
    input.FingerDown(finger, at);
    Frame();
  }
  void MoveTo(int finger, Vector2 at) {
    input.FingerMove(finger, at);
    Frame();
  }
  void Lift(int finger) {
    // Lifts where the finger last was, so that the lift itself does not move it. A finger without
    // a touch is reported at (0,0).
    const Touch* touch = input.FindTouch(finger);
    input.FingerUp(finger, touch ? touch->position : Vector2(0, 0));
    Frame();
  }
  // Reports all keys before a single step, so combinations change in the same frame.
  void Keys(std::initializer_list<Key> keys, bool down) {
    for (Key key : keys) input.KeyChanged(key, down);
    Frame();
  }
  // Offset of the handle from its resting place at the centre, in pixels.
  Vector2 handlePosition() const { return stick.handleRect->anchoredPosition; }

  test::UiTestScene scene;
  GameObject& base;
  GameObject& handle;
  Joystick& stick;
  Input& input;
};

void ExpectDeflection(const Joystick& stick, Vector2 expected, const char* note = "") {
  EXPECT_NEAR(stick.Horizontal(), expected.x, 1e-5f) << note;
  EXPECT_NEAR(stick.Vertical(), expected.y, 1e-5f) << note;
}

TEST_F(JoystickTest, DeflectionIsTheFingersOffsetOverTheReachInsideTheUnitCircle) {
  struct Case {
    const char* what;
    Vector2 finger;
    float deadZone;
    Vector2 expected;
  };
  // With a reach of 100 pixels, (200,150) is 50 below the centre and gives -0.5. The far finger's
  // (7,7) is shortened to length 1 and keeps its direction. The dead zone includes its edge: 20
  // pixels, or 0.2, still read as zero. Beyond it the value is not rescaled, so 50 pixels stay
  // 0.5.
  const Case cases[] = {
      {"centre", {200, 200}, 0, {0, 0}},
      {"right edge", {300, 200}, 0, {1, 0}},
      {"halfway down", {200, 150}, 0, {0, -0.5f}},
      {"beyond the left edge", {-100, 200}, 0, {-1, 0}},
      {"far diagonal", {900, 900}, 0, {kDiagonal, kDiagonal}},
      {"inside the dead zone", {215, 200}, 0.2f, {0, 0}},
      {"on the dead zone's edge", {200, 220}, 0.2f, {0, 0}},
      {"past the dead zone, as it is", {250, 200}, 0.2f, {0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stick.deadZone = c.deadZone;
    // Pressing at the centre first gives the finger the stick. Some cases lie outside its box,
    // where a press would not land on it.
    Press(1, {200, 200});
    MoveTo(1, c.finger);
    ExpectDeflection(stick, c.expected);
    // The small allowance covers rounding when a long offset is shortened to length 1.
    EXPECT_LE(glm::length(stick.deflection()), 1.0f + 1e-6f);
    Lift(1);
  }
}

TEST_F(JoystickTest, ThePressItselfDeflectsAndTheHandleFollowsWithinItsRange) {
  stick.handleRange = 0.5f;  // full deflection 50 pixels out
  Press(0, {225, 180});
  // The offset (25,-20) over a reach of 50 gives (0.5,-0.4), in the frame of the press and without
  // any move.
  ExpectDeflection(stick, {0.5f, -0.4f});
  EXPECT_EQ(handlePosition(), Vector2(25, -20));
  MoveTo(0, {400, 200});
  // The finger is 200 pixels out; the handle stops at 50, where the deflection is full.
  EXPECT_EQ(handlePosition(), Vector2(50, 0)) << "no further than its reach";
  Lift(0);
  ExpectDeflection(stick, {0, 0});
  EXPECT_EQ(handlePosition(), Vector2(0, 0));
}

TEST_F(JoystickTest, ReleaseDropsTheFingerUntilItPressesAgain) {
  Press(3, {280, 200});
  stick.Release();  // as the controls do when the game comes back from the background
  ExpectDeflection(stick, {0, 0});
  EXPECT_EQ(handlePosition(), Vector2(0, 0));
  EXPECT_EQ(stick.fingerId(), Joystick::kNoFinger);
  // The finger is still on the screen, but Release has cut its claim, so its moves count for
  // nothing. After a lift and a new press, 90 of 100 pixels give 0.9.
  MoveTo(3, {200, 290});
  ExpectDeflection(stick, {0, 0});
  Lift(3);
  Press(3, {200, 290});
  ExpectDeflection(stick, {0, 0.9f});
}

TEST_F(JoystickTest, OneFingerOwnsTheStickAndOthersAreIgnoredUntilTheyPressAnew) {
  Press(1, {250, 200});
  Press(2, {150, 200});
  EXPECT_EQ(stick.fingerId(), 1);
  ExpectDeflection(stick, {0.5f, 0});
  MoveTo(2, {200, 120});
  ExpectDeflection(stick, {0.5f, 0});
  Lift(1);
  ExpectDeflection(stick, {0, 0});
  // Finger 2 pressed while the stick was taken. Letting it in now would make the stick jump to a
  // finger that had been ignored so far.
  MoveTo(2, {200, 300});
  ExpectDeflection(stick, {0, 0}, "the second finger does not take over");
}

TEST_F(JoystickTest, KeysDriveTheSameDeflection) {
  struct Case {
    const char* what;
    std::initializer_list<Key> keys;
    Vector2 expected;
  };
  const Case cases[] = {
      {"W", {Key::W}, {0, 1}},
      {"S", {Key::S}, {0, -1}},
      {"A", {Key::A}, {-1, 0}},
      {"D", {Key::D}, {1, 0}},
      {"arrows", {Key::Left, Key::Down}, {-kDiagonal, -kDiagonal}},
      {"W and D", {Key::W, Key::D}, {kDiagonal, kDiagonal}},
      {"opposites cancel", {Key::W, Key::S, Key::Right}, {1, 0}},
      {"a letter and an arrow of one side", {Key::A, Key::Left}, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys(c.keys, true);
    ExpectDeflection(stick, c.expected);
    Keys(c.keys, false);
    ExpectDeflection(stick, {0, 0});
  }
}

TEST_F(JoystickTest, ReboundWalkingKeysTakeOverWhileTheArrowsStillWalk) {
  // The order is forward, back, left, right. The new keys replace W, S, A and D, so W and D read
  // zero below, while the arrows work beside either set.
  input.SetWalkKeys({Key::I, Key::K, Key::J, Key::L});
  const std::pair<Key, Vector2> cases[] = {
      {Key::I, {0, 1}}, {Key::K, {0, -1}}, {Key::J, {-1, 0}}, {Key::L, {1, 0}}, {Key::W, {0, 0}},
      {Key::D, {0, 0}}, {Key::Up, {0, 1}}, {Key::Left, {-1, 0}},
  };
  for (const auto& [key, expected] : cases) {
    SCOPED_TRACE(std::string(KeyName(key)));
    Keys({key}, true);
    ExpectDeflection(stick, expected);
    Keys({key}, false);
  }
}

TEST_F(JoystickTest, TheControllersLeftStickWalksAsFarAsItIsPushedUntilAKeyIsHeld) {
  input.StickMoved(Stick::Left, {0.6f, -0.3f});
  Frame();
  ExpectDeflection(stick, {0.6f, -0.3f});
  // A resting controller stick seldom reads exactly zero. (0.1,0.1) is about 0.14 long and counts
  // as no deflection, so the player does not drift.
  input.StickMoved(Stick::Left, {0.1f, 0.1f});
  Frame();
  ExpectDeflection(stick, {0, 0}, "inside the controller's dead zone");
  input.StickMoved(Stick::Left, {1, 1});
  Frame();
  ExpectDeflection(stick, {kDiagonal, kDiagonal}, "kept inside the unit circle");
  // The controller's stick is still at (1,1) from here until it is unplugged, so each of the next
  // results shows a source that outranks it.
  Keys({Key::A}, true);
  ExpectDeflection(stick, {-1, 0}, "a held key wins");
  Keys({Key::A}, false);
  Press(0, {250, 200});
  ExpectDeflection(stick, {0.5f, 0}, "a finger wins");
  Lift(0);
  input.PadUnplugged();
  Frame();
  ExpectDeflection(stick, {0, 0}, "unplugged, the stick is let go");
}

TEST_F(JoystickTest, AHiddenStickTakesNoKeys) {
  Keys({Key::W}, true);
  stick.gameObject().SetActive(false);
  // Read with no step in between, so hiding and showing must count at once and not from the next
  // frame on.
  ExpectDeflection(stick, {0, 0}, "hidden");
  stick.gameObject().SetActive(true);
  ExpectDeflection(stick, {0, 1}, "shown again, the held key counts");
  Keys({Key::W}, false);
}

TEST_F(JoystickTest, AFingerOnTheStickWinsOverTheKeys) {
  Keys({Key::D}, true);
  EXPECT_EQ(handlePosition(), Vector2(100, 0)) << "the handle shows the keys too";
  Press(0, {150, 200});
  ExpectDeflection(stick, {-0.5f, 0});
  MoveTo(0, {200, 200});
  // What matters is who owns the stick, not whether the deflection is zero. Falling back to the
  // keys at the centre would make the player lurch while the finger crosses it.
  ExpectDeflection(stick, {0, 0}, "held at the centre, the keys still do not count");
  Lift(0);
  ExpectDeflection(stick, {1, 0});
}

TEST_F(JoystickTest, AHoldLastsItsTimeOwnsTheStickAndEnds) {
  StickReader& reader = scene.world.CreateGameObject("Reader").AddComponent<StickReader>();
  reader.stick = stick;
  Keys({Key::S}, true);
  // Drops what was read during the step in Keys, so that seen starts with the first frame of the
  // hold.
  reader.seen.clear();
  stick.Hold({0, 2}, 0.05f);  // three frames; kept inside the unit circle
  Press(1, {300, 200});
  EXPECT_EQ(stick.fingerId(), Joystick::kNoFinger) << "no finger takes a held stick";
  Frame();
  Frame();
  Frame();
  // At 60 frames a second 0.05 s is three frames. Press runs the first step and the Frame calls
  // three more: three readings of (0,1), which is (0,2) shortened to length 1, then (0,-1) from
  // the S key held all along.
  EXPECT_EQ(reader.seen, (std::vector<Vector2>{{0, 1}, {0, 1}, {0, 1}, {0, -1}}));
  EXPECT_FALSE(stick.isHeld());
}

TEST_F(JoystickTest, AHoldTakesTheStickFromAFingerAndReleaseEndsIt) {
  Press(1, {300, 200});
  stick.Hold({-1, 0});
  EXPECT_EQ(stick.fingerId(), Joystick::kNoFinger);
  MoveTo(1, {200, 300});
  ExpectDeflection(stick, {-1, 0});
  // More than a second and a half of game time, to show that leaving out the time means no limit
  // and not a short default.
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_TRUE(stick.isHeld()) << "a hold without a time lasts";
  stick.Release();
  ExpectDeflection(stick, {0, 0});
  test::LogCapture log;
  // Taking NaN would pass it on to everything that reads the deflection, so the call is refused as
  // a whole and no hold begins.
  stick.Hold({std::nanf(""), 0});
  EXPECT_FALSE(stick.isHeld());
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "'Stick': a joystick hold that is not a number was ignored."));
}

TEST_F(JoystickTest, AStickThatCannotBeWorkedIgnoresFingers) {
  CanvasGroup& group = base.AddComponent<CanvasGroup>();
  group.interactable = false;
  Press(0, {300, 200});
  ExpectDeflection(stick, {0, 0});
  // The refused finger must leave first, since only a new press can take the stick once it is
  // interactable again.
  Lift(0);

  group.interactable = true;
  Press(0, {300, 200});
  base.SetActive(false);
  ExpectDeflection(stick, {0, 0}, "hiding the stick lets it go");
  base.SetActive(true);
  // The finger stayed down while the stick was hidden, but showing it again does not give the
  // claim back.
  MoveTo(0, {250, 200});
  ExpectDeflection(stick, {0, 0});
}

TEST_F(JoystickTest, AStickWithoutSizeReadsNothingAndSaysSo) {
  // The deflection is an offset divided by the reach. A size of zero makes the reach zero, and the
  // division would yield infinity or NaN.
  RectTransformOf(base).sizeDelta = {0, 0};
  test::LogCapture log;
  Press(0, {100, 100});
  MoveTo(0, {150, 100});
  ExpectDeflection(stick, {0, 0});
  // The second way to a reach of zero: the size is back, but 100 pixels times a range of 0 is
  // still 0. The warning must not come again, or every frame of a drag could repeat it.
  stick.handleRange = 0;
  RectTransformOf(base).sizeDelta = {200, 200};
  Lift(0);
  Press(0, {250, 200});
  ExpectDeflection(stick, {0, 0});
  EXPECT_EQ(log.Count("'Stick': the joystick has no reach (its size or handle range is zero); "
                      "it reads no deflection."),
            1)
      << "said once";
}

TEST_F(JoystickTest, ACopyMovesItsOwnHandle) {
  GameObject& copy = scene.world.Instantiate(base, &scene.canvas.transform());
  Joystick& copied = *copy.GetComponent<Joystick>();
  // The reference has to be moved over to the copy's own child. Were it carried over as it is,
  // dragging the copy would move the handle of the original.
  EXPECT_EQ(copied.handleRect.Get(), FindRectTransform(copy.transform().GetChild(0)->gameObject()));
}

}  // namespace
}  // namespace engine
