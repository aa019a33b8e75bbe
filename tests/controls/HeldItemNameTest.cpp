/*
 * Checks the words that ActionButtons::HeldItemName gives for what the hands hold. Each row of
 * kCases pairs a function that fills the hands of a new kitchen scene with the label expected
 * afterwards, and the one test body runs once for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/ActionButtons.h"
#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

// What the hands hold, and the words the held-item label uses for it.
struct HeldCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::function<void(KitchenTestScene&)> hold;
  const char* label;
};

void HoldBox(KitchenTestScene& shop) { shop.hands->PickUpPizzaBox(shop.Box().gameObject()); }

void HoldDrink(KitchenTestScene& shop) {
  // The tutorial is switched off and the coins are set before the can is used.
  shop.tutorial->tutorialActive = false;
  shop.preferences.SetCoins(500);
  shop.Use(shop.Drink("CAN1"));
}

void HoldBoxedPizza(KitchenTestScene& shop) {
  // The pan is set up before the box is taken. It must hold a pizza, as front() on an empty list
  // is undefined.
  SelectableItem& pan = shop.SalePan();
  HoldBox(shop);
  shop.hands->PackPizzaFromPan(*shop.PanOf(pan).placedPizzas.front(), pan.transform());
}

std::function<void(KitchenTestScene&)> HoldPizza(State state) {
  // The state is captured by value because the function is kept in kCases long after this call has
  // returned.
  return [state](KitchenTestScene& shop) { shop.HeldPizza(state); };
}

std::function<void(KitchenTestScene&)> HoldIngredient(int state) {
  return [state](KitchenTestScene& shop) { shop.Use(shop.IngredientItem(state)); };
}

const HeldCase kCases[] = {
    {"EmptyHands", [](KitchenTestScene&) {}, ""},
    {"Dough", HoldPizza(State::Dough), "Dough"},
    {"PizzaWithSauce", HoldPizza(State::Sauce), "Pizza with sauce"},
    {"PizzaWithCheese", HoldPizza(State::Cheese), "Pizza with cheese"},
    {"PizzaWithToppings", HoldPizza(State::Toppings), "Pizza with toppings"},
    {"BakedPizza", HoldPizza(State::Baked), "Baked pizza"},
    {"Sauce", HoldIngredient(1), "Sauce"},
    {"Cheese", HoldIngredient(2), "Cheese"},
    {"Toppings", HoldIngredient(3), "Toppings"},
    {"PremiumToppings", HoldIngredient(Ingredient::kPremiumState), "Premium toppings"},
    {"EmptyBox", HoldBox, "Pizza box"},
    {"BoxedPizza", HoldBoxedPizza, "Boxed pizza"},
    {"ColdDrink", HoldDrink, "Cold drink"},
    {"BoxAndDrink",
     [](KitchenTestScene& shop) {
       // The drink is taken first, yet the label names the box first: its order does not follow
       // the order of picking up.
       HoldDrink(shop);
       HoldBox(shop);
     },
     "Pizza box + Cold drink"},
};

class HeldItemNameTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldItemNameTest, NamesWhatTheHandsHold) {
  KitchenTestScene shop;
  GetParam().hold(shop);
  EXPECT_EQ(ActionButtons::HeldItemName(*shop.hands), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Hands, HeldItemNameTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
