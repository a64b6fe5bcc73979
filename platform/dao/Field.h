#pragma once
// A field: its definition (name, data type, size, attributes) as a table definition or an
// index holds it, and, inside a recordset, the value of the current record.
#include "platform/dao/Constants.h"
#include "platform/dao/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

namespace detail {
class Cursor;
}

class Field {
public:
  Field(std::string name = {}, int type = dbText, long size = 0);

  const std::string &Name() const { return mName; }
  void SetName(std::string name);
  int Type() const { return mType; }
  void SetType(int type);
  // Declared size (Text fields); Text has no length limit whatever the size says.
  long Size() const { return mSize; }
  void SetSize(long size);
  long Attributes() const { return mAttributes; }
  void SetAttributes(long attributes);
  bool AllowZeroLength() const { return mAllowZeroLength; }
  void SetAllowZeroLength(bool allow);
  bool Required() const { return mRequired; }
  void SetRequired(bool required);
  int OrdinalPosition() const { return mOrdinal; }
  void SetOrdinalPosition(int position);
  // Index fields: descending order when set.
  bool Descending() const { return mDescending; }
  void SetDescending(bool d) { mDescending = d; }
  // The table the value came from (recordset fields); empty for computed columns.
  const std::string &SourceTable() const { return mSourceTable; }

  // The current record's value (recordset fields only). Raises 3021 without a current
  // record, 3421 when a value cannot be converted to the field's type.
  dao::Value Value() const;
  void SetValue(const dao::Value &v);

private:
  friend class detail::Cursor;
  friend class TableDef;
  friend class Index;
  void CheckEditable() const;

  std::string mName;
  int mType;
  long mSize;
  long mAttributes = 0;
  bool mAllowZeroLength = false;
  bool mRequired = false;
  int mOrdinal = -1;
  bool mDescending = false;
  std::string mSourceTable;
  // Set while the field belongs to an appended table or a recordset.
  bool mFrozen = false;
  detail::Cursor *mCursor = nullptr;
  int mColumn = -1;
};

// An ordered collection of fields; items found by position or by name (without case).
class FieldCollection {
public:
  int Count() const { return static_cast<int>(mItems.size()); }
  Field &operator[](int index) const;             // 3265 when out of range
  Field &operator[](std::string_view name) const; // 3265 when missing
  Field *Find(std::string_view name) const;       // nullptr when missing
  int IndexOf(std::string_view name) const;       // -1 when missing
  // Appends a field (table definitions and indexes); 3191 on a duplicate name.
  void Append(std::shared_ptr<Field> field);
  void Delete(std::string_view name);
  void Refresh() {}
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

private:
  friend class TableDef;
  friend class Index;
  friend class detail::Cursor;
  std::vector<std::shared_ptr<Field>> mItems;
  // Hooks of the owner (an appended table adds the column at once).
  std::function<void(Field &)> mOnAppend;
  std::function<void(Field &)> mOnDelete;
  bool mReadOnly = false;
};

} // namespace dao
