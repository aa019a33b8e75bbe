#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "kitchen/SupplyItem.h"

namespace game {

class CustomerNPC;

// A cold drink from the fridge. Its tag names its unlock flag; drinks sharing a tag unlock
// together. It goes back to its starting place after each order.
class ColdDrink : public kitchen::SupplyItem {
 public:
  // How high a drink stands in a counter slot, in the slot's units.
  static constexpr float kHeightInSlot = 0.05f;

  // The sizes it takes in a customer's hand and in a counter slot; they fit one drink model,
  // so the scene sets them.
  engine::Vector3 inCustomerHandScale{1, 1, 1};
  engine::Vector3 onCounterScale{1, 1, 1};

  // Back at the starting place; leaves the hands if it was the drink held.
  void RestoreTransform();
  void PlaceOnHand(CustomerNPC* customer);
  void PickUp(engine::Transform& handTransform, float handDistance);
  void PlaceOnCounter(engine::Transform& counterTransform);

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
