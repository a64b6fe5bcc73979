/*
 * Gives callers a handle on an open database, through which they open recordsets and run Access
 * SQL on SQLite. Several handles can share one connection, which keeps a count of them and closes
 * with the last. SQL text is first translated, and the kind of the translation picks the path:
 * selects become a cursor behind a Recordset, make-table and insert queries go row by row through
 * CopyRows, and other statements run directly in SQLite. Methods that need the database reach it
 * through Conn(), which raises 3420 once the handle or its connection is closed.
 */
#include "platform/dao/Database.h"

#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Cursor.h"
#include "platform/dao/detail/Names.h"
#include "platform/dao/detail/Schema.h"
#include "platform/dao/jetsql/JetSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <exception>

namespace dao {

namespace detail {
// Opens (or shares) the database at `path` for a make-table query into another file.
std::shared_ptr<Database> OpenForCopy(const std::string &path);
} // namespace detail

namespace {

// Reads letters up to the first other character, so "(select*" counts as SQL, while "Selections"
// gives a longer word and is left to be a table name.
bool LooksLikeSql(std::string_view s) {
  size_t i = s.find_first_not_of(" \t\r\n(");
  if (i == std::string_view::npos)
    return false;
  std::string word;
  for (; i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])); ++i)
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
  return word == "SELECT" || word == "TRANSFORM";
}

// Runs `select` on `from` and writes its rows into table `target` of `to`, creating the
// table first (with the source columns' data types) when `create` is set.
long CopyRows(detail::Connection &from, detail::Connection &to, const std::string &select,
              const std::vector<Value> &params, const std::string &target,
              const std::vector<std::string> &fields, bool create) {
  sqlite3_stmt *s = from.PrepareRaw(select);
  struct Finalizer {
    sqlite3_stmt *s;
    ~Finalizer() { sqlite3_finalize(s); }
  } fin{s};
  // Declared after `fin`, so it is destroyed first and still has a live statement to let go of;
  // the finalizer runs last.
  detail::Statement bound(s);
  bound.BindAll(params);
  const int n = sqlite3_column_count(s);
  std::vector<detail::FieldMeta> sourceMeta(n);
  std::vector<bool> typed(n, false);
  for (int i = 0; i < n; ++i) {
    sourceMeta[i].name = sqlite3_column_name(s, i);
    // SQLite gives a null table or origin name for a computed column, which then stays untyped. A
    // plain column takes over its field's description but keeps the name of the result: for "Price
    // AS P" the new field has the type of Price and is called P.
    const char *tab = sqlite3_column_table_name(s, i);
    const char *orig = sqlite3_column_origin_name(s, i);
    if (tab && orig)
      if (detail::TableMeta *tm = from.FindTable(tab)) {
        int k = tm->FieldIndex(orig);
        if (k >= 0) {
          std::string name = sourceMeta[i].name;
          sourceMeta[i] = tm->fields[k];
          sourceMeta[i].name = name;
          typed[i] = true;
        }
      }
  }
  // Read everything first: the target may be the same file.
  std::vector<std::vector<Value>> rows;
  while (from.Step(s)) {
    std::vector<Value> row;
    for (int i = 0; i < n; ++i)
      row.push_back(bound.Column(i));
    rows.push_back(std::move(row));
  }
  // An untyped column takes its type from its first value that is not Null: Null, 3, 2.5 gives
  // dbLong because 3 comes first. A column with nothing but Nulls, or a result without rows, gives
  // dbText.
  for (int i = 0; i < n; ++i) {
    if (typed[i])
      continue;
    sourceMeta[i].type = dbText;
    for (const auto &row : rows)
      if (!row[i].IsNull()) {
        sourceMeta[i].type = row[i].kind() == Value::Kind::Long     ? dbLong
                             : row[i].kind() == Value::Kind::Double ? dbDouble
                                                                    : dbText;
        break;
      }
  }
  if (create) {
    detail::TableMeta t;
    t.name = target;
    for (auto f : sourceMeta) {
      // The source's rule against Null is not carried over to the new table.
      f.required = false;
      t.fields.push_back(f);
    }
    detail::CreateTable(to, t);
  }
  detail::TableMeta &t = to.Table(target);
  std::vector<int> column(n, -1);
  for (int i = 0; i < n; ++i) {
    // Without a field list the columns are matched by name; with one they are matched by position,
    // whatever the source calls them.
    const std::string &name =
        fields.empty() ? sourceMeta[i].name : (i < static_cast<int>(fields.size()) ? fields[i] : "");
    column[i] = t.FieldIndex(name);
    if (column[i] < 0)
      detail::Fail(errItemNotFound, name);
  }
  // Auto-number fields the statement does not give are numbered by the layer, row by row,
  // from the same counter as AddNew.
  std::vector<int> numbered;
  for (int k = 0; k < static_cast<int>(t.fields.size()); ++k)
    if (t.fields[k].autoIncrement() && std::find(column.begin(), column.end(), k) == column.end())
      numbered.push_back(k);
  std::string cols, marks;
  for (int i = 0; i < n; ++i) {
    cols += (i ? ", " : "") + detail::Quote(t.fields[column[i]].name);
    marks += i ? ", ?" : "?";
  }
  // The numbered fields follow the n given ones, in the names as in the parameters. With n = 2 and
  // one numbered field the marks are "?, ?, ?" and the number is bound as parameter 3. The
  // separator is left out only when n + j is 0.
  for (size_t j = 0; j < numbered.size(); ++j) {
    cols += (n + j ? ", " : "") + detail::Quote(t.fields[numbered[j]].name);
    marks += n + j ? ", ?" : "?";
  }
  std::string insert = "INSERT INTO " + detail::Quote(t.name) + " (" + cols + ") VALUES (" + marks + ")";
  std::vector<Value> stored(n);
  for (const auto &row : rows) {
    to.BeginWrite();
    detail::Statement ins = to.Prepare(insert);
    for (int i = 0; i < n; ++i) {
      const detail::FieldMeta &f = t.fields[column[i]];
      // A typed column holds its field's storage form, so it is turned back into the value the
      // field shows before being converted for the target, whose type may differ.
      Value shown = typed[i] ? detail::FromStorage(sourceMeta[i].type, row[i]) : row[i];
      stored[i] = detail::ToStorage(f, shown, t.name);
      // A Null given for an auto-number takes the next number, as a missing one does.
      if (f.autoIncrement() && stored[i].IsNull())
        stored[i] = Value(static_cast<long long>(to.NextAutoNumber(t, column[i])));
      ins.Bind(i + 1, stored[i], true);
    }
    for (size_t j = 0; j < numbered.size(); ++j)
      ins.Bind(n + static_cast<int>(j) + 1, Value(static_cast<long long>(to.NextAutoNumber(t, numbered[j]))),
               true);
    to.Step(ins.get(), t.name);
    // A Null was replaced by a drawn number above, so AsLong finds a number here. The counter must
    // move past given numbers, or a later automatic one could repeat them.
    for (int i = 0; i < n; ++i)
      if (t.fields[column[i]].autoIncrement())
        to.NoteExplicitAutoNumber(t, column[i], stored[i].AsLong());
  }
  return static_cast<long>(rows.size());
}

} // namespace

