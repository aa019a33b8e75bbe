#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace game {
class ColdDrink;
class CustomerNPC;
class Oven;
class Pizza;
class PizzaBox;
class PizzaPan;
class PlayerPreferenceManager;
}  // namespace game

// The shop as the automatic player reads it between two jobs: the orders on show at the
// counters and what lies where in the kitchen.
namespace autoplay {

// What a panel line such as "Pizza: 2/1" says is still owed (ordered 2, 1 still owed);
// none when the line is not one of `label`'s.
std::optional<int> OwedOn(std::string_view line, std::string_view label);

// An order on show at a counter, as its panel reads.
struct WaitingOrder {
  engine::Ref<game::CustomerNPC> customer;
  std::string counter;  // where it is handed over
  int pizzas = 0;       // still owed
  int sodas = 0;
  // A drink slot on the counter is free. A drink handed over with every slot taken stays
  // where the hands hold it until the order is complete, in the way of the player's view.
  bool roomForADrink = false;
};

// The customer's order, when its panel is on show at its counter.
std::optional<WaitingOrder> ReadOrderPanel(game::CustomerNPC& customer);

// Below this balance a drink that is not unlocked costs a rewarded ad, so the player leaves it.
inline constexpr int kCoinsForAFreeDrink = 100;

// The kitchen's stations and supplies, found once by their names in the shop. Pans are
// counted from 1, as their names count them.
class KitchenView {
 public:
  explicit KitchenView(engine::World& world);

  // Every station and supply was found.
  bool complete() const;

  bool OvenIsFree() const;      // nothing inside: a pizza may go in
  bool OvenIsDone() const;      // a baked pizza waits behind the open door
  bool OvenIsBaking() const;
  std::optional<int> EmptyMakingPan() const;
  std::optional<int> FinishedMakingPan() const;  // a pizza with every topping, ready to lift
  std::optional<int> FreeSalePan() const;
  std::optional<int> LoadedSalePan() const;      // a baked pizza on it, waiting for a box
  // Pizzas begun and not boxed yet: on the making pans, in the oven and on the sale pans.
  int PizzasUnderWay() const;

  // The name of a supply the player may take now, or none.
  std::optional<std::string> DoughOnTheTray() const;
  std::optional<std::string> BoxOnTheStack() const;
  // A drink in the fridge that costs no ad at this balance.
  std::optional<std::string> FreeDrink(const game::PlayerPreferenceManager& preferences) const;

 private:
  engine::Ref<game::Oven> oven_;
  std::vector<engine::Ref<game::PizzaPan>> makingPans_;
  std::vector<engine::Ref<game::PizzaPan>> salePans_;
  std::vector<engine::Ref<game::Pizza>> doughs_;
  std::vector<engine::Ref<game::PizzaBox>> boxes_;
  std::vector<engine::Ref<game::ColdDrink>> drinks_;
};

}  // namespace autoplay
