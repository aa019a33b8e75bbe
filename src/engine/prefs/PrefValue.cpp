/*
 * Compares preference values and renders them as console text, both according to the type the
 * variant holds.
 */
#include "engine/prefs/PrefValue.h"

#include <fmt/format.h>

#include <bit>

namespace engine {
namespace {

std::string QuotedText(const std::string& text) {
  std::string quoted = "\"";
  // Unsigned, so bytes from 0x80 up don't fall under the control test and UTF-8 text passes
  // through unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) quoted += fmt::format("\\x{:02x}", c);
        else quoted += char(c);
    }
  }
  return quoted + "\"";
}

}  // namespace

bool SameValue(const PrefValue& a, const PrefValue& b) {
  // Must come first: std::get<float>(b) below throws when b holds another type.
  if (a.index() != b.index()) return false;
  if (const float* af = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*af) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  // Only integers and strings get here.
  return a == b;
}

std::string DescribeValue(const PrefValue& value) {
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return fmt::format("int {}", *i);
  if (const float* f = std::get_if<float>(&value)) return fmt::format("float {}", *f);
  return "string " + QuotedText(std::get<std::string>(value));
}

}  // namespace engine
