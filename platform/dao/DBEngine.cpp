#include "platform/dao/DBEngine.h"

#include "platform/dao/Backends.h"
#include "platform/dao/backends/mdb/MdbShadow.h"
#include "platform/dao/backends/sqlite/PrivateCopy.h"
#include "platform/dao/detail/Collation.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Names.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace fs = std::filesystem;

namespace dao {

namespace detail {

struct EngineAccess {
  static Workspace &Ws() { return DBEngine().Workspaces(0); }
  static void Add(Workspace &ws, const std::shared_ptr<Connection> &c) {
    std::erase_if(ws.mConnections, [](const std::weak_ptr<Connection> &w) {
      auto p = w.lock();
      return !p || !p->IsOpen();
    });
    ws.mConnections.push_back(c);
  }
  static std::shared_ptr<Database> Handle(std::shared_ptr<Connection> c) {
    return std::shared_ptr<Database>(new Database(std::move(c)));
  }
};

namespace {

enum class FileKind { Missing, SQLite, Access, Empty, Other };

FileKind Sniff(const std::string &path) {
  std::error_code ec;
  if (!fs::exists(path, ec))
    return FileKind::Missing;
  if (fs::is_directory(path, ec))
    return FileKind::Other;
  // A pipe, socket or device is no database, and reading one could block.
  if (!fs::is_regular_file(path, ec))
    return FileKind::Other;
  std::ifstream in(path, std::ios::binary);
  char head[32] = {};
  in.read(head, sizeof head);
  std::streamsize n = in.gcount();
  if (n == 0)
    return FileKind::Empty;
  if (n >= 16 && std::memcmp(head, "SQLite format 3\0", 16) == 0)
    return FileKind::SQLite;
  if (n >= 19 && (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 ||
                  std::memcmp(head + 4, "Standard ACE DB", 15) == 0))
    return FileKind::Access;
  return FileKind::Other;
}

std::string Key(const std::string &file) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(file, ec);
  return ec ? file : p.string();
}

// Open connections by the canonical path of the SQLite file.
std::map<std::string, std::weak_ptr<Connection>> &Registry() {
  static std::map<std::string, std::weak_ptr<Connection>> registry;
  return registry;
}

std::map<std::string, ConnectHandler> &Handlers() {
  static std::map<std::string, ConnectHandler> handlers;
  return handlers;
}

std::shared_ptr<Connection> Find(const std::string &file) {
  auto it = Registry().find(Key(file));
  if (it == Registry().end())
    return nullptr;
  auto c = it->second.lock();
  return c && c->IsOpen() ? c : nullptr;
}

std::shared_ptr<Connection> OpenSqlite(const std::string &file, const std::string &name,
                                       const std::string &connect, bool readOnly, bool create) {
  // The process keeps no memory statistics of SQLite's (every allocation would take a
  // lock for them); this must come before SQLite starts, and is a no-op afterwards.
  static std::once_flag configured;
  std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
  sqlite3 *db = nullptr;
  // A connection is used by one thread at a time (the layer's own state of it is not
  // shared between threads either), so SQLite takes no lock of its own per call.
  int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | (create ? SQLITE_OPEN_CREATE : 0) |
              SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    if (!readOnly && !create && (rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN))
      return OpenSqlite(file, name, connect, true, false);
    Fail(rc == SQLITE_CANTOPEN ? errFileNotFound : errUnrecognizedFormat, name);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kLockWaitMilliseconds);
  RegisterTextFunctions(db);
  auto conn = std::make_shared<Connection>(db, file, name, connect, readOnly);
  // A closed file is one self-contained file (no write-ahead log beside it).
  char *err = nullptr;
  rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err);
  sqlite3_free(err);
  if (rc != SQLITE_OK) {
    // A file another program holds locked, or one the disk cannot give, is no damaged file.
    const int primary = rc & 0xFF;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_IOERR)
      conn->RaiseSqlite(rc);
    Fail(errUnrecognizedFormat, name);
  }
  if (!readOnly) {
    // A page cache of up to 32 MiB keeps a large import's pages in memory until commit.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-32768",
                 nullptr, nullptr, nullptr);
  }
  Registry()[Key(file)] = conn;
  return conn;
}

