#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace scenes::shop {

// The hands hold an ingredient without moving it: the bowl only slides forward on its
// shelf. So the view shows a small stand-in of the ingredient held, for as long as the
// hands' ingredient slot holds it.
class HeldIngredientView : public engine::Behaviour {
 public:
  struct StandIn {
    engine::Ref<engine::GameObject> ingredient;
    engine::Ref<engine::GameObject> look;  // hidden while another or nothing is held
  };
  std::vector<StandIn> standIns;

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace scenes::shop
