#pragma once
// An index of a table: a name, its fields in order, and whether it is the primary key,
// unique, and whether rows with Null keys are left out of it.
#include "platform/dao/Field.h"

#include <memory>
#include <string>

namespace dao {

class Index {
public:
  explicit Index(std::string name = {});

  const std::string &Name() const { return mName; }
  void SetName(std::string name);
  bool Primary() const { return mPrimary; }
  void SetPrimary(bool primary);
  bool Unique() const { return mUnique || mPrimary; }
  void SetUnique(bool unique);
  bool IgnoreNulls() const { return mIgnoreNulls; }
  void SetIgnoreNulls(bool ignore);
  bool Required() const { return mRequired; }
  void SetRequired(bool required);
  bool Foreign() const { return false; }

  // The index's fields; append fields made by CreateField, or set them all at once
  // with a text "+a;-b" (a leading minus for descending order).
  std::shared_ptr<Field> CreateField(std::string name);
  FieldCollection &Fields() { return mFields; }
  const FieldCollection &Fields() const { return mFields; }
  void SetFields(std::string_view list);

private:
  friend class TableDef;
  friend class Database;
  void CheckEditable() const;

  std::string mName;
  bool mPrimary = false;
  bool mUnique = false;
  bool mIgnoreNulls = false;
  bool mRequired = false;
  bool mFrozen = false;
  FieldCollection mFields;
};

class IndexCollection {
public:
  int Count() const { return static_cast<int>(mItems.size()); }
  Index &operator[](int index) const;
  Index &operator[](std::string_view name) const;
  Index *Find(std::string_view name) const;
  // Appending to the table of a database creates the index at once (3022 when existing
  // rows break a unique index, 3283 for a second primary key).
  void Append(std::shared_ptr<Index> index);
  void Delete(std::string_view name);
  void Refresh() {}
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

private:
  friend class TableDef;
  std::vector<std::shared_ptr<Index>> mItems;
  std::function<void(Index &)> mOnAppend;
  std::function<void(Index &)> mOnDelete;
};

} // namespace dao
