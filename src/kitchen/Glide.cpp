#include "kitchen/Glide.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game::kitchen {
namespace {

void MoveAndTurn(engine::Transform& item, engine::Transform* holder, const engine::Vector3& position,
                 const engine::Vector3& angles, float seconds) {
  item.SetParent(holder);
  engine::TweenManager& tweens = item.world().tweens();
  tweens.LocalMove(item, position, seconds).SetEase(engine::Ease::OutSine);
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
