/*
 * Checks delayed and repeated method calls, which are booked by name on a behaviour and fired as
 * the world steps. Caller counts its calls, and the tests advance time in fixed frames and compare
 * the counts. The calls follow game time, run ahead of Update in a frame, and end when cancelled
 * or when their object is destroyed.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Caller : Behaviour {
  int spawns = 0;
  int ticks = 0;
  void Spawn() { ++spawns; }
  void Tick() { ++ticks; }
};

class InvokeTest : public ::testing::Test {
 protected:
  InvokeTest() : caller(world.CreateGameObject("Caller").AddComponent<Caller>()) {}
  // A frame lasts 0.1 s unless told otherwise, so ten frames are one second at time scale 1.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) world.Step(seconds);
  }
  World world;
  Caller& caller;
};

TEST_F(InvokeTest, ZeroOrNegativeDelayFiresOnTheNextFrameBeforeUpdate) {
  struct Watcher : Behaviour {
    Caller* caller = nullptr;
    // -1 means no Update has run yet, so the first Update alone records the count.
    int seenInUpdate = -1;
    void Update() override {
      if (seenInUpdate < 0) seenInUpdate = caller->spawns;
    }
  };
  Watcher& watcher = world.CreateGameObject("W").AddComponent<Watcher>();
  watcher.caller = &caller;
  // A negative delay counts as zero, yet the call does not happen inside Invoke: the count is
  // still 0 until a frame runs.
  caller.Invoke("Spawn", &Caller::Spawn, -1);
  EXPECT_EQ(caller.spawns, 0);
  Frames(1);
  EXPECT_EQ(caller.spawns, 1);
  EXPECT_EQ(watcher.seenInUpdate, 1);
}

TEST_F(InvokeTest, RepeatingFollowsGameTime) {
  // The first call comes at 0.5 s, then one each 0.25 s. By 1.0 s that makes three: at 0.5, 0.75
  // and 1.0.
  caller.InvokeRepeating("Tick", &Caller::Tick, 0.5f, 0.25f);
  Frames(5);  // 0.5 s
  EXPECT_EQ(caller.ticks, 1);
  Frames(5);  // 1.0 s
  EXPECT_EQ(caller.ticks, 3);
  world.time().SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(caller.ticks, 3);
  // Five frames of 0.1 s at double speed are 1.0 s of game time, adding four calls to the three.
  // The ten frames at scale 0 added none.
  world.time().SetTimeScale(2);
  Frames(5);  // 1.0 s more of game time
  EXPECT_EQ(caller.ticks, 7);
}

TEST_F(InvokeTest, CancelByNameOrAll) {
  caller.Invoke("Spawn", &Caller::Spawn, 0.2f);
  caller.InvokeRepeating("Tick", &Caller::Tick, 0.1f, 0.1f);
  EXPECT_TRUE(caller.IsInvoking("Spawn"));
  caller.CancelInvoke("Spawn");
  EXPECT_FALSE(caller.IsInvoking("Spawn"));
  // Without a name the question covers all calls of this behaviour, so the repeating Tick still
  // answers it.
  EXPECT_TRUE(caller.IsInvoking());
  Frames(3);
  EXPECT_EQ(caller.spawns, 0);
  EXPECT_GE(caller.ticks, 2);
  caller.CancelInvoke();
  EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(InvokeTest, FiresWhileInactiveOrDisabledButNotAfterDestruction) {
  caller.InvokeRepeating("Tick", &Caller::Tick, 0.1f, 0.1f);
  caller.SetEnabled(false);
  caller.gameObject().SetActive(false);
  Frames(3);
  EXPECT_EQ(caller.ticks, 3);
  // Destruction, unlike disabling or deactivating, drops the booked calls, which would otherwise
  // run on an object that is gone.
  world.Destroy(caller.gameObject());
  Frames(3);
  EXPECT_EQ(world.invokes().PendingCount(), 0);
}

TEST_F(InvokeTest, NonPositiveRepeatRateIsAnError) {
  test::LogCapture log;
  // With a rate of 0 the next call would never move forward in time, so nothing is booked and one
  // error is logged.
  caller.InvokeRepeating("Tick", &Caller::Tick, 0, 0);
  EXPECT_FALSE(caller.IsInvoking());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace engine
