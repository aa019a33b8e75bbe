#include <gtest/gtest.h>

#include "kitchen/KitchenTestScene.h"
#include "remote/FirebaseData.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

class OvenTest : public ::testing::Test {
 protected:
  KitchenTestScene shop;
  SelectableItem& item = shop.OvenItem();
  Oven& oven = shop.OvenOf(item);

  std::string Label() { return oven.timerText->text; }
  void Bake() {
    shop.HeldPizza(State::Toppings);
    shop.Use(item);
  }
  void BakeToTheEnd() {
    Bake();
    shop.Seconds(oven.cookTime + 0.1);
  }
};

TEST_F(OvenTest, ADoughIsRefused) {
  shop.HeldPizza(State::Dough);
  shop.Use(item);
  EXPECT_EQ(shop.Refusals(), 1);
  EXPECT_FALSE(oven.isCooking);
  EXPECT_TRUE(shop.hands->HasPizza());
}

TEST_F(OvenTest, EmptyHandsAndNothingBakedAreRefused) {
  shop.Use(item);
  EXPECT_EQ(shop.Refusals(), 1);
  EXPECT_FALSE(shop.log.Contains("Pizza placed in oven!"));
}

TEST_F(OvenTest, ATakenPizzaGoesInTheDoorClosesTheLightComesOnAndTheOvenLocks) {
  Bake();
  EXPECT_TRUE(oven.isCooking);
  EXPECT_FALSE(shop.hands->HasPizza());
  EXPECT_TRUE(oven.ovenLight->activeSelf());
  EXPECT_FALSE(item.canAcess);
  EXPECT_TRUE(shop.log.Contains("Pizza placed in oven!"));
  EXPECT_EQ(shop.PlaysOf("MicrowaveSound"), 1);
  EXPECT_EQ(shop.PlaysOf("MicrowaveOpenClosed"), 1) << "the door closes";
  EXPECT_TRUE(shop.skipOvenButton->gameObject().activeSelf());
  EXPECT_FALSE(shop.myPan->activeSelf());
}

