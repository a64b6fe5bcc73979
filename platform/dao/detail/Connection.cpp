#include "platform/dao/detail/Connection.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Names.h"
#include "platform/vbrt/RtError.h"

#include <sqlite3.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>

namespace dao::detail {

namespace {
constexpr const char *kSource = "DAO.Database";
// A write the disk has no room for (Jet's "Not enough space on disk."), kept apart from other
// disk errors so that a save can say what happened.
constexpr long kErrDiskFull = errDiskFull;
std::atomic<long> gFailAt{0};
std::atomic<long> gWrites{0};
// True when every write from the armed one on fails, not only that one.
std::atomic<bool> gFailFromThereOn{false};
// The error the failing writes raise.
std::atomic<long> gFailWith{errDiskIO};

std::string Quoted(const std::string &s) {
  return "'" + s + "'";
}
} // namespace

std::string Describe(long number, const std::string &d) {
  switch (number) {
  case errInvalidArgument:
    return "Invalid argument.";
  case errTableExists:
    return "Table " + Quoted(d) + " already exists.";
  case errObjectNotFound:
    return "The database engine could not find the object " + Quoted(d) +
           ". Make sure the object exists and that you spell its name and the path name correctly.";
  case errNoSuchIndex:
    return Quoted(d) +
           " isn't an index in this table.  Look in the Indexes collection of the TableDef object to "
           "determine the valid index names.";
  case errUpdateWithoutEdit:
    return "Update or CancelUpdate without AddNew or Edit.";
  case errNoCurrentRecord:
    return "No current record.";
  case errDuplicateKey:
    return "The changes you requested to the table were not successful because they would create duplicate "
           "values "
           "in the index, primary key, or relationship. Change the data in the field or fields that contain "
           "duplicate data, remove the index, or redefine the index to permit duplicate entries and try "
           "again.";
  case errFileNotFound:
    return "Could not find file " + Quoted(d) + ".";
  case errReadOnly:
    return "Cannot update. Database or object is read-only.";
  case errDiskIO:
    return "Disk or network error.";
  case errFileInUse:
    return "Could not use " + Quoted(d) + "; file already in use.";
  case errTableInUse:
    return "The database engine could not change the table while this program's own work still uses it (" +
           d + ").";
  case errInvalidPath:
    return Quoted(d) +
           " is not a valid path. Make sure that the path name is spelled correctly and that you are "
           "connected to the server on which the file resides.";
  case errNullKey:
    return "Index or primary key cannot contain a Null value.";
  case errTooFewParameters:
    return "Too few parameters. Expected 1." + (d.empty() ? std::string() : " (" + d + ")");
  case errSyntax:
    return "Syntax error in query expression " + Quoted(d) + ".";
  case errTableNotFound:
    return "The database engine cannot find the input table or query " + Quoted(d) +
           ". Make sure it exists and that its name is spelled correctly.";
  case errInvalidName:
    return Quoted(d) +
           " is not a valid name. Make sure that it does not include invalid characters or punctuation "
           "and that it is not too long.";
  case errFieldTooSmall:
    return "The field is too small to accept the amount of data you attempted to add. Try inserting or "
           "pasting "
           "less data.";
  case errFieldDefinedTwice:
    return "Cannot define field more than once.";
  case errDatabaseExists:
    return "Database already exists.";
  case errInvalidOperation:
    return "Invalid operation.";
  case errNotSupported:
    return "Operation is not supported for this type of object.";
  case errItemNotFound:
    return "Item not found in this collection.";
  case errPrimaryKeyExists:
    return "Primary key already exists.";
  case errRequiredNull:
    return "The field " + Quoted(d) +
           " cannot contain a Null value because the Required property for this field is set to True. Enter "
           "a "
           "value in this field.";
  case errZeroLength:
    return "Field " + Quoted(d) + " cannot be a zero-length string.";
  case kErrDiskFull:
    return d.empty() ? "Not enough space on disk." : d;
  case errUnrecognizedFormat:
    return "Unrecognized database format " + Quoted(d) + ".";
  case errAppendExists:
    return "Cannot append. An object with that name already exists in the collection.";
  case errObjectInvalid:
    return "Object invalid or no longer set.";
  case errConversion:
    return "Data type conversion error.";
  case errNumericOverflow:
    return "Numeric field overflow.";
  default:
    return d.empty() ? "Reserved error; there is no message for this error." : d;
  }
}

void Fail(long number, const std::string &detail) {
  vbrt::Raise(number, Describe(number, detail), kSource);
}

void CountWrite() {
  long n = ++gWrites;
  long at = gFailAt.load();
  if (at <= 0 || n < at)
    return;
  if (n == at || gFailFromThereOn.load()) {
    if (!gFailFromThereOn.load())
      gFailAt = 0;
    Fail(gFailWith.load());
  }
}

} // namespace dao::detail

namespace dao::testing {
void FailNthWrite(long n) {
  detail::gWrites = 0;
  detail::gFailFromThereOn = false;
  detail::gFailWith = errDiskIO;
  detail::gFailAt = n;
}
void FailEveryWriteFrom(long n, long error) {
  detail::gWrites = 0;
  detail::gFailFromThereOn = n > 0;
  detail::gFailWith = error;
  detail::gFailAt = n;
}
long WritesSinceArmed() {
  return detail::gWrites.load();
}
} // namespace dao::testing

namespace dao::detail {

int TableMeta::FieldIndex(std::string_view n) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (SameName(fields[i].name, n))
      return static_cast<int>(i);
  return -1;
}

const IndexMeta *TableMeta::FindIndex(std::string_view n) const {
  for (const auto &ix : indexes)
    if (SameName(ix.name, n))
      return &ix;
  return nullptr;
}

Statement::~Statement() {
  if (mStmt) {
    sqlite3_reset(mStmt);
    sqlite3_clear_bindings(mStmt);
  }
  if (mBorrowed)
    --*mBorrowed;
}

