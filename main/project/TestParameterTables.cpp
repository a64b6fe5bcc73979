/*
 * Stores a test record's four parameters as text rows and loads them back. The writer and the
 * reader agree only through the row numbers, since the descriptions are never read back.
 */
#include "main/project/TestParameterTables.h"

#include "main/core/clsSampleDesignParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"

using namespace projecttables;

namespace modDatabaseOperations {

namespace {
double ValueOfRow(dao::Recordset &rs, long row) {
  SeekRowOrRaise(rs, row);
  return TextToDouble(rs.Fields("Value").Value());
}
} // namespace

void SaveTestParameters(dao::Database &db, const clsTestParameters &p, bool &ok) {
  ok = false;
  // The order here fixes the keys: Alpha gets 1 and Standard Deviation 4. ReadTestParameters asks
  // for these numbers, so reordering the list would load values into the wrong members.
  const std::pair<const char *, double> rows[] = {{"Alpha", p.Alpha()},
                                                  {"Beta", p.Beta()},
                                                  {"LBGR", p.LBGR()},
                                                  {"Standard Deviation", p.StandardDeviation()}};
  Transaction tx;
  MakeKeyedTableAnew(
      db, p.TableName(),
      {{"Description", dao::dbText, true}, {"Value", dao::dbText, true}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, p.TableName());
  long row = 0;
  for (const auto &[description, value] : rows) {
    rs->AddNew();
    rs->Set("Description", description);
    rs->Set("Value", RoundTripNumberText(value));
    // Incremented before use, so the first key is 1.
    rs->Set("TableIndexer", ++row);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

void ReadTestParameters(dao::Database &db, clsTestParameters &p, bool &ok) {
  ok = false;
  auto rs = OpenKeyed(db, p.TableName());
  // If row 3 is missing, Alpha and Beta are already replaced while LBGR and the standard deviation
  // keep their old values.
  p.setAlpha(ValueOfRow(*rs, 1));
  p.setBeta(ValueOfRow(*rs, 2));
  p.setLBGR(ValueOfRow(*rs, 3));
  p.setStandardDeviation(ValueOfRow(*rs, 4));
  rs->Close();
  ok = true;
}

} // namespace modDatabaseOperations
