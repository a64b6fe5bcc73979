#pragma once
// The process-wide database engine and its workspace 0: opening, creating and compacting
// databases, and transactions over every database open in the workspace.
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"

#include <memory>
#include <string>
#include <vector>

namespace dao {

namespace detail {
class Connection;
struct EngineAccess;
} // namespace detail

class Workspace {
public:
  // Opens a database file: an SQLite database, or an Access file (through a private
  // copy; the Access file itself is never written); the type is told by the content.
  // 3024 when the file is missing, 3343 when it is not a database. A file already open
  // in the process shares its connection.
  std::shared_ptr<Database> OpenDatabase(const std::string &path, bool exclusive = false,
                                         bool readOnly = false, const std::string &connect = {});
  // Opens an outside file the analyst chose without ever writing it: an SQLite database
  // through a private copy of this process (an Access file through its copy as above).
  // What is written goes to the copy, which every later open of the unchanged file shares
  // for the life of the process; a changed file gets a fresh copy. The database's Name is
  // the file's own path. 3024 when the file is missing, 3343 when it is not a database.
  std::shared_ptr<Database> OpenPrivateCopy(const std::string &path);
  // A further handle on an SQLite file already open in the process (by any path naming the
  // same file): it shares the open connection, so it sees what the other handles wrote and
  // have not committed, and closing it leaves them open. Empty when the file is not open.
  std::shared_ptr<Database> OpenIfAlreadyOpen(const std::string &path);
  // Creates a new, empty database file (3204 when a file other than an empty one, made for it,
  // is there). The locale and version options are accepted and ignored.
  std::shared_ptr<Database> CreateDatabase(const std::string &path, const std::string &locale = dbLangGeneral,
                                           int options = 0);

  // Transactions over every database of the workspace; they nest, and they span table
  // creation and deletion. A CommitTrans that fails leaves its level open for Rollback;
  // Rollback ends the level on every database and in the workspace also when undoing it
  // fails somewhere (the failure is raised after).
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  int TransactionDepth() const { return mDepth; }

  // Closes every database opened in the workspace; their objects become invalid (3420).
  void Close();
  int DatabaseCount() const;

private:
  friend class DBEngineClass;
  friend struct detail::EngineAccess;
  Workspace() = default;
  std::vector<std::shared_ptr<detail::Connection>> Live() const;
  // Undoes the innermost level on every database that holds it and ends it.
  void EndLevel();
  std::vector<std::weak_ptr<detail::Connection>> mConnections;
  int mDepth = 0;
};

class DBEngineClass {
public:
  Workspace &Workspaces(int index); // only workspace 0 exists (3265 otherwise)
  std::shared_ptr<Database> OpenDatabase(const std::string &path, bool exclusive = false,
                                         bool readOnly = false, const std::string &connect = {}) {
    return Workspaces(0).OpenDatabase(path, exclusive, readOnly, connect);
  }
  std::shared_ptr<Database> CreateDatabase(const std::string &path, const std::string &locale = dbLangGeneral,
                                           int options = 0) {
    return Workspaces(0).CreateDatabase(path, locale, options);
  }
  // Writes a compacted copy of `source` to `destination`, which must not exist (3204) or be
  // an empty plain file made for the copy (a temporary its caller holds, which is left empty
  // when the copy fails). Auto-numbers start again after the highest stored value in the copy.
  void CompactDatabase(const std::string &source, const std::string &destination,
                       const std::string &locale = {}, int options = 0);

private:
  friend DBEngineClass &DBEngine();
  DBEngineClass() = default;
  Workspace mWorkspace;
};

// The one engine of the process.
DBEngineClass &DBEngine();

} // namespace dao
