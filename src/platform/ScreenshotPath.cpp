/*
 * Builds the path of a screenshot from a folder and a local time, without touching the disk.
 */
#include "platform/ScreenshotPath.h"

#include <fmt/format.h>

#include <filesystem>

namespace platform {

std::string ScreenshotPath(const std::string& folder, const engine::DateTime& localTime) {
  // Zero padding keeps the fields at a fixed width, so 9:05:07 becomes 090507.
  const std::string name = fmt::format("screenshot-{:04}{:02}{:02}-{:02}{:02}{:02}.png",
                                       localTime.Year(), localTime.Month(), localTime.Day(),
                                       localTime.Hour(), localTime.Minute(), localTime.Second());
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace platform