void Statement::Bind(int i, const Value &v, bool stored, bool kept) {
  switch (v.kind()) {
  case Value::Kind::Null:
    sqlite3_bind_null(mStmt, i);
    break;
  case Value::Kind::Boolean:
    sqlite3_bind_int(mStmt, i, v.AsBool() ? -1 : 0);
    break;
  case Value::Kind::Long:
    sqlite3_bind_int64(mStmt, i, v.AsLong());
    break;
  case Value::Kind::Double:
  case Value::Kind::Date: {
    // A Text column turns a bound number into text in SQLite's own form ("36.0",
    // "1.0e+20"); the general form is what the program writes and compares. So a whole
    // number goes as an integer, and a number whose general form reads back exactly as
    // that text (a number column converts it back to the same value); any other number
    // goes as it is, so no digit is lost.
    double d = v.AsDouble();
    if (stored) {
      sqlite3_bind_double(mStmt, i, d);
    } else if (d == std::trunc(d) && std::fabs(d) < 9.0e15) {
      sqlite3_bind_int64(mStmt, i, static_cast<sqlite3_int64>(d));
    } else {
      std::string text = GeneralNumber(d);
      auto back = ParseNumber(text);
      if (back && *back == d)
        sqlite3_bind_text(mStmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      else
        sqlite3_bind_double(mStmt, i, d);
    }
    break;
  }
  case Value::Kind::Text: {
    const std::string *s = v.TextIf();
    sqlite3_bind_text(mStmt, i, s->data(), static_cast<int>(s->size()),
                      kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
    break;
  }
  }
}

void Statement::BindAll(const std::vector<Value> &values) {
  int n = sqlite3_bind_parameter_count(mStmt);
  if (static_cast<int>(values.size()) != n)
    Fail(errTooFewParameters, "the statement has " + std::to_string(n) + " parameter marks and " +
                                  std::to_string(values.size()) + " values were given");
  for (int i = 0; i < n; ++i)
    Bind(i + 1, values[i]);
}

Value Statement::Column(int i) const {
  switch (sqlite3_column_type(mStmt, i)) {
  case SQLITE_NULL:
    return Value();
  case SQLITE_INTEGER:
    return Value(static_cast<long long>(sqlite3_column_int64(mStmt, i)));
  case SQLITE_FLOAT:
    return Value(sqlite3_column_double(mStmt, i));
  default: {
    const char *t = reinterpret_cast<const char *>(sqlite3_column_text(mStmt, i));
    return Value(std::string(t ? t : "", sqlite3_column_bytes(mStmt, i)));
  }
  }
}

Connection::Connection(sqlite3 *db, std::string file, std::string name, std::string connect, bool readOnly)
    : mDb(db), mFile(std::move(file)), mName(std::move(name)), mConnect(std::move(connect)),
      mReadOnly(readOnly) {}

Connection::~Connection() {
  Close();
}

void Connection::Close() {
  if (!mDb)
    return;
  try {
    CommitImplicit();
  } catch (...) {
  }
  while (mDepth > 0) {
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    mDepth = 0;
  }
  for (auto &[sql, s] : mCache)
    sqlite3_finalize(s);
  mCache.clear();
  mLevelChanges.clear();
  sqlite3_close_v2(mDb);
  mDb = nullptr;
}

void Connection::CheckOpen() const {
  if (!mDb)
    Fail(errObjectInvalid);
}

namespace {
// What the system said when the database file itself was last refused (0 when it never was).
int LastErrorOfTheFile(sqlite3 *db) {
  int error = 0;
  if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK)
    return 0;
  return error;
}
} // namespace

void Connection::RaiseSqlite(int rc, std::string_view table, std::string_view sql) {
  // What the system said of the failed call, where nothing since has changed it.
  const int systemError = errno;
  // The file's word is this failure's only when it came since the last failure told.
  const int fileError = LastErrorOfTheFile(mDb);
  const bool fileRefusedNow = fileError != mFileErrorTold;
  mFileErrorTold = fileError;
  std::string msg = mDb ? sqlite3_errmsg(mDb) : "";
  // A failure told to the only writer of an undone batch ends it.
  EndUndoneBatchIfIdle();
  int primary = rc & 0xFF;
  if (primary == SQLITE_CONSTRAINT) {
    if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
      Fail(errDuplicateKey);
    if (rc == SQLITE_CONSTRAINT_NOTNULL)
      Fail(errRequiredNull, std::string(table));
    Fail(errReserved, msg);
  }
  if (msg.rfind("no such table: ", 0) == 0) {
    std::string t = msg.substr(15);
    if (t.rfind("main.", 0) == 0)
      t = t.substr(5);
    Fail(errTableNotFound, t);
  }
  if (msg.rfind("no such column: ", 0) == 0)
    Fail(errTooFewParameters, msg.substr(16));
  if (msg.find("already exists") != std::string::npos && msg.rfind("table ", 0) == 0)
    Fail(errTableExists, std::string(table));
  if (primary == SQLITE_READONLY)
    Fail(errReadOnly);
  // Another program holds the file longer than the wait for it: the file is in use, not bad.
  if (primary == SQLITE_BUSY)
    Fail(errFileInUse, mName);
  // A conflict inside this connection (a table dropped while a statement of its own still
  // reads it) is no other program's lock: telling it as one would send the analyst looking
  // for a program that is not there.
  if (primary == SQLITE_LOCKED)
    Fail(errTableInUse, msg);
  if (primary == SQLITE_FULL)
    Fail(kErrDiskFull);
  // A write past the file-size limit is told as the system tells it, with the number of a
  // full disk: nothing more can be written there either.
  if (primary == SQLITE_IOERR && (systemError == EFBIG || (fileRefusedNow && fileError == EFBIG)))
    Fail(kErrDiskFull, "File too large.");
  if (primary == SQLITE_IOERR)
    Fail(errDiskIO);
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
    Fail(errUnrecognizedFormat, mName);
  if (primary == SQLITE_ERROR &&
      (msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos))
    Fail(errSyntax, std::string(sql));
  if (primary == SQLITE_RANGE)
    Fail(errTooFewParameters, msg);
  Fail(errReserved, msg);
}

sqlite3_stmt *Connection::PrepareRaw(const std::string &sql) {
  CheckOpen();
  sqlite3_stmt *s = nullptr;
  int rc = sqlite3_prepare_v2(mDb, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(s);
    RaiseSqlite(rc, {}, sql);
  }
  return s;
}

Statement Connection::Prepare(const std::string &sql) {
  CheckOpen();
  auto it = mCache.find(sql);
  if (it != mCache.end())
    return Statement(it->second, &mBorrowed);
  sqlite3_stmt *s = nullptr;
  int rc = sqlite3_prepare_v3(mDb, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &s,
                              nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(s);
    RaiseSqlite(rc, {}, sql);
  }
  if (mCache.size() > 200 && mBorrowed == 0) {
    for (auto &[k, v] : mCache)
      sqlite3_finalize(v);
    mCache.clear();
  }
  mCache.emplace(sql, s);
  return Statement(s, &mBorrowed);
}

void Connection::Exec(const std::string &sql) {
  CheckOpen();
  // A transaction begun here is not the one the description was checked in.
  mCheckedInCall = false;
  char *err = nullptr;
  int rc = sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, &err);
  sqlite3_free(err);
  if (rc != SQLITE_OK)
    RaiseSqlite(rc, {}, sql);
}

