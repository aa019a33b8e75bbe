/*
 * Tests sequences, which place tweens, intervals and callbacks on one timeline and play them as a
 * single tween. The first part builds small timelines from a table and compares each item's value
 * with its expected start at every frame; the rest covers callback order, killing, loops, dead
 * targets and refused operations. Tests build a sequence, step the world by hand, then look at the
 * tweened values or at the event string that Record fills. The order matters, as a sequence takes
 * no more items once it has been stepped.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "support/LogCapture.h"
#include "TweenFixture.h"

namespace engine {
namespace {

using SequenceTest = TweenFixture;

// ---- where items land on the timeline

struct TimelineCase {
  // Also becomes part of the GoogleTest name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  // Builds the sequence; `item()` makes the next item: a linear 1 s float tween.
  void (*build)(TweenManager& tweens, Sequence& sequence, const std::function<Tween()>& item);
  // Its size also sets how many items the build function may make.
  std::vector<float> starts;  // of the items, in the order they were made
  float duration;
};

void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.name; }

// TweenFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class TimelineTest : public TweenFixture, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(TimelineTest, ItemsStartWhereTheRulesPutThem) {
  const TimelineCase& timeline = GetParam();
  Transform& owner = NewTransform();
  // Sized in full before the first tween is made, because the tweens write into these floats and a
  // growing vector would move them.
  std::vector<float> values(timeline.starts.size(), 0.0f);
  int made = 0;
  Sequence sequence = tweens.NewSequence();
  timeline.build(tweens, sequence, [&] {
    // The checked at() throws if a build function makes more items than its case lists starts for.
    return tweens.Float(owner, values.at(made++), 1, 1).SetEase(Ease::Linear);
  });
  EXPECT_FLOAT_EQ(sequence.duration(), timeline.duration);
  // Goes half a second past the end to show that finished items stay at 1. Steps of 1/8 s are
  // exact in binary, so the sum carries no drift.
  for (double now = kFrame; now <= timeline.duration + 0.5; now += kFrame) {
    world.Step(kFrame);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // A linear tween from 0 to 1 over one second has a value equal to the seconds since its
      // start: with a start of 0.5, the value at 0.75 is 0.25.
      const float expected = std::clamp(float(now) - timeline.starts[i], 0.0f, 1.0f);
      EXPECT_FLOAT_EQ(values[i], expected) << timeline.name << ": item " << i << " at " << now;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TimelineTest,
    ::testing::Values(
        TimelineCase{"AppendChains",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       s.Append(item()).Append(item());
                     },
                     {0, 1}, 2},
        TimelineCase{"AppendAfterAnInterval",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       // The interval moves the end of the timeline from 1 to 1.5, and the next
                       // Append starts there.
                       s.Append(item()).AppendInterval(0.5f).Append(item());
                     },
                     {0, 1.5f}, 2.5f},
        TimelineCase{"JoinAfterAnIntervalStartsWithTheInterval",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       // Join takes the start of what was added last, here the interval at 1, not
                       // the item before it. The joined item outlasts the interval, so the end is
                       // 2.
                       s.Append(item()).AppendInterval(0.5f).Join(item());
                     },
                     {0, 1}, 2},
        TimelineCase{"JoinAfterInsertStartsWithTheInsert",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       // The insert at 0.5 is now the latest addition, so the join starts there
                       // too and both end at 1.5.
                       s.Append(item()).Insert(0.5f, item()).Join(item());
                     },
                     {0, 0.5f, 0.5f}, 1.5f},
        TimelineCase{"InsertIsAbsolute",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       // The insert lies inside the two-second interval and leaves the end at 2,
                       // so Append starts at 2, not after the inserted item.
                       s.AppendInterval(2).Insert(0.25f, item()).Append(item());
                     },
                     {0.25f, 2}, 3},
        TimelineCase{"OwnDelayBecomesAnOffset",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       // The joined item starts at 0.25 as well: it follows the delayed start, not
                       // the point where the delay began.
                       s.Append(item().SetDelay(0.25f)).Join(item());
                     },
                     {0.25f, 0.25f}, 1.25f},
        TimelineCase{"EndlessLoopsPlayOnce",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       // An endless item would leave no end to append to, so in a sequence it
                       // counts as one pass and the next item starts at 1.
                       s.Append(item().SetLoops(-1)).Append(item());
                     },
                     {0, 1}, 2},
        TimelineCase{"JoinAfterACallbackStartsAtTheCallback",
                     [](TweenManager&, Sequence& s, const std::function<Tween()>& item) {
                       // The callback has no length but still counts as the latest addition, at 1,
                       // so the join does not go back to the first item's start at 0.
                       s.Append(item()).AppendCallback([] {}).Join(item());
                     },
                     {0, 1}, 2},
        TimelineCase{"NestedSequencesKeepTheirOwnTimeline",
                     [](TweenManager& tweens, Sequence& s, const std::function<Tween()>& item) {
                       // Made before the inner items so that the order of making matches the list
                       // of starts. The inner sequence lands at 1, which puts its own items at 1
                       // and 2.
                       Tween first = item();
                       Sequence inner = tweens.NewSequence();
                       inner.Append(item()).Append(item());
                       s.Append(first).Append(inner);
                     },
                     {0, 1, 2}, 3}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) {
      return std::string(info.param.name);
    });

// ---- endings and callbacks

TEST_F(SequenceTest, ItemCallbacksComeBeforeTheSequencesOwnAtTheEnd) {
  Transform& target = NewTransform();
  float value = 0;
  Tween item = tweens.Float(target, value, 1, 0.25f);
  Record(item, "item");
  Sequence sequence = tweens.NewSequence();
  sequence.Append(item).AppendCallback([this] { events += "callback "; });
  Record(sequence, "sequence");
  // One step covers the whole quarter second, so everything fires in a single frame and the string
  // shows the order. The item completes before the callback placed at its end, and its kill comes
  // last, after that of the sequence.
  world.Step(0.25);
  EXPECT_EQ(events,
            "item.update item.step item.complete callback sequence.update sequence.step "
            "sequence.complete sequence.kill item.kill ");
  EXPECT_FALSE(item.IsActive());
}

TEST_F(SequenceTest, ChainedMovesReadTheirStartWhenTheirTurnComes) {
  // A cutter's path: out, across, and back, each move with a joined turn, pauses between.
  Transform& cutter = NewTransform("Cutter");
  Sequence path = tweens.NewSequence();
  const Vector3 points[] = {{1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
  const float yaws[] = {90, 180, 0};
  for (int i = 0; i < 3; ++i) {
    // The Join must follow its Append directly; after the interval it would start the turn with
    // the pause instead of with the move.
    path.Append(tweens.LocalMove(cutter, points[i], 0.5f).SetEase(Ease::InOutSine))
        .Join(tweens.LocalRotate(cutter, {0, yaws[i], 0}, 0.5f).SetEase(Ease::InOutSine));
    // Only between moves, so the total is 3 * 0.5 + 2 * 0.25 = 2 seconds.
    if (i < 2) path.AppendInterval(0.25f);
  }
  int completions = 0;
  path.OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(path.duration(), 2);
  // Ends exactly where the first pause does, so the cutter still rests at the first point.
  Run(0.75);
  EXPECT_EQ(cutter.localPosition(), Vector3(1, 0, 0));
  Run(0.25);  // half way along the second move
  EXPECT_NEAR(cutter.localPosition().y, 0.5f, 1e-6f);
  // Half way from 90 to 180. Had the turn read its start when it was built, at yaw 0, this would
  // be 90.
  EXPECT_NEAR(cutter.localEulerAngles().y, 135, 1e-3f);
  Run(1);
  EXPECT_EQ(cutter.localPosition(), Vector3(0, 0, 0));
  EXPECT_NEAR(cutter.localEulerAngles().y, 0, 1e-3f);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KillCompletingPlaysEveryItemToItsEndInOrder) {
  Transform& cutter = NewTransform("Cutter");
  Sequence path = tweens.NewSequence();
  path.Append(tweens.LocalMove(cutter, {1, 0, 0}, 0.5f))
      .Append(tweens.LocalMove(cutter, {1, 1, 0}, 0.5f))
      .AppendCallback([&] { events += "at end "; });
  Record(path, "path");
  // Called before any frame has run, so completing must carry both moves to their ends in turn.
  // The callback fires, but no update or step event does.
  path.Kill(true);
  EXPECT_EQ(cutter.localPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(events, "at end path.complete path.kill ");
}

TEST_F(SequenceTest, KillWithoutCompletingFreezesEveryItem) {
  Transform& target = NewTransform();
  float value = 0;
  Tween item = tweens.Float(target, value, 1, 1).SetEase(Ease::Linear);
  Record(item, "item");
  Sequence sequence = tweens.NewSequence().Append(item);
  Record(sequence, "sequence");
  Run(0.5);
  // Drops the updates of the first half second, leaving only what the kill causes.
  events.clear();
  // The copied handle refers to the same running sequence, so killing through it also ends the
  // original handle.
  Tween kept = sequence;  // as a field that holds whichever tween runs
  kept.Kill();
  Run(1);
  // Still the value from half way, although another second has passed: the item does not go on
  // alone.
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(events, "sequence.kill item.kill ");
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ThePanelPopsThenShrinksWhileItFades) {
  Transform& panel = NewTransform("OrderPanel");
  float alpha = 1;  // stands in for the panel's transparency group
  Sequence pop = tweens.NewSequence();
  // The shrink has to follow the pop, while the fade is joined to the shrink and shares its 0.3 s,
  // giving 0.5 s in all.
  pop.Append(tweens.Scale(panel, 1.1f, 0.2f))
      .Append(tweens.Scale(panel, 0, 0.3f))
      .Join(tweens.Float(panel.gameObject(), alpha, 0, 0.3f));
  int completions = 0;
  pop.OnComplete([&] { ++completions; });
  // Uses frames of 0.05 because 0.2 is no multiple of the default 0.125, which would overshoot to
  // 0.25.
  Run(0.2, 0.05);
  EXPECT_NEAR(panel.localScale().x, 1.1f, 1e-5f);
  Run(0.15, 0.05);
  // Half way through the default curve is three quarters of the way.
  EXPECT_NEAR(panel.localScale().x, 1.1f * 0.25f, 1e-5f);
  EXPECT_NEAR(alpha, 0.25f, 1e-5f);
  Run(0.15, 0.05);
  // Compared exactly, since the last frame has to land on the end value itself and not merely near
  // it.
  EXPECT_EQ(panel.localScale(), Vector3(0));
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, RestartLoopsGoBackToTheStartAndRepeatTheCallbacks) {
  Transform& target = NewTransform();
  float value = 0;
  int calls = 0, completions = 0;
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.Float(target, value, 1, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2)
      .OnComplete([&] { ++completions; });
  // The duration counts both passes of one second.
  EXPECT_FLOAT_EQ(sequence.duration(), 2);
  Run(1.5);
  // Half a second into the second pass, which began again from 0. The callback has run once, at
  // the end of the first pass.
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(calls, 1);
  Run(0.5);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Transform& target = NewTransform();
  float value = 0;
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.Float(target, value, 1, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  Run(1.25);
  // The second pass runs from 1 back to 0, so a quarter second into it the value is 1 - 0.25.
  EXPECT_FLOAT_EQ(value, 0.75f);
  Run(0.75);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstUpdate) {
  bool completed = false;
  // The returned handle is dropped at once, yet the sequence still runs: the manager keeps it
  // going, not the handle.
  tweens.NewSequence().OnComplete([&] { completed = true; });
  world.Step(kFrame);
  EXPECT_TRUE(completed);
}

// ---- targets that die

TEST_F(SequenceTest, ASequenceWithATargetEndsSilentlyWithIt) {
  Transform& panel = NewTransform("OrderPanel");
  Sequence pop = tweens.NewSequence();
  // The item has the panel as its target already; SetTarget ties the sequence itself to the
  // panel's life, unlike in the next test, where the sequence has no target and plays on.
  pop.Append(tweens.Scale(panel, 0, 1)).SetTarget(panel.gameObject());
  Record(pop, "pop");
  world.Destroy(panel.gameObject());
  world.Step(kFrame);
  // Only events after the frame of the destruction count below.
  events.clear();
  Run(1);
  EXPECT_EQ(events, "");
  EXPECT_FALSE(pop.IsActive());
}

TEST_F(SequenceTest, AnItemWhoseTargetDiedIsSkippedAndTheRestPlays) {
  Transform& doomed = NewTransform("Doomed");
  Transform& other = NewTransform("Other");
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.LocalMove(doomed, {1, 0, 0}, 0.5f))
      .Append(tweens.LocalMove(other, {2, 0, 0}, 0.5f));
  bool completed = false;
  sequence.OnComplete([&] { completed = true; });
  // Starts the first move, so its target dies in the middle of it and not before the sequence
  // begins.
  world.Step(kFrame);
  world.Destroy(doomed.gameObject());
  // Brings the total to 1.125 s, past the one-second end, so the second move has had its full
  // time.
  Run(1);
  EXPECT_EQ(other.localPosition(), Vector3(2, 0, 0));
  EXPECT_TRUE(completed);
}

// ---- what a sequence refuses

TEST_F(SequenceTest, ItemsCannotBeControlledOnTheirOwn) {
  Transform& target = NewTransform();
  float value = 0;
  Tween item = tweens.Float(target, value, 1, 1);
  Sequence sequence = tweens.NewSequence().Append(item);
  test::LogCapture log;
  item.Kill();
  item.Pause();
  // KillAll returns the number of tweens it killed; the item has this target but belongs to a
  // sequence, so it is passed over.
  EXPECT_EQ(tweens.KillAll(target), 0);
  EXPECT_TRUE(log.Contains(
      LogLevel::Warning,
      "Kill: this tween belongs to a sequence, which alone controls it; ignored"));
  Run(1);
  // Reaching 1 shows that neither the Kill nor the Pause had any effect on the item.
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequenceIsLockedOnceItStarts) {
  Transform& target = NewTransform();
  float value = 0, late = 0;
  Sequence sequence = tweens.NewSequence().Append(tweens.Float(target, value, 1, 1));
  // This first step starts the sequence and thereby locks it; the additions below come too late.
  world.Step(kFrame);
  test::LogCapture log;
  Tween offered = tweens.Float(target, late, 1, 0.5f);
  sequence.Append(offered).AppendInterval(5).AppendCallback([] {});
  // Each refused call logs its own name, so the three warnings can be told apart.
  for (const char* operation : {"Append", "AppendInterval", "AppendCallback"}) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             fmt::format("Sequence.{}: the sequence has started and is locked; "
                                         "ignored",
                                         operation)));
  }
  // Neither the offered tween nor the five-second interval has lengthened the timeline.
  EXPECT_FLOAT_EQ(sequence.duration(), 1);
  Run(0.5);
  EXPECT_EQ(late, 1);  // it ran on its own
}

TEST_F(SequenceTest, OnlyAFreshTweenCanJoinASequence) {
  Transform& target = NewTransform();
  float value = 0;
  Tween started = tweens.Float(target, value, 1, 5);
  // Starts the five-second tween while it is still far from its end, so it is refused for having
  // started, not for being over.
  world.Step(kFrame);
  Tween fresh = tweens.Float(target, value, 1, 1);
  Sequence inner = tweens.NewSequence();
  // Being held by the outer sequence does not lock the inner one, which can still take items
  // below.
  Sequence outer = tweens.NewSequence().Append(inner);
  test::LogCapture log;
  // Only the first fresh is taken. The started tween and the second fresh, by then in a sequence,
  // give the first message. Adding inner to itself, or adding the outer that already holds it,
  // would make a cycle and gives the second.
  inner.Append(started).Append(fresh).Append(fresh).Append(inner).Append(outer);
  EXPECT_EQ(log.Count("Sequence.Append: only a tween that has not started and is in no "
                      "sequence can be added; ignored"),
            2);
  EXPECT_EQ(log.Count("Sequence.Append: a sequence cannot hold itself; ignored"), 2);
  // One second, from the single accepted item; counting fresh twice would give 2.
  EXPECT_FLOAT_EQ(inner.duration(), 1);
}

}  // namespace
}  // namespace engine
