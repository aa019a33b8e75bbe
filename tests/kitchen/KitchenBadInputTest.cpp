/*
 * Plays the kitchen the wrong way round: double taps, taps during a movement, and items used again
 * after they were handed over. Each test sets up a KitchenTestScene, acts through Use, which aims
 * at an item and presses the first button shown, and then checks that no pizza was duplicated or
 * lost. Use fails the test when no button is shown, so even a tap expected to have no effect needs
 * an item that still offers one.
 */
#include <gtest/gtest.h>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

class KitchenBadInputTest : public ::testing::Test {
 protected:
  KitchenTestScene shop;

  SelectableItem& FinishedPan() {
    SelectableItem& pan = shop.MakingPan();
    // One call for each of the pan's four stages, which leaves the finished pizza on it without
    // carrying any ingredient.
    for (int i = 0; i < 4; ++i) shop.PanOf(pan).GetPizza();
    return pan;
  }
  int ShownVisuals(SelectableItem& pan) {
    int shown = 0;
    // Each active visual adds one, so an empty pan gives 0 and a pan with a pizza should give 1.
    for (const auto& visual : shop.PanOf(pan).placedPizzas) shown += visual->activeSelf();
    return shown;
  }
};

TEST_F(KitchenBadInputTest, TappingAFinishedPanTwiceLiftsOnePizzaAndConjuresNoDough) {
  SelectableItem& pan = FinishedPan();
  shop.Use(pan);
  shop.Seconds(0.1);
  // The first lift is still under way here, so this tap reaches a pan that is about to be emptied.
  shop.Use(pan);
  shop.Seconds(0.5);
  EXPECT_TRUE(shop.hands->HasPizza());
  EXPECT_FALSE(shop.PanOf(pan).isPlaced);
  EXPECT_EQ(shop.PanOf(pan).pizzaState, 0);
  EXPECT_EQ(ShownVisuals(pan), 0);
}

TEST_F(KitchenBadInputTest, APizzaTakenDuringTheLiftKeepsTheFinishedPizzaOnItsPan) {
  SelectableItem& pan = FinishedPan();
  SelectableItem& dough = shop.Dough();
  shop.Use(pan);
  // No frame passes between the two taps, so the dough reaches the hands before the lifted pizza
  // does.
  shop.Use(dough);
  shop.Seconds(0.3);
  EXPECT_EQ(shop.hands->heldPizza, &dough.gameObject());
  EXPECT_TRUE(shop.PanOf(pan).pickPizza);
  // Index 3 is the fourth stage, the finished pizza, which must stay visible because the lift came
  // to nothing.
  EXPECT_TRUE(shop.PanOf(pan).placedPizzas[3]->activeSelf());
  EXPECT_EQ(dough.transform().parent()->gameObject().name(), "Hand");
}

TEST_F(KitchenBadInputTest, ADoughOnItsWayBackCannotBeTakenAndKeepsItsHome) {
  SelectableItem& dough = shop.Dough();
  SelectableItem& pan = shop.MakingPan();
  const engine::Vector3 home = dough.transform().position();
  shop.Use(dough);
  shop.Use(pan);
  shop.Seconds(0.1);
  // Taken now, the dough would be picked up from a point along its way, and that point could
  // replace its home.
  shop.Use(dough);
  EXPECT_FALSE(shop.hands->HasPizza());
  shop.Seconds(0.5);
  EXPECT_NEAR(glm::distance(dough.transform().position(), home), 0, 1e-4);
  shop.Use(dough);
  EXPECT_TRUE(shop.hands->HasPizza()) << "back home it is a dough like any other";
}

TEST_F(KitchenBadInputTest, ASecondPizzaOnASalePanStillWaitingForItsFirstIsRefused) {
  SelectableItem& pan = shop.SalePan();
  shop.HeldPizza(State::Baked);
  shop.Use(pan);
  // Neither this nor the taps step a frame, so the first pizza has not yet arrived when the second
  // is offered.
  engine::GameObject& second = shop.HeldPizza(State::Baked);
  shop.Use(pan);
  EXPECT_TRUE(shop.log.Contains("Pan already has a pizza!"));
  EXPECT_EQ(shop.hands->heldPizza, &second) << "a baked pizza stays in the hands";
  shop.Seconds(0.6);
  EXPECT_TRUE(shop.PanOf(pan).isPlaced);
}

TEST_F(KitchenBadInputTest, ATapWaitingWhileThePizzaIsPackedDoesNotBringItBack) {
  SelectableItem& pan = shop.SalePan();
  shop.PanOf(pan).cutPizza = true;
  shop.HeldPizza(State::Baked);
  shop.Use(pan);
  shop.Seconds(0.3);
  shop.Use(shop.Box());
  // With the 0.3 s above and the frame that building the box takes, the next tap falls shortly
  // before that end, and the 0.5 s after it run past it.
  shop.Seconds(1.75);  // the cut ends 2.15 s after the pizza was put down
  shop.Use(pan);
  shop.Seconds(0.5);
  EXPECT_FALSE(shop.PanOf(pan).isPlaced);
  EXPECT_FALSE(shop.PanOf(pan).placedPizzas[0]->activeSelf());
}

TEST_F(KitchenBadInputTest, BoxesAndDrinksOnACounterCannotBeTakenBack) {
  shop.tutorial->tutorialActive = false;
  shop.preferences.SetCoins(500);
  SelectableItem& counter = shop.Counter({5, 5});
  // Set directly, which spares the test from baking a pizza and putting it down.
  shop.PanOf(shop.SalePan()).isPlaced = true;
  SelectableItem& box = shop.Box();
  SelectableItem& drink = shop.Drink("CAN1");
  shop.Use(box);
  shop.Use(counter);
  shop.Use(drink);
  shop.Use(counter);
  shop.Use(box);
  shop.Use(drink);
  EXPECT_FALSE(shop.hands->HasPizzaBox());
  EXPECT_FALSE(shop.hands->HasColdDrink());
  OrderCounter& served = *counter.GetComponent<OrderCounter>();
  EXPECT_EQ(served.servedPizzaBoxes.size(), 1u);
  EXPECT_EQ(served.servedColdDrinks.size(), 1u);
  // The order started at 5 and 5. One of each was served, and the later taps must neither count
  // again nor undo that.
  EXPECT_EQ(shop.customer->order.pizza, 4);
  EXPECT_EQ(shop.customer->order.soda, 4);
}

TEST_F(KitchenBadInputTest, APizzaTakenOutRightAfterASkipIsNotLostWithItsCarrier) {
  shop.SalePan();
  SelectableItem& oven = shop.OvenItem();
  shop.HeldPizza(State::Toppings);
  shop.Use(oven);
  shop.skipOvenButton->Press();
  // Follows the skip without a frame between, so the pizza is taken out before any delayed work of
  // putting it in has run.
  shop.Use(oven);
  ASSERT_TRUE(shop.hands->HasPizza());
  shop.Seconds(1);
  EXPECT_TRUE(shop.hands->HasPizza());
}

}  // namespace
}  // namespace game::test
