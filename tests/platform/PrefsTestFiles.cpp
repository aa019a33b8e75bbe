/*
 * Implements the helpers the preference tests use to prepare files and inspect them past the
 * store. Failures to make the folder, open a database or run SQL are reported with ADD_FAILURE,
 * which marks the test failed but lets it go on, so the query helpers still return a value. Each
 * object owns what it opens: the folder or the connection goes with it.
 */
#include "platform/PrefsTestFiles.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace platform::testing {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp replaces the six X's in place, so it needs a writable buffer, and afterwards pattern
  // holds the real name.
  std::string pattern = (fs::temp_directory_path() / "midnight-prefs-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken away the folder's permissions, and without them its entries could not be
  // removed. Errors are ignored, since a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

RawDatabase::RawDatabase(const fs::path& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
}

// SQLite usually hands out a handle even when opening fails, and it must be closed too; closing
// null does nothing.
RawDatabase::~RawDatabase() { sqlite3_close_v2(db_); }

void RawDatabase::Exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (error ? error : "?");
  }
  // The message is allocated by SQLite and freed by its own function, which accepts null when
  // there was no error.
  sqlite3_free(error);
}

std::int64_t RawDatabase::QueryInt(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  // Returned when the query fails or has no row; only the first column of the first row is read.
  std::int64_t value = -1;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    value = sqlite3_column_int64(statement, 0);
  } else {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
  }
  sqlite3_finalize(statement);
  return value;
}

std::string RawDatabase::QueryText(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  std::string value;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    // A NULL column gives a null pointer and becomes an empty string. The text is copied here
    // because finalizing the statement frees it.
    value = text ? reinterpret_cast<const char*>(text) : "";
  } else {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
  }
  sqlite3_finalize(statement);
  return value;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

bool HasLineContaining(const test::LogCapture& log, engine::LogLevel level,
                       std::string_view fragment) {
  for (const engine::LogLine& line : log.Lines()) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace platform::testing
