#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine {

// One line of laid-out text: its runs, its size and where it starts, measured from the
// top-left corner of the text's rectangle (x to the right, y down to the line's top).
struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;
  Vector2 offset{0, 0};
};

// Breaks runs into lines: at every line feed, and with `maxWidth` above zero also between
// words (a word longer than a line is cut between characters). Spaces at a break are
// dropped. An empty line is `emptyLineSize` tall. Offsets are left at zero.
std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, const Font& font,
                                 float maxWidth, int emptyLineSize);

// The width of the widest line and the sum of the line heights.
Vector2 MeasureLines(const std::vector<TextLine>& lines);

}  // namespace engine