TEST_F(OvenTest, TheLabelCountsDownFromTwoFiftyNineAndBeepsThreeSecondsBeforeTheEnd) {
  Bake();
  EXPECT_EQ(Label(), "02:59") << "the first frame already counts";
  shop.Seconds(60);
  EXPECT_EQ(Label(), "01:59");
  shop.Seconds(116.9);
  EXPECT_EQ(shop.PlaysOf("MicrowaveTimerSound"), 0);
  shop.Seconds(0.2);
  EXPECT_EQ(Label(), "00:02");
  EXPECT_EQ(shop.PlaysOf("MicrowaveTimerSound"), 1);
  shop.Seconds(3);
  EXPECT_EQ(Label(), "00:00");
  EXPECT_EQ(shop.PlaysOf("MicrowaveTimerSound"), 1) << "once per bake";
  EXPECT_TRUE(oven.PizzaCooked);
  EXPECT_FALSE(oven.isCooking);
  EXPECT_TRUE(item.canAcess);
  EXPECT_TRUE(oven.pizzaSlot->GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(shop.log.Contains(engine::LogLevel::Info, "Pizza cooked!"));
}

TEST_F(OvenTest, ASlowerClockSlowsTheCountdownInProportion) {
  Bake();
  shop.world.time().SetTimeScale(0.5f);
  shop.Seconds(20);
  EXPECT_EQ(Label(), "02:49");
}

TEST_F(OvenTest, TheSkipButtonFinishesOneBakeAndAsksForOneAd) {
  Bake();
  shop.skipOvenButton->Press();
  EXPECT_TRUE(oven.PizzaCooked);
  EXPECT_FALSE(oven.isCooking);
  EXPECT_EQ(Label(), "00:00");
  EXPECT_EQ(shop.ads->rewardedRequests, 1);
  EXPECT_TRUE(shop.log.Contains(engine::LogLevel::Error, "OnSkipOvenAdClicked"));
  EXPECT_TRUE(shop.log.Contains(engine::LogLevel::Error, "Pizza cooked!"));

  shop.skipOvenButton->Press();
  EXPECT_EQ(shop.ads->rewardedRequests, 1) << "the listener went with the bake";
  shop.Seconds(200);
  EXPECT_EQ(shop.log.Count("Pizza cooked!"), 1) << "the countdown was stopped";
}

TEST_F(OvenTest, TheSkipButtonIsShownForTenSeconds) {
  Bake();
  shop.Seconds(9.9);
  EXPECT_TRUE(shop.skipOvenButton->gameObject().activeSelf());
  shop.Seconds(0.2);
  EXPECT_FALSE(shop.skipOvenButton->gameObject().activeSelf());
}

TEST_F(OvenTest, TheBakedPizzaComesOutIntoTheHandsAndTheOvenIsIdleAgain) {
  shop.SalePan();
  BakeToTheEnd();
  shop.Aim(item);
  EXPECT_TRUE(shop.Shown(Press::Pick));
  shop.Tap(Press::Pick);
  ASSERT_TRUE(shop.hands->HasPizza());
  EXPECT_EQ(shop.hands->_pizza->state, State::Baked);
  EXPECT_FALSE(oven.PizzaCooked);
  EXPECT_FALSE(oven.ovenLight->activeSelf());
  EXPECT_FALSE(oven.pizzaSlot->GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(shop.myPan->activeSelf());
  EXPECT_EQ(shop.ads->interstitialRequests, 0) << "the remote switch is off by default";
}

TEST_F(OvenTest, ATakeOutRightAfterASkipHandsOverTheBakedPizza) {
  shop.SalePan();
  engine::GameObject& carrier = shop.HeldPizza(State::Toppings);
  engine::Ref<engine::GameObject> putIn(&carrier);
  shop.Use(item);
  shop.skipOvenButton->Press();
  shop.Seconds(0.1);  // the carrier put in is still on its way out
  shop.Use(item);
  ASSERT_TRUE(shop.hands->HasPizza());
  EXPECT_NE(shop.hands->heldPizza.Get(), &carrier);
  ASSERT_TRUE(shop.hands->_pizza);
  EXPECT_EQ(shop.hands->_pizza->state, State::Baked);
  shop.Seconds(0.6);
  EXPECT_FALSE(putIn) << "the unbaked carrier is gone";
  ASSERT_TRUE(shop.hands->_pizza);
  EXPECT_EQ(shop.hands->_pizza->state, State::Baked);
  EXPECT_FALSE(oven.pizzaSlot->GetChild(0)->gameObject().activeSelf());
}

TEST_F(OvenTest, ATakeOutWhileEverySalePanIsLoadedLeavesThePizzaInside) {
  shop.PanOf(shop.SalePan()).isPlaced = true;
  BakeToTheEnd();
  shop.Use(item);
  EXPECT_TRUE(shop.log.Contains(engine::LogLevel::Warning, "Pizza Sale Pan is not empty yet!"));
  EXPECT_TRUE(oven.PizzaCooked);
  EXPECT_FALSE(shop.hands->HasPizza());
  EXPECT_TRUE(shop.myPan->activeSelf()) << "the tap still shows the held-pizza marker";
}

TEST_F(OvenTest, TheRemoteSwitchAddsAnInterstitialAfterASuccessfulTakeOutOnly) {
  auto& remote = *engine::ObjectBuilder(shop.world, "FirebaseData").Add<FirebaseData>().Finish()
                      .GetComponent<FirebaseData>();
  remote.SetValue("enableOven_InterstitialAd", true);
  SelectableItem& pan = shop.SalePan();
  shop.PanOf(pan).isPlaced = true;
  BakeToTheEnd();
  shop.Use(item);
  EXPECT_EQ(shop.ads->interstitialRequests, 0) << "refused take-out";
  shop.PanOf(pan).isPlaced = false;
  shop.Use(item);
  EXPECT_EQ(shop.ads->interstitialRequests, 1);
}

TEST_F(OvenTest, ASecondPizzaCannotGoInWhileOneWaits) {
  BakeToTheEnd();
  shop.HeldPizza(State::Toppings);
  shop.Aim(item);
  EXPECT_TRUE(shop.Shown(Press::Pick));
  shop.Tap(Press::Pick);
  EXPECT_TRUE(shop.hands->HasPizza());
  EXPECT_TRUE(oven.PizzaCooked);
}

TEST_F(OvenTest, TheOvenDoorSwingsOpenAndShutWithItsLogLines) {
  SelectableItem& door = *shop.world.Find("OvenDoor")->GetComponent<SelectableItem>();
  shop.Use(door);
  shop.Seconds(0.7);
  EXPECT_NEAR(door.transform().localEulerAngles().x, 90, 0.01);
  EXPECT_TRUE(shop.log.Contains("Oven Opened"));
  shop.Use(door);
  shop.Seconds(0.7);
  EXPECT_NEAR(door.transform().localEulerAngles().x, 0, 0.01);
  EXPECT_TRUE(shop.log.Contains("Oven Closed"));
}

}  // namespace
}  // namespace game::test
