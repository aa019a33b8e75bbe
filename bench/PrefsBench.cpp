// Saving one changed preference against the cheapest durable SQLite commit of one row on
// the same disk with the same file settings: what the preference layer adds on top.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Targets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A temporary folder for one run, removed with everything in it on destruction. An empty path
// means it could not be made, and then nothing is deleted. Declare it before the databases opened
// inside it, so that they close first.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "midnight-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    if (!IsMade()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  bool IsMade() const { return !path_.empty(); }
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

// One row written in one transaction by hand: the baseline.
class BareCommit {
 public:
  explicit BareCommit(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The table has to exist before the statements below are prepared, since SQLite compiles them
    // against the schema.
    sqlite3_exec(db_,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
                 " WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    Prepare("BEGIN IMMEDIATE", &begin_);
    Prepare("COMMIT", &commit_);
    Prepare("INSERT INTO prefs(key, type, value) VALUES(?1, 'int', ?2) ON CONFLICT(key) "
            "DO UPDATE SET type = excluded.type, value = excluded.value",
            &upsert_);
  }
  ~BareCommit() {
    // Statements go before their connection: SQLite keeps one closed by close_v2 alive until its
    // last statement is finalised.
    for (sqlite3_stmt* statement : {begin_, commit_, upsert_}) sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
  }

  // The first call inserts the row and later ones update it through the conflict clause, so the
  // table stays at one row however long the run.
  void Write(int value) {
    Run(begin_);
    sqlite3_bind_text(upsert_, 1, "COINS", -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    Run(upsert_);
    Run(commit_);
  }

 private:
  void Prepare(const char* sql, sqlite3_stmt** statement) {
    sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
  }
  static void Run(sqlite3_stmt* statement) {
    // None of the three statements returns rows, so one step completes it, and the reset readies
    // it for the next call.
    sqlite3_step(statement);
    sqlite3_reset(statement);
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// The two alternate, so a slow spell of the disk weighs on both alike.
void BM_PrefsSaveOneChangedKey(benchmark::State& state) {
  ScratchFolder folder;
  if (!folder.IsMade()) {
    state.SkipWithError("cannot make a scratch folder");
    return;
  }
  BareCommit bare(folder / "bare.db");
  platform::SqlitePrefsStore store(folder / "prefs.db");
  engine::PlayerPrefs prefs(store);
  for (int i = 0; i < 30; ++i) prefs.SetInt("KEY_" + std::to_string(i), i);  // a lived-in file
  // Commits the thirty keys before timing, so the first timed save carries one changed key like
  // the rest.
  prefs.Save();

  double saveSeconds = 0, bareSeconds = 0;
  int value = 0;
  for (auto _ : state) {
    ++value;
    const Clock::time_point start = Clock::now();
    bare.Write(value);
    const Clock::time_point bareDone = Clock::now();
    prefs.SetInt("COINS", value);
    prefs.Save();
    const Clock::time_point saveDone = Clock::now();
    bareSeconds += Seconds(bareDone - start);
    saveSeconds += Seconds(saveDone - bareDone);
    // Only the preference half goes into the reported time; the bare half is summed for the
    // comparison below.
    state.SetIterationTime(Seconds(saveDone - bareDone));
  }
  state.counters["bare_commit_us"] = bareSeconds * 1e6 / double(state.iterations());
  bench::SetFloorTime(state, bareSeconds * 1e9 / double(state.iterations()));
  // A ratio of sums, so the iteration count cancels out: 0.055 s of saves over 0.050 s of bare
  // commits gives 1.1, against a target of 1.2.
  bench::SetTargetRatio(state, saveSeconds / bareSeconds, 1.2);
}
BENCHMARK(BM_PrefsSaveOneChangedKey)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
