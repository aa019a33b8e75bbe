/*
 * Takes a player's rating from the opened panel to what follows it: a review request to the store
 * for high ratings, an app-open ad for low ones. The manager opens the panel and slows and mutes
 * the game; the stars component gives the rating, restores the game and closes the panel. Two
 * stored numbers steer later runs, RateUsStatus for a player who has rated and ReviewShown for a
 * store already asked. The fixture wires all this to a sandbox store whose outcome can be chosen,
 * and derived fixtures change the stored state or that outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "sdk/review/SandboxStoreReview.h"
#include "shell/AppOpenCountingAds.h"
#include "shell/InAppReviewManager.h"
#include "shell/ReviewHandling.h"
#include "shell/rateUsManager.h"
#include "support/LogCapture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

// A run with the preferences, ads that count app-open requests, the store's review dialog
// and a rating panel of five stars under its manager.
class RatingTest : public ::testing::Test {
 protected:
  // Derived fixtures pass both arguments: the stored entries are in place before any component can
  // read them, and the outcome decides which step of the store's review flow fails, if one does.
  explicit RatingTest(engine::PrefsEntries stored = {}, sdk::ReviewOutcome outcome = sdk::ReviewOutcome::Works)
      : store(std::move(stored)), storeReview(outcome) {
    Services::ResetForTests();
    Services::Install(preferences);
    OutsideServices outside;
    outside.storeReview = &storeReview;
    Services::Install(outside);
    ads = engine::ObjectBuilder(world, "Ads").Add<AppOpenAds>().Finish().GetComponent<AppOpenAds>();
    review = engine::ObjectBuilder(world, "Review").Add<InAppReviewManager>().Finish()
                 .GetComponent<InAppReviewManager>();
  }
  // Services was given this fixture's preferences and store review, so it lets go of them before
  // the members are destroyed.
  ~RatingTest() override { Services::ResetForTests(); }

  // Built switched off, with every star dark. The panel is its own ReviewPannel, so closing it
  // switches off the very object that holds the stars component.
  ReviewHandling& Panel(engine::Transform* parent = nullptr) {
    engine::GameObject& panel = world.CreateGameObject("Panel", parent);
    panel.SetActive(false);
    ReviewHandling& stars = panel.AddComponent<ReviewHandling>();
    stars.ReviewPannel = &panel;
    for (int index = 0; index < 5; ++index) {
      engine::GameObject& star = world.CreateGameObject("Star" + std::to_string(index + 1), &panel.transform());
      star.SetActive(false);
      stars.AllStars.emplace_back(&star);
    }
    return stars;
  }
  rateUsManager& Manager(const std::string& name = "RateUs") {
    engine::ObjectBuilder builder(world, name);
    // The panel must exist before the manager is added, because the manager's rateUsObject has to
    // be set by the time Finish() starts it.
    ReviewHandling& stars = Panel(&builder.object().transform());
    builder.Add<rateUsManager>([&](rateUsManager& manager) { manager.rateUsObject = &stars.gameObject(); });
    return *builder.Finish().GetComponent<rateUsManager>();
  }
  ReviewHandling& Stars(rateUsManager& manager) { return *manager.rateUsObject->GetComponent<ReviewHandling>(); }
  int LitStars(const ReviewHandling& stars) {
    int lit = 0;
    // Looks at each star's own switch, not at whether it can be seen, so the count is right even
    // under a closed panel.
    for (const auto& star : stars.AllStars) lit += star->activeSelf() ? 1 : 0;
    return lit;
  }
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }
  int Stored(std::string_view key) { return prefs.GetInt(key, 0); }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager preferences{prefs, world.wallClock()};
  sdk::SandboxStoreReview storeReview;
  AppOpenAds* ads = nullptr;
  InAppReviewManager* review = nullptr;
  test::LogCapture log;
};

TEST_F(RatingTest, OpeningThePanelSlowsAndMutesTheGameUntilAStarIsGiven) {
  rateUsManager& manager = Manager();
  ASSERT_EQ(rateUsManager::instance(), &manager);
  manager.activeRateUs();
  EXPECT_TRUE(manager.rateUsObject->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(world), 0);

  // Time scale and volume come back within this call, with no frame stepped; only the closing of
  // the panel waits, until some point between 0.45 and 0.55 seconds.
  Stars(manager).FillStars(4);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(world), 1);
  Seconds(0.45);
  EXPECT_TRUE(manager.rateUsObject->activeSelf()) << "the lit stars stay on show a moment";
  Seconds(0.1);
  EXPECT_FALSE(manager.rateUsObject->activeSelf());
}

// A star's value counts from 0 for the first star: 3 and above go to the store.
TEST_F(RatingTest, HighRatingsGoToTheStoreAndLowOnesBringAnAppOpenAd) {
  struct Case {
    float fillAmount;
    int litStars;
    int reviewRequests;
    int appOpens;
  };
  // The value is cut to a whole number and one is added for the lit stars: 2.9 lights 3 and, being
  // under 3, brings the ad, while 3 lights 4 and goes to the store.
  for (const Case& c : std::vector<Case>{{0, 1, 0, 1}, {2, 3, 0, 1}, {2.9f, 3, 0, 1}, {3, 4, 1, 0}, {4, 5, 1, 0}}) {
    SCOPED_TRACE(c.fillAmount);
    // Without this, the ReviewShown left by one high rating would keep the next row from reaching
    // the store.
    prefs.DeleteAll();
    ads->appOpens = 0;
    // The store's counter runs on through all rows, so each row is judged by the difference.
    const int requestsBefore = storeReview.requests();
    // There is no manager in this test: the stars component rates without one.
    ReviewHandling& stars = Panel();
    stars.gameObject().SetActive(true);
    stars.FillStars(c.fillAmount);
    Seconds(0.1);
    EXPECT_EQ(LitStars(stars), c.litStars);
    // The same 5 is stored for each of these ratings; it marks the player as having rated and is
    // not the number of stars.
    EXPECT_EQ(Stored("RateUsStatus"), 5);
    EXPECT_EQ(storeReview.requests() - requestsBefore, c.reviewRequests);
    EXPECT_EQ(Stored("ReviewShown"), c.reviewRequests);
    EXPECT_EQ(ads->appOpens, c.appOpens);
  }
}

TEST_F(RatingTest, AFillAtOrPastTheLastStarLightsEveryStarAndNoMore) {
  rateUsManager& manager = Manager();
  // 100 is far past the five stars, so the fill must stop at the end of the list. The panel was
  // never opened, which doesn't hinder the rating.
  Stars(manager).FillStars(100);
  EXPECT_EQ(LitStars(Stars(manager)), 5);
}

TEST_F(RatingTest, TheStoreIsAskedOncePerInstall) {
  // Set ahead of the rating, as if an earlier launch had already asked the store.
  prefs.SetInt("ReviewShown", 1);
  rateUsManager& manager = Manager();
  Stars(manager).FillStars(4);
  Seconds(0.1);
  EXPECT_EQ(Stored("RateUsStatus"), 5) << "the rating is stored all the same";
  EXPECT_EQ(storeReview.requests(), 0);
  EXPECT_FALSE(log.Contains("Review requested."));
}

TEST_F(RatingTest, AWorkingReviewFlowShowsTheDialogAndDropsTheTicket) {
  review->RequestReview();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<color=yellow>Review requested.</color>"));
  // The request and the launch finish over later frames, so the dialog is looked for only after
  // some steps.
  Seconds(0.1);
  EXPECT_EQ(storeReview.dialogsShown(), 1);
  // The ticket serves one launch and must be empty once the flow has ended.
  EXPECT_FALSE(review->playReviewInfo);
  for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
}

// The desktop panel: stars pick, submit gives, "later" leaves unrated.
TEST_F(RatingTest, PickedStarsAreGivenOnlyOnSubmit) {
  rateUsManager& manager = Manager();
  manager.activeRateUs();
  ReviewHandling& stars = Stars(manager);
  stars.SubmitChosen();
  EXPECT_EQ(Stored("RateUsStatus"), 0) << "nothing is given before a star is picked";
  // ChooseStars counts from 1, unlike FillStars: 2 lights two stars here, where FillStars(2)
  // lights three. Picking only lights them and stores nothing.
  stars.ChooseStars(2);
  EXPECT_EQ(LitStars(stars), 2);
  EXPECT_EQ(Stored("RateUsStatus"), 0);
  stars.SubmitChosen();
  EXPECT_EQ(Stored("RateUsStatus"), 5);
  EXPECT_EQ(ads->appOpens, 1) << "two stars stay away from the store";
}

TEST_F(RatingTest, LaterClosesThePanelUnratedAndGivesTheGameBack) {
  rateUsManager& manager = Manager();
  manager.activeRateUs();
  // Leaves through the same restoring of time and sound as a rating does, but RateUsStatus stays
  // 0, so the player still counts as unrated.
  Stars(manager).Later();
  EXPECT_FALSE(manager.rateUsObject->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(world), 1);
  EXPECT_EQ(Stored("RateUsStatus"), 0);
}

TEST_F(RatingTest, ASecondManagerDestroysItselfAndTheFirstSurvivesSceneLoads) {
  rateUsManager& first = Manager("First");
  // The Ref turns empty when its object is destroyed, so it can be tested afterwards where a plain
  // reference would dangle. The step gives the destruction a frame to take effect.
  engine::Ref<engine::GameObject> second(&Manager("Second").gameObject());
  world.Step(kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(rateUsManager::instance(), &first);
}

class RatedPlayerTest : public RatingTest {
 protected:
  // The mark is passed through the base constructor, so it is stored before the manager starts and
  // decides whether to register.
  RatedPlayerTest() : RatingTest({{"RateUsStatus", std::int32_t{5}}}) {}
};

TEST_F(RatedPlayerTest, ARatedPlayerGetsNoManagerAndNoPanel) {
  rateUsManager& manager = Manager();
  EXPECT_FALSE(rateUsManager::instance()) << "a player who has rated registers no manager";
  // The call is still allowed on an unregistered manager; it must leave the panel closed and the
  // game at full speed.
  manager.activeRateUs();
  EXPECT_FALSE(manager.rateUsObject->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
}

class FailingReviewTest : public RatingTest, public ::testing::WithParamInterface<sdk::ReviewOutcome> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
  // used here.
  FailingReviewTest() : RatingTest({}, GetParam()) {}
};

TEST_P(FailingReviewTest, AFailedStepIsOneWarningAndTheGameGoesOn) {
  rateUsManager& manager = Manager();
  manager.activeRateUs();
  Stars(manager).FillStars(4);
  // Long enough for both the failing review flow and the panel's delayed closing, about half a
  // second after the rating.
  Seconds(0.6);
  // A failed request ends the flow before any launch, so launches stay at 0. A failed launch is
  // counted as one launch but shows no dialog. Either way exactly one of the two warnings appears.
  const bool requestFails = GetParam() == sdk::ReviewOutcome::RequestFails;
  EXPECT_EQ(log.Count("Review request failed: PlayStoreNotFound"), requestFails ? 1 : 0);
  EXPECT_EQ(log.Count("Review launch failed: ErrorLaunchingFlow"), requestFails ? 0 : 1);
  EXPECT_EQ(storeReview.launches(), requestFails ? 0 : 1);
  EXPECT_EQ(storeReview.dialogsShown(), 0);
  EXPECT_FALSE(review->playReviewInfo);
  EXPECT_EQ(Stored("RateUsStatus"), 5) << "the rating is kept";
  EXPECT_FALSE(manager.rateUsObject->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
}

// Runs the test once for each failing step, every time with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(EitherStep, FailingReviewTest,
                         ::testing::Values(sdk::ReviewOutcome::RequestFails, sdk::ReviewOutcome::LaunchFails));

}  // namespace
}  // namespace game
