#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// A label. Its colour is the colour of text outside any colour tag; with `richText` the
// string's tags (see ParseRichText) are read, else they show as written. Measuring uses the
// interface's font (UiSystem::font).
class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrapping = true;  // lines break at the rectangle's width
  bool richText = true;

  // `fontSize` times the text scale of the canvases the text is under.
  int scaledFontSize() const;
  std::vector<TextRun> Runs() const;
  // The lines inside the rectangle of the last layout, placed by the alignment.
  std::vector<TextLine> Lines() const;
  // The size the text takes on one line per line feed, with no wrapping.
  float preferredWidth() const;
  // The height the text takes when wrapped at the current width.
  float preferredHeight() const;
  // The size of the text in `font`, wrapped at `wrapWidth` (0: only at line feeds). The
  // last measurement of each kind is remembered until the text, its size or the font
  // changes, since layout asks every frame.
  Vector2 Measure(const Font& font, float wrapWidth) const;
  // Where lines break: the rectangle's width with wrapping, else 0.
  float wrapWidth() const;

  void Describe(FieldVisitor& inspector) override;

 private:
  struct Measurement {
    std::string text;
    std::uint64_t font = 0;
    int fontSize = 0;
    bool richText = false;
    float wrapWidth = -1;
    Vector2 size{0, 0};
  };

  const Font& font() const;

  mutable Measurement unwrapped_;
  mutable Measurement wrapped_;
};

}  // namespace engine
