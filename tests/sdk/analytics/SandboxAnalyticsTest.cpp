/*
 * Checks what the two sandbox services write when the game logs an event. Both feed one
 * AnalyticsJournal that has neither file nor web client, so its recent lines are the place to
 * look. Last takes the newest line, drops what differs between runs, and leaves JSON a test can
 * compare whole.
 */
#include "sdk/analytics/SandboxAnalytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

class SandboxAnalyticsTest : public ::testing::Test {
 protected:
  // The one line the last call made, without its id and times.
  Json Last() const {
    const std::vector<std::string> lines = journal.LastLines(1);
    // Becomes JSON null, which equals none of the expected objects, so an event that was not
    // recorded fails the comparison.
    if (lines.empty()) return nullptr;
    Json line = Json::parse(lines.front());
    // The id belongs to the run and the times to the clock, so none of the three can be written
    // into an expected value.
    for (const char* varying : {"id", "gameTime", "wallTime"}) line.erase(varying);
    return line;
  }

  engine::World world;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  // Declared after the world and preferences it uses and before the services that use it, which
  // keeps construction and destruction in a valid order.
  AnalyticsJournal journal{{}, world, prefs, nullptr, nullptr};
  SandboxEventAnalytics events{journal};
  SandboxProgressAnalytics progress{journal};
};

TEST_F(SandboxAnalyticsTest, NamedEventsKeepTheirParametersInOrder) {
  events.LogEvent("impressionCall");
  EXPECT_EQ(Last(), Json::parse(R"({"service":"events","kind":"event","name":"impressionCall","parameters":[]})"));
  events.LogEvent("ad_impression", {{"ad_format", std::string("BANNER")}, {"value", 0.5}});
  // Comparing JSON ignores the order of keys within an object but not the order of an array, so
  // this does check the parameters' order.
  EXPECT_EQ(Last()["parameters"], Json::parse(R"([{"name":"ad_format","type":"string","value":"BANNER"},
                                                   {"name":"value","type":"double","value":0.5}])"));
}

TEST_F(SandboxAnalyticsTest, NothingIsCollectedWhileCollectionIsOff) {
  events.SetCollectionEnabled(false);
  events.LogEvent("dropped");
  // An event logged while collection is off is dropped, not held back: after switching on, the
  // next line is "kept".
  EXPECT_TRUE(journal.LastLines(10).empty());
  events.SetCollectionEnabled(true);
  events.LogEvent("kept");
  EXPECT_EQ(Last()["name"], "kept");
}

TEST_F(SandboxAnalyticsTest, DesignEventsCarryTheirValueWhenGiven) {
  progress.AddDesignEvent("NewcheckAtt");
  EXPECT_EQ(Last(), Json::parse(R"({"service":"progress","kind":"design","name":"NewcheckAtt","parameters":[]})"));
  // 2.5 is exact as a float and as a double, so the widened value compares equal; 2.1f would not
  // match 2.1.
  progress.AddDesignEvent("coins", 2.5f);
  EXPECT_EQ(Last()["parameters"], Json::parse(R"([{"name":"value","type":"double","value":2.5}])"));
}

TEST_F(SandboxAnalyticsTest, ProgressionsJoinTheirNamesAndKeepEachOne) {
  progress.AddProgressionEvent(ProgressionStatus::Start, "LevelStarted_M_Level_3", 0);
  EXPECT_EQ(Last(), Json::parse(R"({"service":"progress","kind":"progression","name":"LevelStarted_M_Level_3",
    "parameters":[{"name":"status","type":"string","value":"Start"},
                  {"name":"progression01","type":"string","value":"LevelStarted_M_Level_3"},
                  {"name":"score","type":"int","value":0}]})"));
  progress.AddProgressionEvent(ProgressionStatus::Fail, "a", "b", 4);
  EXPECT_EQ(Last()["name"], "a:b");
  EXPECT_EQ(Last()["parameters"][0]["value"], "Fail");
  // The status comes first, so progression02 stands at index 2.
  EXPECT_EQ(Last()["parameters"][2], Json::parse(R"({"name":"progression02","type":"string","value":"b"})"));
  progress.AddProgressionEvent(ProgressionStatus::Complete, "a", "b", "c", -1);
  EXPECT_EQ(Last()["name"], "a:b:c");
  // The status, three names and the score make five parameters, with the score last at index 4.
  EXPECT_EQ(Last()["parameters"].size(), 5u);
  EXPECT_EQ(Last()["parameters"][4], Json::parse(R"({"name":"score","type":"int","value":-1})"));
}

}  // namespace
}  // namespace sdk
