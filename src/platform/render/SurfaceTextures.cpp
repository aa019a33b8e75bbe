#include "platform/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {
namespace {

constexpr int kSize = kSurfaceTextureSize;

// A repeatable pseudo-random value in [0, 1) for a lattice point.
float Hash(int x, int y, int seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return float(h & 0xFFFFFF) / float(0x1000000);
}

// Smooth noise in [0, 1) with `cells` lattice cells across the texture, wrapping at its
// edges so the texture tiles.
float ValueNoise(float u, float v, int cells, int seed) {
  const float x = u * float(cells), y = v * float(cells);
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  const auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

float Fractal(float u, float v, int cells, int seed) {
  return 0.57f * ValueNoise(u, v, cells, seed) + 0.29f * ValueNoise(u, v, cells * 2, seed + 1) +
         0.14f * ValueNoise(u, v, cells * 4, seed + 2);
}

struct Shade {
  float r, g, b;
};

Shade Grey(float value) { return {value, value, value}; }

// Cream and charcoal squares come from the mesh; the texture adds a grout line round each
// tile and a faint speckle.
Shade FloorTiles(float u, float v) {
  const float edge = std::min({u, v, 1 - u, 1 - v}) * float(kSize);
  const float speckle = 0.92f + 0.16f * Fractal(u, v, 8, 11);
  return Grey(edge < 1.5f ? 0.55f : speckle);
}

// Planks along u, the grain running with them and knotted now and then.
Shade Wood(float u, float v) {
  const float plank = std::floor(v * 4);
  const float grain = std::sin((v * 4 - plank) * 40 + 6 * Fractal(u, v * 0.25f, 4, int(plank) + 21)) * 0.5f + 0.5f;
  const float seam = std::fmod(v * 4, 1.0f) * float(kSize) / 4 < 1 ? 0.6f : 1.0f;
  const float tone = 0.85f + 0.15f * Hash(int(plank), 0, 23);
  const float value = seam * tone * (0.82f + 0.2f * grain);
  return {value * 1.04f, value, value * 0.94f};
}

// Brushed metal: fine streaks along u.
Shade Steel(float u, float v) {
  const float streaks = ValueNoise(u * 0.125f, v, 32, 31) * 0.6f + ValueNoise(u, v, 8, 32) * 0.4f;
  return Grey(0.86f + 0.22f * streaks);
}

// Four courses of bricks, each laid half a brick on from the last, in mortar.
Shade Brick(float u, float v) {
  const float course = std::floor(v * 4);
  const float along = u * 2 + (int(course) % 2 == 1 ? 0.5f : 0.0f);
  const float brick = std::floor(along);
  const float inX = (along - brick) * float(kSize) / 2, inY = (v * 4 - course) * float(kSize) / 4;
  const bool mortar = inX < 1.5f || inY < 1.5f;
  if (mortar) return Grey(0.62f + 0.1f * Fractal(u, v, 16, 41));
  // Bricks are told apart by their parity only, so the pattern wraps at its edges.
  const float tone = 0.82f + 0.3f * Hash(int(brick) % 2, int(course), 42);
  const float grit = 0.9f + 0.2f * Fractal(u, v, 16, 43);
  return {tone * grit * 1.08f, tone * grit * 0.96f, tone * grit * 0.92f};
}

// Trowelled plaster: soft, broad unevenness.
Shade Plaster(float u, float v) { return Grey(0.9f + 0.2f * Fractal(u, v, 4, 51)); }

// Asphalt: grit on dark and light patches.
Shade Asphalt(float u, float v) {
  const float grit = Hash(int(u * kSize), int(v * kSize), 61);
  return Grey(0.8f + 0.25f * Fractal(u, v, 4, 62) + 0.2f * (grit > 0.9f ? 1.0f : grit * 0.3f));
}

std::function<Shade(float, float)> PatternOf(engine::Texture texture) {
  switch (texture) {
    case engine::Texture::Plain: return [](float, float) { return Grey(1); };
    case engine::Texture::FloorTiles: return FloorTiles;
    case engine::Texture::Wood: return Wood;
    case engine::Texture::Steel: return Steel;
    case engine::Texture::Brick: return Brick;
    case engine::Texture::Plaster: return Plaster;
    case engine::Texture::Asphalt: return Asphalt;
  }
  return [](float, float) { return Grey(1); };
}

std::uint8_t Byte(float shade) { return std::uint8_t(std::clamp(shade * 128.0f, 0.0f, 255.0f) + 0.5f); }

}  // namespace

TextureLevel GenerateSurfaceTexture(engine::Texture texture) {
  const auto pattern = PatternOf(texture);
  TextureLevel level{kSize, std::vector<std::uint8_t>(std::size_t(kSize * kSize * 4))};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Shade shade = pattern((float(x) + 0.5f) / kSize, (float(y) + 0.5f) / kSize);
      std::uint8_t* pixel = &level.rgba[std::size_t((y * kSize + x) * 4)];
      pixel[0] = Byte(shade.r);
      pixel[1] = Byte(shade.g);
      pixel[2] = Byte(shade.b);
      pixel[3] = 255;
    }
  }
  return level;
}

MipChain BuildMipChain(TextureLevel base) {
  MipChain chain;
  chain.push_back(std::move(base));
  while (chain.back().size > 1) {
    const TextureLevel& above = chain.back();
    TextureLevel next{std::max(above.size / 2, 1), {}};
    next.rgba.resize(std::size_t(next.size * next.size * 4));
    const auto source = [&](int x, int y, int channel) {
      return int(above.rgba[std::size_t((std::min(y, above.size - 1) * above.size + std::min(x, above.size - 1)) * 4 + channel)]);
    };
    for (int y = 0; y < next.size; ++y) {
      for (int x = 0; x < next.size; ++x) {
        for (int channel = 0; channel < 4; ++channel) {
          const int sum = source(2 * x, 2 * y, channel) + source(2 * x + 1, 2 * y, channel) +
                          source(2 * x, 2 * y + 1, channel) + source(2 * x + 1, 2 * y + 1, channel);
          next.rgba[std::size_t((y * next.size + x) * 4 + channel)] = std::uint8_t((sum + 2) / 4);
        }
      }
    }
    chain.push_back(std::move(next));
  }
  return chain;
}

}  // namespace platform