bool Connection::Step(sqlite3_stmt *s, std::string_view table) {
  int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW)
    return true;
  if (rc == SQLITE_DONE)
    return false;
  rc = sqlite3_extended_errcode(mDb);
  RaiseSqlite(rc, table, sqlite3_sql(s) ? sqlite3_sql(s) : "");
}

void Connection::BeginWrite() {
  CheckOpen();
  if (mReadOnly)
    Fail(errReadOnly);
  CountWrite();
  // A write after SQLite undid the caller's pending work would be stored without it.
  RefuseWorkOfAnUndoneTransaction();
  if (mDepth == 0) {
    // Writes outside the caller's transactions are batched into one transaction of the
    // layer's own, committed on close and every few thousand writes.
    if (!mImplicit) {
      BeginBatch();
    } else if (++mImplicitWrites >= 20000) {
      CommitImplicit();
      BeginBatch();
    }
  }
}

void Connection::BeginBatch() {
  // The call's read transaction goes on as the batch: what the call read stays as it was read.
  if (!mCallRead || sqlite3_get_autocommit(mDb))
    Exec("BEGIN");
  mCallRead = false;
  mImplicit = true;
  mImplicitWrites = 0;
}

void Connection::RunCached(const char *sql) {
  mCheckedInCall = false;
  Statement s = Prepare(sql);
  Step(s.get());
}

Connection::StatementScope::StatementScope(Connection &c) : mConn(c) {
  c.CheckOpen();
  if (c.mCalls++ > 0)
    return;
  c.mCheckedInCall = false;
  if (c.mDepth > 0 || c.mImplicit || !sqlite3_get_autocommit(c.mDb))
    return;
  try {
    c.RunCached("BEGIN");
  } catch (...) {
    --c.mCalls;
    throw;
  }
  c.mCallRead = true;
}

