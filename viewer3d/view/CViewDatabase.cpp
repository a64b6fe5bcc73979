/*
 * Stores views as name and text records in one table of a DAO database. Public operations first
 * check that there is a database, then build SQL in which the identifiers are bracketed and the
 * view name is passed as a parameter. Saving and deleting run inside a Transaction and turn a
 * runtime error into a logged message and a false result, as does creating the table; the reading
 * calls let such errors pass to the caller.
 */
#include "viewer3d/view/CViewDatabase.h"

#include <algorithm>
#include <cctype>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modLogger.h"

namespace oxel {

namespace {
constexpr const char *kNoDatabase = "Warning: The 3D control has not been configured properly; there is no "
                                    "associated database to save view to";

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Identifiers cannot be passed as query parameters, so they are quoted here. A bracket inside the
// name would end the quoting early, and an empty name cannot be quoted, so both raise an error.
std::string bracketed(const std::string &identifier) {
  if (identifier.empty() || identifier.find_first_of("[]") != std::string::npos)
    vbrt::Raise(3125);
  return "[" + identifier + "]";
}

bool tableExists(dao::Database &db, const std::string &name) {
  auto &tables = db.TableDefs();
  // Refresh picks up tables made since the collection was last read. Names are compared without
  // brackets or case, so [Views] matches views.
  tables.Refresh();
  const std::string wanted = lowered(CleanedTableName(name));
  for (int i = 0; i < tables.Count(); ++i)
    if (lowered(CleanedTableName(tables[i].Name())) == wanted)
      return true;
  return false;
}

void report(const std::string &what, const vbrt::RtError &error) {
  modLogger::LogError(what, error.what(), error.Number(), 0, false);
  forms::MsgBox(QString::fromStdString(what + ": " + error.what()), forms::vbOKOnly | forms::vbExclamation);
}

// Writes of one operation land together or not at all.
class Transaction {
public:
  Transaction() { dao::DBEngine().Workspaces(0).BeginTrans(); }
  ~Transaction() {
    // Without a commit, leaving the scope rolls back. Errors are swallowed because a destructor
    // that throws during unwinding ends the program.
    if (mOpen)
      vbrt::IgnoreErrors([] { dao::DBEngine().Workspaces(0).Rollback(); });
  }
  void commit() {
    dao::DBEngine().Workspaces(0).CommitTrans();
    // Cleared only after CommitTrans returns, so a failed commit is still rolled back.
    mOpen = false;
  }

private:
  bool mOpen = true;
};
} // namespace

// Brackets become spaces and the outer spaces are cut: "[My Views]" gives "My Views", and a name
// of brackets alone gives an empty string.
std::string CleanedTableName(const std::string &name) {
  std::string cleaned = name;
  std::replace_if(
      cleaned.begin(), cleaned.end(), [](char c) { return c == '[' || c == ']'; }, ' ');
  const size_t first = cleaned.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return cleaned.substr(first, cleaned.find_last_not_of(' ') - first + 1);
}

CViewDatabase::CViewDatabase(dao::Database *database, SavedViewTable names)
    : mDatabase(database), mNames(std::move(names)) {}

bool CViewDatabase::haveDatabase() const {
  if (!mDatabase)
    forms::MsgBox(kNoDatabase, forms::vbOKOnly | forms::vbExclamation);
  return mDatabase != nullptr;
}

std::string CViewDatabase::table() const {
  return bracketed(CleanedTableName(mNames.table));
}

// Unlike the table name, a field name is not cleaned first, so one with brackets raises an error.
std::string CViewDatabase::field(const std::string &name) const {
  return bracketed(name);
}

std::string CViewDatabase::whereName() const {
  return " WHERE " + field(mNames.nameField) + " = ?";
}

bool CViewDatabase::ensureViewTableExists() {
  if (!haveDatabase())
    return false;
  try {
    if (tableExists(*mDatabase, mNames.table))
      return true;
    auto def = mDatabase->CreateTableDef(CleanedTableName(mNames.table));
    for (const std::string &name : {mNames.nameField, mNames.dataField}) {
      // Called for its check alone: a field name that the later queries could not quote stops the
      // creation here.
      bracketed(name);
      auto newField = def->CreateField(name, dao::dbMemo);
      newField->SetAttributes(dao::dbUpdatableField);
      def->Fields().Append(newField);
    }
    // The table joins the database only now, with both fields in place, so an error in the loop
    // leaves no half-made table.
    mDatabase->TableDefs().Append(def);
    mDatabase->TableDefs().Refresh();
    return true;
  } catch (const vbrt::RtError &error) {
    report("The table for saved views '" + mNames.table + "' could not be made", error);
    return false;
  }
}

bool CViewDatabase::bViewExistsInDatabase(const std::string &strViewName) {
  if (!haveDatabase())
    return false;
  auto records = mDatabase->OpenRecordset("SELECT * FROM " + table() + whereName(), {dao::Value(strViewName)},
                                          dao::dbOpenSnapshot);
  const bool found = !records->Eof();
  records->Close();
  return found;
}

std::vector<std::string> CViewDatabase::loadViewNamesFromDatabase() {
  std::vector<std::string> names{std::string()};
  if (!haveDatabase())
    return names;
  auto records = mDatabase->OpenRecordset("SELECT * FROM " + table(), dao::dbOpenSnapshot);
  for (; !records->Eof(); records->MoveNext())
    names.push_back((*records)(mNames.nameField).AsString());
  records->Close();
  return names;
}

std::string CViewDatabase::loadViewDataFromDatabase(const std::string &strViewName) {
  if (!haveDatabase())
    return {};
  auto records = mDatabase->OpenRecordset("SELECT * FROM " + table() + whereName(), {dao::Value(strViewName)},
                                          dao::dbOpenSnapshot);
  // The first match is used. An empty result can mean no record or a record with empty text;
  // bViewExistsInDatabase tells them apart.
  const std::string data = records->Eof() ? std::string() : (*records)(mNames.dataField).AsString();
  records->Close();
  return data;
}

// Removes all records with the name. It does not check mDatabase, so callers must do that first,
// and they open the transaction.
void CViewDatabase::deleteRecords(const std::string &strViewName) {
  mDatabase->Execute("DELETE FROM " + table() + whereName(), {dao::Value(strViewName)}, dao::dbFailOnError);
}

bool CViewDatabase::deleteViewFromDatabase(const std::string &strViewName) {
  if (!haveDatabase())
    return false;
  try {
    Transaction transaction;
    deleteRecords(strViewName);
    transaction.commit();
    // Also reached when no record had the name, since deleting nothing is not an error.
    return true;
  } catch (const vbrt::RtError &error) {
    report("The view '" + strViewName + "' could not be deleted", error);
    return false;
  }
}

bool CViewDatabase::saveViewDataToDatabase(const std::string &strViewName, const std::string &strData) {
  if (!haveDatabase())
    return false;
  try {
    Transaction transaction;
    // Deleting first makes a save replace the old record instead of adding a second one. If a
    // later step throws, the rollback brings the old text back.
    deleteRecords(strViewName);
    // A table-type recordset is opened by plain table name, not by SQL, so the name is cleaned but
    // not bracketed.
    auto records = mDatabase->OpenRecordset(CleanedTableName(mNames.table), dao::dbOpenTable);
    records->AddNew();
    records->Set(mNames.nameField, dao::Value(strViewName));
    records->Set(mNames.dataField, dao::Value(strData));
    // The new record is written only by Update; closing before it would discard the record.
    records->Update();
    records->Close();
    transaction.commit();
    return true;
  } catch (const vbrt::RtError &error) {
    report("The view '" + strViewName + "' could not be saved", error);
    return false;
  }
}

} // namespace oxel
