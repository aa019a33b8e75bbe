/*
 * Decides from a file's first 100 bytes whether it can serve as the preference database, and
 * renames a bad one out of the way. CheckPrefsFile weeds out missing and irregular files, then
 * leaves the bytes to JudgeHeader. MoveAside finds a free name and moves the file together with
 * its write-ahead log.
 */
#include "platform/PrefsFileCheck.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>

#include "platform/FileCalls.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The fixed part of every SQLite database file.
constexpr std::size_t kHeaderSize = 100;
// The length is given because the zero byte at the end is part of the mark; without it the view
// would stop at 15 bytes.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kApplicationIdOffset = 68;

using Header = std::array<unsigned char, kHeaderSize>;

// Bytes 4d 53 4c 43 give 0x4d534c43. Each byte is widened before its shift, since a byte of 0x80
// or more shifted by 24 would overflow a signed int.
std::uint32_t BigEndianAt(const Header& header, std::size_t offset) {
  return std::uint32_t(header[offset]) << 24 | std::uint32_t(header[offset + 1]) << 16 |
         std::uint32_t(header[offset + 2]) << 8 | std::uint32_t(header[offset + 3]);
}

PrefsFileCheck Unusable(std::string reason) {
  return {PrefsFileCheck::Verdict::Unusable, std::move(reason)};
}

PrefsFileCheck JudgeHeader(const Header& header, std::size_t length, std::uint32_t applicationId) {
  if (length == 0) return {PrefsFileCheck::Verdict::Empty, {}};
  // A file cut off before byte 100 is refused even when its mark is right, so the id below is read
  // from bytes that really came from the file.
  if (length < kHeaderSize || std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) {
    return Unusable("is not an SQLite database");
  }
  const std::uint32_t found = BigEndianAt(header, kApplicationIdOffset);
  if (found != applicationId) {
    return Unusable(fmt::format("is an SQLite database of another program (application id {:#x})",
                                found));
  }
  return {PrefsFileCheck::Verdict::Ours, {}};
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path named = file;
  named += suffix;
  return named;
}

// Looks at the path itself without following a link, so a dangling link counts as something there.
bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

fs::path FreeAsideName(const fs::path& file) {
  const fs::path base = WithSuffix(file, ".corrupt-" + TimeStamp());
  fs::path candidate = base;
  // Tries the base name, then base-2, base-3 and so on. The log's name must be free as well,
  // because a rename would replace whatever file has it.
  for (int counter = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")); ++counter) {
    candidate = WithSuffix(base, fmt::format("-{}", counter));
  }
  return candidate;
}

}  // namespace

PrefsFileCheck CheckPrefsFile(const fs::path& file, std::uint32_t applicationId) {
  if (!Exists(file)) return {PrefsFileCheck::Verdict::Missing, {}};
  std::error_code ignored;
  // Comes before fopen, which would block on a named pipe until something opened it for writing.
  if (!fs::is_regular_file(fs::status(file, ignored))) return Unusable("is not a regular file");

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                         &std::fclose);
  if (!stream) return Unusable(fmt::format("cannot be read: {}", std::strerror(errno)));
  Header header{};
  const std::size_t length = std::fread(header.data(), 1, header.size(), stream.get());
  if (std::ferror(stream.get())) {
    return Unusable(fmt::format("cannot be read: {}", std::strerror(errno)));
  }
  return JudgeHeader(header, length, applicationId);
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  const fs::path aside = FreeAsideName(file);
  FileCalls& calls = FileCalls::Current();
  // The log belongs to the file it was written for: left behind, SQLite would replay it into
  // the new one. It goes first and comes back if the file cannot follow, so the pair is
  // always together.
  const fs::path log = WithSuffix(file, "-wal"), logAside = WithSuffix(aside, "-wal");
  const bool hasLog = Exists(log);
  if (hasLog && calls.Rename(log.c_str(), logAside.c_str()) != 0) {
    error = fmt::format("cannot move its log {}: {}", log.string(), std::strerror(errno));
    return std::nullopt;
  }
  if (calls.Rename(file.c_str(), aside.c_str()) != 0) {
    // The reason is taken before the log is renamed back, as that call may change errno.
    error = std::strerror(errno);
    if (hasLog && calls.Rename(logAside.c_str(), log.c_str()) != 0) {
      error += fmt::format("; its log stays at {}: {}", logAside.string(), std::strerror(errno));
    }
    return std::nullopt;
  }
  std::error_code ignored;
  fs::remove(WithSuffix(file, "-shm"), ignored);
  return aside;
}

}  // namespace platform
