/*
 * Walks the draw list in order and appends six vertices per quad to one stream, with runs that say
 * how each stretch is painted. Build stores the screen size, font and atlas for the helpers, then
 * sends each visible item to AddImage or AddText. Shapes and glyphs meet in AddQuad, which
 * lengthens the last run while the paint stays the same; pictures open runs of their own. Texts
 * may add glyphs to the atlas on the way, so its pixels match these vertices only once Build has
 * returned.
 */
#include "platform/render/InterfaceBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/InterfaceFont.h"
#include "engine/text/Utf8.h"

namespace platform {
namespace {

constexpr float kPanelRadius = 14;      // pixels, at most
constexpr float kRingWidthShare = 0.18f;  // of the ring's radius
constexpr float kItalicSlant = 0.2f;
// Any value from 1 up means uncut, since AddQuad takes only a fill below 1 as radial.
constexpr float kNoRadialCut = 2;

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

// A panel spanning the screen is a backdrop: round corners would show the scene behind.
float PanelRadius(const engine::Rect& rect, engine::Vector2 screen) {
  // One long side is enough: a bar across the full width gets square corners however low it is.
  if (rect.width >= screen.x * 0.99f || rect.height >= screen.y * 0.99f) return 0;
  // The share keeps small panels from turning into pills: one 20 pixels high gets a radius of 6,
  // and the cap takes over from about 47.
  return std::min(kPanelRadius, std::min(rect.width, rect.height) * 0.3f);
}

engine::Vector4 RadialFill(const engine::Image& image) {
  if (image.type != engine::Image::Type::Filled ||
      image.fillMethod != engine::Image::FillMethod::Radial360) {
    return {kNoRadialCut, 0, 0, 0};
  }
  return {image.fillAmount(), float(std::clamp(image.fillOrigin, 0, 3)), image.fillClockwise ? 1.0f : 0.0f, 0};
}

// Pixels per canvas unit of a laid-out element.
float CanvasScale(const engine::RectTransform& rect, const engine::Rect& screenRect) {
  // The height stands in when the width is zero, which would otherwise be a division by zero. An
  // element 200 units wide shown over 300 pixels gives 1.5.
  if (rect.rect().width > 0) return screenRect.width / rect.rect().width;
  if (rect.rect().height > 0) return screenRect.height / rect.rect().height;
  return 1;
}

UiPaint PaintOf(UiShape shape) {
  switch (shape) {
    case UiShape::Glyph: return UiPaint::Glyph;
    case UiShape::Circle: return UiPaint::Ellipse;
    case UiShape::Ring: return UiPaint::Ring;
    case UiShape::Arrow: return UiPaint::Arrow;
    // A square is a rounded box of radius 0, so both share one paint and can share a run.
    case UiShape::Panel:
    case UiShape::Square: break;
  }
  return UiPaint::RoundedBox;
}

}  // namespace

engine::Color ControlTint(const engine::Image& image, engine::Color color) {
  const engine::Selectable* control = image.GetComponent<engine::Selectable>();
  if (!control) return color;
  // Tested before the press, so a control that is held while disabled looks disabled. Pure red
  // turns into about (0.47, 0.12, 0.12): halfway to its grey of 1/3, then darkened by 0.7.
  if (!control->IsInteractable()) {
    const float grey = (color.r + color.g + color.b) / 3;
    return {0.5f * (color.r + grey) * 0.7f, 0.5f * (color.g + grey) * 0.7f, 0.5f * (color.b + grey) * 0.7f,
            color.a * 0.6f};
  }
  if (control->isPressed()) return {color.r * 0.72f, color.g * 0.72f, color.b * 0.72f, color.a};
  return color;
}

void InterfaceBatch::Build(const std::vector<engine::UiDrawItem>& items, engine::Vector2 screenSize,
                           const InterfaceFont& font, GlyphAtlas& atlas) {
  Clear();
  screen_ = screenSize;
  font_ = &font;
  atlas_ = &atlas;
  for (const engine::UiDrawItem& item : items) {
    // Written as a negated comparison so that a NaN alpha is dropped as well.
    if (!(item.alpha > 0) || !item.screenRect.IsFinite() || item.screenRect.IsEmpty()) continue;
    if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic))
      AddImage(*image, item);
    else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic))
      AddText(*text, item);
  }
}

void InterfaceBatch::Clear() {
  vertices_.clear();
  runs_.clear();
}

void InterfaceBatch::AddImage(const engine::Image& image, const engine::UiDrawItem& item) {
  UiShape shape = UiShapeOf(image.sprite);
  const engine::Rect rect = image.FilledRect(item.screenRect);
  if (rect.IsEmpty()) return;
  // The item's alpha replaces the image's own instead of multiplying it; the tint may then lower
  // it further.
  const engine::Color color = ControlTint(image, WithAlpha(image.color, item.alpha));
  if (!image.texture.empty()) {
    AddPicture(rect, color, image.texture);
    return;
  }
  const float halfSize = std::min(rect.width, rect.height) / 2;
  // A round picture stretched long, such as a coin counter's backing, reads as a pill.
  const bool pill = shape == UiShape::Circle && std::max(rect.width, rect.height) > 1.25f * 2 * halfSize;
  // As a panel whose radius is half the shorter side, the shape ends in half circles: 100 by 40
  // pixels is past the limit of 50 and gets a radius of 20.
  if (pill) shape = UiShape::Panel;
  // For a ring this number is the band's width, kept to at least 1.5 pixels so small rings stay
  // visible: a half size of 5 would give only 0.9.
  const float radius = pill                      ? halfSize
                       : shape == UiShape::Panel  ? PanelRadius(rect, screen_)
                       : shape == UiShape::Square ? 0
                       : shape == UiShape::Ring ? std::max(1.5f, halfSize * kRingWidthShare)
                                                : 0;
  AddShape(rect, color, shape, radius, RadialFill(image));
}

