/*
 * Pins down how a tween ends: which callbacks fire and in what order, where the target is left,
 * and what a handle may still do afterwards. Tests make tweens through the fixture's manager,
 * advance time by a single frame or with Run, and compare the text that Record and hand-written
 * callbacks append to the shared events string. Recording often starts, or the string is cleared,
 * only after some time has run, so that it holds just the ending under test. The later tests let
 * callbacks kill, replace or create tweens in the middle of the manager's own update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/LogCapture.h"
#include "TweenFixture.h"

namespace engine {
namespace {

using TweenLifetimeTest = TweenFixture;

TEST_F(TweenLifetimeTest, ANaturalEndTellsUpdateStepCompleteThenKill) {
  Transform& target = NewTransform();
  Tween tween = tweens.LocalMove(target, {1, 0, 0}, 0.125f);
  Record(tween, "t");
  world.Step(kFrame);
  EXPECT_EQ(events, "t.update t.step t.complete t.kill ");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLifetimeTest, KillWithoutCompletingFreezesAndOnlyTellsKill) {
  Transform& target = NewTransform();
  Tween tween = tweens.LocalMove(target, {8, 0, 0}, 1).SetEase(Ease::Linear);
  // Half of a linear 1 s move to 8 leaves x at 4, and the second that runs after the kill must not
  // change that.
  Run(0.5);
  Record(tween, "t");
  tween.Kill();
  Run(1);
  EXPECT_EQ(events, "t.kill ");
  EXPECT_FLOAT_EQ(target.localPosition().x, 4);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLifetimeTest, KillCompletingJumpsToTheEndThenTellsCompleteAndKill) {
  Transform& target = NewTransform();
  Tween tween = tweens.LocalMove(target, {8, 0, 0}, 1);
  Run(0.5);
  Record(tween, "t");
  // The jump to the end writes the value but counts as neither an update nor a step, so only
  // complete and kill are told.
  tween.Kill(true);
  EXPECT_EQ(target.localPosition(), Vector3(8, 0, 0));
  EXPECT_EQ(events, "t.complete t.kill ");
}

TEST_F(TweenLifetimeTest, KillCompletingBeforeTheStartReadsTheStartFirst) {
  Transform& target = NewTransform();
  target.SetLocalEulerAngles({0, 350, 0});
  Tween turn = tweens.LocalRotate(target, {0, 10, 0}, 1).SetDelay(5);
  // This comes inside the 5 s delay, before any update has read a start. The tween has to read yaw
  // 350 now to work out its turn to 10.
  turn.Kill(true);
  EXPECT_NEAR(target.localEulerAngles().y, 10, 1e-3f);
}

TEST_F(TweenLifetimeTest, KillingADelayedCallCompletingMakesTheCall) {
  // The two calls add different amounts, so the sum tells which ones ran: 1 is only the completed
  // call, 10 only the killed one, 11 both.
  int calls = 0;
  tweens.DelayedCall(5, [&] { ++calls; }).Kill(true);
  tweens.DelayedCall(5, [&] { calls += 10; }).Kill();
  // Runs past the 5 s delay to show that neither call is still waiting to fire.
  Run(6);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenLifetimeTest, KillByTargetMatchesTheTransformNotItsObject) {
  Transform& door = NewTransform("Door");
  float other = 0;
  tweens.LocalRotate(door, {0, 90, 0}, 1);
  tweens.LocalMove(door, {1, 0, 0}, 1);
  // The transform and its game object are separate targets: two tweens hang on the first and one
  // on the second, so the KillAll counts below are 1 and then 2.
  Tween onObject = tweens.Float(door.gameObject(), other, 1, 1);
  EXPECT_EQ(tweens.KillAll(door.gameObject()), 1);
  EXPECT_FALSE(onObject.IsActive());
  Tween again = tweens.Float(door.gameObject(), other, 1, 1);
  EXPECT_EQ(tweens.KillAll(door, true), 2);
  EXPECT_EQ(door.localPosition(), Vector3(1, 0, 0));
  EXPECT_TRUE(again.IsActive());
  EXPECT_EQ(tweens.KillAll(door), 0);
}

TEST_F(TweenLifetimeTest, ATweenWhoseTargetDiedEndsSilentlyAtItsNextUpdate) {
  Transform& doomed = NewTransform("Doomed");
  Transform& survivor = NewTransform("Survivor");
  Tween onDoomed = tweens.LocalMove(doomed, {1, 0, 0}, 1);
  Tween onSurvivor = tweens.LocalMove(survivor, {1, 0, 0}, 1);
  // A delayed call has no target until SetTarget gives it one. Without that tie it would outlive
  // the doomed object and write "call " at 0.5 s.
  Tween call =
      tweens.DelayedCall(0.5f, [this] { events += "call "; }).SetTarget(doomed.gameObject());
  Record(onDoomed, "doomed");
  world.Step(kFrame);
  world.Destroy(doomed.gameObject());
  world.Step(kFrame);  // still alive this frame: destroyed at its end
  // Drops what the live frames recorded, so anything found afterwards would come from the dead
  // target's tweens.
  events.clear();
  Run(1);
  EXPECT_EQ(events, "");
  EXPECT_FALSE(onDoomed.IsActive());
  EXPECT_FALSE(call.IsActive());
  EXPECT_EQ(survivor.localPosition(), Vector3(1, 0, 0));
  EXPECT_FALSE(onSurvivor.IsActive());
  onDoomed.Kill(true);  // harmless
}

TEST_F(TweenLifetimeTest, SetTargetIsOnlyForTweensWithoutOne) {
  Transform& target = NewTransform();
  Transform& other = NewTransform("Other");
  test::LogCapture log;
  tweens.LocalMove(target, {1, 0, 0}, 1).SetTarget(other);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "SetTarget: this tween drives its own target; ignored"));
  // Zero matches show that the refused target was not attached, not merely that a warning was
  // logged.
  EXPECT_EQ(tweens.KillAll(other), 0);
}

TEST_F(TweenLifetimeTest, AnEmptyOrEndedHandleIgnoresEverything) {
  Tween empty;
  // Every setter has to hand on a usable handle even when there is no tween behind it, or the
  // chain would break at its first link.
  empty.SetEase(Ease::InQuad).SetLoops(2).OnComplete([] {}).Kill(true);
  empty.Pause();
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.duration(), 0);

  Transform& target = NewTransform();
  // A duration of 0 completes at the first update, so this handle is already dead when the next
  // tween is made.
  Tween ended = tweens.Scale(target, 2, 0);
  world.Step(kFrame);
  Tween reusing = tweens.Scale(target, 4, 1);  // may take the ended tween's id slot
  // If a handle were matched by its slot alone, these two calls would kill or delay the newer
  // tween.
  ended.Kill();
  ended.SetDelay(3);
  EXPECT_FALSE(ended.IsActive());
  EXPECT_TRUE(reusing.IsActive());
  EXPECT_FALSE(ended == reusing);
}

TEST_F(TweenLifetimeTest, WithoutAutoKillAFinishedTweenStaysUntilKilled) {
  Transform& target = NewTransform();
  Tween tween = tweens.Scale(target, 2, 0.25f).SetAutoKill(false);
  Record(tween, "t");
  Run(1);
  // A 0.25 s tween takes two frames of 0.125 s, hence two updates. The rest of the second adds
  // nothing, and no kill is told.
  EXPECT_EQ(events, "t.update t.update t.step t.complete ");
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  events.clear();
  tween.Kill(true);  // complete already: only the kill is left to tell
  EXPECT_EQ(events, "t.kill ");
}

// ---- callbacks that change tweens while the manager updates

TEST_F(TweenLifetimeTest, ATweenCanKillItselfFromItsOwnUpdate) {
  Transform& target = NewTransform();
  Tween tween = tweens.LocalMove(target, {1, 0, 0}, 1);
  Record(tween, "t");
  // Setting OnUpdate replaces the callback Record installed, so the lambda writes the same text
  // itself.
  tween.OnUpdate([&] {
    events += "t.update ";
    tween.Kill();
  });
  Run(1);
  EXPECT_EQ(events, "t.update t.kill ");
}

TEST_F(TweenLifetimeTest, KillCompletingFromTheLastUpdateCompletesOnce) {
  Transform& target = NewTransform();
  Tween tween = tweens.LocalMove(target, {1, 0, 0}, 0.125f);
  Record(tween, "t");
  tween.OnUpdate([&] {
    events += "t.update ";
    // This is already the last frame of a 0.125 s tween, so the update would go on to complete it
    // by itself. The kill gets there first: one complete, and no step.
    tween.Kill(true);
  });
  world.Step(kFrame);
  EXPECT_EQ(events, "t.update t.complete t.kill ");
}

TEST_F(TweenLifetimeTest, AKillCallbackThatKillsAgainIsNotCalledTwice) {
  Transform& target = NewTransform();
  Tween tween = tweens.LocalMove(target, {1, 0, 0}, 1);
  int kills = 0;
  // Asks for another kill both through the handle and by target. The tween must already count as
  // ended when its kill callback runs, or this would recurse.
  tween.OnKill([&] {
    ++kills;
    tween.Kill(true);
    tweens.KillAll(target);
  });
  tween.Kill();
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenLifetimeTest, OnCompleteCanKillItsTargetsTweensAndStartTheNextOne) {
  Transform& target = NewTransform();
  Tween first = tweens.LocalMove(target, {1, 0, 0}, 0.25f);
  // Five seconds long, so it cannot complete on its own within the test, and a complete in the
  // events could only come from the kill.
  Tween sibling = tweens.LocalMove(target, {0, 5, 0}, 5);
  Record(sibling, "sibling");
  first.OnComplete([&] {
    tweens.KillAll(target);  // the sibling and the completing tween itself
    tweens.LocalMove(target, {1, 2, 0}, 0.25f).SetEase(Ease::Linear);
  });
  first.OnKill([this] { events += "first.kill "; });
  Run(0.25);
  // The new tween starts next update, from where the first one ended.
  const float y = target.localPosition().y;
  // One 0.125 s frame is half of the new 0.25 s move, so y covers half of what was left to 2. The
  // start is read back rather than assumed because the sibling drove the same position.
  Run(0.125);
  EXPECT_FLOAT_EQ(target.localPosition().x, 1);
  EXPECT_FLOAT_EQ(target.localPosition().y, y + (2 - y) * 0.5f);
  EXPECT_EQ(events.find("sibling.complete"), std::string::npos);
  EXPECT_NE(events.find("first.kill sibling.kill "), std::string::npos);
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenLifetimeTest, ManyTweensMadeInsideACallbackFirstMoveNextUpdate) {
  std::vector<Transform*> targets;
  // Enough tweens to make a growing list move its contents while the update is still walking
  // through it.
  for (int i = 0; i < 1000; ++i) targets.push_back(&NewTransform());
  Transform& trigger = NewTransform("Trigger");
  Tween later;
  tweens.LocalMove(trigger, {1, 0, 0}, 0.125f).OnUpdate([&] {
    for (Transform* target : targets) tweens.Scale(*target, 2, 0.125f);
    later.Kill();  // later in this update's list: it does not move
  });
  later = tweens.LocalMove(trigger, {0, 1, 0}, 1).SetEase(Ease::Linear);
  world.Step(kFrame);
  EXPECT_EQ(trigger.localPosition().y, 0);
  EXPECT_EQ(targets[999]->localScale(), Vector3(1));
  // The new tweens last exactly one frame, so this step finishes them all, from the first to the
  // last, and nothing stays active.
  world.Step(kFrame);
  EXPECT_EQ(targets[0]->localScale(), Vector3(2));
  EXPECT_EQ(targets[999]->localScale(), Vector3(2));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenLifetimeTest, ACallbackMayReplaceItselfWhileItRuns) {
  Transform& target = NewTransform();
  Tween tween = tweens.LocalMove(target, {1, 0, 0}, 1);
  int first = 0, second = 0;
  // The inner call overwrites the very callback that is running, so the manager must keep the old
  // one alive until it returns. In 0.5 s there are four updates: the first goes to the outer
  // lambda, the other three to its replacement.
  tween.OnUpdate([&] {
    ++first;
    tween.OnUpdate([&] { ++second; });
  });
  Run(0.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
}

}  // namespace
}  // namespace engine
