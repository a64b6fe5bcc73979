/*
 * Keeps a current record and an edit buffer over one of two row sources: the row numbers of a
 * stored table in index order, with a row's values loaded when first needed, or the rows of a
 * SELECT read whole into memory by the constructor. Moves set mPos and end in SetCurrentFromOrder,
 * while Seek asks SQLite directly and leaves mPos for EnsureOrder to work out later. AddNew or
 * Edit fills mBuffer, Set changes it, and Update sends it through WriteBuffer and then brings the
 * rows in memory into line. The connection counts the cursor as open from the end of construction
 * until Close.
 */
#include "platform/dao/detail/Cursor.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Names.h"
#include "platform/dao/jetsql/JetSql.h"
#include "platform/vbrt/RtError.h"

#include <sqlite3.h>

#include <algorithm>
#include <unordered_set>

namespace dao::detail {

namespace {

// The type a computed column shows, from its first value.
int TypeOfValue(const Value &v) {
  // Null and any kind not listed fall to text, so a computed column gets a type whatever its value
  // is.
  switch (v.kind()) {
  case Value::Kind::Long:
    return dbLong;
  case Value::Kind::Double:
    return dbDouble;
  case Value::Kind::Boolean:
    return dbBoolean;
  case Value::Kind::Date:
    return dbDate;
  default:
    return dbText;
  }
}

} // namespace

Cursor::Cursor(std::shared_ptr<Connection> conn, const std::string &table, bool readOnly)
    : mConn(std::move(conn)), mIsTable(true), mType(dbOpenTable) {
  TableMeta &t = mConn->Table(table);
  mName = t.name;
  mTable = t.name;
  // Set before MakeFields, which turns it into the dbUpdatableField attribute of each field.
  mUpdatable = !readOnly && !mConn->ReadOnly();
  mFieldMeta = t.fields;
  for (size_t i = 0; i < t.fields.size(); ++i)
    mTableColumn.push_back(static_cast<int>(i));
  // A table shows its fields one to one, so mTableColumn is 0, 1, 2 and so on, and each field
  // names this table as its source.
  MakeFields(mFieldMeta, std::vector<std::string>(mFieldMeta.size(), t.name));
  mConn->BeginRead();
  EnsureOrder();
  mPos = 0;
  SetCurrentFromOrder();
  // Counted last: when a constructor throws, the destructor does not run, so an earlier count
  // would have no Close to take it back.
  ++mConn->openCursors;
}

Cursor::Cursor(std::shared_ptr<Connection> conn, const std::string &name, const std::string &sql,
               const std::vector<Value> &params, int type, const std::string &updatableTable)
    : mConn(std::move(conn)), mIsTable(false), mName(name), mType(type) {
  const TableMeta *target = updatableTable.empty() ? nullptr : mConn->FindTable(updatableTable);
  // By name: a later look at the schema may describe it anew.
  const std::string targetName = target ? target->name : std::string();
  // A snapshot, a read-only connection or a query without a target table gets no row numbers, and
  // mUpdatable then keeps its false.
  bool withRowid = target && type != dbOpenSnapshot && !mConn->ReadOnly();
  std::string text = sql;
  if (withRowid) {
    // The statement is expected to open with the six letters of SELECT; the row number goes in
    // right behind them, so "SELECT Name FROM T" reads _rowid_ as column 0 and Name as column 1.
    size_t at = text.find_first_not_of(" \t\r\n");
    text.insert(at + 6, " _rowid_ AS \"kova rowid\",");
  }
  // Read whole here and given back: the connection keeps it prepared for the next look-up.
  Statement bound = mConn->Prepare(text);
  sqlite3_stmt *s = bound.get();
  bound.BindAll(params);
  // The columns are read after the first step: a statement kept from before a change of the
  // file's structure is prepared again by it.
  bool more = mConn->Step(s);
  // Result column i of the statement is field i - first of the recordset; the row number in column
  // 0 is not shown as a field.
  int first = withRowid ? 1 : 0;
  int n = sqlite3_column_count(s);
  std::vector<std::string> names, sources;
  std::vector<FieldMeta> metas;
  std::vector<bool> typed;
  for (int i = first; i < n; ++i) {
    FieldMeta f;
    f.name = sqlite3_column_name(s, i);
    const char *tab = sqlite3_column_table_name(s, i);
    const char *orig = sqlite3_column_origin_name(s, i);
    bool known = false;
    int tableColumn = -1;
    // SQLite names a source table and column only for a plain column reference. An expression
    // gives null for both and is typed from its values further down.
    if (tab && orig) {
      if (TableMeta *tm = mConn->FindTable(tab)) {
        int k = tm->FieldIndex(orig);
        if (k >= 0) {
          FieldMeta copy = tm->fields[k];
          // The field takes over the stored column's type and attributes but keeps the name the
          // query gives it, so an alias stays visible.
          copy.name = f.name;
          f = copy;
          known = true;
          // Only columns of the target table get a field position; Set refuses the others.
          if (!targetName.empty() && SameName(tm->name, targetName))
            tableColumn = k;
        }
      }
    }
    sources.push_back(tab ? tab : "");
    metas.push_back(f);
    typed.push_back(known);
    mTableColumn.push_back(tableColumn);
  }
  // Join results name a column "Table.Field" when two tables give the same name.
  std::vector<std::string> plain;
  // Clashes are looked for among the unchanged names. If ID comes from both Orders and Items,
  // renaming the first to "Orders.ID" must not hide the clash from the second, which becomes
  // "Items.ID". Columns without a source table keep their plain name.
  for (const auto &m : metas)
    plain.push_back(m.name);
  for (size_t i = 0; i < metas.size(); ++i) {
    for (size_t j = 0; j < metas.size(); ++j) {
      if (i != j && SameName(plain[i], plain[j]) && !sources[i].empty()) {
        metas[i].name = sources[i] + "." + plain[i];
        break;
      }
    }
  }
  // Rows are held as read until the end, because a computed column takes its type from its first
  // value that is not Null, and that may stand in any row.
  std::vector<std::vector<Value>> raw;
  for (; more; more = mConn->Step(s)) {
    // mRowIds runs parallel to mRows: the same index means the same record, and Update and Delete
    // change both together.
    if (withRowid)
      mRowIds.push_back(sqlite3_column_int64(s, 0));
    std::vector<Value> row;
    row.reserve(metas.size());
    for (int i = first; i < n; ++i)
      row.push_back(bound.Column(i));
    raw.push_back(std::move(row));
  }
  for (size_t c = 0; c < metas.size(); ++c) {
    if (typed[c])
      continue;
    const char *decl = sqlite3_column_decltype(s, static_cast<int>(c) + first);
    metas[c].type = dbText;
    bool set = false;
    for (const auto &row : raw) {
      if (!row[c].IsNull()) {
        metas[c].type = TypeOfValue(row[c]);
        set = true;
        break;
      }
    }
    if (!set && decl)
      metas[c].type = dbText;
  }
  // Columns known from the schema are turned into their shown form here; computed ones stay as
  // they were read.
  for (auto &row : raw) {
    for (size_t c = 0; c < row.size(); ++c)
      if (typed[c])
        row[c] = FromStorage(metas[c].type, std::move(row[c]));
    mRows.push_back(std::move(row));
  }
  mFieldMeta = metas;
  if (withRowid) {
    mTable = targetName;
    mUpdatable = true;
  }
  MakeFields(mFieldMeta, sources);
  mPos = 0;
  SetCurrentFromOrder();
  ++mConn->openCursors;
}

Cursor::~Cursor() {
  // An exception leaving a destructor ends the program, so a failure while closing is dropped
  // here.
  try {
    Close();
  } catch (...) {
  }
}

void Cursor::MakeFields(const std::vector<FieldMeta> &fields, const std::vector<std::string> &sources) {
  for (size_t i = 0; i < fields.size(); ++i) {
    auto f = std::make_shared<Field>(fields[i].name, fields[i].type, fields[i].size);
    // Whether a field can be updated follows the whole recordset, not the single column: a joined
    // or computed column carries the attribute too, and Set turns the assignment down.
    f->mAttributes = fields[i].attributes | (mUpdatable ? dbUpdatableField : 0);
    f->mAllowZeroLength = fields[i].allowZeroLength;
    f->mRequired = fields[i].required;
    f->mOrdinal = static_cast<int>(i);
    f->mSourceTable = sources[i];
    f->mFrozen = true;
    // The field holds a plain pointer back to this cursor, so it can reach its value only while
    // the cursor lives at this address.
    f->mCursor = this;
    f->mColumn = static_cast<int>(i);
    mFields.mItems.push_back(std::move(f));
  }
  mFields.mReadOnly = true;
}

void Cursor::CheckUsable() const {
  if (mClosed)
    Fail(errObjectInvalid);
  mConn->CheckOpen();
}

void Cursor::Close() {
  if (mClosed)
    return;
  // Marked first, so a second Close, such as the destructor's after an explicit one, does not
  // lower the connection's count twice.
  mClosed = true;
  if (mConn->IsOpen()) {
    --mConn->openCursors;
    // Called after the count has gone down, so that this cursor no longer counts as open.
    mConn->EndBatchIfIdle();
  }
  mRows.clear();
  mOrder.clear();
}

TableMeta &Cursor::Meta() {
  // The description stays where it is until the schema is read again.
  if (!mMeta || mMetaVersion != mConn->SchemaVersion()) {
    // A new schema version also empties the write plan, which makes WriteBuffer build it again
    // from the new description.
    mMeta = &mConn->Table(mTable);
    mMetaVersion = mConn->SchemaVersion();
    mInsertSql.clear();
    mFromColumn.clear();
  }
  return *mMeta;
}

void Cursor::PrepareWritePlan(const TableMeta &t) {
  const size_t nf = t.fields.size();
  // Turns mTableColumn round. With three table fields and result columns standing for fields 2 and
  // 0, mFromColumn becomes 1, -1, 0. If two result columns show the same field, the later one
  // supplies the value written.
  mFromColumn.assign(nf, -1);
  for (size_t c = 0; c < mTableColumn.size(); ++c)
    if (mTableColumn[c] >= 0)
      mFromColumn[mTableColumn[c]] = static_cast<int>(c);
  mKeyFields.clear();
  // A field that belongs to several such indexes is listed more than once; it is then just checked
  // again.
  for (const auto &ix : t.indexes) {
    if (!ix.primary && !ix.required)
      continue;
    for (const auto &[fname, desc] : ix.fields) {
      int k = t.FieldIndex(fname);
      if (k >= 0)
        mKeyFields.push_back(k);
    }
  }
  std::string cols, marks;
  // Every field is named, so one statement serves all new records; fields the recordset does not
  // show are bound too.
  for (size_t k = 0; k < nf; ++k) {
    cols += (k ? ", " : "") + Quote(t.fields[k].name);
    marks += k ? ", ?" : "?";
  }
  mInsertSql = "INSERT INTO " + Quote(t.name) + " (" + cols + ") VALUES (" + marks + ")";
}

std::string Cursor::OrderBy(bool reverse) const {
  std::string out = " ORDER BY ";
  // The direction flips when exactly one of desc and reverse is set. Name ascending and Day
  // descending, reversed, give "Name DESC, Day, _rowid_ DESC".
  for (const auto &[f, desc] : mIndexFields)
    out += Quote(f) + ((desc != reverse) ? " DESC, " : ", ");
  // The row number settles ties between equal keys, so the order is the same at each reading and
  // the reverse order is its exact mirror.
  out += reverse ? "_rowid_ DESC" : "_rowid_";
  return out;
}

void Cursor::EnsureOrder() {
  if (!mIsTable)
    return;
  // Two things are put right in turn: the list of row numbers, then the place of the current
  // record in it. Callers that use mPos as an index into mOrder need both.
  if (!mOrderValid) {
    mConn->BeginRead();
    Statement s = mConn->Prepare("SELECT _rowid_ FROM " + Quote(mTable) + OrderBy(false));
    mOrder.clear();
    while (mConn->Step(s.get()))
      mOrder.push_back(sqlite3_column_int64(s.get(), 0));
    mOrderValid = true;
    mCount = static_cast<long>(mOrder.size());
    // With a current record, its row number is looked up in the new list below; without one, the
    // old position is kept but held within the list's end.
    if (mCurrent)
      mPosKnown = false;
    else
      mPos = std::min(mPos, static_cast<long>(mOrder.size()));
  }
  if (!mPosKnown) {
    if (mCurrent) {
      // A plain search from the front, put off until a position is needed, so a run of Seeks does
      // not pay for it. A record that has gone from the list leaves no current record and the
      // position at the end.
      auto it = std::find(mOrder.begin(), mOrder.end(), mRowid);
      mCurrent = it != mOrder.end();
      mPos = static_cast<long>(it - mOrder.begin());
    }
    mPosKnown = true;
  }
}

void Cursor::SetCurrentFromOrder() {
  // Reaching a position by number ends both the state after a failed Seek and the state after a
  // Delete, and drops the loaded row.
  mMissed = false;
  long n = mIsTable ? static_cast<long>(mOrder.size()) : static_cast<long>(mRows.size());
  mDeletedCurrent = false;
  mRowValid = false;
  if (mPos < 0 || mPos >= n) {
    mCurrent = false;
    // Positions outside the rows shrink to the two end marks: with 3 rows, -1 or less becomes -1
    // and 3 or more becomes 3. In an empty set position 0 is also the end.
    mPos = mPos < 0 ? -1 : n;
    return;
  }
  mCurrent = true;
  mPosKnown = true;
  if (mIsTable)
    mRowid = mOrder[mPos];
}

bool Cursor::HasCurrent() const {
  return mCurrent && !mDeletedCurrent;
}

namespace {

// Column `c` of the row `s` stands on, as SQLite holds it.
Value StoredColumn(sqlite3_stmt *s, int c) {
  switch (sqlite3_column_type(s, c)) {
  case SQLITE_NULL:
    return Value();
  case SQLITE_INTEGER:
    return Value(static_cast<long long>(sqlite3_column_int64(s, c)));
  case SQLITE_FLOAT:
    return Value(sqlite3_column_double(s, c));
  default: {
    // The text is asked for before its length, since the call may convert the value and the length
    // must be that of the result. Taking the length from SQLite keeps zero bytes inside the value.
    const char *t = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
    return Value(std::string(t ? t : "", sqlite3_column_bytes(s, c)));
  }
  }
}

} // namespace

std::vector<Value> Cursor::ReadRow(sqlite3_stmt *s, int first) const {
  std::vector<Value> row;
  row.reserve(mFieldMeta.size());
  for (size_t i = 0; i < mFieldMeta.size(); ++i)
    row.push_back(FromStorage(mFieldMeta[i].type, StoredColumn(s, static_cast<int>(i) + first)));
  return row;
}

bool Cursor::ReadRowHolds(const TableMeta &t, const std::vector<size_t> &fields,
                          const std::vector<Value> &values) const {
  // Checks memory alone, which WriteBuffer does first to spare the look at the file when the new
  // values differ anyway.
  if (mIsTable ? !mRowValid : mPos < 0 || static_cast<size_t>(mPos) >= mRows.size())
    return false;
  const std::vector<Value> &read = mIsTable ? mRow : mRows[static_cast<size_t>(mPos)];
  for (size_t i = 0; i < fields.size(); ++i) {
    const int c = mFromColumn[fields[i]];
    // Both sides are compared in their shown form, since the row in memory is held that way while
    // values[i] is in stored form.
    if (c < 0 || static_cast<size_t>(c) >= read.size() ||
        !(read[static_cast<size_t>(c)] == FromStorage(t.fields[fields[i]].type, values[i])))
      return false;
  }
  return true;
}

bool Cursor::RowHolds(const TableMeta &t, std::int64_t rowid, const std::vector<size_t> &fields,
                      const std::vector<Value> &values) {
  std::string columns;
  for (size_t k : fields)
    columns += (columns.empty() ? "" : ", ") + Quote(t.fields[k].name);
  mConn->BeginRead();
  Statement s = mConn->Prepare("SELECT " + columns + " FROM " + Quote(t.name) + " WHERE _rowid_ = ?1");
  sqlite3_bind_int64(s.get(), 1, rowid);
  // A record that is gone holds nothing, so the caller goes on to its UPDATE.
  if (!mConn->Step(s.get()))
    return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    const int type = t.fields[fields[i]].type;
    if (!(FromStorage(type, StoredColumn(s.get(), static_cast<int>(i))) == FromStorage(type, values[i])))
      return false;
  }
  return true;
}

