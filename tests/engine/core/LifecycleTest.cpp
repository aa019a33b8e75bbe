/*
 * Checks which hooks components get, in what order and at which point of the frame, from waking to
 * destruction and across scene loads. Recorder components write a line such as "A.Awake" to the
 * fixture's journal, and tests compare the whole list, so an extra or misplaced hook fails as
 * surely as a missing one. Waking, enabling and disabling happen inside the call that causes them,
 * while Start, updates, deferred destruction and scene changes need a Frame. Tests clear the
 * journal to leave setup lines out.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { Recorder::journal = &journal; }
  // Runs before the members are destroyed, so the world is torn down with the static pointer
  // already null and those hooks do not reach this journal.
  ~LifecycleTest() override { Recorder::journal = nullptr; }

  Recorder& Make(const std::string& name, Transform* parent = nullptr) {
    return world.CreateGameObject(name, parent).AddComponent<Recorder>();
  }
  // At 1/60 s a frame is shorter than the 0.02 s fixed step, so some frames run no fixed step at
  // all.
  void Frame() { world.Step(1.0 / 60); }

  Journal journal;
  World world;
};

TEST_F(LifecycleTest, NewObjectWakesAtOnceStartsBeforeItsFirstUpdate) {
  Make("A");
  EXPECT_EQ(journal.lines, (Lines{"A.Awake", "A.OnEnable"}));
  journal.Clear();
  Frame();
  EXPECT_EQ(journal.lines, (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabledNorStarted) {
  GameObject& object = world.CreateGameObject("A");
  object.SetActive(false);
  Recorder& recorder = object.AddComponent<Recorder>();
  recorder.SetEnabled(false);
  EXPECT_TRUE(journal.lines.empty()) << "inactive objects get no hooks";
  // Activation wakes the component even though it is disabled; OnEnable and Start wait for
  // SetEnabled(true).
  object.SetActive(true);
  EXPECT_EQ(journal.lines, (Lines{"A.Awake"}));
  Frame();
  EXPECT_EQ(journal.lines, (Lines{"A.Awake"}));
  recorder.SetEnabled(true);
  Frame();
  EXPECT_EQ(journal.lines, (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenWithoutTouchingTheirFlags) {
  Recorder& parent = Make("P");
  Recorder& child = Make("C", &parent.transform());
  Frame();
  journal.Clear();
  parent.gameObject().SetActive(false);
  EXPECT_EQ(journal.lines, (Lines{"P.OnDisable", "C.OnDisable"}));
  EXPECT_TRUE(child.gameObject().activeSelf());
  EXPECT_FALSE(child.gameObject().activeInHierarchy());
  Frame();
  EXPECT_EQ(journal.lines.size(), 2u) << "no updates while inactive";
  journal.Clear();
  parent.gameObject().SetActive(true);
  Frame();
  // Hooks go out by stage, not by object: both updates come before either late update.
  EXPECT_EQ(journal.lines, (Lines{"P.OnEnable", "C.OnEnable", "P.Update", "C.Update",
                                  "P.LateUpdate", "C.LateUpdate"}))
      << "no second Awake or Start";
}

TEST_F(LifecycleTest, DeactivateAndReactivateInOneFrame) {
  Recorder& a = Make("A");
  Frame();
  journal.Clear();
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  EXPECT_EQ(journal.lines, (Lines{"A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Recorder& parent = Make("P");
  Make("C", &parent.transform());
  Ref<Recorder> ref(parent);
  Frame();
  journal.Clear();
  world.Destroy(parent.gameObject());
  EXPECT_TRUE(ref) << "alive until the frame ends";
  Frame();
  EXPECT_FALSE(ref);
  // The doomed objects still get a full frame. In the teardown the whole hierarchy is disabled
  // before any of it gets OnDestroy.
  EXPECT_EQ(journal.lines, (Lines{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                                  "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
  EXPECT_EQ(world.Find("C", true), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsGameTime) {
  Recorder& a = Make("A");
  Ref<Recorder> ref(a);
  world.Destroy(a.gameObject(), 0.5f);
  // 29 frames are about 0.483 s, just short of the 0.5 s delay.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(ref);
  world.time().SetTimeScale(0);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(ref) << "game time is frozen";
  world.time().SetTimeScale(1);
  // The 30th frame of running time brings the clock to about 0.5 s; the second call leaves room
  // for rounding.
  Frame();
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoDestroyHook) {
  GameObject& object = world.CreateGameObject("A");
  object.SetActive(false);
  object.AddComponent<Recorder>();
  world.Destroy(object);
  Frame();
  // The object was never active, so Awake never ran, and OnDestroy is sent only to components that
  // have been awake.
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(LifecycleTest, ComponentDestroyedAloneLeavesItsObject) {
  Recorder& a = Make("A");
  Frame();
  journal.Clear();
  world.Destroy(a);
  Frame();
  EXPECT_EQ(journal.lines, (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
  ASSERT_NE(world.Find("A"), nullptr);
  EXPECT_EQ(world.Find("A")->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsBeforeTheFrameEndsAndUpdatesNextFrame) {
  struct Spawner : Behaviour {
    // Limits the spawner to one object; otherwise the second Frame would log another object's
    // waking.
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      world().CreateGameObject("Spawned").AddComponent<Recorder>();
    }
  };
  world.CreateGameObject("S").AddComponent<Spawner>();
  Frame();
  // Awake and OnEnable run inside AddComponent, in the middle of Update. Start follows in the same
  // frame, but even LateUpdate, which is still to come, leaves the newcomer out until the next
  // frame.
  EXPECT_EQ(journal.lines, (Lines{"Spawned.Awake", "Spawned.OnEnable", "Spawned.Start"}));
  journal.Clear();
  Frame();
  EXPECT_EQ(journal.lines, (Lines{"Spawned.Update", "Spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, QuitSendsQuitThenDisableThenDestroy) {
  Make("A");
  Frame();
  journal.Clear();
  world.Quit();
  // Quit does all this inside the call; no Frame is needed to finish the destruction.
  EXPECT_EQ(journal.lines, (Lines{"A.Quit", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, PauseAndFocusReachActiveObjectsOnly) {
  Make("A");
  Recorder& b = Make("B");
  b.gameObject().SetActive(false);
  journal.Clear();
  world.SendApplicationPause(true);
  world.SendApplicationFocus(false);
  EXPECT_EQ(journal.lines, (Lines{"A.Pause(true)", "A.Focus(false)"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Counter : Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Counter& counter = world.CreateGameObject("C").AddComponent<Counter>();
  // 60 frames make 1 s, or 1 / 0.02 = 50 steps. At double scale the next 60 add 100, and at scale
  // 0 they add none.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(counter.steps, 50);
  world.time().SetTimeScale(2);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(counter.steps, 150);
  world.time().SetTimeScale(0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(counter.steps, 150);
  world.time().SetTimeScale(1);
  world.Step(5.0);  // a stall: cut to the largest frame, about 16 steps
  // The cut leaves 1/3 s, which is 16.67 steps: 16 or 17, depending on the time left over from
  // earlier frames. Uncut, 5 s would have added 250.
  EXPECT_GE(counter.steps, 166);
  EXPECT_LE(counter.steps, 167);
}

TEST_F(LifecycleTest, ScenesWakeAllBeforeAnyStartAndReplaceTheOldScene) {
  world.scenes().Register("One", [](World& w) {
    w.CreateGameObject("X").AddComponent<Recorder>();
    w.CreateGameObject("Y").AddComponent<Recorder>();
  });
  world.scenes().Register("Two", [](World& w) { w.CreateGameObject("Z").AddComponent<Recorder>(); });
  Recorder& kept = Make("Kept");
  world.DontDestroyOnLoad(kept.gameObject());
  ASSERT_TRUE(world.scenes().LoadScene("One"));
  EXPECT_EQ(journal.lines, (Lines{"Kept.Awake", "Kept.OnEnable"})) << "loads wait for the frame end";
  journal.Clear();
  Frame();
  // The load happens after LateUpdate. Both new objects are awake before Pause(false) goes to
  // everyone, and their Start waits for the next frame.
  EXPECT_EQ(journal.lines, (Lines{"Kept.Start", "Kept.Update", "Kept.LateUpdate", "X.Awake",
                                  "X.OnEnable", "Y.Awake", "Y.OnEnable", "Kept.Pause(false)",
                                  "X.Pause(false)", "Y.Pause(false)"}));
  journal.Clear();
  // Scenes are numbered from 0 in the order of registration, so 1 is "Two".
  world.scenes().LoadScene(1);
  Frame();
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "Two");
  EXPECT_NE(world.Find("Kept"), nullptr);
  EXPECT_EQ(world.Find("X", true), nullptr);
  // The old scene finishes its frame first and is then taken down object by object, X completely
  // before Y; only then does Z wake. Pause(false) is not repeated on this second load.
  EXPECT_EQ(journal.lines,
            (Lines{"X.Start", "Y.Start", "Kept.Update", "X.Update", "Y.Update", "Kept.LateUpdate",
                   "X.LateUpdate", "Y.LateUpdate", "X.OnDisable", "X.OnDestroy", "Y.OnDisable",
                   "Y.OnDestroy", "Z.Awake", "Z.OnEnable"}));
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
  test::LogCapture log;
  EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(world.scenes().LoadScene(7));
  // One line for each refusal, by name and by index. Nothing has been registered here, so the
  // world keeps its initial scene, "Untitled".
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "Untitled");
}

TEST_F(LifecycleTest, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
  world.scenes().Register("Next", [](World& w) { w.CreateGameObject("N").AddComponent<Recorder>(); });
  auto load = world.scenes().LoadSceneAsync("Next");
  load->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  for (int i = 0; i < 5; ++i) Frame();
  // Progress stops at 0.9 however many frames pass; the last tenth stands for activation, which is
  // what the flag holds back.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(journal.lines.empty()) << "built but not awake";
  load->SetAllowSceneActivation(true);
  Frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(journal.lines, (Lines{"N.Awake", "N.OnEnable", "N.Pause(false)"}));
}

}  // namespace
}  // namespace engine