Connection::StatementScope::~StatementScope() {
  Connection &c = mConn;
  if (--c.mCalls > 0)
    return;
  c.mCheckedInCall = false;
  if (!c.mCallRead)
    return;
  c.mCallRead = false;
  if (!c.mDb || sqlite3_get_autocommit(c.mDb))
    return;
  // Nothing was written in it: ending it only lets go of the file.
  try {
    c.RunCached("COMMIT");
  } catch (...) {
  }
  if (!sqlite3_get_autocommit(c.mDb))
    sqlite3_exec(c.mDb, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::CommitImplicit() {
  if (!mDb || !mImplicit)
    return;
  // The batch's writes are gone while their writers take them as pending: the refusal is
  // told at every commit while their recordsets are open, and ends the batch once none is.
  RefuseWorkOfAnUndoneTransaction();
  if (!sqlite3_get_autocommit(mDb)) {
    FlushAutoNumbers();
    // A refused commit keeps the batch open: it is committed by a later call, and no
    // transaction of the caller's is begun inside it.
    Exec("COMMIT");
  }
  mImplicit = false;
  mImplicitWrites = 0;
}

void Connection::BeginRead() {
  CheckOpen();
  if (mDepth == 0 && (mCallRead || sqlite3_get_autocommit(mDb)))
    BeginBatch();
}

void Connection::RunWithUndoInMemory(const std::function<void()> &work) {
  CheckOpen();
  CommitImplicit();
  if (mReadOnly || !sqlite3_get_autocommit(mDb)) {
    work();
    return;
  }
  // Nothing reaches the file before a commit (no pages spilt from the cache), so the file is
  // as it was whatever ends the work before the journal is on the disk again.
  Exec("PRAGMA journal_mode=MEMORY; PRAGMA cache_spill=OFF; PRAGMA temp_store=MEMORY");
  std::exception_ptr failure;
  try {
    work();
  } catch (...) {
    failure = std::current_exception();
  }
  // A refused commit must not keep the undo in memory: the modes are set back whatever ends it.
  try {
    CommitImplicit();
  } catch (...) {
    if (!failure)
      failure = std::current_exception();
  }
  char *err = nullptr;
  std::string mode;
  const int rc = sqlite3_exec(
      mDb, "PRAGMA cache_spill=ON; PRAGMA temp_store=DEFAULT; PRAGMA journal_mode=DELETE",
      [](void *out, int columns, char **values, char **) {
        if (columns > 0 && values[0])
          *static_cast<std::string *>(out) = values[0];
        return 0;
      },
      &mode, &err);
  sqlite3_free(err);
  if (failure)
    std::rethrow_exception(failure);
  if (rc != SQLITE_OK)
    RaiseSqlite(rc);
  if (mode != "delete")
    Fail(errDiskIO, mName);
}

void Connection::EndBatchIfIdle() {
  if (openCursors <= 0)
    CommitImplicit();
}

void Connection::Savepoint(int depth) {
  CheckOpen();
  // Inside a transaction SQLite undid, SAVEPOINT would begin a new one: the level's work
  // would be stored alone. While an undone batch's recordsets are open (or an outer level
  // stands refused) the level is begun refused here alone, so that the other databases of
  // the session begin theirs: the refusal is told to the writes of this file. A level inside
  // the caller's own undone levels is refused to the caller.
  if (PendingWorkUndone() && (mRefusedLevel > 0 || (mDepth == 0 && openCursors > 0))) {
    if (mRefusedLevel == 0)
      mRefusedLevel = depth;
    mDepth = depth;
    return;
  }
  if (depth == 1)
    CommitImplicit();
  RefuseWorkOfAnUndoneTransaction();
  Exec("SAVEPOINT kova_t" + std::to_string(depth));
  mDepth = depth;
  mLevelChanges[depth] = {mSchemaCookie, std::set<std::string>()};
}

bool Connection::PendingWorkUndone() {
  if (mDb && !mUndone && (mDepth > 0 || mImplicit) && sqlite3_get_autocommit(mDb)) {
    mUndone = true;
    // Tables made or dropped in the undone work are as they were before it.
    InvalidateSchema();
  }
  return mUndone;
}

bool Connection::EndUndoneBatchIfIdle() {
  if (!PendingWorkUndone() || mDepth > 0 || openCursors > 0)
    return false;
  // With no recordset open the batch holds only the work of the call the refusal is told
  // to: it reaches all of it, and the batch ends. A read transaction begun since holds no
  // write.
  if (!sqlite3_get_autocommit(mDb))
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
  mImplicit = false;
  mImplicitWrites = 0;
  mUndone = false;
  return true;
}

void Connection::RefuseUndoneWork() const {
  Fail(errDiskIO, "The changes of this piece of work in " + mName +
                      " were undone after a write to it failed; nothing of it was stored.");
}

void Connection::RefuseWorkOfAnUndoneTransaction() {
  if (!PendingWorkUndone())
    return;
  EndUndoneBatchIfIdle();
  RefuseUndoneWork();
}

void Connection::Release(int depth) {
  CheckOpen();
  // A level begun refused holds nothing of this file: every write in it was refused and told.
  if (mRefusedLevel > 0 && depth >= mRefusedLevel) {
    EndRefusedLevel(depth);
    return;
  }
  RefuseWorkOfAnUndoneTransaction();
  if (depth == 1)
    FlushAutoNumbers();
  Exec("RELEASE kova_t" + std::to_string(depth));
  mDepth = depth - 1;
  ForgetLevelsFrom(depth);
}

std::optional<std::set<std::string>> Connection::TablesChangedFrom(int depth) const {
  const auto level = mLevelChanges.find(depth);
  if (level == mLevelChanges.end())
    return std::nullopt;
  std::set<std::string> changed;
  for (auto it = level; it != mLevelChanges.end(); ++it) {
    if (!it->second.tables)
      return std::nullopt;
    changed.insert(it->second.tables->begin(), it->second.tables->end());
  }
  return changed;
}

void Connection::ForgetLevelsFrom(int depth) {
  mLevelChanges.erase(mLevelChanges.lower_bound(depth), mLevelChanges.end());
}

void Connection::DescribeAnew(const std::set<std::string> &tables, long long cookie) {
  if (!mSchemaLoaded)
    return;
  ++mSchemaVersion;
  for (const std::string &key : tables) {
    mChangedTables.insert(key);
    mDeclared.erase(key);
  }
  // The file's structure is as it was before the undone work: the count the description
  // matched then stands, and the next use checks it against the file. The count SQLite gives
  // now would be another program's where the undone work held no lock of the file.
  mSchemaCookie = cookie;
}

void Connection::RollbackTo(int depth) {
  CheckOpen();
  // Table creation and deletion may have been undone: the tables the undone work changed are
  // described anew, all of them where it did not count them.
  const std::optional<std::set<std::string>> changed = TablesChangedFrom(depth);
  const long long cookieBefore = changed ? mLevelChanges.at(depth).cookie : -1;
  ForgetLevelsFrom(depth);
  // SQLite undoes the whole transaction itself after some failed writes (a full disk): its
  // savepoints are gone with it and nothing is left to undo. The refusal of later work
  // ends with the caller's outermost level.
  if (mRefusedLevel > 0 && depth >= mRefusedLevel) {
    InvalidateSchema();
    EndRefusedLevel(depth);
    return;
  }
  if (PendingWorkUndone()) {
    InvalidateSchema();
    mDepth = depth - 1;
    if (mDepth == 0)
      mUndone = false;
    return;
  }
  try {
    if (depth == 1) {
      // The outermost level is the file's transaction: it ends undone. Released after being
      // rolled back to its start, it would be committed, which a full disk can refuse although
      // nothing of it is kept.
      Exec("ROLLBACK");
    } else {
      Exec("ROLLBACK TO kova_t" + std::to_string(depth));
      Exec("RELEASE kova_t" + std::to_string(depth));
    }
  } catch (...) {
    // The level ends also when undoing it failed; the outermost one ends the file's
    // transaction as a whole, so that no later write lands inside it.
    InvalidateSchema();
    mDepth = depth - 1;
    if (depth == 1) {
      sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
      mUndone = false;
    }
    throw;
  }
  mDepth = depth - 1;
  if (changed)
    DescribeAnew(*changed, cookieBefore);
  else
    InvalidateSchema();
}

void Connection::EndRefusedLevel(int depth) {
  mDepth = depth - 1;
  ForgetLevelsFrom(depth);
  if (depth == mRefusedLevel)
    mRefusedLevel = 0;
  // The undone work below the levels (a batch whose recordsets are open) stays refused until
  // it ends; work undone inside the caller's levels ends with the outermost.
  if (mDepth == 0 && !mImplicit)
    mUndone = false;
}

void Connection::ForgetTables() {
  // Keep the auto-number counters: numbers handed out are never handed out again. Those kept
  // by an earlier forgetting stay until a load takes them up.
  for (auto &[k, t] : mTables)
    if (t.autoLoaded)
      mSavedCounters[k] = t.nextAuto;
  mTables.clear();
  mOrder.clear();
  mChangedTables.clear();
}

void Connection::InvalidateSchema() {
  ForgetTables();
  mSchemaLoaded = false;
  ++mSchemaVersion;
  // The levels under way no longer know every table their work changed.
  for (auto &[depth, level] : mLevelChanges)
    level.tables.reset();
  // Cached statements stay: SQLite prepares them again itself after a schema change.
}

namespace {

int TypeFromDeclared(std::string decl) {
  for (auto &c : decl)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (decl.find("BOOL") != std::string::npos || decl == "BIT")
    return dbBoolean;
  if (decl.find("TINYINT") != std::string::npos || decl == "BYTE")
    return dbByte;
  if (decl.find("SMALLINT") != std::string::npos)
    return dbInteger;
  if (decl.find("INT") != std::string::npos)
    return dbLong;
  if (decl.find("DATE") != std::string::npos || decl.find("TIME") != std::string::npos)
    return dbDate;
  if (decl.find("FLOAT") != std::string::npos || decl == "SINGLE")
    return dbSingle;
  if (decl.find("REAL") != std::string::npos || decl.find("DOUB") != std::string::npos ||
      decl.find("NUMERIC") != std::string::npos || decl.find("DECIMAL") != std::string::npos)
    return dbDouble;
  if (decl.find("CURRENCY") != std::string::npos || decl.find("MONEY") != std::string::npos)
    return dbCurrency;
  if (decl.find("BLOB") != std::string::npos || decl.find("BINARY") != std::string::npos)
    return dbLongBinary;
  if (decl.find("MEMO") != std::string::npos || decl.find("LONGTEXT") != std::string::npos ||
      decl.find("CLOB") != std::string::npos)
    return dbMemo;
  return dbText;
}

bool IsLayerTable(const std::string &name) {
  return name.rfind("MSysDao", 0) == 0 || name.rfind("sqlite_", 0) == 0;
}

// SQLite names an index once per file, so a file written with another tool cannot give the
// same index name to several tables as Access files and this layer do. In a table the layer
// did not describe, an index over one field is therefore seen under that field's name (the
// name Access gives it), unless another index of the table has that name: a unique one
// first. A field TableIndexer without any index gets one that orders and seeks by it: its
// integer primary key (the row id, which no index lists) is unique, any other promises
// nothing of its values.
void NameForeignIndexes(TableMeta &t, const std::string &rowidKey) {
  for (int pass = 0; pass < 2; ++pass)
    for (IndexMeta &ix : t.indexes) {
      const bool unique = ix.unique || ix.primary;
      if (ix.fields.size() != 1 || (pass == 0) != unique)
        continue;
      const int f = t.FieldIndex(ix.fields[0].first);
      if (f >= 0 && !t.FindIndex(t.fields[static_cast<size_t>(f)].name))
        ix.name = t.fields[static_cast<size_t>(f)].name;
    }
  const std::string name = "TableIndexer";
  const int field = t.FieldIndex(name);
  if (field < 0 || t.FindIndex(name))
    return;
  IndexMeta ix;
  ix.name = t.fields[static_cast<size_t>(field)].name;
  ix.fields.emplace_back(ix.name, false);
  ix.primary = ix.unique = SameName(rowidKey, ix.name);
  t.indexes.push_back(std::move(ix));
}

} // namespace

TableMeta Connection::DescribeForeign(const std::string &table, std::string *rowidKey) {
  TableMeta t;
  t.name = table;
  sqlite3_stmt *s = PrepareRaw("PRAGMA table_info(" + Quote(table) + ")");
  int keyColumns = 0;
  std::string key, keyType;
  while (NextRow(s)) {
    FieldMeta f;
    f.name = reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
    const char *decl = reinterpret_cast<const char *>(sqlite3_column_text(s, 2));
    f.type = TypeFromDeclared(decl ? decl : "");
    f.required = sqlite3_column_int(s, 3) != 0;
    if (sqlite3_column_int(s, 5) > 0) {
      ++keyColumns;
      key = f.name;
      keyType = decl ? decl : "";
    }
    t.fields.push_back(std::move(f));
  }
  sqlite3_finalize(s);
  // A single key column declared INTEGER is the row id itself, which no index lists.
  if (rowidKey && keyColumns == 1 && SameName(keyType, "INTEGER"))
    *rowidKey = key;
  s = PrepareRaw("PRAGMA index_list(" + Quote(table) + ")");
  while (NextRow(s)) {
    IndexMeta ix;
    ix.physical = reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
    ix.name = ix.physical;
    ix.unique = sqlite3_column_int(s, 2) != 0;
    const char *origin = reinterpret_cast<const char *>(sqlite3_column_text(s, 3));
    ix.primary = origin && std::strcmp(origin, "pk") == 0;
    if (ix.primary)
      ix.name = "PrimaryKey";
    sqlite3_stmt *c = nullptr;
    try {
      c = PrepareRaw("PRAGMA index_xinfo(" + Quote(ix.physical) + ")");
    } catch (...) {
      sqlite3_finalize(s);
      throw;
    }
    while (true) {
      bool row = false;
      try {
        row = NextRow(c);
      } catch (...) {
        sqlite3_finalize(s);
        throw;
      }
      if (!row)
        break;
      if (sqlite3_column_int(c, 5) == 0 || sqlite3_column_type(c, 2) == SQLITE_NULL)
        continue;
      ix.fields.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(c, 2)),
                             sqlite3_column_int(c, 3) != 0);
    }
    sqlite3_finalize(c);
    t.indexes.push_back(std::move(ix));
  }
  sqlite3_finalize(s);
  return t;
}

