#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace platform {

// A WAV file read into a clip named after the file without its extension. Errors name the
// file.
engine::WavReadResult LoadWav(const std::filesystem::path& path);

// Writes the clip through ReplaceFile, so a failed save leaves any earlier file whole. Returns the reason on failure, an empty text on success.
std::string SaveWav(const engine::AudioClip& clip, const std::filesystem::path& path);

}  // namespace platform
