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

void PizzaBox::RestoreTransform() {
  engine::Transform& box = transform();
  // Everything after the lid is a packed pizza.
  std::vector<engine::GameObject*> packed;
  for (int i = 1; i < box.childCount(); ++i) packed.push_back(&box.GetChild(i)->gameObject());
  for (engine::GameObject* pizza : packed) world().Destroy(*pizza);
  ReturnHome();
}

void PizzaBox::PlaceOnHand(CustomerNPC* customer) {
  if (!customer || !customer->handTransform) return;
  kitchen::GlideInto(transform(), customer->handTransform.Get(), {0, customer->handPizzaDistance, 0},
                     kNoTurn, inCustomerHandScale);
  customer->handPizzaDistance += kHandStackStep;
}

void PizzaBox::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("inCustomerHandScale", inCustomerHandScale);
  SupplyItem::Describe(inspector);
}

}  // namespace game
