/*
 * Checks the command line's parser from both sides: lines it must refuse, each with its exact
 * message, and lines it must accept, with the values they give. The tests of parsing go through
 * Parse, which returns the options and an error text together; an empty error means the line was
 * accepted. The help text is checked separately for the names and limits a player needs.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// The parser expects the program's name as its first word, so it is put in front here: no words at
// all still make a count of 1. The vector is a copy, so the caller's words stay as they were.
ParsedOptions Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "midnight-slice");
  return ParseOptions(int(words.size()), words.data());
}

struct RefusedLine {
  std::vector<const char*> words;
  std::string error;
};

class RefusedOptionsTest : public ::testing::TestWithParam<RefusedLine> {};

// The whole message is compared, so a changed wording or limit has to be changed in the rows below
// too.
TEST_P(RefusedOptionsTest, SaysWhyAndNamesTheLimit) {
  EXPECT_EQ(Parse(GetParam().words).error, GetParam().error);
}

// Several rows sit just past a limit, such as 1441 minutes where 1440 is the most. 99999999999 is
// all digits but does not fit a 32-bit int, and 1e-9 is a readable number that is too small. The
// last row holds a real escape byte, which the message must spell out as the four characters \x1b
// so that it cannot drive the terminal.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedOptionsTest,
    ::testing::Values(
        RefusedLine{{"--fly"}, "unknown option '--fly' (see --help)"},
        RefusedLine{{"--data-dir"}, "--data-dir needs a value"},
        RefusedLine{{"--seed", "x"}, "--seed needs a whole number"},
        RefusedLine{{"--seed", "99999999999"}, "--seed needs a whole number"},
        RefusedLine{{"--frame-dt", "0"}, "--frame-dt needs seconds from 0.0001 to 1"},
        RefusedLine{{"--frame-dt", "1e-9"}, "--frame-dt needs seconds from 0.0001 to 1"},
        RefusedLine{{"--frame-dt", "2"}, "--frame-dt needs seconds from 0.0001 to 1"},
        RefusedLine{{"--demo-minutes", "0"}, "--demo-minutes needs whole minutes from 1 to 1440"},
        RefusedLine{{"--demo-minutes", "1441"}, "--demo-minutes needs whole minutes from 1 to 1440"},
        RefusedLine{{"--demo-minutes", "2.5"}, "--demo-minutes needs whole minutes from 1 to 1440"},
        RefusedLine{{"--demo-minutes"}, "--demo-minutes needs whole minutes from 1 to 1440"},
        RefusedLine{{"--size", "0x720"}, "--size needs WIDTHxHEIGHT in pixels, such as 1280x720"},
        RefusedLine{{"--size", "16385x720"}, "--size needs WIDTHxHEIGHT in pixels, such as 1280x720"},
        RefusedLine{{"--size", "1280"}, "--size needs WIDTHxHEIGHT in pixels, such as 1280x720"},
        RefusedLine{{"--set", "culture"}, "--set needs KEY=VALUE, not 'culture'"},
        RefusedLine{{"--set", "=en-US"}, "--set needs KEY=VALUE, not '=en-US'"},
        RefusedLine{{"--set", "colour=red"}, "unknown setting 'colour' (see --help)"},
        RefusedLine{{"--set", "culture=xx-YY"}, "--set culture does not take 'xx-YY' (see --help)"},
        RefusedLine{{"--set", "culture="}, "--set culture does not take '' (see --help)"},
        RefusedLine{{"--set", "analytics.url=ftp://collector/events"},
                    "--set analytics.url does not take 'ftp://collector/events' (see --help)"},
        RefusedLine{{"--set", "analytics.url=http://"}, "--set analytics.url does not take 'http://' (see --help)"},
        RefusedLine{{"--fly\x1b[2J"}, "unknown option '--fly\\x1b[2J' (see --help)"}));

TEST(OptionsTest, ReadsEveryOptionItKnows) {
  // The values -7 and - begin with a dash and must still be taken as values, not options. 0.0001
  // is the lowest frame time allowed, so the limit itself is accepted.
  const ParsedOptions parsed =
      Parse({"--headless", "--demo", "--demo-minutes", "480", "--data-dir", "/tmp/d", "--scene", "Game", "--seed", "-7", "--exec", "-",
             "--frame-dt", "0.0001", "--size", "800x600", "--screenshot", "shot.png", "--set", "culture=de-DE"});
  ASSERT_EQ(parsed.error, "");
  const Options& options = parsed.options;
  EXPECT_TRUE(options.headless);
  EXPECT_TRUE(options.demo);
  EXPECT_EQ(options.demoMinutes, 480);
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_EQ(options.scene, "Game");
  EXPECT_EQ(options.seed, -7);
  EXPECT_EQ(options.execPath, "-");
  EXPECT_FLOAT_EQ(float(options.frameSeconds), 0.0001f);
  EXPECT_EQ(options.windowWidth, 800);
  EXPECT_EQ(options.windowHeight, 600);
  EXPECT_EQ(options.screenshotPath, "shot.png");
  // Stops the test when the list is empty, before the lines below read its first entry.
  ASSERT_EQ(options.settings.size(), 1u);
  EXPECT_EQ(options.settings[0].first, "culture");
  EXPECT_EQ(options.settings[0].second, "de-DE");
}

TEST(OptionsTest, NothingGivenMeansTheDefaults) {
  const ParsedOptions parsed = Parse({});
  ASSERT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_FALSE(parsed.options.scene);
  EXPECT_DOUBLE_EQ(parsed.options.frameSeconds, 1.0 / 60);
  EXPECT_EQ(parsed.options.windowWidth, 1280);
  EXPECT_EQ(parsed.options.windowHeight, 720);
  EXPECT_EQ(parsed.options.demoMinutes, 10);
}

TEST(OptionsTest, HelpNamesTheScenesAndTheSettings) {
  const std::string usage = UsageText();
  // The range and the default are plain text here and must agree with the refused rows and the
  // defaults test above.
  for (const char* word : {"--scene NAME", "Game", "Demo", "culture", "--screenshot FILE", "--size WxH",
                           "--demo-minutes N", "from 1 to 1440 (default 10)"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace app
