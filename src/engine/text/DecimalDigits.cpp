/*
 * Turns integers and floating values into one form, a digit string without trailing zeros plus a
 * decimal scale, and rounds that form in decimal. Floating values pass through the scientific text
 * of std::to_chars, which FromScientific takes apart; integers are split directly.
 */
#include "engine/text/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace engine {

DecimalDigits DecimalDigits::OfInteger(std::int64_t value) {
  DecimalDigits number;
  number.negative_ = value < 0;
  // The magnitude as unsigned, so the smallest int64 has one too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  char reversed[kCapacity];
  int length = 0;
  // Yields the lowest digit first, so the copy below reverses them. 1200 ends as digits "12" with
  // scale 4; zero leaves no digits at all.
  while (magnitude > 0) {
    reversed[length++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  for (int i = 0; i < length; ++i) number.digits_[i] = reversed[length - 1 - i];
  number.count_ = length;
  number.scale_ = length;
  number.DropTrailingZeros();
  if (number.isZero()) number.negative_ = false;
  return number;
}

DecimalDigits DecimalDigits::OfDouble(double value, int significantDigits) {
  char text[64];
  // The precision counts digits after the point and one more stands before it, hence the minus
  // one.
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                              significantDigits - 1);
  return FromScientific(std::string_view(text, result.ptr - text));
}

DecimalDigits DecimalDigits::Shortest(double value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  return FromScientific(std::string_view(text, result.ptr - text));
}

DecimalDigits DecimalDigits::Shortest(float value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  return FromScientific(std::string_view(text, result.ptr - text));
}

// Reads the "-d.ddde+XX" text of std::to_chars; only ever given finite values.
DecimalDigits DecimalDigits::FromScientific(std::string_view text) {
  DecimalDigits number;
  std::size_t at = 0;
  if (text[at] == '-') {
    number.negative_ = true;
    ++at;
  }
  for (; at < text.size() && text[at] != 'e'; ++at) {
    if (text[at] == '.') continue;
    if (number.count_ < kCapacity) number.digits_[number.count_++] = text[at];
  }
  int exponent = 0;
  // std::from_chars accepts a minus but no plus, so a plus is stepped over.
  std::from_chars(text.data() + at + 1 + (text[at + 1] == '+'), text.data() + text.size(),
                  exponent);
  // The text has its point after the first digit, this form before it: "1.5e+00" becomes digits 15
  // with scale 1.
  number.scale_ = exponent + 1;
  number.DropTrailingZeros();
  // A zero keeps its sign here: the shortest text of -0.0 is "-0".
  if (number.isZero()) number.scale_ = 0;
  return number;
}

void DecimalDigits::DropTrailingZeros() {
  while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
}

void DecimalDigits::RoundToDecimals(int decimals) {
  // How many held digits survive. For 0.04 at 0 decimals (scale -1) this is -1, so nothing can
  // round up and the result is zero.
  const int kept = scale_ + decimals;
  int length = 0;
  while (length < kept && length < count_) ++length;
  // The first dropped digit decides. For 99.5 at 0 decimals (995, scale 2) the 5 rounds up, both
  // nines fall away, and a single 1 with scale 3 stands for 100.
  if (length == kept && kept < count_ && digits_[kept] >= '5') {
    while (length > 0 && digits_[length - 1] == '9') --length;
    if (length > 0) {
      ++digits_[length - 1];
    } else {
      digits_[0] = '1';
      length = 1;
      ++scale_;
    }
  }
  count_ = length < 0 ? 0 : length;
  DropTrailingZeros();
  if (isZero()) {
    scale_ = 0;
    negative_ = false;
  }
}

}  // namespace engine
