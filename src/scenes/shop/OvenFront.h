#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Color.h"

namespace game {
class Oven;
}

namespace scenes::shop {

// The oven's own front: its window glows while it bakes, and a display of four
// seven-segment digits shows the time left as the oven's label does (MM:SS).
class OvenFront : public engine::Behaviour {
 public:
  // Segments of one digit, in the usual order: top, top right, bottom right, bottom,
  // bottom left, top left, middle.
  using Digit = std::array<engine::Ref<engine::GameObject>, 7>;

  engine::Ref<game::Oven> oven;
  engine::Ref<engine::MeshRenderer> window;
  engine::Color glow = engine::Color::Black();
  std::array<Digit, 4> digits;

  // Which segments light up for each of 0 to 9.
  static std::array<bool, 7> SegmentsOf(int number);
  // The four digits the display shows for so many seconds left.
  static std::array<int, 4> DigitsOf(float secondsLeft);

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void ShowGlow(bool baking);
  void ShowTime(float secondsLeft);

  bool glowing_ = false;
  std::array<int, 4> shown_{-1, -1, -1, -1};
};

}  // namespace scenes::shop
