#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

namespace engine {

// Composite formatting: Format("{0:00}:{1:00}", minutes, seconds).
//
// A placeholder is {index}, {index:format} or {index,width} / {index,width:format}; a
// positive width pads on the left, a negative one on the right. "{{" and "}}" write one
// brace. The formats are those of AppendFormatted (engine/text/NumberFormat.h): "", "D2",
// "F1", "00", "0.##" ... Numbers use the culture's decimal separator, the current culture
// unless one is given.
//
// A faulty pattern never stops the text: each fault is logged as an error and the
// offending placeholder is written as it stands in the pattern ("{5}" for a missing
// argument, "{0" for an unclosed one, a lone "}" as itself). A format that does not apply
// to its value (a "D2" of a float, an unknown format) is logged and the value is written
// in its default text.
std::string FormatArgs(const Culture& culture, std::string_view pattern,
                       std::span<const FormatArg> args);

template <typename... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(culture, pattern, list);
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return Format(Culture::Current(), pattern, args...);
}

// One value under one format, as {0:format} would write it.
std::string FormatValue(const FormatArg& value, std::string_view format = {},
                        const Culture& culture = Culture::Current());

// A whole number, rounded to nearest with halves away from zero, after the value is reduced
// to 15 significant digits (7 for a float): 2.5 gives "3", -2.5 gives "-3", 99.5f "100".
std::string FormatWholeNumber(double value);
std::string FormatWholeNumber(float value);

}  // namespace engine
