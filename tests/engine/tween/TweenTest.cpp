/*
 * Exercises what tweens do in ordinary use: curves, delays, loops, pausing, game and real time,
 * floats driven by reference, through accessors or through member functions, and moves in local
 * and world space. Tests make tweens on fresh transforms, run the world for a stretch and compare
 * the driven values with ones worked out by hand; linear easing, where set, makes a value midway a
 * plain fraction of the way. Bad durations, end values and frame times are fed in as well, to show
 * what they do to the tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "support/LogCapture.h"
#include "TweenFixture.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

// Something to own the floats a tween drives.
struct Holder {
  Transform& owner;
  float value = 0;
};

// A component with a float property, like a canvas group's alpha.
class Fader : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  // Clamps what it is given, so a value past either end is stored as 0 or 1.
  void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

 private:
  float alpha_ = 1;
};

TEST_F(TweenTest, MovesWithTheDefaultCurveAndLandsExactlyOnTheEnd) {
  Transform& target = NewTransform();
  Tween move = tweens.LocalMove(target, {2, -4, 8}, 1);
  Run(0.5);
  // OutQuad at p = 0.5 covers three quarters of the way.
  EXPECT_FLOAT_EQ(target.localPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(target.localPosition().y, -3);
  EXPECT_FLOAT_EQ(target.localPosition().z, 6);
  EXPECT_TRUE(move.IsPlaying());
  Run(0.5);
  // Compared exactly, unlike the values midway: the last update must write the end value itself,
  // not a sum that comes close to it.
  EXPECT_EQ(target.localPosition(), Vector3(2, -4, 8));
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, ReadsItsStartValuesWhenItsDelayEnds) {
  Transform& target = NewTransform();
  tweens.LocalMove(target, {10, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Run(0.25);
  EXPECT_EQ(target.localPosition(), Vectors::zero);  // untouched while waiting
  target.SetLocalPosition({4, 0, 0});
  // The first 0.25 s uses up the delay and the other 0.5 s is half the move, so x is 4 + (10 - 4)
  // / 2 = 7.
  Run(0.25 + 0.5);
  EXPECT_FLOAT_EQ(target.localPosition().x, 7);  // halfway from 4, not from 0
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
  Transform& target = NewTransform();
  float scaled = 0, unscaled = 0;
  // The float is driven in place, so it has to outlive its tween; the transform only serves as the
  // tween's target.
  tweens.Float(target, scaled, 1, 0.5f);
  tweens.Float(target, unscaled, 1, 0.5f).SetUpdate(true);
  bool realTimeCall = false, gameTimeCall = false;
  // Delayed calls run on real time unless the third argument is false, the opposite of the float
  // tweens above, which need SetUpdate(true) for it.
  tweens.DelayedCall(0.5f, [&] { realTimeCall = true; });
  tweens.DelayedCall(0.5f, [&] { gameTimeCall = true; }, false);
  world.time().SetTimeScale(0);
  Run(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_TRUE(realTimeCall);
  EXPECT_FALSE(gameTimeCall);
  world.time().SetTimeScale(1);
  // With the scale back at 1, half a second is just what the frozen tween and call still need,
  // which shows the stop cost them no time.
  Run(0.5);
  EXPECT_EQ(scaled, 1);
  EXPECT_TRUE(gameTimeCall);
}

TEST_F(TweenTest, TheManagersTimeScaleSpeedsUpBothClocks) {
  Transform& target = NewTransform();
  float scaled = 0, unscaled = 0;
  tweens.Float(target, scaled, 1, 1);
  tweens.Float(target, unscaled, 1, 1).SetUpdate(true);
  tweens.SetTimeScale(2);
  tweens.SetTimeScale(-1);  // ignored
  // At double speed 0.5 s counts as the full 1 s on both clocks. Had the -1 replaced the 2,
  // neither value would have reached 1.
  Run(0.5);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, UnusableDurationsCompleteOnTheFirstUpdate) {
  // Zero is a proper duration and logs nothing; the other three bring one warning each. All four
  // complete at the first update.
  const float durations[] = {0, -1, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
  for (float duration : durations) {
    Transform& target = NewTransform();
    // Made anew for each duration, so the line count starts from zero.
    test::LogCapture log;
    bool completed = false;
    tweens.Scale(target, 3, duration).OnComplete([&] { completed = true; });
    EXPECT_EQ(log.Lines().size(), duration == 0 ? 0u : 1u) << duration;
    world.Step(kFrame);
    EXPECT_TRUE(completed) << duration;
    EXPECT_EQ(target.localScale(), Vector3(3)) << duration;
  }
}

TEST_F(TweenTest, NonFiniteEndValuesAreRefused) {
  Transform& target = NewTransform();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  test::LogCapture log;
  // One entry for each kind of end value: a vector, a uniform scale, a quaternion and a single
  // axis.
  Tween refused[] = {tweens.LocalMove(target, {nan, 0, 0}, 1),
                     tweens.Scale(target, std::numeric_limits<float>::infinity(), 1),
                     tweens.LocalRotate(target, Quaternion(nan, 0, 0, 0), 1),
                     tweens.ScaleY(target, nan, 1)};
  for (Tween& tween : refused) {
    EXPECT_FALSE(tween.IsActive());
    tween.SetEase(Ease::InQuad).SetDelay(1).OnComplete([] {}).Kill(true);  // all harmless
  }
  // Four refusals, four warnings: the setters called on the dead handles above must not add lines
  // of their own.
  EXPECT_EQ(log.Lines().size(), 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "LocalMove: the end value is not a finite number; no tween made"));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, BadFrameTimesAdvanceNothing) {
  Transform& target = NewTransform();
  float value = 0;
  tweens.Float(target, value, 1, 1).SetEase(Ease::Linear);
  // The first argument is game time and the second real time, each judged by itself. NaN advances
  // nothing here, while the 0.25 in the next call still counts although the time beside it is
  // infinite.
  tweens.Update(std::numeric_limits<float>::quiet_NaN(), -1);
  tweens.Update(0.25f, std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, RestartLoopsStepEachTimeAndCompleteOnce) {
  Transform& target = NewTransform();
  float value = 0;
  Tween tween = tweens.Float(target, value, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3);
  Record(tween, "t");
  // Six frames of 0.125 s: four fill the first 0.5 s loop, two go halfway into the second.
  Run(0.75);
  EXPECT_FLOAT_EQ(value, 0.5f);  // back at the start of loop 2, half way through it
  // The duration covers all the loops, 3 times 0.5 s.
  EXPECT_FLOAT_EQ(tween.duration(), 1.5f);
  Run(0.75);
  EXPECT_EQ(value, 1);
  // Each loop is four updates and a step; complete and kill follow the last step only.
  EXPECT_EQ(events,
            "t.update t.update t.update t.update t.step t.update t.update t.update t.update "
            "t.step t.update t.update t.update t.update t.step t.complete t.kill ");
}

TEST_F(TweenTest, YoyoLoopsComeBackAndAnEvenCountEndsAtTheStart) {
  Transform& target = NewTransform();
  float value = 0;
  tweens.Float(target, value, 8, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // One second out to 8, then a quarter of the way back: 8 - 2 = 6.
  Run(1.25);
  EXPECT_FLOAT_EQ(value, 6);
  Run(0.75);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  Transform& target = NewTransform();
  float value = 0;
  int steps = 0;
  Tween tween = tweens.Float(target, value, 1, 0.25f).SetLoops(-1).OnStepComplete([&] { ++steps; });
  // Two seconds hold eight loops of 0.25 s, so each loop has to report its step exactly once.
  Run(2);
  EXPECT_EQ(steps, 8);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_TRUE(std::isinf(tween.duration()));
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayResumesWhereItStopped) {
  Transform& target = NewTransform();
  float value = 0;
  Tween tween = tweens.Float(target, value, 1, 1).SetEase(Ease::Linear);
  Run(0.25);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  // This second must not count. After Play the tween goes on from 0.25 s, and 0.5 s more brings it
  // to 0.75.
  Run(1);
  EXPECT_FLOAT_EQ(value, 0.25f);
  tween.Play();
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, AFloatBehindAccessorsIsReadAtTheStartAndWrittenEachUpdate) {
  Transform& target = NewTransform();
  Holder holder{target, 2};
  int reads = 0;
  tweens
      .Float(
          target, [&] {
            ++reads;
            return holder.value;
          }, [&](float v) { holder.value = v; }, 6,
          1)
      .SetEase(Ease::Linear)
      .SetDelay(0.25f);
  holder.value = 4;  // what the getter sees at the start
  // The delay takes 0.25 s and the remaining 0.5 s is half the tween: halfway from 4 to 6 is 5.
  // Read when the tween was made, the start would have been 2 and the result 4.
  Run(0.75);
  EXPECT_EQ(reads, 1);
  EXPECT_FLOAT_EQ(holder.value, 5);
}

TEST_F(TweenTest, AMemberPropertyTakesOneLine) {
  Fader& fader = NewTransform().gameObject().AddComponent<Fader>();
  // The accessors are template arguments, so only the component is passed. It is both the object
  // they are called on and the target that KillAll finds below.
  Tween fade = tweens.Float<&Fader::alpha, &Fader::SetAlpha>(fader, 0, 1).SetEase(Ease::Linear);
  Run(0.25);
  EXPECT_FLOAT_EQ(fader.alpha(), 0.75f);
  EXPECT_EQ(tweens.KillAll(fader), 1);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, BigOrStatefulSettersWorkAsWell) {
  Transform& target = NewTransform();
  float value = 0;
  int calls = 0;
  std::function<void(float)> wrapped = [&value](float v) { value = v; };
  tweens.Float(target, [] { return 0.0f; }, wrapped, 1, 1).SetEase(Ease::Linear);
  // A mutable lambda can only be called through a non-const object, so the tween must keep its
  // setter as one. Four frames in 0.5 s make four calls.
  tweens.Float(target, [] { return 0.0f; }, [&calls](float) mutable { ++calls; }, 1, 1);
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(calls, 4);
}

TEST_F(TweenTest, ASetterMayMakeTweensWhileItRuns) {
  Transform& target = NewTransform();
  float value = 0;
  // Small enough to be kept inside the tween, which moves as the new tweens arrive.
  auto setter = [this, &value](float v) {
    for (int i = 0; i < 200; ++i) tweens.Scale(NewTransform("Other"), 2, 1);
    value = v;  // reads its captures after that
  };
  // Guards the premise of the test: a setter too big for the tween's own storage would not move
  // along with it, and the case would go untested.
  static_assert(FloatSetter::kFits<decltype(setter)>);
  tweens.Float(target, [] { return 0.0f; }, setter, 1, 1);
  Run(0.25);
  EXPECT_GT(value, 0);
  // Two frames with 200 new tweens each, plus the tween that owns the setter.
  EXPECT_EQ(tweens.ActiveCount(), 401);
}

TEST_F(TweenTest, SwitchingClocksKeepsTheTimeAlreadyRun) {
  Transform& target = NewTransform();
  float value = 0;
  Tween tween = tweens.Float(target, value, 1, 1).SetEase(Ease::Linear);
  world.time().SetTimeScale(0.5f);
  Run(0.5);  // a quarter of a second of game time
  tween.SetUpdate(true);
  // Half a second at half speed gave 0.25 s of game time; another 0.25 s of real time makes 0.5 of
  // the 1 s tween.
  Run(0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, ScaleAxisLeavesTheOtherAxesAlone) {
  Transform& shutter = NewTransform("ShopShutter");
  shutter.SetLocalScale({2, 1, 3});
  tweens.ScaleY(shutter, 0, 0.5f).SetEase(Ease::InOutSine);
  // InOutSine is at one half at its midpoint, so y is halfway between 1 and 0.
  Run(0.25);
  EXPECT_FLOAT_EQ(shutter.localScale().y, 0.5f);
  Run(0.25);
  EXPECT_EQ(shutter.localScale(), Vector3(2, 0, 3));
}

TEST_F(TweenTest, MoveWorksInWorldSpaceUnderAParent) {
  Transform& parent = NewTransform("Parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale(Vector3(2));
  Transform& child = world.CreateGameObject("Child", &parent).transform();
  tweens.Move(child, {14, 2, 0}, 0.5f);
  Run(0.5);
  EXPECT_NEAR(child.position().x, 14, 1e-5f);
  EXPECT_NEAR(child.position().y, 2, 1e-5f);
  // The parent sits at x = 10 with scale 2, so world x 14 is (14 - 10) / 2 = 2 locally.
  EXPECT_NEAR(child.localPosition().x, 2, 1e-5f);
}

}  // namespace
}  // namespace engine
