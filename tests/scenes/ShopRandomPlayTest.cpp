// Any sequence of player actions, in any order and at any time, leaves the kitchen whole.
// A seeded random player aims at things, presses buttons, waits, changes the time scale
// and sends the app to the background; after every action the kitchen is checked.
//
// The normal run is short. A long one:
//   MIDNIGHT_SHOP_STEPS=20000 ctest --preset sanitize -R ShopRandomPlay
// and a failure is replayed with the seed it prints:
//   MIDNIGHT_SHOP_SEED=1234 MIDNIGHT_SHOP_STEPS=20000 ...

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/SelectableItem.h"
#include "scenes/ShopTestWorld.h"

namespace scenes::test {
namespace {

constexpr int kShortRunSteps = 400;
const std::vector<unsigned> kShortRunSeeds = {1, 2};
// A pizza put down is gone (or, a dough, back on its board) this long after, in game time.
constexpr float kPutDownLifetime = 0.5f;

std::optional<long> FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 0) return std::nullopt;
  return value;
}

// The kitchen's state as a player could ruin it, checked whole.
class KitchenAudit {
 public:
  explicit KitchenAudit(ShopWorld& shop) : shop_(shop) {}

  // What is wrong, or "" when nothing is.
  std::string Check() {
    std::ostringstream problems;
    CheckSupplies(problems);
    CheckHands(problems);
    CheckBoxes(problems);
    CheckPans(problems);
    CheckOven(problems);
    CheckPutDownPizzas(problems);
    return problems.str();
  }

 private:
  engine::World& world() { return shop_.world; }
  float now() { return world().time().time(); }

  void CheckSupplies(std::ostringstream& problems) {
    std::map<std::string, int> count;
    for (engine::GameObject* object : world().AllObjects()) ++count[object->name()];
    std::vector<std::string> supplies = {"Dough1", "Dough2", "Dough3", "Sauce", "Cheese", "Toppings", "PremiumTopping"};
    for (int i = 1; i <= 4; ++i) {
      supplies.push_back("PizzaBox" + std::to_string(i));
      supplies.push_back("ColdDrink" + std::to_string(i));
    }
    for (const std::string& name : supplies) {
      if (count[name] != 1) problems << name << " exists " << count[name] << " times; ";
    }
  }

  template <class Component>
  static void CheckPair(std::ostringstream& problems, const char* slot, const engine::Ref<engine::GameObject>& object,
                        const engine::Ref<Component>& component) {
    if (bool(object) != bool(component)) {
      problems << "the " << slot << " slot holds half a pair; ";
    } else if (object && &component->gameObject() != object.Get()) {
      problems << "the " << slot << " slot pairs two different objects; ";
    }
  }

  void CheckHands(std::ostringstream& problems) {
    const game::PizzaHolder& hands = *world().FindObjectOfType<game::PizzaHolder>();
    CheckPair(problems, "pizza", hands.heldPizza, hands._pizza);
    CheckPair(problems, "drink", hands.heldColdDrink, hands._coldDrink);
    CheckPair(problems, "ingredient", hands.heldIngredient, hands._ingredient);
    const engine::Transform* hand = hands.handTransform.Get();
    for (const auto* held : {&hands.heldPizza, &hands.heldPizzaBox, &hands.heldColdDrink}) {
      if (*held && (*held)->transform().parent() != hand) problems << (*held)->name() << " is held but not in the hand; ";
    }
    if (hands._pizzaBox) problems << "the box scratch slot is not empty between actions; ";
  }

  void CheckBoxes(std::ostringstream& problems) {
    for (game::PizzaBox* box : world().FindObjectsOfType<game::PizzaBox>(true)) {
      const engine::Transform& at = box->transform();
      const std::size_t pizzas = box->PackedPizzas().size();
      if (pizzas > 1) problems << box->name() << " holds " << pizzas << " pizzas; ";
      const engine::Transform* parent = at.parent();
      const std::string where = parent ? parent->gameObject().name() : "";
      const bool placed = where.empty() || where == "Kitchen" || where == "Hand" ||
                          where.starts_with("Counter") || where.find("Hand") != std::string::npos;
      if (!placed) problems << box->name() << " ended up under " << where << "; ";
    }
  }

  void CheckPans(std::ostringstream& problems) {
    for (game::PizzaPan* pan : world().FindObjectsOfType<game::PizzaPan>()) {
      const int stages = int(pan->placedPizzas.size());
      if (pan->SalePan ? pan->pizzaState != 0 : (pan->pizzaState < 0 || pan->pizzaState > stages)) {
        problems << pan->name() << " counts stage " << pan->pizzaState << "; ";
      }
      if (pan->pickPizza && pan->pizzaState != stages) problems << pan->name() << " offers an unfinished pizza; ";
      int shown = 0;
      for (const auto& visual : pan->placedPizzas) shown += visual && visual->activeSelf() ? 1 : 0;
      if (shown > 1) problems << pan->name() << " shows " << shown << " pizzas at once; ";
    }
  }

