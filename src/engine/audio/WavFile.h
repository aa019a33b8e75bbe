#pragma once

#include <cstdint>
#include <filesystem>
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
// float clips as 32-bit float, so a clip reads back exactly as it was written.
class WavFile {
 public:
  static WavReadResult Read(std::span<const std::uint8_t> bytes, std::string clipName);
  // The clip is named after the file without its extension.
  static WavReadResult Load(const std::filesystem::path& path);

  // Empty when the clip is too long for a RIFF file (4 GiB).
  static std::vector<std::uint8_t> Encode(const AudioClip& clip);
  // Writes a temporary file beside `path` and renames it over `path`, so a failed save
  // leaves any earlier file whole. Returns the reason on failure, an empty text on success.
  static std::string Save(const AudioClip& clip, const std::filesystem::path& path);
};

}  // namespace engine
