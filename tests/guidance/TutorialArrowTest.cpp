/*
 * Drives the tutorial arrow through its eighteen steps and the repeating work cycle after them,
 * and checks what the player sees and hears. The fixture builds a small scene with one target,
 * message and clip per step; tests report steps with NextTarget and let time pass with Frames.
 * Completing the last step ends the guided part and returns the index to step 3, after which the
 * arrow and message stay hidden until an idle hint or a reward brings them back. A derived fixture
 * adds a recording sound device for the clip tests.
 */
#include "guidance/TutorialArrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "support/LogCapture.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "guidance/RecordedSounds.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

constexpr int kSteps = 18;
// After the guided tutorial the arrow follows the work cycle from the dough step on.
constexpr int kCycleStartStep = 3;
// Steps count from zero, so the eighteenth is 17.
constexpr int kLastStep = kSteps - 1;
// An exact binary fraction, so idle time adds up to whole seconds without drift.
constexpr double kFrame = 0.125;

// Each step gets its own text and clip name, so a wrong index shows up as a mismatch.
std::string Message(int step) { return "message " + std::to_string(step); }
std::string ClipName(int step) { return "clip " + std::to_string(step); }

// The guided tutorial of a scene: eighteen targets in a row, each with a switched-off
// highlight, a message and a clip per step, the message box up, the hint down.
class TutorialArrowTest : public ::testing::Test {
 protected:
  TutorialArrowTest() {
    // Clears what an earlier test may have left in the static slots before this scene's objects
    // wake.
    Services::ResetForTests();
    for (int step = 0; step < kSteps; ++step) {
      // Targets stand two units apart, so step 3 is at x = 6 and no two steps share a position.
      GameObject& target = engine::ObjectBuilder(world, "Target" + std::to_string(step))
                               .At({2.0f * step, 0, 5})
                               .Add<engine::Outline>([](engine::Outline& o) { o.SetEnabled(false); })
                               .Finish();
      targets.push_back(&target);
    }
    hint = &engine::ObjectBuilder(world, "Hint").Inactive().Finish();
    textParent = &engine::ObjectBuilder(world, "TutorialBox").Finish();
    text = engine::ObjectBuilder(world, "TutorialText", *textParent)
               .Add<engine::Text>()
               .Finish()
               .GetComponent<engine::Text>();
    player = &engine::ObjectBuilder(world, "Player").At({0, 0, -5}).Finish();
    arrow = engine::ObjectBuilder(world, "TutorialArrow")
                .Add<engine::SpriteRenderer>()
                .Add<TutorialArrow>([this](TutorialArrow& a) {
                  // Runs as the arrow is being set up, so the targets, box, text and player have
                  // to exist by now. The sprite renderer is added first for the same reason: it is
                  // fetched here with GetComponent.
                  for (int step = 0; step < kSteps; ++step) {
                    a.targets.push_back(&targets[std::size_t(step)]->transform());
                    a.tutorialMessages.push_back(Message(step));
                    a.audioClips.push_back(test::SilentClip(ClipName(step)));
                  }
                  a.hint = hint;
                  a.arrowSpriteRenderer = a.GetComponent<engine::SpriteRenderer>();
                  a.player = &player->transform();
                  a.textParent = textParent;
                  a.tutorialText = text;
                })
                .Finish()
                .GetComponent<TutorialArrow>();
  }

  // Eight frames make one second, so 80 frames are 10 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // Reports every step from the current one up to `last`, in order.
  void DoStepsThrough(int last) {
    for (int step = arrow->currentIndex; step <= last; step = arrow->currentIndex) {
      arrow->NextTarget(step);
      // Leaves right after reporting `last`. Reporting step 17 can put the index back to 3, which
      // is below `last`, so without this the loop would go round the cycle forever.
      if (step == last) return;
    }
  }
  void CompleteTutorial() {
    DoStepsThrough(kLastStep);
    // A failed assert leaves only this helper; the calling test still goes on.
    ASSERT_FALSE(arrow->tutorialActive);
  }
  bool Highlighted(int step) const {
    return targets[std::size_t(step)]->GetComponent<engine::Outline>()->enabled();
  }
  bool ArrowShown() const { return arrow->arrowSpriteRenderer->enabled(); }
  Vector3 TargetPosition(int step) const {
    return targets[std::size_t(step)]->transform().position();
  }
  Vector3 ArrowPosition() const { return arrow->transform().position(); }

  engine::World world;
  test::LogCapture log;
  // The world owns these objects. The pointers hold only while nothing destroys them.
  std::vector<GameObject*> targets;
  GameObject* hint = nullptr;
  GameObject* textParent = nullptr;
  engine::Text* text = nullptr;
  GameObject* player = nullptr;
  TutorialArrow* arrow = nullptr;
};

