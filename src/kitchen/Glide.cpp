#include "kitchen/Glide.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace game::kitchen {
namespace {

void SetSolid(engine::GameObject& item, bool solid) {
  for (engine::Collider* collider : item.GetComponents<engine::Collider>()) collider->SetEnabled(solid);
}

// An item on its way is not solid: it would shove whoever it passes, starting with the cook
// who has just let go of it and stands inside it.
void MoveAndTurn(engine::Transform& item, engine::Transform* holder, const engine::Vector3& position,
                 const engine::Vector3& angles, float seconds) {
  item.SetParent(holder);
  engine::GameObject& object = item.gameObject();
  SetSolid(object, false);
  engine::TweenManager& tweens = item.world().tweens();
  tweens.LocalMove(item, position, seconds).SetEase(engine::Ease::OutSine).OnKill([&object] {
    SetSolid(object, true);
  });
  tweens.LocalRotate(item, angles, seconds).SetEase(engine::Ease::OutSine);
}

}  // namespace

void GlideInto(engine::Transform& item, engine::Transform* holder, const engine::Vector3& position,
               const engine::Vector3& angles) {
  MoveAndTurn(item, holder, position, angles, kGlideSeconds);
}

void GlideInto(engine::Transform& item, engine::Transform* holder, const engine::Vector3& position,
               const engine::Vector3& angles, const engine::Vector3& scale, float seconds) {
  MoveAndTurn(item, holder, position, angles, seconds);
  item.world().tweens().Scale(item, scale, seconds).SetEase(engine::Ease::OutSine);
}

}  // namespace game::kitchen
