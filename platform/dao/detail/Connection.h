#pragma once
// One open database file of the process: the SQLite connection, its cached statements,
// the table schema as the layer describes it (DAO types, indexes, auto-numbers), and the
// transaction state. Every Database handle on the file shares it.
#include "platform/dao/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao::detail {

struct FieldMeta {
  std::string name;
  int type = 10;
  long size = 0;
  long attributes = 0;
  bool allowZeroLength = true;
  bool required = false;
  bool autoIncrement() const { return (attributes & 16) != 0; }
};

struct IndexMeta {
  std::string name;
  std::string physical;                             // SQLite index name; empty for none
  std::vector<std::pair<std::string, bool>> fields; // name, descending
  bool primary = false;
  bool unique = false;
  bool ignoreNulls = false;
  bool required = false;
};

// One row of the layer's own description of a field (MSysDaoFields).
struct DescribedField {
  std::string name;
  int type;
  long size, attributes;
  bool allowZeroLength, required;
};

// The fields of the layer's description of fields (MSysDaoFields) that a table's description is
// made of, as it reads them; the next auto-numbers kept beside them are not.
inline constexpr const char *kDescribedFieldColumns =
    "TableName, FieldName, Type, Size, Attributes, AllowZeroLength, Required";
// The fields of the layer's description of indexes (MSysDaoIndexes), as it reads them.
inline constexpr const char *kDescribedIndexColumns =
    "TableName, IndexName, PhysicalName, Fields, IsPrimary, IsUnique, IgnoreNulls, Required";
// Whether the layer's note of the file (MSysDaoDb) says it was written with another tool first.
inline constexpr const char *kMadeElsewhereQuery =
    "SELECT count(*) FROM MSysDaoDb WHERE Name = 'MadeElsewhere'";

struct TableMeta {
  std::string name;
  std::vector<FieldMeta> fields;
  std::vector<IndexMeta> indexes;
  // Next auto-number per field position (loaded when first needed).
  std::map<int, std::int64_t> nextAuto;
  bool autoLoaded = false;
  // Which description of the connection's this is: a table described anew gets another number,
  // one taken as it was described before keeps its own.
  long described = 0;
  int FieldIndex(std::string_view name) const;
  const IndexMeta *FindIndex(std::string_view name) const;
};

// A prepared statement borrowed from the connection's cache; reset on return.
class Statement {
public:
  // `borrowed` counts the connection's statements in use, so its cache never finalizes
  // one of them while a caller still holds it.
  Statement(sqlite3_stmt *s, int *borrowed = nullptr) : mStmt(s), mBorrowed(borrowed) {
    if (mBorrowed)
      ++*mBorrowed;
  }
  ~Statement();
  Statement(const Statement &) = delete;
  Statement(Statement &&o) noexcept : mStmt(o.mStmt), mBorrowed(o.mBorrowed) {
    o.mStmt = nullptr;
    o.mBorrowed = nullptr;
  }
  sqlite3_stmt *get() const { return mStmt; }
  // `stored`: the value is already what its column stores (ToStorage), so numbers go
  // exactly as they are. `kept`: the caller keeps `v` unchanged until the statement is
  // reset, so a text is bound without a copy.
  void Bind(int i, const Value &v, bool stored = false, bool kept = false);
  void BindAll(const std::vector<Value> &values);
  Value Column(int i) const;

private:
  sqlite3_stmt *mStmt;
  int *mBorrowed;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
  Connection(sqlite3 *db, std::string file, std::string name, std::string connect, bool readOnly);
  ~Connection();

  sqlite3 *db() const { return mDb; }
  const std::string &File() const { return mFile; }
  const std::string &Name() const { return mName; }
  const std::string &Connect() const { return mConnect; }
  bool ReadOnly() const { return mReadOnly; }
  bool IsOpen() const { return mDb != nullptr; }
  void CheckOpen() const; // 3420 when closed

  // Cached prepared statement (3078/3061/3075 ... on errors in the text).
  Statement Prepare(const std::string &sql);
  // A one-off statement, not cached.
  sqlite3_stmt *PrepareRaw(const std::string &sql);
  void Exec(const std::string &sql);
  // Steps a statement; raises the mapped error on failure. True while rows come.
  bool Step(sqlite3_stmt *s, std::string_view table = {});
  [[noreturn]] void RaiseSqlite(int rc, std::string_view table = {}, std::string_view sql = {});

