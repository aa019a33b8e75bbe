/*
 * Covers reading attribution records from JSON, writing them back, and the service that hands a
 * record to the game. A record holds plain texts, so the first tests fix how other JSON values
 * become text and which documents are refused. The service tests go through PreInitialize and then
 * Initialize, with Heard collecting the callbacks. A missing record and an empty one are different
 * answers throughout.
 */
#include "sdk/attribution/SandboxAttribution.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/LogCapture.h"

namespace sdk {
namespace {

TEST(AttributionRecordTest, KeepsEveryValueAsItsText) {
  // Strings lose their quotes, null becomes empty text, and nested values become compact JSON:
  // {"id": 7} is kept as {"id":7}.
  const auto record = ReadAttributionRecord(
      R"({"channel_id": -1, "channel_name": "organic", "retargeting": true, "ratio": 0.25, "none": null,
          "campaign": {"id": 7}, "tags": [1, "a"]})");
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, (AttributionRecord{{"campaign", R"({"id":7})"},
                                        {"channel_id", "-1"},
                                        {"channel_name", "organic"},
                                        {"none", ""},
                                        {"ratio", "0.25"},
                                        {"retargeting", "true"},
                                        {"tags", R"([1,"a"])"}}));
}

TEST(AttributionRecordTest, RefusesWhatIsNotAJsonObjectWithOneWarning) {
  // The last four documents are valid JSON and are refused all the same, because their top level
  // is not an object.
  for (const char* document : {"", "   ", "not json", "{\"channel_id\": ", "[1, 2]", "\"text\"", "-1", "null"}) {
    // A new capture for each document, so the count of one warning is for that document alone.
    test::LogCapture log;
    EXPECT_FALSE(ReadAttributionRecord(document)) << document;
    ASSERT_EQ(log.Lines().size(), 1u) << document;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning) << document;
  }
}

TEST(AttributionRecordTest, ItsTextReadsBackAsTheSameRecord) {
  // Quotes, a newline, a backslash, a two-byte character and an empty key with an empty value must
  // all survive the way out and back.
  const AttributionRecord record{{"channel_id", "12"}, {"channel_name", "say \"hi\"\n\\ \xc3\xa9"}, {"", ""}};
  EXPECT_EQ(AttributionRecordText({{"channel_id", "12"}}), R"({"channel_id":"12"})");
  EXPECT_EQ(ReadAttributionRecord(AttributionRecordText(record)), record);
}

// What the notifications heard, in order.
struct Heard {
  std::vector<int> initCodes;
  // The optional keeps "no record" apart from a record without entries.
  std::vector<std::pair<int, std::optional<AttributionRecord>>> attributions;

  AttributionOptions Options() {
    AttributionOptions options;
    // The callbacks point back at this object, so it must stay alive and in place for as long as
    // the service may call them.
    options.initCallback = [this](int code) { initCodes.push_back(code); };
    options.attributionCallback = [this](int code, const std::optional<AttributionRecord>& record) {
      attributions.emplace_back(code, record);
    };
    return options;
  }
};

const AttributionRecord kCampaign{{"channel_id", "3"}, {"channel_name", "video"}};

TEST(SandboxAttributionTest, StartsWithAKeyAndHandsOverWhatItHolds) {
  struct Case {
    std::optional<AttributionRecord> record;
    int attributionCode;
  };
  // The empty record still counts as success: whether there is a record decides the code, not what
  // is in it.
  for (const Case& c : {Case{kCampaign, AttributionCode::kSuccess}, Case{std::nullopt, AttributionCode::kNoAttribution},
                        Case{AttributionRecord{}, AttributionCode::kSuccess}}) {
    SandboxAttribution service(c.record);
    EXPECT_FALSE(service.GetAttribution()) << "nothing before it starts";
    Heard heard;
    service.PreInitialize("key-1");
    service.Initialize("key-1", heard.Options(), {});
    // Nothing is run or waited for in between, so both callbacks must have been called by the time
    // Initialize returns.
    EXPECT_EQ(heard.initCodes, std::vector<int>{AttributionCode::kSuccess});
    ASSERT_EQ(heard.attributions.size(), 1u);
    EXPECT_EQ(heard.attributions[0].first, c.attributionCode);
    EXPECT_EQ(heard.attributions[0].second, c.record);
    EXPECT_EQ(service.GetAttribution(), c.record);
  }
}

TEST(SandboxAttributionTest, WithoutAKeyItReportsAnInitErrorAndHoldsNoRecord) {
  test::LogCapture log;
  // The service is given a record on purpose: without a key it must not hand it over, neither by
  // callback nor by getter.
  SandboxAttribution service(kCampaign);
  Heard heard;
  service.PreInitialize("");
  service.Initialize("", heard.Options(), {});
  EXPECT_EQ(heard.initCodes, std::vector<int>{AttributionCode::kNoAppKey});
  EXPECT_TRUE(heard.attributions.empty()) << "no request is made";
  EXPECT_FALSE(service.GetAttribution());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Attribution: no application key (setting attribution.app_key); the service stays off"));
}

TEST(SandboxAttributionTest, SaysSoWhenInitialisedBeforeBeingPreInitialised) {
  test::LogCapture log;
  SandboxAttribution service(std::nullopt);
  // The empty options set no callbacks either, so starting must work without them.
  service.Initialize("key-1", {}, {});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Attribution: initialised before being pre-initialised"));
}

TEST(SandboxAttributionTest, ItsOwnLogNeverCarriesTheKey) {
  const std::string key = "9f3c-secret-app-key";
  // With and without a record the service reports different outcomes, so the log of both is
  // searched.
  for (const std::optional<AttributionRecord>& record : {std::optional(kCampaign), std::optional<AttributionRecord>()}) {
    test::LogCapture log;
    SandboxAttribution service(record);
    AttributionOptions options;
    options.enableLog = true;
    service.PreInitialize(key);
    service.Initialize(key, options, {});
    // Without this check an empty log would let the search below pass while testing nothing.
    EXPECT_FALSE(log.Lines().empty()) << "logging is on";
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  }
}

}  // namespace
}  // namespace sdk
