#include <gtest/gtest.h>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

class MakingPanTest : public ::testing::Test {
 protected:
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  SelectableItem& pan = shop.MakingPan();
  SelectableItem& sauce = shop.IngredientItem(1, "Sauce");
  SelectableItem& cheese = shop.IngredientItem(2, "Cheese");
  SelectableItem& toppings = shop.IngredientItem(3, "Toppings");

  PizzaPan& Pan() { return shop.PanOf(pan); }
  bool StageShown(int stage) { return Pan().placedPizzas[std::size_t(stage - 1)]->activeSelf(); }
  void PutDoughOnPan() {
    shop.Use(dough);
    shop.Use(pan);
    shop.Seconds(0.6);
  }
  void Add(SelectableItem& ingredient) {
    shop.Use(ingredient);
    shop.Use(pan);
    shop.Seconds(0.6);
  }
};

TEST_F(MakingPanTest, DoughShowsOnThePanAfterAQuarterSecondAndReturnsHomeAfterHalf) {
  const engine::Vector3 home = dough.transform().position();
  shop.Use(dough);
  EXPECT_EQ(shop.hands->heldPizza, &dough.gameObject());
  EXPECT_TRUE(shop.myPan->activeSelf());
  shop.Use(pan);
  EXPECT_FALSE(shop.hands->HasPizza());
  EXPECT_FALSE(shop.myPan->activeSelf());

  shop.Seconds(0.2);
  EXPECT_FALSE(StageShown(1));
  shop.Seconds(0.1);
  EXPECT_TRUE(StageShown(1));
  EXPECT_EQ(Pan().pizzaState, 1);
  EXPECT_TRUE(Pan().isPlaced);
  EXPECT_EQ(dough.transform().parent(), &pan.transform());

  shop.Seconds(0.25);
  EXPECT_EQ(dough.transform().parent()->gameObject().name(), "DoughTable");
  EXPECT_NEAR(glm::distance(dough.transform().position(), home), 0, 1e-4);
}

TEST_F(MakingPanTest, IngredientsInOrderBuildThePizzaStageByStage) {
  PutDoughOnPan();
  Add(sauce);
  EXPECT_EQ(Pan().pizzaState, 2);
  EXPECT_FALSE(StageShown(1));
  EXPECT_TRUE(StageShown(2));
  Add(cheese);
  Add(toppings);
  EXPECT_EQ(Pan().pizzaState, 4);
  EXPECT_TRUE(StageShown(4));
  EXPECT_TRUE(Pan().pickPizza);
  EXPECT_FALSE(shop.hands->HasIngredient());
}

TEST_F(MakingPanTest, AnIngredientOutOfOrderGoesBackAndThePanKeepsItsStage) {
  PutDoughOnPan();
  Add(cheese);
  EXPECT_EQ(Pan().pizzaState, 1);
  EXPECT_TRUE(StageShown(1));
  EXPECT_TRUE(shop.log.Contains("Cannot place this ingredient/pizza on pan!"));
  EXPECT_FALSE(shop.hands->HasIngredient());
}

TEST_F(MakingPanTest, DoughAdvancesAFreshPanWhileAnIngredientIsHeldWhichThenReturns) {
  shop.Use(cheese);
  shop.Use(dough);
  ASSERT_TRUE(shop.log.Contains("you already taken a ingrediat  ")) << "a held ingredient refuses the dough";
  shop.Use(dough);
  shop.Use(cheese);
  ASSERT_TRUE(shop.hands->HasIngredient());
  ASSERT_TRUE(shop.hands->HasPizza());
  shop.Use(pan);
  shop.Seconds(0.3);
  EXPECT_EQ(Pan().pizzaState, 1);
  EXPECT_TRUE(shop.hands->HasIngredient());
  shop.Seconds(0.25);
  EXPECT_FALSE(shop.hands->HasIngredient());
}

TEST_F(MakingPanTest, TheFinishedPizzaIsLiftedOffIntoTheHandsAndThePanEmpties) {
  PutDoughOnPan();
  Add(sauce);
  Add(cheese);
  Add(toppings);
  shop.Aim(pan);
  EXPECT_TRUE(shop.Shown(Press::Pick));
  shop.Tap(Press::Pick);
  shop.Seconds(0.3);
  ASSERT_TRUE(shop.hands->HasPizza());
  EXPECT_EQ(shop.hands->_pizza->state, State::Toppings);
  EXPECT_NE(shop.hands->heldPizza, Pan().placedPizzas[3]) << "a copy is carried";
  EXPECT_FALSE(StageShown(4));
  EXPECT_EQ(Pan().pizzaState, 0);
  EXPECT_FALSE(Pan().isPlaced);
  EXPECT_FALSE(Pan().pickPizza);
  EXPECT_TRUE(shop.myPan->activeSelf());
}

}  // namespace
}  // namespace game::test