TEST_F(TutorialArrowTest, TheIndexFollowsTheReportedStepAndTheHighlightMovesWithIt) {
  struct Case {
    int from;
    int reported;
    int to;
  };
  // The new index is the reported step plus one, whatever the old index was: from 2, reporting 5
  // gives 6, and from 9, reporting 3 goes back to 4.
  const Case cases[] = {{0, 0, 1}, {2, 5, 6}, {10, 10, 11}, {9, 3, 4}, {16, 16, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " reporting " + std::to_string(c.reported));
    arrow->currentIndex = c.from;
    // Setting the index by hand moves no highlight, so the old step's outline is switched on here
    // to show that NextTarget switches it off.
    targets[std::size_t(c.from)]->GetComponent<engine::Outline>()->SetEnabled(true);
    log.Clear();
    arrow->NextTarget(c.reported);
    EXPECT_EQ(arrow->currentIndex, c.to);
    EXPECT_FALSE(Highlighted(c.from));
    EXPECT_TRUE(Highlighted(c.to));
    EXPECT_EQ(text->text, Message(c.to));
    // The message is logged at error level and has no space before "Target": from 2 reporting 5
    // reads "Tutorial Next Target Called: 2Target 5".
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Tutorial Next Target Called: " + std::to_string(c.from) + "Target " +
                                 std::to_string(c.reported)));
    targets[std::size_t(c.to)]->GetComponent<engine::Outline>()->SetEnabled(false);
  }
  EXPECT_TRUE(arrow->tutorialActive);
}

TEST_F(TutorialArrowTest, TheLastStepCompletesTheTutorial) {
  // Reports steps 0 to 16, which leaves the index on 17 with that step not yet reported.
  DoStepsThrough(kLastStep - 1);
  ASSERT_EQ(arrow->currentIndex, kLastStep);
  EXPECT_FALSE(log.Contains("Tutorial Complete!"));

  arrow->NextTarget(kLastStep);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Tutorial Complete!"));
  EXPECT_FALSE(arrow->tutorialActive);
  EXPECT_FALSE(ArrowShown());
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_FALSE(textParent->activeSelf());
  // The cycle goes back to the dough step, not to step 0, and the text is already updated although
  // its box is hidden.
  EXPECT_EQ(arrow->currentIndex, kCycleStartStep);
  EXPECT_EQ(text->text, Message(kCycleStartStep));
}

