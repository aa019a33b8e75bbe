/*
 * Moves clips between WAV files and memory: engine::WavFile converts whole files as byte arrays,
 * and this code adds the disk access and puts the path into loading errors.
 */
#include "platform/audio/WavFiles.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/FileCalls.h"

namespace platform {

engine::WavReadResult LoadWav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {nullptr, fmt::format("{}: cannot open: {}", path.string(), std::strerror(errno))};
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  if (file.bad()) return {nullptr, fmt::format("{}: cannot read", path.string())};
  // The stem drops only the last extension: "door.open.wav" gives a clip named "door.open".
  engine::WavReadResult result = engine::WavFile::Read(bytes, path.stem().string());
  if (!result) result.error = fmt::format("{}: {}", path.string(), result.error);
  return result;
}

std::string SaveWav(const engine::AudioClip& clip, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = engine::WavFile::Encode(clip);
  // An empty encoding is the sign of a clip too long, so it returns before the earlier file is
  // touched.
  if (bytes.empty()) return fmt::format("clip \"{}\" is too long for a WAV file", clip.name());
  return ReplaceFile(path, bytes);
}

}  // namespace platform
