#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The regional settings that texts and dates are written and read with. A culture is plain
// data known to the engine by name; the current one is process-wide and starts as "en-US".
struct Culture {
  std::string_view name;
  char decimalSeparator;
  char groupSeparator;
  // Date and time patterns: d/dd day, M/MM month, yyyy year, h/hh 12-hour, H/HH 24-hour,
  // mm minutes, ss seconds, tt the AM/PM designator; any other character stands for itself.
  std::string_view shortDatePattern;
  std::string_view longTimePattern;
  std::string_view amDesignator;
  std::string_view pmDesignator;

  static const Culture& Current();
  // Makes the named culture current. An unknown name is refused with a warning and the
  // current culture stays as it was.
  static bool SetCurrent(std::string_view name);
  // The known culture of that name, or nullptr.
  static const Culture* Find(std::string_view name);
  // Never fails for the engine's own names ("en-US", "en-GB", "de-DE").
  static const Culture& Get(std::string_view name);
  static const std::vector<const Culture*>& All();
};

}  // namespace engine
