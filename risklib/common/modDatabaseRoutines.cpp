/*
 * Reads single values out of parameter and analysis tables, opens database files with a message on
 * failure, and copies tables or chosen rows between databases. The LookupEco functions share
 * SelectFieldByKey and differ in which stored values they accept and how they convert them. Most
 * failures are told to the analyst here and come back as a flag, a status or a null pointer, so
 * callers test that result before they use a value. Copying rows drops and rebuilds the target
 * table, which is why it runs inside one transaction.
 */
#include "risklib/common/modDatabaseRoutines.h"

#include <functional>
#include <optional>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Integrity.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/OutsideTableCheck.h"

namespace modDatabaseRoutines {

namespace {

using plova::Bracketed;
using plova::CheckNames;

// The field of the first row whose key field equals the key; no value when the statement
// could not run (after its message) or no row holds the key.
std::optional<dao::Value> SelectFieldByKey(dao::Database &database, const std::string &table,
                                           const std::string &keyField, const std::string &key,
                                           const std::string &field) {
  // This plain form of the statement serves only the error message: CheckNames can raise before
  // the bracketed form is built, and the message must still show a query.
  std::string query = "select [" + field + "] from [" + table + "] where [" + keyField + "] = ?";
  try {
    CheckNames(database, table, {keyField, field});
    query =
        "select " + Bracketed(field) + " from " + Bracketed(table) + " where " + Bracketed(keyField) + " = ?";
    // The key is bound as a text parameter and not written into the statement, so a quote within a
    // key cannot break it. If several rows hold the key, the first one returned is used, and no
    // order is asked for.
    const std::shared_ptr<dao::Recordset> records = database.OpenRecordset(query, {dao::Value(key)});
    if (records->Eof())
      return std::nullopt;
    // The stored value may itself be null. Callers therefore tell two cases apart: no value at all
    // (no row, or an error) and a row whose field is null.
    return records->Fields(0).Value();
  } catch (const vbrt::RtError &error) {
    plova::Inform(
        "There has been an error retrieving ecological data from the source file.  It may be necessary to "
        "setup "
        "the ecological risk assessment (again if necessary).  " +
        error.Description() + " (" + std::to_string(error.Number()) + ")  Query was " + query);
    return std::nullopt;
  }
}

// A stored number, or a text that reads as one as the outside file wrote it.
bool IsNumber(const dao::Value &value) {
  if (value.IsNull())
    return false;
  // A value that is neither null nor text passes without further test; a text must read as a
  // decimal number.
  const std::string *text = value.TextIf();
  return !text || vbrt::IsDecimalNumber(*text);
}

void CopyChosenRows(dao::Database &source, const std::string &sourceTable,
                    const std::vector<std::string> &keys, const std::string &keyField, dao::Database &target,
                    const std::string &targetTable) {
  // The names are checked before the target's old table is dropped, so a wrong key field fails
  // while that table is still there.
  CheckNames(source, sourceTable, {keyField});
  const dao::TableDef &definition = source.TableDefs(sourceTable);
  if (dao::TableDef *old = target.TableDefs().Find(targetTable))
    target.TableDefs().Delete(old->Name());
  CreateTableLike(target, definition, targetTable);
  // One mark is made per key and the keys are bound in their order. Since "in" tests membership, a
  // key listed twice still copies its rows once.
  const std::shared_ptr<dao::Recordset> rows =
      source.OpenRecordset("select * from " + Bracketed(sourceTable) + " where " + Bracketed(keyField) +
                               " in (" + plova::Marks(keys.size()) + ")",
                           plova::BoundTexts(keys));
  const std::shared_ptr<dao::Recordset> copy = target.OpenRecordset(targetTable);
  for (; !rows->Eof(); rows->MoveNext()) {
    copy->AddNew();
    // Fields are matched by position. This works because CreateTableLike made the copy with the
    // same fields in the same order.
    for (int i = 0; i < definition.Fields().Count(); ++i)
      copy->Fields(i).SetValue(rows->Fields(i).Value());
    copy->Update();
  }
}

std::shared_ptr<dao::Database>
OpenWithMessage(const std::string &path, bool &ok,
                const std::function<std::shared_ptr<dao::Database>(const std::string &)> &open) {
  // Cleared first and set only after the open has returned, so ok is false on every way out but
  // success, including an error of another type that passes through.
  ok = false;
  try {
    std::shared_ptr<dao::Database> database = open(path);
    ok = true;
    return database;
  } catch (const vbrt::RtError &) {
    // A file cut off while it was copied or downloaded opens no better a second time: say so.
    const std::string damage = dao::DamageOfFile(path);
    plova::Inform("Cannot open database: " + path + (damage.empty() ? "" : ". The file is " + damage + "."));
    return nullptr;
  }
}

} // namespace

// A result of 0 may be a stored 0 or a failure, and only ok tells them apart. A missing row or a
// value that is no number gives no message here; SelectFieldByKey speaks only when the statement
// fails.
long LookupEcoLongValue(dao::Database &database, const std::string &table, const std::string &keyField,
                        const std::string &key, const std::string &field, bool &ok) {
  const std::optional<dao::Value> value = SelectFieldByKey(database, table, keyField, key, field);
  ok = value && IsNumber(*value);
  return ok ? vbrt::CLng(value->AsDouble()) : 0;
}

std::string LookupEcoStringValue(dao::Database &database, const std::string &table,
                                 const std::string &keyField, const std::string &key,
                                 const std::string &field, bool &ok) {
  const std::optional<dao::Value> value = SelectFieldByKey(database, table, keyField, key, field);
  ok = value && !value->IsNull();
  return ok ? value->AsString() : std::string();
}

bool LookupEcoBooleanValue(dao::Database &database, const std::string &table, const std::string &keyField,
                           const std::string &key, const std::string &field, bool &ok) {
  const std::optional<dao::Value> value = SelectFieldByKey(database, table, keyField, key, field);
  ok = value && !value->IsNull();
  // A null field is told to the analyst and also clears ok; a missing row clears ok silently. The
  // test of ok in the return keeps an absent value from being read.
  if (value && value->IsNull())
    plova::Inform("No value retrieved for boolean, assigned a false value.");
  return ok && value->AsBool();
}

double LookupEcoValue(dao::Database &database, const std::string &table, const std::string &keyField,
                      const std::string &key, const std::string &field, bool &ok) {
  const std::optional<dao::Value> value = SelectFieldByKey(database, table, keyField, key, field);
  ok = value && IsNumber(*value);
  return ok ? value->AsDouble() : 0;
}

std::shared_ptr<dao::Database> OpenDatabaseWithMessage(const std::string &path, bool &ok) {
  return OpenWithMessage(
      path, ok, [](const std::string &file) { return dao::DBEngine().Workspaces(0).OpenDatabase(file); });
}

std::shared_ptr<dao::Database> OpenPrivateCopyWithMessage(const std::string &path, bool &ok) {
  return OpenWithMessage(
      path, ok, [](const std::string &file) { return dao::DBEngine().Workspaces(0).OpenPrivateCopy(file); });
}

void CheckEcologicalDatabaseVersion(const std::string &path, bool &ok) {
  outsidetables::VersionReading reading;
  // This reason stands if the open fails; otherwise the whole reading is replaced. After a failed
  // open the analyst sees two messages, the one about opening and then the one about the format.
  reading.problem = "it could not be opened";
  bool opened = false;
  if (const std::shared_ptr<dao::Database> database = OpenPrivateCopyWithMessage(path, opened))
    reading = outsidetables::ReadVersion(*database, "Ecological Benchmark Version", "Version");
  // A missing version counts as 0. So 4 passes, 3.5 is called too old, and 0, -1 or no version is
  // reported as a wrong format.
  const double version = reading.version.value_or(0);
  ok = version >= 4;
  if (ok)
    return;
  const std::string where = "  " + outsidedb::WhereTheTemplatesAre(outsidedb::Kind::Ecological);
  // A version of 0 or below is no version at all: the file is not one of ours.
  if (version > 0)
    plova::Inform("The Version Number of this ecological parameters file (" + vbrt::GeneralNumber(version) +
                  ") is too old for this version of KOVA, which needs version 4 or later.  Please use a more "
                  "recent version of the ecological parameters file." +
                  where);
  else
    plova::Inform("This file is not a proper format for a ecological parameters file: " +
                  (reading.version ? "its version is " + vbrt::GeneralNumber(version) : reading.problem) +
                  ".  Please select a proper KOVA ecological parameters file." + where);
}

// Only names, types and sizes are carried over; indexes and other field properties are not. Empty
// texts are allowed in each field whatever the source says, so that rows holding them can be
// stored.
void CreateTableLike(dao::Database &target, const dao::TableDef &source, const std::string &name) {
  std::shared_ptr<dao::TableDef> made = target.CreateTableDef(name);
  for (int i = 0; i < source.Fields().Count(); ++i) {
    const dao::Field &field = source.Fields(i);
    std::shared_ptr<dao::Field> copy = made->CreateField(field.Name(), field.Type(), field.Size());
    copy->SetAllowZeroLength(true);
    made->Fields().Append(copy);
  }
  target.TableDefs().Append(made);
}

bool CopyRowsIntoOtherDatabase(const std::vector<std::string> &keys, const std::string &sourcePath,
                               const std::string &sourceTable, const std::string &targetPath,
                               const std::string &targetTable, const std::string &keyField) {
  // Without keys there are no rows to copy; the target keeps its table.
  if (keys.empty())
    return false;
  dao::Workspace &workspace = dao::DBEngine().Workspaces(0);
  // Opened outside the try block, so an error here goes to the caller, while an error from opening
  // the target onwards is told to the analyst and gives false.
  const std::shared_ptr<dao::Database> source = workspace.OpenDatabase(sourcePath);
  try {
    // The old target table is deleted before the new one is filled, so without a transaction an
    // error midway would leave the target with a partial table or none.
    plova::InOneTransaction([&] {
      const std::shared_ptr<dao::Database> target = workspace.OpenDatabase(targetPath);
      CopyChosenRows(*source, sourceTable, keys, keyField, *target, targetTable);
    });
    return true;
  } catch (const vbrt::RtError &error) {
    plova::Inform(error.Description());
    return false;
  }
}

void RetrieveAnalysisValue(dao::Database &database, const std::string &table, long key, long position,
                           double &value, std::string &fieldName, bool &ok) {
  ok = false;
  auto records = database.OpenRecordset(table, dao::dbOpenTable);
  // Seek works on a recordset opened as a table and needs its index chosen first.
  records->SetIndex("TableIndexer");
  records->Seek("=", static_cast<double>(key));
  // Read before the match is tested, as the name belongs to the column and not to a row: the
  // caller gets it even when no row has the key.
  fieldName = records->Fields(static_cast<int>(position)).Name();
  if (records->NoMatch()) {
    plova::Inform("The table " + table + " has no row " + std::to_string(key) + ".");
    return;
  }
  const dao::Value stored = records->Fields(static_cast<int>(position)).Value();
  if (stored.IsNull()) {
    plova::Inform("Value in " + fieldName + " doesn't have a value.");
    return;
  }
  // The value goes through its text form, so numbers and texts that read as numbers are handled
  // alike. On each failure value keeps what the caller put in it.
  const std::optional<double> number = vbrt::DecimalNumber(stored.AsString());
  if (!number) {
    plova::Inform("Value in " + fieldName + " doesn't have a numerical value.");
    return;
  }
  value = *number;
  ok = true;
}

// Sets status to 1 when the file opens and to 3 when it does not, with no message in either case.
// The recorded error is cleared, so that later code does not take this expected failure for its
// own.
void TestDatabaseOpens(const std::string &path, long &status) {
  status = 0;
  try {
    dao::DBEngine().Workspaces(0).OpenDatabase(path)->Close();
    status = 1;
  } catch (const vbrt::RtError &) {
    vbrt::Err().Clear();
    status = 3;
  }
}

} // namespace modDatabaseRoutines
