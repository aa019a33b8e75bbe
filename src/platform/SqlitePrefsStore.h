#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "platform/SqliteStatement.h"

struct sqlite3;

namespace platform {

// The preference file: an SQLite database holding one table (key, type, value) and our
// application id in its header. Written through a write-ahead log with full syncs, so a
// commit that returned true survives a crash or a power cut.
//
// Opening never fails loudly: a missing file is made (with its folder); a file that cannot
// be read, is not an SQLite database, is not ours or is damaged is renamed aside with a
// time stamp and the game starts with empty preferences, saying so in a warning. Rows that
// do not make a valid entry are skipped with a warning. When no file can be had at all, or
// another process holds it, the store stays closed: it loads nothing and refuses every
// commit. A commit is refused too, as an error, once the file it opened was removed or
// replaced, since writing to it would store nothing anyone can read.
class SqlitePrefsStore : public engine::PrefsStore {
 public:
  // "MSLC": marks the database as this game's.
  static constexpr std::uint32_t kApplicationId = 0x4d534c43;
  static constexpr int kLayoutVersion = 1;

  explicit SqlitePrefsStore(std::filesystem::path file);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  engine::PrefsEntries LoadAll() override;
  bool Commit(const engine::PrefsChanges& changes) override;

  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void Open();
  bool MakeFolder();
  std::string OpenOurs();  // what is wrong with the file, empty when it is good
  bool CreateFresh();
  bool SetAside(const std::string& reason);
  bool OpenConnection(int flags);
  std::string LayoutProblem();
  bool Initialise();
  void UseDurableLog();
  bool Prepare();
  void Close();

  bool Write(const engine::PrefsChanges& changes);
  bool WriteEntry(const std::string& key, const engine::PrefValue& value);
  bool Exec(const char* sql);
  std::string LastError() const;
  bool HeldElsewhere() const;
  void RememberFile();
  std::string FileProblem() const;  // what became of the opened file, empty when it is there

  std::filesystem::path file_;
  // The opened file as the system knows it, to notice its removal or replacement.
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  sqlite3* db_ = nullptr;
  SqliteStatement begin_, commit_, rollback_, upsert_, erase_, eraseAll_, selectAll_;
};

}  // namespace platform
