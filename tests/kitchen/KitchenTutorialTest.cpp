#include <gtest/gtest.h>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

// One whole work cycle from the dough to the customer, guided step by step.
class WorkCycleTest : public ::testing::Test {
 protected:
  WorkCycleTest() {
    shop.tutorial->currentIndex = 3;
    shop.PanOf(salePan).cutPizza = true;
  }

  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  SelectableItem& makingPan = shop.MakingPan();
  SelectableItem& sauce = shop.IngredientItem(1, "Sauce");
  SelectableItem& cheese = shop.IngredientItem(2, "Cheese");
  SelectableItem& toppings = shop.IngredientItem(3, "Toppings");
  SelectableItem& oven = shop.OvenItem(5);
  SelectableItem& salePan = shop.SalePan();
  SelectableItem& box = shop.Box();
  SelectableItem& counter = shop.Counter({1, 0});

  int Step() const { return shop.tutorial->currentIndex; }
  void UseThenWait(SelectableItem& item, double seconds) {
    shop.Use(item);
    shop.Seconds(seconds);
  }
};

TEST_F(WorkCycleTest, EveryKitchenStepMovesTheArrowOnAndTheLastCompletesTheTutorial) {
  UseThenWait(dough, 0);
  EXPECT_EQ(Step(), 4);
  UseThenWait(makingPan, 0.6);
  EXPECT_EQ(Step(), 5);
  for (SelectableItem* ingredient : {&sauce, &cheese, &toppings}) {
    const int before = Step();
    UseThenWait(*ingredient, 0);
    EXPECT_EQ(Step(), before + 1) << ingredient->name();
    UseThenWait(makingPan, 0.6);
    EXPECT_EQ(Step(), before + 2) << ingredient->name();
  }
  EXPECT_EQ(Step(), 11);
  UseThenWait(makingPan, 0.3);
  EXPECT_EQ(Step(), 12);
  UseThenWait(oven, 0);
  EXPECT_EQ(Step(), 13);
  shop.Seconds(5.1);
  UseThenWait(oven, 0);
  EXPECT_EQ(Step(), 14);
  UseThenWait(salePan, 0.3);
  EXPECT_EQ(Step(), 15);
  UseThenWait(box, 0);
  EXPECT_EQ(Step(), 16);
  shop.Seconds(1.9);
  EXPECT_EQ(Step(), 17) << "the cut packed the pizza";
  shop.Seconds(0.6);
  EXPECT_EQ(box.transform().childCount(), 2);
  UseThenWait(counter, 0);
  EXPECT_FALSE(shop.tutorial->tutorialActive);
  EXPECT_EQ(Step(), 3);
  EXPECT_EQ(shop.preferences.Coins(), 20);
  EXPECT_GE(shop.log.Count("Tutorial Arrow Advanced"), 8);
}

TEST_F(WorkCycleTest, AfterTheHandOverTheArrowFollowsTheNextCycleAndReturnsAfterTenIdleSeconds) {
  shop.tutorial->player = &shop.world.CreateGameObject("Player").transform();
  shop.tutorial->currentIndex = 17;
  shop.hands->PickUpPizzaBox(box.gameObject());
  UseThenWait(counter, 0);
  ASSERT_FALSE(shop.tutorial->tutorialActive);
  ASSERT_EQ(Step(), 3);

  UseThenWait(dough, 6);
  EXPECT_EQ(Step(), 4) << "the dough step is followed out of sight";
  UseThenWait(makingPan, 10);  // the pan takes the dough 0.25 s after the tap
  EXPECT_EQ(Step(), 5);
  EXPECT_FALSE(shop.log.Contains("Auto hint shown after 10 seconds")) << "each step restarts the idle time";
  shop.Seconds(0.3);
  EXPECT_TRUE(shop.tutorial->hintShown());
  EXPECT_EQ(shop.log.Count("Auto hint shown after 10 seconds"), 1);

  UseThenWait(sauce, 0);
  EXPECT_EQ(Step(), 6);
  EXPECT_FALSE(shop.tutorial->hintShown());
}

TEST(KitchenTutorialTest, AnIngredientOfTheWrongKindLeavesTheStepAlone) {
  KitchenTestScene shop;
  shop.tutorial->currentIndex = 5;
  shop.Use(shop.IngredientItem(2));
  EXPECT_EQ(shop.tutorial->currentIndex, 5);
}

TEST(KitchenTutorialTest, AfterTheTutorialADoughAdvancesOnlyWhileNoMakingPanHoldsAPizza) {
  KitchenTestScene shop;
  shop.tutorial->tutorialActive = false;
  shop.tutorial->currentIndex = 8;
  SelectableItem& dough = shop.Dough();
  SelectableItem& pan = shop.MakingPan();
  shop.PanOf(pan).isPlaced = true;
  shop.Use(dough);
  EXPECT_EQ(shop.tutorial->currentIndex, 8);
  shop.PanOf(pan).isPlaced = false;
  shop.hands->ReleasePizza();
  shop.Use(shop.Dough("Dough2"));
  EXPECT_EQ(shop.tutorial->currentIndex, 4);
}

TEST(KitchenTutorialTest, AfterTheTutorialAPanStepPassesTheArrowsOwnIndex) {
  KitchenTestScene shop;
  shop.tutorial->tutorialActive = false;
  shop.tutorial->currentIndex = 9;
  shop.Use(shop.Dough());
  shop.tutorial->currentIndex = 9;
  shop.Use(shop.MakingPan());
  shop.Seconds(0.3);
  EXPECT_EQ(shop.tutorial->currentIndex, 10);
}

TEST(KitchenTutorialTest, DuringTheTutorialAPanStepOutsideThePanStepsLeavesTheArrowAlone) {
  KitchenTestScene shop;
  shop.tutorial->currentIndex = 7;
  shop.HeldPizza(State::Baked);
  shop.Use(shop.SalePan());
  shop.Seconds(0.3);
  EXPECT_EQ(shop.tutorial->currentIndex, 7);
}

}  // namespace
}  // namespace game::test
