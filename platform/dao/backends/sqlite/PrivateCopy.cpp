#include "platform/dao/backends/sqlite/PrivateCopy.h"

#include "platform/dao/Constants.h"
#include "platform/dao/backends/mdb/MdbShadow.h"
#include "platform/dao/detail/Connection.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace fs = std::filesystem;

namespace dao::sqlite {

namespace {

std::mutex gMutex;

std::map<std::string, std::string> &Copies() {
  static std::map<std::string, std::string> copies;
  return copies;
}

// Copies the committed content of `source` into the new file `destination` through
// SQLite's backup, which reads one consistent snapshot; false when it could not be read.
bool Snapshot(const std::string &source, const std::string &destination) {
  sqlite3 *from = nullptr, *to = nullptr;
  bool ok = sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_open_v2(destination.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                SQLITE_OK;
  if (ok) {
    sqlite3_busy_timeout(from, 5000);
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
  }
  // The copy is an ordinary file of its own: no write-ahead log carried over.
  if (ok)
    ok = sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close_v2(to);
  sqlite3_close_v2(from);
  return ok;
}

} // namespace

std::string PrivateCopyOf(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    detail::Fail(errFileNotFound, path);
  std::error_code ec;
  const std::string canonical = fs::weakly_canonical(path, ec).string();
  const std::string key = canonical + "|" + std::to_string(st.st_size) + "|" + std::to_string(st.st_mtim.tv_sec) +
                          "." + std::to_string(st.st_mtim.tv_nsec);
  std::lock_guard lock(gMutex);
  if (auto it = Copies().find(key); it != Copies().end() && fs::exists(it->second, ec))
    return it->second;
  // Numbered by a count that only rises, so a key copied again never takes the file of a copy
  // still in use.
  static long made = 0;
  const fs::path out = fs::path(mdb::ScratchFolder()) / ("private-" + std::to_string(++made) + ".db");
  fs::remove(out, ec);
  if (!Snapshot(canonical, out.string())) {
    fs::remove(out, ec);
    detail::Fail(errUnrecognizedFormat, path);
  }
  Copies()[key] = out.string();
  return out.string();
}

} // namespace dao::sqlite
