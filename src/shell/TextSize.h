#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

namespace game {

// Grows everything on a canvas with the text size the player chose. The canvas's reference
// screen shrinks by the size's factor, so every panel and its text are drawn that much
// larger, and the canvas's layout arranges itself for the smaller canvas as it would for a
// smaller window. The setting is read as it wakes and every frame, so a change shows at once.
class TextSize final : public engine::Behaviour {
 public:
  engine::Ref<engine::Canvas> canvas;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void Apply();

  engine::Vector2 referenceResolution_{0, 0};  // the canvas's own, at the smallest size
};

}  // namespace game
