/*
 * Plays the serving side of the shop: picking up boxes and drinks, handing them over a counter,
 * completing an order and getting the items back. Taps go through the scene, and the tests then
 * read the hands, the order counts, the coins and where each item hangs. An order that is still
 * open keeps its items on the counter, while a completed one moves them to the customer's hand and
 * returns them after five seconds. Several tests choose order sizes to stay on one side of that
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

class DeliveryTest : public ::testing::Test {
 protected:
  // Ends the tutorial, during which drinks cannot be taken, and gives enough coins that no drink
  // asks for an ad.
  DeliveryTest() {
    shop.tutorial->tutorialActive = false;
    shop.preferences.SetCoins(500);
  }

  KitchenTestScene shop;
  SelectableItem& salePan = shop.SalePan();

  // Only the flag is set and nothing here packs the pizza, so the pan stays loaded and any number
  // of boxes can be taken one after another.
  void LoadSalePan() { shop.PanOf(salePan).isPlaced = true; }
  OrderCounter& CounterOf(SelectableItem& item) { return *item.GetComponent<OrderCounter>(); }
};

TEST_F(DeliveryTest, ABoxIsTakenOnlyWhileASalePanHoldsAPizza) {
  SelectableItem& box = shop.Box();
  shop.Use(box);
  EXPECT_FALSE(shop.hands->HasPizzaBox());
  EXPECT_TRUE(shop.log.Contains("Already holding a pizza box!"));
  EXPECT_EQ(shop.Refusals(), 1);

  LoadSalePan();
  shop.Use(box);
  EXPECT_EQ(shop.hands->heldPizzaBox, &box.gameObject());
  EXPECT_TRUE(shop.log.Contains("FalseCheckAtleastOnePizzaSalePanTrue"));
  EXPECT_TRUE(shop.log.Contains("Pizza box picked up!"));
  EXPECT_EQ(box.transform().parent()->gameObject().name(), "Hand");
}

TEST_F(DeliveryTest, ASecondBoxIsRefused) {
  LoadSalePan();
  shop.Use(shop.Box("Box1"));
  SelectableItem& second = shop.Box("Box2");
  shop.Use(second);
  EXPECT_NE(shop.hands->heldPizzaBox, &second.gameObject());
  EXPECT_EQ(shop.Refusals(), 1);
}

TEST_F(DeliveryTest, ADrinkInHandOnlyGoesBackWhenABoxIsTapped) {
  LoadSalePan();
  shop.Use(shop.Drink("CAN1"));
  SelectableItem& box = shop.Box();
  // This tap is spent on returning the drink. It does not count as a refusal, and no box is taken
  // by it.
  shop.Use(box);
  EXPECT_FALSE(shop.hands->HasColdDrink());
  EXPECT_FALSE(shop.hands->HasPizzaBox());
  EXPECT_EQ(shop.Refusals(), 0);
}

TEST_F(DeliveryTest, ABoxHandedOverBeforeItsPizzaStillCountsAsAPizza) {
  SelectableItem& counter = shop.Counter({2, 0});
  LoadSalePan();
  shop.Use(shop.Box());
  shop.Use(counter);
  EXPECT_FALSE(shop.hands->HasPizzaBox());
  // The order falls from two to one although the box was never packed: the hand-over counts boxes,
  // not their contents.
  EXPECT_EQ(shop.customer->order.pizza, 1);
  EXPECT_EQ(CounterOf(counter).servedPizzaBoxes.size(), 1u);
  EXPECT_TRUE(shop.log.Contains(engine::LogLevel::Error, "Order Updated: Pizza=1, Soda=0"));
}

TEST_F(DeliveryTest, BoxesOnACounterStackFiveCentimetresApart) {
  // Three pizzas are ordered and two delivered, so the order stays open and the boxes remain
  // stacked on the counter.
  SelectableItem& counter = shop.Counter({3, 0});
  LoadSalePan();
  SelectableItem& first = shop.Box("Box1");
  SelectableItem& second = shop.Box("Box2");
  for (SelectableItem* box : {&first, &second}) {
    shop.Use(*box);
    shop.Use(counter);
  }
  shop.Seconds(0.4);
  // Each item lies 0.05 above the one before, starting at 0.05 for the first.
  EXPECT_NEAR(first.transform().localPosition().y, 0.05f, 1e-5);
  EXPECT_NEAR(second.transform().localPosition().y, 0.10f, 1e-5);
}

TEST_F(DeliveryTest, ACompletedOrderGoesIntoTheCustomersHandAndBackToTheKitchenFiveSecondsLater) {
  SelectableItem& counter = shop.Counter({2, 1});
  LoadSalePan();
  SelectableItem& drink = shop.Drink("CAN1");
  SelectableItem& first = shop.Box("Box1");
  SelectableItem& second = shop.Box("Box2");
  // Noted before the box is touched, to compare with the place it returns to.
  const engine::Vector3 boxHome = first.transform().position();
  shop.Use(drink);
  shop.Use(counter);
  shop.Use(first);
  shop.Use(counter);
  shop.Use(second);
  shop.Use(counter);
  // The finished order adds 20 to the 500 coins the fixture starts with.
  EXPECT_EQ(shop.preferences.Coins(), 520);
  EXPECT_FALSE(CounterOf(counter).isOccupied);

  shop.Seconds(0.4);
  EXPECT_EQ(first.transform().parent(), shop.customer->handTransform.Get());
  // The drink and both boxes share one stack in the hand, at 0.05, 0.10 and 0.15, with the drink
  // lowest.
  EXPECT_NEAR(drink.transform().localPosition().y, 0.05f, 1e-5);
  EXPECT_NEAR(first.transform().localPosition().y, 0.10f, 1e-5);
  EXPECT_NEAR(second.transform().localPosition().y, 0.15f, 1e-5);

  // Brings the time since the last hand-over to 4.9 seconds, just short of the return; the 0.2
  // after it passes the mark.
  shop.Seconds(4.5);
  EXPECT_EQ(first.transform().parent(), shop.customer->handTransform.Get()) << "until 5 s";
  shop.Seconds(0.2);
  EXPECT_EQ(first.transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(first.transform().position(), boxHome), 0, 1e-4);
  EXPECT_TRUE(drink.GetComponent<ColdDrink>()->isAtStartingPlace());
  EXPECT_TRUE(CounterOf(counter).servedColdDrinks.empty());
}

// Counters and customers' hands give what they hold scales of their own; the kitchen's
// items carry their size in their scale, as a model may, and must come back with it.
TEST_F(DeliveryTest, ServedItemsComeBackInTheirOwnSizeAndPlace) {
  SelectableItem& counter = shop.Counter({1, 1});
  // The hand shrinks what hangs from it, and the items get hand and counter scales of their own
  // below. Restoring only the parent would therefore bring them back in the wrong size.
  shop.customer->handTransform->SetLocalScale(engine::Vector3(0.12f));
  LoadSalePan();
  SelectableItem& drink = shop.Drink("CAN1", "ColdDrink", {0.07f, 0.13f, 0.07f});
  SelectableItem& box = shop.Box("PizzaBox", {0.42f, 0.07f, 0.42f});
  drink.GetComponent<ColdDrink>()->inCustomerHandScale = engine::Vector3(2.88f);
  drink.GetComponent<ColdDrink>()->onCounterScale = {0.013057634f, 0.7075456f, 0.018432736f};
  box.GetComponent<PizzaBox>()->inCustomerHandScale = engine::Vector3(2.88f);
  struct Home {
    // A reference, so the checks at the end read where the item is then, while position and size
    // keep the values from the start.
    engine::Transform& item;
    engine::Vector3 position;
    engine::Vector3 size;
  };
  // World scale is recorded because local scale would depend on the parent an item has at the
  // moment.
  const std::vector<Home> homes = {{drink.transform(), drink.transform().position(), drink.transform().lossyScale()},
                                   {box.transform(), box.transform().position(), box.transform().lossyScale()}};
  shop.Use(drink);
  shop.Use(counter);
  shop.Use(box);
  shop.Use(counter);
  shop.Seconds(0.4);
  ASSERT_EQ(box.transform().parent(), shop.customer->handTransform.Get());

  shop.Seconds(5);
  for (const Home& home : homes) {
    SCOPED_TRACE(home.item.gameObject().name());
    EXPECT_EQ(home.item.parent(), nullptr);
    EXPECT_NEAR(glm::distance(home.item.position(), home.position), 0, 1e-4);
    EXPECT_NEAR(glm::distance(home.item.lossyScale(), home.size), 0, 1e-5);
  }
}

TEST_F(DeliveryTest, TwoDrinksFillTheFirstTwoFreeSlotsInOrder) {
  // The pizza is never delivered, so the order stays open and the drinks keep their counter slots
  // instead of moving to the customer's hand.
  SelectableItem& counter = shop.Counter({1, 2});
  SelectableItem& first = shop.Drink("CAN1", "Drink1");
  SelectableItem& second = shop.Drink("CAN1", "Drink2");
  for (SelectableItem* drink : {&first, &second}) {
    shop.Use(*drink);
    shop.Use(counter);
  }
  EXPECT_EQ(first.transform().parent(), CounterOf(counter).coldDrinkPos[0].Get());
  EXPECT_EQ(second.transform().parent(), CounterOf(counter).coldDrinkPos[1].Get());
  EXPECT_EQ(shop.customer->order.soda, 0);
  EXPECT_FALSE(shop.hands->HasColdDrink());
}

TEST_F(DeliveryTest, ADrinkNobodyOrderedGoesBackToTheFridge) {
  SelectableItem& counter = shop.Counter({1, 0});
  SelectableItem& drink = shop.Drink("CAN1");
  shop.Use(drink);
  shop.Use(counter);
  EXPECT_TRUE(shop.log.Contains("Cannot give cold drink to customer!"));
  EXPECT_EQ(shop.Refusals(), 1);
  // The refused drink does not stay in the hands, so the player need not carry it back.
  EXPECT_TRUE(drink.GetComponent<ColdDrink>()->isAtStartingPlace());
  EXPECT_EQ(shop.customer->order.soda, 0);
}

TEST_F(DeliveryTest, EmptyHandsAtACounterAreRefused) {
  SelectableItem& counter = shop.Counter({1, 0});
  shop.Use(counter);
  EXPECT_TRUE(shop.log.Contains("Not holding a pizza box to give!"));
  EXPECT_EQ(shop.Refusals(), 1);
}

TEST_F(DeliveryTest, ACounterWithoutACustomerIgnoresTheTap) {
  SelectableItem& counter = shop.Counter({1, 0});
  CounterOf(counter).isOccupied = false;
  LoadSalePan();
  shop.Use(shop.Box());
  shop.Use(counter);
  EXPECT_TRUE(shop.hands->HasPizzaBox());
  EXPECT_EQ(shop.Refusals(), 0);
}

// Whether a drink costs an ad, by coins and unlock flag.
struct DrinkPriceCase {
  int coins;
  bool unlocked;
  // Also tells whether the ad icon should show while the drink is aimed at, before any tap.
  int adRequests;
};

class DrinkPriceTest : public ::testing::TestWithParam<DrinkPriceCase> {};

TEST_P(DrinkPriceTest, ALockedDrinkBelowAHundredCoinsAsksForAnAdAndIsTakenAtOnce) {
  KitchenTestScene shop;
  shop.tutorial->tutorialActive = false;
  shop.preferences.SetCoins(GetParam().coins);
  SelectableItem& drink = shop.Drink("CAN2");
  // Set before aiming, because aiming already decides whether the ad icon appears.
  if (GetParam().unlocked) shop.preferences.SetTagBool("CAN2", true);
  shop.Aim(drink);
  EXPECT_EQ(shop.adIcon->activeSelf(), GetParam().adRequests == 1);
  shop.Tap(Press::Pick);
  EXPECT_EQ(shop.ads->rewardedRequests, GetParam().adRequests);
  // The drink is in hand right after the tap, without this test having told the ads to grant a
  // reward.
  EXPECT_EQ(shop.hands->heldColdDrink, &drink.gameObject());
  EXPECT_FALSE(shop.adIcon->activeSelf());
  EXPECT_EQ(shop.preferences.Coins(), GetParam().coins) << "no coins are spent";
}

// 99 and 100 are the two sides of the coin limit for a locked drink. The last row shows that an
// unlocked one asks for no ad even with no coins.
INSTANTIATE_TEST_SUITE_P(Coins, DrinkPriceTest,
                         ::testing::Values(DrinkPriceCase{99, false, 1}, DrinkPriceCase{100, false, 0},
                                           DrinkPriceCase{0, true, 0}));

TEST(DrinkRewardTest, TheAdsRewardUnlocksEveryDrinkOfTheTag) {
  KitchenTestScene shop;
  shop.tutorial->tutorialActive = false;
  shop.ads->grantRewards = true;
  shop.Use(shop.Drink("CAN2"));
  // The unlock is stored under the tag rather than on the tapped object, which is why it covers
  // other drinks with the same tag.
  EXPECT_TRUE(shop.preferences.GetTagBool("CAN2"));
}

TEST(DrinkRewardTest, DuringTheTutorialDrinksCannotBeTakenAtAll) {
  KitchenTestScene shop;
  shop.Use(shop.Drink("CAN1"));
  // The scene starts with its tutorial running. The tap ends there, before any ad is asked for.
  EXPECT_FALSE(shop.hands->HasColdDrink());
  EXPECT_EQ(shop.ads->rewardedRequests, 0);
}

TEST_F(DeliveryTest, NoDrinkIsTakenWithAPizzaOrABoxInTheHands) {
  SelectableItem& drink = shop.Drink("CAN1");
  // Covers the pizza; the box in hand is tried by the case ADrinkWithABoxInHand of the action
  // preview tests.
  shop.HeldPizza(State::Dough);
  shop.Use(drink);
  EXPECT_FALSE(shop.hands->HasColdDrink());
}

}  // namespace
}  // namespace game::test
