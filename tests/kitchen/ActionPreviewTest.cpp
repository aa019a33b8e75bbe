/*
 * Puts the kitchen into a given situation, asks the aimed item what its button says and what a tap
 * would do, then makes the tap and counts refusal sounds. Each table row builds its situation in a
 * fresh scene through arrange, which returns the item to aim at. The label and the outcome are
 * checked separately, since a button may read the same whether the tap acts, is refused or is
 * ignored. Doors are tested apart, because their label changes with each tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;
using Outcome = SelectableItem::TapOutcome;

// What the hands hold and which item is aimed at, what the bound button should say, and
// what the tap should come to.
struct PreviewCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // Returns a reference into the scene. The lambdas below therefore spell out the auto& return
  // type; plain deduction would return a copy instead of the item itself.
  std::function<SelectableItem&(KitchenTestScene&)> arrange;
  const char* label;
  Outcome outcome;
};

// Drinks ignore taps while the tutorial runs. The 500 coins are well above the 100 from which a
// locked drink no longer asks for an ad.
void LetDrinksOut(KitchenTestScene& shop) {
  shop.tutorial->tutorialActive = false;
  shop.preferences.SetCoins(500);
}

void HoldDrink(KitchenTestScene& shop) {
  LetDrinksOut(shop);
  shop.Use(shop.Drink("CAN1"));
}

// Goes straight to the hands, since a tap on a box is refused while no sale pan holds a pizza.
// Cases can thus hold a box without loading a pan.
void HoldBox(KitchenTestScene& shop) { shop.hands->PickUpPizzaBox(shop.Box().gameObject()); }

// Sets only the flag, which is enough for taking a box or emptying the oven to treat the pan as
// loaded.
void LoadSalePan(KitchenTestScene& shop) { shop.PanOf(shop.SalePan()).isPlaced = true; }

// One GetPizza call brings an empty making pan to the dough stage, where ingredient 1 is accepted
// and ingredient 2 is refused.
SelectableItem& PanWithDough(KitchenTestScene& shop) {
  SelectableItem& pan = shop.MakingPan();
  shop.PanOf(pan).GetPizza();
  return pan;
}

// Calls GetPizza once for each entry of placedPizzas, so the pan reaches its last stage however
// many stages it has.
SelectableItem& FinishedPan(KitchenTestScene& shop) {
  SelectableItem& pan = shop.MakingPan();
  PizzaPan& making = shop.PanOf(pan);
  for (std::size_t stage = 0; stage < making.placedPizzas.size(); ++stage) making.GetPizza();
  return pan;
}

// Loads the oven by a real tap, which needs a pizza with toppings because plain dough is refused,
// then lets 1.2 seconds pass so that the pizza is ready to take out.
SelectableItem& OvenWithABakedPizza(KitchenTestScene& shop) {
  SelectableItem& oven = shop.OvenItem(1);
  shop.HeldPizza(State::Toppings);
  shop.Use(oven);
  shop.Seconds(1.2);
  return oven;
}

// The order is one pizza and no drink, so a box is welcome here and a drink is refused.
SelectableItem& CounterOwingAPizza(KitchenTestScene& shop) { return shop.Counter({1, 0}); }

const PreviewCase kCases[] = {
    {"DoughIntoEmptyHands", [](auto& shop) -> auto& { return shop.Dough(); }, "TAKE", Outcome::Acts},
    {"DoughWithABoxInHand",
     [](auto& shop) -> auto& {
       HoldBox(shop);
       return shop.Dough();
     },
     "TAKE", Outcome::Refused},
    {"DoughWithADrinkInHandPutsTheDrinkBack",
     [](auto& shop) -> auto& {
       // The tap only returns the drink and takes no dough, but that still counts as acting, so no
       // refusal may sound.
       HoldDrink(shop);
       return shop.Dough();
     },
     "PUT BACK", Outcome::Acts},
    {"EmptyHandsAtAnEmptyMakingPan", [](auto& shop) -> auto& { return shop.MakingPan(); }, "PUT DOWN",
     Outcome::Refused},
    {"DoughOntoAnEmptyMakingPan",
     [](auto& shop) -> auto& {
       SelectableItem& pan = shop.MakingPan();
       shop.HeldPizza(State::Dough);
       return pan;
     },
     "PUT DOWN", Outcome::Acts},
    {"ToppingsOntoAMakingPan",
     [](auto& shop) -> auto& {
       SelectableItem& pan = shop.MakingPan();
       shop.HeldPizza(State::Toppings);
       return pan;
     },
     "PUT DOWN", Outcome::Refused},
    {"SauceOntoADough",
     [](auto& shop) -> auto& {
       SelectableItem& pan = PanWithDough(shop);
       shop.Use(shop.IngredientItem(1));
       return pan;
     },
     "ADD", Outcome::Acts},
    {"CheeseOntoADough",
     [](auto& shop) -> auto& {
       SelectableItem& pan = PanWithDough(shop);
       shop.Use(shop.IngredientItem(2));
       return pan;
     },
     "ADD", Outcome::Refused},
    {"EmptyHandsAtAHalfMadePizza", [](auto& shop) -> auto& { return PanWithDough(shop); }, "ADD",
     Outcome::Refused},
    {"EmptyHandsAtAFinishedPizza", [](auto& shop) -> auto& { return FinishedPan(shop); }, "TAKE",
     Outcome::Acts},
    {"DoughOntoASalePan",
     [](auto& shop) -> auto& {
       // Unlike toppings on a making pan, which are refused aloud, dough on a sale pan is passed
       // over in silence.
       SelectableItem& pan = shop.SalePan();
       shop.HeldPizza(State::Dough);
       return pan;
     },
     "PUT DOWN", Outcome::Ignored},
    {"BakedPizzaOntoASalePan",
     [](auto& shop) -> auto& {
       SelectableItem& pan = shop.SalePan();
       shop.HeldPizza(State::Baked);
       return pan;
     },
     "PUT DOWN", Outcome::Acts},
    {"EmptyHandsAtALoadedSalePan",
     [](auto& shop) -> auto& {
       SelectableItem& pan = shop.SalePan();
       shop.PanOf(pan).GetPizza();
       return pan;
     },
     "CUT", Outcome::Acts},
    {"ABoxAtALoadedSalePan",
     [](auto& shop) -> auto& {
       SelectableItem& pan = shop.SalePan();
       shop.PanOf(pan).GetPizza();
       HoldBox(shop);
       return pan;
     },
     "PACK", Outcome::Acts},
    {"EmptyHandsAtAnIdleOven", [](auto& shop) -> auto& { return shop.OvenItem(); }, "PUT IN", Outcome::Refused},
    {"DoughIntoTheOven",
     [](auto& shop) -> auto& {
       SelectableItem& oven = shop.OvenItem();
       shop.HeldPizza(State::Dough);
       return oven;
     },
     "PUT IN", Outcome::Refused},
    {"ToppingsIntoTheOven",
     [](auto& shop) -> auto& {
       SelectableItem& oven = shop.OvenItem();
       shop.HeldPizza(State::Toppings);
       return oven;
     },
     "PUT IN", Outcome::Acts},
    {"TakingOutABakedPizza",
     [](auto& shop) -> auto& {
       // The returned pan is not needed, only its presence: it stands empty and can receive the
       // pizza. The next case differs in that its pan is marked as loaded.
       shop.SalePan();
       return OvenWithABakedPizza(shop);
     },
     "TAKE OUT", Outcome::Acts},
    {"TakingOutWhileEverySalePanIsLoaded",
     [](auto& shop) -> auto& {
       LoadSalePan(shop);
       return OvenWithABakedPizza(shop);
     },
     "TAKE OUT", Outcome::Refused},
    {"ABoxWhileNoPizzaWaits", [](auto& shop) -> auto& { return shop.Box(); }, "TAKE", Outcome::Refused},
    {"ABoxForAWaitingPizza",
     [](auto& shop) -> auto& {
       LoadSalePan(shop);
       return shop.Box();
     },
     "TAKE", Outcome::Acts},
    {"ASecondBox",
     [](auto& shop) -> auto& {
       LoadSalePan(shop);
       // The first box is taken by a tap, which works because the pan is loaded, so the refusal of
       // the second comes from the box already held.
       shop.Use(shop.Box("Box1"));
       return shop.Box("Box2");
     },
     "TAKE", Outcome::Refused},
    {"EmptyHandsAtACounter", [](auto& shop) -> auto& { return CounterOwingAPizza(shop); }, "GIVE",
     Outcome::Refused},
    {"ABoxForTheCustomer",
     [](auto& shop) -> auto& {
       LoadSalePan(shop);
       HoldBox(shop);
       return CounterOwingAPizza(shop);
     },
     "GIVE", Outcome::Acts},
    {"ABoxAtACounterWithNobodyThere",
     [](auto& shop) -> auto& {
       SelectableItem& counter = CounterOwingAPizza(shop);
       // The box alone would make the tap act, so the empty place at the counter is what turns it
       // into an ignored one.
       counter.GetComponent<OrderCounter>()->isOccupied = false;
       HoldBox(shop);
       return counter;
     },
     "GIVE", Outcome::Ignored},
    {"ADrinkNobodyOrdered",
     [](auto& shop) -> auto& {
       SelectableItem& counter = CounterOwingAPizza(shop);
       HoldDrink(shop);
       return counter;
     },
     "GIVE", Outcome::Refused},
    {"ADrinkSomebodyOrdered",
     [](auto& shop) -> auto& {
       SelectableItem& counter = shop.Counter({0, 1});
       HoldDrink(shop);
       return counter;
     },
     "GIVE", Outcome::Acts},
    {"ADrinkFromTheFridge",
     [](auto& shop) -> auto& {
       LetDrinksOut(shop);
       return shop.Drink("CAN1");
     },
     "TAKE", Outcome::Acts},
    {"ADrinkDuringTheTutorial", [](auto& shop) -> auto& { return shop.Drink("CAN1"); }, "TAKE",
     Outcome::Ignored},
    {"ADrinkWithABoxInHand",
     [](auto& shop) -> auto& {
       // Ends the tutorial first. It would make the tap ignored as well, and the case would then
       // pass without the box having any part in it.
       LetDrinksOut(shop);
       HoldBox(shop);
       return shop.Drink("CAN1");
     },
     "TAKE", Outcome::Ignored},
};

class ActionPreviewTest : public ::testing::TestWithParam<PreviewCase> {};

// The preview is only worth showing if the tap then does what it said: a foretold refusal
// sounds once, and a tap foretold to act or to be ignored sounds no refusal.
TEST_P(ActionPreviewTest, NamesTheTapAndForetellsWhetherItIsRefused) {
  const PreviewCase& preview = GetParam();
  KitchenTestScene shop;
  SelectableItem& item = preview.arrange(shop);
  shop.Aim(item);

  EXPECT_EQ(item.ActionLabel(), preview.label);
  EXPECT_EQ(item.PreviewTap(), preview.outcome);
  // Must be false for ignored taps too, not just for those that act.
  EXPECT_EQ(item.WouldRefuse(), preview.outcome == Outcome::Refused);

  // Arranging a case may itself tap items, so earlier sounds are dropped and only those of this
  // one tap are counted.
  shop.ClearPlays();
  shop.Use(item);
  // Gives whatever the tap started time to run, so that a late or repeated refusal would be
  // counted as well.
  shop.Seconds(0.6);
  EXPECT_EQ(shop.Refusals(), preview.outcome == Outcome::Refused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(AimedItems, ActionPreviewTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Doors and the shutter name the swing a tap makes, and say the other once it is made.
TEST(ActionPreviewTest, DoorsSayWhetherATapOpensOrCloses) {
  KitchenTestScene shop;
  for (ItemType type : {ItemType::Door, ItemType::OvenDoor, ItemType::ShopOpener}) {
    SelectableItem& item = shop.Item(type, "Swing");
    shop.Aim(item);
    EXPECT_EQ(item.ActionLabel(), "OPEN");
    shop.Tap(Press::Task);
    // The label is read again after the swing without aiming anew, so it has to follow the state
    // of the item.
    shop.Seconds(1);
    EXPECT_EQ(item.ActionLabel(), "CLOSE");
  }
}

}  // namespace
}  // namespace game::test
