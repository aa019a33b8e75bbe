#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/InterfaceFont.h"

namespace platform {

// A TrueType face read with stb_truetype, with an optional bold face beside it (without
// one, bold is the regular face).
class TrueTypeFont final : public InterfaceFont {
 public:
  struct Loaded {
    std::unique_ptr<TrueTypeFont> font;
    std::string error;
  };
  static Loaded Load(const std::string& regularPath, const std::string& boldPath = "");
  ~TrueTypeFont() override;

  float Advance(char32_t codePoint, float size) const override;
  float LineHeight(float size) const override;
  float Ascent(float size) const override;
  GlyphBitmap Rasterize(char32_t codePoint, int pixelSize, bool bold) const override;
  std::string Describe() const override { return path_; }

  // One face's file and metrics.
  struct Face;

 private:
  TrueTypeFont(std::unique_ptr<Face> regular, std::unique_ptr<Face> bold, std::string path);
  const Face& FaceFor(bool bold) const;

  std::unique_ptr<Face> regular_;
  std::unique_ptr<Face> bold_;
  std::string path_;
};

}  // namespace platform
