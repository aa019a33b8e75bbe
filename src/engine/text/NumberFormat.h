#pragma once

#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

namespace engine {

// Appends the text of one value under one format:
//   ""            the default text: integers in plain decimal, "True"/"False", a float or a
//                 double as the shortest text that reads back as the same value
//   "D", "Dn"     integers only: at least n digits, the sign in front
//   "F", "Fn"     fixed point with n decimals (2 when n is left out)
//   "0", "00", "#.##", "0.0" ...  custom: '0' is a digit always written, '#' a digit
//                 written only when significant, one '.' starts the decimals
// Floating values are first reduced to 15 significant digits (a double) or 7 (a float),
// then rounded to the decimals asked for, halves away from zero. Texts and bools ignore
// the format. Returns false, appending nothing, when the format is not one of the above or
// does not apply to the value (a "D" of a float).
bool AppendFormatted(std::string& out, const FormatArg& value, std::string_view format,
                     const Culture& culture);

// The default text of a value, which AppendFormatted also falls back to.
void AppendDefault(std::string& out, const FormatArg& value, const Culture& culture);

}  // namespace engine
