/*
 * Replaces two numbered text lists of the project through one helper, which makes the table anew
 * and fills rows numbered from 1 within a transaction, so entry 0 of a list is not stored.
 */
#include "main/project/LegendKeysTables.h"

#include "main/project/ProjectTableSupport.h"

namespace modDatabaseOperations {

namespace {

using namespace projecttables;

void RewriteList(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                 const std::string &textField, const std::vector<std::string> &values, long last) {
  Transaction tx;
  MakeKeyedTableAnew(db, table, fields);
  auto rs = OpenKeyed(db, table);
  for (long k = 1; k <= last; ++k) {
    rs->AddNew();
    // A list that ends before `last` is filled up with empty text: 5 number formats give rows 1 to
    // 4 from entries 1 to 4 and blank rows 5 to 21.
    rs->Set(textField, k < static_cast<long>(values.size()) ? values[static_cast<size_t>(k)] : std::string());
    rs->Set("TableIndexer", k);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

} // namespace

void SaveLegendKeys(dao::Database &db, const std::vector<std::string> &legendKeys) {
  // An empty list gives -1, so the loop writes no row and the new table stays empty.
  const long last = static_cast<long>(legendKeys.size()) - 1;
  RewriteList(db, "Legend Keys", {{"Keys", dao::dbText, true}, {"TableIndexer", dao::dbLong}}, "Keys",
              legendKeys, last);
}

void SaveNumberFormatTable(dao::Database &db, const std::vector<std::string> &statisticalFormats) {
  RewriteList(db, "Number Format Table",
              {{"TableIndexer", dao::dbLong}, {"Statistical Formats", dao::dbText, true}},
              "Statistical Formats", statisticalFormats, 21);
}

} // namespace modDatabaseOperations