void Cursor::LoadCurrentRow() {
  if (mRowValid)
    return;
  mConn->BeginRead();
  if (mRowSql.empty())
    mRowSql = "SELECT * FROM " + Quote(mTable) + " WHERE _rowid_ = ?1";
  Statement s = mConn->Prepare(mRowSql);
  sqlite3_bind_int64(s.get(), 1, mRowid);
  if (!mConn->Step(s.get())) {
    // The row was removed after the order was read; the cursor gives up its current record before
    // raising the error.
    mCurrent = false;
    Fail(errNoCurrentRecord);
  }
  mRow = ReadRow(s.get(), 0);
  mRowValid = true;
}

Value Cursor::Get(int column) {
  CheckUsable();
  // During AddNew or Edit the buffer answers, so a new record can be read back before it is
  // written, even when there is no current record.
  if (mEditMode != dbEditNone)
    return mBuffer[column];
  if (!HasCurrent())
    Fail(errNoCurrentRecord);
  if (!mIsTable)
    return mRows[mPos][column];
  LoadCurrentRow();
  return mRow[column];
}

void Cursor::Set(int column, const Value &v) {
  CheckUsable();
  if (mEditMode == dbEditNone) {
    // Without an edit under way the error tells the two cases apart: no record at all, or a record
    // for which Edit was not called.
    if (!HasCurrent())
      Fail(errNoCurrentRecord);
    Fail(errUpdateWithoutEdit);
  }
  if (mTableColumn[column] < 0)
    Fail(errNotSupported);
  // Convert now, as the engine does, so a wrong type fails at the assignment.
  const FieldMeta &f = mFieldMeta[column];
  // The value goes to stored form and back, so Get shows what the column will hold. Passing false
  // leaves missing values to WriteBuffer, which checks them when the whole record is written.
  mBuffer[column] = FromStorage(f.type, ToStorage(f, v, mTable, false));
  mChanged[column] = true;
}