namespace {

std::string ColumnText(sqlite3_stmt *s, int column) {
  const unsigned char *text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char *>(text) : std::string();
}

// The index list of the layer's description ("+A;-B"): names with their descending flags.
std::vector<std::pair<std::string, bool>> IndexFieldList(const std::string &list) {
  std::vector<std::pair<std::string, bool>> fields;
  size_t start = 0;
  while (start <= list.size()) {
    size_t semi = list.find(';', start);
    std::string item = list.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    if (!item.empty()) {
      bool desc = item[0] == '-';
      if (item[0] == '-' || item[0] == '+')
        item.erase(0, 1);
      fields.emplace_back(item, desc);
    }
    if (semi == std::string::npos)
      break;
    start = semi + 1;
  }
  return fields;
}

// A row of the layer's own description as text, its columns from 1 on (column 0 names the
// table), so that a load can tell whether a table's description changed.
void AppendRowText(std::string &text, const char *kind, sqlite3_stmt *s) {
  text += kind;
  text += "\x1f";
  for (int c = 1; c < sqlite3_column_count(s); ++c)
    text += ColumnText(s, c) + "\x1f";
  text += "\x1e";
}

} // namespace

Connection::LayerDescriptions Connection::ReadLayerDescriptions(const std::string *onlyTable) {
  LayerDescriptions read;
  if (!mHasMeta)
    return read;
  // Kept prepared: a table is described anew after each change of its structure.
  const std::string where = onlyTable ? " WHERE TableName = ?1" : "";
  Statement fields = Prepare(std::string("SELECT ") + kDescribedFieldColumns + " FROM MSysDaoFields" + where +
                             " ORDER BY Ordinal");
  sqlite3_stmt *f = fields.get();
  if (onlyTable)
    sqlite3_bind_text(f, 1, onlyTable->c_str(), -1, SQLITE_TRANSIENT);
  while (Step(f)) {
    const std::string table = ColumnText(f, 0);
    read.fields[table].push_back({ColumnText(f, 1), sqlite3_column_int(f, 2),
                                  static_cast<long>(sqlite3_column_int(f, 3)),
                                  static_cast<long>(sqlite3_column_int(f, 4)), sqlite3_column_int(f, 5) != 0,
                                  sqlite3_column_int(f, 6) != 0});
    AppendRowText(read.texts[table], "field", f);
  }
  Statement indexes = Prepare(std::string("SELECT ") + kDescribedIndexColumns + " FROM MSysDaoIndexes" +
                              where + " ORDER BY rowid");
  sqlite3_stmt *x = indexes.get();
  if (onlyTable)
    sqlite3_bind_text(x, 1, onlyTable->c_str(), -1, SQLITE_TRANSIENT);
  while (Step(x)) {
    const std::string table = ColumnText(x, 0);
    AppendRowText(read.texts[table], "index", x);
    IndexMeta ix;
    ix.name = ColumnText(x, 1);
    ix.physical = ColumnText(x, 2);
    ix.fields = IndexFieldList(ColumnText(x, 3));
    ix.primary = sqlite3_column_int(x, 4) != 0;
    ix.unique = sqlite3_column_int(x, 5) != 0;
    ix.ignoreNulls = sqlite3_column_int(x, 6) != 0;
    ix.required = sqlite3_column_int(x, 7) != 0;
    read.indexes[table].push_back(std::move(ix));
  }
  return read;
}

