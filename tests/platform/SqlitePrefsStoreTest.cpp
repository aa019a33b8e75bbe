/*
 * Exercises SqlitePrefsStore on real files in a temporary folder: values are committed through one
 * store and read back through a second, so the checks see what reached the disk. The fixture
 * supplies the path, the list of files moved aside and that fresh reading, while RawDatabase opens
 * the same file outside the store to inspect or prepare it. The parameterised suites run one body
 * over tables of bad files, malformed rows and ways to lose the file. Log captures start after the
 * setup, so that they hold the lines of the step under test.
 */
#include "platform/SqlitePrefsStore.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>

#include "support/LogCapture.h"
#include "platform/PrefsTestFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::FilesStartingWith;
using testing::HasLineContaining;
using testing::RawDatabase;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Builds a batch that only sets keys. A deletion is an entry holding std::nullopt and a full erase
// is the eraseAllFirst flag, so tests that need either fill it in themselves.
engine::PrefsChanges Setting(engine::PrefsEntries entries) {
  engine::PrefsChanges changes;
  for (auto& [key, value] : entries) changes.changes.emplace(key, value);
  return changes;
}

class SqlitePrefsStoreTest : public ::testing::Test {
 protected:
  fs::path file() const { return folder_ / "prefs.db"; }
  // Files moved aside keep the original name and gain a `.corrupt-` suffix, so this prefix finds
  // them but neither prefs.db itself nor its -wal and -shm companions.
  std::vector<fs::path> AsideFiles() const {
    return FilesStartingWith(folder_.path(), "prefs.db.corrupt-");
  }

  // Opens a second store, even while the test's own is still open, so the answer comes from the
  // database and not from anything the first store remembers.
  engine::PrefsEntries Reopened() const { return SqlitePrefsStore(file()).LoadAll(); }

  // Stores are locals of the test bodies, so they close before the fixture and this folder go.
  TempFolder folder_;
};

TEST_F(SqlitePrefsStoreTest, EveryValueComesBackAsStored) {
  // Values at the edges of a conversion: both ends of the 32-bit range, 0.1 with no exact binary
  // form, the sign of zero, infinity, quotes that would end an SQL literal, and an empty key. The
  // string with a NUL needs its explicit length of 3, or it would end after `a`.
  const engine::PrefsEntries stored = {
      {"INT_LOW", std::numeric_limits<std::int32_t>::min()},
      {"INT_HIGH", std::numeric_limits<std::int32_t>::max()},
      {"FLOAT", 0.1f},
      {"FLOAT_NEGATIVE_ZERO", -0.f},
      {"FLOAT_INFINITE", std::numeric_limits<float>::infinity()},
      {"STRING_EMPTY", std::string()},
      {"STRING_WITH_NUL", std::string("a\0b", 3)},
      {"STRING_UTF8", std::string("Pizza \xC3\xA0 la carte")},
      {"STRING_QUOTES", std::string("'); DROP TABLE prefs; --")},
      {"", 7},
  };
  {
    SqlitePrefsStore store(file());
    ASSERT_TRUE(store.Commit(Setting(stored)));
  }
  const engine::PrefsEntries loaded = Reopened();
  // Equal sizes together with the lookups below show that no entry was lost and none was added.
  ASSERT_EQ(loaded.size(), stored.size());
  for (const auto& [key, value] : stored) {
    ASSERT_TRUE(loaded.contains(key)) << key;
    EXPECT_TRUE(engine::SameValue(loaded.at(key), value))
        << key << ": " << engine::DescribeValue(loaded.at(key));
  }
}

