// The working table of the data editor and the move of its rows back into "Selected Data",
// each stored whole or not at all: a write that fails (once, or from then on) leaves the
// project as it was and raises.
#include "main/data/modDataManagerFunctions.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The SQL texts in these tests spell this name out, so both must change together.
constexpr const char *kTemporary = "Temporary Selected Data";

// Two samples of Lead with one of Zinc between them. The import numbers the samples contaminant by
// contaminant, not in file order: Lead gets keys 1 and 2, Zinc key 3.
datatest::Project LeadAndZinc(const std::string &hint) {
  const std::string csv =
      datatest::WriteFile(hint + ".csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media\n"
                                         "Lead,7439-92-1,1,2,0,5,1,SO\n"
                                         "Zinc,,3,4,0,8,1,SO\n"
                                         "Lead,7439-92-1,5,6,0,7,1,SO\n");
  return datatest::BuildProject(csv, hint);
}

// A sample of Lead at (11, 12) of value 3 added at the end of the working table.
const char *const kLeadSampleAdded = "INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], "
                                     "[Northing], [Depth], [Value], [Detect], "
                                     "[Media], [DuplicateID], [ChemicalId], [ContaminantIsIncluded]) SELECT "
                                     "[Name], [CAS], 11, 12, [Depth], '3', "
                                     "[Detect], [Media], 0, [ChemicalId], [ContaminantIsIncluded] FROM "
                                     "[Temporary Selected Data] WHERE [Easting] = "
                                     "1";

// Reads the number the import gave Lead instead of assuming one. The first record is read without
// a check for an empty result, so the project must hold a sample of Lead.
long LeadNumber(dao::Database &db) {
  auto rs =
      db.OpenRecordset("SELECT [ChemicalId] FROM [Selected Data] WHERE [Name] = 'Lead'", dao::dbOpenSnapshot);
  return static_cast<long>(rs->Fields(0).Value().AsLong());
}

// The samples by key: key, name, easting, value.
std::vector<std::string> KeyedSamples(dao::Database &db) {
  // Ordering by key makes the lists comparable as a whole: a kept, lost or renumbered key shows up
  // as a changed line such as "2 Lead 5 70".
  auto rs =
      db.OpenRecordset("SELECT [TableIndexer], [Name], [Easting], [Value] FROM [Selected Data] ORDER BY "
                       "[TableIndexer]",
                       dao::dbOpenSnapshot);
  std::vector<std::string> rows;
  for (; !rs->Eof(); rs->MoveNext())
    rows.push_back(rs->Fields(0).Value().AsString() + " " + rs->Fields(1).Value().AsString() + " " +
                   rs->Fields(2).Value().AsString() + " " + rs->Fields(3).Value().AsString());
  rs->Close();
  return rows;
}

