#include "platform/dao/DatabaseFiles.h"

#include "platform/dao/detail/Collation.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string &path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Bytes 18 and 19 of an SQLite header are 2 for a file in write-ahead mode; a file that is
// no SQLite database gives false.
// Only a plain file is read: opening a FIFO to read would wait for a writer for good.
bool ReadHeader(const std::string &path, bool &sqlite, bool &writeAhead) {
  sqlite = writeAhead = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return false;
  struct stat st {};
  char head[20] = {};
  const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const ssize_t got = plain ? ::pread(fd, head, sizeof head, 0) : -1;
  ::close(fd);
  sqlite = got == static_cast<ssize_t>(sizeof head) && std::memcmp(head, "SQLite format 3\0", 16) == 0;
  writeAhead = sqlite && (head[18] == 2 || head[19] == 2);
  return sqlite;
}

// A journal that holds no transaction: empty, or with its header cleared.
bool JournalIsSpent(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[8] = {};
  in.read(head, sizeof head);
  for (std::streamsize i = 0; i < in.gcount(); ++i)
    if (head[i] != 0)
      return false;
  return true;
}

class Connection {
public:
  explicit Connection(const std::string &path) {
    mRc = sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE, nullptr);
    if (mRc == SQLITE_OK) {
      sqlite3_extended_result_codes(mDb, 1);
      sqlite3_busy_timeout(mDb, 2000);
      detail::RegisterTextFunctions(mDb);
    }
  }
  ~Connection() { sqlite3_close_v2(mDb); }
  Connection(const Connection &) = delete;
  Connection &operator=(const Connection &) = delete;

  bool Ok() const { return mRc == SQLITE_OK; }
  bool ReadOnly() const { return mDb && sqlite3_db_readonly(mDb, "main") == 1; }
  // Runs `sql`; the first column of its last row goes to `text`.
  bool Run(const char *sql, std::string *text = nullptr) {
    sqlite3_stmt *s = nullptr;
    mRc = sqlite3_prepare_v2(mDb, sql, -1, &s, nullptr);
    while (mRc == SQLITE_OK && (mRc = sqlite3_step(s)) == SQLITE_ROW) {
      if (text) {
        const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        *text = value ? value : "";
      }
      mRc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    if (mRc == SQLITE_DONE)
      mRc = SQLITE_OK;
    return mRc == SQLITE_OK;
  }
  SettleResult Failure() const {
    const int primary = mRc & 0xff;
    const std::string words = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(mRc);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
      return {SettleOutcome::InUse, words};
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
      return {SettleOutcome::ReadOnly, words};
    return {SettleOutcome::Failed, words};
  }

private:
  sqlite3 *mDb = nullptr;
  int mRc = SQLITE_OK;
};

} // namespace

std::vector<std::string> DatabaseSideFiles(const std::string &path) {
  std::vector<std::string> found;
  for (const char *suffix : {"-journal", "-wal", "-shm"})
    if (Exists(path + suffix))
      found.push_back(path + suffix);
  return found;
}

SettleResult SettleDatabaseFile(const std::string &path) {
  bool sqlite = false, writeAhead = false;
  if (!ReadHeader(path, sqlite, writeAhead) || (!writeAhead && DatabaseSideFiles(path).empty()))
    return {};
  Connection db(path);
  if (!db.Ok())
    return db.Failure();
  if (db.ReadOnly())
    return {SettleOutcome::ReadOnly, "the file may only be read"};
  // The first read rolls a hot journal back, or opens the log of a file in write-ahead mode.
  std::string mode;
  if (!db.Run("PRAGMA journal_mode", &mode))
    return db.Failure();
  if (mode == "wal") {
    std::string busy;
    if (!db.Run("PRAGMA wal_checkpoint(TRUNCATE)", &busy))
      return db.Failure();
    if (!db.Run("PRAGMA journal_mode=DELETE", &mode))
      return db.Failure();
    if (mode == "wal")
      return {SettleOutcome::InUse, "another connection keeps the file in write-ahead mode"};
  }
  // Under the exclusive lock no program is in a transaction, so a journal still there is a
  // spent one that nobody needs; it goes, so that it cannot be taken for the next file's.
  if (!db.Run("BEGIN EXCLUSIVE"))
    return db.Failure();
  if (Exists(path + "-journal") && JournalIsSpent(path + "-journal")) {
    std::error_code ec;
    fs::remove(path + "-journal", ec);
  }
  if (!db.Run("COMMIT"))
    return db.Failure();
  return {};
}

} // namespace dao
