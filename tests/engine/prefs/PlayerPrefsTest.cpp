/*
 * Checks a typed key-value settings object against an in-memory store from both sides: what the
 * getters answer at once, and what reaches the store when Save is called. The tests write through
 * a PlayerPrefs, then read back through it or look into the store for its entries, the number of
 * commits and the content of the last one. Changes gather in memory until Save hands them over as
 * one batch, so it matters whether a check stands before or after the Save.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/LogCapture.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  MemoryPrefsStore store_;
  // Must stay below store_: members are built in the order they are declared, and this one is
  // built from store_.
  PlayerPrefs prefs_{store_};
};

TEST_F(PlayerPrefsTest, AbsentKeysReadAsTheirDefaults) {
  EXPECT_EQ(prefs_.GetInt("COINS"), 0);
  EXPECT_EQ(prefs_.GetFloat("MUSIC_VOLUME"), 0.f);
  EXPECT_EQ(prefs_.GetString("DAILY_LAST_CLAIM"), "");
  EXPECT_EQ(prefs_.GetInt("COINS", -3), -3);
  EXPECT_EQ(prefs_.GetFloat("MUSIC_VOLUME", 1.f), 1.f);
  EXPECT_EQ(prefs_.GetString("DAILY_LAST_CLAIM", "never"), "never");
  EXPECT_FALSE(prefs_.HasKey("COINS"));
}

// Which getter finds a value stored with which setter; every other getter gives its default.
TEST_F(PlayerPrefsTest, AValueReadWithAnotherTypeGivesTheDefault) {
  prefs_.SetInt("I", 5);
  prefs_.SetFloat("F", 0.5f);
  prefs_.SetString("S", "5");
  // One stored key with the answer expected from each getter. The fallbacks -1, -1.f and "def"
  // differ from the stored values, so a default cannot be mistaken for a hit.
  struct Read {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
  };
  // Nothing is converted between types: the int 5 is not widened for GetFloat, and the string "5"
  // is not parsed for GetInt, so both give their fallback.
  for (const Read& read : {Read{"I", 5, -1.f, "def"}, Read{"F", -1, 0.5f, "def"},
                           Read{"S", -1, -1.f, "5"}}) {
    EXPECT_EQ(prefs_.GetInt(read.key, -1), read.asInt) << read.key;
    EXPECT_EQ(prefs_.GetFloat(read.key, -1.f), read.asFloat) << read.key;
    EXPECT_EQ(prefs_.GetString(read.key, "def"), read.asString) << read.key;
    // HasKey looks at the key alone, so it is true even where two of the three getters fall back.
    EXPECT_TRUE(prefs_.HasKey(read.key));
  }
}

TEST_F(PlayerPrefsTest, WritesAreSeenAtOnceAndReachTheStoreAtSave) {
  prefs_.SetInt("COINS", 20);
  EXPECT_EQ(prefs_.GetInt("COINS"), 20);
  EXPECT_TRUE(store_.entries().empty());
  EXPECT_TRUE(prefs_.HasUnsavedChanges());

  EXPECT_TRUE(prefs_.Save());
  EXPECT_EQ(store_.entries(), (PrefsEntries{{"COINS", 20}}));
  EXPECT_FALSE(prefs_.HasUnsavedChanges());
}

TEST_F(PlayerPrefsTest, ASaveCommitsOnlyWhatChangedSinceTheLastOne) {
  prefs_.SetInt("COINS", 20);
  prefs_.SetFloat("MUSIC_VOLUME", 0.5f);
  prefs_.Save();

  prefs_.SetInt("COINS", 40);
  prefs_.SetFloat("MUSIC_VOLUME", 0.5f);  // unchanged
  prefs_.Save();
  // The second commit carries COINS, changed from 20 to 40, but not MUSIC_VOLUME, which was set to
  // the 0.5 it already had.
  EXPECT_EQ(store_.commitCount(), 2);
  EXPECT_FALSE(store_.lastCommit().eraseAllFirst);
  ASSERT_EQ(store_.lastCommit().changes.size(), 1u);
  EXPECT_TRUE(SameValue(*store_.lastCommit().changes.at("COINS"), 40));
}

TEST_F(PlayerPrefsTest, ASaveWithNothingPendingLeavesTheStoreAlone) {
  EXPECT_TRUE(prefs_.Save());
  // Writing 0 to an absent key is a change, although GetInt would have answered 0 anyway. This is
  // the one commit counted below; repeating the value and deleting an unknown key leave nothing
  // pending.
  prefs_.SetInt("COINS", 0);
  prefs_.Save();
  prefs_.SetInt("COINS", 0);
  prefs_.DeleteKey("NEVER_WRITTEN");
  EXPECT_TRUE(prefs_.Save());
  EXPECT_EQ(store_.commitCount(), 1);
}

TEST_F(PlayerPrefsTest, ANegativeZeroIsAChange) {
  prefs_.SetFloat("F", 0.f);
  prefs_.Save();
  // 0.f == -0.f is true in C++, so a plain == between old and new value would drop this write.
  prefs_.SetFloat("F", -0.f);
  EXPECT_TRUE(prefs_.HasUnsavedChanges());
  // The fallback 1.f is positive, so a set sign bit can only come from the stored value.
  EXPECT_TRUE(std::signbit(prefs_.GetFloat("F", 1.f)));
}

TEST_F(PlayerPrefsTest, NaNIsRefusedAndTheOldValueStays) {
  prefs_.SetFloat("F", 0.25f);
  test::LogCapture log;
  prefs_.SetFloat("F", std::nanf(""));
  EXPECT_EQ(prefs_.GetFloat("F"), 0.25f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "PlayerPrefs: not storing NaN under \"F\"; it keeps its value"));
}

TEST_F(PlayerPrefsTest, AKeyTakesTheTypeOfItsLastWrite) {
  prefs_.SetInt("K", 1);
  prefs_.SetString("K", "one");
  prefs_.Save();
  // The string replaces the int instead of being kept beside it, so the int getter finds nothing.
  EXPECT_EQ(prefs_.GetInt("K", -1), -1);
  EXPECT_EQ(store_.entries(), (PrefsEntries{{"K", std::string("one")}}));
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesItHereAndAtTheNextSave) {
  prefs_.SetInt("A", 1);
  prefs_.SetInt("B", 2);
  prefs_.Save();

  // A deletion is a pending change like a write: the getters see it at once, and the next Save
  // carries it to the store, where B alone remains.
  prefs_.DeleteKey("A");
  EXPECT_FALSE(prefs_.HasKey("A"));
  EXPECT_EQ(prefs_.GetInt("A", 9), 9);
  prefs_.Save();
  EXPECT_EQ(store_.entries(), (PrefsEntries{{"B", 2}}));
}

TEST_F(PlayerPrefsTest, DeleteAllErasesEveryStoredKeyAndKeepsLaterWrites) {
  // A store of its own, filled beforehand, so that the keys to erase were not written through the
  // PlayerPrefs under test.
  MemoryPrefsStore store({{"COINS", 500}, {"SPIN_COUNT", 3}});
  PlayerPrefs prefs(store);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("COINS"));
  prefs.SetInt("GAME_SESSION_COUNT", 1);
  prefs.Save();
  // The batch asks for the erase before its changes are applied. In the other order
  // GAME_SESSION_COUNT, written after DeleteAll, would be lost with the old keys.
  EXPECT_TRUE(store.lastCommit().eraseAllFirst);
  EXPECT_EQ(store.entries(), (PrefsEntries{{"GAME_SESSION_COUNT", 1}}));
}

TEST_F(PlayerPrefsTest, ARefusedSaveKeepsEveryChangeForTheNext) {
  prefs_.SetInt("A", 1);
  prefs_.SetInt("B", 2);
  prefs_.Save();

  prefs_.DeleteAll();
  prefs_.SetInt("A", 10);
  store_.FailNextCommit();
  test::LogCapture log;
  EXPECT_FALSE(prefs_.Save());
  EXPECT_TRUE(log.Contains(
      LogLevel::Warning,
      "PlayerPrefs: the store refused 2 change(s); they stay pending for the next save"));
  // A refused commit changes nothing in the store, while the getters go on answering with the
  // pending values.
  EXPECT_EQ(store_.entries(), (PrefsEntries{{"A", 1}, {"B", 2}}));
  EXPECT_EQ(prefs_.GetInt("A"), 10);
  EXPECT_TRUE(prefs_.HasUnsavedChanges());

  prefs_.SetString("C", "c");  // joins the pending batch
  EXPECT_TRUE(prefs_.Save());
  // B is gone, so the erase asked for before the refusal was kept too, along with A = 10 and the
  // later C.
  EXPECT_EQ(store_.entries(), (PrefsEntries{{"A", 10}, {"C", std::string("c")}}));
}

TEST_F(PlayerPrefsTest, StartsWithWhatTheStoreHolds) {
  MemoryPrefsStore store({{"COINS", 500}, {"MUSIC_VOLUME", 0.5f}});
  PlayerPrefs prefs(store);
  EXPECT_EQ(prefs.GetInt("COINS"), 500);
  EXPECT_EQ(prefs.GetFloat("MUSIC_VOLUME"), 0.5f);
  // Loading the stored values does not count as changing them.
  EXPECT_FALSE(prefs.HasUnsavedChanges());
}

TEST_F(PlayerPrefsTest, EntriesListEveryKeyInOrderWithItsValue) {
  prefs_.SetString("NAME", "Sal");
  prefs_.SetInt("COINS", 5);
  prefs_.SetFloat("MUSIC_VOLUME", 0.5f);
  std::vector<std::string> lines;
  for (const PrefsEntry& entry : prefs_.Entries()) {
    lines.push_back(entry.key + " = " + DescribeValue(entry.value));
  }
  // Keys come in alphabetical order, not in the order of writing: NAME was set first and is listed
  // last.
  EXPECT_EQ(lines, (std::vector<std::string>{"COINS = int 5", "MUSIC_VOLUME = float 0.5",
                                             "NAME = string \"Sal\""}));
}

}  // namespace
}  // namespace engine
