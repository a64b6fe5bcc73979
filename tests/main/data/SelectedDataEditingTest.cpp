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

namespace {

// An edit of Lead's rows (the pooled soil's: Lead's and Zinc's) as the working table leaves it,
// and whether the move back would put back the rows the samples hold.
TEST(EditLeavesTheRowsAsTheyAre, OnlyAnEditThatChangesNoValueLeavesThem) {
  const struct {
    const char *what;
    bool pooled;
    std::vector<std::string> edit;
    bool leaves;
  } cases[] = {
      {"nothing changed", false, {}, true},
      {"the rows numbered anew",
       false,
       {"UPDATE [Temporary Selected Data] SET [TableIndexer] = [TableIndexer] + 100"},
       true},
      {"a duplicate group reset", false, {"UPDATE [Temporary Selected Data] SET [DuplicateID] = 7"}, true},
      {"a value changed",
       false,
       {"UPDATE [Temporary Selected Data] SET [Value] = '50' WHERE [Easting] = 1"},
       false},
      {"a value changed back",
       false,
       {"UPDATE [Temporary Selected Data] SET [Value] = '50' WHERE [Easting] = 1",
        "UPDATE [Temporary Selected Data] SET [Value] = '5' WHERE [Easting] = 1"},
       true},
      {"a row deleted", false, {"DELETE FROM [Temporary Selected Data] WHERE [Easting] = 5"}, false},
      {"every row deleted", false, {"DELETE FROM [Temporary Selected Data]"}, false},
      {"a row added",
       false,
       {"INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], [Value], "
        "[Detect], "
        "[Media], [DuplicateID], [ChemicalId], [ContaminantIsIncluded]) SELECT [Name], [CAS], 9, 9, [Depth], "
        "[Value], [Detect], [Media], 0, [ChemicalId], [ContaminantIsIncluded] FROM [Temporary Selected Data] "
        "WHERE [Easting] = 1"},
       false},
      {"the rows in another order",
       false,
       {"UPDATE [Temporary Selected Data] SET [TableIndexer] = 200 - [TableIndexer]"},
       false},
      {"the inclusion changed",
       false,
       {"UPDATE [Temporary Selected Data] SET [ContaminantIsIncluded] = 0"},
       false},
      {"pooled: nothing changed", true, {}, true},
      {"pooled: Zinc's rows numbered before Lead's",
       true,
       {"UPDATE [Temporary Selected Data] SET [TableIndexer] = [TableIndexer] + 100 WHERE [Name] = 'Lead'"},
       true},
      {"pooled: Zinc's value changed",
       true,
       {"UPDATE [Temporary Selected Data] SET [Value] = '9' WHERE [Name] = 'Zinc'"},
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    datatest::Project p = LeadAndZinc("leaves");
    const long lead = LeadNumber(*p.db);
    bool ok = false;
    modDataManagerFunctions::CopySelectedDataToTemporaryTable(
        *p.db, 7, p.numberOfContaminants, "SO", c.pooled ? p.numberOfContaminants + 2 : lead, ok);
    ASSERT_TRUE(ok);
    for (const std::string &sql : c.edit)
      p.db->Execute(sql);
    std::vector<long> edited{0, lead};
    if (c.pooled)
      edited.push_back(lead == 1 ? 2 : 1);
    const auto before = datatest::DumpDatabase(*p.db);
    EXPECT_EQ(modDataManagerFunctions::EditLeavesTheRowsAsTheyAre(*p.db, "Selected Data", kTemporary, edited),
              c.leaves);
    EXPECT_EQ(datatest::DumpDatabase(*p.db), before) << "the comparison wrote";
  }
}

} // namespace
