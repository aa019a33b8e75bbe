#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class SelectableItem;

// Sits on the player camera. Every fixed step it finds the item straight ahead and tells
// items when the aim comes to them and leaves them.
class CenterItemRaycast : public engine::Behaviour {
 public:
  float rayDistance = 3;

  void FixedUpdate() override;
  void DeselectCurrent();

  SelectableItem* currentItem() const;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  SelectableItem* ItemStraightAhead() const;
  void Aim(SelectableItem* item);

  engine::Ref<SelectableItem> currentItem_;
};

}  // namespace game
