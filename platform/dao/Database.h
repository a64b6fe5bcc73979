#pragma once
// An open database: its table definitions, recordsets over its tables and queries, and
// statements executed on it. Every handle on one file shares the file's one connection.
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

namespace detail {
class Connection;
struct EngineAccess;
} // namespace detail

class Database : public std::enable_shared_from_this<Database> {
public:
  ~Database();
  Database(const Database &) = delete;
  Database &operator=(const Database &) = delete;

  // The file's path as it was opened (an Access file's own path, not its shadow).
  const std::string &Name() const;
  const std::string &Connect() const;
  // False for a file opened read-only, and for one this user may not write (or on a read-only
  // disk), which SQLite opens for reading alone.
  bool Updatable() const;

  TableDefCollection &TableDefs();
  TableDef &TableDefs(std::string_view name) { return TableDefs()[name]; }
  TableDef &TableDefs(int index) { return TableDefs()[index]; }
  std::shared_ptr<TableDef> CreateTableDef(std::string name = {});

  // A table name opens a table-type recordset (default), anything else is a query
  // (dynaset by default). Values from outside go as `params` for the `?` marks.
  std::shared_ptr<Recordset> OpenRecordset(std::string_view source, int type = dbOpenDefault,
                                           int options = 0);
  std::shared_ptr<Recordset> OpenRecordset(std::string_view sql, const std::vector<dao::Value> &params,
                                           int type = dbOpenDefault, int options = 0);

  void Execute(std::string_view sql, int options = 0);
  void Execute(std::string_view sql, const std::vector<dao::Value> &params, int options = 0);
  long RecordsAffected() const;

  // Runs `work` with the undo journal of this file's changes and its sorts kept in memory, so
  // that work taken back whole needs no room on the disk; the journal is on the disk again
  // after it. Outside a transaction only: one begun keeps its journal where it is.
  void RunWithUndoInMemory(const std::function<void()> &work);

  // Closes this handle; the file closes with its last handle.
  void Close();
  bool IsOpen() const;

private:
  friend class Workspace;
  friend struct detail::EngineAccess;
  friend class TableDefCollection;
  friend class TableAppender;
  friend class QueryReader;
  friend struct StoredValueAccess;
  friend struct StoredPagesAccess;
  explicit Database(std::shared_ptr<detail::Connection> conn);
  detail::Connection &Conn() const;

  std::shared_ptr<detail::Connection> mConn;
  std::unique_ptr<TableDefCollection> mTableDefs;
  std::vector<std::weak_ptr<Recordset>> mRecordsets;
  long mRecordsAffected = 0;
};

} // namespace dao
