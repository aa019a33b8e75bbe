/*
 * Checks coroutines owned by a behaviour: when they run, what they can wait for, and what ends
 * them. The routines of Runner append letters to a shared trace, so one string shows both which
 * steps ran and in which order. StartCoroutine runs a routine up to its first wait, and each step
 * of the world then resumes those whose wait is over. Stopping a routine, deactivating its object
 * or destroying it ends it for good, while disabling the behaviour does not.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A behaviour whose routines write what they do into `trace`.
struct Runner : Behaviour {
  std::string trace;

  // Writes a "t" before each wait and "!" after the last one, so Ticks(2) needs two frames after
  // its start to finish.
  Routine Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      trace += "t";
      co_await NextFrame{};
    }
    trace += "!";
  }
  Routine Sleep(float seconds) {
    trace += "<";
    co_await WaitForSeconds{seconds};
    trace += ">";
  }
  Routine SleepReal(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    trace += "R";
  }
  Routine Child() {
    trace += "c";
    co_await NextFrame{};
    trace += "C";
  }
  Routine Parent() {
    trace += "p";
    // The child starts at once, inside the parent's own turn, and the parent goes on when it ends.
    co_await Child();
    trace += "P";
  }
  Routine Instant() {
    trace += "i";
    // Without a co_ keyword in its body this would not be a coroutine at all.
    co_return;
  }
  Routine ParentOfInstant() {
    co_await Instant();
    trace += "after";
  }
  Routine Until(const bool* flag) {
    // The lambda copies the pointer, not the flag, so it sees later changes, and the caller's bool
    // must outlive the wait.
    WaitUntil set{[flag] { return *flag; }};
    co_await std::move(set);
    trace += "u";
  }
  // Taken by value, since a coroutine keeps its parameters in its own frame: a reference to the
  // caller's temporary would dangle after the first wait.
  Routine UntilTargetGone(Ref<GameObject> target) {
    WaitUntil gone{[target] { return !target; }};  // a named wait: see WaitUntil
    co_await std::move(gone);
    trace += "g";
  }
  Routine Waiter(RoutineHandle other) {
    co_await other;
    trace += "w";
  }
  Routine SelfDeactivating() {
    trace += "a";
    // The routine is not cut off here: it runs on to its next wait and is never resumed from
    // there.
    gameObject().SetActive(false);
    co_await NextFrame{};
    trace += "never";
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : runner(world.CreateGameObject("Runner").AddComponent<Runner>()) {}
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(0.1);
  }
  World world;
  Runner& runner;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
  runner.StartCoroutine(runner.Ticks(3));
  EXPECT_EQ(runner.trace, "t");
  Frames(1);
  EXPECT_EQ(runner.trace, "tt");
  // The first of these frames writes the third "t" and the second writes "!". The other three show
  // that a finished routine is not resumed.
  Frames(5);
  EXPECT_EQ(runner.trace, "ttt!");
  EXPECT_EQ(world.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, TimedWaitUsesGameTimeAndRealtimeWaitIgnoresIt) {
  runner.StartCoroutine(runner.Sleep(0.25f));
  runner.StartCoroutine(runner.SleepReal(0.25f));
  Frames(2);  // 0.2 s
  EXPECT_EQ(runner.trace, "<");
  // With scale 0 the game clock stays at 0.2 s, so only the realtime wait of 0.25 s ends in this
  // frame. One more frame at scale 1 brings game time to 0.3 s and ends the other.
  world.time().SetTimeScale(0);
  Frames(1);  // 0.3 s real, 0.2 s game
  EXPECT_EQ(runner.trace, "<R");
  world.time().SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(runner.trace, "<R>");
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsAFrame) {
  runner.StartCoroutine(runner.Sleep(0));
  EXPECT_EQ(runner.trace, "<");
  Frames(1);
  EXPECT_EQ(runner.trace, "<>");
}

TEST_F(RoutineTest, NestedRoutineSuspendsItsParentAndDiesWithIt) {
  runner.StartCoroutine(runner.Parent());
  EXPECT_EQ(runner.trace, "pc");
  Frames(1);
  // The child's end and the parent's next step fall in the same frame; no extra frame passes
  // between them.
  EXPECT_EQ(runner.trace, "pcCP");
  runner.trace.clear();
  RoutineHandle parent = runner.StartCoroutine(runner.Parent());
  // The child is waiting at this point. It goes with its parent, so neither "C" nor "P" is written
  // afterwards.
  runner.StopCoroutine(parent);
  Frames(2);
  EXPECT_EQ(runner.trace, "pc");
  EXPECT_EQ(world.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, NestedRoutineThatNeverWaitsLetsTheParentGoOn) {
  runner.StartCoroutine(runner.ParentOfInstant());
  // No frame has been stepped: a child that ends without waiting does not cost the parent one
  // either.
  EXPECT_EQ(runner.trace, "iafter");
}

TEST_F(RoutineTest, WaitUntilAndWaitingForAnotherRoutine) {
  bool flag = false;
  runner.StartCoroutine(runner.Until(&flag));
  RoutineHandle ticks = runner.StartCoroutine(runner.Ticks(2));
  runner.StartCoroutine(runner.Waiter(ticks));
  Frames(1);
  EXPECT_EQ(runner.trace, "tt");
  flag = true;
  Frames(1);
  // Routines resume in the order they were started: the condition first, then Ticks, which ends
  // with "!", then the waiter, which sees that end in the same frame.
  EXPECT_EQ(runner.trace, "ttu!w");
}

TEST_F(RoutineTest, AConditionHoldingAReferenceIsKeptAndFreedOnce) {
  GameObject& target = world.CreateGameObject("Target");
  runner.StartCoroutine(runner.UntilTargetGone(Ref<GameObject>(target)));
  // Two frames with the target alive show that the condition is checked again and holds the
  // routine back.
  Frames(2);
  EXPECT_EQ(runner.trace, "");
  world.Destroy(target);
  Frames(2);
  EXPECT_EQ(runner.trace, "g");
}

TEST_F(RoutineTest, StoppedRoutineWakesItsWaitersNextPass) {
  RoutineHandle ticks = runner.StartCoroutine(runner.Ticks(10));
  runner.StartCoroutine(runner.Waiter(ticks));
  // The stopped routine never reaches its end, yet whoever waits for it must still be released, or
  // it would hang for ever.
  runner.StopCoroutine(ticks);
  EXPECT_FALSE(world.routines().IsRunning(ticks));
  Frames(1);
  EXPECT_EQ(runner.trace, "tw");
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGoodButDisablingDoesNot) {
  runner.StartCoroutine(runner.Ticks(100));
  runner.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(runner.trace, "tt");
  runner.gameObject().SetActive(false);
  // Switched back on before a frame runs, so the routine must have been ended by the deactivation
  // itself, not by a later check.
  runner.gameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(runner.trace, "tt") << "not restarted on reactivation";
  EXPECT_EQ(world.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  runner.StartCoroutine(runner.SelfDeactivating());
  // Active again before the next frame, which does not save the routine: "never" must not appear
  // in the trace.
  runner.gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(runner.trace, "a");
  EXPECT_EQ(world.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithAnError) {
  test::LogCapture log;
  runner.gameObject().SetActive(false);
  RoutineHandle handle = runner.StartCoroutine(runner.Ticks(1));
  EXPECT_FALSE(handle);
  // Calling Ticks only creates the routine. Its body first runs when it is started, so a refused
  // start leaves no trace.
  EXPECT_EQ(runner.trace, "");
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Coroutine couldn't be started because the game object 'Runner' is inactive!"));
}

TEST_F(RoutineTest, DestroyingTheOwnerDestroysItsFrames) {
  // The waits of 100 s cannot run out within the one frame below, so only the destruction can end
  // them.
  for (int i = 0; i < 5; ++i) runner.StartCoroutine(runner.Sleep(100));
  world.Destroy(runner.gameObject());
  Frames(1);
  EXPECT_EQ(world.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, WaitsForABackgroundLoad) {
  struct Loader : Behaviour {
    bool loaded = false;
    Routine Load() {
      auto operation = world().scenes().LoadSceneAsync("Next");
      // The load operation can be awaited directly; the routine resumes once the scene has been
      // loaded.
      co_await operation;
      loaded = true;
    }
  };
  world.scenes().Register("Next", [](World& w) {
    GameObject& keeper = w.CreateGameObject("Marker");
    (void)keeper;
  });
  GameObject& persistent = world.CreateGameObject("Loader");
  // Keeps the object through the change of scene. Without it the object would go with the old
  // scene, and its routine with it, before loaded could be set.
  world.DontDestroyOnLoad(persistent);
  Loader& loader = persistent.AddComponent<Loader>();
  loader.StartCoroutine(loader.Load());
  Frames(3);
  EXPECT_TRUE(loader.loaded);
  EXPECT_NE(world.Find("Marker"), nullptr);
}

}  // namespace
}  // namespace engine
