#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

struct DecodeCase {
  const char* name;
  std::string text;
  char32_t codePoint;
  std::size_t length;
};

// Broken sequences read as one replacement character of one byte, as the interface's
// line breaking reads them, so nothing drawn was measured differently.
TEST(Utf8Test, DecodesOneCharacterOrOneReplacement) {
  const DecodeCase cases[] = {
      {"ascii", "A", U'A', 1},
      {"two bytes", "\xc3\xa9", U'\u00e9', 2},
      {"three bytes", "\xe2\x80\x94", U'\u2014', 3},
      {"four bytes", "\xf0\x9f\x8d\x95", U'\U0001F355', 4},
      {"lone continuation", "\x80", 0xFFFD, 1},
      {"cut short", "\xe2\x80", 0xFFFD, 1},
      {"bad continuation", "\xc3\x41", 0xFFFD, 1},
      {"invalid lead", "\xff", 0xFFFD, 1},
  };
  for (const DecodeCase& c : cases) {
    char32_t codePoint = 0;
    EXPECT_EQ(engine::DecodeUtf8At(c.text, 0, codePoint), c.length) << c.name;
    EXPECT_EQ(codePoint, c.codePoint) << c.name;
  }
}

}  // namespace
