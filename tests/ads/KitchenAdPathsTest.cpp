#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsFakes.h"
#include "ads/AdsManager.h"
#include "engine/net/NetworkStatus.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/Oven.h"
#include "kitchen/PizzaHolder.h"
#include "remote/FirebaseData.h"
#include "scene/GamePLayManager.h"
#include "scenes/ShopTestWorld.h"
#include "support/AttributionFakes.h"

namespace game::test {
namespace {

// The shop as the game runs it, its ads manager on faked networks: every kitchen ad path
// played through the console as a player would, from the tap to the reward.
class KitchenAdPathsTest : public ::testing::Test {
 protected:
  KitchenAdPathsTest() {
    OutsideServices outside;
    outside.adMob = &adMob;
    outside.max = &max;
    outside.consent = &consent;
    Services::Install(outside);
    shop.Frames(1);  // everything starts, the ads manager with its networks
    max.Initialized();
    max.rewardedReady = true;
    shop.Seconds(6);  // past the start-up's lock-out
  }
  ~KitchenAdPathsTest() override { Services::ResetForTests(); }

  void Play(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) ASSERT_EQ(shop.Run(line), "") << line;
  }
  int RewardedShows() const { return max.Count("ShowRewardedAd") / 2; }
  void Reward() { max.Rewarded.OnAdReceivedRewardEvent.Raise("midnight-max-rewarded", {"coins", 1}, {}); }
  void CloseEarly() { max.Rewarded.OnAdHiddenEvent.Raise("midnight-max-rewarded", {}); }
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

  FakeAdMob adMob;
  FakeMax max;
  FakeConsent consent;
  scenes::test::ShopWorld shop{scenes::test::ShopWorld::Begin::JustLoaded};
};

// The premium topping asks for a rewarded ad and is taken at once, whatever the ad does.
TEST_F(KitchenAdPathsTest, ThePremiumToppingAsksForAnAdAndIsTakenAtOnce) {
  Play({"goto PremiumTopping", "aim PremiumTopping", "wait 0.1", "press pick", "wait 0.1"});
  EXPECT_EQ(RewardedShows(), 1);
  CloseEarly();
  EXPECT_TRUE(Services::Hands()->HasIngredient());
}

TEST_F(KitchenAdPathsTest, OfflineThePremiumToppingAsksForNoAdAndStaysInItsBowl) {
  GoOffline();
  Play({"goto PremiumTopping", "aim PremiumTopping", "wait 0.1"});
  EXPECT_FALSE(shop.world.Find("AdIcon", true)->activeInHierarchy()) << "no badge offline";
  Play({"press pick", "wait 0.1"});
  EXPECT_EQ(RewardedShows(), 0);
}

// A locked drink is taken at once; only an earned reward unlocks it for good.
TEST_F(KitchenAdPathsTest, ALockedDrinkUnlocksOnlyWithAnEarnedReward) {
  EndTheTutorial();
  const std::string tag = shop.Object("ColdDrink1").tag();
  Play({"goto ColdDrink1", "aim ColdDrink1", "wait 0.1", "press pick", "wait 0.1"});
  EXPECT_EQ(RewardedShows(), 1);
  EXPECT_TRUE(Services::Hands()->HasColdDrink());
  CloseEarly();
  EXPECT_FALSE(shop.preferences.GetTagBool(tag));

  Play({"goto ColdDrink2", "aim ColdDrink2", "wait 0.1", "press pick", "wait 0.1"});
  ASSERT_EQ(RewardedShows(), 2);
  Reward();
  Reward();
  EXPECT_TRUE(shop.preferences.GetTagBool(shop.Object("ColdDrink2").tag()));
}

// The skip ends the bake at once and asks for a rewarded ad; offline it is never offered.
TEST_F(KitchenAdPathsTest, TheOvenSkipEndsTheBakeAndAsksForAnAd) {
  BakeAPizza();
  ASSERT_TRUE(shop.world.Find("SkipOvenButton", true)->activeInHierarchy());
  Play({"click SkipOvenButton", "wait 0.1"});
  EXPECT_EQ(RewardedShows(), 1);
  EXPECT_TRUE(shop.world.FindObjectOfType<Oven>()->PizzaCooked);
}

TEST_F(KitchenAdPathsTest, OfflineTheOvenSkipIsNotOffered) {
  GoOffline();
  BakeAPizza();
  EXPECT_FALSE(shop.world.Find("SkipOvenButton", true)->activeInHierarchy());
}

// With the remote switch on, the baked pizza's take-out shows a paced interstitial.
TEST_F(KitchenAdPathsTest, TakingOutABakedPizzaShowsTheOvenInterstitialWhenSwitchedOn) {
  FirebaseData::Instance()->SetValue("enableOven_InterstitialAd", true);
  max.interstitialReady = true;
  BakeAPizza();
  Play({"wait 32", "press pick", "wait 0.1"});
  EXPECT_EQ(max.Count("ShowInterstitial"), 2);
}

// The hint button brings the arrow back only with an earned reward.
TEST_F(KitchenAdPathsTest, TheHintButtonShowsTheArrowOnlyForAnEarnedReward) {
  TutorialArrow& arrow = *Services::Tutorial();
  arrow.textParent->SetActive(false);
  Play({"click HintButton", "frames 1"});
  ASSERT_EQ(RewardedShows(), 1);
  CloseEarly();
  EXPECT_FALSE(arrow.textParent->activeSelf());
  Play({"click HintButton", "frames 1"});
  Reward();
  EXPECT_TRUE(arrow.textParent->activeSelf());
}

// After a served order the double reward pays 40 coins, but only for a watched ad.
TEST_F(KitchenAdPathsTest, TheDoubleRewardPaysOnlyForAWatchedAd) {
  Services::Registry()->ShowDoubleButton();
  const int coins = shop.preferences.Coins();
  Play({"click DoubleRewardButton", "frames 1"});
  ASSERT_EQ(RewardedShows(), 1);
  CloseEarly();
  EXPECT_EQ(shop.preferences.Coins(), coins);
  Play({"click DoubleRewardButton", "frames 1"});
  Reward();
  Reward();
  EXPECT_EQ(shop.preferences.Coins(), coins + 40);
}

}  // namespace
}  // namespace game::test
