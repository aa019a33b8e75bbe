#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "kitchen/SupplyItem.h"

namespace game {

class CustomerNPC;

// A pizza box. Its first child is the lid (local Euler X 0 open, 90 closed); the shapes it
// is drawn with may follow. A packed pizza is attached after the parts the box was made
// with. It goes back to its starting place after each order.
class PizzaBox : public kitchen::SupplyItem {
 public:
  // The size it takes in a customer's hand; it fits one box model, so the scene sets it.
  engine::Vector3 inCustomerHandScale{1, 1, 1};

  void Awake() override;

  // The children attached since the box was made: its packed pizza, if it holds one.
  std::vector<engine::GameObject*> PackedPizzas() const;
  // Back at the starting place, without its packed pizza.
  void RestoreTransform();
  // Into the customer's hand, stacked at its handPizzaDistance.
  void PlaceOnHand(CustomerNPC* customer);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  int modelParts_ = 1;  // the lid and the box's own shapes
};

}  // namespace game
