/*
 * Checks DoorSwing::Toggle on a single door: the easing of its angle, the clip a tap plays, the
 * log lines and the effect on the tutorial arrow. The tests tap through the fixture, let the
 * scene's clock run, then read the angle and the recorded clips. The open flag lives in the
 * fixture, so the second tap of a test shuts what the first one opened.
 */
#include "kitchen/DoorSwing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kitchen/DoorsTestScene.h"

namespace game {
namespace {

using Clips = std::vector<std::string>;

constexpr float kOpenAngle = 90;
constexpr float kSwingSeconds = 0.6f;

class DoorSwingTest : public test::DoorsTestScene {
 protected:
  DoorSwingTest() : door(engine::ObjectBuilder(world, "ShopDoor").At({3, 0, 4}).Finish().transform()) {}

  void Tap() { DoorSwing::Toggle(door, isOpen, kOpenAngle, kSwingSeconds); }
  float Angle() const { return door.localEulerAngles().y; }

  engine::Transform& door;
  bool isOpen = false;
};

TEST_F(DoorSwingTest, OpeningSwingsTheDoorOpenInOutSine) {
  Tap();
  EXPECT_TRUE(isOpen);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Door Opened"));
  Seconds(kSwingSeconds / 4);
  // Sine easing at a quarter of the time: 90 * (1 - cos 45 degrees) / 2 is about 13.2 degrees,
  // where a linear swing would read 22.5.
  const float quarter = kOpenAngle * (1 - std::cos(engine::Mathf::PI / 4)) / 2;
  EXPECT_NEAR(Angle(), quarter, 0.05f);
  Seconds(kSwingSeconds);
  EXPECT_NEAR(Angle(), kOpenAngle, 1e-3f);
  EXPECT_EQ(door.localEulerAngles().x, 0);
  EXPECT_EQ(door.localEulerAngles().z, 0);
}

TEST_F(DoorSwingTest, ShuttingTheOpenedDoorCompletesTheFirstStepWithTheOpeningCreak) {
  Tap();
  EXPECT_EQ(ClipsAfterFrame(), Clips{"doorClosed at (3, 0, 4)"}) << "opening plays doorClosed";
  EXPECT_EQ(tutorial->arrowOffset, engine::Vector3(-0.61f, 0.7f, 0));
  EXPECT_EQ(tutorial->currentIndex, 0);
  Seconds(1);

  Tap();
  EXPECT_EQ(ClipsAfterFrame(), Clips{"doorOpen at (3, 0, 4)"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial Arrow Advanced"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Door Closed"));
  EXPECT_EQ(tutorial->currentIndex, 1);
  EXPECT_EQ(tutorial->arrowOffset, engine::Vector3(0, 0.7f, 0));
  EXPECT_FALSE(isOpen);
  Seconds(1);
  // A shut door may read just under 360 instead of 0, so the angle is wrapped around zero first:
  // 359.9995 becomes -0.0005.
  EXPECT_NEAR(std::fmod(Angle() + 180, 360.0f) - 180, 0, 1e-3f);
}

TEST_F(DoorSwingTest, AtAnyOtherStepEveryTapCreaksShutAndMovesTheArrowAside) {
  for (int step : {1, 5, 17}) {
    SCOPED_TRACE("step " + std::to_string(step));
    tutorial->currentIndex = step;
    for (int tap = 0; tap < 2; ++tap) {
      // Put back before each tap, so the offset checked below must come from this tap.
      tutorial->arrowOffset = TutorialArrow::kFollowOffset;
      Tap();
      EXPECT_EQ(ClipsAfterFrame(), Clips{"doorClosed at (3, 0, 4)"});
      EXPECT_EQ(tutorial->arrowOffset, engine::Vector3(-0.61f, 0.7f, 0));
    }
    EXPECT_EQ(tutorial->currentIndex, step);
  }
  EXPECT_FALSE(log.Contains("Tutorial Arrow Advanced"));
}

TEST_F(DoorSwingTest, ATapDuringASwingTurnsItBackFromWhereItIs) {
  Tap();
  Seconds(kSwingSeconds / 2);
  const float midway = Angle();
  EXPECT_NEAR(midway, kOpenAngle / 2, 0.05f);
  Tap();
  Seconds(kSwingSeconds / 2);
  EXPECT_NEAR(Angle(), midway / 2, 0.05f) << "the opening swing no longer pulls";
  Seconds(kSwingSeconds);
  EXPECT_NEAR(std::fmod(Angle() + 180, 360.0f) - 180, 0, 1e-3f);
}

TEST_F(DoorSwingTest, ADoorWorksWithoutATutorial) {
  world.Destroy(tutorial->gameObject());
  world.Step(kFrame);
  Tap();
  Tap();
  // Both taps fall in one frame, so one call collects both clips. The outer parentheses keep the
  // macro from splitting the list at its comma.
  EXPECT_EQ(ClipsAfterFrame(), (Clips{"doorClosed at (3, 0, 4)", "doorClosed at (3, 0, 4)"}));
  EXPECT_FALSE(isOpen);
}

}  // namespace
}  // namespace game