  void CheckOven(std::ostringstream& problems) {
    const game::Oven& oven = *world().FindObjectOfType<game::Oven>();
    if (oven.isCooking && oven.PizzaCooked) problems << "the oven cooks a pizza it has already cooked; ";
    const bool bakedShown = oven.pizzaSlot->GetChild(0)->gameObject().activeSelf();
    if (bakedShown != oven.PizzaCooked) problems << "the oven's window disagrees with its state; ";
  }

  // A pizza put down leaves within its lifetime: a dough back to its board, a carried copy
  // destroyed. One taken back into the hands meanwhile (the oven hands back the pizza put
  // in when it has not gone yet) waits until it is put down again.
  void CheckPutDownPizzas(std::ostringstream& problems) {
    const game::PizzaHolder& hands = *world().FindObjectOfType<game::PizzaHolder>();
    std::map<const engine::Object*, float> stillDown;
    for (game::Pizza* pizza : world().FindObjectsOfType<game::Pizza>(true)) {
      if (!pizza->isPutDown() || pizza->IsDestroyPending() || hands.heldPizza == &pizza->gameObject()) continue;
      const auto seen = putDownSince_.find(pizza);
      const float since = seen == putDownSince_.end() ? now() : seen->second;
      stillDown[pizza] = since;
      // One frame's time of slack: the return is due at the first frame past its moment.
      if (now() - since > kPutDownLifetime + world().time().deltaTime() + 1e-3f) {
        problems << pizza->name() << " was put down " << now() - since << " s ago and is still about; ";
      }
    }
    putDownSince_ = std::move(stillDown);
  }

  ShopWorld& shop_;
  std::map<const engine::Object*, float> putDownSince_;
};

// A player with no plan: every action is picked at random, and most make no sense.
class RandomPlayer {
 public:
  RandomPlayer(ShopWorld& shop, unsigned seed) : shop_(shop), random_(seed) {
    for (auto* item : shop.world.FindObjectsOfType<game::SelectableItem>()) items_.push_back(item->name());
  }

  void Act() {
    const int roll = Between(0, 99);
    if (roll < 25) return DoTheNextSensibleThing();
    if (roll < 40) return UseSomething();
    if (roll < 48) return AimAtSomething();
    if (roll < 60) return PressAnActionButton();
    if (roll < 66) return PressAnotherButton();
    if (roll < 84) return Wait(Between(0, 100) < 5 ? 35.0 : Fraction() * 2.0);
    if (roll < 89) return ChangeTheTimeScale();
    if (roll < 92) return LeaveOrReturn();
    if (roll < 96) return Walk();
    return LookSomewhere();
  }

  const std::deque<std::string>& lastActions() const { return last_; }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double Fraction() { return std::uniform_real_distribution<double>(0, 1)(random_); }
  template <class T>
  T Any(const std::vector<T>& choices) {
    return choices[std::size_t(Between(0, int(choices.size()) - 1))];
  }

  void Say(const std::string& action) {
    last_.push_back(action);
    if (last_.size() > 25) last_.pop_front();
  }

  // Through the console, as a tester would; a refusal (out of reach, time stopped, a
  // hidden button) is part of the game.
  void Run(const std::string& line) {
    const std::string error = shop_.Run(line);
    Say(line + (error.empty() ? "" : "  -> " + error));
  }

  void AimAtSomething() {
    const std::string item = Any(items_);
    if (Between(0, 3) > 0) Run("goto " + item);
    Run("aim " + item);
  }

  // What a player mostly does: look at something and press whatever it offers.
  void UseSomething() { Use(Any(items_)); }

  void Use(const std::string& item) {
    if (Between(0, 3) > 0) Run("goto " + item);
    Run("aim " + item);
    std::vector<std::string> shown;
    for (const char* button : {"task", "pick", "drop"}) {
      const std::string name = std::string(1, char(std::toupper(button[0]))) + (button + 1) + "Button";
      if (shop_.world.Find(name)) shown.push_back(button);
    }
    if (!shown.empty()) Run("press " + Any(shown));
  }

  // Now and then the player knows what the kitchen needs next, so the random play gets to
  // the oven, the cutter, the boxes and the customers, and garbles them there.
  void DoTheNextSensibleThing() {
    const std::string next = NextSensibleStep();
    if (next == "SkipOvenButton") {
      PressAnotherButton("SkipOvenButton");
    } else {
      Use(next);
    }
  }

