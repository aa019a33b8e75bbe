/*
 * Remembers an ingredient's parent and local pose at Start, slides it forward when selected and
 * puts it back from that record, by a glide or at once. Both returns bring the local scale to 1,
 * whatever it was before.
 */
#include "kitchen/Ingredient.h"

#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/Glide.h"
#include "kitchen/PizzaHolder.h"

namespace game {

void Ingredient::Start() { SaveTransform(); }

void Ingredient::SaveTransform() {
  const engine::Transform& place = transform();
  lastParent = place.parent();
  lastLocalPos = place.localPosition();
  lastLocalRot = place.localEulerAngles();
}

void Ingredient::RestoreTransformAnimated(float duration) {
  kitchen::GlideInto(transform(), lastParent.Get(), lastLocalPos, lastLocalRot, {1, 1, 1}, duration);
  // The hands are emptied as the glide starts, not when it ends.
  if (PizzaHolder* hands = Services::Hands()) hands->ReleaseIngredient();
}

void Ingredient::RestoreTransform() {
  engine::Transform& place = transform();
  // The parent comes first, since the saved position and angles are local to it.
  place.SetParent(lastParent.Get());
  place.SetLocalPosition(lastLocalPos);
  place.SetLocalEulerAngles(lastLocalRot);
  place.SetLocalScale({1, 1, 1});
}

void Ingredient::IngrediantSelected() {
  selectTween_.Kill();
  // Measured from the saved place, not the current one, so repeated selection does not creep: with
  // a saved z of 0.5 and an offset of 0.1, the target is 0.6 each time.
  const engine::Vector3 forward = lastLocalPos + engine::Vector3{0, 0, selectForwardOffset};
  selectTween_ =
      world().tweens().LocalMove(transform(), forward, selectDuration).SetEase(engine::Ease::OutSine);
}

void Ingredient::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("lastParent", lastParent);
  inspector.Field("lastLocalPos", lastLocalPos);
  inspector.Field("lastLocalRot", lastLocalRot);
  inspector.Field("state", state);
  inspector.Field("selectForwardOffset", selectForwardOffset);
  inspector.Field("selectDuration", selectDuration);
}

}  // namespace game
