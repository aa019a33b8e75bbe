/*
 * Writes and reads a date and time by one pattern, joined from the culture's short date and long
 * time. Both directions walk it with ForEachToken and so split it alike: writing appends text for
 * each token, reading consumes text into Fields. Reading stops at the first mismatch, and the
 * fields become a DateTime only once the whole text has matched.
 */
#include "engine/calendar/DateTimeText.h"

#include <iterator>

#include <fmt/format.h>

namespace engine {
namespace {

std::string GeneralPattern(const Culture& culture) {
  return fmt::format("{} {}", culture.shortDatePattern, culture.longTimePattern);
}

// These letters are fields wherever they stand in a pattern; there is no quoting to make one a
// literal.
bool IsFieldLetter(char c) {
  return c == 'd' || c == 'M' || c == 'y' || c == 'h' || c == 'H' || c == 'm' || c == 's' ||
         c == 't';
}

// One piece of a pattern: a field such as "dd" or "tt", or a single literal character.
struct Token {
  char letter;  // 0 for a literal
  int width;
  char literal;
};

// Calls visit(token) for each piece of the pattern in order, until it returns false.
template <typename Visit>
bool ForEachToken(std::string_view pattern, Visit visit) {
  for (std::size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    std::size_t end = at + 1;
    // A run of one letter is a single field: "dd/MM" splits into "dd", "/" and "MM".
    if (IsFieldLetter(c)) {
      while (end < pattern.size() && pattern[end] == c) ++end;
    }
    const Token token = IsFieldLetter(c) ? Token{c, static_cast<int>(end - at), 0}
                                         : Token{0, 1, c};
    if (!visit(token)) return false;
    at = end;
  }
  return true;
}

// Hours 0 and 12 both show as 12, and 13 shows as 1.
int TwelveHour(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

void AppendField(std::string& out, const Token& token, DateTime time, const Culture& culture) {
  auto number = [&](int value) {
    // The width is a minimum, filled with zeros: 5 gives "05" at width 2, and 12 stays "12" at
    // width 1.
    fmt::format_to(std::back_inserter(out), "{:0{}}", value, token.width);
  };
  switch (token.letter) {
    case 'd': number(time.Day()); break;
    case 'M': number(time.Month()); break;
    case 'y': number(time.Year()); break;
    case 'h': number(TwelveHour(time.Hour())); break;
    case 'H': number(time.Hour()); break;
    case 'm': number(time.Minute()); break;
    case 's': number(time.Second()); break;
    // The designator is written whole, whatever the width; midnight counts as AM and noon as PM.
    case 't': out += time.Hour() < 12 ? culture.amDesignator : culture.pmDesignator; break;
    default: out += token.literal; break;
  }
}

// The fields read from a text, before they are checked as a date.
struct Fields {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // Set by an `h` field, and tells ToDateTime that the hour needs a designator.
  bool twelveHour = false;
  std::optional<bool> afternoon;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Only ASCII letters are folded; other bytes must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

class GeneralReader {
 public:
  GeneralReader(std::string_view text, const Culture& culture) : text_(text), culture_(culture) {}

  std::optional<DateTime> Read() {
    // The pattern is a temporary that lives until this statement ends, long enough for the walk.
    const bool matched = ForEachToken(GeneralPattern(culture_),
                                      [this](const Token& token) { return ReadToken(token); });
    if (!matched || at_ != text_.size()) return std::nullopt;
    return ToDateTime();
  }

 private:
  bool ReadToken(const Token& token) {
    switch (token.letter) {
      case 0: return ReadLiteral(token.literal);
      case 't': return ReadDesignator();
      case 'd': return ReadNumber(token, fields_.day);
      case 'M': return ReadNumber(token, fields_.month);
      case 'y': return ReadNumber(token, fields_.year);
      // The hour is stored as written, because the designator may come later in the pattern.
      case 'h': fields_.twelveHour = true; return ReadNumber(token, fields_.hour);
      case 'H': return ReadNumber(token, fields_.hour);
      case 'm': return ReadNumber(token, fields_.minute);
      case 's': return ReadNumber(token, fields_.second);
    }
    return false;
  }

  bool ReadLiteral(char literal) {
    if (at_ >= text_.size() || text_[at_] != literal) return false;
    ++at_;
    return true;
  }

  bool ReadDesignator() {
    for (bool afternoon : {false, true}) {
      const std::string_view designator = afternoon ? culture_.pmDesignator : culture_.amDesignator;
      // at_ only moves past matched characters, so it never exceeds the text size and substr
      // cannot throw. Near the end the piece is shorter and fails on length.
      if (EqualsIgnoringCase(text_.substr(at_, designator.size()), designator)) {
        fields_.afternoon = afternoon;
        at_ += designator.size();
        return true;
      }
    }
    return false;
  }

  // A one-letter field takes one or two digits; a longer one exactly as many as its letters.
  bool ReadNumber(const Token& token, int& value) {
    const int fewest = token.width == 1 ? 1 : token.width;
    const int most = token.width == 1 ? 2 : token.width;
    int count = 0;
    value = 0;
    // Takes as many digits as allowed: a one-letter field reads 12 from "123" and leaves the 3 to
    // the next token.
    while (count < most && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      value = value * 10 + (text_[at_] - '0');
      ++at_;
      ++count;
    }
    return count >= fewest;
  }

  std::optional<DateTime> ToDateTime() const {
    int hour = fields_.hour;
    if (fields_.twelveHour) {
      // The range must be tested before the conversion: 13 PM would turn into 13 % 12 + 12 = 13,
      // which FromParts accepts.
      if (!fields_.afternoon || hour < 1 || hour > 12) return std::nullopt;
      // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14.
      hour = hour % 12 + (*fields_.afternoon ? 12 : 0);
    }
    // The other fields get their range check here, so February 30 ends as nullopt.
    return DateTime::FromParts(fields_.year, fields_.month, fields_.day, hour, fields_.minute,
                               fields_.second);
  }

  std::string_view text_;
  // Held by reference, so the culture must outlive the reader; ParseGeneral uses it within one
  // call.
  const Culture& culture_;
  std::size_t at_ = 0;
  Fields fields_;
};

}  // namespace

std::string FormatGeneral(DateTime time, const Culture& culture) {
  std::string out;
  ForEachToken(GeneralPattern(culture), [&](const Token& token) {
    AppendField(out, token, time, culture);
    return true;
  });
  return out;
}

std::optional<DateTime> ParseGeneral(std::string_view text, const Culture& culture) {
  return GeneralReader(text, culture).Read();
}

}  // namespace engine
