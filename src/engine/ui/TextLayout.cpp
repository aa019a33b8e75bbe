/*
 * Breaks styled runs into lines in three steps. ToGlyphs flattens the runs into characters with
 * their advances, LineBreaker groups glyph indices into lines, and BuildLine turns each group back
 * into runs with a width and height. Glyphs hold views into the runs' text, and the breaker holds
 * a reference to the glyphs, so both must stay alive until the lines are built.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Absorbs rounding in summed advances, so text still fits a rectangle exactly as wide as its
// measured width.
constexpr float kWidthTolerance = 1e-3f;

struct Glyph {
  std::string_view bytes;  // one character, UTF-8
  std::size_t run;
  float advance;
  bool isSpace;
  bool isLineFeed;
};

std::vector<Glyph> ToGlyphs(const std::vector<TextRun>& runs, const Font& font) {
  std::vector<Glyph> glyphs;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const std::string_view text = runs[run].text;
    for (std::size_t at = 0; at < text.size();) {
      char32_t codePoint = 0;
      const std::size_t length = DecodeUtf8At(text, at, codePoint);
      const bool isLineFeed = codePoint == U'\n';
      // A line feed gets no advance because it ends a line and is never placed in one.
      const float advance = isLineFeed ? 0 : font.Advance(codePoint, float(runs[run].style.size));
      glyphs.push_back({text.substr(at, length), run, advance, codePoint == U' ', isLineFeed});
      at += length;
    }
  }
  return glyphs;
}

// Greedy line filling over glyphs; produces lines of glyph indices.
class LineBreaker {
 public:
  // A width of zero or less turns wrapping off, leaving line feeds as the only breaks.
  LineBreaker(const std::vector<Glyph>& glyphs, float maxWidth)
      : glyphs_(glyphs), wraps_(maxWidth > 0), maxWidth_(maxWidth) {}

  std::vector<std::vector<std::size_t>> Break() {
    std::size_t at = 0;
    while (at < glyphs_.size()) {
      const Glyph& glyph = glyphs_[at];
      if (glyph.isLineFeed) {
        FinishLine(false);
        ++at;
      } else if (glyph.isSpace) {
        Append(at++);
      } else {
        at = PlaceWord(at);
      }
    }
    // Closes the last line even when it is empty, so text ending in a line feed gets an empty line
    // after it.
    FinishLine(false);
    // Moves the member out, so a breaker can be used for one call only.
    return std::move(lines_);
  }

 private:
  // Measures the whole word before placing it. With advances of 10 and a limit of 50, "hello
  // world" fills the line to 60 with its space, then "world" overflows and starts the next line.
  // Spaces themselves never cause a wrap.
  std::size_t PlaceWord(std::size_t start) {
    std::size_t end = start;
    float wordWidth = 0;
    while (end < glyphs_.size() && !glyphs_[end].isSpace && !glyphs_[end].isLineFeed) {
      wordWidth += glyphs_[end++].advance;
    }
    if (wraps_ && !current_.empty() && Overflows(width_ + wordWidth)) FinishLine(true);
    for (std::size_t i = start; i < end; ++i) {
      // Cuts a word wider than a line: seven characters of 10 at a limit of 50 split into five and
      // two. The check for an empty line keeps at least one character on each, however narrow the
      // limit.
      if (wraps_ && !current_.empty() && Overflows(width_ + glyphs_[i].advance)) FinishLine(true);
      Append(i);
    }
    return end;
  }

  bool Overflows(float width) const { return width > maxWidth_ + kWidthTolerance; }

  // A line that a wrap started does not begin with the spaces between the two words.
  void Append(std::size_t glyph) {
    if (current_.empty() && glyphs_[glyph].isSpace && startedByWrap_) return;
    current_.push_back(glyph);
    width_ += glyphs_[glyph].advance;
  }

  void FinishLine(bool byWrap) {
    // Trailing spaces go only at a wrap, so that they do not count in the width used for
    // alignment; before a line feed or the end they stay.
    if (byWrap) {
      while (!current_.empty() && glyphs_[current_.back()].isSpace) {
        width_ -= glyphs_[current_.back()].advance;
        current_.pop_back();
      }
    }
    lines_.push_back(std::move(current_));
    current_.clear();
    width_ = 0;
    startedByWrap_ = byWrap;
  }

  const std::vector<Glyph>& glyphs_;
  bool wraps_;
  float maxWidth_;
  bool startedByWrap_ = false;
  std::vector<std::size_t> current_;
  float width_ = 0;
  std::vector<std::vector<std::size_t>> lines_;
};

TextLine BuildLine(const std::vector<std::size_t>& indices, const std::vector<Glyph>& glyphs,
                   const std::vector<TextRun>& runs, const Font& font, int emptyLineSize) {
  TextLine line;
  for (std::size_t index : indices) {
    const Glyph& glyph = glyphs[index];
    const TextStyle& style = runs[glyph.run].style;
    // Characters of equal style share a run, even when they came from separate source runs.
    if (line.runs.empty() || !(line.runs.back().style == style)) line.runs.push_back({"", style});
    line.runs.back().text += glyph.bytes;
    line.width += glyph.advance;
    // The tallest style on the line sets its height.
    line.height = std::max(line.height, font.LineHeight(float(style.size)));
  }
  if (line.runs.empty()) line.height = font.LineHeight(float(emptyLineSize));
  return line;
}

}  // namespace

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, const Font& font,
                                 float maxWidth, int emptyLineSize) {
  const std::vector<Glyph> glyphs = ToGlyphs(runs, font);
  // Without glyphs the breaker would still return one empty line; empty text has none.
  if (glyphs.empty()) return {};
  std::vector<TextLine> lines;
  for (const auto& indices : LineBreaker(glyphs, maxWidth).Break()) {
    lines.push_back(BuildLine(indices, glyphs, runs, font, emptyLineSize));
  }
  return lines;
}

Vector2 MeasureLines(const std::vector<TextLine>& lines) {
  Vector2 size{0, 0};
  for (const TextLine& line : lines) {
    size.x = std::max(size.x, line.width);
    size.y += line.height;
  }
  return size;
}

}  // namespace engine
