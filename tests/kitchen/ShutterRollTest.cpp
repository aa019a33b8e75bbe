/*
 * Drives ShutterRoll::Toggle, which opens or closes the shop, and checks the shutter, the sign,
 * the customers' loop, the sound, the log and the tutorial step. The fixture owns the objects that
 * Toggle works on, and isShopOpen decides which way the next Tap goes. Time is moved by hand, so
 * the roll can be measured partway.
 */
#include "kitchen/ShutterRoll.h"

#include <gtest/gtest.h>

#include <cmath>

#include "customers/NPCSpawner.h"
#include "engine/ui/Button.h"
#include "kitchen/DoorsTestScene.h"

namespace game {
namespace {

using Clips = std::vector<std::string>;

class ShutterRollTest : public test::DoorsTestScene {
 protected:
  ShutterRollTest()
      : opener(engine::ObjectBuilder(world, "ShutterSwitch").At({-2, 1, 6}).Finish().transform()),
        shutter(&engine::ObjectBuilder(world, "Shutter").Finish()),
        order(&engine::ObjectBuilder(world, "OpenSign").Inactive().Finish()),
        taskButton(engine::ObjectBuilder(world, "TaskButton")
                       .Add<engine::Button>()
                       .Finish()
                       .GetComponent<engine::Button>()) {
    registry->spawner = engine::ObjectBuilder(world, "Spawner")
                            .Add<NPCSpawner>()
                            .Finish()
                            .GetComponent<NPCSpawner>();
    world.Step(kFrame);
  }

  // Toggle flips isShopOpen itself, so two taps in a row open the shop and close it again.
  void Tap() { ShutterRoll::Toggle(opener, taskButton, shutter, order, isShopOpen); }
  float ShutterHeight() const { return shutter->transform().localScale().y; }
  // Counts the routines of the whole world, so tests compare it with an earlier count, not with a
  // fixed number.
  int Routines() { return world.routines().RunningCount(); }

  engine::Transform& opener;
  engine::Ref<engine::GameObject> shutter;
  engine::Ref<engine::GameObject> order;
  engine::Ref<engine::Button> taskButton;
  bool isShopOpen = false;
};

TEST_F(ShutterRollTest, OpeningRollsTheShutterAwayShowsTheSignAndStartsTheCustomers) {
  const int before = Routines();
  Tap();
  EXPECT_TRUE(isShopOpen);
  EXPECT_TRUE(order->activeSelf());
  EXPECT_EQ(Routines(), before + 1) << "the spawning loop runs";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Shop Opened"));
  EXPECT_EQ(ClipsAfterFrame(), Clips{"shutter at (-2, 1, 6)"});
  // ClipsAfterFrame has already used one frame, so this brings the total to 0.25 s, half of a 0.5
  // s roll from height 1 to 0. The next wait ends at 0.75 s, past the end, where the height must
  // rest at 0.
  Seconds(0.25 - kFrame);
  EXPECT_NEAR(ShutterHeight(), 0.5f, 0.01f) << "InOutSine is halfway at half time";
  Seconds(0.5);
  EXPECT_NEAR(ShutterHeight(), 0, 1e-4f);
}

TEST_F(ShutterRollTest, ClosingBringsTheShutterDownAndHidesTheSignOnly) {
  Tap();
  Seconds(1);
  // Discards the opening sound, so that the later comparison sees the closing one alone.
  sounds.TakePlays();
  // Taken while the shop is open, so it includes the spawning loop. An equal count after closing
  // means that loop was not stopped, and the next opening adds one more to it.
  const int running = Routines();
  Tap();
  EXPECT_FALSE(isShopOpen);
  EXPECT_FALSE(order->activeSelf());
  EXPECT_EQ(Routines(), running) << "the spawning loop goes on";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Shop Closed"));
  EXPECT_EQ(ClipsAfterFrame(), Clips{"shutter at (-2, 1, 6)"});
  Seconds(1);
  EXPECT_NEAR(ShutterHeight(), 1, 1e-4f);

  Tap();
  EXPECT_EQ(Routines(), running + 1) << "every opening starts another loop";
}

TEST_F(ShutterRollTest, AnyTapAtTheShutterStepAdvancesTheTutorial) {
  for (bool openFirst : {false, true}) {
    SCOPED_TRACE(openFirst ? "closing" : "opening");
    isShopOpen = openFirst;
    tutorial->currentIndex = 1;
    log.Clear();
    Tap();
    EXPECT_EQ(tutorial->currentIndex, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tutorial Arrow Advanced"));
  }
  // Only step 1 advances. The loop above leaves the shop closed, so these taps open, close and
  // open it, and neither direction moves the tutorial from another step.
  for (int step : {0, 2, 5}) {
    SCOPED_TRACE("step " + std::to_string(step));
    tutorial->currentIndex = step;
    log.Clear();
    Tap();
    EXPECT_EQ(tutorial->currentIndex, step);
    EXPECT_FALSE(log.Contains("Tutorial Arrow Advanced"));
  }
}

TEST_F(ShutterRollTest, ASwitchWithoutATaskButtonDoesNothing) {
  // The reference to the button stays in the fixture but its object is gone after the step. Toggle
  // must then stop before any change, even at step 1, where a tap would otherwise advance the
  // tutorial.
  world.Destroy(taskButton->gameObject());
  world.Step(kFrame);
  const int before = Routines();
  tutorial->currentIndex = 1;
  Tap();
  EXPECT_FALSE(isShopOpen);
  EXPECT_FALSE(order->activeSelf());
  EXPECT_EQ(Routines(), before);
  EXPECT_EQ(tutorial->currentIndex, 1);
  EXPECT_EQ(ClipsAfterFrame(), Clips{});
  EXPECT_FALSE(log.Contains("Shop Opened"));
}

// A missing spawner costs only the customers: the flag and the sign still change, and a warning is
// logged.
TEST_F(ShutterRollTest, OpeningWithoutASpawnerStillOpensTheShop) {
  world.Destroy(registry->spawner->gameObject());
  world.Step(kFrame);
  Tap();
  EXPECT_TRUE(isShopOpen);
  EXPECT_TRUE(order->activeSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "ShutterRoll: no customer spawner, so no customers will come"));
}

}  // namespace
}  // namespace game
