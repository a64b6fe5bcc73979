#include "platform/dao/Field.h"

#include "platform/dao/Index.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Cursor.h"
#include "platform/dao/detail/Names.h"

namespace dao {

Field::Field(std::string name, int type, long size) : mName(std::move(name)), mType(type), mSize(size) {
  if (type == dbText && size == 0)
    mSize = 255;
}

void Field::CheckEditable() const {
  if (mFrozen)
    detail::Fail(errInvalidOperation);
}

void Field::SetName(std::string name) {
  CheckEditable();
  mName = std::move(name);
}
void Field::SetType(int type) {
  CheckEditable();
  mType = type;
}
void Field::SetSize(long size) {
  CheckEditable();
  mSize = size;
}
void Field::SetAttributes(long attributes) {
  CheckEditable();
  mAttributes = attributes;
}
void Field::SetAllowZeroLength(bool allow) {
  CheckEditable();
  mAllowZeroLength = allow;
}
void Field::SetRequired(bool required) {
  CheckEditable();
  mRequired = required;
}
void Field::SetOrdinalPosition(int position) {
  CheckEditable();
  mOrdinal = position;
}

dao::Value Field::Value() const {
  if (!mCursor)
    detail::Fail(errInvalidOperation);
  return mCursor->Get(mColumn);
}

void Field::SetValue(const dao::Value &v) {
  if (!mCursor)
    detail::Fail(errInvalidOperation);
  mCursor->Set(mColumn, v);
}

Field &FieldCollection::operator[](int index) const {
  if (index < 0 || index >= Count())
    detail::Fail(errItemNotFound);
  return *mItems[index];
}

Field &FieldCollection::operator[](std::string_view name) const {
  Field *f = Find(name);
  if (!f)
    detail::Fail(errItemNotFound);
  return *f;
}

int FieldCollection::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < mItems.size(); ++i)
    if (mItems[i]->Name() == name)
      return static_cast<int>(i);
  for (size_t i = 0; i < mItems.size(); ++i)
    if (detail::SameName(mItems[i]->Name(), name))
      return static_cast<int>(i);
  return -1;
}

Field *FieldCollection::Find(std::string_view name) const {
  int i = IndexOf(name);
  return i < 0 ? nullptr : mItems[i].get();
}

void FieldCollection::Append(std::shared_ptr<Field> field) {
  if (mReadOnly || !field)
    detail::Fail(errInvalidOperation);
  if (Find(field->Name()))
    detail::Fail(errFieldDefinedTwice);
  if (mOnAppend)
    mOnAppend(*field);
  mItems.push_back(std::move(field));
}

void FieldCollection::Delete(std::string_view name) {
  if (mReadOnly)
    detail::Fail(errInvalidOperation);
  int i = IndexOf(name);
  if (i < 0)
    detail::Fail(errItemNotFound);
  if (mOnDelete)
    mOnDelete(*mItems[i]);
  mItems.erase(mItems.begin() + i);
}

Index::Index(std::string name) : mName(std::move(name)) {}

void Index::CheckEditable() const {
  if (mFrozen)
    detail::Fail(errInvalidOperation);
}
void Index::SetName(std::string name) {
  CheckEditable();
  mName = std::move(name);
}
void Index::SetPrimary(bool primary) {
  CheckEditable();
  mPrimary = primary;
}
void Index::SetUnique(bool unique) {
  CheckEditable();
  mUnique = unique;
}
void Index::SetIgnoreNulls(bool ignore) {
  CheckEditable();
  mIgnoreNulls = ignore;
}
void Index::SetRequired(bool required) {
  CheckEditable();
  mRequired = required;
}

std::shared_ptr<Field> Index::CreateField(std::string name) {
  return std::make_shared<Field>(std::move(name));
}

void Index::SetFields(std::string_view list) {
  CheckEditable();
  mFields.mItems.clear();
  size_t start = 0;
  while (start <= list.size()) {
    size_t semi = list.find(';', start);
    std::string item(
        list.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
    bool desc = !item.empty() && item[0] == '-';
    if (!item.empty() && (item[0] == '-' || item[0] == '+'))
      item.erase(0, 1);
    if (!item.empty()) {
      auto f = CreateField(item);
      f->SetDescending(desc);
      mFields.Append(f);
    }
    if (semi == std::string_view::npos)
      break;
    start = semi + 1;
  }
}

Index &IndexCollection::operator[](int index) const {
  if (index < 0 || index >= Count())
    detail::Fail(errItemNotFound);
  return *mItems[index];
}

Index &IndexCollection::operator[](std::string_view name) const {
  Index *ix = Find(name);
  if (!ix)
    detail::Fail(errItemNotFound);
  return *ix;
}

Index *IndexCollection::Find(std::string_view name) const {
  for (const auto &ix : mItems)
    if (detail::SameName(ix->Name(), name))
      return ix.get();
  return nullptr;
}

void IndexCollection::Append(std::shared_ptr<Index> index) {
  if (!index)
    detail::Fail(errInvalidOperation);
  if (Find(index->Name()))
    detail::Fail(errAppendExists);
  if (mOnAppend)
    mOnAppend(*index);
  mItems.push_back(std::move(index));
}

void IndexCollection::Delete(std::string_view name) {
  for (size_t i = 0; i < mItems.size(); ++i) {
    if (detail::SameName(mItems[i]->Name(), name)) {
      if (mOnDelete)
        mOnDelete(*mItems[i]);
      mItems.erase(mItems.begin() + i);
      return;
    }
  }
  detail::Fail(errItemNotFound);
}

} // namespace dao