void Cursor::SetIndex(std::string_view name) {
  CheckUsable();
  if (!mIsTable)
    Fail(errNotSupported);
  const IndexMeta *ix = Meta().FindIndex(name);
  if (!ix)
    Fail(errNoSuchIndex, std::string(name));
  mIndexName = ix->name;
  mIndexFields = ix->fields;
  // The kept statements name the fields of the index chosen before and would search by the wrong
  // key.
  mSeekSql.clear();
  mIndexFieldPos.clear();
  for (const auto &[fname, desc] : mIndexFields) {
    int fi = -1;
    for (size_t k = 0; k < mFieldMeta.size(); ++k)
      if (SameName(mFieldMeta[k].name, fname))
        fi = static_cast<int>(k);
    mIndexFieldPos.push_back(fi);
  }
  mOrderValid = false;
  // Cleared before EnsureOrder so that the old record is not searched for in the new order; the
  // cursor goes to the first record instead.
  mCurrent = false;
  EnsureOrder();
  mPos = 0;
  SetCurrentFromOrder();
}

void Cursor::Seek(std::string_view comparison, const std::vector<Value> &keys) {
  CheckUsable();
  if (!mIsTable)
    Fail(errNotSupported);
  if (mIndexFields.empty())
    vbrt::Raise(3019, "Operation invalid without a current index.", "DAO.Recordset");
  // Fewer keys than index fields are allowed and stand for the leading fields.
  if (keys.empty() || keys.size() > mIndexFields.size())
    Fail(errInvalidArgument);
  std::string cmp(comparison);
  cmp.erase(std::remove(cmp.begin(), cmp.end(), ' '), cmp.end());
  bool reverse;
  if (cmp == "=" || cmp == ">=" || cmp == ">")
    reverse = false;
  else if (cmp == "<" || cmp == "<=")
    reverse = true;
  else
    Fail(errInvalidArgument);
  // Keys take the type of the index fields ("5" for a Long 5 on a Text key).
  std::vector<Value> bound;
  bound.reserve(keys.size());
  // The statement text depends on the comparison, the number of keys and which of them are Null,
  // so these form the lookup key: "=" with a value and a Null gives "=|vn".
  std::string shape = cmp + "|";
  for (size_t i = 0; i < keys.size(); ++i) {
    int fi = mIndexFieldPos[i];
    bound.push_back(fi >= 0 ? ToStorage(mFieldMeta[fi], keys[i], mTable, false) : keys[i]);
    shape += bound.back().IsNull() ? 'n' : 'v';
  }
  std::string &sql = mSeekSql[shape];
  if (sql.empty()) {
    std::string lhs, rhs, where;
    for (size_t i = 0; i < keys.size(); ++i) {
      const std::string &fname = mIndexFields[i].first;
      // In SQL "= NULL" matches no row, so a Null key is compared with IS.
      if (cmp == "=") {
        where += (i ? " AND " : "") + Quote(fname) + (bound[i].IsNull() ? " IS ?" : " = ?");
      } else {
        lhs += (i ? ", " : "") + Quote(fname);
        rhs += i ? ", ?" : "?";
      }
    }
    // Several keys are compared as one row value, field after field: (2, 1) > (1, 9) holds because
    // the first field decides.
    if (cmp != "=")
      where = (keys.size() > 1 ? "(" + lhs + ") " + cmp + " (" + rhs + ")" : lhs + " " + cmp + " " + rhs);
    // For < and <= the order is reversed so that LIMIT 1 gives the nearest record: among keys 1, 3
    // and 5, "<" 5 finds 3 and not 1.
    sql = "SELECT _rowid_, * FROM " + Quote(mTable) + " WHERE " + where + OrderBy(reverse) + " LIMIT 1";
  }
  mConn->BeginRead();
  Statement s = mConn->Prepare(sql);
  for (size_t i = 0; i < bound.size(); ++i)
    s.Bind(static_cast<int>(i) + 1, bound[i], true);
  mDeletedCurrent = false;
  if (mConn->Step(s.get())) {
    mRowid = sqlite3_column_int64(s.get(), 0);
    mRow = ReadRow(s.get(), 1);
    mRowValid = true;
    mCurrent = true;
    // The row is known by number and already loaded, but its place in mOrder is not; EnsureOrder
    // finds it when a move asks for it.
    mPosKnown = false;
    mNoMatch = false;
    mMissed = false;
  } else {
    mCurrent = false;
    mRowValid = false;
    mPosKnown = true;
    mNoMatch = true;
    // From here Eof answers true and Bof false, and MoveNext and MovePrevious fail, until a
    // successful Seek or another positioning call clears the flag.
    mMissed = true;
  }
}

