#include "platform/audio/WavFiles.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace platform {
namespace {

std::string WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file)
    return fmt::format("cannot open {} for writing: {}", path.string(), std::strerror(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) return fmt::format("cannot write {}", path.string());
  return {};
}

}  // namespace

engine::WavReadResult LoadWav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {nullptr, fmt::format("{}: cannot open: {}", path.string(), std::strerror(errno))};
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  if (file.bad()) return {nullptr, fmt::format("{}: cannot read", path.string())};
  engine::WavReadResult result = engine::WavFile::Read(bytes, path.stem().string());
  if (!result) result.error = fmt::format("{}: {}", path.string(), result.error);
  return result;
}

std::string SaveWav(const engine::AudioClip& clip, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = engine::WavFile::Encode(clip);
  if (bytes.empty()) return fmt::format("clip \"{}\" is too long for a WAV file", clip.name());
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  if (std::string problem = WriteFile(temporary, bytes); !problem.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return problem;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return fmt::format("cannot move {} over {}", temporary.string(), path.string());
  }
  return {};
}

}  // namespace platform
