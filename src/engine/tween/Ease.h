#pragma once

#include <cstdint>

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

// Evaluated in float, like the curves the game's timings were tuned against.
float EvaluateEase(Ease ease, float p);

const char* EaseName(Ease ease);

}  // namespace engine
