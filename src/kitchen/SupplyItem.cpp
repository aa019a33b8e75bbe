/*
 * Saves a supply's starting pose in home_ at Start, or whenever SaveTransform is called, and puts
 * the item back there through ReturnHome.
 */
#include "kitchen/SupplyItem.h"

namespace game::kitchen {

void SupplyItem::Start() { SaveTransform(); }

void SupplyItem::SaveTransform() { home_.Save(transform()); }

void SupplyItem::ReturnHome() { home_.Restore(transform()); }

void SupplyItem::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("originalPosition", home_.position);
  inspector.Field("originalRotation", home_.rotation);
  inspector.Field("originalScale", home_.scale);
}

}  // namespace game::kitchen
