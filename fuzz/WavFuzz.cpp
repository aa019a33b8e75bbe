// Feeds any bytes to the WAV reader, as a damaged or hostile sound file could. Beyond not
// crashing: a clip read writes out as a file that reads back as the same clip.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/WavFile.h"

namespace {

bool SameClip(const engine::AudioClip& a, const engine::AudioClip& b) {
  auto same = [](auto x, auto y) { return std::equal(x.begin(), x.end(), y.begin(), y.end()); };
  return a.format() == b.format() && a.channels() == b.channels() && a.frequency() == b.frequency() &&
         a.samples() == b.samples() && same(a.int16Samples(), b.int16Samples()) &&
         same(a.floatSamples(), b.floatSamples());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::WavReadResult read = engine::WavFile::Read(std::span(data, size), "fuzzed");
  if (!read) {
    if (read.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const engine::WavReadResult again = engine::WavFile::Read(engine::WavFile::Encode(*read.clip), "fuzzed");
  if (!again || !SameClip(*read.clip, *again.clip)) __builtin_trap();
  return 0;
}
