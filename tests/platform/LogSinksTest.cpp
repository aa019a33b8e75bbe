/*
 * Feeds both log sinks lines of known levels and compares the exact text that comes out. The
 * terminal sink gets two temporary streams, so the split by level can be read back from each. The
 * file sink is checked through its file, which is read again while the sink is still open.
 */
#include "platform/LogSinks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Everything written to a temporary stream so far.
std::string Contents(std::FILE* file) {
  // The sink's writes leave the position at the end, and C asks for a repositioning between
  // writing and reading one stream.
  std::rewind(file);
  std::string text;
  // An int holds EOF apart from the byte 0xFF, which a char could not.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += char(c);
  return text;
}

TEST(TerminalLogSinkTest, InformationGoesToTheOutputWarningsAndErrorsToTheErrorStream) {
  std::FILE* output = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  ASSERT_TRUE(output && errors);
  TerminalLogSink sink(output, errors);
  sink.Write(engine::LogLevel::Info, "Shop Opened");
  sink.Write(engine::LogLevel::Warning, "No sound card");
  sink.Write(engine::LogLevel::Error, "The renderer could not be built");
  EXPECT_EQ(Contents(output), "[info] Shop Opened\n");
  // Not a terminal: no colour codes around the lines.
  EXPECT_EQ(Contents(errors), "[warning] No sound card\n[error] The renderer could not be built\n");
  std::fclose(output);
  std::fclose(errors);
}

class FileLogSinkTest : public ::testing::Test {
 protected:
  FileLogSinkTest() {
    path = std::filesystem::temp_directory_path() /
           ("midnight-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
    // A file left by an earlier run would break the check that nothing exists at this path after a
    // failed open.
    std::filesystem::remove(path);
  }
  ~FileLogSinkTest() override { std::filesystem::remove(path); }

  std::string Read() const {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::filesystem::path path;
};

TEST_F(FileLogSinkTest, AppendsEveryLevelInTheLineFormatAfterWhatIsThere) {
  std::ofstream(path) << "[info] an earlier run\n";
  {
    FileLogSink sink(path.string());
    ASSERT_TRUE(sink.IsOpen());
    sink.Write(engine::LogLevel::Info, "Shop Opened");
    sink.Write(engine::LogLevel::Warning, "No sound card");
    // Flushed at once: a crash right now keeps the line.
    sink.Write(engine::LogLevel::Error, "Preferences: cannot create prefs.db");
    EXPECT_EQ(Read(),
              "[info] an earlier run\n[info] Shop Opened\n[warning] No sound card\n"
              "[error] Preferences: cannot create prefs.db\n");
  }
}

TEST_F(FileLogSinkTest, AFileThatCannotBeOpenedIsSaidSoAndWritesGoNowhere) {
  // Nothing was made at path, so it serves as the missing parent folder. The last check shows that
  // neither opening nor writing creates it.
  FileLogSink sink((path / "inside-a-missing-folder.log").string());
  EXPECT_FALSE(sink.IsOpen());
  sink.Write(engine::LogLevel::Error, "lost");
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace platform
