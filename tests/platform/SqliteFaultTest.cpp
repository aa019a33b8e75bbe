// Every write and sync of a save, failed in turn: afterwards the file holds the old
// preferences or the new ones, never a mix, and is never set aside as damaged.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/prefs/PlayerPrefs.h"
#include "platform/FaultVfs.h"
#include "platform/PrefsTestFiles.h"
#include "platform/SqlitePrefsStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::FaultVfs;
using testing::FilesStartingWith;
using testing::RawDatabase;
using testing::TempFolder;

// The changes of one save and what the file holds after it.
struct SaveScenario {
  const char* name;
  // Makes the changes in memory only; SaveFailingAt calls Save afterwards, once the fault is
  // armed.
  std::function<void(engine::PlayerPrefs&)> change;
  // The complete content expected, not just the changed keys, so a key that should be gone is
  // noticed as well.
  engine::PrefsEntries after;
};

// Both scenarios end in something different from this, or else the old and the new state could not
// be told apart.
const engine::PrefsEntries kBefore = {
    {"COINS", 100},
    {"MUSIC_VOLUME", 0.5f},
    {"GONE", 1},
    {"NOTE", std::string(3000, 'o')},  // spans pages, so a save writes several
};

const SaveScenario kScenarios[] = {
    {"SetsAndDeletes",
     [](engine::PlayerPrefs& prefs) {
       prefs.SetInt("COINS", 120);
       prefs.SetFloat("MUSIC_VOLUME", 0.25f);
       prefs.DeleteKey("GONE");
       prefs.SetString("NOTE", std::string(6000, 'n'));
       prefs.SetInt("NEW", 7);
     },
     {{"COINS", 120}, {"MUSIC_VOLUME", 0.25f}, {"NOTE", std::string(6000, 'n')}, {"NEW", 7}}},
    {"DeleteAllThenSets",
     [](engine::PlayerPrefs& prefs) {
       prefs.DeleteAll();
       prefs.SetInt("COINS", 0);
     },
     {{"COINS", 0}}},
};

// One way for the storage to fail: what the failing write leaves behind, and whether later
// operations work again.
struct FaultMode {
  const char* name;
  FaultVfs::After after;
  FaultVfs::Write write;
};

const FaultMode kModes[] = {
    {"OneFailure", FaultVfs::After::Recovers, FaultVfs::Write::Nothing},
    {"OneTornWrite", FaultVfs::After::Recovers, FaultVfs::Write::Torn},
    {"DiskGoneAway", FaultVfs::After::StaysDown, FaultVfs::Write::Nothing},
    {"TornThenGone", FaultVfs::After::StaysDown, FaultVfs::Write::Torn},
};

// GoogleTest finds these by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const SaveScenario& scenario, std::ostream* out) { *out << scenario.name; }
void PrintTo(const FaultMode& mode, std::ostream* out) { *out << mode.name; }

std::string Describe(const engine::PrefsEntries& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    std::string shown = engine::DescribeValue(value);
    // The long notes would flood a failure message: 6000 characters are shown as 40 and three
    // dots.
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    text += fmt::format("{} = {}; ", key, shown);
  }
  return text;
}

class SqliteFaultTest
    : public ::testing::TestWithParam<std::tuple<SaveScenario, FaultMode>> {
 protected:
  const SaveScenario& scenario() const { return std::get<0>(GetParam()); }
  const FaultMode& mode() const { return std::get<1>(GetParam()); }

  // A file holding the preferences from before, and a fault armed at the Nth operation.
  struct Attempt {
    bool saved;
    // Whether the save got as far as the operation chosen to fail. False means that it finished in
    // fewer operations.
    bool fired;
  };

  // Writes kBefore with a store of its own, closes it, then opens the file again and saves the
  // scenario's changes with the fault armed. Arming comes last, so neither the preparation nor the
  // loading can use up the count. afterSave runs while the preferences and their store are still
  // alive, which lets a test try again on the same objects.
  Attempt SaveFailingAt(const fs::path& file, int failAt,
                        const std::function<void(engine::PlayerPrefs&)>& afterSave) {
    {
      SqlitePrefsStore store(file);
      engine::PrefsChanges before;
      for (const auto& [key, value] : kBefore) before.changes.emplace(key, value);
      EXPECT_TRUE(store.Commit(before));
    }
    SqlitePrefsStore store(file);
    engine::PlayerPrefs prefs(store);
    scenario().change(prefs);
    vfs_.Arm(failAt, mode().after, mode().write);
    // Braces evaluate from left to right, so fired() is read after Save has run and before the
    // store closes.
    const Attempt attempt{prefs.Save(), vfs_.fired()};
    afterSave(prefs);
    return attempt;
  }

  void ExpectIntactWithOneOf(const fs::path& file, const engine::PrefsEntries& wanted, int failAt) {
    // Reading back must not run into the fault itself.
    vfs_.Disarm();
    const engine::PrefsEntries loaded = SqlitePrefsStore(file).LoadAll();
    const bool before = loaded == kBefore, after = loaded == wanted;
    EXPECT_TRUE(before || after) << "failing operation " << failAt << " left " << Describe(loaded);
    // The store must not have taken the interrupted save for damage and moved the file to a
    // prefs.db.corrupt- name.
    EXPECT_TRUE(FilesStartingWith(file.parent_path(), "prefs.db.corrupt-").empty())
        << "failing operation " << failAt << " damaged the file";
    EXPECT_EQ(RawDatabase(file).QueryText("PRAGMA integrity_check"), "ok");
  }

  FaultVfs vfs_;
};

