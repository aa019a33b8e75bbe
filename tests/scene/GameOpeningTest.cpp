/*
 * Plays the shop's opening in simulated time and checks what appears, which ads are asked for and
 * what is stored. The stored preferences choose the path: a first launch with the cut scene, a
 * later launch that goes straight to the offer, or one with ads removed. A test sets remote values
 * first, then makes the controller, and only the world steps after that let the opening run.
 * Results are read from the active state of scene objects, the ad counters and the stored keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "scene/GamePLayManager.h"
#include "shell/rateUsManager.h"
#include "support/LogCapture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

// Counts the requests instead of showing anything, so a test can tell one request from none or
// several.
class OpeningAds : public AdsManager {
 public:
  int topBanners = 0;
  int mediumRects = 0;
  int interstitials = 0;
  void ShowTopBannerWithMediation() override { ++topBanners; }
  void ShowMediumRect() override { ++mediumRects; }
  void ShowInterstitialWithMediation() override { ++interstitials; }
};

// The shop's opening over a stored file: ads that count, remote values, and a controller
// with the scene objects its opening shows and hides.
class GameOpeningTest : public ::testing::Test {
 protected:
  // The entries fill the store before the preferences are built on it, so the opening sees them as
  // left by an earlier run.
  explicit GameOpeningTest(engine::PrefsEntries stored = {}) : store(std::move(stored)) {
    Services::ResetForTests();
    Services::Install(preferences);
    ads = engine::ObjectBuilder(world, "Ads").Add<OpeningAds>().Finish().GetComponent<OpeningAds>();
    remote = engine::ObjectBuilder(world, "Remote").Add<FirebaseData>().Finish().GetComponent<FirebaseData>();
  }
  ~GameOpeningTest() override { Services::ResetForTests(); }

  // Starting hidden means that a later active state proves the opening showed the object.
  engine::GameObject& Hidden(const std::string& name) {
    engine::GameObject& object = world.CreateGameObject(name);
    object.SetActive(false);
    return object;
  }
  // The fields are filled while the component is being added, and nothing runs until the caller
  // steps the world.
  GamePLayManager& Controller() {
    engine::ObjectBuilder builder(world, "Controller");
    builder.Add<GamePLayManager>([&](GamePLayManager& controller) {
      controller.CutScene = &cutScene;
      controller.canvas = &canvas;
      controller.removeAdsPanel = &offerPanel;
      controller.gamePlay = &gamePlay;
      controller.camera = &cutSceneCamera;
      controller.timerParent = &timerBox;
      controller.timerText = timerBox.AddComponent<engine::Text>();
    });
    return *builder.Finish().GetComponent<GamePLayManager>();
  }
  // Advances by whole frames. The small margin keeps rounding from adding one: twelve frames make
  // 0.2 s, but their sum may fall just short of it.
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }
  // The fallback of -1 tells a key that was never written from one stored as 0.
  int Stored(std::string_view key) { return prefs.GetInt(key, -1); }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager preferences{prefs, world.wallClock()};
  OpeningAds* ads = nullptr;
  FirebaseData* remote = nullptr;
  // These initialisers create objects in the world, so they must stay below its declaration.
  engine::GameObject& cutScene = Hidden("CutScene");
  engine::GameObject& canvas = Hidden("Canvas");
  engine::GameObject& offerPanel = Hidden("OfferPanel");
  engine::GameObject& timerBox = Hidden("TimerBox");
  engine::GameObject& gamePlay = Hidden("GamePlay");
  // The one scene object that starts active, because the game view has to switch it off.
  engine::GameObject& cutSceneCamera = world.CreateGameObject("CutSceneCamera");
  test::LogCapture log;
};

TEST_F(GameOpeningTest, TheFirstLaunchPlaysTheCutSceneMarkedAsSeenBeforeItsEnd) {
  Controller();
  world.Step(kFrame);
  EXPECT_EQ(ads->topBanners, 1);
  EXPECT_TRUE(cutScene.activeSelf());
  EXPECT_FALSE(canvas.activeSelf());
  EXPECT_EQ(Stored("CutSceneWatched"), 1) << "a player who quits now does not see it again";
  EXPECT_FALSE(offerPanel.activeSelf());

  // The cut scene lasts 17 s. With the frame already stepped this reaches about 16.92 s, just
  // before its end, and the next 0.2 s passes it.
  Seconds(16.9);
  EXPECT_TRUE(cutScene.activeSelf());
  EXPECT_EQ(ads->mediumRects, 0);
  Seconds(0.2);
  EXPECT_FALSE(cutScene.activeSelf());
  EXPECT_TRUE(offerPanel.activeSelf()) << "the offer panel follows the cut scene";
  EXPECT_EQ(ads->mediumRects, 1);
  EXPECT_TRUE(log.Contains("<color=yellow>Showing Medium Rect Banner with RemoveAd</color>"));
  EXPECT_TRUE(preferences.GetTagBool("CAN3")) << "the opening unlocks the tagged item";
}

class LaterLaunchOpeningTest : public GameOpeningTest {
 protected:
  // The stored mark is the only difference from a first launch.
  LaterLaunchOpeningTest() : GameOpeningTest({{"CutSceneWatched", std::int32_t{1}}}) {}
};

TEST_F(LaterLaunchOpeningTest, ALaterLaunchShowsTheInterfaceAndTheOfferAtOnce) {
  Controller();
  world.Step(kFrame);
  EXPECT_FALSE(cutScene.activeSelf());
  EXPECT_TRUE(canvas.activeSelf());
  EXPECT_TRUE(offerPanel.activeSelf());
  EXPECT_EQ(ads->mediumRects, 1);
}

// The opening starts the automatic interstitials: with a first launch's wait of 20 s the
// box counts 5..1 from 15 s after the offer, and the ad is asked for at 20 s.
TEST_F(LaterLaunchOpeningTest, TheOfferStartsTheAutomaticInterstitialsAndTheirCountdown) {
  // Set before the controller exists, so the values are there when its opening reads them.
  remote->SetValue("enableAutoAd", true);
  remote->SetValue("autoAd_Time_S1", 20.0);
  GamePLayManager& controller = Controller();
  world.Step(kFrame);
  std::string seen;
  for (double t = 0; t < 20.5; t += kFrame) {
    world.Step(kFrame);
    const std::string& label = controller.timerText->text;
    // Collects the last character of the label whenever it changes while the box is visible, so
    // "Ad Start in 5" adds a 5 once however many frames it stays.
    if (timerBox.activeSelf() && (seen.empty() || seen.back() != label.back())) seen += label.back();
    // Stops a little short of 15 s so that frame rounding cannot make the check fail at the moment
    // the box appears.
    if (t < 14.9) {
      ASSERT_FALSE(timerBox.activeSelf()) << "at " << t;
    }
  }
  EXPECT_EQ(seen, "54321");
  // The box is hidden at the end but its label keeps the last text.
  EXPECT_EQ(controller.timerText->text, "Ad Start in 1");
  EXPECT_FALSE(timerBox.activeSelf());
  EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(LaterLaunchOpeningTest, WithAutomaticAdsOffTheOfferStartsNoCountdown) {
  Controller();
  // No remote value is set here, so automatic ads are off by default, and the wait is far longer
  // than the 20 s used above.
  Seconds(120);
  EXPECT_EQ(ads->interstitials, 0);
  EXPECT_FALSE(timerBox.activeSelf());
}

// The rating prompt comes 32 s of game time in, once per install.
TEST_F(LaterLaunchOpeningTest, TheRatingPromptOpensAtThirtyTwoSecondsAndOnlyOnce) {
  engine::ObjectBuilder builder(world, "RateUs");
  engine::GameObject& panel = world.CreateGameObject("RatePanel", &builder.object().transform());
  panel.SetActive(false);
  builder.Add<rateUsManager>([&](rateUsManager& manager) { manager.rateUsObject = &panel; }).Finish();
  Controller();
  world.Step(kFrame);
  // At half speed 32 s of game time take about 64 s of steps. After 63.9 s the game clock is near
  // 31.97 s, and a further 0.2 s brings it to about 32.07 s.
  world.time().SetTimeScale(0.5f);
  Seconds(63.9);
  EXPECT_FALSE(panel.activeSelf()) << "scheduled calls stretch under a slower clock";
  Seconds(0.2);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
  EXPECT_EQ(Stored("RateUsStatus"), 1) << "asked once: a later opening prompts no more";

  panel.SetActive(false);
  // The prompt left the clock at 0.3, so without this the 33 s below would be only about 10 s of
  // game time and the check would prove nothing.
  world.time().SetTimeScale(1);
  // A second controller in the same world stands for a later opening, and the stored status is
  // what keeps the prompt shut.
  Controller();
  Seconds(33);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(LaterLaunchOpeningTest, WithoutARatingManagerThePromptIsStillUsedUp) {
  // No rating manager exists in this world, yet the status is still written when the time comes.
  Controller();
  Seconds(32.1);
  EXPECT_EQ(Stored("RateUsStatus"), 1);
}

TEST_F(LaterLaunchOpeningTest, SlowedTimeStretchesThePromptAndTheButtonWindowsUntilItIsBack) {
  GamePLayManager& controller = Controller();
  engine::GameObject& button = Hidden("DoubleRewardButton");
  controller.pizzaClaimButton = &button;
  world.Step(kFrame);
  // Slowing the clock first makes the button's window run slowly from its start. The 700 s of
  // steps are then about 7 s of game time, short of the button's 8 s and of the prompt's 32 s.
  controller.timeDown();
  controller.ShowDoubleButton();
  Seconds(700);
  EXPECT_TRUE(button.activeSelf()) << "8 s at a hundredth of the speed";
  EXPECT_EQ(Stored("RateUsStatus"), -1);
  controller.timeUP();
  // Back at full speed, 1.1 s takes the button's window to about 8.1 s, and the 31 s after that
  // carry the game clock to about 39 s, past the prompt.
  Seconds(1.1);
  EXPECT_FALSE(button.activeSelf());
  Seconds(31);
  EXPECT_EQ(Stored("RateUsStatus"), 1);
}

// Ads removed, on the first launch or a later one: the game view comes at once, with
// no offer, no medium rectangle and no automatic interstitials, whatever the remote values.
class AdsRemovedOpeningTest : public GameOpeningTest, public ::testing::WithParamInterface<engine::PrefsEntries> {
 protected:
  // GetParam is static in GoogleTest, so it can be read here before the parameter base is
  // constructed.
  AdsRemovedOpeningTest() : GameOpeningTest(GetParam()) {}
};

TEST_P(AdsRemovedOpeningTest, TheGameViewComesWithoutTheOfferItsRectangleOrAutomaticAds) {
  remote->SetValue("enableAutoAd", true);
  // All three waits are kept short, so a routine started with any of them would ask for an ad well
  // within the 78 s this test runs.
  remote->SetValue("autoAd_Time_S1", 20.0);
  remote->SetValue("autoAd_Time_S2", 20.0);
  remote->SetValue("autoAd_Time_S3", 20.0);
  Controller();
  Seconds(18);  // past the cut scene of a first launch
  EXPECT_TRUE(gamePlay.activeSelf());
  EXPECT_FALSE(cutSceneCamera.activeSelf());
  EXPECT_FALSE(offerPanel.activeSelf());
  EXPECT_EQ(ads->mediumRects, 0);
  EXPECT_FALSE(log.Contains("Showing Medium Rect Banner with RemoveAd"));
  Seconds(60);
  EXPECT_EQ(ads->interstitials, 0) << "no automatic routine started";
  EXPECT_FALSE(timerBox.activeSelf());
}

// Removed ads must win with and without the cut scene mark, so both stores share the same
// expectations.
INSTANTIATE_TEST_SUITE_P(
    FirstOrLaterLaunch, AdsRemovedOpeningTest,
    ::testing::Values(engine::PrefsEntries{{"RemoveAds", std::int32_t{1}}},
                      engine::PrefsEntries{{"RemoveAds", std::int32_t{1}}, {"CutSceneWatched", std::int32_t{1}}}));

}  // namespace
}  // namespace game