bool StartsWithNoCase(const std::string &s, const std::string &prefix) {
  if (s.size() < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

std::mutex gEngineMutex;

// Gives up a compacted copy that failed: the file goes, or an empty file made for it is left
// empty.
void Discard(const std::string &destination, bool madeForIt) {
  std::error_code ec;
  if (madeForIt)
    fs::resize_file(destination, 0, ec);
  else
    fs::remove(destination, ec);
}

} // namespace

std::shared_ptr<Database> OpenForCopy(const std::string &path) {
  auto &ws = EngineAccess::Ws();
  if (Sniff(path) == FileKind::Missing)
    return ws.CreateDatabase(path);
  return ws.OpenDatabase(path);
}

} // namespace detail

void RegisterConnectHandler(const std::string &prefix, ConnectHandler handler) {
  std::lock_guard lock(detail::gEngineMutex);
  detail::Handlers()[prefix] = std::move(handler);
}

std::shared_ptr<Database> Workspace::OpenDatabase(const std::string &path, bool exclusive, bool readOnly,
                                                  const std::string &connect) {
  using namespace detail;
  std::string file = path;
  bool shadow = false;
  // Outside data named by the connect text ("Excel 8.0;") comes through its handler.
  for (const auto &[prefix, handler] : Handlers()) {
    if (!connect.empty() && StartsWithNoCase(connect, prefix)) {
      if (Sniff(path) == FileKind::Missing)
        Fail(errFileNotFound, path);
      static int counter = 0;
      fs::path out = fs::path(mdb::ScratchFolder()) / ("connect-" + std::to_string(++counter) + ".db");
      std::error_code ec;
      fs::remove(out, ec);
      handler(path, connect, out.string());
      auto conn = OpenSqlite(out.string(), path, connect, true, false);
      EngineAccess::Add(*this, conn);
      return EngineAccess::Handle(conn);
    }
  }
  switch (Sniff(path)) {
  case FileKind::Missing:
    Fail(errFileNotFound, path);
  case FileKind::SQLite:
    break;
  case FileKind::Access:
    file = mdb::ShadowOf(path);
    shadow = true;
    break;
  default:
    Fail(errUnrecognizedFormat, path);
  }
  if (auto c = Find(file))
    return EngineAccess::Handle(c);
  // Writes to an Access file's copy are allowed: they stay in the copy.
  auto conn = OpenSqlite(file, path, connect, readOnly && !shadow, false);
  EngineAccess::Add(*this, conn);
  for (int d = 1; d <= mDepth; ++d)
    conn->Savepoint(d);
  return EngineAccess::Handle(conn);
}

std::shared_ptr<Database> Workspace::OpenPrivateCopy(const std::string &path) {
  using namespace detail;
  switch (Sniff(path)) {
  case FileKind::Missing:
    Fail(errFileNotFound, path);
  case FileKind::SQLite:
    break;
  case FileKind::Access:
    return OpenDatabase(path);
  default:
    Fail(errUnrecognizedFormat, path);
  }
  // A file open here must first hold what this process wrote to it.
  if (auto open = Find(path); open && mDepth == 0)
    open->CommitImplicit();
  const std::string file = sqlite::PrivateCopyOf(path);
  if (auto c = Find(file))
    return EngineAccess::Handle(c);
  auto conn = OpenSqlite(file, path, {}, false, false);
  EngineAccess::Add(*this, conn);
  for (int d = 1; d <= mDepth; ++d)
    conn->Savepoint(d);
  return EngineAccess::Handle(conn);
}

std::shared_ptr<Database> Workspace::OpenIfAlreadyOpen(const std::string &path) {
  using namespace detail;
  if (auto c = Find(path))
    return EngineAccess::Handle(c);
  return nullptr;
}

std::shared_ptr<Database> Workspace::CreateDatabase(const std::string &path, const std::string &locale,
                                                    int options) {
  using namespace detail;
  std::error_code ec;
  // An empty file may have been made for the new database (a temporary its caller holds);
  // any other file is refused.
  const fs::file_status status = fs::symlink_status(path, ec);
  const bool madeForIt = fs::is_regular_file(status) && fs::file_size(path, ec) == 0 && !ec;
  if (fs::exists(status) && !madeForIt)
    Fail(errDatabaseExists, path);
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec))
    Fail(errInvalidPath, path);
  auto conn = OpenSqlite(path, path, {}, false, true);
  conn->EnsureMetaTables();
  EngineAccess::Add(*this, conn);
  return EngineAccess::Handle(conn);
}

