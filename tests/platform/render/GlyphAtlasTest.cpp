/*
 * Checks how the glyph atlas caches, packs and recovers when full, using a font whose glyphs are
 * solid squares. Known sizes make the packing predictable, and the font's counter shows when the
 * atlas asked for a drawing instead of reusing one.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/InterfaceFont.h"

namespace {

// Every glyph a solid square of the pixel size, counting how often it is asked to draw.
class SquareFont final : public platform::InterfaceFont {
 public:
  float Advance(char32_t, float size) const override { return size; }
  float LineHeight(float size) const override { return size; }
  float Ascent(float size) const override { return size; }
  platform::GlyphBitmap Rasterize(char32_t, int pixelSize, bool) const override {
    ++rasterized;
    return {pixelSize, pixelSize, 0, pixelSize, std::vector<std::uint8_t>(std::size_t(pixelSize * pixelSize), 255)};
  }
  std::string Describe() const override { return "squares"; }
  // Mutable because Rasterize is const and the test holds the font as const.
  mutable int rasterized = 0;
};

TEST(GlyphAtlasTest, RasterisesEachGlyphOnceAndReportsTheRowsItChanged) {
  const SquareFont font;
  platform::GlyphAtlas atlas(64);
  // Takes whatever a new atlas reports as changed, so that the later call speaks for the glyphs
  // alone.
  atlas.TakeChangedRows();
  const platform::AtlasGlyph first = atlas.Get(font, U'a', 10, false);
  EXPECT_EQ(first.width, 10);
  EXPECT_FLOAT_EQ(first.u1 - first.u0, 10.0f / 64);
  atlas.Get(font, U'a', 10, false);
  EXPECT_EQ(font.rasterized, 1);
  atlas.Get(font, U'a', 12, false);
  atlas.Get(font, U'a', 10, true);
  atlas.Get(font, U'b', 10, false);
  EXPECT_EQ(font.rasterized, 4) << "size, weight and character each make a glyph of their own";
  const auto rows = atlas.TakeChangedRows();
  EXPECT_EQ(rows.begin, 0);
  // The four glyphs need 10 + 12 + 10 + 10 = 42 of the 64 columns and share one row, whose height
  // is that of the tallest, 12.
  EXPECT_EQ(rows.end, 12);
  EXPECT_EQ(atlas.TakeChangedRows().end, 0) << "nothing changed since";
  EXPECT_EQ(atlas.pixels()[0], 255);
}

TEST(GlyphAtlasTest, WhenFullItDrawsNothingThenStartsAfreshAtTheNextFrame) {
  const SquareFont font;
  platform::GlyphAtlas atlas(32);
  test::LogCapture log;
  // A square of 30 in an atlas of 32 leaves strips of 2, too narrow for a second one.
  EXPECT_GT(atlas.Get(font, U'a', 30, false).width, 0);
  EXPECT_EQ(atlas.Get(font, U'b', 30, false).width, 0) << "no room left";
  EXPECT_EQ(atlas.Get(font, U'c', 2000, false).width, 0) << "larger than the atlas";
  atlas.BeginFrame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The glyph atlas was full; it starts afresh"));
  EXPECT_GT(atlas.Get(font, U'b', 30, false).width, 0);
}

}  // namespace
