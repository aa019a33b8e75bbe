/*
 * Runs the built program as a child process and judges it from outside, by its exit code, its two
 * output streams and what a later run finds in the same data folder. Most cases feed console
 * commands through standard input and compare the answers. Longer cases keep the child alive, wait
 * for an echoed word to know that the earlier commands have run, and then kill it or disturb its
 * files. An exit code of 0 stands for success, 1 for preferences that could not be saved and 2 for
 * a refused command line or script.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "support/ChildProcess.h"
#include "support/TestFolder.h"

namespace {

using test::ChildProcess;
using test::RunProgram;

// The console's answers without the log's information lines, which services started with
// the scene (the ads manager among them) write in between.
std::string WithoutInfoLines(const std::string& output) {
  std::string answers;
  std::size_t start = 0;
  while (start < output.size()) {
    // A last line without a newline ends at the last character, so it is kept whole and no newline
    // is added. In "[info] a\nx" the first nine characters are dropped and "x" stays.
    const std::size_t end = std::min(output.find('\n', start), output.size() - 1);
    const std::string_view line(output.data() + start, end + 1 - start);
    if (!line.starts_with("[info] ")) answers += line;
    start = end + 1;
  }
  return answers;
}
namespace fs = std::filesystem;

// Gives each test a fresh folder and removes it afterwards, so preferences saved by one test
// cannot reach another.
class ProgramTest : public ::testing::Test {
 protected:
  // The data folder itself is left for the program to make, or for a case to put a file in.
  ProgramTest() : folder(test::FreshTestFolder("midnight-program")), dataDir(folder / "data") {}
  ~ProgramTest() override { std::filesystem::remove_all(folder); }

  // The final "-" makes the program read its commands from standard input. Callers may append
  // further options to the returned list.
  std::vector<std::string> Headless() const {
    return {MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--exec", "-"};
  }

  // Must stay declared before dataDir, which is built from it; members are initialised in the
  // order of declaration.
  std::filesystem::path folder;
  std::filesystem::path dataDir;
};

TEST_F(ProgramTest, SavedPreferenceSurvivesAKillAndAnUnsavedOneDoesNot) {
  {
    ChildProcess game(Headless());
    game.WriteLine("pref set SAVED int 1");
    game.WriteLine("pref save");
    game.WriteLine("pref set UNSAVED int 2");
    // Commands run in the order written, so reading "ready" back proves that the save and the
    // later unsaved set are both done. Killing the child earlier would leave the outcome to
    // chance.
    game.WriteLine("echo ready");
    ASSERT_TRUE(game.ReadUntil("ready"));
    game.Kill();
    EXPECT_EQ(game.Wait(), -1);
  }
  const auto after = RunProgram(Headless(), "pref get SAVED\npref get UNSAVED\n");
  EXPECT_EQ(after.exitCode, 0);
  EXPECT_EQ(after.output, "SAVED = int 1\nUNSAVED absent\n");
}

TEST_F(ProgramTest, AnOrderlyEndSavesEverything) {
  // One run ends by the quit command and the next by the end of its input; both must save.
  EXPECT_EQ(RunProgram(Headless(), "pref set UNSAVED int 2\nquit\n").exitCode, 0);
  EXPECT_EQ(RunProgram(Headless(), "pref set OTHER string at the end\n").exitCode, 0);
  const auto after = RunProgram(Headless(), "pref get UNSAVED\npref get OTHER\ncoins add 5\n");
  EXPECT_EQ(after.output, "UNSAVED = int 2\nOTHER = string \"at the end\"\ncoins = 5\n");
}

// The output but the wall time, the one line that differs from run to run.
std::string WithoutWallTime(const std::string& output) {
  std::string kept;
  std::size_t from = 0;
  while (from < output.size()) {
    // Without a further newline the end is the output's size, and the step past it finishes the
    // loop.
    const std::size_t end = std::min(output.find('\n', from), output.size());
    const std::string line = output.substr(from, end - from);
    // A newline is added even where the last line had none; both outputs are treated alike, so
    // they can still be compared.
    if (line.rfind("Wall time: ", 0) != 0) kept += line + "\n";
    from = end + 1;
  }
  return kept;
}

// Two first launches: each has its own data folder, as a launch after it would not claim
// the same daily reward.
TEST_F(ProgramTest, SameSeedSameRun) {
  const auto demoIn = [](const fs::path& data) {
    return std::vector<std::string>{MIDNIGHT_PROGRAM, "--headless", "--demo", "--demo-minutes", "2",
                                    "--seed", "7", "--data-dir", data.string()};
  };
  const auto first = RunProgram(demoIn(dataDir), "");
  const auto second = RunProgram(demoIn(folder / "second"), "");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  // From the boot through the menu to the shop, as a player goes.
  for (const char* step : {"Start-up, in game time:", "the menu is up after the boot and the splash",
                           "claimed the daily reward", "gave the game five stars", "pressed Play",
                           "the loader opened the shop", "Demo report, in game time:"}) {
    // Only the first run is searched for the steps, as the comparison at the end holds the second
    // to the same text.
    EXPECT_NE(first.output.find(step), std::string::npos) << step << " in " << first.output;
  }
  // The leading newline in these texts requires each to start a line.
  EXPECT_NE(first.output.find("\nDemo: done in "), std::string::npos);
  EXPECT_NE(first.output.find("\nShift report:\n  customers served: "), std::string::npos);
  EXPECT_NE(first.output.find("\nWall time: "), std::string::npos) << "on a line of its own";
  EXPECT_EQ(WithoutWallTime(first.output), WithoutWallTime(second.output));
}

TEST_F(ProgramTest, BadCommandLinesAndScriptsAreRefused) {
  const auto unknownOption = RunProgram({MIDNIGHT_PROGRAM, "--fly"}, "");
  EXPECT_EQ(unknownOption.exitCode, 2);
  const auto unknownSetting = RunProgram({MIDNIGHT_PROGRAM, "--set", "colour=red"}, "");
  EXPECT_EQ(unknownSetting.exitCode, 2);
  const auto missingScript = RunProgram(
      {MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--exec", "/nonexistent"}, "");
  EXPECT_EQ(missingScript.exitCode, 2);
  EXPECT_EQ(missingScript.errors, "error: cannot read the script '/nonexistent'\n");
  // The message about a folder needs the data folder to exist. The test never makes it, so one of
  // the runs must have.
  const auto folderScript =
      RunProgram({MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--exec", dataDir.string()}, "");
  EXPECT_EQ(folderScript.exitCode, 2);
  EXPECT_EQ(folderScript.errors, "error: cannot read the script '" + dataDir.string() + "': it is a folder\n");
  const auto version = RunProgram({MIDNIGHT_PROGRAM, "--version"}, "");
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(version.output.rfind("midnight-slice ", 0), 0u);
}

TEST_F(ProgramTest, ResultsGoToStandardOutputAndErrorsToStandardError) {
  // The unknown command comes last, so the answers before it must still reach standard output
  // although the run ends with 2.
  const auto run = RunProgram(Headless(), "coins add 5\ncoins\ndance\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("coins = 5"), std::string::npos) << run.output;
  EXPECT_EQ(run.errors, "error: unknown command 'dance'\n");
}

TEST_F(ProgramTest, ATinyFrameLengthIsRefusedBeforeItCanHangAWait) {
  // At 1e-9 seconds a frame, one second of game time would take a billion frames.
  const auto run = RunProgram({MIDNIGHT_PROGRAM, "--headless", "--frame-dt", "1e-9", "--exec", "-"}, "wait 1\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.errors, "midnight-slice: --frame-dt needs seconds from 0.0001 to 1\n");
  const auto culture = RunProgram({MIDNIGHT_PROGRAM, "--headless", "--set", "culture=xx-YY"}, "");
  EXPECT_EQ(culture.exitCode, 2);
}

// A script starts at the boot like the game, with the scenes listed; one that means the
// shop names it, and finds the services a boot makes there already.
TEST_F(ProgramTest, AScriptWithoutASceneStartsAtTheBoot) {
  const auto boot = RunProgram(Headless(), "scene\n");
  EXPECT_EQ(boot.exitCode, 0) << boot.output;
  EXPECT_EQ(boot.output.rfind("scene = Boot\nscenes = ", 0), 0u) << boot.output;
  for (const char* name : {"Boot", "Splash", "Menu", "Loading", "Game"}) {
    EXPECT_NE(boot.output.find(name), std::string::npos) << name << " in " << boot.output;
  }
  std::vector<std::string> shop = Headless();
  shop.insert(shop.end(), {"--scene", "Game"});
  const auto run = RunProgram(shop, "scene\ngoto Dough1\naim Dough1\npress pick\nhands\nobjects SoundManager\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Services may log before the first answer, so the information lines go before the start is
  // compared.
  EXPECT_EQ(WithoutInfoLines(run.output).rfind("scene = Game\n", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("SoundManager active"), std::string::npos) << run.output;
  const auto chosen = RunProgram(
      {MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--scene", "Demo", "--exec", "-"}, "scene\n");
  EXPECT_EQ(WithoutInfoLines(chosen.output).rfind("scene = Demo\nscenes = ", 0), 0u) << chosen.output;
}

// Another process in the middle of a long write to the preference file: nobody else reads
// or writes it until this goes.
class ExclusiveHold {
 public:
  // The file must already hold the prefs table, since the insert fails without it; a run of the
  // program has to come first.
  explicit ExclusiveHold(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    // The locking mode is set before the transaction because in write-ahead logging BEGIN
    // EXCLUSIVE alone would still let other connections read.
    for (const char* sql : {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE",
                            "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('HOLDER', 'int', 1)"}) {
      EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
  }
  // The transaction is never committed, so closing rolls it back and HOLDER does not stay in the
  // file.
  ~ExclusiveHold() { sqlite3_close(db_); }
  // A copy would close the same database handle a second time.
  ExclusiveHold(const ExclusiveHold&) = delete;
  ExclusiveHold& operator=(const ExclusiveHold&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

// Ways a run can end up unable to keep its preferences: what is done before it starts
// (kept alive through the run) and what happens to the data folder while it runs.
struct LostSaveCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // A shared_ptr<void> remembers how to destroy what it was made with, so one type can carry a
  // database hold or nothing at all.
  std::function<std::shared_ptr<void>(const fs::path& dataDir)> before;
  std::function<void(const fs::path& dataDir)> during;
  const char* said;  // the line on the error stream that names the cause
};

class LostSaveTest : public ProgramTest, public ::testing::WithParamInterface<LostSaveCase> {};

TEST_P(LostSaveTest, TheRunSaysSoKeepsTheValuesAndEndsWithAFailure) {
  const LostSaveCase& c = GetParam();
  // Declared before the child process, so whatever it holds is released only after the child
  // object is gone.
  const std::shared_ptr<void> kept = c.before(dataDir);
  ChildProcess game(Headless());
  game.WriteLine("pref set KEPT int 7");
  game.WriteLine("echo ready");
  ASSERT_TRUE(game.ReadUntil("ready"));
  // The child has answered and waits for more input here, so the change falls between setting the
  // value and reading it back.
  c.during(dataDir);
  game.WriteLine("pref get KEPT");
  // The end of input is what makes the program finish and try its save at exit.
  game.CloseInput();
  const std::string output = game.ReadAll();
  const int exitCode = game.Wait();
  const std::string errors = game.ReadErrors();
  EXPECT_EQ(exitCode, 1) << errors;
  EXPECT_EQ(output, "KEPT = int 7\n") << "results only, the values still in memory";
  EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
  EXPECT_NE(errors.find("[error] The preferences could not be saved at exit"), std::string::npos) << errors;
}

std::shared_ptr<void> Nothing(const fs::path&) { return nullptr; }
void NothingHappens(const fs::path&) {}

const LostSaveCase kLostSaves[] = {
    {"DatabaseHeldByAnotherProcess",
     [](const fs::path& dataDir) -> std::shared_ptr<void> {
       // This first run creates the database that the hold then locks.
       EXPECT_EQ(RunProgram({MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--exec", "-"},
                            "pref set EARLIER int 1\n")
                     .exitCode,
                 0);
       return std::make_shared<ExclusiveHold>(dataDir / "prefs.db");
     },
     NothingHappens, "is held by another process"},
    {"DataFolderIsAFile",
     [](const fs::path& dataDir) -> std::shared_ptr<void> {
       // The temporary stream closes at the end of the statement, so the file is complete before
       // the program starts.
       std::ofstream(dataDir) << "a file where the folder belongs";
       return nullptr;
     },
     NothingHappens, "[error] Preferences: cannot make the folder"},
    {"DatabaseDeletedDuringTheRun", Nothing,
     [](const fs::path& dataDir) {
       // The two side files belong to write-ahead logging. Removing a file that is not there
       // returns false and does not throw.
       for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) fs::remove(dataDir / name);
     },
     "was removed during the run"},
};

// The cases are copied during static initialisation, so the array has to be defined above this in
// the same file.
INSTANTIATE_TEST_SUITE_P(Causes, LostSaveTest, ::testing::ValuesIn(kLostSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, AHeldDatabaseIsLeftAsItWas) {
  ASSERT_EQ(RunProgram(Headless(), "pref set EARLIER int 1\n").exitCode, 0);
  {
    // The hold lasts only for this block; the directory check and the last run need it released.
    ExclusiveHold hold(dataDir / "prefs.db");
    EXPECT_EQ(RunProgram(Headless(), "pref set LATER int 2\n").exitCode, 1);
  }
  // A locked database must not be taken for a damaged one and set aside under another name.
  for (const auto& entry : fs::directory_iterator(dataDir)) {
    EXPECT_EQ(entry.path().filename().string().find("prefs.db.corrupt"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(RunProgram(Headless(), "pref get EARLIER\npref get LATER\n").output, "EARLIER = int 1\nLATER absent\n");
}

}  // namespace
