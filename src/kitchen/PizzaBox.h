#pragma once

#include "engine/core/Math.h"
#include "kitchen/SupplyItem.h"

namespace game {

class CustomerNPC;

// A pizza box. Its first child is the lid (local Euler X 0 open, 90 closed); a packed pizza
// becomes its second child. It goes back to its starting place after each order.
class PizzaBox : public kitchen::SupplyItem {
 public:
  // The size it takes in a customer's hand; it fits one box model, so the scene sets it.
  engine::Vector3 inCustomerHandScale{1, 1, 1};

  // Back at the starting place, without its packed pizza.
  void RestoreTransform();
  // Into the customer's hand, stacked at its handPizzaDistance.
  void PlaceOnHand(CustomerNPC* customer);

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