TableMeta Connection::DescribeTable(const std::string &n, const LayerDescriptions &layer) {
  std::string rowidKey;
  TableMeta t = DescribeForeign(n, &rowidKey);
  bool described = false;
  if (mHasMeta) {
    // The layer's own description overrides what SQLite's declared types say.
    if (auto fields = layer.fields.find(n); fields != layer.fields.end())
      for (const DescribedField &d : fields->second) {
        described = true;
        int i = t.FieldIndex(d.name);
        if (i < 0)
          continue;
        FieldMeta &fm = t.fields[i];
        fm.type = d.type;
        fm.size = d.size;
        fm.attributes = d.attributes;
        fm.allowZeroLength = d.allowZeroLength;
        fm.required = d.required;
      }
    std::vector<IndexMeta> listed;
    if (auto indexes = layer.indexes.find(n); indexes != layer.indexes.end())
      listed = indexes->second;
    // Indexes the layer did not make (foreign files) stay listed under their own names.
    for (auto &ix : t.indexes) {
      const bool inList = std::any_of(listed.begin(), listed.end(),
                                      [&](const IndexMeta &d) { return d.physical == ix.physical; });
      if (!inList)
        listed.push_back(ix);
    }
    t.indexes = std::move(listed);
  }
  if (!described && mMadeElsewhere)
    NameForeignIndexes(t, rowidKey);
  t.described = ++mDescriptions;
  return t;
}

long long Connection::SchemaCookie() {
  Statement s = Prepare("PRAGMA schema_version");
  Step(s.get());
  return sqlite3_column_int64(s.get(), 0);
}

long long Connection::DataVersion() {
  Statement s = Prepare("PRAGMA data_version");
  Step(s.get());
  return sqlite3_column_int64(s.get(), 0);
}

bool Connection::NextRow(sqlite3_stmt *s) {
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW)
    return true;
  if (rc == SQLITE_DONE)
    return false;
  const std::string sql = sqlite3_sql(s) ? sqlite3_sql(s) : "";
  sqlite3_finalize(s);
  RaiseSqlite(sqlite3_extended_errcode(mDb), {}, sql);
}

void Connection::LoadSchema() {
  CheckOpen();
  // The tables are described from one state of the file, under one lock of it: outside a
  // transaction each of the many statements below would take and let go of the file itself.
  StatementScope read(*this);
  // A load that fails (the file held by another program) leaves no description to be
  // trusted: the next use loads again.
  mSchemaLoaded = false;
  ForgetTables();
  // Read before the tables: a change made after it shows as another count at the next use.
  const long long cookie = SchemaCookie();
  const long long dataVersion = DataVersion();
  {
    sqlite3_stmt *s =
        PrepareRaw("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='MSysDaoFields'");
    NextRow(s);
    mHasMeta = sqlite3_column_int(s, 0) > 0;
    sqlite3_finalize(s);
  }
  mMadeElsewhere = !mHasMeta;
  if (mHasMeta) {
    // Files of older versions of the layer have no MSysDaoDb: they were made here.
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(mDb, kMadeElsewhereQuery, -1, &s, nullptr) == SQLITE_OK)
      mMadeElsewhere = NextRow(s) && sqlite3_column_int(s, 0) > 0;
    sqlite3_finalize(s);
  }
  // The tables in creation order, each with the text SQLite keeps of it and of its indexes:
  // a table whose text and description by the layer are unchanged since the last load is
  // taken as it was then described.
  std::vector<std::string> names;
  std::unordered_map<std::string, std::string> declared; // by folded name
  {
    sqlite3_stmt *s = PrepareRaw("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                 "WHERE type IN ('table', 'index') ORDER BY rowid");
    while (NextRow(s)) {
      const std::string type = ColumnText(s, 0), name = ColumnText(s, 1);
      if (type == "table") {
        names.push_back(name);
        declared[FoldName(name)] += "table " + name + "\x1f" + ColumnText(s, 3) + "\x1e";
      } else {
        declared[FoldName(ColumnText(s, 2))] += "index " + name + "\x1f" + ColumnText(s, 3) + "\x1e";
      }
    }
    sqlite3_finalize(s);
  }
  const LayerDescriptions layer = ReadLayerDescriptions(nullptr);
  std::unordered_map<std::string, DeclaredTable> declaredNow;
  const std::string fileKind =
      std::string(mHasMeta ? "described" : "bare") + (mMadeElsewhere ? "+foreign" : "");
  for (const auto &n : names) {
    if (IsLayerTable(n))
      continue;
    const std::string key = FoldName(n);
    std::string text = fileKind + "\x1d" + declared[key] + "\x1d";
    if (auto own = layer.texts.find(n); own != layer.texts.end())
      text += own->second;
    auto known = mDeclared.find(key);
    if (known != mDeclared.end() && known->second.text == text && known->second.meta.name == n) {
      TableMeta t = known->second.meta;
      declaredNow.emplace(key, std::move(known->second));
      AddLoadedTable(n, std::move(t));
      continue;
    }
    TableMeta t = DescribeTable(n, layer);
    declaredNow.emplace(key, DeclaredTable{std::move(text), t});
    AddLoadedTable(n, std::move(t));
  }
  mDeclared = std::move(declaredNow);
  mSavedCounters.clear();
  mSchemaCookie = cookie;
  mDataVersion = dataVersion;
  mSchemaLoaded = true;
}

