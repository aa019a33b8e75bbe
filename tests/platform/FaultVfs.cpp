/*
 * Puts a layer over SQLite's default VFS that can make a chosen write or sync fail. The
 * constructor registers an altered copy of that VFS as the default, and Open gives each file a
 * method table that forwards to the real file. Only Write and Sync consult NextFails, so one count
 * runs across all files of an instance, while reads, locks, truncations and deletions are neither
 * counted nor failed.
 */
#include "platform/FaultVfs.h"

#include <cstring>

namespace platform::testing {

// Each open file: our header, then the real VFS's file right behind it.
struct FaultVfs::File {
  // Must stay the first member: SQLite knows the file by this part, and Of casts its pointer back
  // to the whole File.
  sqlite3_file base;
  FaultVfs* owner;
  // The real file starts at the first byte after this header, in memory that SQLite allocates
  // because szOsFile asks for both sizes.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real(); }

  // Closes the real file only; the memory of both belongs to SQLite.
  static int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
  static int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FaultVfs& owner = *Of(file).owner;
    if (!owner.NextFails()) return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
    // A torn write of 4096 bytes puts 2048 in the file and still reports an error. One byte cannot
    // be halved, so nothing is written.
    if (owner.write_ == FaultVfs::Write::Torn && amount > 1) {
      Real(file)->pMethods->xWrite(Real(file), data, amount / 2, offset);
    }
    return SQLITE_IOERR_WRITE;
  }
  static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
  }
  static int Sync(sqlite3_file* file, int flags) {
    if (Of(file).owner->NextFails()) return SQLITE_IOERR_FSYNC;
    return Real(file)->pMethods->xSync(Real(file), flags);
  }
  static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
  }
  static int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
  }
  static int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
  }
  static int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
  }
  static int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
  }
  static int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
  }
  static int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
  }
  static int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
  }
  static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
  static int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
  }
  static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
  }
  static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
  }
};

namespace {

// The entries follow the field order of sqlite3_io_methods. Version 3 announces the shared-memory
// and fetch entries, which forward without a version check, so the real files must provide them
// too.
const sqlite3_io_methods kMethods = {
    3,
    &FaultVfs::File::Close,
    &FaultVfs::File::Read,
    &FaultVfs::File::Write,
    &FaultVfs::File::Truncate,
    &FaultVfs::File::Sync,
    &FaultVfs::File::FileSize,
    &FaultVfs::File::Lock,
    &FaultVfs::File::Unlock,
    &FaultVfs::File::CheckReservedLock,
    &FaultVfs::File::FileControl,
    &FaultVfs::File::SectorSize,
    &FaultVfs::File::DeviceCharacteristics,
    &FaultVfs::File::ShmMap,
    &FaultVfs::File::ShmLock,
    &FaultVfs::File::ShmBarrier,
    &FaultVfs::File::ShmUnmap,
    &FaultVfs::File::Fetch,
    &FaultVfs::File::Unfetch,
};

}  // namespace

FaultVfs::FaultVfs() : real_(sqlite3_vfs_find(nullptr)) {
  // Copying keeps the entries not replaced below, such as those for time and randomness.
  vfs_ = *real_;
  vfs_.iVersion = 2;  // no xSetSystemCall family: nothing here needs it
  // Room for our header and the real file behind it: a 16-byte header and a 120-byte real file
  // would make 136.
  vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.zName = "midnight-fault";
  vfs_.pAppData = this;
  vfs_.xOpen = &FaultVfs::Open;
  vfs_.xDelete = &FaultVfs::Delete;
  vfs_.xAccess = &FaultVfs::Access;
  vfs_.xFullPathname = &FaultVfs::FullPathname;
  sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through this VFS must be closed first, since they keep a pointer to vfs_.
// Registering the real one again makes it the default once more.
FaultVfs::~FaultVfs() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real_, 1);
}

void FaultVfs::Arm(int failAt, After after, Write write) {
  failAt_ = failAt;
  after_ = after;
  write_ = write;
  operations_ = 0;
  fired_ = false;
}

bool FaultVfs::NextFails() {
  // Counted even when failAt_ is 0, so operations() can tell how many writes and syncs a run
  // makes.
  ++operations_;
  if (failAt_ == 0) return false;
  const bool fails =
      operations_ == failAt_ || (after_ == After::StaysDown && operations_ > failAt_);
  fired_ = fired_ || fails;
  return fails;
}

int FaultVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                   int* outFlags) {
  FaultVfs& self = Of(vfs);
  File& ours = File::Of(file);
  ours.owner = &self;
  const int result = self.real_->xOpen(self.real_, name, ours.real(), flags, outFlags);
  // SQLite calls xClose after a failed open if pMethods is set, so ours is set only when the real
  // file has its own.
  ours.base.pMethods = ours.real()->pMethods ? &kMethods : nullptr;
  return result;
}

int FaultVfs::Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  // The real VFS gets its own pointer, not ours, because our pAppData holds a FaultVfs.
  return Of(vfs).real_->xDelete(Of(vfs).real_, name, syncDir);
}

int FaultVfs::Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return Of(vfs).real_->xAccess(Of(vfs).real_, name, flags, result);
}

int FaultVfs::FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return Of(vfs).real_->xFullPathname(Of(vfs).real_, name, size, out);
}

}  // namespace platform::testing
