#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class CustomerNPC;

// A pizza box. Its first child is the lid (local Euler X 0 open, 90 closed); a packed pizza
// becomes its second child. It goes back to its starting place after each order.
class PizzaBox : public engine::Behaviour {
 public:
  void Start() override;

  void SaveTransform();
  // Back at the starting place, without its packed pizza.
  void RestoreTransform();
  // Into the customer's hand, stacked at its handPizzaDistance.
  void PlaceOnHand(CustomerNPC* customer);

  // Only a box at its starting place can be taken: one on a counter or in a customer's
  // hand is already part of an order.
  bool isAtStartingPlace() const { return atStartingPlace_; }
  void LeaveStartingPlace() { atStartingPlace_ = false; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  engine::Vector3 originalPosition_{0, 0, 0};     // world
  engine::Quaternion originalRotation_{1, 0, 0, 0};  // world
  bool atStartingPlace_ = true;
};

}  // namespace game
