#pragma once

#include <cstdint>

namespace engine {

// A seedable random number generator (xoshiro128**) that draws the same sequence from the
// same seed on every machine and with every compiler: it uses no library distribution.
class Random {
 public:
  explicit Random(int seed = 0) { InitState(seed); }

  // Starts the sequence of that seed again.
  void InitState(int seed);

  // An integer from min (inclusive) to max (exclusive): Range(0, 10) gives 0..9. Equal
  // bounds give min. With max below min the result is still min inclusive, max exclusive:
  // Range(10, 0) gives 1..10.
  int Range(int min, int max);
  // A float between a and b, both included; the bounds may come in either order.
  float Range(float a, float b);
  // A float from 0 to 1, both included.
  float Value();

  // The next raw 32 bits of the sequence.
  std::uint32_t NextBits();

 private:
  // A uniform integer below bound (bound > 0), without modulo bias.
  std::uint32_t Below(std::uint32_t bound);

  std::uint32_t state_[4];
};

}  // namespace engine