TEST_P(SqliteFaultTest, AFailedSaveLeavesTheOldOrTheNewPreferences) {
  // Each round starts with a new folder and moves the fault one operation further. If a save took
  // 12 operations, rounds 1 to 12 would fail in turn, and round 13 would pass untouched and end
  // the loop.
  for (int failAt = 1;; ++failAt) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    const Attempt attempt = SaveFailingAt(file, failAt, [](engine::PlayerPrefs&) {});
    // The connection closes here with the fault still armed, as when the game quits.
    vfs_.Disarm();
    ExpectIntactWithOneOf(file, scenario().after, failAt);
    // The old state is acceptable only after a reported failure; once Save returned true, the new
    // one must be there.
    if (attempt.saved) {
      EXPECT_EQ(SqlitePrefsStore(file).LoadAll(), scenario().after)
          << "a save that reported success was lost at operation " << failAt;
    }
    // Guards the test itself: if the very first fault did not make the save fail, all the rounds
    // would pass without testing anything.
    if (failAt == 1) {
      EXPECT_FALSE(attempt.saved) << "the faults do not reach the file";
    }
    if (!attempt.fired) break;  // past the save's last write
    ASSERT_LT(failAt, 200) << "the save never stops writing";
  }
}

// A failed save must keep its changes pending. The second Save gets no new changes, so the
// expected content can only come from those the first one still held.
TEST_P(SqliteFaultTest, TheNextSaveWritesWhatAFailedOneCouldNot) {
  for (int failAt = 1;; ++failAt) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    bool retried = false;
    const Attempt attempt = SaveFailingAt(file, failAt, [&](engine::PlayerPrefs& prefs) {
      // The storage works again from here on, even in the modes where it would have stayed down.
      vfs_.Disarm();
      retried = prefs.Save();
    });
    EXPECT_TRUE(retried) << "the save after failing operation " << failAt << " failed too";
    EXPECT_EQ(SqlitePrefsStore(file).LoadAll(), scenario().after)
        << "failing operation " << failAt << " lost changes";
    if (!attempt.fired) break;
    ASSERT_LT(failAt, 200) << "the save never stops writing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SqliteFaultTest,
    ::testing::Combine(::testing::ValuesIn(kScenarios), ::testing::ValuesIn(kModes)),
    [](const auto& info) {
      // Gives names such as SetsAndDeletes_OneTornWrite; GoogleTest allows only letters, digits
      // and underscores in them.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A child process saves, reports through a pipe and is then killed with the store still open, so
// no destructor gets to write or tidy up.
TEST(SqliteKillTest, AKilledGameKeepsWhatItSavedAndNothingAfter) {
  TempFolder folder;
  const fs::path file = folder / "prefs.db";
  int saved[2];
  ASSERT_EQ(pipe(saved), 0);

  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    SqlitePrefsStore store(file);
    engine::PlayerPrefs prefs(store);
    prefs.SetInt("COINS", 42);
    const bool ok = prefs.Save();
    // Changed after the save and never saved, so it must be missing from the file at the end.
    prefs.SetInt("UNSAVED", 1);
    const char report = ok ? 'y' : 'n';
    // Sent after Save has returned, so the kill cannot come in the middle of it. _exit leaves
    // without running the exit handlers copied from the parent.
    if (write(saved[1], &report, 1) != 1) _exit(1);
    // The child must not return from here, or it would carry on with the test run as a second
    // copy.
    for (;;) pause();
  }

  char report = 0;
  ASSERT_EQ(read(saved[0], &report, 1), 1);
  kill(game, SIGKILL);
  int status = 0;
  // Waits until the child is really gone and its file locks with it, before the file is opened
  // here.
  waitpid(game, &status, 0);
  close(saved[0]);
  close(saved[1]);

  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(report, 'y');
  EXPECT_EQ(SqlitePrefsStore(file).LoadAll(), (engine::PrefsEntries{{"COINS", 42}}));
}

}  // namespace
}  // namespace platform
