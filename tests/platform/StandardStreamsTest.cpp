/*
 * Checks what OpenScript makes of a file, of paths it cannot read and of a dash, which stands for
 * standard input. The result either carries a stream in `lines` or leaves it empty and gives the
 * reason in `error`, so `lines` is tested before it is read.
 */
#include "platform/StandardStreams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

class OpenScriptTest : public ::testing::Test {
 protected:
  OpenScriptTest() {
    folder = std::filesystem::temp_directory_path() /
             ("midnight-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed can repeat from one run to the next, so whatever an earlier run left under this
    // name goes first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~OpenScriptTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(OpenScriptTest, AFileIsReadLineByLine) {
  const std::string path = (folder / "script.txt").string();
  // The temporary stream is flushed and closed at the end of this statement, before OpenScript
  // reads the file.
  std::ofstream(path) << "coins add 5\nquit\n";
  const ScriptSource script = OpenScript(path);
  ASSERT_TRUE(script.lines) << script.error;
  std::string first, second;
  std::getline(*script.lines, first);
  std::getline(*script.lines, second);
  EXPECT_EQ(first, "coins add 5");
  EXPECT_EQ(second, "quit");
}

TEST_F(OpenScriptTest, WhatIsNoScriptIsRefusedWithTheReason) {
  struct Case {
    std::string path;
    std::string error;
  };
  const std::string missing = (folder / "absent.txt").string();
  const std::string inFolder = folder.string();
  for (const Case& c : {Case{missing, "cannot read the script '" + missing + "'"},
                        Case{inFolder, "cannot read the script '" + inFolder + "': it is a folder"}}) {
    const ScriptSource script = OpenScript(c.path);
    EXPECT_FALSE(script.lines) << c.path;
    EXPECT_EQ(script.error, c.error);
  }
}

TEST(OpenScriptStandardInputTest, ADashReadsStandardInput) {
  const ScriptSource script = OpenScript("-");
  ASSERT_TRUE(script.lines);
  // Sharing the buffer means that nothing is read ahead into a copy: lines come straight from
  // std::cin.
  EXPECT_EQ(script.lines->rdbuf(), std::cin.rdbuf());
}

}  // namespace
}  // namespace platform
