/*
 * Owns one prepared SQLite statement and finalises it when destroyed. A caller binds values and
 * calls Run, or calls Step and reads columns row by row, then Reset. A statement that fails to
 * compile is held as null.
 */
#include "platform/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace platform {

static_assert(SQLITE_DONE == 101);

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  // The flag tells SQLite that the statement will be kept and reused for long.
  if (sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), lastResult_(other.lastResult_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this test a move onto itself would finalise the statement and then keep the dead
  // pointer.
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
    lastResult_ = other.lastResult_;
  }
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until Reset.
  sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_STATIC);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
  return *this;
}

bool SqliteStatement::Run() {
  // Any rows are stepped over, as only the final result counts.
  while (Step()) {
  }
  const bool finished = Done();
  // Runs after a failure too, so the statement can be bound and run again; the outcome is saved
  // first.
  Reset();
  return finished;
}

bool SqliteStatement::Step() {
  lastResult_ = sqlite3_step(statement_);
  return lastResult_ == SQLITE_ROW;
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  // A reset alone keeps the bindings, and with them pointers to texts that may be gone by the next
  // run.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its length, because the fetch may convert the value and change its
  // size. Using the length keeps zero bytes inside the text; a NULL gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, std::size_t(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

}  // namespace platform
