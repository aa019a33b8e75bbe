#include "platform/render/Picture.h"

#include <stb/stb_image_write.h>

namespace platform {

std::uint32_t Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::uint8_t* pixel = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  return std::uint32_t(pixel[0]) << 24 | std::uint32_t(pixel[1]) << 16 | std::uint32_t(pixel[2]) << 8 | pixel[3];
}

bool SavePng(const Picture& picture, const std::string& path, std::string& error) {
  if (picture.IsEmpty()) {
    error = "no frame has been drawn";
    return false;
  }
  if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace platform
