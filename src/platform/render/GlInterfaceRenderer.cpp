/*
 * Paints the interface's vertices in run order with two programs, one for shapes and glyphs and
 * one for pictures. Draw first uploads what changed in the atlas, then all the vertices at once,
 * and walks the runs: RunsPaintedAlike finds how far one draw call can reach, and PainterFor hands
 * out the program, building it on first use. The atlas texture stays on unit 0 while pictures go
 * on unit 1, so switching between them needs no rebinding of the atlas.
 */
#include "platform/render/GlInterfaceRenderer.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/render/GlRenderTarget.h"
#include "platform/render/GlyphAtlas.h"

namespace platform {
namespace {

// Positions count from the bottom left of the screen: with a uScreen width of 1920, x 0 becomes
// -1, 960 becomes 0 and 1920 becomes 1. The flat outputs take one vertex's value for the whole
// triangle, so shape and fill are not blended across it.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
  vLocal = aLocal;
  vColor = aColor;
  vShape = aShape;
  vFill = aFill;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pictures sample their own unit, so the atlas stays bound on the first.
constexpr int kPictureUnit = 1;
constexpr const char* kPictureShader = R"(#version 330 core
in vec2 vLocal;
in vec4 vColor;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vLocal).rgb * vColor.rgb, vColor.a); }
)";

// Every shape and the glyphs in one program, each quad's own chosen by its vertices
// (UiShape in vShape.x, a radial fill's share in vFill.x; a glyph's atlas coordinate in
// vLocal): the software rasteriser compiles a program per state it is drawn in, each a
// good share of the start-up, and the shapes' sums and a glyph's texel are cheap.
constexpr const char* kShapeShader = R"(#version 330 core
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uAtlas;
out vec4 fragColor;
const float kTau = 6.28318530718;
const float kGlyph = 1.0;
const float kCircle = 2.0;
const float kRing = 3.0;
const float kArrow = 4.0;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Ellipse(vec2 p, vec2 halfSize) {
  return (length(p / halfSize) - 1.0) * min(halfSize.x, halfSize.y);
}

// A triangle pointing up that fills the quad.
float UpArrow(vec2 p, vec2 halfSize) {
  vec2 side = normalize(vec2(2.0 * halfSize.y, halfSize.x));
  float slanted = dot(vec2(abs(p.x), p.y - halfSize.y), side);
  return max(slanted, -halfSize.y - p.y);
}

// Whether the point lies in the shown share of a radial fill.
bool InRadialFill(vec2 p) {
  // The origin: 0 bottom, 1 right, 2 top, 3 left.
  float start = vFill.y < 0.5 ? -kTau / 4.0 : vFill.y < 1.5 ? 0.0 : vFill.y < 2.5 ? kTau / 4.0 : kTau / 2.0;
  float turned = atan(p.y, p.x) - start;
  if (vFill.z > 0.5) turned = -turned;
  return mod(turned, kTau) <= vFill.x * kTau;
}

// The rasteriser works out every branch at every pixel, so the ellipse is worked out once
// for the circle and the ring.
float Distance(vec2 p, vec2 halfSize) {
  float shape = vShape.x;
  float ellipse = Ellipse(p, halfSize);
  if (abs(shape - kCircle) < 0.5) return ellipse;
  if (abs(shape - kRing) < 0.5) return abs(ellipse + vShape.w * 0.5) - vShape.w * 0.5;
  if (abs(shape - kArrow) < 0.5) return UpArrow(p, halfSize);
  return RoundedBox(p, halfSize, vShape.w);
}

void main() {
  vec2 halfSize = max(vShape.yz, vec2(1e-3));
  float coverage = clamp(0.5 - Distance(vLocal, halfSize), 0.0, 1.0);
  if (vFill.x < 1.0 && !InRadialFill(vLocal)) coverage = 0.0;
  if (abs(vShape.x - kGlyph) < 0.5) coverage = texture(uAtlas, vLocal).r;
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

// The program that paints a run: a picture reads a texture of its own, bound on its own
// unit, so it has a program of its own.
enum class Painted { Shape, Picture };
// Sizes painters_, which is indexed by Painted, so it has to grow with the enum.
constexpr int kPaintedCount = 2;

Painted PaintedOf(UiPaint paint) { return paint == UiPaint::Picture ? Painted::Picture : Painted::Shape; }

}  // namespace

// The shape program has no uPicture and the picture program no uAtlas. OpenGL gives such a name
// the location -1 and ignores values set there, which lets Draw set the atlas unit whichever
// program it holds.
GlInterfaceRenderer::Painter::Painter(const char* name, const std::string& fragmentSource)
    : program(name, kVertexShader, fragmentSource.c_str()),
      screen(program.Uniform("uScreen")),
      atlas(program.Uniform("uAtlas")),
      picture(program.Uniform("uPicture")) {}

