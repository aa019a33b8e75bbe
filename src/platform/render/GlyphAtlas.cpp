/*
 * Rasterises glyphs on demand into one square bitmap and remembers where each one sits. Get
 * answers from the map or, on a miss, has Place find room, copies the coverage in and widens the
 * changed rows, which TakeChangedRows hands out once. Running out of room sets a flag that lasts
 * until BeginFrame clears everything, so BeginFrame belongs before a frame's first Get: clearing
 * later would leave coordinates already handed out pointing at empty pixels.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "platform/render/InterfaceFont.h"

namespace platform {
namespace {

constexpr int kPadding = 1;  // empty pixels between glyphs, so filtering never bleeds

}  // namespace

GlyphAtlas::GlyphAtlas(int size)
    : size_(std::max(size, 16)), pixels_(std::size_t(size_) * std::size_t(size_), 0) {}

void GlyphAtlas::BeginFrame() {
  if (!full_) return;
  engine::Log::Warning("The glyph atlas was full; it starts afresh");
  Clear();
}

void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  full_ = false;
  // The emptied pixels count as changed too, so the whole height is due for the next
  // TakeChangedRows.
  changed_ = {0, size_};
}

std::uint64_t GlyphAtlas::KeyOf(const InterfaceFont& font, char32_t codePoint, int pixelSize, bool bold) {
  // 21 bits of character, 10 of size, 1 of weight, and the font above them.
  const std::uint64_t size = std::uint64_t(std::clamp(pixelSize, 0, 1023));
  // The fields must not overlap, or two glyphs would share a key: 'A' (65) at size 16, regular,
  // gives 65 * 2048 + 16 * 2 = 133152 below the font's bits.
  return (font.id() << 32) | (std::uint64_t(codePoint & 0x1FFFFF) << 11) | (size << 1) | (bold ? 1 : 0);
}

const AtlasGlyph& GlyphAtlas::Get(const InterfaceFont& font, char32_t codePoint, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 1023);
  const std::uint64_t key = KeyOf(font, codePoint, pixelSize, bold);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Glyphs already stored are still found above when the atlas is full; only new ones come back
  // empty.
  if (full_) return none_;
  const GlyphBitmap bitmap = font.Rasterize(codePoint, pixelSize, bold);
  AtlasGlyph glyph;
  glyph.width = bitmap.width;
  glyph.height = bitmap.height;
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  int x = 0;
  int y = 0;
  if (bitmap.width > 0 && bitmap.height > 0) {
    if (!Place(bitmap.width, bitmap.height, x, y)) {
      full_ = true;
      return none_;
    }
    for (int row = 0; row < bitmap.height; ++row) {
      std::memcpy(&pixels_[std::size_t(y + row) * std::size_t(size_) + std::size_t(x)],
                  &bitmap.coverage[std::size_t(row) * std::size_t(bitmap.width)], std::size_t(bitmap.width));
    }
    // An empty range starts at y instead of joining with 0: from {0, 0}, a glyph 12 high at row 40
    // gives {40, 52}, not {0, 52}.
    changed_.begin = changed_.end > changed_.begin ? std::min(changed_.begin, y) : y;
    changed_.end = std::max(changed_.end, y + bitmap.height);
    const float texel = 1.0f / float(size_);
    glyph.u0 = float(x) * texel;
    glyph.v0 = float(y) * texel;
    glyph.u1 = float(x + bitmap.width) * texel;
    glyph.v1 = float(y + bitmap.height) * texel;
  }
  // Blank characters are stored too, with zero size, so they are rasterised once. The reference
  // survives later insertions, but not Clear.
  return glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  if (width + kPadding > size_ || height + kPadding > size_) return false;
  // With size 1024 and the shelf filled to 1020, a glyph 10 wide needs 1031, so a new shelf opens
  // below the tallest glyph of this one.
  if (shelfX_ + width + kPadding > size_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + kPadding > size_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  return true;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
  const Rows rows = changed_;
  changed_ = {0, 0};
  return rows;
}

}  // namespace platform
