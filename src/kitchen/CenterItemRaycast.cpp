/*
 * Casts one ray per fixed step from this object's transform and keeps at most one item selected.
 * The item found, or null, goes to Aim, which compares it with the remembered one and sends select
 * and deselect calls only on a change.
 */
#include "kitchen/CenterItemRaycast.h"

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "kitchen/SelectableItem.h"

namespace game {
namespace {

constexpr float kShortestDirection = 0.00001f;

// Everything but the "Light" layer: lamps and glass never stop the aim.
int AimMask() {
  static const int mask = ~engine::LayerMask::GetMask("Light");
  return mask;
}

}  // namespace

void CenterItemRaycast::FixedUpdate() { Aim(ItemStraightAhead()); }

SelectableItem* CenterItemRaycast::ItemStraightAhead() const {
  const engine::Transform& eye = transform();
  engine::Vector3 direction = eye.forward();
  const float length = glm::length(direction);
  // A direction too short to normalise becomes zero instead of being divided by a length near
  // zero.
  direction = length < kShortestDirection ? engine::Vector3{0, 0, 0} : direction / length;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(world(), eye.position(), direction, hit, rayDistance, AimMask())) {
    return nullptr;
  }
  engine::GameObject* object = hit.gameObject();
  return object ? object->GetComponent<SelectableItem>() : nullptr;
}

void CenterItemRaycast::Aim(SelectableItem* item) {
  if (!item) {
    DeselectCurrent();
    return;
  }
  // Aim runs every fixed step, so an unchanged item must not get OnSelect again.
  if (currentItem_ == item) return;
  if (currentItem_) currentItem_->OnDeselect();
  currentItem_ = item;
  item->OnSelect();
}

SelectableItem* CenterItemRaycast::currentItem() const { return currentItem_.Get(); }

void CenterItemRaycast::DeselectCurrent() {
  // If the aim still rests on the item, the next fixed step selects it again.
  if (currentItem_) currentItem_->OnDeselect();
  currentItem_ = nullptr;
}

void CenterItemRaycast::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("rayDistance", rayDistance);
  inspector.Field("currentItem", currentItem_);
}

}  // namespace game
