/*
 * Expands composite patterns into text. CompositeWriter walks the pattern piece by piece, copying
 * plain runs, unescaping doubled braces and handing each placeholder to ParsePlaceholder, then to
 * AppendFormatted for the value and to its own padding step. Faults are logged and the walk goes
 * on, so a result is still produced. FormatValue takes the same formatting and fallback route for
 * a single value, without a pattern or width.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

// The inside of a placeholder: "0", "1:00", "2,-8:F1".
struct Placeholder {
  std::size_t index = 0;
  // Minimum width in characters: positive aligns right, negative aligns left, 0 means no padding.
  int width = 0;
  // A view into the pattern, so it must not outlive it.
  std::string_view format;
};

std::string_view KindName(FormatArg::Kind kind) {
  switch (kind) {
    case FormatArg::Kind::Int32: return "int";
    case FormatArg::Kind::Int64: return "int64";
    case FormatArg::Kind::Float: return "float";
    case FormatArg::Kind::Double: return "double";
    case FormatArg::Kind::Bool: return "bool";
    case FormatArg::Kind::String: return "string";
  }
  return "value";
}

void SkipSpaces(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

// Reads a run of digits no larger than a million; false when there is none or it is larger.
bool ReadNumber(std::string_view text, std::size_t& at, int& number) {
  const char* begin = text.data() + at;
  const char* end = text.data() + text.size();
  // The digit test also keeps out a minus, which std::from_chars would accept for an int; a
  // negative index therefore fails here. On failure `at` does not move.
  if (begin == end || *begin < '0' || *begin > '9') return false;
  auto result = std::from_chars(begin, end, number);
  if (result.ec != std::errc() || number > 1'000'000) return false;
  at += static_cast<std::size_t>(result.ptr - begin);
  return true;
}

// Takes the text between the braces. "2,-8:F1" gives index 2, width -8 and format "F1". Spaces may
// follow the index, the comma and the width, but not precede the index; everything after the
// colon, spaces included, belongs to the format.
std::optional<Placeholder> ParsePlaceholder(std::string_view body) {
  Placeholder placeholder;
  std::size_t at = 0;
  int index = 0;
  if (!ReadNumber(body, at, index)) return std::nullopt;
  placeholder.index = static_cast<std::size_t>(index);
  SkipSpaces(body, at);
  if (at < body.size() && body[at] == ',') {
    ++at;
    SkipSpaces(body, at);
    const bool leftAligned = at < body.size() && body[at] == '-';
    if (leftAligned) ++at;
    if (!ReadNumber(body, at, placeholder.width)) return std::nullopt;
    if (leftAligned) placeholder.width = -placeholder.width;
    SkipSpaces(body, at);
  }
  if (at == body.size()) return placeholder;
  if (body[at] != ':') return std::nullopt;
  placeholder.format = body.substr(at + 1);
  return placeholder;
}

// Characters, not bytes, so a padded UTF-8 text lines up.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte "é" counts
  // once.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

class CompositeWriter {
 public:
  CompositeWriter(const Culture& culture, std::string_view pattern,
                  std::span<const FormatArg> args)
      : culture_(culture), pattern_(pattern), args_(args) {
    out_.reserve(pattern.size());
  }

  // Meant for one call per writer, since it moves the result out. The loop ends because WriteFrom
  // returns a position past the one it was given.
  std::string Write() {
    std::size_t at = 0;
    while (at < pattern_.size()) at = WriteFrom(at);
    return std::move(out_);
  }

 private:
  // Writes what starts at `at` (a run of plain text, an escaped brace or a placeholder)
  // and returns where the next piece starts.
  std::size_t WriteFrom(std::size_t at) {
    const char c = pattern_[at];
    const bool doubled = at + 1 < pattern_.size() && pattern_[at + 1] == c;
    if (c == '{' && !doubled) return WritePlaceholder(at);
    if (c == '{' || c == '}') {
      out_ += c;
      if (doubled) return at + 2;
      Fault("a '}' without its '{'");
      return at + 1;
    }
    // With no brace left, find_first_of returns npos, the largest size, and std::min turns it into
    // the end of the pattern.
    const std::size_t next = std::min(pattern_.find_first_of("{}", at), pattern_.size());
    out_.append(pattern_.substr(at, next - at));
    return next;
  }

  std::size_t WritePlaceholder(std::size_t open) {
    // The placeholder ends at the very next brace, so a format cannot contain one. In "{0 {1}"
    // that brace is an opening one: "{0 " is written as it stands and the walk resumes at "{1}".
    const std::size_t end = std::min(pattern_.find_first_of("{}", open + 1), pattern_.size());
    if (end == pattern_.size() || pattern_[end] == '{') {
      return Verbatim(open, end, "a '{' without its '}'");
    }
    const std::size_t close = end + 1;
    const auto placeholder = ParsePlaceholder(pattern_.substr(open + 1, end - open - 1));
    if (!placeholder) {
      return Verbatim(open, close, "a placeholder that is not {index[,width][:format]}");
    }
    if (placeholder->index >= args_.size()) {
      return Verbatim(open, close, fmt::format("argument {} is missing ({} given)",
                                               placeholder->index, args_.size()));
    }
    WriteValue(*placeholder);
    return close;
  }

  void WriteValue(const Placeholder& placeholder) {
    const FormatArg& value = args_[placeholder.index];
    const std::size_t start = out_.size();
    // AppendFormatted returns false before appending anything, so the default text below does not
    // land behind a partial one.
    if (!AppendFormatted(out_, value, placeholder.format, culture_)) {
      Fault(fmt::format("format \"{}\" does not apply to argument {} ({})", placeholder.format,
                        placeholder.index, KindName(value.kind())));
      AppendDefault(out_, value, culture_);
    }
    const std::size_t width = static_cast<std::size_t>(std::abs(placeholder.width));
    // Only the text added since `start` is measured. 42 under width 5 gets three spaces in front,
    // under -5 three behind; a longer value is not cut.
    const std::size_t length = CharacterCount(std::string_view(out_).substr(start));
    if (length >= width) return;
    if (placeholder.width > 0) out_.insert(start, width - length, ' ');
    else out_.append(width - length, ' ');
  }

  std::size_t Verbatim(std::size_t from, std::size_t to, std::string_view problem) {
    out_.append(pattern_.substr(from, to - from));
    Fault(problem);
    return to;
  }

  void Fault(std::string_view problem) const {
    Log::Error(fmt::format("Format \"{}\": {}", pattern_, problem));
  }

  const Culture& culture_;
  std::string_view pattern_;
  std::span<const FormatArg> args_;
  std::string out_;
};

}  // namespace

std::string FormatArgs(const Culture& culture, std::string_view pattern,
                       std::span<const FormatArg> args) {
  return CompositeWriter(culture, pattern, args).Write();
}

std::string FormatValue(const FormatArg& value, std::string_view format, const Culture& culture) {
  std::string text;
  if (!AppendFormatted(text, value, format, culture)) {
    Log::Error(fmt::format("Format \"{}\" does not apply to a {}", format, KindName(value.kind())));
    AppendDefault(text, value, culture);
  }
  return text;
}

std::string FormatWholeNumber(double value) { return FormatValue(value, "F0"); }

// The separate float overload matters: it keeps the value's kind and so its 7-digit reduction. The
// float just below 0.5 reduces to 0.5 and gives "1"; widened to double it would keep 15 digits and
// give "0".
std::string FormatWholeNumber(float value) { return FormatValue(value, "F0"); }

}  // namespace engine