void Cursor::MoveFirst() {
  CheckUsable();
  if (mEditMode)
    CancelUpdate();
  EnsureOrder();
  mPos = 0;
  SetCurrentFromOrder();
}

void Cursor::MoveLast() {
  CheckUsable();
  if (mEditMode)
    CancelUpdate();
  EnsureOrder();
  mPos = (mIsTable ? static_cast<long>(mOrder.size()) : static_cast<long>(mRows.size())) - 1;
  // An empty set gives -1 here, which would mean before the first record; 0 makes it the end, as
  // in MoveFirst.
  if (mPos < 0)
    mPos = 0;
  SetCurrentFromOrder();
}

void Cursor::MoveNext() {
  CheckUsable();
  if (mEditMode)
    CancelUpdate();
  EnsureOrder();
  // After a failed Seek there is no position to move from.
  if (mMissed)
    Fail(errNoCurrentRecord);
  long n = mIsTable ? static_cast<long>(mOrder.size()) : static_cast<long>(mRows.size());
  if (!mDeletedCurrent && mPos >= n)
    Fail(errNoCurrentRecord);
  // Delete has already drawn the next record into the gap, so the position stays. Deleting 20 from
  // 10, 20, 30 at position 1 leaves 30 at position 1; a step would skip it.
  if (mDeletedCurrent) {
    mDeletedCurrent = false;
  } else {
    ++mPos;
  }
  SetCurrentFromOrder();
}

