#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "engine/net/NetworkStatus.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/Oven.h"
#include "kitchen/PizzaHolder.h"
#include "remote/FirebaseData.h"
#include "scene/GamePLayManager.h"
#include "scenes/ShopTestWorld.h"
#include "sdk/ads/SandboxAds.h"
#include "support/AttributionFakes.h"

namespace game::test {
namespace {

// The shop as the game runs it, on the sandbox networks with their default settings (every
// load fills after a second, a rewarded ad is watched after five): every kitchen ad path
// played through the console as a player would, from the tap to the reward.
class KitchenAdPathsTest : public ::testing::Test {
 protected:
  KitchenAdPathsTest() {
    sdk::SandboxAdSettings settings;
    settings.consent = sdk::ConsentAnswer::Accept;
    sandbox = &shop.world.AddService(std::make_unique<sdk::SandboxAds>(shop.world, settings));
    sdk::RegisterAdCommands(shop.console, *sandbox);
    OutsideServices outside;
    outside.adMob = &sandbox->adMob();
    outside.max = &sandbox->max();
    outside.consent = &sandbox->consent();
    Services::Install(outside);
    shop.Seconds(6);  // everything starts, the networks load their first ads, the start-up's lock-out ends
  }
  ~KitchenAdPathsTest() override { Services::ResetForTests(); }

  void Play(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) ASSERT_EQ(shop.Run(line), "") << line;
  }
  bool RewardedAdUp() const {
    const sdk::FullScreenAdContent* shown = sandbox->overlay().content();
    return shown && shown->format == sdk::AdFormat::Rewarded;
  }
  // The player closes the ad before it counts, or waits it out and closes it; then the next
  // ad has time to load.
  void CloseEarly() { Play({"ad close", "wait 1.5"}); }
  void Watch() { Play({"wait 5.1", "ad close", "wait 1.5"}); }
  void GoOffline() {
    shop.world.AddService<engine::NetworkStatus>(
        std::make_unique<::test::FixedNetworkStatus>(engine::NetworkReachability::NotReachable));
  }
  void EndTheTutorial() { Services::Tutorial()->tutorialActive = false; }
  // A pizza with toppings made and put into the oven.
  void BakeAPizza() {
    Play({"goto Dough1", "aim Dough1", "wait 0.1", "press pick", "goto MakingPan1", "aim MakingPan1", "wait 0.1",
          "press drop", "wait 1"});
    for (const char* ingredient : {"Sauce", "Cheese", "Toppings"}) {
      Play({"goto Sauce", std::string("aim ") + ingredient, "wait 0.1", "press pick", "wait 0.1", "aim MakingPan1",
            "wait 0.1", "press task", "wait 1"});
    }
    Play({"press pick", "wait 0.5", "goto Oven", "aim Oven", "wait 0.1", "press drop", "wait 0.1"});
  }

