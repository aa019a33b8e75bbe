/*
 * Passes log lines of three levels through one gate, which the build and the run-time switch must
 * both open.
 */
#include "remote/EditorLogger.h"

#include "engine/core/Log.h"

namespace game {
namespace {

#ifdef MIDNIGHT_DEVICE_BUILD
constexpr bool kDeviceBuild = true;
#else
constexpr bool kDeviceBuild = false;
#endif

void Write(engine::LogLevel level, std::string_view message) {
  // The switch is read for each line, so toggling it affects the next one.
  if (!kDeviceBuild && EditorLogger::IsLoggingEnabled()) engine::Log::Write(level, message);
}

}  // namespace

void EditorLogger::Log(std::string_view message, Color) { Write(engine::LogLevel::Info, message); }

void EditorLogger::LogWarning(std::string_view message, Color) { Write(engine::LogLevel::Warning, message); }

void EditorLogger::LogError(std::string_view message, Color) { Write(engine::LogLevel::Error, message); }

}  // namespace game
