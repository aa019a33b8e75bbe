#pragma once

#include <sqlite3.h>

namespace platform::testing {

// A VFS over the default one that fails the Nth write or sync from the moment it is armed,
// the way SQLite's own tests do. While it lives it is the default VFS, so every connection
// opened meanwhile goes through it.
class FaultVfs {
 public:
  enum class After {
    Recovers,    // only the Nth operation fails
    StaysDown,   // the Nth and every later one fail, as a disk that went away
  };
  enum class Write {
    Nothing,     // a failing write writes nothing
    Torn,        // a failing write writes its first half
  };

  FaultVfs();
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // Counts writes and syncs from zero; the Nth (from 1) fails. 0 counts without failing.
  void Arm(int failAt, After after = After::Recovers, Write write = Write::Nothing);
  void Disarm() { failAt_ = 0; }

  int operations() const { return operations_; }  // writes and syncs since Arm
  bool fired() const { return fired_; }

  struct File;  // one open file; its methods make the VFS's method table

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
  static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result);
  static int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out);
  static FaultVfs& Of(sqlite3_vfs* vfs) { return *static_cast<FaultVfs*>(vfs->pAppData); }

  // Whether the operation that is about to run must fail.
  bool NextFails();

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
  int failAt_ = 0;
  After after_ = After::Recovers;
  Write write_ = Write::Nothing;
  int operations_ = 0;
  bool fired_ = false;
};

}  // namespace platform::testing
