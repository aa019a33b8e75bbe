#pragma once

#include <chrono>

namespace platform {

// Real time passed since it was started, by the machine's steady clock: how long a run took
// on the wall, for reports beside the game's own clock.
class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  double Seconds() const;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
