#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace platform {

// One character as coverage pixels (0..255, top row first), placed against the pen: its
// left edge `left` pixels right of the pen, its top row `top` pixels above the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// A font the interface both measures with and draws: the same numbers place and paint
// every character. Font size is the em size in pixels.
class InterfaceFont : public engine::Font {
 public:
  // Pixels from a line's top down to its baseline.
  virtual float Ascent(float size) const = 0;
  virtual GlyphBitmap Rasterize(char32_t codePoint, int pixelSize, bool bold) const = 0;
  // For the log: where it came from.
  virtual std::string Describe() const = 0;
};

// DejaVu Sans (and its bold) from the system's font folder (or `folder`), or the built-in
// font with a warning when the files are missing or broken.
std::unique_ptr<InterfaceFont> LoadInterfaceFont();
std::unique_ptr<InterfaceFont> LoadInterfaceFont(const std::string& folder);

}  // namespace platform