  scenes::test::ShopWorld shop{scenes::test::ShopWorld::Begin::JustLoaded};
  sdk::SandboxAds* sandbox = nullptr;
};

// The premium topping asks for a rewarded ad and is taken at once, whatever the ad does.
TEST_F(KitchenAdPathsTest, ThePremiumToppingAsksForAnAdAndIsTakenAtOnce) {
  Play({"goto PremiumTopping", "aim PremiumTopping", "wait 0.1", "press pick", "frames 1"});
  EXPECT_TRUE(RewardedAdUp());
  EXPECT_TRUE(Services::Hands()->HasIngredient());
  CloseEarly();
  EXPECT_TRUE(Services::Hands()->HasIngredient());
}

TEST_F(KitchenAdPathsTest, OfflineThePremiumToppingAsksForNoAdAndStaysInItsBowl) {
  GoOffline();
  Play({"goto PremiumTopping", "aim PremiumTopping", "wait 0.1"});
  EXPECT_FALSE(shop.world.Find("AdIcon", true)->activeInHierarchy()) << "no badge offline";
  Play({"press pick", "frames 1"});
  EXPECT_FALSE(sandbox->overlay().isUp());
}

// A locked drink is taken at once; only an earned reward unlocks it for good.
TEST_F(KitchenAdPathsTest, ALockedDrinkUnlocksOnlyWithAnEarnedReward) {
  EndTheTutorial();
  const std::string tag = shop.Object("ColdDrink1").tag();
  Play({"goto ColdDrink1", "aim ColdDrink1", "wait 0.1", "press pick", "frames 1"});
  ASSERT_TRUE(RewardedAdUp());
  EXPECT_TRUE(Services::Hands()->HasColdDrink());
  CloseEarly();
  EXPECT_FALSE(shop.preferences.GetTagBool(tag));

  Play({"goto ColdDrink2", "aim ColdDrink2", "wait 0.1", "press pick", "frames 1"});
  ASSERT_TRUE(RewardedAdUp());
  Watch();
  EXPECT_TRUE(shop.preferences.GetTagBool(shop.Object("ColdDrink2").tag()));
}

// The skip ends the bake at once and asks for a rewarded ad; offline it is never offered.
TEST_F(KitchenAdPathsTest, TheOvenSkipEndsTheBakeAndAsksForAnAd) {
  BakeAPizza();
  ASSERT_TRUE(shop.world.Find("SkipOvenButton", true)->activeInHierarchy());
  Play({"click SkipOvenButton", "frames 1"});
  EXPECT_TRUE(RewardedAdUp());
  EXPECT_TRUE(shop.world.FindObjectOfType<Oven>()->PizzaCooked) << "baked before the ad, whatever it does";
}

TEST_F(KitchenAdPathsTest, OfflineTheOvenSkipIsNotOffered) {
  GoOffline();
  BakeAPizza();
  EXPECT_FALSE(shop.world.Find("SkipOvenButton", true)->activeInHierarchy());
}

// With the remote switch on, the baked pizza's take-out shows a paced interstitial.
TEST_F(KitchenAdPathsTest, TakingOutABakedPizzaShowsTheOvenInterstitialWhenSwitchedOn) {
  FirebaseData::Instance()->SetValue("enableOven_InterstitialAd", true);
  BakeAPizza();
  Play({"wait 32", "press pick", "frames 1"});
  const sdk::FullScreenAdContent* shown = sandbox->overlay().content();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->format, sdk::AdFormat::Interstitial);
  EXPECT_EQ(shown->network, "AppLovin MAX");
}

// The hint button brings the arrow back only with an earned reward.
TEST_F(KitchenAdPathsTest, TheHintButtonShowsTheArrowOnlyForAnEarnedReward) {
  TutorialArrow& arrow = *Services::Tutorial();
  EXPECT_FALSE(shop.world.Find("HintButton", true)->activeInHierarchy()) << "no hint while the tutorial speaks";
  arrow.textParent->SetActive(false);
  Play({"frames 1", "click HintButton", "frames 1"});
  ASSERT_TRUE(RewardedAdUp());
  CloseEarly();
  EXPECT_FALSE(arrow.textParent->activeSelf());
  EXPECT_FALSE(sandbox->overlay().isUp()) << "the close of an ad brings no app-open ad";
  Play({"click HintButton", "frames 1"});
  ASSERT_TRUE(RewardedAdUp());
  Watch();
  EXPECT_TRUE(arrow.textParent->activeSelf());
  Play({"frames 1"});
  EXPECT_FALSE(shop.world.Find("HintButton", true)->activeInHierarchy()) << "the message is back: no hint to buy";
}

// After a served order the double reward pays 40 coins, but only for a watched ad.
TEST_F(KitchenAdPathsTest, TheDoubleRewardPaysOnlyForAWatchedAd) {
  Services::Registry()->ShowDoubleButton();
  const int coins = shop.preferences.Coins();
  Play({"click DoubleRewardButton", "frames 1"});
  ASSERT_TRUE(RewardedAdUp());
  CloseEarly();
  EXPECT_EQ(shop.preferences.Coins(), coins);
  Services::Registry()->ShowDoubleButton();
  Play({"click DoubleRewardButton", "frames 1"});
  ASSERT_TRUE(RewardedAdUp());
  Watch();
  EXPECT_EQ(shop.preferences.Coins(), coins + 40);
}

}  // namespace
}  // namespace game::test
