/*
 * Turns a label's string into styled runs, breaks them into lines and places those in the
 * rectangle. Lines and Measure share the same run building, line breaking and scaled font size, so
 * measured and placed text agree for equal font and width. Measure keeps one result for wrapped
 * and one for unwrapped text, so alternating width and height queries do not evict each other.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

int Text::scaledFontSize() const {
  float scale = 1;
  // Scales multiply up the hierarchy: size 14 under canvases of 1.5 and 2 becomes 42.
  for (const Transform* at = &transform(); at; at = at->parent()) {
    if (const Canvas* canvas = at->gameObject().GetComponent<Canvas>()) scale *= canvas->textScale;
  }
  return scale == 1 ? fontSize : int(std::lround(float(fontSize) * scale));
}

std::vector<TextRun> Text::Runs() const {
  const TextStyle base{color, scaledFontSize(), false, false};
  if (richText) return ParseRichText(text, base);
  if (text.empty()) return {};
  return {TextRun{text, base}};
}

std::vector<TextLine> Text::Lines() const {
  std::vector<TextLine> lines = BreakLines(Runs(), font(), wrapWidth(), scaledFontSize());
  const Vector2 box = rectTransform().rect().size();
  const Vector2 alignment = AlignmentFromTopLeft(this->alignment);
  // Lines totalling 40 in a box 100 tall start at 30 when centred; text taller than the box gets a
  // negative top and spills out evenly.
  float top = (box.y - MeasureLines(lines).y) * alignment.y;
  for (TextLine& line : lines) {
    line.offset = {(box.x - line.width) * alignment.x, top};
    top += line.height;
  }
  return lines;
}

float Text::preferredWidth() const { return Measure(font(), 0).x; }

float Text::preferredHeight() const { return Measure(font(), wrapWidth()).y; }

Vector2 Text::Measure(const Font& font, float wrapWidth) const {
  Measurement& last = wrapWidth > 0 ? wrapped_ : unwrapped_;
  const int size = scaledFontSize();
  // Each input that affects the size must be compared here; colour does not.
  const bool same = last.font == font.id() && last.fontSize == size &&
                    last.richText == richText && last.wrapWidth == wrapWidth && last.text == text;
  if (!same) {
    last = {text, font.id(), size, richText, wrapWidth, MeasureLines(BreakLines(Runs(), font, wrapWidth, size))};
  }
  return last.size;
}

const Font& Text::font() const { return UiSystem::Of(world()).font(); }

float Text::wrapWidth() const { return wrapping ? rectTransform().rect().width : 0; }

void Text::Describe(FieldVisitor& inspector) {
  Graphic::Describe(inspector);
  inspector.Field("text", text);
  inspector.Field("fontSize", fontSize);
  inspector.Field("alignment", alignment);
  inspector.Field("wrapping", wrapping);
  inspector.Field("richText", richText);
}

}  // namespace engine
