#pragma once

#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

// Reads a decimal number written with the culture's separators: optional spaces around it,
// an optional sign, digits that may carry group separators, an optional fraction and an
// optional exponent ("1.5", "-2,000.25", "1e3" in en-US; "1,5" in de-DE). As on the
// devices, group separators are accepted anywhere among the integer digits, so "1.2" reads
// as 12 in de-DE. Empty text, anything else in the text, or a value out of the range of a
// double gives nullopt.
std::optional<double> ParseDecimal(std::string_view text,
                                   const Culture& culture = Culture::Current());

}  // namespace engine
