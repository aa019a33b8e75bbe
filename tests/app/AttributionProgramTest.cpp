/*
 * Runs the program headless with an attribution key and a record file, then reads what it made of
 * them from the output, the errors, the stored AttributionData value and the log file. The tests
 * cover a readable record, a missing key and a record that cannot be used. Each run gets its
 * settings as options and its commands as a script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ChildProcess.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Unlike any other text of a run, so finding it in the output, the errors or the log can only mean
// that the key was written there.
constexpr const char* kKey = "c0ffee-attribution-app-key-4821";

class AttributionProgramTest : public ::testing::Test {
 protected:
  AttributionProgramTest() : folder(test::FreshTestFolder("midnight-attribution")), dataDir(folder / "data") {}
  ~AttributionProgramTest() override { fs::remove_all(folder); }

  test::ProgramRun Run(std::vector<std::string> settings, const std::string& script) {
    std::vector<std::string> arguments = {MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--exec", "-"};
    // Every setting needs its own "--set" in front of it; the strings can be moved from because
    // the vector is this function's copy.
    for (std::string& setting : settings) arguments.insert(arguments.end(), {"--set", std::move(setting)});
    return test::RunProgram(arguments, script);
  }
  std::string Record(const std::string& json) {
    const fs::path file = folder / "attribution.json";
    // The unnamed stream closes at the end of this statement, so the whole record is on disk
    // before the program is started with its path. A second call overwrites the first record.
    std::ofstream(file) << json;
    return file.string();
  }
  // A log that does not exist reads as an empty string, so a caller must look for a line it
  // expects before trusting that something is absent.
  std::string LogFile() const {
    std::ifstream file(dataDir / "midnight-slice.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path folder;
  fs::path dataDir;
};

TEST_F(AttributionProgramTest, TheRecordOfTheFileDecidesTheSegmentAndTheKeyIsNeverWritten) {
  const std::string file = Record(R"({"channel_id": "-1", "channel_name": "organic"})");
  const auto run = Run({std::string("attribution.app_key=") + kKey, "attribution.file=" + file},
                       "frames 2\npref get AttributionData\ninspect SolarEngine\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("SolarEngineInit.enabled = true\n"), std::string::npos) << "inspected";
  EXPECT_NE(run.output.find("initialization Success: 0\n"), std::string::npos) << run.output;
  // The record was written with spaces after its colons and comma and is expected here without
  // them, so a plain copy of the file's text would not match.
  EXPECT_NE(run.output.find(R"(attSuccessCallback ={"channel_id":"-1","channel_name":"organic"})"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("AttributionData = int 5\n"), std::string::npos) << run.output;
  const std::string log = LogFile();
  EXPECT_NE(log.find("initialization Success: 0"), std::string::npos) << "the log file is written";
  for (const std::string* text : {&run.output, &run.errors, &log}) {
    EXPECT_EQ(text->find(kKey), std::string::npos) << *text;
  }
}

TEST_F(AttributionProgramTest, WithoutAKeyTheServiceStaysOffAndThereIsNoAttribution) {
  // The record itself is readable, which leaves the missing key as the reason for code 101 and for
  // the absent value.
  const auto run = Run({"attribution.file=" + Record(R"({"channel_id": "3", "channel_name": "video"})")},
                       "frames 2\npref get AttributionData\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("initialization Success: 101\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("AttributionData absent\n"), std::string::npos) << run.output;
  EXPECT_NE(run.errors.find("no application key (setting attribution.app_key)"), std::string::npos) << run.errors;
}

// Counts matches that do not overlap, as the search resumes after the whole part: "aa" occurs
// twice in "aaaa". The part must not be empty, or the search would stay at the end of the text for
// ever.
int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST_F(AttributionProgramTest, ARecordThatCannotBeReadIsNoAttributionWithOneWarning) {
  // One file does not exist and the other holds valid JSON that is an array; both must end in the
  // same code 102.
  for (const std::string& file : {(folder / "missing.json").string(), Record("[\"not an object\"]")}) {
    const auto run = Run({std::string("attribution.app_key=") + kKey, "attribution.file=" + file},
                         "frames 2\npref get AttributionData\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.output.find("errorCode = 102\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("AttributionData absent\n"), std::string::npos) << run.output;
    // One about the record; the run's other start-ups (the remote values) may warn of their own.
    EXPECT_EQ(CountOf(run.errors, "[warning] Attribution: "), 1) << run.errors;
    EXPECT_NE(run.errors.find("there is no attribution"), std::string::npos) << run.errors;
  }
}

}  // namespace
