#include "platform/render/Picture.h"

#include <stb/stb_image_write.h>

#include "platform/FileCalls.h"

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
  // Made whole in memory first, so the file on disk is never a picture written in part.
  std::vector<std::uint8_t> png;
  const auto append = [](void* bytes, void* data, int size) {
    auto* to = static_cast<std::vector<std::uint8_t>*>(bytes);
    to->insert(to->end(), static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
  };
  if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
    error = "cannot encode the picture for " + path;
    return false;
  }
  if (std::string problem = ReplaceFile(path, png); !problem.empty()) {
    error = "cannot write " + path + ": " + problem;
    return false;
  }
  return true;
}

}  // namespace platform
