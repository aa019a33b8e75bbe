#pragma once

namespace engine {

// Measures text for layout. The front end plugs in the real font; headless runs use the
// fixed-advance stand-in, so that sizes are plain arithmetic.
class Font {
 public:
  virtual ~Font() = default;
  // How far the pen moves after the glyph of `codePoint` at font size `size`.
  virtual float Advance(char32_t codePoint, float size) const = 0;
  // The distance from one line's top to the next one's at font size `size`.
  virtual float LineHeight(float size) const = 0;
};

// Every glyph is `advancePerSize` times the font size wide and every line `lineHeightPerSize`
// times the font size tall.
class FixedAdvanceFont final : public Font {
 public:
  explicit FixedAdvanceFont(float advancePerSize = 0.5f, float lineHeightPerSize = 1.0f)
      : advancePerSize_(advancePerSize), lineHeightPerSize_(lineHeightPerSize) {}

  float Advance(char32_t, float size) const override { return advancePerSize_ * size; }
  float LineHeight(float size) const override { return lineHeightPerSize_ * size; }

 private:
  float advancePerSize_;
  float lineHeightPerSize_;
};

}  // namespace engine
