#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace platform {

// One square level of a texture, RGBA, rows from the top.
struct TextureLevel {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};

// A texture and its mipmaps, each half the last, down to 1 x 1.
using MipChain = std::vector<TextureLevel>;

// The side of every surface texture, so they share one texture array.
constexpr int kSurfaceTextureSize = 64;

// A material's grain around mid grey: the shader doubles it, so 128 leaves the colour as
// it is and the texture's average keeps a far surface its own colour. Every texture tiles
// seamlessly.
TextureLevel GenerateSurfaceTexture(engine::Texture texture);

// Halves the level again and again, averaging each 2 x 2 block, down to 1 x 1.
MipChain BuildMipChain(TextureLevel base);

}  // namespace platform