void Cursor::MovePrevious() {
  CheckUsable();
  if (mEditMode)
    CancelUpdate();
  EnsureOrder();
  if (mMissed || mPos < 0)
    Fail(errNoCurrentRecord);
  // No such exception is needed backwards: the record before a deleted one still stands one
  // position lower.
  mDeletedCurrent = false;
  --mPos;
  SetCurrentFromOrder();
}

bool Cursor::Eof() {
  CheckUsable();
  if (mMissed)
    return true;
  EnsureOrder();
  long n = mIsTable ? static_cast<long>(mOrder.size()) : static_cast<long>(mRows.size());
  return mPos >= n;
}

bool Cursor::Bof() {
  CheckUsable();
  if (mMissed)
    return false;
  EnsureOrder();
  long n = mIsTable ? static_cast<long>(mOrder.size()) : static_cast<long>(mRows.size());
  return mPos < 0 || n == 0;
}

long Cursor::RecordCount() {
  CheckUsable();
  if (!mIsTable)
    return static_cast<long>(mRows.size());
  if (mOrderValid)
    return static_cast<long>(mOrder.size());
  // A negative count means not counted yet. Update raises a known count for each added record, so
  // the table need not be counted again.
  if (mCount < 0) {
    Statement s = mConn->Prepare("SELECT count(*) FROM " + Quote(mTable));
    mConn->Step(s.get());
    mCount = static_cast<long>(sqlite3_column_int64(s.get(), 0));
  }
  return mCount;
}

