#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Named easing curves: each maps the progress p = elapsed / duration, in [0, 1], to the share
// of the way covered. Every curve starts at 0 and ends at 1; the Back curves overshoot on the
// way (by the classic overshoot 1.70158).
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
};

const char* EaseName(Ease ease);

// The curves' building blocks.
namespace easing {

inline constexpr float kHalfPi = Mathf::PI / 2;
inline constexpr float kOvershoot = 1.70158f;
inline constexpr float kInOutOvershoot = kOvershoot * 1.525f;

// The "out" and "in-out" halves of the power curves are mirror images of the "in" one.
inline float Power(float p, int exponent) {
  float result = p;
  for (int i = 1; i < exponent; ++i) result *= p;
  return result;
}
inline float OutPower(float p, int exponent) { return 1 - Power(1 - p, exponent); }
inline float InOutPower(float p, int exponent) {
  const float half = float(1 << (exponent - 1));  // 2, 4, 8, 16: the slope at the ends
  return p < 0.5f ? half * Power(p, exponent) : 1 - half * Power(1 - p, exponent);
}

inline float InExpo(float p) { return p == 0 ? 0.0f : std::exp2(10 * p - 10); }
inline float OutExpo(float p) { return p == 1 ? 1.0f : 1 - std::exp2(-10 * p); }
inline float InOutExpo(float p) {
  if (p == 0 || p == 1) return p;
  return p < 0.5f ? std::exp2(20 * p - 10) / 2 : (2 - std::exp2(-20 * p + 10)) / 2;
}

inline float InCirc(float p) { return 1 - std::sqrt(1 - p * p); }
inline float OutCirc(float p) { return std::sqrt(1 - (p - 1) * (p - 1)); }
inline float InOutCirc(float p) {
  return p < 0.5f ? (1 - std::sqrt(1 - 4 * p * p)) / 2
                  : (std::sqrt(1 - (2 - 2 * p) * (2 - 2 * p)) + 1) / 2;
}

inline float InBack(float p) { return (kOvershoot + 1) * p * p * p - kOvershoot * p * p; }
inline float OutBack(float p) {
  const float q = p - 1;
  return 1 + (kOvershoot + 1) * q * q * q + kOvershoot * q * q;
}
inline float InOutBack(float p) {
  constexpr float c = kInOutOvershoot;
  if (p < 0.5f) return (2 * p) * (2 * p) * ((c + 1) * 2 * p - c) / 2;
  const float q = 2 * p - 2;
  return (q * q * ((c + 1) * q + c) + 2) / 2;
}

}  // namespace easing

// Evaluated in float, like the curves the game's timings were tuned against. Inline: the
// update calls it for every tween every frame.
[[gnu::always_inline]] inline float EvaluateEase(Ease ease, float p) {
  switch (ease) {
    case Ease::Linear: return p;
    case Ease::InSine: return 1 - std::cos(p * easing::kHalfPi);
    case Ease::OutSine: return std::sin(p * easing::kHalfPi);
    case Ease::InOutSine: return (1 - std::cos(Mathf::PI * p)) / 2;
    case Ease::InQuad: return p * p;
    case Ease::OutQuad: return p * (2 - p);
    case Ease::InOutQuad: return p < 0.5f ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
    case Ease::InCubic: return easing::Power(p, 3);
    case Ease::OutCubic: return easing::OutPower(p, 3);
    case Ease::InOutCubic: return easing::InOutPower(p, 3);
    case Ease::InQuart: return easing::Power(p, 4);
    case Ease::OutQuart: return easing::OutPower(p, 4);
    case Ease::InOutQuart: return easing::InOutPower(p, 4);
    case Ease::InQuint: return easing::Power(p, 5);
    case Ease::OutQuint: return easing::OutPower(p, 5);
    case Ease::InOutQuint: return easing::InOutPower(p, 5);
    case Ease::InExpo: return easing::InExpo(p);
    case Ease::OutExpo: return easing::OutExpo(p);
    case Ease::InOutExpo: return easing::InOutExpo(p);
    case Ease::InCirc: return easing::InCirc(p);
    case Ease::OutCirc: return easing::OutCirc(p);
    case Ease::InOutCirc: return easing::InOutCirc(p);
    case Ease::InBack: return easing::InBack(p);
    case Ease::OutBack: return easing::OutBack(p);
    case Ease::InOutBack: return easing::InOutBack(p);
  }
  return p;
}

}  // namespace engine
