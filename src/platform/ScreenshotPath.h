#pragma once

#include <string>

#include "engine/calendar/DateTime.h"

namespace platform {

// FOLDER/screenshot-YYYYMMDD-HHMMSS.png for a picture taken at `localTime`.
std::string ScreenshotPath(const std::string& folder, const engine::DateTime& localTime);

}  // namespace platform
