/*
 * Turns font files into the measurements and glyph bitmaps that text is drawn from. Load reads a
 * file whole, has stb_truetype parse it and keeps the metrics in the font's own units; a size
 * comes in only with each query, so one face serves every size. The layout queries read the
 * regular face, while Rasterize chooses between regular and bold.
 */
#include "platform/render/TrueTypeFont.h"

#include <fmt/format.h>
#include <stb/stb_truetype.h>

#include <filesystem>
#include <fstream>

namespace platform {

// The parsed info points into bytes rather than copying them, so bytes must stay unchanged for as
// long as info is used. Faces are handed on by unique_ptr, which leaves both where they are.
struct TrueTypeFont::Face {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float ascent = 0;  // font units
  float lineHeight = 0;
  float unitsPerEm = 1;
  // Advances of the first characters in font units: layout asks for them constantly.
  std::vector<float> asciiAdvances;

  float AdvanceUnits(char32_t codePoint) const {
    if (codePoint < asciiAdvances.size()) return asciiAdvances[codePoint];
    int advance = 0;
    stbtt_GetCodepointHMetrics(&info, int(codePoint), &advance, nullptr);
    return float(advance);
  }
};

namespace {

std::unique_ptr<TrueTypeFont::Face> ReadFace(const std::string& path, std::string& error);

}  // namespace

// Only a regular face that fails to load is an error. A bold one that fails leaves its pointer
// null, and FaceFor then answers with the regular face.
TrueTypeFont::Loaded TrueTypeFont::Load(const std::string& regularPath, const std::string& boldPath) {
  std::string error;
  auto regular = ReadFace(regularPath, error);
  if (!regular) return {nullptr, error};
  std::unique_ptr<Face> bold;
  if (!boldPath.empty()) bold = ReadFace(boldPath, error);
  return {std::unique_ptr<TrueTypeFont>(new TrueTypeFont(std::move(regular), std::move(bold), regularPath)),
          {}};
}

namespace {

// In one read of its known size: a byte at a time, the two faces cost the start-up
// milliseconds. Only a regular file has a size to trust.
bool ReadWhole(const std::string& path, std::vector<unsigned char>& bytes) {
  // With an error_code the filesystem calls report failure here instead of throwing.
  std::error_code failed;
  if (!std::filesystem::is_regular_file(path, failed)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  std::ifstream file(path, std::ios::binary);
  if (failed || !file) return false;
  bytes.resize(std::size_t(size));
  return bool(file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)));
}

std::unique_ptr<TrueTypeFont::Face> ReadFace(const std::string& path, std::string& error) {
  auto face = std::make_unique<TrueTypeFont::Face>();
  if (!ReadWhole(path, face->bytes)) {
    error = fmt::format("cannot read {}", path);
    return nullptr;
  }
  // An empty file has no bytes to look at, so it takes the same path as one stb_truetype rejects.
  const int offset = face->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
    error = fmt::format("{} is not a TrueType font", path);
    return nullptr;
  }
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &lineGap);
  face->ascent = float(ascent);
  // Descent is normally negative, so subtracting it adds: ascent 1900, descent -500 and gap 100
  // give 2500 units.
  face->lineHeight = float(ascent - descent + lineGap);
  // The scale for an em of one pixel is 1 / unitsPerEm, so its inverse is the em: 1/2048 gives
  // 2048.
  face->unitsPerEm = 1 / stbtt_ScaleForMappingEmToPixels(&face->info, 1);
  for (char32_t c = 0; c < 128; ++c) {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&face->info, int(c), &advance, nullptr);
    face->asciiAdvances.push_back(float(advance));
  }
  return face;
}

}  // namespace

TrueTypeFont::TrueTypeFont(std::unique_ptr<Face> regular, std::unique_ptr<Face> bold, std::string path)
    : regular_(std::move(regular)), bold_(std::move(bold)), path_(std::move(path)) {}

TrueTypeFont::~TrueTypeFont() = default;

const TrueTypeFont::Face& TrueTypeFont::FaceFor(bool bold) const {
  return bold && bold_ ? *bold_ : *regular_;
}

// Layout measures with the regular face: bold runs are drawn wider only by the few pixels
// the bold face adds, which a label's rectangle absorbs.
float TrueTypeFont::Advance(char32_t codePoint, float size) const {
  // An advance of 1024 units in a 2048-unit em is 10 pixels at size 20.
  return regular_->AdvanceUnits(codePoint) * size / regular_->unitsPerEm;
}

float TrueTypeFont::LineHeight(float size) const {
  return regular_->lineHeight * size / regular_->unitsPerEm;
}

float TrueTypeFont::Ascent(float size) const { return regular_->ascent * size / regular_->unitsPerEm; }

GlyphBitmap TrueTypeFont::Rasterize(char32_t codePoint, int pixelSize, bool bold) const {
  const Face& face = FaceFor(bold);
  const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, float(pixelSize));
  GlyphBitmap glyph;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&face.info, int(codePoint), scale, scale, &x0, &y0, &x1, &y1);
  glyph.width = std::max(x1 - x0, 0);
  glyph.height = std::max(y1 - y0, 0);
  glyph.left = x0;
  // The box is measured with y down from the baseline, so a glyph starting 12 pixels above it has
  // y0 = -12 and top = 12.
  glyph.top = -y0;
  glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
  // A space has an empty box: it keeps its zero size and nothing is drawn.
  if (!glyph.coverage.empty()) {
    stbtt_MakeCodepointBitmap(&face.info, glyph.coverage.data(), glyph.width, glyph.height,
                              glyph.width, scale, scale, int(codePoint));
  }
  return glyph;
}

}  // namespace platform
