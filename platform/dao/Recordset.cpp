/*
 * Passes each recordset call on to the one cursor the object owns, which holds the position, edit
 * state and fields. Except for Close, the calls reach it through C(), so CheckUsable runs before
 * any of them touches the cursor.
 */
#include "platform/dao/Recordset.h"

#include "platform/dao/detail/Cursor.h"

namespace dao {

Recordset::Recordset(std::unique_ptr<detail::Cursor> cursor) : mCursor(std::move(cursor)) {}
// Defined here because deleting the cursor needs its full type, which the header only declares.
Recordset::~Recordset() = default;

// Const methods still get a cursor they can change, since a const unique_ptr does not make its
// target const.
detail::Cursor &Recordset::C() const {
  mCursor->CheckUsable();
  return *mCursor;
}

const std::string &Recordset::Name() const {
  return C().Name();
}
int Recordset::Type() const {
  return C().Type();
}
bool Recordset::Updatable() const {
  return C().Updatable();
}
const std::string &Recordset::Index() const {
  return C().IndexName();
}
void Recordset::SetIndex(std::string_view indexName) {
  C().SetIndex(indexName);
}
void Recordset::Seek(std::string_view comparison, const std::vector<dao::Value> &keys) {
  C().Seek(comparison, keys);
}
bool Recordset::NoMatch() const {
  return C().NoMatch();
}
void Recordset::MoveFirst() {
  C().MoveFirst();
}
void Recordset::MoveLast() {
  C().MoveLast();
}
void Recordset::MoveNext() {
  C().MoveNext();
}
void Recordset::MovePrevious() {
  C().MovePrevious();
}
bool Recordset::Eof() const {
  return C().Eof();
}
bool Recordset::Bof() const {
  return C().Bof();
}
long Recordset::RecordCount() const {
  return C().RecordCount();
}
// The first flag is the direction, true for forward; the second is true to start from that
// direction's end of the set rather than the current record. FindLast is therefore false, true.
void Recordset::FindFirst(std::string_view criteria) {
  C().Find(criteria, true, true);
}
void Recordset::FindNext(std::string_view criteria) {
  C().Find(criteria, true, false);
}
void Recordset::FindFirst(std::string_view criteria, const std::vector<dao::Value> &params) {
  C().Find(criteria, true, true, params);
}
void Recordset::FindNext(std::string_view criteria, const std::vector<dao::Value> &params) {
  C().Find(criteria, true, false, params);
}
void Recordset::FindLast(std::string_view criteria) {
  C().Find(criteria, false, true);
}
void Recordset::FindPrevious(std::string_view criteria) {
  C().Find(criteria, false, false);
}
void Recordset::AddNew() {
  C().AddNew();
}
void Recordset::Edit() {
  C().Edit();
}
void Recordset::Update() {
  C().Update();
}
void Recordset::CancelUpdate() {
  C().CancelUpdate();
}
void Recordset::Delete() {
  C().Delete();
}
int Recordset::EditMode() const {
  return C().EditMode();
}
FieldCollection &Recordset::Fields() const {
  return C().Fields();
}
void Recordset::Close() {
  // Goes to the cursor directly, so closing does not depend on CheckUsable passing.
  mCursor->Close();
}

} // namespace dao
