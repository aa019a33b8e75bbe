/*
 * Checks the generated surface textures and the chains of smaller levels built from them.
 * GenerateSurfaceTexture gives one square level of four bytes a pixel, and BuildMipChain puts it
 * first and halves it down to a single pixel. The last test passes a tiny level made by hand, so
 * the averaging can be checked without the generator.
 */
#include <gtest/gtest.h>

#include "platform/render/SurfaceTextures.h"

namespace {

using namespace platform;

TEST(SurfaceTexturesTest, EveryTextureHasMipmapsDownToOnePixelThatKeepItsAverage) {
  for (int texture = 0; texture < engine::kTextureCount; ++texture) {
    SCOPED_TRACE(texture);
    const MipChain chain = BuildMipChain(GenerateSurfaceTexture(engine::Texture(texture)));
    ASSERT_EQ(chain.size(), 7u) << "64, 32, 16, 8, 4, 2, 1";
    for (std::size_t level = 0; level < chain.size(); ++level) {
      EXPECT_EQ(chain[level].size, kSurfaceTextureSize >> level);
      EXPECT_EQ(chain[level].rgba.size(), std::size_t(chain[level].size * chain[level].size * 4));
    }
    // Far off, a surface keeps its material's colour: the grain averages out near the
    // shader's neutral grey.
    const TextureLevel& last = chain.back();
    // Red, green and blue may each lie between 98 and 158.
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(int(last.rgba[std::size_t(channel)]), 128, 30);
    EXPECT_EQ(last.rgba[3], 255);
  }
}

TEST(SurfaceTexturesTest, PlainIsNeutralAndTheOthersHaveAGrain) {
  const TextureLevel plain = GenerateSurfaceTexture(engine::Texture::Plain);
  for (const std::uint8_t value : plain.rgba) EXPECT_TRUE(value == 128 || value == 255);
  for (int texture = 1; texture < engine::kTextureCount; ++texture) {
    SCOPED_TRACE(texture);
    const TextureLevel level = GenerateSurfaceTexture(engine::Texture(texture));
    int lowest = 255, highest = 0;
    for (std::size_t i = 0; i < level.rgba.size(); i += 4) {
      // Only the green byte of each pixel is sampled. Starting from 255 and 0 lets the first pixel
      // set both bounds.
      lowest = std::min(lowest, int(level.rgba[i + 1]));
      highest = std::max(highest, int(level.rgba[i + 1]));
    }
    EXPECT_GT(highest - lowest, 12);
  }
}

TEST(SurfaceTexturesTest, AMipLevelAveragesEachBlockOfFourAbove) {
  TextureLevel base{2, {0, 0, 0, 255, 100, 40, 8, 255, 200, 80, 16, 255, 100, 40, 8, 255}};
  const MipChain chain = BuildMipChain(base);
  // The base level counts too, so a 2 x 2 texture has two levels.
  ASSERT_EQ(chain.size(), 2u);
  // Each channel is averaged by itself: red (0 + 100 + 200 + 100) / 4 = 100, green (0 + 40 + 80 +
  // 40) / 4 = 40 and blue (0 + 8 + 16 + 8) / 4 = 8.
  EXPECT_EQ(chain[1].rgba, (std::vector<std::uint8_t>{100, 40, 8, 255}));
}

}  // namespace
