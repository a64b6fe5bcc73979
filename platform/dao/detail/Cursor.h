#pragma once
// The working part of a recordset: where its rows come from (a stored table in index
// order, or the rows of a query), the current record, and the edit buffer.
#include "platform/dao/Field.h"
#include "platform/dao/detail/Connection.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dao::detail {

class Cursor {
public:
  // A table-type recordset over a stored table.
  Cursor(std::shared_ptr<Connection> conn, const std::string &table, bool readOnly);
  // A recordset over the rows of a SQLite SELECT; `updatableTable` names the one table
  // whose rows may be changed through it (empty: read-only).
  Cursor(std::shared_ptr<Connection> conn, const std::string &name, const std::string &sql,
         const std::vector<Value> &params, int type, const std::string &updatableTable);
  ~Cursor();

  const std::string &Name() const { return mName; }
  int Type() const { return mType; }
  bool Updatable() const { return mUpdatable; }

  const std::string &IndexName() const { return mIndexName; }
  void SetIndex(std::string_view name);
  void Seek(std::string_view comparison, const std::vector<Value> &keys);
  bool NoMatch() const { return mNoMatch; }

  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  bool Eof();
  bool Bof();
  long RecordCount();
  // `params` stand for the criteria's `?` marks, in order.
  void Find(std::string_view criteria, bool forward, bool fromEnd, const std::vector<Value> &params = {});

  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  void Delete();
  int EditMode() const { return mEditMode; }

  FieldCollection &Fields() { return mFields; }
  Value Get(int column);
  void Set(int column, const Value &v);
  void Close();
  void CheckUsable() const;

private:
  bool IsTable() const { return mIsTable; }
  // Table mode.
  void EnsureOrder();
  void LoadCurrentRow();
  std::string OrderBy(bool reverse) const;
  void SetCurrentFromOrder();
  void MakeFields(const std::vector<FieldMeta> &fields, const std::vector<std::string> &sources);
  std::vector<Value> ReadRow(sqlite3_stmt *s, int first) const;
  // Whether the record of `rowid` holds, in the table's fields `fields`, the stored `values`.
  bool RowHolds(const TableMeta &t, std::int64_t rowid, const std::vector<size_t> &fields,
                const std::vector<Value> &values);
  // Whether the record as this recordset read it holds them (false when it holds no record).
  bool ReadRowHolds(const TableMeta &t, const std::vector<size_t> &fields,
                    const std::vector<Value> &values) const;
  bool HasCurrent() const;
  TableMeta &Meta();
  // Writes the edit buffer (AddNew or Edit) into the stored table; returns the rowid.
  std::int64_t WriteBuffer();

  std::shared_ptr<Connection> mConn;
  TableMeta *mMeta = nullptr;
  long mMetaVersion = -1;
  // Built once per schema version: the statements and the field mapping of a write.
  std::string mInsertSql;
  std::string mRowSql;
  std::vector<int> mFromColumn; // field position in mTable → result column (-1: none)
  std::vector<int> mKeyFields;  // fields of primary and required indexes
  std::vector<Value> mStored;   // the row being written
  void PrepareWritePlan(const TableMeta &t);
  bool mIsTable = false;
  std::string mName;
  int mType = 0;
  bool mUpdatable = false;
  bool mClosed = false;
  std::string mTable; // stored table written by updates (empty: none)
  std::vector<FieldMeta> mFieldMeta;
  std::vector<int> mTableColumn; // result column → field position in mTable (-1: none)
  FieldCollection mFields;

  // Table mode.
  std::string mIndexName;
  std::vector<std::pair<std::string, bool>> mIndexFields;
  std::vector<int> mIndexFieldPos;             // field position of each index field
  std::map<std::string, std::string> mSeekSql; // by comparison and Null keys
  // A deque, so deleting record after record from the front (or back) costs nothing.
  std::deque<std::int64_t> mOrder;
  bool mOrderValid = false;
  long mCount = -1;
  // Query mode.
  std::deque<std::vector<Value>> mRows;
  std::deque<std::int64_t> mRowIds;

  // Position: index into mOrder / mRows; -1 before the first, size() after the last.
  long mPos = -1;
  std::int64_t mRowid = 0;
  bool mCurrent = false; // a current record exists
  bool mPosKnown = true; // mPos matches mRowid (false after Seek / order changes)
  bool mDeletedCurrent = false;
  bool mNoMatch = false;
  bool mMissed = false; // a Seek found nothing: no position at all
  std::vector<Value> mRow;
  bool mRowValid = false;

  int mEditMode = 0;
  std::vector<Value> mBuffer;
  std::vector<bool> mChanged;
};

} // namespace dao::detail