void Cursor::Find(std::string_view criteria, bool forward, bool fromEnd, const std::vector<Value> &params) {
  CheckUsable();
  std::string expr = jetsql::TranslateExpression(criteria);
  if (mIsTable) {
    // The stored rows that meet the criteria, then the first of them in index order.
    std::unordered_set<std::int64_t> hits;
    Statement q = mConn->Prepare("SELECT _rowid_ FROM " + Quote(mTable) + " WHERE " + expr);
    for (size_t k = 0; k < params.size(); ++k)
      q.Bind(static_cast<int>(k) + 1, params[k]);
    while (mConn->Step(q.get()))
      hits.insert(sqlite3_column_int64(q.get(), 0));
    EnsureOrder();
    long n = static_cast<long>(mOrder.size());
    // A search from the current record leaves that record out. After a Delete the position already
    // holds the following record, so a forward search starts on it.
    long start =
        fromEnd ? (forward ? 0 : n - 1) : (mDeletedCurrent && forward ? mPos : mPos + (forward ? 1 : -1));
    for (long i = start; i >= 0 && i < n; i += forward ? 1 : -1) {
      if (hits.count(mOrder[i])) {
        mPos = i;
        SetCurrentFromOrder();
        mNoMatch = false;
        return;
      }
    }
    // Without a hit the position and the current record stay as they were.
    mNoMatch = true;
    return;
  }
  // Each row is put to the criteria through SQLite, with its values typed as the
  // fields are, so text compares in the database's text order.
  std::string probe = "SELECT 1 FROM (SELECT ";
  // A bare parameter has no type affinity in SQLite; the CAST gives each value one, and text its
  // collation, so criteria compare as they would on a real column. Types outside the three groups
  // are bound as they are.
  for (size_t i = 0; i < mFieldMeta.size(); ++i) {
    int t = mFieldMeta[i].type;
    std::string cast = IsTextType(t)    ? "CAST(?" + std::to_string(i + 1) + " AS TEXT) COLLATE JETCI"
                       : IsWholeType(t) ? "CAST(?" + std::to_string(i + 1) + " AS INTEGER)"
                       : IsFloatType(t) ? "CAST(?" + std::to_string(i + 1) + " AS REAL)"
                                        : "?" + std::to_string(i + 1);
    probe += (i ? ", " : "") + cast + " AS " + Quote(mFieldMeta[i].name);
  }
  probe += ") WHERE " + expr;
  Statement s = mConn->Prepare(probe);
  // The criteria's own marks come after the fields' numbered ones.
  for (size_t k = 0; k < params.size(); ++k)
    s.Bind(static_cast<int>(mFieldMeta.size() + k) + 1, params[k]);
  long n = static_cast<long>(mRows.size());
  long start = fromEnd ? (forward ? 0 : n - 1) : (forward ? mPos + 1 : mPos - 1);
  if (!fromEnd && mDeletedCurrent && forward)
    start = mPos;
  for (long i = start; forward ? i < n : i >= 0; i += forward ? 1 : -1) {
    if (i < 0)
      continue;
    for (size_t c = 0; c < mFieldMeta.size(); ++c) {
      Value v = mRows[i][c];
      // True goes in as -1 and False as 0.
      if (v.kind() == Value::Kind::Boolean)
        v = Value(v.AsBool() ? -1 : 0);
      s.Bind(static_cast<int>(c) + 1, v);
    }
    bool hit = mConn->Step(s.get());
    // A statement that has been stepped must be reset before its parameters can be bound again for
    // the next row.
    sqlite3_reset(s.get());
    if (hit) {
      mPos = i;
      SetCurrentFromOrder();
      mNoMatch = false;
      return;
    }
  }
  mNoMatch = true;
}

