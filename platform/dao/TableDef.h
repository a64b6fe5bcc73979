#pragma once
// A table definition: created by Database::CreateTableDef, given fields and indexes, then
// appended to the database's TableDefs; table definitions read from a database describe
// its stored tables, and fields or indexes appended to them change the table at once.
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"

#include <memory>
#include <string>

namespace dao {

namespace detail {
class Connection;
}

class TableDef {
public:
  explicit TableDef(std::string name = {});

  const std::string &Name() const { return mName; }
  // Renames the stored table when the definition is appended.
  void SetName(std::string name);
  long Attributes() const { return 0; }

  std::shared_ptr<Field> CreateField(std::string name, int type = dbText, long size = 0);
  std::shared_ptr<dao::Index> CreateIndex(std::string name);

  FieldCollection &Fields() { return mFields; }
  const FieldCollection &Fields() const { return mFields; }
  Field &Fields(int i) const { return mFields[i]; }
  Field &Fields(std::string_view name) const { return mFields[name]; }
  IndexCollection &Indexes() { return mIndexes; }
  const IndexCollection &Indexes() const { return mIndexes; }
  dao::Index &Indexes(std::string_view name) const { return mIndexes[name]; }

  // Number of rows (appended tables only).
  long RecordCount() const;
  bool IsAppended() const { return static_cast<bool>(mConn); }

private:
  friend class TableDefCollection;
  friend class Database;
  void Attach(std::shared_ptr<detail::Connection> conn);

  std::string mName;
  FieldCollection mFields;
  IndexCollection mIndexes;
  std::shared_ptr<detail::Connection> mConn;
  // The connection's description the definition was last made from.
  long mDescribed = 0;
};

class TableDefCollection {
public:
  int Count() const;
  TableDef &operator[](int index) const;
  TableDef &operator[](std::string_view name) const; // 3265 when missing
  TableDef *Find(std::string_view name) const;
  // Creates the table with its fields and indexes (3010 when it exists, 3125 for a bad
  // name, 3191 for a field named twice).
  void Append(std::shared_ptr<TableDef> def);
  // Drops the table (3265 when missing).
  void Delete(std::string_view name);
  // Rereads the table list from the database.
  void Refresh();
  std::vector<std::shared_ptr<TableDef>>::const_iterator begin() const;
  std::vector<std::shared_ptr<TableDef>>::const_iterator end() const;

private:
  friend class Database;
  explicit TableDefCollection(std::shared_ptr<detail::Connection> conn) : mConn(std::move(conn)) {}
  void Load() const;
  std::shared_ptr<detail::Connection> mConn;
  mutable std::vector<std::shared_ptr<TableDef>> mItems;
  mutable long mLoadedVersion = -1;
};

} // namespace dao