Database::Database(std::shared_ptr<detail::Connection> conn) : mConn(std::move(conn)) {
  // Balanced by the decrement in Close; a handle that was not counted would let the connection
  // close under the others.
  ++mConn->handles;
  mTableDefs.reset(new TableDefCollection(mConn));
}

Database::~Database() {
  // Close can raise when the last writes cannot be committed, and an exception leaving a
  // destructor would end the program. A caller who wants to hear of that failure calls Close
  // first.
  try {
    Close();
  } catch (...) {
  }
}

detail::Connection &Database::Conn() const {
  // The pointer is empty after this handle's own Close; CheckOpen covers a connection closed from
  // elsewhere, as Workspace::Close does.
  if (!mConn)
    detail::Fail(errObjectInvalid);
  mConn->CheckOpen();
  return *mConn;
}

const std::string &Database::Name() const {
  return Conn().Name();
}
const std::string &Database::Connect() const {
  return Conn().Connect();
}
bool Database::Updatable() const {
  // SQLite opens a file this user may not write for reading alone, without a word: it is asked.
  return !Conn().ReadOnly() && sqlite3_db_readonly(Conn().db(), "main") != 1;
}
bool Database::IsOpen() const {
  return mConn && mConn->IsOpen();
}

TableDefCollection &Database::TableDefs() {
  // Called only for its check, so that a closed handle raises.
  Conn();
  return *mTableDefs;
}

std::shared_ptr<TableDef> Database::CreateTableDef(std::string name) {
  Conn();
  return std::make_shared<TableDef>(std::move(name));
}

std::shared_ptr<Recordset> Database::OpenRecordset(std::string_view source, int type, int options) {
  return OpenRecordset(source, {}, type, options);
}

