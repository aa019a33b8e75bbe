#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One console line split into words, with the raw text kept for commands that take the
// rest of the line as it stands.
class CommandArgs {
 public:
  explicit CommandArgs(std::string_view line);

  const std::string& name() const { return name_; }
  int count() const { return int(words_.size()); }  // words after the command name
  const std::string& operator[](int index) const { return words_[std::size_t(index)]; }
  // The line from word `index` on, spacing kept.
  std::string Rest(int index) const;

  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  // Whether `text` reads as a decimal number, however large: tells "too large" apart from
  // "not a number" when a parse above fails.
  static bool IsNumber(std::string_view text);

 private:
  std::string line_;
  std::string name_;
  std::vector<std::string> words_;
  std::vector<std::size_t> starts_;  // where each word starts in line_
};

// A word of the user's in single quotes, for messages: bytes that would not print are
// escaped (\x1b) and a long word is cut short, so a garbage line cannot flood the output.
std::string Quote(std::string_view word);

}  // namespace engine
