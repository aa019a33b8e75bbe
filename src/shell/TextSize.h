#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Text;
}

namespace game {

// Grows a canvas with the text size the player chose. With `typeOnly` only the type grows
// (the canvas's text scale) and the panels keep their places, sizing themselves to their
// text; else the canvas's reference screen shrinks by the size's factor, so every panel and
// its text are drawn that much larger, arranged as for a smaller window (a small panel has
// room for that). The setting is read as it wakes and every frame, so a change shows at once.
class TextSize final : public engine::Behaviour {
 public:
  engine::Ref<engine::Canvas> canvas;
  bool typeOnly = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void Apply();

  engine::Vector2 referenceResolution_{0, 0};  // the canvas's own, at the smallest size
};

// Sets the text one size smaller at a time until its lines fit its rectangle as last laid
// out (its width too when it does not wrap), or until its type is `smallestScaledSize` pixels.
void ShrinkToFit(engine::Text& text, int smallestScaledSize);

// Keeps the text on its object inside its rectangle when the text size grows it: the type
// grows while it fits and shrinks back toward its size at 100% where the rectangle is full.
// A size set by other code is taken as the new largest.
class TextFit final : public engine::Behaviour {
 public:
  void LateUpdate() override;

 private:
  struct Fitted {
    std::string text;
    engine::Vector2 rect{0, 0};
    int scaledLargest = 0;
    int fontSize = 0;  // what was chosen
  };
  Fitted last_;
  int largest_ = 0;
};

}  // namespace game