void Connection::RefreshSchema() {
  CheckOpen();
  // A schema not described yet is described whole at its next use.
  if (!mSchemaLoaded)
    return;
  // The structure count first: a commit of another program's after it shows in the other count.
  if (!mChangingSchema && SchemaCookie() == mSchemaCookie && DataVersion() == mDataVersion)
    return;
  InvalidateSchema();
}

void Connection::DescribeAs(Connection &other) {
  CheckOpen();
  // What this file is described as is what the other file holds now, also where another program
  // changed the other's description since it was last read.
  other.RefreshSchema();
  other.EnsureSchema();
  StatementScope read(*this);
  // What holds this file's tables (a recordset's, a TableDef's) takes them up anew.
  InvalidateSchema();
  // Read before the tables, as a whole description reads them.
  const long long cookie = SchemaCookie();
  const long long dataVersion = DataVersion();
  mHasMeta = other.mHasMeta;
  mMadeElsewhere = other.mMadeElsewhere;
  for (const std::string &name : other.mOrder) {
    TableMeta t = other.mTables.at(FoldName(name));
    t.nextAuto.clear();
    t.autoLoaded = false;
    t.described = ++mDescriptions;
    AddLoadedTable(name, std::move(t));
  }
  // The next whole description reads each table from this file.
  mDeclared.clear();
  mSavedCounters.clear();
  mSchemaCookie = cookie;
  mDataVersion = dataVersion;
  mSchemaLoaded = true;
}

void Connection::BeginSchemaChange() {
  // Inside the transaction no other program can change the structure until it ends.
  if (mSchemaLoaded && SchemaCookie() != mSchemaCookie)
    InvalidateSchema();
  mChangingSchema = true;
}

void Connection::EndSchemaChange() {
  mChangingSchema = false;
}

void Connection::InvalidateTable(std::string_view name) {
  ++mSchemaVersion;
  const std::string key = FoldName(name);
  for (auto &[depth, level] : mLevelChanges)
    if (level.tables)
      level.tables->insert(key);
  if (!mSchemaLoaded)
    return;
  mChangedTables.insert(key);
  // A table described by the last full load is described anew from the file.
  mDeclared.erase(key);
  // What SQLite counts now is this change of the layer's own (the transaction holds the
  // file): another count at the next use is someone else's change, or an undone one.
  mSchemaCookie = SchemaCookie();
}

void Connection::ReloadChangedTables() {
  CheckOpen();
  std::vector<std::string> names;
  {
    sqlite3_stmt *s = PrepareRaw("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid");
    while (NextRow(s))
      names.push_back(ColumnText(s, 0));
    sqlite3_finalize(s);
  }
  // Keep the auto-number counters: numbers handed out are never handed out again.
  for (const std::string &key : mChangedTables)
    if (auto it = mTables.find(key); it != mTables.end()) {
      if (it->second.autoLoaded)
        mSavedCounters[key] = it->second.nextAuto;
      mTables.erase(it);
    }
  mOrder.clear();
  std::map<std::string, TableMeta> kept;
  for (const auto &n : names) {
    if (IsLayerTable(n))
      continue;
    const std::string key = FoldName(n);
    mOrder.push_back(n);
    if (auto it = mTables.find(key); it != mTables.end())
      kept.emplace(key, std::move(it->second));
    else
      kept.emplace(key, WithItsCounters(key, DescribeTable(n, ReadLayerDescriptions(&n))));
  }
  mTables = std::move(kept);
  mChangedTables.clear();
  mSavedCounters.clear();
}

bool Connection::CheckedInThisCall() const {
  return mCalls > 0 && mCheckedInCall && mDb && !sqlite3_get_autocommit(mDb);
}

void Connection::EnsureSchema() {
  if (!mSchemaLoaded)
    LoadSchema();
  else if (!mChangingSchema && !CheckedInThisCall() && SchemaCookie() != mSchemaCookie) {
    // Changed by another program, or a change SQLite undid: the description is made anew.
    InvalidateSchema();
    LoadSchema();
  } else if (!mChangedTables.empty()) {
    try {
      ReloadChangedTables();
    } catch (...) {
      // Half a reload is no description: the next use loads the whole schema.
      InvalidateSchema();
      throw;
    }
  }
  mCheckedInCall = mCalls > 0;
}

TableMeta Connection::WithItsCounters(const std::string &key, TableMeta t) const {
  auto saved = mSavedCounters.find(key);
  if (saved != mSavedCounters.end()) {
    t.nextAuto = saved->second;
    t.autoLoaded = true;
  }
  return t;
}

void Connection::AddLoadedTable(const std::string &name, TableMeta t) {
  const std::string key = FoldName(name);
  mOrder.push_back(name);
  mTables.emplace(key, WithItsCounters(key, std::move(t)));
}

TableMeta *Connection::FindTable(std::string_view name) {
  EnsureSchema();
  auto it = mTables.find(FoldName(name));
  return it == mTables.end() ? nullptr : &it->second;
}

TableMeta &Connection::Table(std::string_view name) {
  TableMeta *t = FindTable(name);
  if (!t)
    Fail(errTableNotFound, std::string(name));
  return *t;
}

std::vector<std::string> Connection::TableNames() {
  EnsureSchema();
  return mOrder;
}

