/*
 * Appends one value to a string under a standard format (D or F), a custom pattern of 0 and #, or
 * its default text. AppendFormatted picks the route; fixed and custom formats first reduce a
 * floating value to a set number of significant digits and round those, while the default text
 * uses the shortest digits that read back. Layout works from DecimalDigits, whose DigitAt gives
 * '0' outside the held digits and so fills zeros on either side.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/DecimalDigits.h"

namespace engine {
namespace {

// Significant digits a floating value keeps before it is rounded for display.
constexpr int kDoubleDigits = 15;
// These two counts also tell AppendShortest how many integer digits it may write plainly before it
// turns to the exponent form.
constexpr int kFloatDigits = 7;
// Used when F comes without a precision, so "F" equals "F2".
constexpr int kDefaultFixedDecimals = 2;

// "D", "F2", "d3": one letter and at most two digits of precision (-1 when left out).
struct StandardFormat {
  char letter;
  int precision;
};

std::optional<StandardFormat> ParseStandard(std::string_view format) {
  if (format.empty() || format.size() > 3) return std::nullopt;
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  int precision = -1;
  for (char c : format.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    // The first digit replaces the -1 and later ones shift it: "F12" goes from -1 to 1 to 12.
    precision = (precision < 0 ? 0 : precision * 10) + (c - '0');
  }
  // Folding to upper case makes "d3" and "D3" the same to the caller.
  const char upper = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
  return StandardFormat{upper, precision};
}

// A pattern such as "00", "#0.0#": how many integer and decimal digits are always written.
struct CustomPattern {
  // Counted from the first 0 to the point, so a # after a 0 is forced too: "0##" forces three
  // digits.
  int forcedIntegerDigits = 0;
  int decimals = 0;
  // Counted up to the last 0 after the point: "#0.0#" has 2 decimals, of which 1 is forced.
  int forcedDecimals = 0;
};

std::optional<CustomPattern> ParseCustom(std::string_view format) {
  const std::size_t point = format.find('.');
  const std::string_view integerPart = format.substr(0, point);
  const std::string_view decimalPart =
      point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
  auto isPlaceholders = [](std::string_view part) {
    return part.find_first_not_of("0#") == std::string_view::npos;
  };
  // A second point lands in the decimal part and is refused here, like any other character that is
  // neither 0 nor #.
  if (!isPlaceholders(integerPart) || !isPlaceholders(decimalPart)) return std::nullopt;

  CustomPattern pattern;
  const std::size_t firstZero = integerPart.find('0');
  if (firstZero != std::string_view::npos) {
    pattern.forcedIntegerDigits = static_cast<int>(integerPart.size() - firstZero);
  }
  pattern.decimals = static_cast<int>(decimalPart.size());
  const std::size_t lastZero = decimalPart.rfind('0');
  if (lastZero != std::string_view::npos) pattern.forcedDecimals = static_cast<int>(lastZero) + 1;
  return pattern;
}

bool IsFloating(const FormatArg& value) {
  return value.kind() == FormatArg::Kind::Float || value.kind() == FormatArg::Kind::Double;
}

// Call only for a floating value: any other kind would read an inactive member of the argument's
// union. Widening a float to double is exact.
double FloatingValue(const FormatArg& value) {
  return value.kind() == FormatArg::Kind::Float ? value.single() : value.real();
}

// NaN and the infinities read the same under every format.
bool AppendIfNotFinite(std::string& out, const FormatArg& value) {
  // Must run before digits are taken from a floating value, because the text of NaN or an infinity
  // has no digits and exponent to parse.
  if (!IsFloating(value)) return false;
  const double number = FloatingValue(value);
  if (std::isnan(number)) out += "NaN";
  else if (std::isinf(number)) out += number < 0 ? "-Infinity" : "Infinity";
  else return false;
  return true;
}

// The decimal image that fixed and custom formats round from.
DecimalDigits DigitsToRound(const FormatArg& value) {
  // Reducing first hides binary noise. The double written 2.675 is stored slightly below that; at
  // 15 digits it is 2.675 again, so "F2" gives "2.68" instead of "2.67".
  switch (value.kind()) {
    case FormatArg::Kind::Float: return DecimalDigits::OfDouble(value.single(), kFloatDigits);
    case FormatArg::Kind::Double: return DecimalDigits::OfDouble(value.real(), kDoubleDigits);
    default: return DecimalDigits::OfInteger(value.integer());
  }
}

void AppendSign(std::string& out, const DecimalDigits& digits) {
  if (digits.negative()) out += '-';
}

void AppendInteger(std::string& out, std::int64_t value, int minimumDigits) {
  const DecimalDigits digits = DecimalDigits::OfInteger(value);
  AppendSign(out, digits);
  // Zero has scale 0 but still needs one digit. The padding does not count the sign, so -5 with at
  // least 3 digits is "-005".
  const int length = std::max(digits.scale(), 1);
  out.append(static_cast<std::size_t>(std::max(minimumDigits - length, 0)), '0');
  for (int i = 0; i < length; ++i) out += digits.DigitAt(i);
}

void AppendFixed(std::string& out, DecimalDigits digits, int decimals, const Culture& culture) {
  // Rounding comes before the sign, since a result of zero loses it: -0.04 at one decimal is
  // "0.0".
  digits.RoundToDecimals(decimals);
  AppendSign(out, digits);
  if (digits.scale() > 0) {
    for (int i = 0; i < digits.scale(); ++i) out += digits.DigitAt(i);
  } else {
    out += '0';
  }
  if (decimals == 0) return;
  out += culture.decimalSeparator;
  // For 0.05 at two decimals the scale is -1, so the positions read are -1 and 0, giving "05".
  for (int i = 0; i < decimals; ++i) out += digits.DigitAt(digits.scale() + i);
}

void AppendCustom(std::string& out, DecimalDigits digits, const CustomPattern& pattern,
                  const Culture& culture) {
  digits.RoundToDecimals(pattern.decimals);
  AppendSign(out, digits);
  // No integer digit is written unless forced: "#.##" turns 0.5 into ".5", and "#" turns zero into
  // empty text.
  const int integerDigits = std::max(digits.scale(), 0);
  const int leadingZeros = std::max(pattern.forcedIntegerDigits - integerDigits, 0);
  out.append(static_cast<std::size_t>(leadingZeros), '0');
  for (int i = 0; i < integerDigits; ++i) out += digits.DigitAt(i);

  int shownDecimals = pattern.decimals;
  // Drops optional zeros from the right down to the forced count. For 1.5 under "00.0##" three
  // decimals shrink to one, giving "01.5".
  while (shownDecimals > pattern.forcedDecimals &&
         digits.DigitAt(digits.scale() + shownDecimals - 1) == '0') {
    --shownDecimals;
  }
  if (shownDecimals == 0) return;
  out += culture.decimalSeparator;
  for (int i = 0; i < shownDecimals; ++i) out += digits.DigitAt(digits.scale() + i);
}

// The shortest digits laid out plainly, or as d.dddE+XX when the number is very large or
// very small for its type.
void AppendShortest(std::string& out, const DecimalDigits& digits, int precision,
                    const Culture& culture) {
  AppendSign(out, digits);
  const int widest = std::max(digits.count(), precision);
  // For a double, 1e14 has scale 15 and is written out in full, while 1e15 has scale 16 and
  // becomes "1E+15". At the small end 0.0001 (scale -3) stays plain and 0.00001 becomes "1E-05".
  const bool scientific = digits.scale() > widest || digits.scale() < -3;
  const int pointAt = scientific ? 1 : digits.scale();
  int next = 0;
  if (pointAt > 0) {
    for (; next < pointAt; ++next) out += digits.DigitAt(next);
  } else {
    out += '0';
  }
  if (next < digits.count() || pointAt < 0) {
    out += culture.decimalSeparator;
    // A negative scale means zeros between the point and the first digit: 0.0001 gets three.
    out.append(static_cast<std::size_t>(std::max(-pointAt, 0)), '0');
    for (; next < digits.count(); ++next) out += digits.DigitAt(next);
  }
  if (!scientific) return;
  const int exponent = digits.scale() - 1;
  out += exponent < 0 ? "E-" : "E+";
  // The exponent has at least two digits.
  if (std::abs(exponent) < 10) out += '0';
  char text[8];
  auto result = std::to_chars(text, text + sizeof text, std::abs(exponent));
  out.append(text, result.ptr);
}

}  // namespace

void AppendDefault(std::string& out, const FormatArg& value, const Culture& culture) {
  if (AppendIfNotFinite(out, value)) return;
  switch (value.kind()) {
    case FormatArg::Kind::Int32:
    case FormatArg::Kind::Int64: AppendInteger(out, value.integer(), 1); break;
    case FormatArg::Kind::Bool: out += value.boolean() ? "True" : "False"; break;
    case FormatArg::Kind::String: out += value.text(); break;
    case FormatArg::Kind::Float:
      // The float must reach the float overload: 0.1f is then "0.1", whereas its widened double
      // would need many more digits to read back.
      AppendShortest(out, DecimalDigits::Shortest(value.single()), kFloatDigits, culture);
      break;
    case FormatArg::Kind::Double:
      AppendShortest(out, DecimalDigits::Shortest(value.real()), kDoubleDigits, culture);
      break;
  }
}

bool AppendFormatted(std::string& out, const FormatArg& value, std::string_view format,
                     const Culture& culture) {
  // Strings and bools accept any format text and ignore it, so no fault is reported for them.
  const bool ignoresFormat =
      value.kind() == FormatArg::Kind::String || value.kind() == FormatArg::Kind::Bool;
  if (format.empty() || ignoresFormat) {
    AppendDefault(out, value, culture);
    return true;
  }
  if (const auto standard = ParseStandard(format)) {
    if (standard->letter == 'D' && value.isInteger()) {
      // A missing precision arrives as -1, which asks for no padding.
      AppendInteger(out, value.integer(), standard->precision);
      return true;
    }
    // Any other letter is refused, and so is D on a floating value. F is accepted for integers
    // too: 5 under "F2" gives "5.00" with a '.' separator.
    if (standard->letter != 'F') return false;
    if (AppendIfNotFinite(out, value)) return true;
    const int decimals = standard->precision < 0 ? kDefaultFixedDecimals : standard->precision;
    AppendFixed(out, DigitsToRound(value), decimals, culture);
    return true;
  }
  if (const auto pattern = ParseCustom(format)) {
    if (AppendIfNotFinite(out, value)) return true;
    AppendCustom(out, DigitsToRound(value), *pattern, culture);
    return true;
  }
  return false;
}

}  // namespace engine
