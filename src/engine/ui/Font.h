#pragma once

#include <cstdint>

namespace engine {

// Measures text for layout. The front end plugs in the real font; headless runs use the
// fixed-advance stand-in, so that sizes are plain arithmetic.
class Font {
 public:
  virtual ~Font() = default;
  // Tells fonts apart for the measurements texts remember: no two fonts share one.
  std::uint64_t id() const { return id_; }

  // How far the pen moves after the glyph of `codePoint` at font size `size`.
  virtual float Advance(char32_t codePoint, float size) const = 0;
  // The distance from one line's top to the next one's at font size `size`.
  virtual float LineHeight(float size) const = 0;

 protected:
  Font();
  Font(const Font&);
  Font& operator=(const Font&) { return *this; }

 private:
  std::uint64_t id_;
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
