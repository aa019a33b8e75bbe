#pragma once

#include "platform/render/InterfaceFont.h"

namespace platform {

// The font that needs no file: stb's easy font, square strokes on a grid, printable ASCII
// only (anything else shows as '?'). Bold draws each stroke one grid unit wider.
class BuiltinFont final : public InterfaceFont {
 public:
  float Advance(char32_t codePoint, float size) const override;
  float LineHeight(float size) const override;
  float Ascent(float size) const override;
  GlyphBitmap Rasterize(char32_t codePoint, int pixelSize, bool bold) const override;
  std::string Describe() const override { return "the built-in font"; }
};

}  // namespace platform