  // Every write goes through here first: counts it for the failure injection, refuses
  // read-only files and opens the layer's implicit transaction when none is open.
  void BeginWrite();
  void CommitImplicit();
  // Reads of open recordsets share one read transaction of the layer, so SQLite does not
  // lock and check the file again for every statement.
  void BeginRead();
  // One call of the caller's that looks tables up (a recordset opened, a query begun): the
  // layer's description is checked against SQLite once for all its look-ups, and outside a
  // transaction they and the statement read under one lock of the file, in a read transaction
  // of the call's own that ends with it. A read or write of the layer's batch within the call
  // takes that transaction over as its own.
  class StatementScope {
  public:
    explicit StatementScope(Connection &c);
    ~StatementScope();
    StatementScope(const StatementScope &) = delete;
    StatementScope &operator=(const StatementScope &) = delete;

  private:
    Connection &mConn;
  };
  // Ends the layer's transaction when no recordset is open any more: what was written is
  // then in the file for anyone who copies or opens it.
  void EndBatchIfIdle();
  // Runs `work` with the undo journal of this file's changes and its sorts kept in memory, so
  // that work taken back whole needs no room on the disk; the journal is on the disk again
  // after it. Outside a transaction only: one begun keeps its journal where it is.
  void RunWithUndoInMemory(const std::function<void()> &work);
  int openCursors = 0;
  void Savepoint(int depth);
  void Release(int depth);
  // Ends the level `depth` and those inside it, also when SQLite already undid the
  // transaction or undoing fails (the failure is raised after).
  void RollbackTo(int depth);
  int Depth() const { return mDepth; }

  // Schema as the layer describes it.
  TableMeta *FindTable(std::string_view name);
  TableMeta &Table(std::string_view name); // 3078 when missing
  std::vector<std::string> TableNames();
  void InvalidateSchema();
  // The description is made anew where the file may have changed without the layer seeing it:
  // another program committed to the file since the last whole description, or SQLite counted a
  // structure change the layer did not make. Otherwise it stays as it is.
  void RefreshSchema();
  // Describes this file's tables as `other` describes its own, without reading their
  // descriptions from this file: for a file that describes its tables as the other's does (see
  // StoredPages::DescribeTheSecondAsTheFirst). The auto-number counters are this file's own, read when
  // first needed.
  void DescribeAs(Connection &other);
  // A structure change of the layer's begins (inside its transaction, before its first
  // statement): a change SQLite counted since the last description is another program's, and
  // the whole schema is then described anew. Until it ends, what SQLite counts is the change's
  // own: the transaction holds the file.
  void BeginSchemaChange();
  void EndSchemaChange();
  // The structure of one table changed through the layer: only that table is described anew.
  void InvalidateTable(std::string_view name);
  long SchemaVersion() const { return mSchemaVersion; }
  void EnsureMetaTables();
  void SaveTableMeta(const TableMeta &t);
  void DeleteTableMeta(std::string_view table);

  // Auto-numbers: never reused while the file lives (until compaction).
  std::int64_t NextAutoNumber(TableMeta &t, int field);
  void NoteExplicitAutoNumber(TableMeta &t, int field, std::int64_t used);
  void FlushAutoNumbers();
  void ResetAutoNumbersToMax();

