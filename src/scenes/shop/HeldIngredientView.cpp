#include "scenes/shop/HeldIngredientView.h"

#include "game/Services.h"
#include "kitchen/PizzaHolder.h"

namespace scenes::shop {

void HeldIngredientView::LateUpdate() {
  const game::PizzaHolder* hands = game::Services::Hands();
  const engine::GameObject* held = hands ? hands->heldIngredient.Get() : nullptr;
  for (const StandIn& standIn : standIns) {
    if (!standIn.look) continue;
    const bool shown = held && standIn.ingredient.Get() == held;
    if (standIn.look->activeSelf() != shown) standIn.look->SetActive(shown);
  }
}

void HeldIngredientView::Describe(engine::FieldVisitor& inspector) {
  std::vector<engine::Ref<engine::GameObject>> looks;
  for (const StandIn& standIn : standIns) looks.push_back(standIn.look);
  inspector.Field("standIns", looks);
}

}  // namespace scenes::shop
