#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

// What the hands hold when the player taps a dough.
struct DoughTapCase {
  const char* name;
  std::function<void(KitchenTestScene&)> holdInHands;
  const char* logLine;  // "" when nothing is written
  bool refusalSound;
};

class DoughTapTest : public ::testing::TestWithParam<DoughTapCase> {};

TEST_P(DoughTapTest, IsRefusedWithItsOwnWordsOrOnlyPutsTheDrinkBack) {
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  shop.MakingPan();
  GetParam().holdInHands(shop);
  shop.ClearPlays();
  shop.log.Clear();

  shop.Use(dough);

  EXPECT_NE(shop.hands->heldPizza, &dough.gameObject());
  if (*GetParam().logLine) {
    EXPECT_TRUE(shop.log.Contains(GetParam().logLine));
  }
  EXPECT_EQ(shop.Refusals(), GetParam().refusalSound ? 1 : 0);
  EXPECT_FALSE(shop.log.Contains("Pizza picked up!"));
}

void HoldDrink(KitchenTestScene& shop) {
  shop.tutorial->tutorialActive = false;
  shop.preferences.SetCoins(500);
  shop.Use(shop.Drink("CAN1"));
}

void HoldPizzaWhileEveryMakingPanIsTaken(KitchenTestScene& shop) {
  shop.PanOf(*shop.world.Find("MakingPan")->GetComponent<SelectableItem>()).isPlaced = true;
  shop.HeldPizza(State::Dough);
}

void HoldBox(KitchenTestScene& shop) { shop.hands->PickUpPizzaBox(shop.Box().gameObject()); }

void HoldPizza(KitchenTestScene& shop) { shop.HeldPizza(State::Dough); }

void HoldIngredient(KitchenTestScene& shop) { shop.Use(shop.IngredientItem(1)); }

