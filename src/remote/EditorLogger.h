#pragma once

#include <optional>
#include <string_view>

namespace game {

// The switchable development log the ad code writes its lines to. On a development build,
// with the switch on, each line goes to the engine's log at its own level; the log is plain
// text, so the colour is not written. A device build writes nothing, whatever the switch.
class EditorLogger {
 public:
  using Color = std::optional<std::string_view>;

  EditorLogger() = delete;

  static bool IsLoggingEnabled() { return isLoggingEnabled; }
  static void ToggleLogging(bool enable) { isLoggingEnabled = enable; }

  static void Log(std::string_view message, Color color = std::nullopt);
  static void LogWarning(std::string_view message, Color color = std::nullopt);
  static void LogError(std::string_view message, Color color = std::nullopt);

 private:
  static inline bool isLoggingEnabled = true;
};

}  // namespace game
