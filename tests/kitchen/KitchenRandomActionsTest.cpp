/*
 * Runs long random sessions in the kitchen and checks its rules after each action. RandomPlayer
 * builds the scene, picks actions from a seeded generator, and steps the world through Frame,
 * which also keeps count of pizzas started and eaten. At intervals Settle lets everything come to
 * rest and balances that count against what is found in the kitchen. A seed fixes the sequence of
 * choices, so adding, removing or reordering a random draw changes what an old seed replays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

// A player that does anything at any time: aims anywhere, presses whatever is shown, waits,
// and plays with the clock. After every step the kitchen must still make sense, and once it
// has settled every pizza ever started must still be somewhere.
class RandomPlayer {
 public:
  // Sets up two or three of most things, so that actions on one can interfere with another. The
  // upper bound of an integer Range is exclusive: Range(0, 2) is 0 or 1, which gives 0 or 150
  // coins.
  explicit RandomPlayer(int seed) : random_(seed) {
    shop.tutorial->tutorialActive = random_.Range(0, 2) == 0;
    shop.preferences.SetCoins(random_.Range(0, 2) * 150);
    for (const char* name : {"Dough1", "Dough2"}) items_.push_back(&shop.Dough(name));
    for (const char* name : {"MakingPan1", "MakingPan2"}) {
      // emplace_back returns the stored pointer, so one call both lists the pan as something to
      // aim at and gives access to its PizzaPan.
      makingPans_.push_back(&shop.PanOf(*items_.emplace_back(&shop.MakingPan(name))));
    }
    for (const char* name : {"SalePan1", "SalePan2"}) {
      salePans_.push_back(&shop.PanOf(*items_.emplace_back(&shop.SalePan(name))));
    }
    for (int state : {1, 2, 3, Ingredient::kPremiumState}) {
      items_.push_back(&shop.IngredientItem(state, "Ingredient" + std::to_string(state)));
    }
    SelectableItem& ovenItem = shop.OvenItem(3);
    oven_ = &shop.OvenOf(ovenItem);
    items_.push_back(&ovenItem);
    // The door is made by OvenItem, so it can be looked up by name once that call is done.
    items_.push_back(shop.world.Find("OvenDoor")->GetComponent<SelectableItem>());
    for (const char* name : {"Box1", "Box2", "Box3"}) {
      SelectableItem& box = shop.Box(name);
      boxes_.push_back(&box.transform());
      items_.push_back(&box);
    }
    for (const char* name : {"Drink1", "Drink2", "Drink3"}) {
      items_.push_back(&shop.Drink(random_.Range(0, 2) ? "CAN1" : "CAN2", name));
    }
    for (const char* name : {"Counter1", "Counter2"}) {
      SelectableItem& counter = shop.Counter({1, 0}, name);
      counters_.push_back(counter.GetComponent<OrderCounter>());
      items_.push_back(&counter);
    }
  }

  // Ends the loop at the first failure, since later checks would repeat the same damage. A run of
  // 1500 actions settles after every 40th, 37 times, and once more at the end for the 20 left
  // over.
  void Play(int actions) {
    for (int action = 0; action < actions && !::testing::Test::HasFailure(); ++action) {
      SCOPED_TRACE("action " + std::to_string(action));
      ActAtRandom();
      Frame();
      CheckConsistent();
      if (action % 40 == 39) Settle();
    }
    Settle();
  }

  KitchenTestScene shop;

 private:
  void ActAtRandom() {
    // One roll from 0 to 99 picks the action, and each bound is the running total of the chances:
    // 25 for a useful item, 30 for any item, 10 for a press alone, 5 for looking away, 5 for the
    // skip button, 20 for waiting and 5 for the clock.
    const int roll = random_.Range(0, 100);
    if (roll < 25) {
      shop.Aim(UsefulItem());
      PressAnyShownButton();
    } else if (roll < 55) {
      shop.Aim(*items_[std::size_t(random_.Range(0, int(items_.size())))]);
      PressAnyShownButton();
    } else if (roll < 65) {
      PressAnyShownButton();
    } else if (roll < 70) {
      shop.AimAway();
    } else if (roll < 75) {
      // Pressed whether or not it is shown, unlike the other buttons.
      shop.skipOvenButton->Press();
    } else if (roll < 95) {
      Wait(random_.Range(0.0f, 1.5f));
    } else {
      const float scales[] = {0, 0.3f, 1, 2};
      // The chosen scale stays in force until another roll or Settle changes it. At 0 the frames
      // go on while game time stands still.
      shop.world.time().SetTimeScale(scales[random_.Range(0, 4)]);
    }
  }

  // What a player working through an order would aim at next, so that the random taps land
  // in every corner of the chain and not only at its start.
  SelectableItem& UsefulItem() {
    // Works from the end of the chain back to its start, and the first match wins: deliver or fill
    // a box, pack a pizza on sale, empty the oven, place the pizza in hand, finish a pan, fetch a
    // dough.
    const PizzaHolder& hands = *shop.hands;
    if (hands.HasPizzaBox()) {
      // The lid is always one child, so more than one means that a pizza is packed inside.
      return hands.heldPizzaBox->transform().childCount() > 1 ? Item("Counter1") : Item("SalePan1");
    }
    for (const char* pan : {"SalePan1", "SalePan2"}) {
      if (Item(pan).GetComponent<PizzaPan>()->isPlaced) return Item("Box" + std::to_string(random_.Range(1, 4)));
    }
    if (oven_->PizzaCooked && !hands.HasPizza()) return Item("Oven");
    if (hands.HasPizza() && hands._pizza && hands._pizza->state != State::Dough) {
      return oven_->IsSelectable() && !oven_->PizzaCooked ? Item("Oven") : Item("SalePan2");
    }
    for (PizzaPan* pan : makingPans_) {
      SelectableItem& item = *pan->GetComponent<SelectableItem>();
      if (pan->pickPizza) return item;
      if (!pan->isPlaced) continue;
      // A pan's state is also the number of the ingredient it needs next: at state 2 it takes the
      // ingredient with state 2, and the player is sent to Ingredient2 until that is in hand.
      const bool holdsNext = hands._ingredient && hands._ingredient->state == pan->pizzaState;
      return holdsNext ? item : Item("Ingredient" + std::to_string(pan->pizzaState));
    }
    return hands.HasPizza() ? Item("MakingPan1") : Item("Dough1");
  }

  SelectableItem& Item(const std::string& name) {
    return *shop.world.Find(name)->GetComponent<SelectableItem>();
  }

  void PressAnyShownButton() {
    std::vector<Press> shown;
    for (Press button : {Press::Task, Press::Pick, Press::Drop}) {
      if (shop.Shown(button)) shown.push_back(button);
    }
    // With nothing shown this does nothing, where KitchenTestScene::Use would report a failure.
    if (!shown.empty()) shop.ButtonOf(shown[std::size_t(random_.Range(0, int(shown.size())))]).Press();
  }

  void Wait(double seconds) {
    // Goes through Frame and not straight to the world, because a pizza started or eaten during
    // the wait has to be counted as well.
    for (double waited = 0; waited < seconds; waited += KitchenTestScene::kFrame) Frame();
  }

  void Frame() {
    shop.world.Step(KitchenTestScene::kFrame);
    CountEatenPizzas();
    SendNewCustomers();
    // Counts the change from empty to placed, so a pizza that stays on its pan for many frames
    // counts once.
    for (std::size_t i = 0; i < makingPans_.size(); ++i) {
      const bool placed = makingPans_[i]->isPlaced;
      if (placed && !wasPlaced_[i]) ++pizzasStarted_;
      wasPlaced_[i] = placed;
    }
  }

  // A packed pizza goes with its box into the customer's hand and is gone when the box
  // comes back to the kitchen.
  void CountEatenPizzas() {
    // References to destroyed pizzas turn null. The predicate runs once for each element, so
    // counting inside it is exact, and dropping the reference keeps a pizza from being counted
    // again.
    std::erase_if(packed_, [this](const engine::Ref<engine::GameObject>& pizza) {
      if (!pizza) ++pizzasEaten_;
      return !pizza;
    });
    for (const engine::Transform* box : boxes_) {
      // Child 0 is the lid, so packed pizzas start at index 1.
      for (int i = 1; i < box->childCount(); ++i) {
        engine::GameObject* pizza = &box->GetChild(i)->gameObject();
        if (std::find(packed_.begin(), packed_.end(), pizza) == packed_.end()) packed_.push_back(pizza);
      }
    }
  }

  // A served customer makes way for the next one, who orders a little more.
  void SendNewCustomers() {
    for (OrderCounter* counter : counters_) {
      if (counter->isOccupied) continue;
      engine::GameObject& body = shop.world.CreateGameObject(counter->name() + "NextCustomer");
      CustomerNPC& next = body.AddComponent<CustomerNPC>();
      next.handTransform = shop.world.CreateGameObject("NextHand", &body.transform()).transform();
      // One to three pizzas and up to two drinks.
      next.order = {random_.Range(1, 4), random_.Range(0, 3)};
      next.orderCounter = counter;
      counter->AddCustomer(next);
    }
  }

  // Nothing moving any more: every pizza started is on a pan, in the oven, in the hands,
  // lying somewhere as a carrier or packed in a box.
  void Settle() {
    shop.AimAway();
    // A scale of 0 left by an earlier action would keep things from ever coming to rest.
    shop.world.time().SetTimeScale(1);
    // Outlasts the 3 s oven, the cutting of a pizza and the glides, even when one follows another.
    Wait(8);
    CheckConsistent();
    // With 5 started and 2 eaten, 3 must be found. Fewer means one was lost, more means one was
    // duplicated.
    EXPECT_EQ(PizzasInTheKitchen() + pizzasEaten_, pizzasStarted_);
  }

  // Adds up flags and child counts, each pizza in one place. This holds at rest; during a movement
  // a pizza may be between two places, which is why Settle does the comparing.
  int PizzasInTheKitchen() const {
    int pizzas = 0;
    for (const PizzaPan* pan : makingPans_) pizzas += pan->isPlaced;
    for (const PizzaPan* pan : salePans_) pizzas += pan->isPlaced;
    pizzas += oven_->isCooking || oven_->PizzaCooked;
    // Takes off the lid, so an empty box adds 0.
    for (const engine::Transform* box : boxes_) pizzas += box->childCount() - 1;
    for (const Pizza* pizza : shop.world.FindObjectsOfType<Pizza>()) pizzas += IsLooseCarrier(*pizza);
    return pizzas;
  }

  // A pizza object that stands for a pizza of its own: not a supply dough, not a pan's or the
  // oven's visual, not packed, and not a carrier on its way out.
  bool IsLooseCarrier(const Pizza& pizza) const {
    if (pizza.state == State::Dough) return false;
    // Comes before the checks on parent and isPutDown, so a pizza in the hands counts whatever
    // those say.
    if (shop.hands->heldPizza == &pizza.gameObject()) return true;
    const engine::Transform* parent = pizza.transform().parent();
    const bool partOfSomething =
        parent && (parent->gameObject().GetComponent<PizzaPan>() || parent == oven_->pizzaSlot.Get() ||
                   parent->gameObject().GetComponent<PizzaBox>());
    return !partOfSomething && !pizza.isPutDown();
  }

  // Holds after any action, even in the middle of a movement, so it checks states and references
  // and leaves the pizza total to Settle.
  void CheckConsistent() {
    for (const PizzaPan* pan : makingPans_) CheckMakingPan(*pan);
    for (const PizzaPan* pan : salePans_) CheckSalePan(*pan);
    CheckHands();
    EXPECT_FALSE(oven_->isCooking && oven_->PizzaCooked);
    for (const engine::Transform* box : boxes_) {
      EXPECT_LE(box->childCount(), 2) << box->name() << " holds one pizza at most";
    }
    for (const OrderCounter* counter : counters_) {
      EXPECT_TRUE(Unique(counter->servedPizzaBoxes)) << counter->name();
      EXPECT_TRUE(Unique(counter->servedColdDrinks)) << counter->name();
    }
  }

  void CheckMakingPan(const PizzaPan& pan) {
    const int stages = int(pan.placedPizzas.size());
    // Asserts and not expectations, because the state is compared with stage indices below. A
    // failure leaves this method and the other checks still run.
    ASSERT_GE(pan.pizzaState, 0) << pan.name();
    ASSERT_LE(pan.pizzaState, stages) << pan.name();
    EXPECT_EQ(pan.isPlaced, pan.pizzaState > 0) << pan.name();
    // Reads as an implication: a pan that offers its pizza must have reached the last stage.
    EXPECT_TRUE(!pan.pickPizza || pan.pizzaState == stages) << pan.name();
    for (int i = 0; i < stages; ++i) {
      // One visual at a time: state 3 shows index 2, and state 0 shows none since no index equals
      // -1.
      EXPECT_EQ(pan.placedPizzas[std::size_t(i)]->activeSelf(), i == pan.pizzaState - 1)
          << pan.name() << " stage " << i + 1;
    }
  }

  void CheckSalePan(const PizzaPan& pan) {
    // A sale pan does not go through stages, so its state stays 0 and isPlaced alone tells whether
    // the pizza shows.
    EXPECT_EQ(pan.pizzaState, 0) << pan.name();
    EXPECT_EQ(pan.placedPizzas[0]->activeSelf(), pan.isPlaced) << pan.name();
  }

  void CheckHands() {
    const PizzaHolder& hands = *shop.hands;
    const engine::Transform* hand = hands.handTransform.Get();
    if (hands.heldPizza) {
      EXPECT_EQ(hands.heldPizza->transform().parent(), hand);
      // The holder keeps the component beside the object. The two must change together, or later
      // actions would work on a pizza that is no longer held.
      EXPECT_EQ(hands._pizza.Get(), hands.heldPizza->GetComponent<Pizza>());
    }
    if (hands.heldPizzaBox) {
      EXPECT_EQ(hands.heldPizzaBox->transform().parent(), hand);
    }
    if (hands.heldColdDrink) {
      EXPECT_EQ(hands.heldColdDrink->transform().parent(), hand);
      EXPECT_EQ(hands._coldDrink.Get(), hands.heldColdDrink->GetComponent<ColdDrink>());
    }
    if (hands.heldIngredient) {
      EXPECT_EQ(hands._ingredient.Get(), hands.heldIngredient->GetComponent<Ingredient>());
    }
    // Looks from the other side: whatever hangs on the hand must also be known to the holder, so a
    // pizza left behind there is caught.
    int pizzasInHand = 0;
    int boxesInHand = 0;
    for (const engine::Transform* child : hand->children()) {
      pizzasInHand += child->gameObject().GetComponent<Pizza>() != nullptr;
      boxesInHand += child->gameObject().GetComponent<PizzaBox>() != nullptr;
    }
    EXPECT_LE(pizzasInHand, 1);
    EXPECT_LE(boxesInHand, 1);
    EXPECT_EQ(pizzasInHand, int(bool(hands.heldPizza)));
    EXPECT_EQ(boxesInHand, int(bool(hands.heldPizzaBox)));
  }

  template <class T>
  static bool Unique(const std::vector<engine::Ref<T>>& list) {
    std::set<const T*> seen;
    for (const engine::Ref<T>& item : list) {
      // insert reports false for a pointer already seen. An empty list is unique, while two null
      // references count as duplicates.
      if (!seen.insert(item.Get()).second) return false;
    }
    return true;
  }

  engine::Random random_;
  std::vector<SelectableItem*> items_;
  std::vector<PizzaPan*> makingPans_;
  std::vector<PizzaPan*> salePans_;
  std::vector<const engine::Transform*> boxes_;
  std::vector<OrderCounter*> counters_;
  // Pizzas seen in a box that have not yet been destroyed, each listed once.
  std::vector<engine::Ref<engine::GameObject>> packed_;
  int pizzasEaten_ = 0;
  Oven* oven_ = nullptr;
  // Placed state of each making pan in the last frame, by its index in makingPans_, so the size
  // must match the number of making pans.
  bool wasPlaced_[2] = {false, false};
  int pizzasStarted_ = 0;
};

int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  // Text that is not a number becomes 0 and not the fallback.
  return text ? std::atoi(text) : fallback;
}

class KitchenRandomActionsTest : public ::testing::TestWithParam<int> {};

// MIDNIGHT_SEED replays one run; MIDNIGHT_ACTIONS makes the runs longer.
TEST_P(KitchenRandomActionsTest, AnySequenceOfActionsLeavesTheKitchenConsistent) {
  // A set variable overrides the parameter, so all four instances then play the same seed.
  const int seed = EnvironmentNumber("MIDNIGHT_SEED", GetParam());
  SCOPED_TRACE("replay with MIDNIGHT_SEED=" + std::to_string(seed));
  RandomPlayer player(seed);
  player.Play(EnvironmentNumber("MIDNIGHT_ACTIONS", 1500));
}

INSTANTIATE_TEST_SUITE_P(Seeds, KitchenRandomActionsTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace game::test
