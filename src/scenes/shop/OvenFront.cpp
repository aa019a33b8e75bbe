/*
 * Polls the oven each late update and touches the window and digits only where the wanted value
 * differs from the one remembered. The remembered digits begin at -1, which no wanted digit
 * equals, so the first pass sets all four places. Seconds become four digits, and each digit a bit
 * pattern that switches its segments.
 */
#include "scenes/shop/OvenFront.h"

#include <algorithm>
#include <cmath>

#include "kitchen/Oven.h"

namespace scenes::shop {

std::array<bool, 7> OvenFront::SegmentsOf(int number) {
  // Bits from the top segment (1) to the middle one (64).
  static constexpr std::array<int, 10> kLit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // The remainder keeps the index within the ten entries for any number that is not negative.
  const int lit = kLit[std::size_t(number % 10)];
  std::array<bool, 7> segments{};
  for (std::size_t i = 0; i < segments.size(); ++i) segments[i] = (lit >> i) & 1;
  return segments;
}

std::array<int, 4> OvenFront::DigitsOf(float secondsLeft) {
  const float left = std::max(secondsLeft, 0.0f);
  // Both parts round down, so 125.9 seconds give 0, 2, 0, 5. Past 99 minutes the minutes hold at
  // 99 while the seconds run on.
  const int minutes = std::min(int(std::floor(left / 60)), 99);
  const int seconds = int(std::floor(std::fmod(left, 60.0f)));
  return {minutes / 10, minutes % 10, seconds / 10, seconds % 10};
}

void OvenFront::LateUpdate() {
  if (!oven) return;
  ShowGlow(oven->isCooking);
  ShowTime(oven->timeLeft());
}

void OvenFront::ShowGlow(bool baking) {
  // A glow colour changed during a bake shows from the next bake.
  if (!window || glowing_ == baking) return;
  window->material.emission = baking ? glow : engine::Color::Black();
  glowing_ = baking;
}

// Only the digits that change are touched.
void OvenFront::ShowTime(float secondsLeft) {
  const std::array<int, 4> wanted = DigitsOf(secondsLeft);
  for (std::size_t place = 0; place < digits.size(); ++place) {
    if (shown_[place] == wanted[place]) continue;
    const std::array<bool, 7> lit = SegmentsOf(wanted[place]);
    for (std::size_t segment = 0; segment < lit.size(); ++segment) {
      if (digits[place][segment]) digits[place][segment]->SetActive(lit[segment]);
    }
    shown_[place] = wanted[place];
  }
}

void OvenFront::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("oven", oven);
  inspector.Field("window", window);
  inspector.Field("glowing", glowing_);
}

}  // namespace scenes::shop
