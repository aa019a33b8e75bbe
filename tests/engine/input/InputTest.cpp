/*
 * Checks how reports from the platform (fingers, keys, mouse, controller) turn into the state that
 * game code reads. A report waits until the next World::Step, which takes it in and settles what
 * that frame shows. A press and release between two frames are spread over two, so that no tap is
 * lost. The tests therefore alternate between reporting and stepping, and a check placed before
 * its step would still see the previous frame.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // Input::Of hands out the input that belongs to this world, so world has to be declared, and so
  // built, before the reference.
  InputTest() : input(Input::Of(world)) {}
  void Frame() { world.Step(1.0 / 60); }
  TouchPhase PhaseOf(int finger) const {
    // A missing finger fails the test but must still yield a value, as gtest's fatal ASSERT macros
    // cannot be used in a function that returns one. Canceled merely stands in here.
    const Touch* touch = input.FindTouch(finger);
    EXPECT_NE(touch, nullptr) << "finger " << finger;
    return touch ? touch->phase : TouchPhase::Canceled;
  }
  World world;
  Input& input;
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesOnePerFrame) {
  input.FingerDown(3, {10, 10});
  Frame();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
  Frame();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
  input.FingerMove(3, {15, 12});
  input.FingerMove(3, {20, 14});  // moves between two frames merge
  Frame();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
  // Measured from the last frame's position and not from the last report: (20,14) - (10,10) =
  // (10,4).
  EXPECT_EQ(input.FindTouch(3)->deltaPosition, Vector2(10, 4));
  input.FingerUp(3, {20, 14});
  Frame();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
  // Ended lasts one frame, after which the finger is gone from the list.
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, AQuickTapIsSeenAsBeganThenEnded) {
  input.FingerDown(0, {5, 5});
  input.FingerUp(0, {5, 5});
  // Both reports are waiting, but a frame takes one change of a finger's phase; the lift is kept
  // for the next one.
  Frame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
  Frame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
}

TEST_F(InputTest, TwoFingersAtOnceAndACancel) {
  input.FingerDown(1, {0, 0});
  input.FingerDown(2, {100, 0});
  Frame();
  EXPECT_EQ(input.touchCount(), 2);
  input.FingerCancel(2);
  input.FingerMove(1, {1, 1});
  Frame();
  EXPECT_EQ(PhaseOf(1), TouchPhase::Moved);
  EXPECT_EQ(PhaseOf(2), TouchPhase::Canceled);
  // A cancelled finger, like a lifted one, stays readable for a single frame so that its holder
  // can let go. Finger 1 remains.
  Frame();
  EXPECT_EQ(input.touchCount(), 1);
}

// A move or lift without a press before it must not create a touch.
TEST_F(InputTest, ReportsForFingersThatAreNotDownAreIgnored) {
  input.FingerMove(9, {1, 1});
  input.FingerUp(9, {1, 1});
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

// What a key does in one frame: 'v' pressed, '=' held, '^' released, '.' up.
char KeyStateOf(const Input& input, Key key) {
  // The two edges are asked before the held state, so a frame with a change shows the change even
  // if GetKey is true as well.
  if (input.GetKeyDown(key)) return 'v';
  if (input.GetKeyUp(key)) return '^';
  return input.GetKey(key) ? '=' : '.';
}

TEST(InputKeysTest, EachKeyChangesAtMostOncePerFrame) {
  struct Case {
    const char* name;
    std::vector<std::string> reportsBeforeEachFrame;  // 'd' down, 'u' up
    std::string seen;
  };
  // Each string holds the reports made before one frame, and seen has one character per frame. For
  // "dud", the first frame takes the press, the second the release, the third the second press,
  // and the fourth finds the key held: "v^v=". A report that repeats the last one reported adds
  // nothing, so "ddu" reads like "du".
  const Case cases[] = {
      {"press, hold, release", {"d", "", "u", ""}, "v=^."},
      {"press and release between two frames", {"du", "", ""}, "v^."},
      {"press, release, press", {"dud", "", "", ""}, "v^v="},
      {"two quick taps", {"dudu", "", "", "", ""}, "v^v^."},
      {"repeated reports collapse", {"ddd", "d", "uu", "u"}, "v=^."},
      {"repeats around a tap", {"ddu", "", ""}, "v^."},
      {"a release of a key that is up", {"u", ""}, ".."},
      {"a press reported while a release waits", {"du", "d", "", ""}, "v^v="},
      {"a release reported again while it waits", {"du", "u", ""}, "v^."},
  };
  for (const Case& c : cases) {
    // A new world for every case, so that no key stays down or waiting from the one before.
    World world;
    Input& input = Input::Of(world);
    std::string seen;
    for (const std::string& reports : c.reportsBeforeEachFrame) {
      for (char report : reports) input.KeyChanged(Key::W, report == 'd');
      world.Step(1.0 / 60);
      seen += KeyStateOf(input, Key::W);
    }
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

// The wait is kept per key. The release of W is put off to the second frame, yet Space, reported
// after it, goes down in the first and comes up in the second along with W.
TEST_F(InputTest, AKeyThatWaitsHoldsNoOtherKeyBack) {
  input.KeyChanged(Key::W, true);
  input.KeyChanged(Key::W, false);
  input.KeyChanged(Key::Space, true);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKeyDown(Key::Space));
  input.KeyChanged(Key::Space, false);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(Key::W));
  EXPECT_TRUE(input.GetKeyUp(Key::Space));
}

TEST_F(InputTest, TheRightStickTurnsTheViewByGameTimeAndStopsWhenTimeStands) {
  input.stickLookSpeed = 600;
  input.StickMoved(Stick::Right, {0.5f, -0.5f});
  input.LookMoved({3, 4});
  Frame();
  // The stick turns at deflection times stickLookSpeed times the frame's game time: 0.5 * 600 / 60
  // = 5. With the mouse this gives x = 3 + 5 = 8 and y = 4 - 5 = -1.
  EXPECT_NEAR(input.lookMotion().x, 3 + 0.5f * 600 / 60, 1e-3f) << "the mouse's motion and the stick's add up";
  EXPECT_NEAR(input.lookMotion().y, 4 - 0.5f * 600 / 60, 1e-3f);
  EXPECT_EQ(input.GetStick(Stick::Left), Vector2(0, 0));
  // The stick is still pushed, but a time scale of 0 makes the frame's game time 0, so it adds no
  // motion.
  world.time().SetTimeScale(0);
  Frame();
  EXPECT_EQ(input.lookMotion(), Vector2(0, 0)) << "under the pause menu";
}

TEST_F(InputTest, AnUnpluggedControllerLetsGoOfEverythingItHeld) {
  input.KeyChanged(Key::PadA, true);
  input.KeyChanged(Key::PadStart, true);
  input.KeyChanged(Key::W, true);
  input.StickMoved(Stick::Right, {1, 0});
  Frame();
  EXPECT_TRUE(input.GetKeyDown(Key::PadA));
  // Without this the pad's keys would stay down, since no release report can come from a
  // controller that is gone. They go through a normal release frame, so code waiting for GetKeyUp
  // sees it.
  input.PadUnplugged();
  Frame();
  EXPECT_TRUE(input.GetKeyUp(Key::PadA));
  EXPECT_TRUE(input.GetKeyUp(Key::PadStart));
  EXPECT_TRUE(input.GetKey(Key::W)) << "the keyboard is not the controller";
  EXPECT_EQ(input.GetStick(Stick::Right), Vector2(0, 0));
  EXPECT_EQ(input.lookMotion(), Vector2(0, 0));
  test::LogCapture log;
  input.StickMoved(Stick::Left, {NAN, 0});
  Frame();
  EXPECT_EQ(input.GetStick(Stick::Left), Vector2(0, 0)) << "not a number: ignored";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "A stick position that is not a number was ignored."));
}

TEST(KeyNameTest, NamesAreReadInAnyLetterCase) {
  EXPECT_EQ(KeyFromName("space"), Key::Space);
  EXPECT_EQ(KeyFromName("padstart"), Key::PadStart);
  EXPECT_EQ(KeyFromName("7"), Key::Digit7);
  EXPECT_EQ(KeyFromName("Insert"), std::nullopt);
  // Round trip over the whole enum: each key needs a name of its own that reads back to it, so a
  // key added without one fails here.
  for (int key = 0; key < int(Key::kCount); ++key) EXPECT_EQ(KeyFromName(KeyName(Key(key))), Key(key));
}

// Follows what has been reported, not what the frame shows. FreeFingerId gives the lowest id not
// reported down: 0, then 1, then 2, and 0 again as soon as its lift is reported, though that touch
// is still shown until the next step.
TEST_F(InputTest, FingersCountAsDownFromTheirReportUntilTheirLiftIsReported) {
  EXPECT_EQ(input.FreeFingerId(), 0);
  input.FingerDown(0, {1, 1});
  EXPECT_TRUE(input.IsFingerReportedDown(0)) << "reported, not yet read";
  EXPECT_EQ(input.FreeFingerId(), 1);
  input.FingerDown(1, {2, 2});
  Frame();
  EXPECT_EQ(input.FreeFingerId(), 2);
  input.FingerUp(0, {1, 1});
  EXPECT_FALSE(input.IsFingerReportedDown(0)) << "still on the screen until the next frame";
  EXPECT_EQ(input.FreeFingerId(), 0);
  input.FingerCancel(1);
  Frame();
  EXPECT_FALSE(input.IsFingerReportedDown(1));
}

TEST_F(InputTest, PositionsThatAreNotNumbersAreRefusedButALiftStillLifts) {
  test::LogCapture log;
  const float nan = std::nanf("");
  input.FingerDown(1, {nan, 0});
  input.FingerDown(2, {5, 5});
  Frame();
  EXPECT_EQ(input.touchCount(), 1);
  input.FingerMove(2, {nan, nan});
  Frame();
  EXPECT_EQ(PhaseOf(2), TouchPhase::Stationary);
  // A lift cannot be dropped like a bad move, or the finger would stay down for good. It ends at
  // the last good position, (5,5).
  input.FingerUp(2, {nan, 1});
  Frame();
  EXPECT_EQ(PhaseOf(2), TouchPhase::Ended);
  EXPECT_EQ(input.FindTouch(2)->position, Vector2(5, 5));
  // One line for each refused position: the press, the move and the lift.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(InputTest, WhatReportsBeforeTheFrameIsSeenInThatFrame) {
  // Starts at a value the frame count cannot have, so a handler that was not called is told apart
  // from one called too early.
  int framesSeen = -1;
  input.beforeFrame().Subscribe([&] {
    framesSeen = world.time().frameCount();
    // Reported from inside the step, and still in time: the handlers run after the clock moves on
    // and before the waiting reports are taken in.
    input.FingerDown(4, {3, 3});
  });
  Frame();
  EXPECT_EQ(framesSeen, 1) << "the frame's clock is set first";
  EXPECT_EQ(PhaseOf(4), TouchPhase::Began);
}

TEST_F(InputTest, CapturedMouseMotionIsSummedPerFrameAndClicksCountOneAFrame) {
  test::LogCapture log;
  input.LookMoved({3, -1});
  input.LookMoved({2, 4});
  input.LookMoved({std::nanf(""), 0});
  input.AimClick();
  input.AimClick();
  Frame();
  // The two good motions add up to (3+2, -1+4) = (5,3). The NaN is left out, as adding it would
  // spoil the whole sum.
  EXPECT_EQ(input.lookMotion(), Vector2(5, 3));
  EXPECT_TRUE(input.aimClicked());
  EXPECT_EQ(input.touchCount(), 0) << "the captured mouse is no finger";
  Frame();
  EXPECT_EQ(input.lookMotion(), Vector2(0, 0)) << "motion lasts its frame";
  // Clicks are queued and not merged: two between frames show as one in each of the next two
  // frames, while motion is summed.
  EXPECT_TRUE(input.aimClicked()) << "the second click in the frame after";
  Frame();
  EXPECT_FALSE(input.aimClicked());
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