TEST(CopySelectedDataToTemporaryTable, EachFailedWriteLeavesTheProjectAsItWas) {
  for (const datatest::FaultMode mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    // One project serves all runs of a mode, which works because a failed run has to leave it
    // unchanged.
    datatest::Project p = LeadAndZinc(std::string("copy") + datatest::NameOf(mode));
    const long lead = LeadNumber(*p.db);
    const long failures = datatest::ProbeEveryWrite(mode, 50, [&](datatest::FaultProbe &probe) {
      // Taken before the probe is armed, so that the fault can strike in the copy alone and not in
      // the dump.
      const auto before = datatest::DumpDatabase(*p.db);
      bool ok = false, raised = false;
      probe.Arm();
      try {
        modDataManagerFunctions::CopySelectedDataToTemporaryTable(*p.db, 7, p.numberOfContaminants, "SO",
                                                                  lead, ok);
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      // Disarmed before any check, since the dumps below use the same database and must not meet
      // the fault.
      probe.Disarm();
      // The two must agree both ways: a fault that was reached but not raised would be a lost
      // error, and a raise without a fault would be a failure of the copy itself.
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (raised) {
        EXPECT_FALSE(ok) << probe.What();
        EXPECT_EQ(datatest::DumpDatabase(*p.db), before) << probe.What();
      } else {
        EXPECT_TRUE(ok) << probe.What();
        EXPECT_EQ(datatest::DumpTable(*p.db, kTemporary).size(), 2u) << probe.What() << ": the two Lead rows";
      }
    });
    // More than one failure shows that the copy takes several writes, so leaving the project as it
    // was means undoing the ones that went through before the fault.
    EXPECT_GT(failures, 1) << datatest::NameOf(mode);
  }
}

TEST(ReplaceTableRowsByChemicalID, EachFailedWriteLeavesTheSamplesAsTheyWere) {
  for (const datatest::FaultMode mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    datatest::Project p = LeadAndZinc(std::string("replace") + datatest::NameOf(mode));
    const long lead = LeadNumber(*p.db);
    const long failures = datatest::ProbeEveryWrite(mode, 50, [&](datatest::FaultProbe &probe) {
      bool ok = false;
      // Each run loads the working table anew, because the run before has edited it. The copy and
      // the edits come before the probe is armed, so the faults fall on the move back.
      modDataManagerFunctions::CopySelectedDataToTemporaryTable(*p.db, 7, p.numberOfContaminants, "SO", lead,
                                                                ok);
      ASSERT_TRUE(ok);
      // One row changed, one removed and one added, so that a single move back has to do all
      // three. The added row is copied from the one at easting 1, which must still be there when
      // the insert runs.
      p.db->Execute("UPDATE [Temporary Selected Data] SET [Value] = '50' WHERE [Easting] = 1");
      p.db->Execute("DELETE FROM [Temporary Selected Data] WHERE [Easting] = 5");
      p.db->Execute(kLeadSampleAdded);
      // This dump holds the edited working table too, so a failed move back must also keep the
      // user's edits.
      const auto before = datatest::DumpDatabase(*p.db);
      bool raised = false;
      probe.Arm();
      try {
        // The contaminant numbers count from 1 in the list; the 0 in front only fills the first
        // place.
        modDataManagerFunctions::ReplaceTableRowsByChemicalID(*p.db, "Selected Data", kTemporary, {0, lead});
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (raised) {
        EXPECT_EQ(datatest::DumpDatabase(*p.db), before) << probe.What();
        // Leaves this run of the probe, not the test; the checks below hold for a move back that
        // went through.
        return;
      }
      // Easting is a number, so 1 comes before 11 and the changed row stands ahead of the added
      // one. The row at easting 5 is gone.
      auto rs = p.db->OpenRecordset("SELECT [Name], [Value] FROM [Selected Data] ORDER BY [Name], [Easting]",
                                    dao::dbOpenSnapshot);
      std::vector<std::string> rows;
      for (; !rs->Eof(); rs->MoveNext())
        rows.push_back(rs->Fields(0).Value().AsString() + " " + rs->Fields(1).Value().AsString());
      EXPECT_EQ(rows, (std::vector<std::string>{"Lead 50", "Lead 3", "Zinc 8"})) << probe.What();
      // The changed row keeps its key, the added one takes a key no row had.
      const std::vector<std::string> keyed = KeyedSamples(*p.db);
      // Key 2 went with the removed row. The added row is expected last because its key must lie
      // above Zinc's 3, the highest before the move.
      ASSERT_EQ(keyed.size(), 3u) << probe.What();
      EXPECT_EQ(keyed[0], "1 Lead 1 50") << probe.What();
      EXPECT_EQ(keyed[1], "3 Zinc 3 8") << probe.What();
      // The conversion reads the digits up to the first blank, and the next check compares what
      // follows from that blank on, so the exact new key is left open.
      EXPECT_GT(std::stol(keyed[2]), 3) << probe.What();
      EXPECT_EQ(keyed[2].substr(keyed[2].find(' ')), " Lead 11 3") << probe.What();
    });
    EXPECT_GT(failures, 1) << datatest::NameOf(mode);
  }
}

// Four samples of Lead and one of Zinc, which the import numbers 1 to 4 and 5.
datatest::Project FourLeadSamples(const std::string &hint) {
  // Zinc stands second in the file but comes last in the keys, so the keys of Lead run from 1 to 4
  // without a gap and a removed row leaves a visible one.
  const std::string csv =
      datatest::WriteFile(hint + ".csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media\n"
                                         "Lead,7439-92-1,1,2,0,5,1,SO\n"
                                         "Zinc,,3,4,0,8,1,SO\n"
                                         "Lead,7439-92-1,5,6,0,7,1,SO\n"
                                         "Lead,7439-92-1,7,8,0,4,1,SO\n"
                                         "Lead,7439-92-1,9,10,0,6,1,SO\n");
  return datatest::BuildProject(csv, hint);
}

// A move back keeps the key of every row the edit left or changed: only a removed row goes and
// an added row takes the next key. The edits leave the working table as the editor's write-back
// leaves it: each row it loaded under its key, a row added under a key of the working table's.
TEST(ReplaceTableRowsByChemicalID, KeepsTheKeysOfTheRowsTheEditLeftOrChanged) {
  const char *const added = kLeadSampleAdded;
  // The samples are listed as KeyedSamples gives them. A removed row leaves its key unused:
  // without key 2, the row at easting 7 still has key 3. An added row gets 6 because Zinc holds 5,
  // so keys run on across contaminants. Where a row is added and the first one moved, the insert
  // has to come first: it copies the row at easting 1, which the next statement moves to 2.
  // Emptying the working table removes the samples of Lead and leaves Zinc's alone.
  const struct {
    const char *what;
    std::vector<std::string> edit;
    std::vector<std::string> samples;
  } cases[] = {
      {"a value changed",
       {"UPDATE [Temporary Selected Data] SET [Value] = '70' WHERE [Easting] = 5"},
       {"1 Lead 1 5", "2 Lead 5 70", "3 Lead 7 4", "4 Lead 9 6", "5 Zinc 3 8"}},
      {"a row removed",
       {"DELETE FROM [Temporary Selected Data] WHERE [Easting] = 7"},
       {"1 Lead 1 5", "2 Lead 5 7", "4 Lead 9 6", "5 Zinc 3 8"}},
      {"a row added",
       {added},
       {"1 Lead 1 5", "2 Lead 5 7", "3 Lead 7 4", "4 Lead 9 6", "5 Zinc 3 8", "6 Lead 11 3"}},
      {"a row removed and the next one changed",
       {"DELETE FROM [Temporary Selected Data] WHERE [Easting] = 5",
        "UPDATE [Temporary Selected Data] SET [Value] = '40' WHERE [Easting] = 7"},
       {"1 Lead 1 5", "3 Lead 7 40", "4 Lead 9 6", "5 Zinc 3 8"}},
      {"the first and the last row changed, a row added",
       {added, "UPDATE [Temporary Selected Data] SET [Value] = '50', [Easting] = 2 WHERE [Easting] = 1",
        "UPDATE [Temporary Selected Data] SET [Value] = '60' WHERE [Easting] = 9"},
       {"1 Lead 2 50", "2 Lead 5 7", "3 Lead 7 4", "4 Lead 9 60", "5 Zinc 3 8", "6 Lead 11 3"}},
      {"every row removed", {"DELETE FROM [Temporary Selected Data]"}, {"5 Zinc 3 8"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A new project for each case, so that no edit builds on the one before.
    datatest::Project p = FourLeadSamples("keys");
    const long lead = LeadNumber(*p.db);
    // Fixes the keys the cases start from; the expected lists mean nothing if the import numbers
    // the samples otherwise.
    ASSERT_EQ(KeyedSamples(*p.db), (std::vector<std::string>{"1 Lead 1 5", "2 Lead 5 7", "3 Lead 7 4",
                                                             "4 Lead 9 6", "5 Zinc 3 8"}));
    bool ok = false;
    modDataManagerFunctions::CopySelectedDataToTemporaryTable(*p.db, 7, p.numberOfContaminants, "SO", lead,
                                                              ok);
    ASSERT_TRUE(ok);
    for (const std::string &sql : c.edit)
      p.db->Execute(sql);
    modDataManagerFunctions::ReplaceTableRowsByChemicalID(*p.db, "Selected Data", kTemporary, {0, lead});
    EXPECT_EQ(KeyedSamples(*p.db), c.samples);
  }
}

// A sample the file keeps without a key (written by another program) is copied into the working
// table under a key of its own, and the move back stores it once: the sample without a key goes
// with the rows it is replaced by, as the other rows of its contaminant do.
TEST(ReplaceTableRowsByChemicalID, ASampleWithoutAKeyIsStoredOnce) {
  datatest::Project p = FourLeadSamples("nokey");
  const long lead = LeadNumber(*p.db);
  // The row at easting 7 had key 3. With no key in the samples, it cannot be matched by key to its
  // copy in the working table.
  p.db->Execute("UPDATE [Selected Data] SET [TableIndexer] = NULL WHERE [Easting] = 7");
  // Leaves the key out, as the one this sample gets is not foretold. A sample stored twice would
  // show as a second "7 4", a lost one as a gap.
  const auto leadSamples = [&] {
    auto rs = p.db->OpenRecordset("SELECT [Easting], [Value] FROM [Selected Data] WHERE [Name] = 'Lead' "
                                  "ORDER BY [Easting]",
                                  dao::dbOpenSnapshot);
    std::vector<std::string> rows;
    for (; !rs->Eof(); rs->MoveNext())
      rows.push_back(rs->Fields(0).Value().AsString() + " " + rs->Fields(1).Value().AsString());
    rs->Close();
    return rows;
  };
  ASSERT_EQ(leadSamples(), (std::vector<std::string>{"1 5", "5 7", "7 4", "9 6"}));
  bool ok = false;
  modDataManagerFunctions::CopySelectedDataToTemporaryTable(*p.db, 7, p.numberOfContaminants, "SO", lead, ok);
  ASSERT_TRUE(ok);
  // Changes another row, so the move back has something to store while the sample without a key is
  // itself unedited.
  p.db->Execute("UPDATE [Temporary Selected Data] SET [Value] = '70' WHERE [Easting] = 5");
  modDataManagerFunctions::ReplaceTableRowsByChemicalID(*p.db, "Selected Data", kTemporary, {0, lead});
  EXPECT_EQ(leadSamples(), (std::vector<std::string>{"1 5", "5 70", "7 4", "9 6"}));
}

// A value changed and then changed back, each time moved back, leaves the samples exactly as they
// were, every field of every row.
TEST(ReplaceTableRowsByChemicalID, AValueChangedAndChangedBackLeavesTheSamplesAsTheyWere) {
  datatest::Project p = FourLeadSamples("back");
  const long lead = LeadNumber(*p.db);
  const auto before = datatest::DumpTable(*p.db, "Selected Data");
  // The row at easting 5 starts with value 7, so the second pass restores the text the import
  // stored.
  for (const char *value : {"70", "7"}) {
    bool ok = false;
    modDataManagerFunctions::CopySelectedDataToTemporaryTable(*p.db, 7, p.numberOfContaminants, "SO", lead,
                                                              ok);
    ASSERT_TRUE(ok);
    p.db->Execute("UPDATE [Temporary Selected Data] SET [Value] = ? WHERE [Easting] = 5",
                  {dao::Value(value)});
    // The dump compared at the end covers DuplicateID as well, so this reset must not show in the
    // samples after the two moves.
    p.db->Execute("UPDATE [Temporary Selected Data] SET [DuplicateID] = 0");
    modDataManagerFunctions::ReplaceTableRowsByChemicalID(*p.db, "Selected Data", kTemporary, {0, lead});
    // The second pass loads its rows from the samples the first move back stored, not from a
    // leftover working table.
    p.db->TableDefs().Delete(kTemporary);
  }
  EXPECT_EQ(datatest::DumpTable(*p.db, "Selected Data"), before);
}

} // namespace

namespace {

// An edit of Lead's rows (the pooled soil's: Lead's and Zinc's) as the working table leaves it,
// and whether the move back would put back the rows the samples hold.
TEST(EditLeavesTheRowsAsTheyAre, OnlyAnEditThatChangesNoValueLeavesThem) {
  // The comparison looks at content and order, not at the keys themselves. Adding 100 to each key
  // keeps the order, so the rows count as unchanged; 200 minus the key turns keys 1 and 2 into 199
  // and 198, which reverses them and counts as a change. For pooled rows the order matters within
  // each contaminant: with Lead at 101 and 102 and Zinc at 3, Zinc comes first and the answer is
  // still yes. A new DuplicateID is no change, but a new inclusion flag is.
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
    // A number past the contaminants selects the pooled rows: with two contaminants, 2 + 2 = 4
    // loads the rows of Lead and Zinc together.
    modDataManagerFunctions::CopySelectedDataToTemporaryTable(
        *p.db, 7, p.numberOfContaminants, "SO", c.pooled ? p.numberOfContaminants + 2 : lead, ok);
    ASSERT_TRUE(ok);
    for (const std::string &sql : c.edit)
      p.db->Execute(sql);
    std::vector<long> edited{0, lead};
    // With two contaminants the other one is 2 if Lead is 1, and 1 otherwise. Both must be listed,
    // since the working table then holds the rows of both.
    if (c.pooled)
      edited.push_back(lead == 1 ? 2 : 1);
    // Taken after the edits, so that any difference found below comes from the comparison.
    const auto before = datatest::DumpDatabase(*p.db);
    EXPECT_EQ(modDataManagerFunctions::EditLeavesTheRowsAsTheyAre(*p.db, "Selected Data", kTemporary, edited),
              c.leaves);
    EXPECT_EQ(datatest::DumpDatabase(*p.db), before) << "the comparison wrote";
  }
}

} // namespace
