#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A frame read back from the renderer: RGBA, 8 bits a channel, the top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool IsEmpty() const { return width < 1 || height < 1; }
  // The pixel at (x, y) counted from the top-left corner, as 0xRRGGBBAA.
  std::uint32_t At(int x, int y) const;
};

// Writes the picture as a PNG file, replacing any earlier one whole (see ReplaceFile); false
// with a reason when it cannot.
bool SavePng(const Picture& picture, const std::string& path, std::string& error);

}  // namespace platform
