/*
 * Applies the stored text scale to a canvas and fits single texts into their rectangles. TextSize
 * writes the scale either as a type scale or as a smaller reference resolution. TextFit puts the
 * largest size back, lets ShrinkToFit step down from it and remembers what it measured, so
 * unchanged frames skip the work.
 */
#include "shell/TextSize.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/ComfortSettings.h"

namespace game {

void TextSize::Awake() {
  // Kept because Apply must divide the original size; dividing the canvas's current one would
  // shrink it again every frame.
  if (canvas) referenceResolution_ = canvas->referenceResolution;
}

void TextSize::OnEnable() { Apply(); }

void TextSize::Update() { Apply(); }

void TextSize::Apply() {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  if (!canvas || !preferences) return;
  const float scale = StoredTextScale(preferences->prefs());
  if (typeOnly) {
    canvas->textScale = scale;
    return;
  }
  // A scale of 1.25 turns a reference of 1920 by 1080 into 1536 by 864.
  const engine::Vector2 wanted = referenceResolution_ / scale;
  if (canvas->referenceResolution != wanted) canvas->referenceResolution = wanted;
}

void TextSize::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("canvas", canvas);
  inspector.Field("typeOnly", typeOnly);
}

namespace {

bool Fits(const engine::Text& text, const engine::Rect& rect) {
  // An overshoot of up to half a unit still fits: a height of 20.4 passes in a rectangle of 20.
  const float slack = 0.5f;
  if (!text.wrapping && text.preferredWidth() > rect.width + slack) return false;
  return text.preferredHeight() <= rect.height + slack;
}

}  // namespace

void ShrinkToFit(engine::Text& text, int smallestScaledSize) {
  const engine::RectTransform* rect = engine::FindRectTransform(text.gameObject());
  if (!rect || !rect->isLaidOut()) return;
  // The floor is compared with the scaled size, while each step lowers the unscaled one.
  while (text.fontSize > 1 && text.scaledFontSize() > smallestScaledSize && !Fits(text, rect->rect())) {
    --text.fontSize;
  }
}

// Measures only when the words, the rectangle or the text size changed since the last fit.
void TextFit::LateUpdate() {
  engine::Text* text = gameObject().GetComponent<engine::Text>();
  const engine::RectTransform* rect = engine::FindRectTransform(gameObject());
  if (!text || !rect || !rect->isLaidOut()) return;
  if (largest_ == 0 || text->fontSize != last_.fontSize) largest_ = text->fontSize;
  const int own = text->fontSize;
  // Measuring from the largest size lets shrunken type grow again when the text gets shorter or
  // the rectangle larger.
  text->fontSize = largest_;
  const int scaledLargest = text->scaledFontSize();
  const engine::Vector2 size = rect->rect().size();
  if (text->text == last_.text && size == last_.rect && scaledLargest == last_.scaledLargest) {
    text->fontSize = own;
    return;
  }
  ShrinkToFit(*text, largest_);
  last_ = {text->text, size, scaledLargest, text->fontSize};
}

}  // namespace game