INSTANTIATE_TEST_SUITE_P(
    HandsHolding, DoughTapTest,
    ::testing::Values(DoughTapCase{"Drink", HoldDrink, "", false},
                      DoughTapCase{"PizzaAndNoFreeMakingPan", HoldPizzaWhileEveryMakingPanIsTaken,
                                   "making pan is not empty!", true},
                      DoughTapCase{"Box", HoldBox, "you already taken a pizza box!", true},
                      DoughTapCase{"Pizza", HoldPizza, "you already taken a pizza  ", true},
                      DoughTapCase{"Ingredient", HoldIngredient, "you already taken a ingrediat  ",
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoughTapTest, WithADrinkInHandOnlyTheDrinkGoesBack) {
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  HoldDrink(shop);
  SelectableItem& drink = *shop.world.Find("ColdDrink")->GetComponent<SelectableItem>();
  const engine::Vector3 home{float(drink.transform().position().x), 1, 6};
  shop.Use(dough);
  EXPECT_FALSE(shop.hands->HasColdDrink());
  EXPECT_EQ(drink.transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(drink.transform().position(), home), 0, 1e-4);
}

TEST(DoughTapTest, AHeldIngredientGoesBackWhenADoughIsRefused) {
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  SelectableItem& sauce = shop.IngredientItem(1);
  shop.Use(sauce);
  shop.Use(dough);
  EXPECT_FALSE(shop.hands->HasIngredient());
  shop.Seconds(0.6);
  EXPECT_NEAR(sauce.transform().localPosition().z, 0, 1e-4) << "slid back into its place";
}

// What a tap on a pan does with what the hands hold.
struct PanTapCase {
  const char* name;
  bool salePan;
  bool panLoaded;
  State held;  // None: empty hands
  const char* logLine;
  bool refusalSound;
  bool keptInHands;
};

class PanTapTest : public ::testing::TestWithParam<PanTapCase> {};

TEST_P(PanTapTest, RefusesWhatThePanCannotTake) {
  const PanTapCase& tap = GetParam();
  KitchenTestScene shop;
  SelectableItem& pan = tap.salePan ? shop.SalePan() : shop.MakingPan();
  if (tap.panLoaded) shop.PanOf(pan).GetPizza();
  engine::GameObject* held = tap.held == State::None ? nullptr : &shop.HeldPizza(tap.held);
  const int stage = shop.PanOf(pan).pizzaState;
  shop.ClearPlays();
  shop.log.Clear();

  shop.Use(pan);
  shop.Seconds(0.6);

  if (*tap.logLine) {
    EXPECT_TRUE(shop.log.Contains(tap.logLine)) << tap.logLine;
  }
  EXPECT_EQ(shop.Refusals(), tap.refusalSound ? 1 : 0);
  EXPECT_FALSE(shop.log.Contains("Pizza placed on pan!"));
  EXPECT_EQ(shop.PanOf(pan).pizzaState, stage);
  if (held) {
    EXPECT_EQ(shop.hands->heldPizza == held, tap.keptInHands);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pans, PanTapTest,
    ::testing::Values(
        PanTapCase{"EmptyHandsOnEmptyPan", false, false, State::None, "", true, false},
        PanTapCase{"ToppingsOnMakingPan", false, false, State::Toppings,
                   "Cannot place pizza with toppings on pan!", true, true},
        PanTapCase{"BakedOnMakingPan", false, false, State::Baked,
                   "Cannot place pizza with toppings on pan!", true, true},
        PanTapCase{"DoughOnSalePan", true, false, State::Dough, "", false, true},
        PanTapCase{"DoughOnLoadedMakingPan", false, true, State::Dough, "Pan already has a pizza!",
                   true, false},
        PanTapCase{"BakedOnLoadedSalePan", true, true, State::Baked, "Pan already has a pizza!",
                   true, true},
        PanTapCase{"ToppingsOnLoadedSalePan", true, true, State::Toppings,
                   "Pan already has a pizza!", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SalePanTest, AFinishedPizzaRefusedByALoadedSalePanStaysInTheHandsForTheNextPan) {
  KitchenTestScene shop;
  SelectableItem& makingPan = shop.MakingPan();
  SelectableItem& loaded = shop.SalePan("SalePan1");
  SelectableItem& free = shop.SalePan("SalePan2");
  shop.PanOf(loaded).GetPizza();
  PizzaPan& making = shop.PanOf(makingPan);
  for (std::size_t stage = 0; stage < making.placedPizzas.size(); ++stage) making.GetPizza();
  ASSERT_TRUE(making.pickPizza);
  shop.Use(makingPan);
  shop.Seconds(0.3);
  ASSERT_TRUE(shop.hands->HasPizza());
  engine::Ref<engine::GameObject> lifted(shop.hands->heldPizza.Get());
  shop.ClearPlays();

  shop.Use(loaded);
  shop.Seconds(0.6);
  EXPECT_EQ(shop.Refusals(), 1);
  ASSERT_TRUE(lifted) << "the pizza exists nowhere else";
  EXPECT_EQ(shop.hands->heldPizza, lifted.Get());
  EXPECT_EQ(lifted->transform().parent(), shop.hands->handTransform.Get());

  shop.Use(free);
  shop.Seconds(0.3);
  EXPECT_TRUE(shop.PanOf(free).isPlaced);
  EXPECT_FALSE(shop.hands->HasPizza());
}

TEST(SalePanTest, AToppingsPizzaIsAcceptedAndShowsTheBakedVisual) {
  KitchenTestScene shop;
  SelectableItem& pan = shop.SalePan();
  engine::GameObject& carrier = shop.HeldPizza(State::Toppings);
  shop.Use(pan);
  shop.Seconds(0.3);
  EXPECT_TRUE(shop.PanOf(pan).isPlaced);
  EXPECT_TRUE(shop.PanOf(pan).placedPizzas[0]->activeSelf());
  EXPECT_EQ(shop.PanOf(pan).pizzaState, 0) << "a sale pan's counter is 0 between actions";
  engine::Ref<engine::GameObject> carried(&carrier);
  shop.Seconds(0.3);
  EXPECT_FALSE(carried) << "the carrier is gone once the pan shows its own pizza";
}

TEST(IngredientTest, PickingSlidesItForwardAndHidesThePickButton) {
  KitchenTestScene shop;
  SelectableItem& sauce = shop.IngredientItem(1);
  shop.Use(sauce);
  EXPECT_EQ(shop.hands->heldIngredient, &sauce.gameObject());
  EXPECT_FALSE(shop.Shown(Press::Pick));
  EXPECT_EQ(sauce.transform().parent()->gameObject().name(), "IngredientShelf") << "not in the hand";
  shop.Seconds(0.3);
  EXPECT_NEAR(sauce.transform().localPosition().z, 0.1f, 1e-4);
  EXPECT_TRUE(shop.log.Contains("Ingredient picked up!"));
}

TEST(IngredientTest, ASecondIngredientSendsTheFirstBack) {
  KitchenTestScene shop;
  SelectableItem& sauce = shop.IngredientItem(1, "Sauce");
  SelectableItem& cheese = shop.IngredientItem(2, "Cheese");
  shop.Use(sauce);
  shop.Use(cheese);
  EXPECT_TRUE(shop.log.Contains("Already holding an ingredient!"));
  EXPECT_EQ(shop.hands->heldIngredient, &cheese.gameObject());
  shop.Seconds(0.6);
  EXPECT_NEAR(sauce.transform().localPosition().z, 0, 1e-4);
}

TEST(IngredientTest, ThePremiumIngredientAsksForARewardedAdAndIsTakenAtOnce) {
  KitchenTestScene shop;
  SelectableItem& premium = shop.IngredientItem(Ingredient::kPremiumState);
  shop.Aim(premium);
  EXPECT_TRUE(shop.adIcon->activeSelf());
  shop.Tap(Press::Pick);
  EXPECT_EQ(shop.ads->rewardedRequests, 1);
  EXPECT_EQ(shop.hands->heldIngredient, &premium.gameObject());
}

TEST(IngredientTest, AnIngredientTheOvenLockedIgnoresTheTap) {
  KitchenTestScene shop;
  SelectableItem& sauce = shop.IngredientItem(1);
  shop.Aim(sauce);
  sauce.canAcess = false;
  shop.Tap(Press::Pick);
  EXPECT_FALSE(shop.hands->HasIngredient());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST(IngredientTest, WithoutAConnectionThePremiumIngredientIsHeldButNeitherSlidesNorHidesTheButton) {
  KitchenTestScene shop;
  SelectableItem& premium = shop.IngredientItem(Ingredient::kPremiumState);
  shop.world.Destroy(shop.ads->gameObject());
  shop.Frames(1);
  shop.Aim(premium);
  shop.Tap(Press::Pick);
  EXPECT_EQ(shop.hands->heldIngredient, &premium.gameObject());
  EXPECT_TRUE(shop.Shown(Press::Pick));
  shop.Seconds(0.3);
  EXPECT_NEAR(premium.transform().localPosition().z, 0, 1e-5);
}

}  // namespace
}  // namespace game::test
