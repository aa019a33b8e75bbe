#pragma once

#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The task-button action of the shop's shutter switch. The shop's state lives on the
// switch's SelectableItem, which hands it over with each tap.
class ShutterRoll {
 public:
  static constexpr float kRollDuration = 0.5f;  // seconds

  ShutterRoll() = delete;

  // One tap on the switch at `opener`: rolls `shopShutter` up (opening the shop, which
  // starts the customers coming and shows `order`) or down (hiding `order`), and flips
  // `isShopOpen`. A switch with no task button does nothing.
  static void Toggle(engine::Transform& opener, const engine::Ref<engine::Button>& taskButton,
                     const engine::Ref<engine::GameObject>& shopShutter,
                     const engine::Ref<engine::GameObject>& order, bool& isShopOpen);
};

}  // namespace game
