/*
 * Keeps preferences in an SQLite database whose connection stays open between calls. Open judges
 * the file by its header and then uses it, makes a new one, or moves a bad one aside and makes a
 * new one; a null `db_` afterwards means that no file could be had. LoadAll and Commit work
 * through the statements that Prepare compiled. Commit first checks that the path still leads to
 * the file RememberFile noted, then writes the whole set of changes as one transaction.
 */
#include "platform/SqlitePrefsStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "platform/PrefsFileCheck.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// How long a commit waits for another process that holds the file (a second copy of the
// game) before it gives up and stays pending.
constexpr int kBusyTimeoutMs = 1000;

// These names are stored in the type column and compared when rows are read, so changing one makes
// the rows already saved under it malformed.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

// Whatever is neither an int nor a float is labelled a string, so another alternative in the
// variant needs its own branch here, in ValueOf and in WriteEntry.
std::string_view TypeName(const engine::PrefValue& value) {
  if (std::holds_alternative<std::int32_t>(value)) return kIntType;
  if (std::holds_alternative<float>(value)) return kFloatType;
  return kStringType;
}

std::optional<engine::PrefValue> IntFrom(const SqliteStatement& row) {
  // The stored type is tested first because SQLite converts on reading: the text "abc" would come
  // back as 0.
  if (row.ColumnType(2) != SQLITE_INTEGER) return std::nullopt;
  const std::int64_t value = row.ColumnInt(2);
  // SQLite integers have 64 bits. 2147483648 is one too many for the entry's 32 and is refused
  // rather than wrapped to a negative number.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return engine::PrefValue(std::int32_t(value));
}

std::optional<engine::PrefValue> FloatFrom(const SqliteStatement& row) {
  if (row.ColumnType(2) != SQLITE_FLOAT) return std::nullopt;
  const double value = row.ColumnDouble(2);
  // A finite number too large for a float, such as 1e39, is refused; an infinity passes and stays
  // one.
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
  return engine::PrefValue(float(value));
}

std::optional<engine::PrefValue> StringFrom(const SqliteStatement& row) {
  if (row.ColumnType(2) != SQLITE_TEXT) return std::nullopt;
  return engine::PrefValue(row.ColumnText(2));
}

// The value of a (key, type, value) row, when the row makes one.
std::optional<engine::PrefValue> ValueOf(const SqliteStatement& row) {
  if (row.ColumnType(0) != SQLITE_TEXT || row.ColumnType(1) != SQLITE_TEXT) return std::nullopt;
  const std::string type = row.ColumnText(1);
  if (type == kIntType) return IntFrom(row);
  if (type == kFloatType) return FloatFrom(row);
  if (type == kStringType) return StringFrom(row);
  return std::nullopt;
}

