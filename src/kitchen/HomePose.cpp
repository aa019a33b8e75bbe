#include "kitchen/HomePose.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game::kitchen {

void HomePose::Save(const engine::Transform& item) {
  position = item.position();
  rotation = item.rotation();
  scale = item.lossyScale();
  atHome = true;
}

void HomePose::Restore(engine::Transform& item) {
  // A glide still running would drag it away from home again.
  item.world().tweens().KillAll(item);
  item.SetParent(nullptr);
  item.SetPositionAndRotation(position, rotation);
  item.SetLocalScale(scale);
  atHome = true;
}

}  // namespace game::kitchen
