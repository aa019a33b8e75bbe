#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kHalfPi = Mathf::PI / 2;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

// The "out" and "in-out" halves of the power curves are mirror images of the "in" one.
float Power(float p, int exponent) {
  float result = p;
  for (int i = 1; i < exponent; ++i) result *= p;
  return result;
}
float OutPower(float p, int exponent) { return 1 - Power(1 - p, exponent); }
float InOutPower(float p, int exponent) {
  const float half = float(1 << (exponent - 1));  // 2, 4, 8, 16: the slope at the ends
  return p < 0.5f ? half * Power(p, exponent) : 1 - half * Power(1 - p, exponent);
}

float InExpo(float p) { return p == 0 ? 0.0f : std::exp2(10 * p - 10); }
float OutExpo(float p) { return p == 1 ? 1.0f : 1 - std::exp2(-10 * p); }
float InOutExpo(float p) {
  if (p == 0 || p == 1) return p;
  return p < 0.5f ? std::exp2(20 * p - 10) / 2 : (2 - std::exp2(-20 * p + 10)) / 2;
}

float InCirc(float p) { return 1 - std::sqrt(1 - p * p); }
float OutCirc(float p) { return std::sqrt(1 - (p - 1) * (p - 1)); }
float InOutCirc(float p) {
  return p < 0.5f ? (1 - std::sqrt(1 - 4 * p * p)) / 2
                  : (std::sqrt(1 - (2 - 2 * p) * (2 - 2 * p)) + 1) / 2;
}

float InBack(float p) { return (kOvershoot + 1) * p * p * p - kOvershoot * p * p; }
float OutBack(float p) {
  const float q = p - 1;
  return 1 + (kOvershoot + 1) * q * q * q + kOvershoot * q * q;
}
float InOutBack(float p) {
  constexpr float c = kInOutOvershoot;
  if (p < 0.5f) return (2 * p) * (2 * p) * ((c + 1) * 2 * p - c) / 2;
  const float q = 2 * p - 2;
  return (q * q * ((c + 1) * q + c) + 2) / 2;
}

}  // namespace

float EvaluateEase(Ease ease, float p) {
  switch (ease) {
    case Ease::Linear: return p;
    case Ease::InSine: return 1 - std::cos(p * kHalfPi);
    case Ease::OutSine: return std::sin(p * kHalfPi);
    case Ease::InOutSine: return (1 - std::cos(Mathf::PI * p)) / 2;
    case Ease::InQuad: return p * p;
    case Ease::OutQuad: return p * (2 - p);
    case Ease::InOutQuad: return p < 0.5f ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
    case Ease::InCubic: return Power(p, 3);
    case Ease::OutCubic: return OutPower(p, 3);
    case Ease::InOutCubic: return InOutPower(p, 3);
    case Ease::InQuart: return Power(p, 4);
    case Ease::OutQuart: return OutPower(p, 4);
    case Ease::InOutQuart: return InOutPower(p, 4);
    case Ease::InQuint: return Power(p, 5);
    case Ease::OutQuint: return OutPower(p, 5);
    case Ease::InOutQuint: return InOutPower(p, 5);
    case Ease::InExpo: return InExpo(p);
    case Ease::OutExpo: return OutExpo(p);
    case Ease::InOutExpo: return InOutExpo(p);
    case Ease::InCirc: return InCirc(p);
    case Ease::OutCirc: return OutCirc(p);
    case Ease::InOutCirc: return InOutCirc(p);
    case Ease::InBack: return InBack(p);
    case Ease::OutBack: return OutBack(p);
    case Ease::InOutBack: return InOutBack(p);
  }
  return p;
}

const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InQuint: return "InQuint";
    case Ease::OutQuint: return "OutQuint";
    case Ease::InOutQuint: return "InOutQuint";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
  }
  return "?";
}

}  // namespace engine
