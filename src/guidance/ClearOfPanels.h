#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Keeps a floating arrow from being drawn across the interface: while the arrow's picture,
// as the player's eyes see it, overlaps a visible panel, the picture is hidden. It hides by
// the picture's alpha, so whoever shows and hides the arrow keeps the renderer's switch to
// itself and never finds it turned back on behind its back.
class ClearOfPanels : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Camera> view;  // the eyes the screen shows
  // The screen's panels. One without a picture of its own (a row that holds others) covers
  // what its visible children cover.
  std::vector<engine::Ref<engine::RectTransform>> panels;

  void Awake() override;
  void LateUpdate() override;

  bool blocked() const { return blocked_; }
  // The arrow's picture on the screen, in pixels; false when the camera cannot see it.
  bool ScreenRect(const engine::Camera& camera, engine::Rect& onScreen) const;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  bool CrossesAPanel();

  float shownAlpha_ = 1;  // the picture's own alpha, given back when it is clear
  bool blocked_ = false;
};

}  // namespace game