TEST_F(SqlitePrefsStoreTest, MissingFolderAndFileAreMadeAndMarkedAsOurs) {
  // Two folder levels are missing, so making only the direct parent would not be enough.
  const fs::path nested = folder_ / "a" / "b" / "prefs.db";
  {
    SqlitePrefsStore store(nested);
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(store.LoadAll().empty());
  }
  ASSERT_TRUE(fs::exists(nested));
  // SQLite keeps both numbers and the WAL mode in the database file, so a separate connection
  // still sees them after the store has closed.
  RawDatabase raw(nested);
  EXPECT_EQ(raw.QueryInt("PRAGMA application_id"), 0x4d534c43);  // "MSLC"
  EXPECT_EQ(raw.QueryInt("PRAGMA user_version"), 1);
  EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePrefsStoreTest, DeletesAndEraseAllReachTheFile) {
  SqlitePrefsStore store(file());
  ASSERT_TRUE(store.Commit(Setting({{"A", 1}, {"B", 2}, {"C", 3}})));

  engine::PrefsChanges deleteB;
  // A null value deletes its key; A and C are not in the batch and therefore stay.
  deleteB.changes.emplace("B", std::nullopt);
  ASSERT_TRUE(store.Commit(deleteB));
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"A", 1}, {"C", 3}}));

  engine::PrefsChanges restart = Setting({{"D", std::string("d")}});
  // The erase comes before the batch's own entries: A and C go, while D from the same commit
  // survives.
  restart.eraseAllFirst = true;
  ASSERT_TRUE(store.Commit(restart));
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"D", std::string("d")}}));
}

TEST_F(SqlitePrefsStoreTest, AKeyMayChangeItsType) {
  SqlitePrefsStore store(file());
  ASSERT_TRUE(store.Commit(Setting({{"K", 1}})));
  // The second commit replaces the row with its type, so K ends as one string entry and not as an
  // int beside a string.
  ASSERT_TRUE(store.Commit(Setting({{"K", std::string("one")}})));
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"K", std::string("one")}}));
}

// Each of these files is moved aside untouched, and the game goes on with a new one.
struct BadFile {
  const char* name;
  // Leaves a finished file at the path, since the test reads its bytes straight afterwards as the
  // reference.
  std::function<void(const fs::path&)> make;
  const char* reason;  // part of the warning
};

// A sound SQLite file whose application_id keeps its default of 0, so it is turned away as another
// program's and not as damaged.
void ForeignDatabase(const fs::path& file) {
  RawDatabase raw(file);
  raw.Exec("CREATE TABLE contacts(name TEXT, phone TEXT);"
           "INSERT INTO contacts VALUES('Ann', '555');");
}

// The application_id is right, but user_version is 2 where the store writes 1, so even a table
// called prefs is not taken over.
void OursFromALaterVersion(const fs::path& file) {
  RawDatabase raw(file);
  raw.Exec(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = 2;"
                       "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);",
                       SqlitePrefsStore::kApplicationId));
}

// Both header numbers are right here; the missing prefs table is what makes the file unusable.
void OursWithoutTheTable(const fs::path& file) {
  RawDatabase raw(file);
  raw.Exec(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = 1;"
                       "CREATE TABLE other(x);",
                       SqlitePrefsStore::kApplicationId));
}

// Our header, then a page of noise where the table's pages should be.
void OursWithDamagedPages(const fs::path& file) {
  {
    // When the last connection closes, SQLite folds the write-ahead log into the main file, so the
    // bytes read after this scope contain the table's pages.
    SqlitePrefsStore store(file);
    engine::PrefsChanges changes;
    // 200 values of 100 characters make at least 20000 bytes, well past the 8192 demanded below.
    for (int i = 0; i < 200; ++i) {
      changes.changes.emplace(fmt::format("KEY_{}", i), std::string(100, 'x'));
    }
    store.Commit(changes);
  }
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 8192u);
  // The first 4096 bytes stay, and with them the header that marks the file as ours. The noise is
  // the same on each run: it starts 7, 38, 69.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = char(i * 31 + 7);
  WriteBytes(file, bytes);
}

