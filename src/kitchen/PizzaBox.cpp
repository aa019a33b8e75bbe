/*
 * Tells a box's packed pizza from its own parts by child order, empties the box when it goes home,
 * and stacks boxes in a customer's hand.
 */
#include "kitchen/PizzaBox.h"

#include <vector>

#include "customers/CustomerNPC.h"
#include "engine/core/World.h"
#include "kitchen/Glide.h"

namespace game {
namespace {

constexpr float kHandStackStep = 0.05f;
constexpr engine::Vector3 kNoTurn{0, 0, 0};

}  // namespace

// The box wakes with the parts it was made with; a pizza is only ever packed later.
void PizzaBox::Awake() { modelParts_ = transform().childCount(); }

std::vector<engine::GameObject*> PizzaBox::PackedPizzas() const {
  const engine::Transform& box = transform();
  std::vector<engine::GameObject*> packed;
  // With 3 parts at wake-up and 4 children now, only child 3 is packed.
  for (int i = modelParts_; i < box.childCount(); ++i) packed.push_back(&box.GetChild(i)->gameObject());
  return packed;
}

void PizzaBox::RestoreTransform() {
  for (engine::GameObject* pizza : PackedPizzas()) world().Destroy(*pizza);
  ReturnHome();
}

void PizzaBox::PlaceOnHand(CustomerNPC* customer) {
  if (!customer || !customer->handTransform) return;
  kitchen::GlideInto(transform(), customer->handTransform.Get(), {0, customer->handPizzaDistance, 0},
                     kNoTurn, inCustomerHandScale);
  // Raises the spot for the next thing stacked, so a second box lies 0.05 above the first.
  customer->handPizzaDistance += kHandStackStep;
}

void PizzaBox::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("inCustomerHandScale", inCustomerHandScale);
  SupplyItem::Describe(inspector);
}

}  // namespace game
