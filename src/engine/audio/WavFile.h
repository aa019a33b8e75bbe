#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A clip read from a WAV file, or why it could not be.
struct WavReadResult {
  std::shared_ptr<const AudioClip> clip;  // null on failure
  std::string error;                      // empty on success
  explicit operator bool() const { return clip != nullptr; }
};

// RIFF/WAVE files of 8- or 16-bit integer PCM or 32-bit float samples, mono or stereo.
// Reading trusts nothing in the file: every size is checked against the bytes that are
// really there, and a file that is truncated, malformed or of another kind is refused with
// a reason. 8-bit samples become 16-bit ones. Writing stores 16-bit clips as integer PCM and
// float clips as 32-bit float, so a clip reads back exactly as it was written. Bytes in,
// bytes out: the files themselves are the platform's.
class WavFile {
 public:
  static WavReadResult Read(std::span<const std::uint8_t> bytes, std::string clipName);

  // Empty when the clip is too long for a RIFF file (4 GiB).
  static std::vector<std::uint8_t> Encode(const AudioClip& clip);
};

}  // namespace engine
