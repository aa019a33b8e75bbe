#include "engine/random/Random.h"

#include <algorithm>

namespace engine {
namespace {

std::uint32_t RotateLeft(std::uint32_t value, int bits) {
  return (value << bits) | (value >> (32 - bits));
}

// SplitMix64 spreads a small seed over the whole state, so nearby seeds give unrelated
// sequences and the state is never all zero.
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// 2^24 - 1: a float holds every integer up to it exactly, so Value() can reach 1.
constexpr std::uint32_t kLargestFraction = (1u << 24) - 1;

}  // namespace

void Random::InitState(int seed) {
  std::uint64_t mix = static_cast<std::uint32_t>(seed);
  const std::uint64_t first = SplitMix64(mix);
  const std::uint64_t second = SplitMix64(mix);
  state_[0] = static_cast<std::uint32_t>(first);
  state_[1] = static_cast<std::uint32_t>(first >> 32);
  state_[2] = static_cast<std::uint32_t>(second);
  state_[3] = static_cast<std::uint32_t>(second >> 32);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t Random::NextBits() {
  const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint32_t shifted = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

// Lemire's multiply-and-reject: the high half of bits * bound is uniform once the few
// low halves that would favour some results are drawn again.
std::uint32_t Random::Below(std::uint32_t bound) {
  std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextBits()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  // Counted from min toward max, whichever side max is on; the width fits 32 bits.
  const std::int64_t width = static_cast<std::int64_t>(max) - min;
  const std::int64_t step = Below(static_cast<std::uint32_t>(width > 0 ? width : -width));
  return static_cast<int>(width > 0 ? min + step : min - step);
}

float Random::Value() {
  return static_cast<float>(NextBits() >> 8) / static_cast<float>(kLargestFraction);
}

float Random::Range(float a, float b) {
  const float low = std::min(a, b);
  const float high = std::max(a, b);
  const double span = static_cast<double>(high) - low;
  const auto value = static_cast<float>(low + span * Value());
  return std::clamp(value, low, high);
}

}  // namespace engine