std::shared_ptr<Recordset> Database::OpenRecordset(std::string_view source,
                                                   const std::vector<dao::Value> &params, int type,
                                                   int options) {
  detail::Connection &c = Conn();
  detail::Connection::StatementScope call(c);
  bool readOnly = (options & dbReadOnly) != 0;
  std::unique_ptr<detail::Cursor> cursor;
  std::string bare(source);
  // "[Order Details]" becomes "Order Details", the form in which the table is looked up.
  if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']')
    bare = bare.substr(1, bare.size() - 2);
  // An existing table wins over the reading as SQL, so a table named "Select List" can still be
  // opened by name.
  if (c.FindTable(bare) || !LooksLikeSql(source)) {
    detail::TableMeta &t = c.Table(bare);
    // The default type depends on the source: table-type for a table name, dynaset for SQL text.
    if (type == dbOpenDefault || type == dbOpenTable) {
      cursor = std::make_unique<detail::Cursor>(mConn, t.name, readOnly);
    } else {
      std::string sql = "SELECT * FROM " + detail::Quote(t.name);
      cursor = std::make_unique<detail::Cursor>(mConn, t.name, sql, params,
                                                type == dbOpenSnapshot ? dbOpenSnapshot : dbOpenDynaset,
                                                readOnly ? std::string() : t.name);
    }
  } else {
    if (type == dbOpenTable)
      detail::Fail(errInvalidArgument);
    jetsql::Translation tr = jetsql::Translate(source);
    // Action queries return no rows and have to go through Execute, which in turn refuses selects.
    if (tr.kind != jetsql::Translation::Kind::Select)
      detail::Fail(errInvalidOperation);
    int t = type == dbOpenDefault ? dbOpenDynaset : type;
    cursor = std::make_unique<detail::Cursor>(mConn, std::string(source), tr.sql, params, t,
                                              readOnly ? std::string() : tr.singleTable);
  }
  return std::shared_ptr<Recordset>(new Recordset(std::move(cursor)));
}

void Database::RunWithUndoInMemory(const std::function<void()> &work) {
  Conn().RunWithUndoInMemory(work);
}

void Database::Execute(std::string_view sql, int options) {
  Execute(sql, {}, options);
}

void Database::Execute(std::string_view sql, const std::vector<dao::Value> &params, int options) {
  detail::Connection &c = Conn();
  jetsql::Translation tr = jetsql::Translate(sql);
  switch (tr.kind) {
  case jetsql::Translation::Kind::Select:
    detail::Fail(errInvalidOperation);
  case jetsql::Translation::Kind::MakeTable: {
    if (tr.inPath.empty()) {
      // A make-table query replaces nothing: the table must not exist.
      mRecordsAffected = CopyRows(c, c, tr.sql, params, tr.target, {}, true);
    } else {
      std::shared_ptr<Database> other = detail::OpenForCopy(tr.inPath);
      mRecordsAffected = CopyRows(c, other->Conn(), tr.sql, params, tr.target, {}, true);
      // Done while a failure can still reach the caller; the destructor of `other` would swallow
      // it.
      other->Conn().EndBatchIfIdle();
    }
    c.EndBatchIfIdle();
    return;
  }
  case jetsql::Translation::Kind::InsertSelect:
    // VALUES without a field list fills the table's fields in table order, so the list is written
    // out to get matching by position. INSERT ... SELECT without a list keeps it empty and is
    // matched by name in CopyRows.
    if (tr.targetFields.empty() && tr.valuesList)
      for (const auto &f : c.Table(tr.target).fields)
        tr.targetFields.push_back(f.name);
    mRecordsAffected = CopyRows(c, c, tr.sql, params, tr.target, tr.targetFields, false);
    c.EndBatchIfIdle();
    return;
  default:
    break;
  }
  c.BeginWrite();
  sqlite3_stmt *s = c.PrepareRaw(tr.sql);
  struct Finalizer {
    sqlite3_stmt *s;
    ~Finalizer() { sqlite3_finalize(s); }
  } fin{s};
  {
    detail::Statement bound(s);
    bound.BindAll(params);
    // Stepping to the end completes the statement; rows it may return are dropped.
    while (c.Step(s)) {
    }
  }
  // Read before the batch ends, since the count belongs to the connection's latest change and not
  // to this statement.
  mRecordsAffected = sqlite3_changes(c.db());
  if (tr.changesSchema)
    c.InvalidateSchema();
  c.EndBatchIfIdle();
}

long Database::RecordsAffected() const {
  return mRecordsAffected;
}

void Database::Close() {
  if (!mConn)
    return;
  // Emptied before anything can fail, so a second Close, or the destructor, returns at once and
  // does not lower the count twice.
  auto conn = std::move(mConn);
  mConn.reset();
  if (!conn->IsOpen())
    return;
  // The handle closes also when the last writes cannot be committed; the refusal is raised
  // after.
  std::exception_ptr refused;
  try {
    // Runs for each handle that closes, not just the last, so its writes do not wait for the other
    // handles.
    conn->CommitImplicit();
  } catch (...) {
    refused = std::current_exception();
  }
  // With two handles, the first Close leaves 1 and the connection stays open; the second reaches 0
  // and closes it.
  if (--conn->handles <= 0)
    conn->Close();
  if (refused)
    std::rethrow_exception(refused);
}

} // namespace dao
