/*
 * Splits a console line at whitespace into a command name and argument words, and turns single
 * words into numbers. The constructor records where each argument starts in the stored line, which
 * lets Rest hand back the original text with its inner spacing. The parsers accept a word only if
 * the whole of it is a number, and Quote prepares a refused word for the error message.
 */
#include "engine/console/CommandArgs.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

CommandArgs::CommandArgs(std::string_view line) : line_(line) {
  std::size_t at = 0;
  bool first = true;
  while (at < line_.size()) {
    while (at < line_.size() && std::isspace(static_cast<unsigned char>(line_[at]))) ++at;
    if (at >= line_.size()) break;
    const std::size_t start = at;
    while (at < line_.size() && !std::isspace(static_cast<unsigned char>(line_[at]))) ++at;
    std::string word = line_.substr(start, at - start);
    if (first) {
      name_ = std::move(word);
      first = false;
    } else {
      // Both vectors grow together, so one index serves for a word and its offset.
      words_.push_back(std::move(word));
      starts_.push_back(start);
    }
  }
}

std::string CommandArgs::Rest(int index) const {
  if (index >= count()) return {};
  std::string rest = line_.substr(starts_[std::size_t(index)]);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
}

std::optional<int> CommandArgs::ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading plus, so "+5" is refused here, and "5x" fails because parsing
  // stops before the x.
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<float> CommandArgs::ParseFloat(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars also reads "inf" and "nan", which the finite check turns away.
  if (error != std::errc() || stop != end || text.empty() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

bool CommandArgs::IsNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // "1e999" overflows even a double but is still consumed to its end, so it counts as a number.
  return !text.empty() && stop == end &&
         (error == std::errc() || error == std::errc::result_out_of_range);
}

std::string Quote(std::string_view word) {
  constexpr std::size_t kLongest = 40;  // bytes of the word shown
  std::string quoted = "'";
  for (const char c : word.substr(0, kLongest)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\' || byte == '\'') quoted += '\\';
    if (byte >= 0x20 && byte < 0x7f) {
      quoted += c;
    } else {
      quoted += fmt::format("\\x{:02x}", byte);
    }
  }
  if (word.size() > kLongest) quoted += fmt::format("... ({} bytes)", word.size());
  return quoted + "'";
}

}  // namespace engine
