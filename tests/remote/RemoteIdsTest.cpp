/*
 * Checks how the entries list is read from JSON and how an id is looked up in it. Reading gives no
 * asset when the text as a whole is unusable, and otherwise the entries it could keep, with faults
 * reported as log warnings. The tests therefore capture the log before they parse and judge the
 * result and the warnings together.
 */
#include "remote/RemoteIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace game {
namespace {

TEST(RemoteIdsTest, GetIdFindsAnEntryOrWarnsAndGivesNothing) {
  RemoteIds ids;
  ids.entries.resize(2);
  // Ids and keys are spelled differently here, so a look-up that searched the wrong field would
  // show.
  ids.entries[0].id = "enableAutoAd";
  ids.entries[0].firebaseKey = "enable_auto_ad";
  ids.entries[1].id = "closeAllAds";
  ids.entries[1].firebaseKey = "close_all_ads";
  test::LogCapture log;
  EXPECT_EQ(ids.GetId("closeAllAds"), "closeAllAds");
  // The log gathers lines over the whole test, so the silent success has to be checked before the
  // look-up that warns.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(ids.GetId("close_all_ads"), "") << "a service key is not an id";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RemoteIds: 'close_all_ads' not found in entries list!"));
}

TEST(RemoteIdsTest, ReadsEachTypeWithItsDefaultInListOrder) {
  test::LogCapture log;
  // Covers the edges of valid input: the lowest 32-bit int, a whole number for a double, and an
  // entry with no default, which is legal and brings no warning.
  const auto ids = ReadRemoteIds(R"({"entries": [
      {"id": "a", "firebaseKey": "key_a", "type": "Bool", "default": true},
      {"id": "b", "firebaseKey": "key_b", "type": "Int", "default": -2147483648},
      {"id": "c", "firebaseKey": "key_c", "type": "String", "default": "night"},
      {"id": "d", "firebaseKey": "key_d", "type": "Double", "default": 2},
      {"id": "e", "firebaseKey": "key_e", "type": "Double"}]})");
  ASSERT_TRUE(ids);
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_EQ(ids->entries.size(), 5u);
  EXPECT_EQ(ids->entries[0].firebaseKey, "key_a");
  EXPECT_TRUE(ids->entries[0].defaultBool);
  EXPECT_EQ(ids->entries[1].type, RemoteValueType::Int);
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, and the minus sign
  // would apply only after the literal had taken a wider type.
  EXPECT_EQ(ids->entries[1].defaultInt, -2147483647 - 1);
  EXPECT_EQ(ids->entries[2].defaultString, "night");
  EXPECT_EQ(ids->entries[3].defaultDouble, 2.0) << "a whole number serves as a double";
  EXPECT_EQ(ids->entries[4].defaultDouble, 0.0) << "no default: the type's zero";
}

// One faulty text with the number of entries that survive it and the warning it must bring.
struct BadAsset {
  const char* what;
  const char* text;
  int entriesKept;  // -1: no asset at all
  // Compared as a prefix, so a row may stop before the end of the full message.
  const char* warning;
};

// Each fault is said once, in one warning, and the rest of the asset still counts.
TEST(RemoteIdsTest, FaultsFallBackWithOneWarningEach) {
  // An unknown type or a non-object drops just that entry, while an empty id or key, or a bad
  // default, keeps it. 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32 bits. Three
  // entries with the same id still give a single warning.
  const std::vector<BadAsset> cases = {
      {"not JSON", "{\"entries\": [", -1, "RemoteIds: the asset is not a JSON object with an entries list"},
      {"no list", R"({"entries": {}})", -1, "RemoteIds: the asset is not a JSON object with an entries list"},
      {"a list alone", R"([{"id": "a", "firebaseKey": "a", "type": "Bool"}])", -1,
       "RemoteIds: the asset is not a JSON object with an entries list"},
      {"unknown type", R"({"entries": [{"id": "a", "firebaseKey": "a", "type": "Float"},
                                       {"id": "b", "firebaseKey": "b", "type": "Bool"}]})",
       1, "RemoteIds: entry 0 ('a') has no known type (Bool, Int, String or Double); it is left out"},
      {"type as a number", R"({"entries": [{"id": "a", "firebaseKey": "a", "type": 0}]})", 0,
       "RemoteIds: entry 0 ('a') has no known type"},
      {"not an object", R"({"entries": [7, {"id": "b", "firebaseKey": "b", "type": "Int"}]})", 1,
       "RemoteIds: entry 0 is not an object; it is left out"},
      {"empty id", R"({"entries": [{"id": "", "firebaseKey": "a", "type": "Bool"}]})", 1,
       "RemoteIds: entry 0 ('') has an empty id or key; it is never filled"},
      {"empty key", R"({"entries": [{"id": "a", "type": "Bool"}]})", 1,
       "RemoteIds: entry 0 ('a') has an empty id or key; it is never filled"},
      {"default of another type", R"({"entries": [{"id": "a", "firebaseKey": "a", "type": "Int", "default": 1.5}]})",
       1, "RemoteIds: entry 0 ('a') has a default of another type; its type's zero is used"},
      {"int beyond 32 bits", R"({"entries": [{"id": "a", "firebaseKey": "a", "type": "Int", "default": 4294967297}]})",
       1, "RemoteIds: entry 0 ('a') has a default of another type"},
      {"duplicate ids", R"({"entries": [{"id": "a", "firebaseKey": "x", "type": "Bool"},
                                        {"id": "a", "firebaseKey": "y", "type": "Bool"},
                                        {"id": "a", "firebaseKey": "z", "type": "Bool"}]})",
       3, "RemoteIds: the id 'a' is listed more than once; the later entry wins"},
  };
  for (const BadAsset& bad : cases) {
    test::LogCapture log;
    const auto ids = ReadRemoteIds(bad.text);
    EXPECT_EQ(ids ? int(ids->entries.size()) : -1, bad.entriesKept) << bad.what;
    // An assertion rather than an expectation, since the next lines read the first log line and
    // need it to exist.
    ASSERT_EQ(log.Lines().size(), 1u) << bad.what;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning) << bad.what;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(log.Lines()[0].text.rfind(bad.warning, 0), 0u) << bad.what << ": " << log.Lines()[0].text;
  }
}

TEST(RemoteIdsTest, ABadDefaultBecomesTheTypesZero) {
  test::LogCapture log;
  // The text "yes" is not converted to true; a default must have the entry's own JSON type.
  const auto ids = ReadRemoteIds(R"({"entries": [{"id": "a", "firebaseKey": "a", "type": "Bool", "default": "yes"}]})");
  ASSERT_TRUE(ids);
  EXPECT_FALSE(ids->entries[0].defaultBool);
}

}  // namespace
}  // namespace game