const BadFile kBadFiles[] = {
    {"Garbage", [](const fs::path& f) { WriteBytes(f, std::string(4096, '\x5a')); },
     "is not an SQLite database"},
    {"TextFile", [](const fs::path& f) { WriteBytes(f, "COINS=100\n"); },
     "is not an SQLite database"},
    {"ForeignDatabase", ForeignDatabase, "another program"},
    {"OursFromALaterVersion", OursFromALaterVersion, "layout version 2"},
    {"OursWithoutTheTable", OursWithoutTheTable, "cannot be used"},
    {"OursWithDamagedPages", OursWithDamagedPages, "is damaged"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class BadFileTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsMovedAsideUntouchedAndANewFileTakesItsPlace) {
  GetParam().make(file());
  const std::string original = ReadBytes(file());
  // Capturing starts only after the bad file is made, because OursWithDamagedPages opens a store
  // of its own and the test counts exactly one line.
  test::LogCapture log;

  SqlitePrefsStore store(file());
  EXPECT_TRUE(store.isOpen());
  EXPECT_TRUE(store.LoadAll().empty());
  EXPECT_TRUE(store.Commit(Setting({{"COINS", 20}})));

  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // A plain boolean check keeps a mismatch from printing kilobytes of binary data.
  EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the file set aside was changed";
  ASSERT_EQ(log.Lines().size(), 1u);
  const engine::LogLine& warning = log.Lines()[0];
  EXPECT_EQ(warning.level, engine::LogLevel::Warning);
  // The trailing space matters: the path of the file set aside begins with the same characters but
  // goes on with `.corrupt-`, so without the space it would satisfy this check by itself.
  EXPECT_NE(warning.text.find(file().string() + " "), std::string::npos) << warning.text;
  EXPECT_NE(warning.text.find(aside[0].string()), std::string::npos) << warning.text;
  EXPECT_NE(warning.text.find(GetParam().reason), std::string::npos) << warning.text;
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"COINS", 20}}));
}

// GoogleTest wants these names unique and made of letters, digits and underscores, so a `name` in
// the table must not contain spaces.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsStoreTest, AFolderInThePlaceOfTheFileIsMovedAside) {
  fs::create_directory(file());
  test::LogCapture log;
  SqlitePrefsStore store(file());
  EXPECT_TRUE(store.isOpen());
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_TRUE(fs::is_directory(AsideFiles()[0]));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Preferences: the preference file " + file().string() +
                               " is not a regular file; moved it to " + AsideFiles()[0].string() +
                               " and started with empty preferences"));
}

