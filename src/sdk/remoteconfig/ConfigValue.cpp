/*
 * Reads a configuration value's text as a boolean, a whole number or a decimal; text that does not
 * fit gives false or 0 rather than an error.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "sdk/remoteconfig/RemoteConfig.h"

namespace sdk {
namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // Taken as unsigned char because std::tolower is undefined for the negative values a plain char
  // may hold.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lowered;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
  constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
  return std::find(kTrue.begin(), kTrue.end(), Lowered(text)) != kTrue.end();
}

std::int64_t ConfigValue::LongValue() const {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stopped, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12" gives 12, while "12ms", " 12", "+12" and empty text give
  // 0.
  return error == std::errc() && stopped == end ? value : 0;
}

double ConfigValue::DoubleValue() const {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stopped, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stopped == end ? value : 0;
}

}  // namespace sdk
