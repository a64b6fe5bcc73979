/*
 * Carries out each structure change as SQLite DDL and rewrites the layer's description of the
 * table inside the same savepoint, so the two succeed or fail together. An operation calls
 * BeginWrite, opens a DdlUnit, runs its SQL, updates the stored description and calls Done; after
 * that it invalidates the cached table and calls EndBatchIfIdle. Descriptions are edited as
 * copies, so when a step throws, the DdlUnit destructor has only the database and the cached
 * schema to put back.
 */
#include "platform/dao/detail/Schema.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Names.h"

#include <sqlite3.h>

namespace dao::detail {

// The text types name the JETCI collation, which must be registered on a connection before SQLite
// can compare or index such a column. An index that names no collation takes over the column's.
std::string ColumnDeclaration(const FieldMeta &f) {
  std::string d = Quote(f.name) + " ";
  switch (f.type) {
  case dbBoolean:
    // Never Null: rows that exist when the field is added, and rows written without it,
    // hold No.
    d += "BOOLEAN DEFAULT 0";
    break;
  case dbByte:
    d += "TINYINT";
    break;
  case dbInteger:
    d += "SMALLINT";
    break;
  case dbLong:
    d += "INTEGER";
    break;
  case dbCurrency:
    d += "CURRENCY";
    break;
  case dbSingle:
    d += "FLOAT";
    break;
  case dbDouble:
    d += "DOUBLE";
    break;
  case dbDate:
    d += "DATETIME";
    break;
  case dbBinary:
  case dbLongBinary:
    d += "BLOB";
    break;
  case dbMemo:
    d += "LONGTEXT COLLATE JETCI";
    break;
  case dbGUID:
    d += "GUID COLLATE JETCI";
    break;
  default:
    // Text keeps no length limit whatever size was declared.
    d += "TEXT COLLATE JETCI";
  }
  return d;
}

namespace {

// One structure change as a unit: undone completely when any step of it fails.
class DdlUnit {
public:
  explicit DdlUnit(Connection &c) : mC(c) {
    mC.Exec("SAVEPOINT kova_ddl");
    try {
      mC.BeginSchemaChange();
    } catch (...) {
      // The destructor does not run for an object whose constructor threw, so the savepoint is
      // removed here. ROLLBACK TO undoes the work but leaves the savepoint open; RELEASE closes
      // it.
      sqlite3_exec(mC.db(), "ROLLBACK TO kova_ddl; RELEASE kova_ddl", nullptr, nullptr, nullptr);
      throw;
    }
  }
  void Done() {
    mC.EndSchemaChange();
    mC.Exec("RELEASE kova_ddl");
    // Set last: if RELEASE throws, the destructor still rolls back.
    mDone = true;
  }
  ~DdlUnit() {
    // Runs after Done as well, so EndSchemaChange has to tolerate a second call.
    mC.EndSchemaChange();
    if (!mDone && mC.IsOpen()) {
      sqlite3_exec(mC.db(), "ROLLBACK TO kova_ddl; RELEASE kova_ddl", nullptr, nullptr, nullptr);
      mC.InvalidateSchema();
    }
  }

private:
  Connection &mC;
  bool mDone = false;
};

// Compares each field with those before it without regard to case, so Total and TOTAL clash.
void CheckFields(const TableMeta &t) {
  for (size_t i = 0; i < t.fields.size(); ++i) {
    CheckObjectName(t.fields[i].name, true);
    for (size_t j = 0; j < i; ++j)
      if (SameName(t.fields[i].name, t.fields[j].name))
        Fail(errFieldDefinedTwice);
  }
}

// SQLite wants index names unique across the database, not per table. The table name in the prefix
// does not rule out clashes: index "B C" on table "A" and index "C" on table "A B" both give "ix A
// B C", so the later one becomes "ix A B C 2".
std::string PhysicalIndexName(Connection &c, std::string_view table, std::string_view index) {
  std::string base = "ix " + std::string(table) + " " + std::string(index);
  std::string name = base;
  for (int n = 2;; ++n) {
    Statement s = c.Prepare("SELECT count(*) FROM sqlite_master WHERE name = ?1 COLLATE NOCASE");
    s.Bind(1, Value(name));
    c.Step(s.get());
    if (sqlite3_column_int(s.get(), 0) == 0)
      return name;
    name = base + " " + std::to_string(n);
  }
}

// Stores the chosen name in ix.physical, so the description has to be saved after this call;
// DropIndex relies on that name.
void CreatePhysicalIndex(Connection &c, const TableMeta &t, IndexMeta &ix) {
  if (ix.fields.empty())
    Fail(errInvalidArgument);
  ix.physical = PhysicalIndexName(c, t.name, ix.name);
  std::string cols;
  for (const auto &[f, desc] : ix.fields) {
    if (t.FieldIndex(f) < 0)
      Fail(errItemNotFound);
    cols += (cols.empty() ? "" : ", ") + Quote(f) + (desc ? " DESC" : "");
  }
  c.Exec(std::string("CREATE ") + (ix.unique || ix.primary ? "UNIQUE " : "") + "INDEX " + Quote(ix.physical) +
         " ON " + Quote(t.name) + " (" + cols + ")");
}

} // namespace

void CreateTable(Connection &c, const TableMeta &in) {
  CheckObjectName(in.name, false);
  if (c.FindTable(in.name))
    Fail(errTableExists, in.name);
  if (in.fields.empty())
    Fail(errInvalidArgument, in.name);
  CheckFields(in);
  TableMeta t = in;
  c.BeginWrite();
  DdlUnit unit(c);
  std::string sql = "CREATE TABLE " + Quote(t.name) + " (";
  for (size_t i = 0; i < t.fields.size(); ++i)
    sql += (i ? ", " : "") + ColumnDeclaration(t.fields[i]);
  sql += ")";
  c.Exec(sql);
  int primaries = 0;
  for (size_t i = 0; i < t.indexes.size(); ++i) {
    CheckObjectName(t.indexes[i].name, false);
    for (size_t j = 0; j < i; ++j)
      if (SameName(t.indexes[i].name, t.indexes[j].name))
        Fail(errAppendExists);
    if (t.indexes[i].primary && ++primaries > 1)
      Fail(errPrimaryKeyExists);
    CreatePhysicalIndex(c, t, t.indexes[i]);
  }
  // Saved after the loop so that the description holds the physical index names. An index refused
  // in the loop undoes the CREATE TABLE too, because the unit is already open.
  c.SaveTableMeta(t);
  unit.Done();
  c.InvalidateTable(t.name);
  c.EndBatchIfIdle();
}

void DropTable(Connection &c, std::string_view name) {
  TableMeta *t = c.FindTable(name);
  if (!t)
    Fail(errItemNotFound);
  std::string real = t->name;
  c.BeginWrite();
  DdlUnit unit(c);
  c.Exec("DROP TABLE " + Quote(real));
  c.DeleteTableMeta(real);
  unit.Done();
  c.InvalidateTable(real);
  c.EndBatchIfIdle();
}

void RenameTable(Connection &c, std::string_view from, const std::string &to) {
  CheckObjectName(to, false);
  const TableMeta *t = c.FindTable(from);
  if (!t)
    Fail(errItemNotFound);
  // Copied first: the next look at the schema may describe it anew.
  TableMeta copy = *t;
  // Without the SameName test, a rename that changes only letter case, such as orders to Orders,
  // would collide with the table itself.
  if (!SameName(from, to) && c.FindTable(to))
    Fail(errTableExists, to);
  c.BeginWrite();
  DdlUnit unit(c);
  c.Exec("ALTER TABLE " + Quote(copy.name) + " RENAME TO " + Quote(to));
  c.DeleteTableMeta(copy.name);
  const std::string old = copy.name;
  copy.name = to;
  // The indexes keep their physical names, which may still contain the old table name.
  c.SaveTableMeta(copy);
  unit.Done();
  c.InvalidateTable(old);
  c.InvalidateTable(to);
  c.EndBatchIfIdle();
}

void AddColumn(Connection &c, std::string_view table, const FieldMeta &f) {
  TableMeta copy = c.Table(table);
  CheckObjectName(f.name, true);
  if (copy.FieldIndex(f.name) >= 0)
    Fail(errFieldDefinedTwice);
  c.BeginWrite();
  DdlUnit unit(c);
  c.Exec("ALTER TABLE " + Quote(copy.name) + " ADD COLUMN " + ColumnDeclaration(f));
  // Appended last, where ADD COLUMN also puts the column.
  copy.fields.push_back(f);
  c.SaveTableMeta(copy);
  unit.Done();
  c.InvalidateTable(copy.name);
  c.EndBatchIfIdle();
}

void CreateIndex(Connection &c, std::string_view table, const IndexMeta &in) {
  TableMeta copy = c.Table(table);
  CheckObjectName(in.name, false);
  if (copy.FindIndex(in.name))
    Fail(errAppendExists);
  if (in.primary)
    for (const auto &ix : copy.indexes)
      if (ix.primary)
        Fail(errPrimaryKeyExists);
  IndexMeta ix = in;
  c.BeginWrite();
  DdlUnit unit(c);
  CreatePhysicalIndex(c, copy, ix);
  copy.indexes.push_back(ix);
  c.SaveTableMeta(copy);
  unit.Done();
  c.InvalidateTable(copy.name);
  c.EndBatchIfIdle();
}

void DropIndex(Connection &c, std::string_view table, std::string_view index) {
  TableMeta copy = c.Table(table);
  const IndexMeta *ix = copy.FindIndex(index);
  if (!ix)
    Fail(errItemNotFound);
  c.BeginWrite();
  DdlUnit unit(c);
  if (!ix->physical.empty())
    c.Exec("DROP INDEX " + Quote(ix->physical));
  // Copied because erase_if moves the entries that ix points among while the comparison is still
  // running.
  std::string name = ix->name;
  std::erase_if(copy.indexes, [&](const IndexMeta &m) { return m.name == name; });
  c.SaveTableMeta(copy);
  unit.Done();
  c.InvalidateTable(copy.name);
  c.EndBatchIfIdle();
}

} // namespace dao::detail
