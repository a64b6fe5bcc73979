#include "risklib/common/modDatabaseRoutines.h"

#include <QString>

#include <memory>

#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseRoutines {

namespace {

// A bracketed name ends at its first "]": such a name is refused rather than quoted.
std::string Bracketed(const std::string &name) {
  if (name.empty() || name.find(']') != std::string::npos)
    throw vbrt::RtError(3265, "Item not found in this collection.");
  return "[" + name + "]";
}

// Names are checked against the table itself: the engine would read an unknown quoted
// name as a text and answer with it. Raises 3265 for a missing table or field.
void CheckNames(dao::Database &database, const std::string &table, const std::string &keyField,
                const std::string &field) {
  dao::TableDef &definition = database.TableDefs(table);
  definition.Fields(keyField);
  definition.Fields(field);
}

void SayLookupFailed(const vbrt::RtError &error, const std::string &query) {
  forms::MsgBox(QString::fromStdString(
                    "There has been an error retrieving ecological data from the source file.  It may be "
                    "necessary to setup the ecological risk assessment (again if necessary).  " +
                    error.Description() + " (" + std::to_string(error.Number()) + ")  Query was " + query),
                forms::vbInformation, QStringLiteral("KOVA"));
}

} // namespace

long LookupEcoLongValue(dao::Database &database, const std::string &table, const std::string &keyField,
                        const std::string &key, const std::string &field, bool &ok) {
  ok = false;
  std::string query = "select " + field + " from " + table + " where " + keyField + " = ?";
  std::shared_ptr<dao::Recordset> records;
  try {
    CheckNames(database, table, keyField, field);
    query =
        "select " + Bracketed(field) + " from " + Bracketed(table) + " where " + Bracketed(keyField) + " = ?";
    records = database.OpenRecordset(query, {dao::Value(key)});
  } catch (const vbrt::RtError &error) {
    SayLookupFailed(error, query);
    return 0;
  }
  if (records->Eof())
    return 0;
  const dao::Value cell = records->Fields(0).Value();
  if (cell.IsNull())
    return 0;
  if (const std::string *text = cell.TextIf(); text && !vbrt::IsNumeric(*text))
    return 0;
  ok = true;
  return vbrt::CLng(cell.AsDouble());
}

} // namespace modDatabaseRoutines
