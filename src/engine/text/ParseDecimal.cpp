#include "engine/text/ParseDecimal.h"

#include <charconv>
#include <string>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the text once and rewrites it in the plain "-123.45e6" form that std::from_chars
// reads, whatever the culture's separators are.
class DecimalReader {
 public:
  DecimalReader(std::string_view text, const Culture& culture) : text_(text), culture_(culture) {}

  std::optional<double> Read() {
    SkipSpaces();
    ReadSign();
    const bool hasInteger = ReadIntegerDigits();
    const bool hasFraction = ReadFraction();
    if (!hasInteger && !hasFraction) return std::nullopt;
    if (!ReadExponent()) return std::nullopt;
    SkipSpaces();
    if (at_ != text_.size()) return std::nullopt;
    return Convert();
  }

 private:
  bool Accept(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void SkipSpaces() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }

  void ReadSign() {
    if (Accept('-')) plain_ += '-';
    else Accept('+');
  }

  // Digits, and after the first one any group separators between them.
  bool ReadIntegerDigits() {
    bool any = false;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (IsDigit(c)) {
        plain_ += c;
        any = true;
      } else if (!(any && c == culture_.groupSeparator)) {
        break;
      }
      ++at_;
    }
    return any;
  }

  bool ReadDigits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) plain_ += text_[at_++];
    return at_ > start;
  }

  // "5." and ".5" both read; a separator alone does not.
  bool ReadFraction() {
    if (!Accept(culture_.decimalSeparator)) return false;
    plain_ += '.';
    if (ReadDigits()) return true;
    plain_.pop_back();
    return false;
  }

  // An exponent is optional, but once its letter is there its digits must follow.
  bool ReadExponent() {
    if (!Accept('e') && !Accept('E')) return true;
    plain_ += 'e';
    ReadSign();
    return ReadDigits();
  }

  std::optional<double> Convert() const {
    double value = 0;
    const char* end = plain_.data() + plain_.size();
    auto result = std::from_chars(plain_.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
  }

  std::string_view text_;
  const Culture& culture_;
  std::size_t at_ = 0;
  std::string plain_;
};

}  // namespace

std::optional<double> ParseDecimal(std::string_view text, const Culture& culture) {
  return DecimalReader(text, culture).Read();
}

}  // namespace engine