// Permissions do not stop the super-user, so the opening runs as nobody then.
bool OpenedWithoutPrivileges(const fs::path& file) {
  if (geteuid() != 0) return SqlitePrefsStore(file).isOpen();
  // Only the child gives up its privileges, for good; the parent keeps its own for the rest of the
  // test.
  const pid_t child = fork();
  if (child == 0) {
    // The group has to go first: after setuid the process would no longer be allowed to change it.
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    // _exit ends the child here, so it neither carries on with the parent's test nor runs its exit
    // handlers. The answer travels back as the exit status, 0 for opened and 1 for anything else.
    _exit(dropped && SqlitePrefsStore(file).isOpen() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SqlitePrefsStoreTest, AnUnreadableFileIsMovedAside) {
  {
    SqlitePrefsStore store(file());
    store.Commit(Setting({{"COINS", 5}}));
  }
  // Renaming the file and making a new one are rights on the folder, not on the file, so the
  // unprivileged child needs them here.
  fs::permissions(folder_.path(), fs::perms::all);
  fs::permissions(file(), fs::perms::none);

  EXPECT_TRUE(OpenedWithoutPrivileges(file()));
  ASSERT_EQ(AsideFiles().size(), 1u);
  fs::permissions(AsideFiles()[0], fs::perms::owner_read);
  // The entry committed before the permissions were taken away is still there, so the file was
  // moved and not rewritten.
  EXPECT_EQ(SqlitePrefsStore(AsideFiles()[0]).LoadAll(), (engine::PrefsEntries{{"COINS", 5}}));
}

TEST_F(SqlitePrefsStoreTest, TwoFailuresInOneSecondKeepBothFiles) {
  // The two openings follow each other at once, so a name built only from the time in seconds
  // would be the same for both, and the second file would replace the first.
  for (const char* bytes : {"first", "second"}) {
    WriteBytes(file(), bytes);
    SqlitePrefsStore store(file());
  }
  std::vector<std::string> kept;
  for (const fs::path& aside : AsideFiles()) kept.push_back(ReadBytes(aside));
  // The order of the listing is no part of the check, so the contents are sorted before comparing.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

// Rows another tool could have written into our table.
struct BadRow {
  const char* name;
  const char* values;  // SQL values of (key, type, value)
};

// 4294967296 is 2^32 and would turn into 0 if it were simply cut to 32 bits. 1e300 is a valid
// double, but the largest float is about 3.4e38. x'00ff' is a blob literal, not text.
const BadRow kBadRows[] = {
    {"IntHoldingText", "('A', 'int', 'five')"},
    {"IntBeyond32Bits", "('B', 'int', 4294967296)"},
    {"FloatHoldingText", "('C', 'float', 'half')"},
    {"FloatBeyondFloatRange", "('D', 'float', 1e300)"},
    {"FloatHoldingNull", "('E', 'float', NULL)"},
    {"StringHoldingANumber", "('F', 'string', 5)"},
    {"UnknownType", "('G', 'bool', 1)"},
    {"TypeNotText", "('H', 1, 1)"},
    {"KeyNotText", "(x'00ff', 'int', 1)"},
};

void PrintTo(const BadRow& row, std::ostream* out) { *out << row.name; }

class BadRowTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(BadRowTest, IsSkippedWithAWarningAndTheRestLoads) {
  {
    SqlitePrefsStore store(file());
    ASSERT_TRUE(store.Commit(Setting({{"GOOD", 1}})));
  }
  // The temporary connection closes at the end of this statement, before the store opens the file
  // again.
  RawDatabase(file()).Exec(std::string("INSERT INTO prefs VALUES ") + GetParam().values);
  test::LogCapture log;
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"GOOD", 1}}));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(HasLineContaining(log, engine::LogLevel::Warning, "skipped the malformed entry"));
  // One bad row does not condemn the file: it stays in place, unlike a file with damaged pages.
  EXPECT_TRUE(AsideFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, BadRowTest, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsStoreTest, WithoutAFolderTheStoreStaysClosedAndRefusesCommits) {
  // A regular file in the folder's place makes the creation fail for the super-user too, which
  // permissions would not.
  WriteBytes(folder_ / "blocker", "a file where the folder should be");
  test::LogCapture log;
  SqlitePrefsStore store(folder_ / "blocker" / "prefs.db");
  EXPECT_FALSE(store.isOpen());
  EXPECT_TRUE(store.LoadAll().empty());
  EXPECT_FALSE(store.Commit(Setting({{"COINS", 1}})));
  EXPECT_TRUE(
      HasLineContaining(log, engine::LogLevel::Error,
                        "Preferences: cannot make the folder " + (folder_ / "blocker").string()));
}

TEST_F(SqlitePrefsStoreTest, AnEmptyFileIsTakenAsANewOne) {
  // SQLite takes a file of zero bytes for a database with nothing in it yet, so there is nothing
  // to set aside.
  WriteBytes(file(), "");
  {
    SqlitePrefsStore store(file());
    EXPECT_TRUE(store.Commit(Setting({{"A", 1}})));
  }
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"A", 1}}));
}

// Holds the preference file the way a second copy of the game in the middle of a long
// write would: nobody else reads or writes it until this goes.
class ExclusiveHold {
 public:
  // The prefs table must exist already, so a store has to have opened the file before.
  explicit ExclusiveHold(const fs::path& file) : database_(file) {
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read; this locking mode shuts
    // readers out too.
    database_.Exec("PRAGMA locking_mode = EXCLUSIVE");
    database_.Exec("BEGIN EXCLUSIVE");
    // The transaction is never committed, so closing the database rolls HOLDER back, and the tests
    // afterwards find only their own entries.
    database_.Exec("INSERT OR REPLACE INTO prefs(key, type, value) VALUES('HOLDER', 'int', 1)");
  }

