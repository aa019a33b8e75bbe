/*
 * Steps a small engine world frame by frame and checks how GamePLayManager registers itself, shows
 * and hides its timed buttons, and runs the automatic-ad countdown. Ads are replaced by subclasses
 * of AdsManager that count interstitials or hold a reward callback, so nothing is really shown. A
 * typical test builds objects in the fixture's world, calls one controller method, advances the
 * clock with Seconds, and looks just before and just after the moment something should change.
 * Services and the controller's instance are reached statically, so the fixture clears Services
 * before each test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "progress/PlayerPreferenceManager.h"
#include "game/Services.h"
#include "remote/FirebaseData.h"
#include "scene/GamePLayManager.h"
#include "shell/SessionTracker.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

class CountingAds : public AdsManager {
 public:
  int interstitials = 0;
  void ShowInterstitialWithMediation() override { ++interstitials; }
};

// Keeps the reward callback so a test decides whether the ad was watched to its end.
class HeldRewardAds : public AdsManager {
 public:
  // Tests as false until a rewarded ad has been requested; a second request would replace the
  // callback held from the first.
  RewardCallback onReward;
  void ShowRewardedWithMediation(RewardCallback reward) override { onReward = std::move(reward); }
};

class GamePLayManagerTest : public ::testing::Test {
 protected:
  // The registry outlives a single test, and the double-reward test leaves its preferences
  // installed, so clearing here keeps one test's services out of the next.
  GamePLayManagerTest() { Services::ResetForTests(); }

  // The world owns the controller, so the reference is good until its object is destroyed. Tests
  // read instance() right after this call, so registration has to be done by the time Finish
  // returns.
  GamePLayManager& Controller(const std::string& name) {
    return *engine::ObjectBuilder(world, name).Add<GamePLayManager>().Finish()
                .GetComponent<GamePLayManager>();
  }
  void Seconds(double seconds) {
    // Runs whole frames. The small margin absorbs the rounding that builds up in t: 0.2 s is 12
    // frames, and without it a sum just under 0.2 could add a thirteenth.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }

  // Automatic ads switched on with the given waits, and a controller with its timer box.
  struct AutoAds {
    // These refer to objects owned by the world, so the bundle can be returned and unpacked by
    // value while each name still reaches the live object.
    CountingAds& ads;
    GamePLayManager& controller;
    engine::GameObject& box;
    engine::Text& label;
  };
  // The controller's opening runs first, with the automatic ads still off, and its timed
  // offer is called off, so only the routines a test starts count down.
  AutoAds SwitchOnAutoAds(const std::vector<std::pair<std::string, double>>& waits) {
    auto& ads = *engine::ObjectBuilder(world, "Ads").Add<CountingAds>().Finish().GetComponent<CountingAds>();
    auto& remote = *engine::ObjectBuilder(world, "Remote").Add<FirebaseData>().Finish().GetComponent<FirebaseData>();
    GamePLayManager& controller = Controller("Controller");
    // This frame has to come before the switch is set below, or the opening would already see
    // automatic ads on.
    world.Step(kFrame);
    controller.CancelInvoke();
    remote.SetValue("enableAutoAd", true);
    for (const auto& [id, seconds] : waits) remote.SetValue(id, seconds);
    engine::GameObject& box = world.CreateGameObject("TimerBox");
    engine::Text& label = box.AddComponent<engine::Text>();
    controller.timerParent = &box;
    controller.timerText = label;
    return {ads, controller, box, label};
  }

  engine::World world;
};

TEST_F(GamePLayManagerTest, TheFirstControllerIsTheRegistryAndASecondStaysUnregistered) {
  GamePLayManager& first = Controller("First");
  Controller("Second");
  EXPECT_EQ(GamePLayManager::instance(), &first);
}

TEST_F(GamePLayManagerTest, ANewControllerRegistersOnceTheOldOneIsGone) {
  GamePLayManager& old = Controller("Old");
  world.Destroy(old.gameObject());
  // The registry is checked only after a full frame, once the destruction has taken effect.
  world.Step(kFrame);
  EXPECT_FALSE(GamePLayManager::instance());
  GamePLayManager& fresh = Controller("Fresh");
  EXPECT_EQ(GamePLayManager::instance(), &fresh);
}

TEST_F(GamePLayManagerTest, TheSkipOvenButtonShowsForTenSecondsOfGameTime) {
  GamePLayManager& controller = Controller("Controller");
  engine::Button& skip = world.CreateGameObject("Skip").AddComponent<engine::Button>();
  skip.gameObject().SetActive(false);
  controller.SkipOvenTimeButton = skip;
  controller.ShowSkipOvenButton();
  EXPECT_TRUE(skip.gameObject().activeSelf());
  // At half speed ten seconds of game time take twenty stepped seconds: 19.9 is about 9.95 on the
  // game clock, and 0.2 more brings it to about 10.05.
  world.time().SetTimeScale(0.5f);
  Seconds(19.9);
  EXPECT_TRUE(skip.gameObject().activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(skip.gameObject().activeSelf());
}

TEST_F(GamePLayManagerTest, WithAutomaticAdsSwitchedOffResettingStartsNoWait) {
  // No FirebaseData object is made here, unlike in SwitchOnAutoAds, so nothing turns the automatic
  // ads on.
  engine::ObjectBuilder(world, "Ads").Add<CountingAds>().Finish();
  GamePLayManager& controller = Controller("Controller");
  engine::GameObject& box = world.CreateGameObject("TimerBox");
  controller.timerParent = &box;
  controller.ResetAutoAdTimer();
  // The box was left as created, so the reset itself has to hide it even when it starts no wait.
  EXPECT_FALSE(box.activeSelf());
  Seconds(30);
  EXPECT_EQ(static_cast<CountingAds*>(AdsManager::Instance())->interstitials, 0);
}

TEST_F(GamePLayManagerTest, AResetStartsAFullWaitWithAFiveSecondCountdown) {
  auto [ads, controller, box, label] = SwitchOnAutoAds({{"autoAd_Time_S1", 20.0}});

  controller.ResetAutoAdTimer();
  Seconds(10);
  // Restarts the wait halfway. The first would have ended 20 s in; the second ends at 30 s, with
  // its countdown box due at 25 s, which is 15 s after this call.
  controller.ResetAutoAdTimer();
  Seconds(14.9);
  EXPECT_FALSE(box.activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(box.activeSelf());
  EXPECT_EQ(label.text, "Ad Start in 5");
  Seconds(4.5);
  EXPECT_EQ(label.text, "Ad Start in 1");
  // 19.6 s into the second wait and 29.6 s after the first reset. A first wait left running would
  // have shown its ad by now.
  EXPECT_EQ(ads.interstitials, 0);
  Seconds(0.5);
  EXPECT_EQ(ads.interstitials, 1) << "one ad, from the second wait only";
  EXPECT_FALSE(box.activeSelf());
}

// The launch count picks the wait: on the second launch autoAd_Time_S2, whatever the first
// and later launches' values.
TEST_F(GamePLayManagerTest, OnTheSecondLaunchTheSecondLaunchsWaitCountsDown) {
  // One launch is already stored, so the tracker built below makes this the second.
  engine::MemoryPrefsStore store({{"GAME_SESSION_COUNT", std::int32_t{1}}});
  engine::PlayerPrefs prefs(store);
  PlayerPreferenceManager preferences(prefs, world.wallClock());
  Services::Install(preferences);
  engine::ObjectBuilder(world, "SessionTracker").Add<SessionTracker>().Finish();
  auto [ads, controller, box, label] =
      SwitchOnAutoAds({{"autoAd_Time_S1", 10.0}, {"autoAd_Time_S2", 60.0}, {"autoAd_Time_S3", 30.0}});

  controller.ResetAutoAdTimer();
  // The 60 s wait shows its box for the last 5 s, so it is still hidden at 54.9 s and up at 55.1
  // s. The 10 s and 30 s waits would have shown an ad long before.
  Seconds(54.9);
  EXPECT_FALSE(box.activeSelf());
  Seconds(0.2);
  EXPECT_EQ(label.text, "Ad Start in 5");
  Seconds(4.7);
  EXPECT_EQ(ads.interstitials, 0);
  Seconds(0.3);
  EXPECT_EQ(ads.interstitials, 1) << "at 60 s";
  Seconds(60);
  EXPECT_EQ(ads.interstitials, 2) << "and again a whole wait later";
  // The preferences are local to this test and go before the fixture's world does, so the registry
  // is cleared while they still exist.
  Services::ResetForTests();
}

// Two orders served 3 s apart: the first window hides the button at 8 s, the second finds
// it hidden already at 11 s.
TEST_F(GamePLayManagerTest, EachServedOrderShowsTheDoubleRewardButtonForEightSeconds) {
  GamePLayManager& controller = Controller("Controller");
  engine::GameObject& button = world.CreateGameObject("DoubleRewardButton");
  button.SetActive(false);
  controller.pizzaClaimButton = &button;
  struct Check {
    double after;  // seconds since the previous check
    bool shown;
  };
  controller.ShowDoubleButton();
  Seconds(3);
  controller.ShowDoubleButton();
  // Counted from the first order, the checks fall at 7.9, 8.1, 10.9 and 11.1 s. The second order
  // does not extend the first window, so the button is gone at 8.1 s, only 5.1 s after that order.
  for (const Check& check : {Check{4.9, true}, Check{0.2, false}, Check{2.8, false}, Check{0.2, false}}) {
    Seconds(check.after);
    EXPECT_EQ(button.activeSelf(), check.shown) << "at " << world.time().time() << " s";
  }
}

TEST_F(GamePLayManagerTest, TheDoubleRewardPaysFortyCoinsOnlyWhenTheAdRewards) {
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  auto& preferences = world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()));
  Services::Install(preferences);
  auto& ads = *engine::ObjectBuilder(world, "Ads").Add<HeldRewardAds>().Finish().GetComponent<HeldRewardAds>();
  GamePLayManager& controller = Controller("Controller");
  controller.GetDoubleReward();
  EXPECT_EQ(preferences.Coins(), 0) << "nothing before the reward";
  // Stops the test here if no ad was requested, rather than calling an empty callback.
  ASSERT_TRUE(ads.onReward);
  ads.onReward();
  EXPECT_EQ(preferences.Coins(), 40);
}

}  // namespace
}  // namespace game
