#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class InterfaceFont;

// Where a glyph sits in the atlas and how it stands against the pen (see GlyphBitmap).
struct AtlasGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

// One square coverage texture holding every glyph drawn so far, rasterised on first use
// per font, character, pixel size and weight, packed in shelves. When it is full it starts
// afresh at the next frame; until then glyphs that do not fit are drawn as nothing.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 1024);

  void BeginFrame();
  const AtlasGlyph& Get(const InterfaceFont& font, char32_t codePoint, int pixelSize, bool bold);

  int size() const { return size_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The rows changed since the last call, as [begin, end); empty when none.
  struct Rows {
    int begin;
    int end;
  };
  Rows TakeChangedRows();

 private:
  static std::uint64_t KeyOf(const InterfaceFont& font, char32_t codePoint, int pixelSize, bool bold);
  void Clear();
  bool Place(int width, int height, int& x, int& y);

  int size_;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  bool full_ = false;
  Rows changed_{0, 0};
  AtlasGlyph none_;
};

}  // namespace platform
