/*
 * Puts a layer between SQLite and the default file system of the process that can act as a disk
 * with no room left. Install registers it as the default VFS during static initialization, and
 * from then on each file opened through it carries the real file behind its own header. Calls are
 * passed on to the real file or the real VFS; only Write may answer by itself, with SQLITE_FULL.
 * FillDiskFromWrite sets the write from which that happens, and the counters it resets tell
 * afterwards what came.
 */
#include "tests/support/DiskThatFills.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace kova::test {

namespace {

// The write number from which the disk is full; 0 means it never is. The counters are shared by
// all open files and are atomic, so connections on several threads can write at once.
std::atomic<long> gFullFrom{0};
std::atomic<long> gWrites{0};
std::atomic<long> gRefused{0};

sqlite3_vfs *gReal = nullptr;
sqlite3_vfs gVfs;
sqlite3_io_methods gMethods;

// The file as the real file system opened it follows this one in the same allocation.
struct File {
  // Must stay the first member: SQLite hands over a sqlite3_file pointer, which is cast back to
  // File.
  sqlite3_file base;
  sqlite3_file *real;
};

sqlite3_file *Real(sqlite3_file *f) {
  return reinterpret_cast<File *>(f)->real;
}

int Close(sqlite3_file *f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
// Each write is counted, even a refused one or one made while no limit is set. From the set number
// on, a write passes only if it ends within the present size of the file. In a file of 8192 bytes,
// 4096 bytes at offset 4096 end at 8192 and are written, while 4096 bytes at offset 8192 would end
// at 12288 and are refused. If the size cannot be read, the write is refused as well.
int Write(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset) {
  const long n = ++gWrites;
  const long from = gFullFrom.load();
  if (from > 0 && n >= from) {
    sqlite3_int64 size = 0;
    if (Real(f)->pMethods->xFileSize(Real(f), &size) != SQLITE_OK || offset + amount > size) {
      ++gRefused;
      return SQLITE_FULL;
    }
  }
  return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file *f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file *f, int flags) {
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file *f, sqlite3_int64 *size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file *f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file *f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file *f, int *out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file *f, int op, void *arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file *f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file *f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file *f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file *f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file *f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file *f, sqlite3_int64 offset, int amount, void **out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file *f, sqlite3_int64 offset, void *page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

int Open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags) {
  File *file = reinterpret_cast<File *>(f);
  // The memory just past the header is there because Install adds the real VFS's file size to
  // szOsFile.
  file->real = reinterpret_cast<sqlite3_file *>(file + 1);
  const int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
  // SQLite closes a file only when its methods are set.
  f->pMethods = file->real->pMethods ? &gMethods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs *, const char *name, int syncDir) {
  return gReal->xDelete(gReal, name, syncDir);
}
int Access(sqlite3_vfs *, const char *name, int flags, int *out) {
  return gReal->xAccess(gReal, name, flags, out);
}
int FullPathname(sqlite3_vfs *, const char *name, int size, char *out) {
  return gReal->xFullPathname(gReal, name, size, out);
}
void *DlOpen(sqlite3_vfs *, const char *name) {
  return gReal->xDlOpen(gReal, name);
}
void DlError(sqlite3_vfs *, int size, char *out) {
  gReal->xDlError(gReal, size, out);
}
void (*DlSym(sqlite3_vfs *, void *handle, const char *symbol))(void) {
  return gReal->xDlSym(gReal, handle, symbol);
}
void DlClose(sqlite3_vfs *, void *handle) {
  gReal->xDlClose(gReal, handle);
}
int Randomness(sqlite3_vfs *, int size, char *out) {
  return gReal->xRandomness(gReal, size, out);
}
int Sleep(sqlite3_vfs *, int microseconds) {
  return gReal->xSleep(gReal, microseconds);
}
int CurrentTime(sqlite3_vfs *, double *out) {
  return gReal->xCurrentTime(gReal, out);
}
int GetLastError(sqlite3_vfs *, int size, char *out) {
  return gReal->xGetLastError ? gReal->xGetLastError(gReal, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out) {
  return gReal->xCurrentTimeInt64(gReal, out);
}

bool Install() {
  // As the program configures SQLite before it starts it.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  // Finding the default VFS initializes SQLite, after which sqlite3_config would be refused, so
  // the setting above has to come first. It must also precede the registration below, or gReal
  // would be this layer itself and its calls would never end.
  gReal = sqlite3_vfs_find(nullptr);
  // Version 2 of the VFS structure is the first with xCurrentTimeInt64, which is passed on without
  // a further check.
  if (!gReal || gReal->iVersion < 2)
    return false;
  std::memset(&gMethods, 0, sizeof gMethods);
  gMethods.iVersion = 3;
  gMethods.xClose = Close;
  gMethods.xRead = Read;
  gMethods.xWrite = Write;
  gMethods.xTruncate = Truncate;
  gMethods.xSync = Sync;
  gMethods.xFileSize = FileSize;
  gMethods.xLock = Lock;
  gMethods.xUnlock = Unlock;
  gMethods.xCheckReservedLock = CheckReservedLock;
  gMethods.xFileControl = FileControl;
  gMethods.xSectorSize = SectorSize;
  gMethods.xDeviceCharacteristics = DeviceCharacteristics;
  gMethods.xShmMap = ShmMap;
  gMethods.xShmLock = ShmLock;
  gMethods.xShmBarrier = ShmBarrier;
  gMethods.xShmUnmap = ShmUnmap;
  gMethods.xFetch = Fetch;
  gMethods.xUnfetch = Unfetch;
  std::memset(&gVfs, 0, sizeof gVfs);
  gVfs.iVersion = 2;
  // SQLite allocates this many bytes for each file it opens: the header first, then the room the
  // real VFS asks for.
  gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
  gVfs.mxPathname = gReal->mxPathname;
  gVfs.zName = "kova-test-disk";
  gVfs.xOpen = Open;
  gVfs.xDelete = Delete;
  gVfs.xAccess = Access;
  gVfs.xFullPathname = FullPathname;
  gVfs.xDlOpen = DlOpen;
  gVfs.xDlError = DlError;
  gVfs.xDlSym = DlSym;
  gVfs.xDlClose = DlClose;
  gVfs.xRandomness = Randomness;
  gVfs.xSleep = Sleep;
  gVfs.xCurrentTime = CurrentTime;
  gVfs.xGetLastError = GetLastError;
  gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes this the default VFS, so connections that name none go through it. SQLite keeps
  // the pointer rather than a copy, which is why gVfs and gMethods have static storage.
  return sqlite3_vfs_register(&gVfs, 1) == SQLITE_OK;
}

// Installed before any test opens a file.
[[maybe_unused]] const bool gInstalled = Install();

} // namespace

// Starts a new count, so n is relative to this call: 1 refuses the very next write that needs
// room, and 0 gives the disk its room back.
void FillDiskFromWrite(long n) {
  gWrites = 0;
  gRefused = 0;
  gFullFrom = n;
}

long WritesSinceDiskArmed() {
  return gWrites.load();
}

long WritesRefusedForAFullDisk() {
  return gRefused.load();
}

} // namespace kova::test
