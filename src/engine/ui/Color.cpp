/*
 * Parses colour text into channels from 0 to 1. A leading '#' sends the rest to ParseHex, and
 * other text is looked up in a fixed table of names without regard to case. Text that fits neither
 * gives an empty result, not a default colour.
 */
#include "engine/ui/Color.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr Color FromBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The colour names rich text accepts.
constexpr std::array kNamedColors{
    NamedColor{"aqua", FromBytes(0, 255, 255)},      NamedColor{"black", FromBytes(0, 0, 0)},
    NamedColor{"blue", FromBytes(0, 0, 255)},        NamedColor{"brown", FromBytes(165, 42, 42)},
    NamedColor{"cyan", FromBytes(0, 255, 255)},      NamedColor{"darkblue", FromBytes(0, 0, 160)},
    NamedColor{"fuchsia", FromBytes(255, 0, 255)},   NamedColor{"green", FromBytes(0, 128, 0)},
    NamedColor{"grey", FromBytes(128, 128, 128)},    NamedColor{"lightblue", FromBytes(173, 216, 230)},
    NamedColor{"lime", FromBytes(0, 255, 0)},        NamedColor{"magenta", FromBytes(255, 0, 255)},
    NamedColor{"maroon", FromBytes(128, 0, 0)},      NamedColor{"navy", FromBytes(0, 0, 128)},
    NamedColor{"olive", FromBytes(128, 128, 0)},     NamedColor{"orange", FromBytes(255, 165, 0)},
    NamedColor{"purple", FromBytes(128, 0, 128)},    NamedColor{"red", FromBytes(255, 0, 0)},
    NamedColor{"silver", FromBytes(192, 192, 192)},  NamedColor{"teal", FromBytes(0, 128, 128)},
    NamedColor{"white", FromBytes(255, 255, 255)},   NamedColor{"yellow", FromBytes(255, 255, 0)},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because std::tolower is undefined for negative values other than EOF, which a
  // plain char can hold.
  const char lower = char(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// Short forms (#rgb, #rgba) repeat each digit; long forms (#rrggbb, #rrggbbaa) take pairs.
std::optional<Color> ParseHex(std::string_view digits) {
  const bool isShort = digits.size() == 3 || digits.size() == 4;
  const bool isLong = digits.size() == 6 || digits.size() == 8;
  if (!isShort && !isLong) return std::nullopt;
  const std::size_t width = isShort ? 1 : 2;
  // Alpha starts at 1, so forms without alpha digits come out opaque.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    int value = 0;
    for (std::size_t d = 0; d < width; ++d) {
      const int digit = HexDigit(digits[i * width + d]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Dividing one digit by 15 equals repeating it: 'a' gives 10/15, the same as "aa" with
    // 170/255. So "#fa0" and "#ffaa00" parse to the same colour.
    channels[i] = isShort ? value / 15.0f : value / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only `a` is lowered, so `b` must already be lowercase, as the names in the table are. A new
    // name with a capital letter would never match.
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoringCase(text, named.name)) return named.color;
  }
  return std::nullopt;
}

}  // namespace engine
