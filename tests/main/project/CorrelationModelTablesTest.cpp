#include "main/project/CorrelationModelTables.h"

#include <gtest/gtest.h>

#include "main/core/clsVariographySet.h"
#include "main/project/CorrelationModelTablesStandIn.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/support/TestHome.h"

namespace {

long RowCount(dao::Database &db, const std::string &table) {
  auto rs = db.OpenRecordset("SELECT COUNT(*) AS n FROM [" + table + "]");
  return static_cast<long>(rs->Fields("n").Value().AsLong());
}

// Until the stored geostatistics tables are built the settings stay in the program-wide
// state: the project's tables are left as they were.
TEST(CorrelationModelTables, StandInLeavesTheProjectTablesAsTheyWere) {
  const std::string folder = kova::test::MakeScratchFolder("correlation");
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd");
  db->Execute("CREATE TABLE [Correlation Modeling Table] (ChemicalID INTEGER, Nugget DOUBLE)");
  db->Execute("CREATE TABLE [Variography Table] (ChemicalID INTEGER, LagNumber DOUBLE)");
  db->Execute("INSERT INTO [Correlation Modeling Table] VALUES (1, 0.5)");
  project::CorrelationModelTables &tables = project::CurrentCorrelationModelTables();
  ASSERT_NE(dynamic_cast<project::CorrelationModelTablesStandIn *>(&tables), nullptr);
  clsVariographySet set;
  set.Cutoff(0).Nugget = 0.2;
  tables.WriteCorrelationModels(db.get(), 2, set);
  // A write that reached the file would add a row for contaminant 2 and make this count 2.
  EXPECT_EQ(RowCount(*db, "Correlation Modeling Table"), 1);
  EXPECT_EQ(RowCount(*db, "Variography Table"), 0);
}

} // namespace
