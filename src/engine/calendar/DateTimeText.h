#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/DateTime.h"
#include "engine/text/Culture.h"

namespace engine {

// The general date-and-time text of a culture: its short date, a space, its long time,
// in whole seconds. en-US: "3/5/2024 2:07:09 PM"; en-GB: "05/03/2024 14:07:09";
// de-DE: "05.03.2024 14:07:09".
std::string FormatGeneral(DateTime time, const Culture& culture = Culture::Current());

// Reads the text FormatGeneral writes for the same culture, and nothing else: the whole
// text must follow the pattern, with the same separators, single-letter fields of one or
// two digits, double-letter fields of exactly two, four-digit years and, where the pattern
// has one, the AM/PM designator (either case). Empty text, a field out of range (month 13,
// February 30, hour 13 PM) or anything left over gives nullopt.
std::optional<DateTime> ParseGeneral(std::string_view text,
                                     const Culture& culture = Culture::Current());

}  // namespace engine
