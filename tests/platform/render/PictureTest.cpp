/*
 * Saves pictures with SavePng and reads them back through stb_image, an independent decoder, to
 * check that the size and all bytes survive. Noisy starts from a fixed seed, so each run tests the
 * same pixels and a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>
#include <string>

#include "platform/render/Picture.h"
#include "support/TestFolder.h"

namespace {

// Every byte value in every channel, and neighbours far apart, so each row's filtering
// wraps around both ways.
platform::Picture Noisy(int width, int height) {
  platform::Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  std::uint32_t state = 12345;
  for (std::uint8_t& byte : picture.rgba) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat quickly; the lowest
    // one merely alternates.
    byte = std::uint8_t(state >> 24);
  }
  return picture;
}

// A saved picture reads back byte for byte, whatever its shape.
TEST(PictureTest, ASavedPictureReadsBackExactly) {
  const std::filesystem::path folder = test::FreshTestFolder("midnight-picture");
  const struct {
    int width;
    int height;
  } sizes[] = {{1, 1}, {1, 7}, {7, 1}, {33, 17}, {320, 180}};
  for (const auto& size : sizes) {
    const platform::Picture picture = Noisy(size.width, size.height);
    const std::string path = (folder / "shot.png").string();
    std::string error;
    ASSERT_TRUE(platform::SavePng(picture, path, error)) << error;
    int width = 0, height = 0, channels = 0;
    // The 4 asks for four channels in memory, while channels reports what the file holds, so the
    // check below proves that alpha was saved.
    stbi_uc* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr) << size.width << "x" << size.height << ": " << stbi_failure_reason();
    EXPECT_EQ(width, size.width);
    EXPECT_EQ(height, size.height);
    EXPECT_EQ(channels, 4);
    EXPECT_TRUE(std::equal(picture.rgba.begin(), picture.rgba.end(), read))
        << size.width << "x" << size.height << " reads back changed";
    stbi_image_free(read);
  }
  std::filesystem::remove_all(folder);
}

TEST(PictureTest, NoFrameIsNoPicture) {
  std::string error;
  EXPECT_FALSE(platform::SavePng({}, "/nonexistent/shot.png", error));
  // The folder does not exist either, so this also shows that the empty picture is noticed first.
  EXPECT_EQ(error, "no frame has been drawn");
}

}  // namespace
