#include "platform/dao/Appender.h"

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Names.h"

#include <sqlite3.h>

#include <algorithm>

namespace dao {

namespace {
// A value whose kind is what the field stores: assigning it and reading it back gives
// it unchanged, so one conversion gives what the write stores.
bool StoredAsGiven(int fieldType, Value::Kind kind) {
  switch (fieldType) {
  case dbDouble:
    return kind == Value::Kind::Double;
  case dbDate:
    return kind == Value::Kind::Date;
  case dbByte:
  case dbInteger:
  case dbLong:
    return kind == Value::Kind::Long;
  default:
    return false;
  }
}
} // namespace

TableAppender::TableAppender(Database &db, std::string_view table, const std::vector<std::string> &fields)
    : mConn(db.mConn), mFieldNames(fields) {
  mConn->CheckOpen();
  if (mConn->ReadOnly())
    detail::Fail(errReadOnly);
  mTable = mConn->Table(table).name;
  Plan();
  ++mConn->openCursors;
}

TableAppender::~TableAppender() {
  try {
    Close();
  } catch (...) {
  }
}

void TableAppender::Plan() {
  detail::TableMeta &t = mConn->Table(mTable);
  mMeta = &t;
  mSchemaVersion = mConn->SchemaVersion();
  const int nf = static_cast<int>(t.fields.size());
  mColumn.clear();
  mGivenAt.assign(static_cast<std::size_t>(nf), -1);
  for (std::size_t i = 0; i < mFieldNames.size(); ++i) {
    const int k = t.FieldIndex(mFieldNames[i]);
    if (k < 0)
      detail::Fail(errItemNotFound, mFieldNames[i]);
    mColumn.push_back(k);
    mGivenAt[static_cast<std::size_t>(k)] = static_cast<int>(i);
  }
  mAuto.clear();
  for (int k = 0; k < nf; ++k)
    if (t.fields[static_cast<std::size_t>(k)].autoIncrement())
      mAuto.push_back(k);
  mKeys.clear();
  for (const auto &ix : t.indexes) {
    if (!ix.primary && !ix.required)
      continue;
    for (const auto &[name, descending] : ix.fields) {
      const int k = t.FieldIndex(name);
      if (k >= 0)
        mKeys.push_back(k);
    }
  }
  std::string cols, marks;
  for (int k = 0; k < nf; ++k) {
    cols += (k ? ", " : "") + detail::Quote(t.fields[static_cast<std::size_t>(k)].name);
    marks += k ? ", ?" : "?";
  }
  mInsertSql = "INSERT INTO " + detail::Quote(t.name) + " (" + cols + ") VALUES (" + marks + ")";
}

void TableAppender::Append(const std::vector<Value> &values) {
  if (mClosed)
    detail::Fail(errObjectInvalid);
  mConn->CheckOpen();
  if (mSchemaVersion != mConn->SchemaVersion())
    Plan();
  if (values.size() != mFieldNames.size())
    detail::Fail(errInvalidArgument);
  detail::TableMeta &t = *mMeta;
  const std::size_t nf = t.fields.size();
  mStored.resize(nf);
  mBound.resize(nf);
  for (std::size_t k = 0; k < nf; ++k) {
    mBound[k] = &mStored[k];
    if (mGivenAt[k] < 0)
      mStored[k] = Value();
  }
  // Auto-numbers are drawn when the row is started, whether or not a value is given.
  for (int k : mAuto)
    mStored[static_cast<std::size_t>(k)] = Value(static_cast<long long>(mConn->NextAutoNumber(t, k)));
  for (std::size_t k = 0; k < nf; ++k) {
    const int given = mGivenAt[k];
    if (given < 0)
      continue;
    const detail::FieldMeta &f = t.fields[k];
    const Value &v = values[static_cast<std::size_t>(given)];
    const std::string *text = v.TextIf();
    if (v.IsNull() && f.autoIncrement()) {
      mStored[k] = Value(static_cast<long long>(mConn->NextAutoNumber(t, static_cast<int>(k))));
    } else if (text && !text->empty() && detail::IsTextType(f.type)) {
      mBound[k] = &v; // stored as it is given, without a copy
    } else if (detail::IsTextType(f.type) || StoredAsGiven(f.type, v.kind())) {
      mStored[k] = detail::ToStorage(f, v, t.name);
    } else {
      // What assigning the field keeps, then what the write stores of it.
      mStored[k] =
          detail::ToStorage(f, detail::FromStorage(f.type, detail::ToStorage(f, v, t.name, false)), t.name);
    }
  }
  for (int k : mKeys)
    if (mBound[static_cast<std::size_t>(k)]->IsNull())
      detail::Fail(errNullKey);
  mConn->BeginWrite();
  // The bound values outlive the statement's use: it is reset when `s` ends.
  detail::Statement s = mConn->Prepare(mInsertSql);
  for (std::size_t k = 0; k < nf; ++k)
    s.Bind(static_cast<int>(k) + 1, *mBound[k], true, true);
  mConn->Step(s.get(), t.name);
  for (int k : mAuto) {
    const auto kk = static_cast<std::size_t>(k);
    if (mGivenAt[kk] >= 0) // a given auto-number moves the counter past it
      mConn->NoteExplicitAutoNumber(t, k, mStored[kk].AsLong());
  }
}

void TableAppender::Close() {
  if (mClosed)
    return;
  mClosed = true;
  if (mConn->IsOpen()) {
    --mConn->openCursors;
    mConn->EndBatchIfIdle();
  }
}

} // namespace dao
