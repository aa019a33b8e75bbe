/*
 * Stores a pizza's parent and local pose, at its start or when the hands pick it up, and can put
 * it back there.
 */
#include "kitchen/Pizza.h"

#include "engine/core/World.h"

namespace game {

void Pizza::Start() {
  if (!remembered_) SaveTransform();
}

void Pizza::SaveTransform() {
  const engine::Transform& place = transform();
  lastParent = place.parent();
  lastLocalPos = place.localPosition();
  lastLocalRot = place.localEulerAngles();
  remembered_ = true;
}

void Pizza::RestoreTransform() {
  engine::Transform& place = transform();
  // A glide still running would drag it away from its place again.
  world().tweens().KillAll(place);
  place.SetParent(lastParent.Get());
  place.SetLocalPosition(lastLocalPos);
  place.SetLocalEulerAngles(lastLocalRot);
  // Makes it available again: SelectableItem::PickupPizza ignores a pizza still marked as put
  // down.
  putDown_ = false;
}

void Pizza::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("state", state);
  inspector.Field("lastParent", lastParent);
  inspector.Field("lastLocalPos", lastLocalPos);
  inspector.Field("lastLocalRot", lastLocalRot);
}

}  // namespace game
