#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared SQL statement: parameters are bound, never spliced into the text.
// Reusable: Run() leaves it reset; after a row loop, call Reset().
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool IsValid() const { return statement_ != nullptr; }

  // Parameters count from 1. The bound text must live until the statement has run.
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, double value);

  // Runs to the end; true when it finished without error. Clears the bindings.
  bool Run();

  // Row by row: Step() is true while a row is there; Done() tells whether it ended well.
  bool Step();
  bool Done() const { return lastResult_ == kDone; }
  void Reset();

  int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_TEXT, ...
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  static constexpr int kDone = 101;  // SQLITE_DONE, without the header here

  sqlite3_stmt* statement_ = nullptr;
  int lastResult_ = 0;
};

}  // namespace platform
