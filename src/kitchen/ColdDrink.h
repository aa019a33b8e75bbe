#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

class CustomerNPC;

// A cold drink from the fridge. Its tag names its unlock flag; drinks sharing a tag unlock
// together. It goes back to its starting place after each order.
class ColdDrink : public engine::Behaviour {
 public:
  void Start() override;

  void SaveTransform();
  // Back at the starting place; leaves the hands if it was the drink held.
  void RestoreTransform();
  void PlaceOnHand(CustomerNPC* customer);
  void PickUp(engine::Transform& handTransform, float handDistance);
  void PlaceOnCounter(engine::Transform& counterTransform);

  // Only a drink at its starting place can be taken: one on a counter or in a customer's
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
