#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

struct TextStyle {
  Color color;
  int size = 14;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text drawn in one style.
struct TextRun {
  std::string text;
  TextStyle style;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits marked-up text into runs. Tags: <color=NAME>, <color=#RRGGBB> or #RRGGBBAA (the
// value may be quoted), <b>, <i>, <size=N>, each closed by its </…> tag; tags nest. A tag
// that is malformed or unknown, and a closing tag that does not close the innermost open
// one, are shown as written; a tag left open runs to the end. Adjacent runs of the same
// style are merged; no run is empty.
std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base);

}  // namespace engine
