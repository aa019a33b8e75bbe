#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The task-button action of a shop door. The door's state lives on its SelectableItem,
// which hands it over with each tap.
class DoorSwing {
 public:
  DoorSwing() = delete;

  // One tap: swings `door` open (to `openAngle` degrees about its up axis) or shut over
  // `duration` seconds, from wherever a swing still running left it, and flips `isOpen`.
  // Shutting the opened door completes the tutorial's first step.
  static void Toggle(engine::Transform& door, bool& isOpen, float openAngle, float duration);
};

}  // namespace game
