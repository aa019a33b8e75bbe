#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The order panel template of a customer: its portrait and its two count lines. The soda
// line's parent is the soda row, shown only when sodas are ordered. Nothing fills it yet:
// the customers' order panel, coming next, copies it for each customer.
class orderdata : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> npcImage;
  engine::Ref<engine::Text> pizzaText;
  engine::Ref<engine::Text> SodaText;

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