void Cursor::AddNew() {
  CheckUsable();
  if (!mUpdatable)
    Fail(errReadOnly);
  if (mEditMode)
    CancelUpdate();
  mBuffer.assign(mFieldMeta.size(), Value());
  mChanged.assign(mFieldMeta.size(), false);
  // Auto-numbers are given when the new record is started, as the engine does.
  TableMeta &t = Meta();
  // Numbers given here are not marked as changed, which lets WriteBuffer tell them from numbers
  // the caller assigned. CancelUpdate drops the buffer and does not hand them back.
  for (size_t c = 0; c < mFieldMeta.size(); ++c) {
    int tc = mTableColumn[c];
    if (tc >= 0 && t.fields[tc].autoIncrement())
      mBuffer[c] = Value(static_cast<long long>(mConn->NextAutoNumber(t, tc)));
    else if (tc >= 0 && t.fields[tc].type == dbBoolean)
      mBuffer[c] = Value(false); // a Yes/No field is never Null: a new record starts as No
  }
  mEditMode = dbEditAdd;
}

void Cursor::Edit() {
  CheckUsable();
  if (!mUpdatable)
    Fail(errReadOnly);
  if (!HasCurrent())
    Fail(errNoCurrentRecord);
  if (mIsTable) {
    LoadCurrentRow();
    mBuffer = mRow;
  } else {
    mBuffer = mRows[mPos];
  }
  // Clean flags mean that just the fields assigned after this call end up in the UPDATE.
  mChanged.assign(mFieldMeta.size(), false);
  mEditMode = dbEditInProgress;
}

void Cursor::CancelUpdate() {
  CheckUsable();
  if (mEditMode == dbEditNone)
    Fail(errUpdateWithoutEdit);
  mEditMode = dbEditNone;
  mBuffer.clear();
}

std::int64_t Cursor::WriteBuffer() {
  TableMeta &t = Meta();
  const size_t nf = t.fields.size();
  if (mFromColumn.size() != nf || mInsertSql.empty())
    PrepareWritePlan(t);
  const std::vector<int> &fromColumn = mFromColumn;
  // The whole stored row: what the buffer gives, Null elsewhere.
  std::vector<Value> &stored = mStored;
  stored.assign(nf, Value());
  for (size_t k = 0; k < nf; ++k) {
    int c = fromColumn[k];
    // On an edit, untouched fields stay Null in the stored row; they are neither checked nor
    // written.
    if (mEditMode == dbEditInProgress && (c < 0 || !mChanged[c]))
      continue;
    Value v = c >= 0 ? mBuffer[c] : Value();
    if (v.IsNull() && t.fields[k].autoIncrement() && mEditMode == dbEditAdd)
      v = Value(static_cast<long long>(mConn->NextAutoNumber(t, static_cast<int>(k))));
    // Here presence is checked as well, and for a new record this covers every field of the table,
    // so a required field the recordset does not show still raises its error.
    stored[k] = ToStorage(t.fields[k], v, t.name);
  }
  for (int k : mKeyFields) {
    int c = fromColumn[k];
    // An edit that leaves a key field alone is not held to account for it, since its Null in the
    // stored row only means untouched.
    bool touched = mEditMode == dbEditAdd || (c >= 0 && mChanged[c]);
    if (touched && stored[k].IsNull())
      Fail(errNullKey);
  }
  // Reached after all conversions and key checks, so a record refused by them starts no write.
  if (mEditMode == dbEditAdd)
    mConn->BeginWrite();
  if (mEditMode == dbEditAdd) {
    Statement s = mConn->Prepare(mInsertSql);
    for (size_t k = 0; k < nf; ++k)
      s.Bind(static_cast<int>(k) + 1, stored[k], true);
    mConn->Step(s.get(), t.name);
    // Read straight after the insert, before another insert on the same connection can replace it.
    std::int64_t rowid = sqlite3_last_insert_rowid(mConn->db());
    for (size_t k = 0; k < nf; ++k) {
      int c = fromColumn[k];
      // A number the caller assigned to an auto-number field is reported to the connection; one
      // drawn by AddNew is not.
      if (c >= 0 && mChanged[c] && t.fields[k].autoIncrement() && !stored[k].IsNull())
        mConn->NoteExplicitAutoNumber(t, static_cast<int>(k), stored[k].AsLong());
    }
    // The buffer takes the values as stored, because Update adds it to the rows in memory for a
    // query.
    for (size_t k = 0; k < nf; ++k)
      if (fromColumn[k] >= 0)
        mBuffer[fromColumn[k]] = FromStorage(t.fields[k].type, stored[k]);
    return rowid;
  }
  std::string sets;
  std::vector<Value> values;
  std::vector<size_t> fields;
  for (size_t k = 0; k < nf; ++k) {
    int c = fromColumn[k];
    if (c < 0 || !mChanged[c])
      continue;
    sets += (values.empty() ? "" : ", ") + Quote(t.fields[k].name) + " = ?";
    values.push_back(stored[k]);
    fields.push_back(k);
    mBuffer[c] = FromStorage(t.fields[k].type, stored[k]);
  }
  if (values.empty())
    return mRowid;
  // A query's record is found through mRowIds, as mRowid is set for tables alone.
  std::int64_t rowid = mIsTable ? mRowid : mRowIds[mPos];
  // A record given the values the file holds for it has nothing to write. Values other than
  // those the record was read with are written at once; the same values are written unless the
  // file holds them, as another statement, another program or work taken back may have changed
  // the record since it was read.
  if (ReadRowHolds(t, fields, values) && RowHolds(t, rowid, fields, values))
    return rowid;
  mConn->BeginWrite();
  Statement s = mConn->Prepare("UPDATE " + Quote(t.name) + " SET " + sets + " WHERE _rowid_ = ?");
  for (size_t i = 0; i < values.size(); ++i)
    s.Bind(static_cast<int>(i) + 1, values[i], true);
  // The row number is the last mark: with two changed fields the values are 1 and 2 and the row
  // number is 3.
  sqlite3_bind_int64(s.get(), static_cast<int>(values.size()) + 1, rowid);
  mConn->Step(s.get(), t.name);
  return rowid;
}