// The buffer has to be bound before the attribute pointers are set, because each pointer records
// the buffer bound at that moment in the vertex array. Locations 0 to 4 match the layout in
// kVertexShader.
GlInterfaceRenderer::GlInterfaceRenderer() : painters_(std::size_t(kPaintedCount)) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  constexpr GLsizei stride = sizeof(UiVertex);
  const auto field = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, field(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, field(offsetof(UiVertex, shape)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, field(offsetof(UiVertex, fill)));
  glBindVertexArray(0);
  glGenTextures(1, &atlasTexture_);
}

GlInterfaceRenderer::~GlInterfaceRenderer() {
  glDeleteTextures(1, &atlasTexture_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlInterfaceRenderer::SyncAtlas(GlyphAtlas& atlas) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Rows are one byte per texel with no padding; the default alignment of 4 would skip bytes
  // whenever the width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (atlasSize_ != atlas.size()) {
    atlasSize_ = atlas.size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The full upload already holds these rows; taking them here keeps the next call from sending
    // them again.
    atlas.TakeChangedRows();
    return;
  }
  const GlyphAtlas::Rows rows = atlas.TakeChangedRows();
  if (rows.end <= rows.begin) return;
  // Whole rows go up, from begin up to but not including end: with begin 10 and end 14 in an atlas
  // 512 wide, 4 rows are read from byte 5120.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, atlasSize_, rows.end - rows.begin, GL_RED, GL_UNSIGNED_BYTE,
                  atlas.pixels().data() + std::size_t(rows.begin) * std::size_t(atlasSize_));
}

bool GlInterfaceRenderer::valid() const {
  for (const auto& painter : painters_) {
    if (painter && !painter->program.valid()) return false;
  }
  return true;
}

int GlInterfaceRenderer::paintersBuilt() const {
  return int(std::count_if(painters_.begin(), painters_.end(), [](const auto& painter) { return painter != nullptr; }));
}

void GlInterfaceRenderer::BindPicture(const Painter& painter, unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(painter.picture, kPictureUnit);
}

std::unique_ptr<GlInterfaceRenderer::Painter> GlInterfaceRenderer::MakePainter(UiPaint paint) {
  if (PaintedOf(paint) == Painted::Picture) return std::make_unique<Painter>("interface picture", kPictureShader);
  return std::make_unique<Painter>("interface shape", kShapeShader);
}

// Each program is built the first time a run needs it, so the start-up pays only for the
// paints the first frame shows.
const GlInterfaceRenderer::Painter* GlInterfaceRenderer::PainterFor(const UiRun& run) {
  // A program that failed stays in its slot, so it is not built again for each run; its runs get
  // null and Draw passes over them.
  std::unique_ptr<Painter>& painter = painters_[std::size_t(PaintedOf(run.paint))];
  if (!painter) painter = MakePainter(run.paint);
  return painter->program.valid() ? painter.get() : nullptr;
}

// The runs after `first` that the same program paints from the vertices that follow, so one
// draw call takes them all; a picture's run stands alone, with its own texture.
std::size_t GlInterfaceRenderer::RunsPaintedAlike(const std::vector<UiRun>& runs, std::size_t first) {
  // Runs starting at 0, 6 and 18 with counts 6, 12 and 6 join into one stretch, and the result is
  // the index of the third. A gap in the vertices, a picture or the end of the list stops it.
  std::size_t last = first;
  const Painted painted = PaintedOf(runs[first].paint);
  while (painted != Painted::Picture && last + 1 < runs.size() && PaintedOf(runs[last + 1].paint) == painted &&
         runs[last + 1].first == runs[last].first + runs[last].count) {
    ++last;
  }
  return last;
}

void GlInterfaceRenderer::Draw(const InterfaceBatch& batch, engine::Vector2 screenSize, GlyphAtlas& atlas,
                               const GlRenderTargets* pictures) {
  // Comes before the empty check, so the atlas's changes reach the texture even in a frame with
  // nothing to paint.
  SyncAtlas(atlas);
  const std::vector<UiVertex>& vertices = batch.vertices();
  if (vertices.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(UiVertex)), vertices.data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that painting over an opaque frame leaves it opaque: a
  // half-transparent shape over alpha 1 gives 0.5 + 0.5 * 1 = 1, where the colour factors would
  // give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const std::vector<UiRun>& runs = batch.runs();
  for (std::size_t first = 0; first < runs.size();) {
    const std::size_t last = RunsPaintedAlike(runs, first);
    const UiRun& run = runs[first];
    // The stretch has no gaps, so its length is the last run's end less the first run's start: a
    // last run at 18 with 6 vertices and a first at 0 give 24.
    const int count = runs[last].first + runs[last].count - run.first;
    // Moves on before the program is looked up, so a run skipped for a failed program cannot hold
    // the loop in place.
    first = last + 1;
    const Painter* painter = PainterFor(run);
    if (!painter) continue;
    painter->program.Use();
    glUniform2f(painter->screen, screenSize.x, screenSize.y);
    glUniform1i(painter->atlas, 0);
    if (run.paint == UiPaint::Picture) BindPicture(*painter, pictures ? pictures->TextureOf(run.texture) : 0);
    glDrawArrays(GL_TRIANGLES, run.first, count);
  }
  // Unbinds the picture so that a render target's texture is not left bound for reading when
  // something is later drawn into it.
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace platform
