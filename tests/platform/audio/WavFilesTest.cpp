/*
 * Saves clips with SaveWav and loads them with LoadWav in a folder made for each test. SaveWav
 * answers with an empty string or the reason for its failure, and LoadWav with a clip or an error.
 * The tests also look at what stays on disk, because the `.tmp` file beside the target must be
 * gone afterwards, whether or not the save worked.
 */
#include "platform/audio/WavFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/TestFolder.h"

namespace platform {
namespace {

class WavFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = test::FreshTestFolder("midnight-wav");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(WavFilesTest, SavedClipLoadsUnderTheFileName) {
  auto clip = engine::AudioClip::Create("generated", std::vector<std::int16_t>{1, 2, 3}, 1, 8000);
  ASSERT_TRUE(clip);
  const auto path = folder / "doorOpen.wav";
  ASSERT_EQ(SaveWav(*clip, path), "");
  engine::WavReadResult read = LoadWav(path);
  ASSERT_TRUE(read) << read.error;
  // The name comes from the file name without its extension, not from the `generated` the clip was
  // made with.
  EXPECT_EQ(read.clip->name(), "doorOpen");
  EXPECT_TRUE(std::ranges::equal(read.clip->int16Samples(), clip->int16Samples()));
  EXPECT_FALSE(std::filesystem::exists(folder / "doorOpen.wav.tmp"));
}

TEST_F(WavFilesTest, SaveReplacesAnEarlierFile) {
  const auto path = folder / "tone.wav";
  auto first = engine::AudioClip::Create("tone", std::vector<std::int16_t>{1}, 1, 8000);
  auto second = engine::AudioClip::Create("tone", std::vector<std::int16_t>{9, 9}, 1, 8000);
  ASSERT_EQ(SaveWav(*first, path), "");
  ASSERT_EQ(SaveWav(*second, path), "");
  // Two samples and not three: the second save replaces the first file and does not add to it.
  EXPECT_EQ(LoadWav(path).clip->samples(), 2);
}

TEST_F(WavFilesTest, FailedSaveSaysWhyAndLeavesNothing) {
  auto clip = engine::AudioClip::Create("tone", std::vector<std::int16_t>{1}, 1, 8000);
  // The folder is absent and saving does not make it, so the failure comes when the file is
  // opened.
  const auto path = folder / "missing" / "tone.wav";
  const std::string error = SaveWav(*clip, path);
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(WavFilesTest, SaveThatCannotRenameLeavesNoTemporaryBehind) {
  auto clip = engine::AudioClip::Create("tone", std::vector<std::int16_t>{1}, 1, 8000);
  const auto path = folder / "tone.wav";
  // A rename cannot replace a folder with a file, so the temporary gets written and only the last
  // step fails.
  std::filesystem::create_directories(path / "occupied");
  const std::string error = SaveWav(*clip, path);
  EXPECT_NE(error.find("cannot move"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(folder / "tone.wav.tmp"));
  EXPECT_TRUE(std::filesystem::is_directory(path / "occupied"));
}

TEST_F(WavFilesTest, LoadNamesTheFileInItsErrors) {
  EXPECT_NE(LoadWav(folder / "absent.wav").error.find("absent.wav: cannot open"),
            std::string::npos);
  const auto path = folder / "garbage.wav";
  // Five bytes are fewer than the 12 of a RIFF/WAVE header, so the file counts as truncated.
  std::ofstream(path) << "hello";
  EXPECT_NE(LoadWav(path).error.find("garbage.wav: truncated"), std::string::npos);
}

}  // namespace
}  // namespace platform
