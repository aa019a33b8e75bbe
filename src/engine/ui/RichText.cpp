/*
 * Splits marked-up text into runs of one style each. The parser gathers plain characters in
 * pending_ and hands each possible tag to ApplyTag; an accepted tag first flushes the gathered
 * text under the old style and then switches style_, while open_ remembers what to return to.
 * Whatever is not a valid tag stays in the text as written.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr int kLargestSize = 1000;

// A tag as read: its name and the style of the text it encloses.
struct Opening {
  std::string_view name;
  TextStyle inside;
};

// A tag still open: its name and the style to go back to when it closes.
struct OpenTag {
  // A view into the source text, which therefore has to outlive the parsing.
  std::string_view name;
  TextStyle outside;
};

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<int> ParseSize(std::string_view value) {
  int size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be a number: for "12px" reading stops at the p, so the tag is refused.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (size < 1 || size > kLargestSize) return std::nullopt;
  return size;
}

// The tag's name and the style inside it, or nothing when `body` is no opening tag.
std::optional<Opening> ParseOpening(std::string_view body, const TextStyle& current) {
  TextStyle inside = current;
  const std::size_t equals = body.find('=');
  const std::string_view name = body.substr(0, equals);
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view() : Unquoted(body.substr(equals + 1));
  // These two take no value, so "b=1" is not a tag.
  if (name == "b" && equals == std::string_view::npos) {
    inside.bold = true;
  } else if (name == "i" && equals == std::string_view::npos) {
    inside.italic = true;
  } else if (name == "color") {
    const std::optional<Color> color = ParseColor(value);
    if (!color) return std::nullopt;
    inside.color = *color;
  } else if (name == "size") {
    const std::optional<int> size = ParseSize(value);
    if (!size) return std::nullopt;
    inside.size = *size;
  } else {
    return std::nullopt;
  }
  return Opening{name, inside};
}

class RichTextParser {
 public:
  explicit RichTextParser(const TextStyle& base) : style_(base) {}

  std::vector<TextRun> Parse(std::string_view source) {
    std::size_t at = 0;
    while (at < source.size()) {
      const std::size_t close = source[at] == '<' ? source.find('>', at) : std::string_view::npos;
      // After a refusal only the '<' becomes text and the scan goes on right behind it. In "a < b
      // <i>x</i>" the first body read is " b <i", which is refused, yet the real "<i>" is still
      // found.
      if (close != std::string_view::npos && ApplyTag(source.substr(at + 1, close - at - 1))) {
        at = close + 1;
      } else {
        pending_ += source[at++];
      }
    }
    Flush();
    // Empties the parser's own list, so a parser serves for one text.
    return std::move(runs_);
  }

 private:
  bool ApplyTag(std::string_view body) {
    if (body.starts_with('/')) return Close(body.substr(1));
    const std::optional<Opening> opening = ParseOpening(body, style_);
    if (!opening) return false;
    // The gathered text belongs to the style before the tag, so it must be flushed before style_
    // changes.
    Flush();
    open_.push_back({opening->name, style_});
    style_ = opening->inside;
    return true;
  }

  bool Close(std::string_view name) {
    // Only the innermost open tag can close: in "<b><i>x</b>" the "</b>" stays as text and both
    // styles run on to the end.
    if (open_.empty() || open_.back().name != name) return false;
    Flush();
    style_ = open_.back().outside;
    open_.pop_back();
    return true;
  }

  void Flush() {
    if (pending_.empty()) return;
    // Tags that enclose nothing leave no seam: "a<b></b>c" gives the single run "ac".
    if (!runs_.empty() && runs_.back().style == style_) {
      runs_.back().text += pending_;
    } else {
      runs_.push_back({pending_, style_});
    }
    pending_.clear();
  }

  TextStyle style_;
  std::string pending_;
  std::vector<OpenTag> open_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base) {
  return RichTextParser(base).Parse(source);
}

}  // namespace engine