  // Number of Database handles open on the file; the file closes with the last one.
  int handles = 0;
  void Close();

private:
  // SQLite undid the whole transaction after a failed write or commit while the caller
  // still takes its work as pending (the batch, or levels still open): that work is lost,
  // and every later write, level and commit is refused until the caller's outermost level
  // ends, or for the batch, until it ends with no recordset open.
  bool PendingWorkUndone();
  void RefuseWorkOfAnUndoneTransaction();
  [[noreturn]] void RefuseUndoneWork() const;
  // Ends the caller's level `depth` begun refused (see mRefusedLevel).
  void EndRefusedLevel(int depth);
  // Ends an undone batch when no recordset is open and no level of the caller's; true then.
  bool EndUndoneBatchIfIdle();
  // The schema as the file holds it: loaded whole after a change the layer cannot place
  // (a rollback, an outside statement), and only the tables changed since otherwise.
  void EnsureSchema();
  // SQLite's count of the changes to the file's structure ("PRAGMA schema_version").
  long long SchemaCookie();
  // SQLite's count of the changes other connections committed to the file ("PRAGMA
  // data_version").
  long long DataVersion();
  // Whether the description was checked in the call under way and the file has been held since
  // (the transaction the check read in is still open: no other program can change the
  // structure before it ends).
  bool CheckedInThisCall() const;
  // Begins the layer's batch: in the read transaction of the call under way when there is one.
  void BeginBatch();
  // Runs one of the statements that begin and end transactions, prepared once.
  void RunCached(const char *sql);
  // The next row of a one-off statement; a failed step finalizes it and is raised.
  bool NextRow(sqlite3_stmt *s);
  // Drops the description of every table, keeping the auto-number counters it holds.
  void ForgetTables();
  // The tables whose structure the work of the levels from `depth` on changed, when each of
  // those levels kept count of them all; none otherwise.
  std::optional<std::set<std::string>> TablesChangedFrom(int depth) const;
  // The levels from `depth` on end: their counts go.
  void ForgetLevelsFrom(int depth);
  // Work undone whose changes of the structure the levels counted: those tables are described
  // anew from the file, the others stay as described, and the description is taken to match
  // the file at SQLite's count `cookie` of its structure (the one it matched when the undone
  // work began).
  void DescribeAnew(const std::set<std::string> &tables, long long cookie);
  void LoadSchema();
  void ReloadChangedTables();
  // The layer's own description of the tables (of one table, or of all), by the tables'
  // exact names, with the text of each table's rows.
  struct LayerDescriptions {
    std::unordered_map<std::string, std::vector<DescribedField>> fields;
    std::unordered_map<std::string, std::vector<IndexMeta>> indexes;
    std::unordered_map<std::string, std::string> texts;
  };
  LayerDescriptions ReadLayerDescriptions(const std::string *onlyTable);
  TableMeta DescribeTable(const std::string &name, const LayerDescriptions &layer);
  // A described table with the auto-number counters it had before it was described anew.
  TableMeta WithItsCounters(const std::string &key, TableMeta t) const;
  // Adds a described table to the schema, with the auto-number counters it had.
  void AddLoadedTable(const std::string &name, TableMeta t);
  // The table as SQLite declares it; `rowidKey` receives the name of a key column that is
  // the row id itself.
  TableMeta DescribeForeign(const std::string &table, std::string *rowidKey = nullptr);

  sqlite3 *mDb;
  std::string mFile, mName, mConnect;
  bool mReadOnly;
  std::unordered_map<std::string, sqlite3_stmt *> mCache;
  int mBorrowed = 0;
  bool mImplicit = false;
  long mImplicitWrites = 0;
  int mDepth = 0;
  // SQLite undid work the caller takes as pending (see PendingWorkUndone).
  bool mUndone = false;
  // The outermost of the caller's levels begun while this file's work stood undone: no
  // savepoint holds them, every write in them is refused, and they end without a word of
  // their own (0 when none).
  int mRefusedLevel = 0;
  // What the system said when the database file was last refused, as the last failure told
  // here found it (the file keeps that word until it is refused again).
  int mFileErrorTold = 0;
  bool mSchemaLoaded = false;
  // Calls under way (StatementScope), whether the outermost began a read transaction of its
  // own that nothing took over yet, and whether the description was checked in it.
  int mCalls = 0;
  bool mCallRead = false;
  bool mCheckedInCall = false;
  // SQLite's count of structure changes that the description matches (see SchemaCookie).
  long long mSchemaCookie = -1;
  // SQLite's count of other connections' commits when the schema was last described whole.
  long long mDataVersion = -1;
  // A structure change of the layer's own is under way (see BeginSchemaChange).
  bool mChangingSchema = false;
  long mSchemaVersion = 0;
  // Descriptions of tables made so far (see TableMeta::described).
  long mDescriptions = 0;
  bool mHasMeta = false;
  // The file was written with another tool before this layer described any of its tables.
  bool mMadeElsewhere = false;
  bool mDirtyCounters = false;
  std::map<std::string, std::map<int, std::int64_t>> mSavedCounters;
  std::map<std::string, TableMeta> mTables; // by folded name
  // Each table as the last load described it (without its auto-number counters), with the
  // text SQLite keeps of the table and its indexes and the layer's own description of it: a
  // table whose texts are unchanged is not described again.
  struct DeclaredTable {
    std::string text;
    TableMeta meta;
  };
  std::unordered_map<std::string, DeclaredTable> mDeclared; // by folded name
  std::set<std::string> mChangedTables;                     // by folded name
  // By level of the caller's transactions: the count of structure changes the description
  // matched when the level began (see mSchemaCookie), and the tables whose structure the layer
  // changed in it (by folded name), none when a change may have gone uncounted (the whole
  // schema described anew, or a structure change the layer did not place).
  struct LevelChanges {
    long long cookie = -1;
    std::optional<std::set<std::string>> tables;
  };
  std::map<int, LevelChanges> mLevelChanges;
  std::vector<std::string> mOrder;                          // table names in creation order
};

// Raises a layer error with its standard text.
[[noreturn]] void Fail(long number, const std::string &detail = {});
std::string Describe(long number, const std::string &detail);

// Failure injection: called once per write.
void CountWrite();

} // namespace dao::detail
