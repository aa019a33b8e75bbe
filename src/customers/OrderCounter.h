#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class ColdDrink;
class CustomerNPC;
class PizzaBox;

// A customer counter. It collects what the player puts down for its customer, reports each
// delivery to the customer's order and, when the order is complete, hands everything over
// into the customer's hand. Its first child is where the customer stands.
class OrderCounter : public engine::Behaviour {
 public:
  static constexpr float kStackStep = 0.05f;

  // A customer is assigned and deliveries are accepted.
  bool isOccupied = false;
  engine::Ref<game::CustomerNPC> CustomerNPC;
  std::vector<engine::Ref<PizzaBox>> servedPizzaBoxes;
  // Height above the counter for the next box.
  float pizzaDistance = kStackStep;
  std::vector<engine::Ref<ColdDrink>> servedColdDrinks;
  // The drink slots; a drink goes into the first that holds nothing.
  std::vector<engine::Ref<engine::Transform>> coldDrinkPos;

  void AddCustomer(game::CustomerNPC& nPC);
  void GetOrder();
  void ServeOrder(int soda, int pizza);
  // The hand-over.
  void orderCompleted();

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
