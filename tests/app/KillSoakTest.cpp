// The game killed at random moments, again and again, each run on the data folder the last
// one left behind: whatever a run saved is there for the next, the preference file always
// opens, the till never loses coins (nothing here spends them) and the event file keeps every
// line a killed run had written. The runs take turns: the automatic player's shift (the
// start-up, the tutorial, the customers and their pay) and a busy script that logs analytics
// events and takes coins, which the demo's shift does not do.
//
// Fifty kills here; MIDNIGHT_KILLS=N asks for more (`./midnight soak` kills a thousand times)
// and MIDNIGHT_KILL_SEED=N picks other moments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "platform/SqlitePrefsStore.h"
#include "support/ChildProcess.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// What a data folder holds between two runs.
struct Keep {
  engine::PrefsEntries prefs;
  std::vector<std::string> eventLines;  // every whole line of analytics.jsonl
  std::string tornTail;                 // bytes after the last newline, from a write cut short
};

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

std::string FileBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

Keep ReadKeep(const fs::path& dataDir) {
  Keep keep;
  if (fs::exists(dataDir / "prefs.db")) keep.prefs = platform::SqlitePrefsStore(dataDir / "prefs.db").LoadAll();
  std::istringstream events(FileBytes(dataDir / "analytics.jsonl"));
  for (std::string line; std::getline(events, line);) {
    if (events.eof()) keep.tornTail = line;
    else keep.eventLines.push_back(line);
  }
  return keep;
}

int IntOf(const engine::PrefsEntries& prefs, const std::string& key) {
  const auto found = prefs.find(key);
  if (found == prefs.end()) return 0;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : 0;
}

bool IsEventLine(const std::string& line) {
  return line.starts_with("{\"id\":\"") && line.ends_with("}") && line.find("\"wallTime\":\"") != std::string::npos;
}

// What a run may do to the folder the last one left: add, change, never lose.
void ExpectNothingLost(const Keep& before, const Keep& after) {
  for (const auto& [key, value] : before.prefs) {
    EXPECT_TRUE(after.prefs.contains(key)) << "the saved " << key << " was lost";
  }
  EXPECT_GE(IntOf(after.prefs, "COINS"), IntOf(before.prefs, "COINS")) << "coins went down without a spend";
  EXPECT_GE(IntOf(after.prefs, "GAME_SESSION_COUNT"), IntOf(before.prefs, "GAME_SESSION_COUNT"));
  ASSERT_GE(after.eventLines.size(), before.eventLines.size()) << "written events were lost";
  for (std::size_t line = 0; line < before.eventLines.size(); ++line) {
    ASSERT_EQ(after.eventLines[line], before.eventLines[line]) << "event line " << line + 1 << " changed";
  }
}

class KillSoakTest : public ::testing::Test {
 protected:
  KillSoakTest() : folder_(test::FreshTestFolder("midnight-kill")), dataDir_(folder_ / "data") {}
  ~KillSoakTest() override { fs::remove_all(folder_); }

  std::vector<std::string> Demo(int seed, int minutes) const {
    return {MIDNIGHT_PROGRAM, "--headless", "--demo", "--demo-minutes", std::to_string(minutes),
            "--data-dir", dataDir_.string(), "--seed", std::to_string(seed)};
  }

  // Events in batches of fifty and a coin after each batch, far longer than any run lives.
  fs::path BusyScript() const {
    const fs::path script = folder_ / "busy.txt";
    std::ofstream out(script);
    for (int round = 0; round < 5000; ++round) {  // far more than a life lets it reach
      for (int event = 0; event < 25; ++event) out << "events log busy_" << round << "\n";
      out << "coins add 1\nwait 0.1\n";
    }
    return script;
  }

  std::vector<std::string> Busy() const {
    return {MIDNIGHT_PROGRAM, "--headless", "--exec", busyScript_.string(), "--data-dir", dataDir_.string()};
  }

  // Runs the game and kills it after `life`; what it said on its error stream.
  std::string RunAndKill(const std::vector<std::string>& arguments, std::chrono::microseconds life) {
    test::ChildProcess game(arguments);
    ::usleep(useconds_t(life.count()));
    game.Kill();
    game.CloseInput();
    game.ReadAll();
    EXPECT_EQ(game.Wait(), -1) << "the run ended before its kill; make its shift longer";
    return game.ReadErrors();
  }

  fs::path folder_;
  fs::path dataDir_;
  fs::path busyScript_ = BusyScript();
};

TEST_F(KillSoakTest, AGameKilledAtAnyMomentKeepsWhatItSaved) {
  const int kills = FromEnvironment("MIDNIGHT_KILLS", 50);
  const int seed = FromEnvironment("MIDNIGHT_KILL_SEED", 18);
  // Under the sanitizers the shop is up after about two seconds, the tutorial pays after
  // about five, and a busy script has written its first batches within a second of starting.
  std::mt19937 random{std::uint32_t(seed)};
  std::uniform_int_distribution<int> demoLife(0, 6'500'000), busyLife(0, 2'500'000);

  Keep last;
  std::set<std::string> ids;
  for (int kill = 1; kill <= kills; ++kill) {
    const bool demo = kill % 2 == 1;
    const std::chrono::microseconds life(demo ? demoLife(random) : busyLife(random));
    SCOPED_TRACE("kill " + std::to_string(kill) + " of " + std::to_string(kills) + " (seed " +
                 std::to_string(seed) + "), of the " + (demo ? "demo" : "busy script") + " after " +
                 std::to_string(life.count()) + " us");
    const std::string errors = RunAndKill(demo ? Demo(kill, 1440) : Busy(), life);
    EXPECT_EQ(errors.find("Preferences:"), std::string::npos) << errors;
    ASSERT_TRUE(SetAsideFiles(dataDir_).empty()) << "the preference file was set aside as damaged";
    Keep now = ReadKeep(dataDir_);
    ExpectNothingLost(last, now);
    if (::testing::Test::HasFatalFailure()) return;
    for (std::size_t line = last.eventLines.size(); line < now.eventLines.size(); ++line) {
      const std::string& text = now.eventLines[line];
      ASSERT_TRUE(IsEventLine(text)) << "event line " << line + 1 << " is torn: " << text;
      ASSERT_TRUE(ids.insert(text.substr(0, text.find("\",\""))).second) << "an event id came twice: " << text;
    }
    last = std::move(now);
  }

  // And the folder still plays a shift to its end.
  const test::ProgramRun finalRun = test::RunProgram(Demo(kills + 1, 2), "");
  EXPECT_EQ(finalRun.exitCode, 0) << finalRun.errors;
  EXPECT_EQ(finalRun.errors.find("Preferences:"), std::string::npos) << finalRun.errors;
  const Keep end = ReadKeep(dataDir_);
  ExpectNothingLost(last, end);
  EXPECT_GT(IntOf(end.prefs, "COINS"), 0) << "no run got as far as the first pay";
  EXPECT_GT(end.eventLines.size(), 0u) << "no run got as far as writing an event";
  EXPECT_GT(IntOf(end.prefs, "GAME_SESSION_COUNT"), IntOf(last.prefs, "GAME_SESSION_COUNT"))
      << "the launch that ran to the end was not counted";
  EXPECT_TRUE(end.tornTail.empty()) << "the event file ends in a torn line: " << end.tornTail;
}

}  // namespace