void Connection::EnsureMetaTables() {
  EnsureSchema();
  if (mHasMeta)
    return;
  // A file that already holds tables was written with another tool; it stays known as such.
  const bool madeElsewhere = !mOrder.empty();
  Exec("CREATE TABLE IF NOT EXISTS MSysDaoFields(TableName TEXT NOT NULL, FieldName TEXT NOT NULL, "
       "Ordinal INTEGER, Type INTEGER, Size INTEGER, Attributes INTEGER, AllowZeroLength INTEGER, "
       "Required INTEGER, NextAuto INTEGER)");
  Exec("CREATE TABLE IF NOT EXISTS MSysDaoIndexes(TableName TEXT NOT NULL, IndexName TEXT NOT NULL, "
       "PhysicalName TEXT, Fields TEXT, IsPrimary INTEGER, IsUnique INTEGER, IgnoreNulls INTEGER, "
       "Required INTEGER)");
  Exec("CREATE TABLE IF NOT EXISTS MSysDaoDb(Name TEXT PRIMARY KEY, Value TEXT)");
  Exec("INSERT OR REPLACE INTO MSysDaoDb(Name, Value) VALUES('Format', '1')");
  if (madeElsewhere)
    Exec("INSERT OR REPLACE INTO MSysDaoDb(Name, Value) VALUES('MadeElsewhere', '1')");
  // Undone, the tables made here would go with the description that counts on them.
  for (auto &[depth, level] : mLevelChanges)
    level.tables.reset();
  mHasMeta = true;
  mMadeElsewhere = madeElsewhere;
  // The tables made here are the layer's own change: the description still matches the file.
  mSchemaCookie = SchemaCookie();
}

void Connection::SaveTableMeta(const TableMeta &t) {
  EnsureMetaTables();
  DeleteTableMeta(t.name);
  {
    Statement s = Prepare("INSERT INTO MSysDaoFields(TableName, FieldName, Ordinal, Type, Size, Attributes, "
                          "AllowZeroLength, Required, NextAuto) VALUES(?,?,?,?,?,?,?,?,?)");
    for (size_t i = 0; i < t.fields.size(); ++i) {
      const FieldMeta &f = t.fields[i];
      auto na = t.nextAuto.find(static_cast<int>(i));
      s.BindAll({Value(t.name), Value(f.name), Value(static_cast<long long>(i)), Value(f.type),
                 Value(static_cast<long long>(f.size)), Value(static_cast<long long>(f.attributes)),
                 Value(f.allowZeroLength ? 1 : 0), Value(f.required ? 1 : 0),
                 na == t.nextAuto.end() ? Value() : Value(static_cast<long long>(na->second))});
      Step(s.get());
      sqlite3_reset(s.get());
    }
  }
  Statement s = Prepare("INSERT INTO MSysDaoIndexes(TableName, IndexName, PhysicalName, Fields, IsPrimary, "
                        "IsUnique, IgnoreNulls, Required) VALUES(?,?,?,?,?,?,?,?)");
  for (const auto &ix : t.indexes) {
    std::string list;
    for (const auto &[n, desc] : ix.fields) {
      if (!list.empty())
        list += ';';
      list += (desc ? "-" : "+") + n;
    }
    s.BindAll({Value(t.name), Value(ix.name), Value(ix.physical), Value(list), Value(ix.primary ? 1 : 0),
               Value(ix.unique ? 1 : 0), Value(ix.ignoreNulls ? 1 : 0), Value(ix.required ? 1 : 0)});
    Step(s.get());
    sqlite3_reset(s.get());
  }
}

void Connection::DeleteTableMeta(std::string_view table) {
  if (!mHasMeta)
    return;
  for (const char *sql : {"DELETE FROM MSysDaoFields WHERE TableName = ?1 COLLATE NOCASE",
                          "DELETE FROM MSysDaoIndexes WHERE TableName = ?1 COLLATE NOCASE"}) {
    Statement s = Prepare(sql);
    s.Bind(1, Value(std::string(table)));
    Step(s.get());
  }
}

std::int64_t Connection::NextAutoNumber(TableMeta &t, int field) {
  if (!t.autoLoaded) {
    t.autoLoaded = true;
    if (mHasMeta) {
      Statement s =
          Prepare("SELECT Ordinal, NextAuto FROM MSysDaoFields WHERE TableName = ?1 AND NextAuto IS NOT "
                  "NULL");
      s.Bind(1, Value(t.name));
      while (Step(s.get()))
        t.nextAuto[sqlite3_column_int(s.get(), 0)] = sqlite3_column_int64(s.get(), 1);
    }
  }
  auto it = t.nextAuto.find(field);
  if (it == t.nextAuto.end()) {
    // First number of this session: after everything stored, never below 1.
    Statement s = Prepare("SELECT max(" + Quote(t.fields[field].name) + ") FROM " + Quote(t.name));
    Step(s.get());
    std::int64_t mx = sqlite3_column_type(s.get(), 0) == SQLITE_NULL ? 0 : sqlite3_column_int64(s.get(), 0);
    it = t.nextAuto.emplace(field, mx + 1).first;
  }
  mDirtyCounters = true;
  return it->second++;
}

void Connection::NoteExplicitAutoNumber(TableMeta &t, int field, std::int64_t used) {
  std::int64_t next = NextAutoNumber(t, field);
  t.nextAuto[field] = std::max(next, used + 1);
}

void Connection::FlushAutoNumbers() {
  if (!mDirtyCounters || !mDb || mReadOnly)
    return;
  mDirtyCounters = false;
  EnsureMetaTables();
  for (auto &[k, t] : mTables) {
    for (auto &[field, next] : t.nextAuto) {
      Statement s = Prepare("UPDATE MSysDaoFields SET NextAuto = ?1 WHERE TableName = ?2 AND Ordinal = ?3");
      s.BindAll({Value(static_cast<long long>(next)), Value(t.name), Value(field)});
      Step(s.get());
      if (sqlite3_changes(mDb) == 0) {
        // A table the layer did not create: describe it now so the counter persists.
        SaveTableMeta(t);
        break;
      }
    }
  }
}

void Connection::ResetAutoNumbersToMax() {
  if (!mHasMeta)
    return;
  Exec("UPDATE MSysDaoFields SET NextAuto = NULL");
  for (auto &[k, t] : mTables) {
    t.nextAuto.clear();
    t.autoLoaded = true;
  }
}

} // namespace dao::detail
