#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) {
  if (scale >= 0 && std::isfinite(scale)) timeScale_ = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0 && std::isfinite(seconds)) {
    fixedDeltaTime_ = seconds;
    maximumDeltaTime_ = std::max(maximumDeltaTime_, fixedDeltaTime_);
  }
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (std::isfinite(seconds)) maximumDeltaTime_ = std::max(seconds, fixedDeltaTime_);
}

int Time::BeginFrame(double realSeconds) {
  if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
  ++frameCount_;
  realtime_ += realSeconds;
  unscaledDeltaTime_ = float(realSeconds);
  unscaledTime_ += realSeconds;
  // A long frame is cut to the largest step: the game slows down rather than jumping.
  const double scaled = std::min(realSeconds * timeScale_, double(maximumDeltaTime_));
  deltaTime_ = float(scaled);
  time_ += scaled;
  fixedAccumulator_ += scaled;
  int steps = 0;
  // A hair of tolerance keeps 50 frames of 0.02 s from losing a step to rounding.
  while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  return steps;
}

void Time::BeginFixedStep() {
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
}

}  // namespace engine
