/*
 * Turns a fixed collider on or off from the shutter's vertical scale, checked again each late
 * update.
 */
#include "scenes/shop/ShutterBarrier.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace scenes::shop {

void ShutterBarrier::LateUpdate() {
  if (!shutter || !barrier) return;
  // With the default of 0.5, a scale of exactly 0.5 still counts as closed.
  const bool closed = shutter->localScale().y >= closedFrom;
  if (barrier->enabled() != closed) barrier->SetEnabled(closed);
}

void ShutterBarrier::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("shutter", shutter);
  inspector.Field("barrier", barrier);
  inspector.Field("closedFrom", closedFrom);
}

}  // namespace scenes::shop