void InterfaceBatch::AddText(const engine::Text& text, const engine::UiDrawItem& item) {
  const engine::Rect& box = item.screenRect;
  const float scale = CanvasScale(text.rectTransform(), box);
  // Each run's own alpha, under the canvas groups' share of the item's alpha.
  const float groupAlpha = text.color.a > 0 ? item.alpha / text.color.a : 0;
  for (const engine::TextLine& line : text.Lines()) {
    int lineSize = 0;
    for (const engine::TextRun& run : line.runs) lineSize = std::max(lineSize, run.style.size);
    // The line's largest run sets the baseline, so runs of mixed sizes stand on the same one.
    // Offsets and ascent count down from the box's top while screen y goes up, hence the
    // subtraction; rounding puts glyph rows on whole pixels.
    const float baseline = std::round(box.yMax() - (line.offset.y + font_->Ascent(float(lineSize))) * scale);
    float pen = box.x + line.offset.x * scale;
    for (const engine::TextRun& run : line.runs) {
      const float size = float(run.style.size);
      // Glyphs are rasterised at their final pixel size, while advances are measured at the canvas
      // size and scaled afterwards.
      const int pixels = int(std::lround(size * scale));
      const engine::Color color = WithAlpha(run.style.color, run.style.color.a * groupAlpha);
      const float slant = run.style.italic ? kItalicSlant : 0;
      for (std::size_t at = 0; at < run.text.size();) {
        char32_t codePoint = 0;
        // The decoder returns the bytes it consumed, so the index moves by whole characters, not
        // by single bytes.
        at += engine::DecodeUtf8At(run.text, at, codePoint);
        const AtlasGlyph& glyph = atlas_->Get(*font_, codePoint, pixels, run.style.bold);
        if (glyph.width > 0 && glyph.height > 0) {
          // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors do
          // not add up along the line.
          const float x0 = std::round(pen) + float(glyph.left);
          const float top = baseline + float(glyph.top);
          const float bottom = top - float(glyph.height);
          const float x1 = x0 + float(glyph.width);
          // The slant turns about the baseline: a top 10 pixels above it moves 2 to the right, a
          // bottom 5 below it moves 1 to the left.
          const float lean = slant * float(glyph.top);
          const float leanBottom = slant * float(glyph.top - glyph.height);
          const engine::Vector2 corners[4] = {{x0 + leanBottom, bottom},
                                              {x1 + leanBottom, bottom},
                                              {x1 + lean, top},
                                              {x0 + lean, top}};
          // Atlas rows run downwards and the screen upwards, so the bottom corners take v1.
          const engine::Vector2 uvs[4] = {{glyph.u0, glyph.v1},
                                          {glyph.u1, glyph.v1},
                                          {glyph.u1, glyph.v0},
                                          {glyph.u0, glyph.v0}};
          AddQuad(corners, uvs, color, {float(UiShape::Glyph), 0, 0, 0}, {kNoRadialCut, 0, 0, 0});
        }
        // Also done for glyphs with nothing to draw, so spaces, and characters the atlas had no
        // room for, keep their width.
        pen += font_->Advance(codePoint, size) * scale;
      }
    }
  }
}

void InterfaceBatch::AddPicture(const engine::Rect& rect, const engine::Color& color, const std::string& texture) {
  // Each picture opens its own run because a run names a single texture. It bypasses AddQuad,
  // whose paint comes from a UiShape, and none of those maps to Picture.
  runs_.push_back({UiPaint::Picture, false, int(vertices_.size()), 6, texture});
  const engine::Vector2 corners[4] = {rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}};
  const engine::Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    vertices_.push_back({corners[corner], uvs[corner], color, {}, {kNoRadialCut, 0, 0, 0}});
  }
}

void InterfaceBatch::AddShape(const engine::Rect& rect, const engine::Color& color, UiShape shape,
                              float radius, const engine::Vector4& fill) {
  const engine::Vector2 half = rect.size() / 2.0f;
  const engine::Vector2 corners[4] = {
      rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}};
  // Offsets from the centre in pixels, the same unit as the half size and radius passed along: a
  // 40 by 20 quad runs from (-20, -10) to (20, 10).
  const engine::Vector2 locals[4] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  AddQuad(corners, locals, color, {float(shape), half.x, half.y, radius}, fill);
}

void InterfaceBatch::AddQuad(const engine::Vector2 (&corners)[4],
                             const engine::Vector2 (&locals)[4], const engine::Color& color,
                             const engine::Vector4& shape, const engine::Vector4& fill) {
  const UiPaint paint = PaintOf(UiShape(int(shape.x)));
  const bool radial = fill.x < 1;
  // Only the last run may grow. Joining an earlier one with the same paint would break the
  // bottom-first order, and the run's vertices would no longer be consecutive.
  if (runs_.empty() || runs_.back().paint != paint || runs_.back().radial != radial) {
    runs_.push_back({paint, radial, int(vertices_.size()), 0, {}});
  }
  runs_.back().count += 6;
  // Two triangles share the diagonal from corner 0 to corner 2, so the corners must come in order
  // round the quad.
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    vertices_.push_back({corners[corner], locals[corner], color, shape, fill});
  }
}

}  // namespace platform