std::vector<std::shared_ptr<detail::Connection>> Workspace::Live() const {
  std::vector<std::shared_ptr<detail::Connection>> out;
  for (const auto &w : mConnections)
    if (auto c = w.lock(); c && c->IsOpen())
      out.push_back(c);
  return out;
}

void Workspace::BeginTrans() {
  ++mDepth;
  try {
    for (auto &c : Live())
      c->Savepoint(mDepth);
  } catch (...) {
    // A level that could not be begun on every database is not begun on any.
    try {
      EndLevel();
    } catch (...) {
    }
    throw;
  }
}

void Workspace::CommitTrans() {
  if (mDepth == 0)
    detail::Fail(3034,
                 "You tried to commit or rollback a transaction without first beginning a transaction.");
  // A database that refuses leaves the level open: the caller's Rollback undoes it on the
  // databases not yet committed.
  for (auto &c : Live())
    if (c->Depth() >= mDepth)
      c->Release(mDepth);
  --mDepth;
}

void Workspace::Rollback() {
  if (mDepth == 0)
    detail::Fail(3034,
                 "You tried to commit or rollback a transaction without first beginning a transaction.");
  EndLevel();
}

void Workspace::EndLevel() {
  // The level ends on every database, and in the workspace, also when one of them fails to
  // undo it: a level left open would hold every later write of the session, and every
  // database opened later, inside a transaction that is never committed.
  const int depth = mDepth--;
  std::exception_ptr failure;
  for (auto &c : Live()) {
    if (c->Depth() < depth)
      continue;
    try {
      c->RollbackTo(depth);
    } catch (...) {
      if (!failure)
        failure = std::current_exception();
    }
  }
  if (failure)
    std::rethrow_exception(failure);
}

void Workspace::Close() {
  for (auto &c : Live())
    c->Close();
  mConnections.clear();
  mDepth = 0;
}

int Workspace::DatabaseCount() const {
  return static_cast<int>(Live().size());
}

Workspace &DBEngineClass::Workspaces(int index) {
  if (index != 0)
    detail::Fail(errItemNotFound);
  return mWorkspace;
}

void DBEngineClass::CompactDatabase(const std::string &source, const std::string &destination,
                                    const std::string &locale, int options) {
  using namespace detail;
  std::error_code ec;
  // An empty file may have been made for the copy (a temporary its caller holds); any other
  // file is refused.
  const fs::file_status status = fs::symlink_status(destination, ec);
  const bool madeForIt = fs::is_regular_file(status) && fs::file_size(destination, ec) == 0 && !ec;
  if (fs::exists(status) && !madeForIt)
    Fail(errDatabaseExists, destination);
  if (Sniff(source) == FileKind::Missing)
    Fail(errFileNotFound, source);
  if (Sniff(source) != FileKind::SQLite)
    Fail(errUnrecognizedFormat, source);
  std::shared_ptr<Connection> conn = Find(source);
  bool own = !conn;
  if (own)
    conn = OpenSqlite(source, source, {}, true, false);
  else
    conn->CommitImplicit();
  try {
    Statement s = conn->Prepare("VACUUM INTO ?1");
    s.Bind(1, Value(destination));
    conn->Step(s.get());
  } catch (...) {
    if (own)
      conn->Close();
    Discard(destination, madeForIt);
    throw;
  }
  if (own)
    conn->Close();
  // The copy numbers new rows on from its highest stored value. Its journal is kept in
  // memory: a copy cut off by the end of the program is given up as a whole, so no journal of
  // it is left beside it.
  std::shared_ptr<Connection> copy;
  try {
    copy = OpenSqlite(destination, destination, {}, false, false);
    copy->Exec("PRAGMA journal_mode=MEMORY");
    copy->FindTable("");
    copy->ResetAutoNumbersToMax();
    copy->Close();
  } catch (...) {
    if (copy)
      copy->Close();
    Discard(destination, madeForIt);
    throw;
  }
}

DBEngineClass &DBEngine() {
  static DBEngineClass engine;
  return engine;
}

} // namespace dao