  std::string NextSensibleStep() {
    engine::World& world = shop_.world;
    const game::PizzaHolder& hands = *world.FindObjectOfType<game::PizzaHolder>();
    const game::Oven& oven = *world.FindObjectOfType<game::Oven>();
    const auto pan = [&](const std::string& name) { return world.Find(name)->GetComponent<game::PizzaPan>(); };
    const std::vector<std::string> salePans = {"SalePan1", "SalePan2"};
    const std::vector<std::string> makingPans = {"MakingPan1", "MakingPan2"};
    const std::vector<std::string> ingredients = {"", "Sauce", "Cheese", "Toppings"};
    if (!shopOpened_) {
      shopOpened_ = true;
      return "ShutterSwitch";
    }
    if (hands.heldPizzaBox) {
      for (const std::string& name : salePans) {
        if (pan(name)->isPlaced && hands.heldPizzaBox->GetComponent<game::PizzaBox>()->PackedPizzas().empty()) {
          return name;
        }
      }
      return "Counter" + std::to_string(Between(1, 4));
    }
    if (hands._pizza) {
      const game::Pizza::pizzaState stage = hands._pizza->state;
      if (stage == game::Pizza::pizzaState::Dough) return Any(makingPans);
      if (stage == game::Pizza::pizzaState::Toppings && !oven.isCooking && !oven.PizzaCooked) return "Oven";
      return Any(salePans);
    }
    if (oven.PizzaCooked) return "Oven";
    for (const std::string& name : salePans) {
      if (pan(name)->isPlaced) return "PizzaBox" + std::to_string(Between(1, 4));
    }
    for (const std::string& name : makingPans) {
      const game::PizzaPan& making = *pan(name);
      if (making.pickPizza) return name;
      if (!making.isPlaced || making.pizzaState < 1 || making.pizzaState > 3) continue;
      const bool rightIngredient = hands._ingredient && hands._ingredient->state == making.pizzaState;
      return rightIngredient ? name : ingredients[std::size_t(making.pizzaState)];
    }
    if (oven.isCooking) return "SkipOvenButton";
    return "Dough" + std::to_string(Between(1, 3));
  }

  void PressAnActionButton() { Run("press " + Any(std::vector<std::string>{"task", "pick", "drop"})); }

  void PressAnotherButton() {
    // Half the time in the camera view, the way out.
    const bool watching = shop_.world.Find("CameraExitButton") != nullptr;
    PressAnotherButton(watching && Between(0, 1) == 0
                           ? std::string("CameraExitButton")
                           : Any(std::vector<std::string>{"SkipOvenButton", "CameraNextButton",
                                                          "CameraPreviousButton", "CameraExitButton"}));
  }

  void PressAnotherButton(const std::string& name) {
    engine::GameObject* object = shop_.world.Find(name);
    Say("click " + name + (object ? "" : "  -> hidden"));
    if (object) object->GetComponent<engine::Button>()->Press();
  }

  void Wait(double seconds) {
    Say("wait " + std::to_string(seconds));
    shop_.Seconds(seconds);
  }

  void ChangeTheTimeScale() {
    Run("timescale " + Any(std::vector<std::string>{"0", "0.01", "0.3", "1", "1", "2", "5"}));
  }

  void LeaveOrReturn() { Run("app " + Any(std::vector<std::string>{"pause", "resume", "focus", "blur"})); }

  void Walk() {
    Run("stick " + std::to_string(Fraction() * 2 - 1) + " " + std::to_string(Fraction() * 2 - 1) + " 0.4");
    Run("wait 0.4");
  }

  void LookSomewhere() {
    Run("drag 900 400 " + std::to_string(600 + Between(0, 600)) + " " + std::to_string(100 + Between(0, 500)) +
        " 0.2");
  }

  ShopWorld& shop_;
  std::mt19937 random_;
  std::vector<std::string> items_;
  std::deque<std::string> last_;
  bool shopOpened_ = false;
};

std::string Recent(const RandomPlayer& player) {
  std::string lines;
  for (const std::string& action : player.lastActions()) lines += "\n  " + action;
  return lines;
}

TEST(ShopRandomPlayTest, AnySequenceOfActionsLeavesTheKitchenWhole) {
  const auto seed = FromEnvironment("MIDNIGHT_SHOP_SEED");
  const int steps = int(FromEnvironment("MIDNIGHT_SHOP_STEPS").value_or(kShortRunSteps));
  const std::vector<unsigned> seeds = seed ? std::vector<unsigned>{unsigned(*seed)} : kShortRunSeeds;
  for (unsigned run : seeds) {
    std::cout << "ShopRandomPlayTest: seed " << run << ", " << steps << " actions (replay with MIDNIGHT_SHOP_SEED="
              << run << " MIDNIGHT_SHOP_STEPS=" << steps << ")" << std::endl;
    ShopWorld shop;
    KitchenAudit audit(shop);
    RandomPlayer player(shop, run);
    for (int step = 0; step < steps; ++step) {
      player.Act();
      const std::string problems = audit.Check();
      ASSERT_EQ(problems, "") << "seed " << run << ", action " << step << ", the last actions:" << Recent(player);
    }
  }
}

}  // namespace
}  // namespace scenes::test