TEST_F(TutorialArrowTest, TheHintShowsOnlyAtTheFirstCompletion) {
  CompleteTutorial();
  // Hidden by hand, so that a second completion showing it again would be noticed.
  hint->SetActive(false);
  DoStepsThrough(kLastStep);
  EXPECT_EQ(log.Count("Tutorial Complete!"), 2);
  EXPECT_EQ(arrow->currentIndex, kCycleStartStep);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(TutorialArrowTest, AnEarlyLastStepParksTheArrowUntilTheNextReport) {
  CompleteTutorial();
  // The index restarted at 3, so this reports 3, 4 and 5 and leaves it on 6. Reporting 17 from
  // there does not complete the round but moves the index to 18, one past the last target, where
  // there is no message.
  DoStepsThrough(5);
  arrow->NextTarget(kLastStep);
  EXPECT_EQ(arrow->currentIndex, kSteps);
  EXPECT_EQ(text->text, "");

  const Vector3 parked = ArrowPosition();
  Frames(200);  // 25 s: past the idle delay, yet no hint out here
  EXPECT_EQ(ArrowPosition(), parked);
  EXPECT_FALSE(log.Contains("Auto hint shown after 10 seconds"));

  // The parked round completes on this report, whatever step it names. The index therefore becomes
  // 3, not the 4 that reporting step 3 would otherwise give.
  arrow->NextTarget(kCycleStartStep);
  EXPECT_EQ(log.Count("Tutorial Complete!"), 2);
  EXPECT_EQ(arrow->currentIndex, kCycleStartStep);
}

TEST_F(TutorialArrowTest, AfterTheTutorialTenIdleSecondsBringTheArrowAndMessageBack) {
  CompleteTutorial();
  // One frame short of the delay, to show that the hint does not come early.
  Frames(79);  // 9.875 s
  EXPECT_FALSE(ArrowShown());
  EXPECT_FALSE(textParent->activeSelf());
  EXPECT_FALSE(arrow->hintShown());

  Frames(1);  // 10 s
  EXPECT_TRUE(ArrowShown());
  EXPECT_TRUE(textParent->activeSelf());
  EXPECT_EQ(log.Count("Auto hint shown after 10 seconds"), 1);
  Frames(100);
  EXPECT_EQ(log.Count("Auto hint shown after 10 seconds"), 1) << "shown once until a step";

  // The next step hides neither; its own idle time starts from nothing.
  arrow->NextTarget(arrow->currentIndex);
  EXPECT_TRUE(ArrowShown());
  EXPECT_TRUE(textParent->activeSelf());
  EXPECT_FALSE(arrow->hintShown());
  // Another 9.875 s without a second hint shows that the step set the idle time back to zero.
  Frames(79);
  EXPECT_EQ(log.Count("Auto hint shown after 10 seconds"), 1);
  Frames(1);
  EXPECT_EQ(log.Count("Auto hint shown after 10 seconds"), 2);
}

TEST_F(TutorialArrowTest, TheIdleHintTextIsTheSameWhateverTheDelay) {
  CompleteTutorial();
  arrow->autoHintDelay = 2;
  // 16 frames are 2 s, the shortened delay. The log line is a fixed text and still says 10
  // seconds.
  Frames(16);
  EXPECT_EQ(log.Count("Auto hint shown after 10 seconds"), 1);
}

TEST_F(TutorialArrowTest, NoIdleHintWhileTheTutorialIsGuided) {
  Frames(400);  // 50 s
  EXPECT_FALSE(arrow->hintShown());
  EXPECT_FALSE(log.Contains("Auto hint shown after 10 seconds"));
}

TEST_F(TutorialArrowTest, TheArrowHoversAtTheStartOffsetThenAtTheFollowOffset) {
  // Without the bob the arrow comes to rest, so its place can be compared exactly. 40 frames give
  // it 5 s to glide there.
  arrow->bounceHeight = 0;
  Frames(40);
  EXPECT_LT(glm::distance(ArrowPosition(), TargetPosition(0) + Vector3(0, 2, 0)), 1e-3f);

  arrow->NextTarget(0);
  Frames(40);
  EXPECT_LT(glm::distance(ArrowPosition(), TargetPosition(1) + Vector3(0, 0.7f, 0)), 1e-3f);

  // Moves the arrow 0.61 sideways at the same target, and only until the next step is reported.
  arrow->changeOffset();
  Frames(40);
  EXPECT_LT(glm::distance(ArrowPosition(), TargetPosition(1) + Vector3(-0.61f, 0.7f, 0)), 1e-3f);

  arrow->NextTarget(1);
  Frames(40);
  EXPECT_LT(glm::distance(ArrowPosition(), TargetPosition(2) + Vector3(0, 0.7f, 0)), 1e-3f)
      << "every step puts the follow offset back";
}

TEST_F(TutorialArrowTest, TheArrowBobsThreeTenthsEitherWayWithAPeriodOfPi) {
  arrow->moveSpeed = 1000;  // reaches its goal every frame
  // Both start outside the range of the bob, so the first frame replaces them.
  float highest = -1;
  float lowest = 1;
  for (int frame = 1; frame <= 100; ++frame) {
    Frames(1);
    const float bob = ArrowPosition().y - TargetPosition(0).y - 2;
    // The bob is 0.3 * sin(2t). At frame 6, t is 0.75 s and the bob about 0.299. 100 frames cover
    // 12.5 s, nearly four periods, enough to come within 0.01 of both ends.
    EXPECT_NEAR(bob, 0.3f * std::sin(2 * float(frame * kFrame)), 1e-4f) << "frame " << frame;
    highest = std::max(highest, bob);
    lowest = std::min(lowest, bob);
  }
  EXPECT_NEAR(highest, 0.3f, 0.01f);
  EXPECT_NEAR(lowest, -0.3f, 0.01f);
}

TEST_F(TutorialArrowTest, TheArrowTurnsToThePlayerAboutTheVerticalOnly) {
  player->transform().SetPosition({-20, 8, 4});  // above the arrow: no tilt all the same
  arrow->bounceHeight = 0;
  Frames(80);
  Vector3 toPlayer = player->transform().position() - ArrowPosition();
  // Drops the height difference, since the arrow turns about the vertical axis only. A dot product
  // above 0.9999 then means it faces the player to within about one degree.
  toPlayer.y = 0;
  const Vector3 forward = arrow->transform().forward();
  EXPECT_NEAR(forward.y, 0, 1e-4f);
  EXPECT_GT(glm::dot(forward, glm::normalize(toPlayer)), 0.9999f);
}

TEST_F(TutorialArrowTest, ARewardShowsTheArrowAndMessageAndTheNextStepKeepsThem) {
  CompleteTutorial();
  arrow->OnReward();
  EXPECT_TRUE(ArrowShown());
  EXPECT_TRUE(textParent->activeSelf());
  arrow->NextTarget(arrow->currentIndex);
  EXPECT_TRUE(ArrowShown());
  EXPECT_TRUE(textParent->activeSelf());
}

TEST_F(TutorialArrowTest, AMissingMessageShowsNothingAndAMissingTextBoxIsLeftAlone) {
  // Keeps messages 0 to 3. Reporting step 3 moves on to step 4, the first without a message, and
  // the old text must not stay.
  arrow->tutorialMessages.resize(4);
  DoStepsThrough(3);
  EXPECT_EQ(text->text, "") << "step 4 has no message";

  text->text = "left alone";
  arrow->tutorialText = nullptr;
  arrow->NextTarget(4);
  EXPECT_EQ(arrow->currentIndex, 5);
  EXPECT_EQ(text->text, "left alone");
}

// Asks for a rewarded ad and keeps the reward, to be earned when the test says so.
class HeldRewardAds : public AdsManager {
 public:
  // Shows no ad. Keeping the callback lets a test look at the time between the request and the
  // reward.
  void ShowRewardedWithMediation(RewardCallback onReward) override { reward = std::move(onReward); }
  RewardCallback reward;
};

TEST_F(TutorialArrowTest, TheHintButtonShowsTheArrowOnceTheRewardIsEarned) {
  auto& ads = engine::ObjectBuilder(world, "Ads").Add<HeldRewardAds>().Finish();
  auto& held = *ads.GetComponent<HeldRewardAds>();
  CompleteTutorial();
  arrow->HintOn();
  EXPECT_FALSE(ArrowShown()) << "nothing before the reward";
  ASSERT_TRUE(held.reward);
  held.reward();
  EXPECT_TRUE(ArrowShown());
  EXPECT_TRUE(textParent->activeSelf());
}

TEST_F(TutorialArrowTest, ARewardEarnedAfterTheArrowIsGoneDoesNothing) {
  auto& ads = engine::ObjectBuilder(world, "Ads").Add<HeldRewardAds>().Finish();
  auto& held = *ads.GetComponent<HeldRewardAds>();
  arrow->HintOn();
  // The reward callback outlives the arrow. The frame lets the destruction happen before the
  // callback is called.
  world.Destroy(arrow->gameObject());
  Frames(1);
  ASSERT_TRUE(held.reward);
  // Nothing is checked afterwards: the test passes if the call returns without touching the
  // destroyed arrow.
  held.reward();
}

class TutorialArrowClipTest : public TutorialArrowTest {
 protected:
  // The base fixture has already built the arrow, but no frame has run yet. The sound manager is
  // therefore in place when the first step's clip is due.
  TutorialArrowClipTest() : sounds(world) {}
  // The clips played by the interface source once this frame is over.
  std::vector<std::string> ClipsAfterFrame() {
    // A play reaches the device in the audio step of a frame, so one has to run before the clips
    // are taken.
    Frames(1);
    return sounds.TakeClips();
  }
  using Clips = std::vector<std::string>;
  test::RecordedSounds sounds;
};

TEST_F(TutorialArrowClipTest, EachStepPlaysItsClipOnceAndASharedClipIsNotReplayed) {
  // Steps 1 and 2 now hold the same clip object, so moving from one to the other must not start it
  // again.
  arrow->audioClips[2] = arrow->audioClips[1];
  EXPECT_EQ(ClipsAfterFrame(), Clips{ClipName(0)}) << "the first step at the start";
  arrow->NextTarget(0);
  EXPECT_EQ(ClipsAfterFrame(), Clips{ClipName(1)});
  arrow->NextTarget(1);
  EXPECT_EQ(ClipsAfterFrame(), Clips{}) << "step 2 shares step 1's clip";
  arrow->NextTarget(2);
  EXPECT_EQ(ClipsAfterFrame(), Clips{ClipName(3)});
}

TEST_F(TutorialArrowClipTest, AfterTheTutorialStepsAreSilentUntilTheMessageShowsAgain) {
  CompleteTutorial();
  // Throws away whatever started up to here, so the next check sees only its own step.
  ClipsAfterFrame();
  arrow->NextTarget(3);
  EXPECT_EQ(ClipsAfterFrame(), Clips{});

  arrow->OnReward();
  EXPECT_EQ(ClipsAfterFrame(), Clips{}) << "showing the box plays nothing by itself";
  // The reward has brought the message box back, so steps are heard again: reporting 4 moves to
  // step 5 and plays its clip.
  arrow->NextTarget(4);
  EXPECT_EQ(ClipsAfterFrame(), Clips{ClipName(5)});
}

TEST_F(TutorialArrowClipTest, AStepWithoutAClipPlaysNothing) {
  // Leaves only the first step's clip. Step 1 has none and stays silent, but its message still
  // appears.
  arrow->audioClips.resize(1);
  ClipsAfterFrame();
  arrow->NextTarget(0);
  EXPECT_EQ(ClipsAfterFrame(), Clips{});
  EXPECT_EQ(text->text, Message(1));
}

}  // namespace
}  // namespace game