// A new file's name reaches the disk only once its folder is synced.
void SyncFolder(const fs::path& folder) {
  // The parent path of a bare file name is empty and stands for the current folder.
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(fs::path file) : file_(std::move(file)) { Open(); }

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

engine::PrefsEntries SqlitePrefsStore::LoadAll() {
  engine::PrefsEntries entries;
  if (!db_) return entries;
  while (selectAll_.Step()) {
    if (std::optional<engine::PrefValue> value = ValueOf(selectAll_)) {
      entries.insert_or_assign(selectAll_.ColumnText(0), std::move(*value));
    } else {
      engine::Log::Warning(fmt::format("Preferences: skipped the malformed entry \"{}\" in {}",
                                       selectAll_.ColumnText(0), file_.string()));
    }
  }
  // Step returns false both at the end and on an error, and Done tells them apart. After an error
  // the entries read so far are still returned.
  if (!selectAll_.Done()) {
    engine::Log::Warning(
        fmt::format("Preferences: could not read all of {}: {}", file_.string(), LastError()));
  }
  selectAll_.Reset();
  return entries;
}

bool SqlitePrefsStore::Commit(const engine::PrefsChanges& changes) {
  if (!db_) {
    engine::Log::Error(
        fmt::format("Preferences: {} is not open; nothing was saved", file_.string()));
    return false;
  }
  if (const std::string problem = FileProblem(); !problem.empty()) {
    engine::Log::Error(
        fmt::format("Preferences: {} {}; nothing was saved", file_.string(), problem));
    return false;
  }
  if (Write(changes)) return true;
  // The error is logged before the rollback, which would replace SQLite's message with its own.
  engine::Log::Error(
      fmt::format("Preferences: could not write {}: {}", file_.string(), LastError()));
  // Autocommit is off only inside a transaction. If BEGIN itself failed there is nothing to roll
  // back.
  if (sqlite3_get_autocommit(db_) == 0) rollback_.Run();
  return false;
}

void SqlitePrefsStore::Open() {
  if (!MakeFolder()) return;
  const PrefsFileCheck check = CheckPrefsFile(file_, kApplicationId);
  // For a file judged Ours this is empty until OpenOurs fills it; either way SetAside gets the
  // reason to report.
  std::string problem = check.reason;
  switch (check.verdict) {
    case PrefsFileCheck::Verdict::Missing:
    case PrefsFileCheck::Verdict::Empty:
      CreateFresh();
      return;
    case PrefsFileCheck::Verdict::Ours:
      problem = OpenOurs();
      if (problem.empty()) return;
      // Asked before Close, because the error code it reads lives in the connection.
      if (HeldElsewhere()) {
        // Another copy of the game, most likely: its file is not ours to move.
        engine::Log::Error(fmt::format(
            "Preferences: {} is held by another process ({}); preferences will not be kept",
            file_.string(), LastError()));
        Close();
        return;
      }
      Close();
      break;
    case PrefsFileCheck::Verdict::Unusable:
      break;
  }
  // When the file cannot be moved, no fresh one is made: CreateFresh would open the same bad file
  // in place.
  if (SetAside(problem)) CreateFresh();
}

bool SqlitePrefsStore::MakeFolder() {
  const fs::path folder = file_.parent_path();
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return true;
  fs::create_directories(folder, error);
  if (!error) return true;
  engine::Log::Error(
      fmt::format("Preferences: cannot make the folder {}: {}; preferences will not be kept",
                  folder.string(), error.message()));
  return false;
}

// The layout is checked before Prepare, whose statements compile only if the prefs table is there.
// On a problem the connection may be left open, and Open closes it.
std::string SqlitePrefsStore::OpenOurs() {
  if (!OpenConnection(SQLITE_OPEN_READWRITE)) return "cannot be opened: " + LastError();
  // SQLite falls back to reading only when a file is write-protected, and still reports success.
  // Without this test the trouble would first show at a commit.
  if (sqlite3_db_readonly(db_, "main") == 1) return "cannot be written";
  if (std::string problem = LayoutProblem(); !problem.empty()) return problem;
  if (!Prepare()) return "cannot be used: " + LastError();
  UseDurableLog();
  RememberFile();
  return {};
}

bool SqlitePrefsStore::CreateFresh() {
  if (OpenConnection(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && Initialise() && Prepare()) {
    UseDurableLog();
    SyncFolder(file_.parent_path());
    // Noted once Initialise has committed, when the file is sure to be on the disk.
    RememberFile();
    return true;
  }
  engine::Log::Error(fmt::format("Preferences: cannot create {}: {}; preferences will not be kept",
                                 file_.string(), LastError()));
  Close();
  return false;
}

bool SqlitePrefsStore::SetAside(const std::string& reason) {
  std::string error;
  const std::optional<fs::path> aside = MoveAside(file_, error);
  if (!aside) {
    engine::Log::Error(
        fmt::format("Preferences: the preference file {} {} and cannot be moved aside ({}); "
                    "preferences will not be kept",
                    file_.string(), reason, error));
    return false;
  }
  engine::Log::Warning(
      fmt::format("Preferences: the preference file {} {}; moved it to {} and started "
                  "with empty preferences",
                  file_.string(), reason, aside->string()));
  return true;
}

bool SqlitePrefsStore::OpenConnection(int flags) {
  // Even a failed open usually leaves a handle in `db_`. LastError takes the reason from it, and
  // the caller must Close it.
  if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // This setting belongs to the connection and is not stored in the file, so it is made at each
  // opening.
  return Exec("PRAGMA synchronous = FULL");
}

// What makes an SQLite file with our id unfit, checked before anything is written to it.
std::string SqlitePrefsStore::LayoutProblem() {
  SqliteStatement check(db_, "PRAGMA quick_check");
  if (!check.IsValid() || !check.Step()) return "is damaged: " + LastError();
  // A sound database answers with the single row "ok"; otherwise the first row describes the first
  // problem found.
  if (const std::string verdict = check.ColumnText(0); verdict != "ok") {
    return "is damaged: " + verdict;
  }
  SqliteStatement version(db_, "PRAGMA user_version");
  if (!version.IsValid() || !version.Step()) return "is damaged: " + LastError();
  const std::int64_t layout = version.ColumnInt(0);
  if (layout == 0) {
    // Its making was cut short before the first commit: nothing in it to keep.
    SqliteStatement tables(db_, "SELECT count(*) FROM sqlite_schema");
    // A file of version 0 that does hold tables falls through to the version test and is refused,
    // as 0 is not 1.
    if (tables.IsValid() && tables.Step() && tables.ColumnInt(0) == 0) {
      return Initialise() ? std::string() : "cannot be written: " + LastError();
    }
  }
  if (layout != kLayoutVersion) {
    return fmt::format("has layout version {}, this game reads {}", layout, kLayoutVersion);
  }
  return {};
}

// The id goes into the header with the table in one commit of the rollback journal, before
// the write-ahead log is switched on, so the id is in the file itself from the first commit.
bool SqlitePrefsStore::Initialise() {
  // The id is written as a signed decimal, 0x4d534c43 as 1297304643. The value column has no
  // declared type, so SQLite keeps what WriteEntry binds as it is: a float 2.0 stays a float, as
  // FloatFrom demands.
  const std::string sql = fmt::format(
      "BEGIN;"
      "PRAGMA application_id = {};"
      "PRAGMA user_version = {};"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
      " WITHOUT ROWID;"
      "COMMIT;",
      std::int32_t(kApplicationId), kLayoutVersion);
  if (Exec(sql.c_str())) return true;
  // Execution stops at the first statement that fails, which can leave the transaction open.
  if (sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
  return false;
}

// Without the log a commit still is durable (rollback journal, full syncs), only slower.
void SqlitePrefsStore::UseDurableLog() {
  SqliteStatement journal(db_, "PRAGMA journal_mode = WAL");
  if (journal.IsValid() && journal.Step() && journal.ColumnText(0) == "wal") return;
  engine::Log::Warning(fmt::format("Preferences: {} stays without its write-ahead log: {}",
                                   file_.string(), LastError()));
}

bool SqlitePrefsStore::Prepare() {
  // Takes the write lock at once, so the wait for another process comes before any change is made.
  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  upsert_ = SqliteStatement(db_,
                            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                            "value = excluded.value");
  erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
  eraseAll_ = SqliteStatement(db_, "DELETE FROM prefs");
  selectAll_ = SqliteStatement(db_, "SELECT key, type, value FROM prefs");
  for (const SqliteStatement* statement :
       {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_, &selectAll_}) {
    if (!statement->IsValid()) return false;
  }
  return true;
}

// The statements are finalised first, since SQLite keeps a closed connection alive while any of
// its statements remain. Closing a null handle does nothing, so a store that never opened can come
// here too.
void SqlitePrefsStore::Close() {
  for (SqliteStatement* statement :
       {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_, &selectAll_}) {
    *statement = SqliteStatement();
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqlitePrefsStore::Write(const engine::PrefsChanges& changes) {
  if (!begin_.Run()) return false;
  // Erasing goes before the changes, or it would take the new entries with it.
  if (changes.eraseAllFirst && !eraseAll_.Run()) return false;
  for (const auto& [key, value] : changes.changes) {
    // A change without a value means that the key is to be deleted.
    const bool written = value ? WriteEntry(key, *value) : erase_.Bind(1, key).Run();
    if (!written) return false;
  }
  return commit_.Run();
}

bool SqlitePrefsStore::WriteEntry(const std::string& key, const engine::PrefValue& value) {
  // The bound texts are not copied. The key, the value and the type names all outlive the Run
  // below, which drops the bindings.
  upsert_.Bind(1, key).Bind(2, TypeName(value));
  // Each kind is bound as the storage type its reader expects. Widening a float to a double is
  // exact, so the same float comes back.
  std::visit(
      [this](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::string>) upsert_.Bind(3, std::string_view(held));
        else if constexpr (std::is_same_v<Held, float>) upsert_.Bind(3, double(held));
        else upsert_.Bind(3, std::int64_t(held));
      },
      value);
  return upsert_.Run();
}

bool SqlitePrefsStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePrefsStore::HeldElsewhere() const {
  // The low byte of an extended code is its primary code: 517, a kind of busy, gives 5, which is
  // SQLITE_BUSY.
  const int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_OK;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

void SqlitePrefsStore::RememberFile() {
  struct stat status {};
  if (::stat(file_.c_str(), &status) != 0) return;
  device_ = status.st_dev;
  inode_ = status.st_ino;
}

std::string SqlitePrefsStore::FileProblem() const {
  struct stat status {};
  if (::stat(file_.c_str(), &status) != 0) return "was removed during the run";
  // An inode number is unique only within its device, so both are compared.
  if (status.st_dev != device_ || status.st_ino != inode_) return "was replaced during the run";
  return {};
}

std::string SqlitePrefsStore::LastError() const {
  // An open leaves a null handle only when SQLite cannot allocate one.
  return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

}  // namespace platform