 private:
  RawDatabase database_;
};

TEST_F(SqlitePrefsStoreTest, AFileHeldByAnotherProcessIsNeitherMovedNorWritten) {
  ASSERT_TRUE(SqlitePrefsStore(file()).Commit(Setting({{"A", 1}})));
  {
    ExclusiveHold hold(file());
    test::LogCapture log;
    SqlitePrefsStore store(file());
    // Busy is not the same as broken: moving the file would take it away from the process that is
    // writing it, so the store stays closed instead.
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.Commit(Setting({{"B", 2}})));
    EXPECT_TRUE(HasLineContaining(log, engine::LogLevel::Error,
                                  "Preferences: " + file().string() + " is held by another process"));
  }
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"A", 1}}));
}

TEST_F(SqlitePrefsStoreTest, ACommitWhileAnotherProcessHoldsTheFileFailsAndTheNextSucceeds) {
  SqlitePrefsStore store(file());
  // The store opens before the hold begins, so here it is the write that is refused and not the
  // opening.
  ASSERT_TRUE(store.isOpen());
  {
    ExclusiveHold hold(file());
    test::LogCapture log;
    EXPECT_FALSE(store.Commit(Setting({{"A", 1}})));
    EXPECT_TRUE(HasLineContaining(log, engine::LogLevel::Error,
                                  "Preferences: could not write " + file().string()));
  }
  // This is the same store, not a reopened one: a failed commit has to leave it able to write once
  // the file is free.
  EXPECT_TRUE(store.Commit(Setting({{"A", 1}})));
  EXPECT_EQ(Reopened(), (engine::PrefsEntries{{"A", 1}}));
}

// What can become of the file between opening it and a commit; each leaves a commit that
// would store nothing anyone could read.
struct LostFileCase {
  const char* name;
  std::function<void(const fs::path& file)> lose;
  const char* said;
};

class LostFileTest : public SqlitePrefsStoreTest,
                     public ::testing::WithParamInterface<LostFileCase> {};

TEST_P(LostFileTest, EveryLaterCommitFailsAsAnError) {
  SqlitePrefsStore store(file());
  ASSERT_TRUE(store.Commit(Setting({{"A", 1}})));
  // On POSIX an open file outlives its name, so SQLite could go on writing to the lost file
  // without reporting an error; the store has to notice by looking at the path.
  GetParam().lose(file());
  test::LogCapture log;
  EXPECT_FALSE(store.Commit(Setting({{"B", 2}})));
  // The second try shows that the first failure did not make the store start a new file and carry
  // on there.
  EXPECT_FALSE(store.Commit(Setting({{"B", 2}})));
  EXPECT_TRUE(HasLineContaining(log, engine::LogLevel::Error,
                                fmt::format("Preferences: {} {}; nothing was saved",
                                            file().string(), GetParam().said)));
}

const LostFileCase kLostFiles[] = {
    {"Removed", [](const fs::path& file) { fs::remove(file); }, "was removed during the run"},
    {"RemovedWithItsLog",
     [](const fs::path& file) {
       // SQLite keeps the write-ahead log and its shared-memory index beside the database under
       // these suffixes; fs::remove does not throw when one is absent.
       for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
     },
     "was removed during the run"},
    {"ReplacedByAnotherFile",
     [](const fs::path& file) {
       // The new file is made beside the old one and renamed over it, so the path exists
       // throughout and only the file behind it changes.
       WriteBytes(file.string() + ".new", "");
       fs::rename(file.string() + ".new", file);
     },
     "was replaced during the run"},
};

INSTANTIATE_TEST_SUITE_P(Files, LostFileTest, ::testing::ValuesIn(kLostFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
