/*
 * Checks the text FormatAnalyticsLine makes of one record and a run id. The first two tests
 * compare the whole line, which fixes the order of its fields and the form of its numbers and
 * times. The others parse the line back, to show that awkward text and numbers still give valid
 * JSON.
 */
#include "sdk/analytics/AnalyticsLine.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace sdk {
namespace {

// The parts must form a real date, because the result of FromParts is dereferenced unchecked. It
// takes whole seconds, so the milliseconds are added as ticks.
engine::DateTime At(int year, int month, int day, int hour, int minute, int second, int milliseconds = 0) {
  return *engine::DateTime::FromParts(year, month, day, hour, minute, second) +
         engine::TimeSpan::FromTicks(milliseconds * engine::TimeSpan::kTicksPerMillisecond);
}

TEST(AnalyticsLineTest, WritesEveryFieldInItsPlace) {
  const AnalyticsRecord record{"events", "event", "ad_impression",
                               {{"ad_platform", std::string("AppLovin")}, {"value", 0.001}, {"count", std::int64_t(-3)}},
                               17, 12.3456, At(2026, 12, 30, 11, 12, 37, 123)};
  // The run and the sequence number 17 join to "RUN-17", and 12.3456 is rounded to three decimals,
  // 12.346. Each parameter's type follows the C++ type it was given as.
  EXPECT_EQ(FormatAnalyticsLine(record, "RUN"),
            R"({"id":"RUN-17","service":"events","kind":"event","name":"ad_impression","parameters":[)"
            R"({"name":"ad_platform","type":"string","value":"AppLovin"},)"
            R"({"name":"value","type":"double","value":0.001},)"
            R"({"name":"count","type":"int","value":-3}],)"
            R"("gameTime":12.346,"wallTime":"2026-12-30T11:12:37.123Z"})");
}

TEST(AnalyticsLineTest, ABareEventHasAnEmptyParameterList) {
  const AnalyticsRecord record{"progress", "design", "NewcheckAtt", {}, 1, 0, At(2024, 3, 5, 4, 7, 9)};
  // Zero fractions are written out as well, in the game time and in the wall time.
  EXPECT_EQ(FormatAnalyticsLine(record, "7"),
            R"({"id":"7-1","service":"progress","kind":"design","name":"NewcheckAtt","parameters":[],)"
            R"("gameTime":0.000,"wallTime":"2024-03-05T04:07:09.000Z"})");
}

// Whatever text the game hands over, the line stays one line of valid JSON and gives the
// text back (bytes that are not UTF-8 read as U+FFFD).
TEST(AnalyticsLineTest, AnyTextStaysOneValidLine) {
  struct Case {
    std::string text;
    std::string readBack;
  };
  // The text with the zero byte needs its length, 8, spelled out; built from the literal alone it
  // would end after "nul".
  for (const Case& c : {Case{"quote \" and backslash \\", "quote \" and backslash \\"}, Case{"two\nlines", "two\nlines"},
                        Case{std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
                        Case{"caf\xc3\xa9", "caf\xc3\xa9"}, Case{"bad \xff byte", "bad \xef\xbf\xbd byte"}}) {
    // One text serves as event name, parameter name and value, so all three places are tested for
    // escaping.
    const AnalyticsRecord record{"events", "event", c.text, {{c.text, c.text}}, 1, 0, {}};
    const std::string line = FormatAnalyticsLine(record, "R");
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // With exceptions off, bad JSON gives a discarded value, which fails the object check and
    // prints the line.
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << line;
    EXPECT_EQ(parsed["name"], c.readBack);
    EXPECT_EQ(parsed["parameters"][0]["name"], c.readBack);
    EXPECT_EQ(parsed["parameters"][0]["value"], c.readBack);
  }
}

TEST(AnalyticsLineTest, NumbersJsonCannotHoldAreNull) {
  for (const double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const AnalyticsRecord record{"events", "event", "e", {{"value", value}}, 1, 0, {}};
    const nlohmann::json parsed = nlohmann::json::parse(FormatAnalyticsLine(record, "R"), nullptr, false);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_TRUE(parsed["parameters"][0]["value"].is_null());
    // The type stays "double", so a reader can still tell what kind of value the null replaced.
    EXPECT_EQ(parsed["parameters"][0]["type"], "double");
  }
}

}  // namespace
}  // namespace sdk
