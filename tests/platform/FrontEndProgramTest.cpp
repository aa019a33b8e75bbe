#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <stb/stb_image.h>

#include "support/ChildProcess.h"
#include "support/TestFolder.h"

namespace {

using test::RunProgram;

// The program as CI runs it: no display, no sound card.
class FrontEndProgramTest : public ::testing::Test {
 protected:
  FrontEndProgramTest() {
    folder = test::FreshTestFolder("midnight-frontend");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Mesa's driver keeps allocations to the end of the process; the leak checker of a
    // sanitized build would blame the program for them.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
  }
  ~FrontEndProgramTest() override { std::filesystem::remove_all(folder); }

  std::vector<std::string> Program(std::vector<std::string> options) const {
    options.insert(options.begin(), {MIDNIGHT_PROGRAM, "--data-dir", (folder / "data").string()});
    return options;
  }
  std::string Path(const char* name) const { return (folder / name).string(); }

  std::filesystem::path folder;
};

// Width and height from a PNG file's header, or zeros.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
  const auto number = [&](int at) {
    return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 | int(header[at + 3]);
  };
  return {number(16), number(20)};
}

TEST_F(FrontEndProgramTest, AScreenshotAfterAScriptNeedsNoDisplay) {
  std::ofstream(Path("script.txt")) << "scene Demo\nframes 3\nscreenshot " << Path("middle.png") << "\nframes 2\n";
  const auto run = RunProgram(Program({"--screenshot", Path("last.png"), "--size", "320x180", "--exec", Path("script.txt")}), "");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(PngSize(Path("middle.png")), std::make_pair(320, 180));
  EXPECT_EQ(PngSize(Path("last.png")), std::make_pair(320, 180));
  EXPECT_NE(run.output.find("[info] Screenshot saved to " + Path("last.png")), std::string::npos);
}

// Pixels of the aimed item's outline colour (1, 0.78, 0.18) around the crosshair, in a
// PNG file; -1 when it cannot be read.
int OutlinePixels(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (!pixels) return -1;
  int count = 0;
  for (int y = height / 2 - 150; y < height / 2 + 150; ++y) {
    for (int x = width / 2 - 200; x < width / 2 + 200; ++x) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const unsigned char* p = pixels + (y * width + x) * 3;
      count += std::abs(p[0] - 255) < 12 && std::abs(p[1] - 199) < 12 && std::abs(p[2] - 46) < 12;
    }
  }
  stbi_image_free(pixels);
  return count;
}

TEST_F(FrontEndProgramTest, TheShopIsDrawnAndTheAimedItemOutlined) {
  // The night starts facing the back door, in reach and so outlined: the picture to compare
  // with is taken once the player has backed away from it.
  std::ofstream(Path("script.txt")) << "stick 0 -1 0.5\nwait 1\nscreenshot " << Path("before.png")
                                    << "\ngoto Dough1\naim Dough1\nframes 10\n";
  const auto run = RunProgram(Program({"--scene", "Game", "--exec", Path("script.txt"), "--screenshot", Path("aimed.png")}), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const int before = OutlinePixels(Path("before.png"));
  const int aimed = OutlinePixels(Path("aimed.png"));
  ASSERT_GE(before, 0);
  EXPECT_GT(aimed, before + 200) << "the dough under the crosshair is outlined";
  EXPECT_GT(std::filesystem::file_size(Path("aimed.png")), 50'000u) << "a lit shop, not a flat fill";
}

// Pixels of the boot's warm orange and gold (the title, the slice, the bar), in a PNG
// file; -1 when it cannot be read.
int WarmPixels(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (!pixels) return -1;
  int count = 0;
  for (int i = 0; i < width * height; ++i) {
    const unsigned char* p = pixels + i * 3;
    count += p[0] > 200 && p[1] > 100 && p[2] < 120;
  }
  stbi_image_free(pixels);
  return count;
}

// The first frame of a run is the boot's: the logo is up at once, never a black screen.
TEST_F(FrontEndProgramTest, WithoutASceneTheFirstFrameShowsTheBootsLogo) {
  std::ofstream(Path("script.txt")) << "scene\n";
  const auto run = RunProgram(Program({"--exec", Path("script.txt"), "--screenshot", Path("boot.png")}), "");
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_NE(run.output.find("scene = Boot\n"), std::string::npos) << run.output;
  EXPECT_GT(WarmPixels(Path("boot.png")), 5000) << "the title and the slice are drawn";
}

// Without a script the picture is the first frame as its step drew it, not drawn again.
TEST_F(FrontEndProgramTest, WithoutAScriptTheFirstFrameIsSavedAsDrawn) {
  const auto shop = RunProgram(Program({"--scene", "Game", "--screenshot", Path("shop.png")}), "");
  ASSERT_EQ(shop.exitCode, 0) << shop.output << shop.errors;
  EXPECT_GT(std::filesystem::file_size(Path("shop.png")), 50'000u) << "a lit shop, not a flat fill";
  const auto boot = RunProgram(Program({"--screenshot", Path("boot.png")}), "");
  ASSERT_EQ(boot.exitCode, 0) << boot.output << boot.errors;
  EXPECT_GT(WarmPixels(Path("boot.png")), 5000) << "the title and the slice are drawn";
}

TEST_F(FrontEndProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const auto run = RunProgram(Program({"--screenshot", "/nonexistent/folder/shot.png"}), "");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("[warning] The screenshot was not saved: cannot write /nonexistent/folder/shot.png"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << "warnings are not results";
  const auto command = RunProgram(Program({"--screenshot", Path("shot.png"), "--exec", "-"}), "screenshot\n");
  EXPECT_EQ(command.exitCode, 2);
  EXPECT_NE(command.errors.find("error: screenshot needs a file name"), std::string::npos);
}

// Mesa can be told to offer nothing newer than OpenGL 3.0, as an old driver would.
TEST_F(FrontEndProgramTest, AnOpenGlBelowThreeThreeIsNamedAndNoPictureIsPretended) {
  ::setenv("MESA_GL_VERSION_OVERRIDE", "3.0", 1);
  const auto run = RunProgram(Program({"--screenshot", Path("shot.png")}), "");
  ::unsetenv("MESA_GL_VERSION_OVERRIDE");
  EXPECT_EQ(run.exitCode, 1) << "the reason goes to the error stream";
  EXPECT_FALSE(std::filesystem::exists(Path("shot.png")));
}

TEST_F(FrontEndProgramTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
  const auto run = RunProgram(Program({}), "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.rfind("No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless.\n", 0), 0u)
      << run.output;
  EXPECT_NE(run.output.find("[info] Demo: done"), std::string::npos);
}

TEST_F(FrontEndProgramTest, BadWindowSizesAreRefused) {
  for (const char* size : {"0x720", "1280x", "x", "1280", "-5x5", "99999x10"}) {
    const auto run = RunProgram({MIDNIGHT_PROGRAM, "--size", size}, "");
    EXPECT_EQ(run.exitCode, 2) << size;
  }
}

}  // namespace
