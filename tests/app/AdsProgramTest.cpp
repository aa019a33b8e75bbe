/*
 * Checks the ad and network controls at two levels: settings parsed inside the test process, and
 * console commands piped into a headless run of the program. A run is judged by its exit code and
 * by the text it leaves on its output and error streams.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Options.h"
#include "support/ChildProcess.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

app::ParsedOptions Parse(std::vector<const char*> words) {
  // ParseOptions takes its words as main does, so the program's name has to fill the first place
  // before the real options.
  words.insert(words.begin(), "midnight-slice");
  return app::ParseOptions(int(words.size()), words.data());
}

TEST(AdOptionsTest, TheSandboxSettingsTakeTheirValuesPerFormatOrForAll) {
  struct Case {
    const char* setting;
    bool taken;
  };
  // The fill rows mark the range: 0 and 0.5 are taken and 1.5 is refused, while a revenue of -1
  // passes. The format must be spelt in full, so "inter" does not stand for "interstitial".
  const Case cases[] = {
      {"ads.fill.interstitial=0.5", true}, {"ads.fill=0", true},          {"ads.fill.interstitial=1.5", false},
      {"ads.fill.inter=0.5", false},       {"ads.latency.app_open=2", true}, {"ads.error.banner=3", true},
      {"ads.revenue=-1", true},            {"ads.rewarded_seconds=x", false}, {"ads.close=end", true},
      {"ads.consent=ask", true},           {"ads.region=eea", true},       {"net=off", true},
      {"net=maybe", false},                {"ads.colour=red", false},
  };
  for (const Case& c : cases) {
    // One setting per parse, so an error can only belong to the row being checked.
    const app::ParsedOptions parsed = Parse({"--set", c.setting});
    EXPECT_EQ(parsed.error.empty(), c.taken) << c.setting << ": " << parsed.error;
  }
  const std::string usage = app::UsageText();
  for (const char* word : {"ads.fill[.FORMAT]", "ads.rewarded_seconds", "net: on (default) or off"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

class AdsProgramTest : public ::testing::Test {
 protected:
  AdsProgramTest() : folder(test::FreshTestFolder("midnight-ads")) {}
  ~AdsProgramTest() override { fs::remove_all(folder); }

  test::ProgramRun Run(const std::string& script) {
    // The final "-" makes the program read its commands from the script, and the data folder lies
    // inside the test's own folder, which the destructor removes.
    return test::RunProgram(
        {MIDNIGHT_PROGRAM, "--headless", "--data-dir", (folder / "data").string(), "--exec", "-"}, script);
  }

  fs::path folder;
};

TEST_F(AdsProgramTest, TheConsoleWorksTheAdOnScreenTheFillAndTheNetwork) {
  // The order carries the test: two frames let the ad come up before the first "objects" looks for
  // it, and "ad watch" has to finish before the second one does.
  const auto run = Run(
      "ad preview rewarded max\nframes 2\nobjects FullScreenAd\nad watch\nobjects FullScreenAd\n"
      "ad fill interstitial 0.25\nnet off\nnet on\nad preview banner\nad preview off\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // The place of the active line is kept so that the search for the inactive one starts there; an
  // inactive line printed earlier would not prove that the ad closed.
  const std::size_t up = run.output.find("FullScreenAd active\n");
  ASSERT_NE(up, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("FullScreenAd inactive\n", up), std::string::npos) << "watched and closed";
  EXPECT_NE(run.output.find("interstitial ads fill 0.25\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("the device is offline\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("the device has its network back\n"), std::string::npos) << run.output;
}

TEST_F(AdsProgramTest, CommandsThatCannotRunSayWhy) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"ad close", "error: no full-screen ad is up"},
      {"ad fill inter 0.5", "error: ad fill needs a format"},
      {"ad fill rewarded 2", "error: ad fill needs a rate from 0 to 1"},
      {"ad consent yes", "error: no consent dialog is up"},
      {"net sideways", "error: net needs on or off"},
  };
  for (const Case& c : cases) {
    // Each command gets a run of its own because a run has just one exit code, and every row must
    // end with 2.
    const auto run = Run(std::string(c.line) + "\n");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << c.line << ": " << run.errors;
  }
}

}  // namespace
