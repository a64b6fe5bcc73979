/*
 * Keeps table definitions in step with the tables stored in the database. A definition starts
 * detached, as a plain description; appending it to the collection creates the table and attaches
 * the definition to the connection, after which its field and index collections pass changes on to
 * the stored table through callbacks. The collection loads lazily: its accessors call Load, which
 * compares schema versions and rebuilds the list when they differ. A rebuild reuses the
 * definition, field and index objects that still match by name.
 */
#include "platform/dao/TableDef.h"

#include <unordered_map>

#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Names.h"
#include "platform/dao/detail/Schema.h"

#include <sqlite3.h>

namespace dao {

namespace {

detail::FieldMeta MetaOf(const Field &f) {
  detail::FieldMeta m;
  m.name = f.Name();
  m.type = f.Type();
  m.size = f.Size();
  // The updatable flag is masked out, so it does not become part of the table's description.
  m.attributes = f.Attributes() & ~static_cast<long>(dbUpdatableField);
  m.allowZeroLength = f.AllowZeroLength();
  m.required = f.Required();
  return m;
}

detail::IndexMeta MetaOf(const Index &ix) {
  detail::IndexMeta m;
  m.name = ix.Name();
  // Each key field becomes a pair of name and descending flag, in key order.
  for (const auto &f : ix.Fields())
    m.fields.emplace_back(f->Name(), f->Descending());
  m.primary = ix.Primary();
  m.unique = ix.Unique();
  m.ignoreNulls = ix.IgnoreNulls();
  m.required = ix.Required();
  return m;
}

} // namespace

TableDef::TableDef(std::string name) : mName(std::move(name)) {}

// On an attached definition the stored table is renamed first, so an error raised there leaves
// mName as it was. The new mName is also what lets the next Load recognise this object under its
// new name.
void TableDef::SetName(std::string name) {
  if (mConn) {
    detail::RenameTable(*mConn, mName, name);
  }
  mName = std::move(name);
}

std::shared_ptr<Field> TableDef::CreateField(std::string name, int type, long size) {
  return std::make_shared<Field>(std::move(name), type, size);
}

std::shared_ptr<dao::Index> TableDef::CreateIndex(std::string name) {
  return std::make_shared<dao::Index>(std::move(name));
}

long TableDef::RecordCount() const {
  if (!mConn)
    return 0;
  // An aggregate without GROUP BY yields exactly one row, even for an empty table, so there is a
  // row to read after the step. The rows are counted anew on each call.
  detail::Statement s = mConn->Prepare("SELECT count(*) FROM " + detail::Quote(mName));
  mConn->Step(s.get());
  return static_cast<long>(sqlite3_column_int64(s.get(), 0));
}

// Brings the definition in line with the connection's description of the table named mName, and is
// called again after structure changes. The description is fetched before `conn` is moved from.
void TableDef::Attach(std::shared_ptr<detail::Connection> conn) {
  const detail::TableMeta &t = conn->Table(mName);
  // Made from the same description, the definition would be made again as it is.
  if (mConn == conn && mDescribed == t.described)
    return;
  mConn = std::move(conn);
  mDescribed = t.described;
  mName = t.name;
  // Field and index objects callers already hold stay valid: they are kept and brought
  // up to date rather than made anew.
  auto oldFields = std::move(mFields.mItems);
  mFields.mItems.clear();
  for (size_t i = 0; i < t.fields.size(); ++i) {
    const auto &m = t.fields[i];
    std::shared_ptr<Field> f;
    // Matching is by exact spelling. A matched entry is moved out and leaves a null pointer
    // behind, which is why `old` is tested before its name is read on later rounds.
    for (auto &old : oldFields)
      if (old && old->mName == m.name)
        f = std::move(old);
    if (!f)
      f = std::make_shared<Field>(m.name, m.type, m.size);
    f->mType = m.type;
    f->mSize = m.size;
    f->mAttributes = m.attributes;
    f->mAllowZeroLength = m.allowZeroLength;
    f->mRequired = m.required;
    f->mOrdinal = static_cast<int>(i);
    f->mSourceTable = t.name;
    f->mFrozen = true;
    mFields.mItems.push_back(std::move(f));
  }
  auto oldIndexes = std::move(mIndexes.mItems);
  mIndexes.mItems.clear();
  for (const auto &m : t.indexes) {
    std::shared_ptr<dao::Index> ix;
    for (auto &old : oldIndexes)
      if (old && old->mName == m.name)
        ix = std::move(old);
    if (!ix)
      ix = std::make_shared<dao::Index>(m.name);
    // Unlike the table's own fields, the field objects of an index are made anew, even when the
    // index object itself is kept.
    ix->mFields.mItems.clear();
    ix->mPrimary = m.primary;
    ix->mUnique = m.unique;
    ix->mIgnoreNulls = m.ignoreNulls;
    ix->mRequired = m.required;
    for (const auto &[n, desc] : m.fields) {
      auto f = std::make_shared<Field>(n);
      f->SetDescending(desc);
      ix->mFields.mItems.push_back(std::move(f));
    }
    ix->mFrozen = true;
    mIndexes.mItems.push_back(std::move(ix));
  }
  // From now on fields and indexes appended change the stored table at once.
  std::weak_ptr<detail::Connection> weak = mConn;
  // The callbacks capture `this`, so an attached definition must stay at its address. The weak
  // pointer keeps them from becoming further owners of the connection.
  mFields.mOnAppend = [this, weak](Field &f) {
    auto c = weak.lock();
    if (!c)
      detail::Fail(errObjectInvalid);
    // The column is added before the field is marked, so an error raised here leaves the field
    // unfrozen.
    detail::AddColumn(*c, mName, MetaOf(f));
    f.mOrdinal = static_cast<int>(mFields.mItems.size());
    f.mSourceTable = mName;
    f.mFrozen = true;
  };
  // Fields cannot be deleted from a stored table through its definition; the attempt raises an
  // error.
  mFields.mOnDelete = [](Field &) { detail::Fail(errInvalidOperation); };
  mIndexes.mOnAppend = [this, weak](dao::Index &ix) {
    auto c = weak.lock();
    if (!c)
      detail::Fail(errObjectInvalid);
    detail::CreateIndex(*c, mName, MetaOf(ix));
    ix.mFrozen = true;
  };
  mIndexes.mOnDelete = [this, weak](dao::Index &ix) {
    auto c = weak.lock();
    if (!c)
      detail::Fail(errObjectInvalid);
    detail::DropIndex(*c, mName, ix.Name());
  };
}

int TableDefCollection::Count() const {
  Load();
  return static_cast<int>(mItems.size());
}

// Makes mItems current. It is const because reading accessors call it, hence the mutable members.
// An empty list is looked up again even when the version is unchanged.
void TableDefCollection::Load() const {
  mConn->CheckOpen();
  // Rebuilt whenever the structure changed since the last look.
  if (mLoadedVersion == mConn->SchemaVersion() && !mItems.empty())
    return;
  // The description is checked against the file once for all the tables.
  detail::Connection::StatementScope call(*mConn);
  std::vector<std::shared_ptr<TableDef>> items;
  // Keyed by each definition's present name, so references to tables that still exist stay valid
  // across a rebuild. Definitions whose table is gone are left out of the new list.
  std::unordered_map<std::string, std::shared_ptr<TableDef>> held;
  for (const auto &old : mItems)
    held[old->mName] = old;
  for (const auto &name : mConn->TableNames()) {
    std::shared_ptr<TableDef> def;
    if (auto it = held.find(name); it != held.end())
      def = it->second;
    if (!def)
      def = std::make_shared<TableDef>(name);
    def->Attach(mConn);
    items.push_back(std::move(def));
  }
  // The list and its version are replaced only after every table has been attached, so an error on
  // the way leaves the old list in place and the next call tries again.
  mItems = std::move(items);
  mLoadedVersion = mConn->SchemaVersion();
}

TableDef &TableDefCollection::operator[](int index) const {
  Load();
  if (index < 0 || index >= static_cast<int>(mItems.size()))
    detail::Fail(errItemNotFound);
  return *mItems[index];
}

TableDef *TableDefCollection::Find(std::string_view name) const {
  Load();
  for (const auto &d : mItems)
    if (detail::SameName(d->Name(), name))
      return d.get();
  return nullptr;
}

TableDef &TableDefCollection::operator[](std::string_view name) const {
  TableDef *d = Find(name);
  if (!d)
    detail::Fail(errItemNotFound);
  return *d;
}

void TableDefCollection::Append(std::shared_ptr<TableDef> def) {
  mConn->CheckOpen();
  // An attached definition already stands for a stored table and cannot be appended a second time.
  if (!def || def->IsAppended())
    detail::Fail(errInvalidOperation);
  detail::TableMeta t;
  t.name = def->Name();
  for (const auto &f : def->Fields())
    t.fields.push_back(MetaOf(*f));
  for (const auto &ix : def->Indexes())
    t.indexes.push_back(MetaOf(*ix));
  // The table is created first because Attach reads its description back from the connection.
  // Attaching also makes IsAppended true.
  detail::CreateTable(*mConn, t);
  def->Attach(mConn);
  Load();
}

void TableDefCollection::Delete(std::string_view name) {
  mConn->CheckOpen();
  detail::DropTable(*mConn, name);
  Load();
}

void TableDefCollection::Refresh() {
  mConn->CheckOpen();
  mConn->RefreshSchema();
  Load();
}

// A rebuild replaces the vector, so iterators do not survive a structure change followed by
// another call into the collection.
std::vector<std::shared_ptr<TableDef>>::const_iterator TableDefCollection::begin() const {
  Load();
  return mItems.begin();
}
std::vector<std::shared_ptr<TableDef>>::const_iterator TableDefCollection::end() const {
  Load();
  return mItems.end();
}

} // namespace dao
