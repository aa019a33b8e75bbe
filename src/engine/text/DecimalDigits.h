#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A number as its significant decimal digits: value = 0.d1d2d3... x 10^scale. Formatting
// rounds and lays out these digits, so every format sees the same decimal image of a value.
class DecimalDigits {
 public:
  static DecimalDigits OfInteger(std::int64_t value);
  // The value reduced to that many significant digits (correctly rounded).
  static DecimalDigits OfDouble(double value, int significantDigits);
  // The fewest digits that read back as the same double, or the same float.
  static DecimalDigits Shortest(double value);
  static DecimalDigits Shortest(float value);

  // Keeps `decimals` digits after the decimal point, rounding half away from zero on the
  // digits held. A result of zero loses its sign.
  void RoundToDecimals(int decimals);

  bool negative() const { return negative_; }
  bool isZero() const { return count_ == 0; }
  int scale() const { return scale_; }
  int count() const { return count_; }
  // The digit at position i (0 is the most significant); '0' past the last held digit.
  char DigitAt(int i) const { return i >= 0 && i < count_ ? digits_[i] : '0'; }

 private:
  static DecimalDigits FromScientific(std::string_view text);
  void DropTrailingZeros();

  static constexpr int kCapacity = 24;
  char digits_[kCapacity] = {};
  int count_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

}  // namespace engine
