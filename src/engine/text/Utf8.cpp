/*
 * Decodes UTF-8 one character per call: the lead byte gives the length, then six bits are added
 * per continuation byte.
 */
#include "engine/text/Utf8.h"

namespace engine {

// `at` must lie inside the text, since the lead byte is read before any bounds check.
std::size_t DecodeUtf8At(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const std::size_t length = lead < 0x80            ? 1
                             : (lead >> 5) == 0x6   ? 2
                             : (lead >> 4) == 0xE   ? 3
                             : (lead >> 3) == 0x1E  ? 4
                                                    : 0;
  if (length == 0 || at + length > text.size()) {
    codePoint = 0xFFFD;
    return 1;
  }
  // Drops the length marker: for 0xE2, 0xFF >> 4 is 0x0F, which leaves 2.
  codePoint = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      codePoint = 0xFFFD;
      return 1;
    }
    codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
  }
  return length;
}

}  // namespace engine
