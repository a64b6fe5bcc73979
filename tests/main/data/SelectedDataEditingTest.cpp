// The working table of the data editor and the move of its rows back into "Selected Data",
// each stored whole or not at all: a write that fails (once, or from then on) leaves the
// project as it was and raises.
#include "main/data/modDataManagerFunctions.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *kTemporary = "Temporary Selected Data";

datatest::Project LeadAndZinc(const std::string &hint) {
  const std::string csv =
      datatest::WriteFile(hint + ".csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media\n"
                                         "Lead,7439-92-1,1,2,0,5,1,SO\n"
                                         "Zinc,,3,4,0,8,1,SO\n"
                                         "Lead,7439-92-1,5,6,0,7,1,SO\n");
  return datatest::BuildProject(csv, hint);
}

long LeadNumber(dao::Database &db) {
  auto rs =
      db.OpenRecordset("SELECT [ChemicalId] FROM [Selected Data] WHERE [Name] = 'Lead'", dao::dbOpenSnapshot);
  return static_cast<long>(rs->Fields(0).Value().AsLong());
}

TEST(CopySelectedDataToTemporaryTable, EachFailedWriteLeavesTheProjectAsItWas) {
  for (const datatest::FaultMode mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    datatest::Project p = LeadAndZinc(std::string("copy") + datatest::NameOf(mode));
    const long lead = LeadNumber(*p.db);
    const long failures = datatest::ProbeEveryWrite(mode, 50, [&](datatest::FaultProbe &probe) {
      const auto before = datatest::DumpDatabase(*p.db);
      bool ok = false, raised = false;
      probe.Arm();
      try {
        modDataManagerFunctions::CopySelectedDataToTemporaryTable(*p.db, 7, p.numberOfContaminants, "SO",
                                                                  lead, ok);
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (raised) {
        EXPECT_FALSE(ok) << probe.What();
        EXPECT_EQ(datatest::DumpDatabase(*p.db), before) << probe.What();
      } else {
        EXPECT_TRUE(ok) << probe.What();
        EXPECT_EQ(datatest::DumpTable(*p.db, kTemporary).size(), 2u) << probe.What() << ": the two Lead rows";
      }
    });
    EXPECT_GT(failures, 1) << datatest::NameOf(mode);
  }
}

TEST(ReplaceTableRowsByChemicalID, EachFailedWriteLeavesTheSamplesAsTheyWere) {
  for (const datatest::FaultMode mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    datatest::Project p = LeadAndZinc(std::string("replace") + datatest::NameOf(mode));
    const long lead = LeadNumber(*p.db);
    const long failures = datatest::ProbeEveryWrite(mode, 50, [&](datatest::FaultProbe &probe) {
      bool ok = false;
      modDataManagerFunctions::CopySelectedDataToTemporaryTable(*p.db, 7, p.numberOfContaminants, "SO", lead,
                                                                ok);
      ASSERT_TRUE(ok);
      p.db->Execute("UPDATE [Temporary Selected Data] SET [Value] = '50' WHERE [Easting] = 1");
      p.db->Execute("DELETE FROM [Temporary Selected Data] WHERE [Easting] = 5");
      const auto before = datatest::DumpDatabase(*p.db);
      bool raised = false;
      probe.Arm();
      try {
        modDataManagerFunctions::ReplaceTableRowsByChemicalID(*p.db, "Selected Data", kTemporary, {0, lead});
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (raised) {
        EXPECT_EQ(datatest::DumpDatabase(*p.db), before) << probe.What();
        return;
      }
      auto rs = p.db->OpenRecordset("SELECT [Name], [Value] FROM [Selected Data] ORDER BY [Name], [Easting]",
                                    dao::dbOpenSnapshot);
      std::vector<std::string> rows;
      for (; !rs->Eof(); rs->MoveNext())
        rows.push_back(rs->Fields(0).Value().AsString() + " " + rs->Fields(1).Value().AsString());
      EXPECT_EQ(rows, (std::vector<std::string>{"Lead 50", "Zinc 8"})) << probe.What();
    });
    EXPECT_GT(failures, 1) << datatest::NameOf(mode);
  }
}

} // namespace
