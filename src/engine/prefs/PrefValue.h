#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One stored preference: a 32-bit integer, a float or a text.
using PrefValue = std::variant<std::int32_t, float, std::string>;

// Equal type and equal value; floats compare by their bits, so 0 and -0 differ and a NaN
// equals itself.
bool SameValue(const PrefValue& a, const PrefValue& b);

// The console's form: `int 5`, `float 0.5`, `string "text"` (quotes, backslashes and
// control characters escaped).
std::string DescribeValue(const PrefValue& value);

}  // namespace engine