void Cursor::Update() {
  CheckUsable();
  if (mEditMode == dbEditNone)
    Fail(errUpdateWithoutEdit);
  // If the write fails, the edit mode and the buffer remain, so the caller can correct a value and
  // call Update again or cancel.
  std::int64_t rowid = WriteBuffer();
  if (mEditMode == dbEditAdd) {
    if (mIsTable) {
      mOrderValid = false;
      if (mCount >= 0)
        ++mCount;
      // The current record stays the one from before AddNew; only its place has to be looked up
      // again.
      if (mCurrent)
        mPosKnown = false;
    } else {
      // A new record goes to the end of a query's rows, whatever order the query asked for.
      mRows.push_back(mBuffer);
      mRowIds.push_back(rowid);
    }
  } else {
    if (mIsTable) {
      bool keyChanged = false;
      for (size_t c = 0; c < mFieldMeta.size(); ++c)
        if (mChanged[c])
          for (const auto &[f, d] : mIndexFields)
            if (SameName(f, mFieldMeta[c].name))
              keyChanged = true;
      // A changed index field may move the record, so the order is read again; mRowid is unchanged
      // and the cursor follows the record to its new place.
      if (keyChanged) {
        mOrderValid = false;
        mPosKnown = false;
      }
      mRow = mBuffer;
      mRowValid = true;
    } else {
      mRows[mPos] = mBuffer;
    }
  }
  mEditMode = dbEditNone;
  mBuffer.clear();
}

void Cursor::Delete() {
  CheckUsable();
  if (!mUpdatable)
    Fail(errReadOnly);
  if (mEditMode)
    CancelUpdate();
  if (!HasCurrent())
    Fail(errNoCurrentRecord);
  // After a Seek the position may be unknown, and the erase below needs it.
  EnsureOrder();
  std::int64_t rowid = mIsTable ? mRowid : mRowIds[mPos];
  mConn->BeginWrite();
  Statement s = mConn->Prepare("DELETE FROM " + Quote(mTable) + " WHERE _rowid_ = ?1");
  sqlite3_bind_int64(s.get(), 1, rowid);
  mConn->Step(s.get(), mTable);
  if (mIsTable) {
    // The lists are changed after the DELETE has succeeded, so an error leaves them as they were.
    // mPos stays and now names the following record, which mDeletedCurrent tells MoveNext and
    // Find.
    mOrder.erase(mOrder.begin() + mPos);
    mCount = static_cast<long>(mOrder.size());
  } else {
    mRows.erase(mRows.begin() + mPos);
    mRowIds.erase(mRowIds.begin() + mPos);
  }
  mDeletedCurrent = true;
  mCurrent = false;
  mRowValid = false;
}

} // namespace dao::detail
