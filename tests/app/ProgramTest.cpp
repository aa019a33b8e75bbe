#include <gtest/gtest.h>

#include <filesystem>

#include "support/ChildProcess.h"
#include "support/TestFolder.h"

namespace {

using test::ChildProcess;
using test::RunProgram;

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    dataDir = test::FreshTestFolder("midnight-program");
  }
  ~ProgramTest() override { std::filesystem::remove_all(dataDir); }

  std::vector<std::string> Headless() const {
    return {MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--exec", "-"};
  }

  std::filesystem::path dataDir;
};

TEST_F(ProgramTest, SavedPreferenceSurvivesAKillAndAnUnsavedOneDoesNot) {
  {
    ChildProcess game(Headless());
    game.WriteLine("pref set SAVED int 1");
    game.WriteLine("pref save");
    game.WriteLine("pref set UNSAVED int 2");
    game.WriteLine("echo ready");
    ASSERT_TRUE(game.ReadUntil("ready"));
    game.Kill();
    EXPECT_EQ(game.Wait(), -1);
  }
  const auto after = RunProgram(Headless(), "pref get SAVED\npref get UNSAVED\n");
  EXPECT_EQ(after.exitCode, 0);
  EXPECT_EQ(after.output, "SAVED = int 1\nUNSAVED absent\n");
}

TEST_F(ProgramTest, AnOrderlyEndSavesEverything) {
  EXPECT_EQ(RunProgram(Headless(), "pref set UNSAVED int 2\nquit\n").exitCode, 0);
  EXPECT_EQ(RunProgram(Headless(), "pref set OTHER string at the end\n").exitCode, 0);
  const auto after = RunProgram(Headless(), "pref get UNSAVED\npref get OTHER\ncoins add 5\n");
  EXPECT_EQ(after.output, "UNSAVED = int 2\nOTHER = string \"at the end\"\ncoins = 5\n");
}

TEST_F(ProgramTest, SameSeedSameRun) {
  const std::vector<std::string> demo = {MIDNIGHT_PROGRAM, "--headless", "--demo", "--seed", "7",
                                         "--data-dir", dataDir.string()};
  const auto first = RunProgram(demo, "");
  const auto second = RunProgram(demo, "");
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_NE(first.output.find("\nDemo: done in "), std::string::npos);
  EXPECT_EQ(first.output, second.output);
}

TEST_F(ProgramTest, BadCommandLinesAndScriptsAreRefused) {
  const auto unknownOption = RunProgram({MIDNIGHT_PROGRAM, "--fly"}, "");
  EXPECT_EQ(unknownOption.exitCode, 2);
  const auto unknownSetting = RunProgram({MIDNIGHT_PROGRAM, "--set", "colour=red"}, "");
  EXPECT_EQ(unknownSetting.exitCode, 2);
  const auto missingScript = RunProgram(
      {MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--exec", "/nonexistent"}, "");
  EXPECT_EQ(missingScript.exitCode, 2);
  EXPECT_EQ(missingScript.output, "error: cannot read the script '/nonexistent'\n");
  const auto version = RunProgram({MIDNIGHT_PROGRAM, "--version"}, "");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output.rfind("midnight-slice ", 0), 0u);
}

}  // namespace
