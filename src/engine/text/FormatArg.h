#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One value handed to Format, kept with its kind. A string is viewed, not copied: an
// argument lives only as long as the call it was made for.
class FormatArg {
 public:
  enum class Kind { Int32, Int64, Float, Double, Bool, String };

  template <std::signed_integral T>
    requires(sizeof(T) <= 8)
  FormatArg(T value)
      : kind_(sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64), integer_(value) {}
  // Unsigned values of up to 32 bits fit an int64; wider ones must be cast by the caller.
  template <std::unsigned_integral T>
    requires(sizeof(T) <= 4)
  FormatArg(T value) : kind_(Kind::Int64), integer_(value) {}
  FormatArg(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
  FormatArg(char) = delete;  // a char is neither a number nor a text here: pass a string
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(std::string_view text) : kind_(Kind::String), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::String), text_(text) {}
  FormatArg(const char* text) : kind_(Kind::String), text_(text ? text : "") {}

  Kind kind() const { return kind_; }
  bool isInteger() const { return kind_ == Kind::Int32 || kind_ == Kind::Int64; }
  std::int64_t integer() const { return integer_; }
  bool boolean() const { return integer_ != 0; }
  float single() const { return float_; }
  double real() const { return double_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  union {
    std::int64_t integer_;
    float float_;
    double double_;
    std::string_view text_;
  };
};

}  // namespace engine
