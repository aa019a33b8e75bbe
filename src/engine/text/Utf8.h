#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Reads the character at `at`; returns the number of bytes it takes. A broken sequence is
// one replacement character (U+FFFD) of one byte. Measuring and drawing both read text
// through it, so what is drawn is what was measured.
std::size_t DecodeUtf8At(std::string_view text, std::size_t at, char32_t& codePoint);

}  // namespace engine
