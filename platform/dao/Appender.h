#pragma once
// Adds many rows to one stored table. Each row is stored exactly as a table-type
// recordset stores it after AddNew, assigning the same fields and Update: the same
// conversions, auto-numbers, key checks and errors, and one write per row. The rows go
// through one prepared statement and no record is made current or read back.
#include "platform/dao/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

class Database;
namespace detail {
class Connection;
struct TableMeta;
} // namespace detail

class TableAppender {
public:
  // `fields` names the fields every row gives, in order (3265 for a name the table does
  // not have); the others are left Null, auto-numbers take their next number.
  TableAppender(Database &db, std::string_view table, const std::vector<std::string> &fields);
  ~TableAppender();
  TableAppender(const TableAppender &) = delete;
  TableAppender &operator=(const TableAppender &) = delete;

  // One value per field of the constructor. Raises as Update does; a row that raises is
  // not stored.
  void Append(const std::vector<Value> &values);
  // Ends the batch of writes (as closing a recordset does); later appends raise 3420.
  void Close();

private:
  void Plan();

  std::shared_ptr<detail::Connection> mConn;
  std::string mTable;
  std::vector<std::string> mFieldNames;
  detail::TableMeta *mMeta = nullptr;
  long mSchemaVersion = -1;
  std::vector<int> mColumn;  // table field of each given value
  std::vector<int> mGivenAt; // given value of each table field, -1 when not given
  std::vector<int> mAuto;    // auto-number fields of the table
  std::vector<int> mKeys;    // fields of the primary and required indexes
  std::string mInsertSql;
  std::vector<Value> mStored;
  std::vector<const Value *> mBound; // what each table field's parameter is bound to
  bool mClosed = false;
};

} // namespace dao
