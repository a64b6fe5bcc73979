/*
 * Runs an editor's writes to one table inside a single transaction and reports the outcome, with a
 * helper that stores the text of one box as a number or an empty value.
 */
#include "risklib/ecological/EcoParameterStore.h"

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace ecoparameters {

namespace {

constexpr long kNoCurrentRecord = 3021;

} // namespace

Stored StoreAllOrNothing(dao::Database &db, const std::string &table, const std::string &keyField,
                         const std::string &what, const std::function<void(dao::Recordset &)> &store) {
  // Declared outside the lambda so that the final return can tell a table that did not open from a
  // completed store.
  bool opened = false;
  try {
    plova::InOneTransaction([&] {
      std::shared_ptr<dao::Recordset> records =
          modDatabaseRoutines::OpenRecordsetWithMessage(table, db, opened);
      if (!opened)
        return;
      // The index has to exist before `store` seeks by it. The recordset is closed while the index
      // is made, then reopened as a table recordset, the type that supports Seek.
      if (!db.TableDefs(table).Indexes().Find(keyField)) {
        records->Close();
        modDatabaseRoutines::CreateFieldIndex(db, table, keyField);
        records = db.OpenRecordset(table, dao::dbOpenTable);
      }
      store(*records);
      records->Close();
    });
  } catch (const vbrt::RtError &error) {
    // Error 3021 here means that a seek found no row for the key, so the message says that in
    // place of the database's own wording.
    const std::string why =
        error.Number() == kNoCurrentRecord ? table + " has no row for them" : error.Description();
    plova::Inform("The " + what + " could not be stored (" + why +
                  ").  The stored values were left as they were.");
    return Stored::Failed;
  }
  return opened ? Stored::Done : Stored::NotOpened;
}

void StoreBoxText(dao::Recordset &records, const std::string &indexName, const std::string &key,
                  const std::string &field, const std::string &text) {
  // Empty text is no number for CDbl, so it takes a separate path.
  if (text.empty())
    modDatabaseRoutines::StoreEmptyValue(records, indexName, key, field);
  else
    modDatabaseRoutines::StoreDoubleValue(vbrt::CDbl(text), records, indexName, key, field);
}

} // namespace ecoparameters
