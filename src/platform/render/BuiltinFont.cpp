/*
 * Draws printable ASCII from stb's easy font, whose glyphs come as rectangles on a coarse grid.
 * The metrics scale grid units by the size over kUnitsPerEm; Rasterize scales the rectangles the
 * same way and fills them into a bitmap whose coverage is either 0 or 255. Printable is applied on
 * both paths, so an advance and a bitmap for one code point belong to the same character.
 */
#include "platform/render/BuiltinFont.h"

#include <algorithm>
#include <array>
#include <cmath>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace platform {
namespace {

// The easy font's grid: a line is 12 units, capitals stand 7 units on the baseline.
constexpr float kUnitsPerEm = 10;
constexpr float kLineUnits = 12;
constexpr float kBaselineUnits = 7;
constexpr float kAscentUnits = 9;  // line top to baseline, with room above the capitals

char Printable(char32_t codePoint) {
  return codePoint >= 32 && codePoint < 127 ? char(codePoint) : '?';
}

struct Stroke {
  float x0, y0, x1, y1;  // grid units, y down from the glyph's top
};

std::vector<Stroke> StrokesOf(char character) {
  char text[2] = {character, 0};
  std::array<char, 4096> vertices{};
  const int quads = stb_easy_font_print(0, 0, text, nullptr, vertices.data(), int(vertices.size()));
  std::vector<Stroke> strokes;
  for (int quad = 0; quad < quads; ++quad) {
    // A quad is four vertices of 16 bytes, x, y and z as floats and then a colour, so quads lie 64
    // bytes apart. The third vertex, 32 bytes in, is the corner opposite the first, and the two
    // give the whole rectangle.
    const float* first = reinterpret_cast<const float*>(vertices.data() + quad * 64);
    const float* third = reinterpret_cast<const float*>(vertices.data() + quad * 64 + 32);
    strokes.push_back({first[0], first[1], third[0], third[1]});
  }
  return strokes;
}

}  // namespace

float BuiltinFont::Advance(char32_t codePoint, float size) const {
  const char character = Printable(codePoint);
  // The low four bits hold the advance, so the higher ones are masked off. Printable keeps the
  // index within 0 to 94.
  return float(stb_easy_font_charinfo[character - 32].advance & 15) * size / kUnitsPerEm;
}

float BuiltinFont::LineHeight(float size) const { return kLineUnits * size / kUnitsPerEm; }

float BuiltinFont::Ascent(float size) const { return kAscentUnits * size / kUnitsPerEm; }

GlyphBitmap BuiltinFont::Rasterize(char32_t codePoint, int pixelSize, bool bold) const {
  const std::vector<Stroke> strokes = StrokesOf(Printable(codePoint));
  GlyphBitmap glyph;
  if (strokes.empty() || pixelSize < 1) return glyph;
  const float unit = float(pixelSize) / kUnitsPerEm;
  const float widen = bold ? 1 : 0;
  float right = 0;
  float bottom = 0;
  for (const Stroke& stroke : strokes) {
    right = std::max(right, stroke.x1 + widen);
    bottom = std::max(bottom, stroke.y1);
  }
  glyph.width = int(std::ceil(right * unit));
  glyph.height = int(std::ceil(bottom * unit));
  glyph.left = 0;
  glyph.top = int(std::lround(kBaselineUnits * unit));
  glyph.coverage.assign(std::size_t(glyph.width) * std::size_t(glyph.height), 0);
  for (const Stroke& stroke : strokes) {
    const int x0 = int(std::lround(stroke.x0 * unit));
    const int x1 = std::min(glyph.width, int(std::lround((stroke.x1 + widen) * unit)));
    const int y0 = int(std::lround(stroke.y0 * unit));
    const int y1 = std::min(glyph.height, int(std::lround(stroke.y1 * unit)));
    // A stroke that rounds to nothing still gets one pixel: at size 4, units 2 to 3 become 0.8 and
    // 1.2, both round to 1, and row 1 is filled.
    for (int y = y0; y < std::max(y1, y0 + 1) && y < glyph.height; ++y) {
      for (int x = x0; x < std::max(x1, x0 + 1) && x < glyph.width; ++x) {
        glyph.coverage[std::size_t(y) * std::size_t(glyph.width) + std::size_t(x)] = 255;
      }
    }
  }
  return glyph;
}

}  // namespace platform
