// The human-health tables the set-up writes into a project, on the self-made parameter
// files: "Chemical Parameters" from the registered profiles, the copies of the scenario
// tables with their indexes, the progress texts, the names a scenario file may not replace,
// and the run stored whole or not at all.
#include "risklib/humanhealth/HHProjectTables.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

using Texts = std::vector<std::string>;
using hhsetuptest::Rows;

// Keeps the texts a run reports. A text equal to the one just before it is dropped, but the same
// text is kept again after a different one. The numeric callback is accepted and ignored.
struct RecordedProgress {
  Texts labels;
  // The callback holds a pointer to this recorder, which therefore has to outlive the run.
  // Assigning `progress = {}` empties the list but keeps the object in its place.
  HHProjectTables::Progress Sink() {
    return {[this](const std::string &text) {
              if (labels.empty() || labels.back() != text)
                labels.push_back(text);
            },
            [](double, double, double) {}};
  }
};

// The texts that begin with the prefix.
Texts Starting(const Texts &texts, const std::string &prefix) {
  Texts out;
  for (const auto &t : texts)
    if (t.rfind(prefix, 0) == 0)
      out.push_back(t);
  return out;
}

// Gives each test its own scratch project and parameter file. Members are destroyed in reverse
// order, so `scope` goes before the responder it was built from.
class HHProjectTablesTest : public ::testing::Test {
protected:
  void SetUp() override { project = hhsetuptest::ScratchProject("hh-tables"); }
  // Both lists are indexed by contaminant number from 1; element 0 only fills the place.
  void Build(const std::vector<bool> &registered, const std::vector<long> &rows) {
    HHProjectTables::CreateChemicalParameters(*project, tox, registered, rows, progress.Sink());
  }
  std::string tox = hhsetuptest::WriteToxFile("hh-tables-tox");
  std::shared_ptr<dao::Database> project;
  RecordedProgress progress;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// Four contaminants give three rows. The unregistered one takes no number, so contaminant 4 is
// stored as TableIndexer 3. Both spellings of benzene chose profile row 1, so that profile is
// stored twice, under the profile's name and not the contaminant's.
TEST_F(HHProjectTablesTest, ChemicalParametersHoldsTheRegisteredProfilesAsTextsNumberedInContaminantOrder) {
  // Contaminants 1..4: Benzene -> row 1, BENZENE -> row 1, Lead unregistered, Uranium -> row 6.
  Build({false, true, true, false, true}, {0, 1, 1, 0, 6});
  dao::TableDef &table = project->TableDefs("Chemical Parameters");
  ASSERT_EQ(table.Fields().Count(), 40);
  // Fields 0 to 38 are texts, even those that hold numbers; field 39 is the Long key checked
  // below.
  for (int i = 0; i < 39; ++i) {
    EXPECT_EQ(table.Fields(i).Type(), dao::dbText) << i;
    EXPECT_TRUE(table.Fields(i).AllowZeroLength()) << i;
  }
  EXPECT_EQ(table.Fields(0).Name(), "Names");
  EXPECT_EQ(table.Fields(5).Name(), "Oral RfD Water");
  EXPECT_EQ(table.Fields(38).Name(), "IEF");
  EXPECT_EQ(table.Fields(39).Name(), "TableIndexer");
  EXPECT_EQ(table.Fields(39).Type(), dao::dbLong);
  const dao::Index &key = table.Indexes("TableIndexer");
  EXPECT_TRUE(key.Primary());
  EXPECT_TRUE(key.Unique());
  // Values as the general number form writes them (Python '%.15G': 1.01, 6.01); Nulls stay.
  EXPECT_EQ(Rows(*project, "SELECT [TableIndexer], [Names], [CAS], [Type], [Oral RfD Water], [Oral SF Water] "
                           "FROM [Chemical Parameters] ORDER BY [TableIndexer]"),
            (Texts{"1|Benzene|71432|Carcinogen|1.01|1.02", "2|Benzene|71432|Carcinogen|1.01|1.02",
                   "3|Uranium-238|<null>|Carcinogen|6.01|<null>"}));
  // Contaminant 3 would be due for a text of its own, but it is unregistered and not written, so
  // only the closing text is left.
  EXPECT_EQ(Starting(progress.labels, "Populating"), (Texts{"Populating parameter base 100%"}));
}

// A text comes when the contaminant's number is a multiple of 3 and it is registered. With nine
// registered, contaminants 3, 6 and 9 give 33.3, 66.6 and 100 percent with a full stop, then the
// closing text follows without one. With four contaminants and only the second registered, just
// the closing text comes.
TEST_F(HHProjectTablesTest, PopulatingTextsComeAtEveryThirdContaminantWrittenInFull) {
  struct Case {
    std::vector<bool> registered;
    Texts texts;
  };
  // Python '%.15G' % (100 * 3 / 9), '%.15G' % (100 * 6 / 9).
  const Case cases[] = {
      {{false, true, true, true, true, true, true, true, true, true},
       {"Populating parameter base 33.3333333333333%.", "Populating parameter base 66.6666666666667%.",
        "Populating parameter base 100%.", "Populating parameter base 100%"}},
      {{false, false, true, false, false}, {"Populating parameter base 100%"}},
  };
  for (const Case &c : cases) {
    progress = {};
    Build(c.registered, std::vector<long>(c.registered.size(), 2));
    EXPECT_EQ(progress.labels.front(), "Creating parameter base");
    EXPECT_EQ(Starting(progress.labels, "Populating"), c.texts);
  }
}

// The contaminant is registered, so its row is needed: the build raises an error instead of
// leaving the contaminant out or storing it blank.
TEST_F(HHProjectTablesTest, AChosenRowTheProfilesLackFailsTheBuild) {
  EXPECT_THROW(Build({false, true}, {0, 99}), vbrt::RtError);
}

TEST_F(HHProjectTablesTest, ScenarioCopyTakesEveryTableButTheSystemOnesAsTextsWithTheirIndexesAndKeyedRows) {
  const std::string scenario =
      hhsetuptest::WriteScenarioFile("hh-tables-scen", {.more = [](dao::Database &db) {
                                       // This index is unique and ignores Nulls but is not
                                       // primary, so the checks below can tell that each attribute
                                       // is carried over by itself and not taken from the
                                       // TableIndexer key.
                                       dao::TableDef &food = db.TableDefs("Food Ingestion");
                                       auto index = food.CreateIndex("Symbol");
                                       index->SetUnique(true);
                                       index->SetIgnoreNulls(true);
                                       index->Fields().Append(index->CreateField("Symbol"));
                                       // The index gets its field before it joins the table, as
                                       // DAO does not take an index without fields.
                                       food.Indexes().Append(index);
                                     }});
  // A project table the source does not hold stays.
  hhsetuptest::MakeTable(*project, "Selected Data", {{"X", dao::dbText}}, {{"kept"}});
  // No rule for names to keep is passed, so no table may be reported as skipped.
  const Texts skipped = HHProjectTables::SetupScenarioParameters(scenario, *project, progress.Sink(), {});
  EXPECT_TRUE(skipped.empty());
  // Reads the list of tables again, so the lookups below see what the copy stored.
  project->TableDefs().Refresh();
  for (const std::string &name : hhsetuptest::ScenarioTableNames())
    EXPECT_TRUE(project->TableDefs().Find(name)) << name;
  for (const char *name : {"ScenarioVersion", "Food Ingestion", "Notes", "Gapped", "Selected Data"})
    EXPECT_TRUE(project->TableDefs().Find(name)) << name;
  EXPECT_FALSE(project->TableDefs().Find("MSysExtra"));
  dao::TableDef &food = project->TableDefs("Food Ingestion");
  for (const auto &field : food.Fields())
    EXPECT_EQ(field->Type(), dao::dbText) << field->Name();
  EXPECT_TRUE(food.Indexes("TableIndexer").Primary());
  EXPECT_TRUE(food.Indexes("Symbol").Unique());
  EXPECT_FALSE(food.Indexes("Symbol").Primary());
  EXPECT_TRUE(food.Indexes("Symbol").IgnoreNulls());
  // The key is a text in the copy like the other fields, so it is compared with a quoted '15'.
  EXPECT_EQ(Rows(*project, "SELECT [TableIndexer], [Description], [Value] FROM [Residential Soil] "
                           "WHERE [TableIndexer] = '15'"),
            (Texts{"15|Exposure Duration|1015"}));
  // The query has no condition, so a row copied beyond key 2 would fail here too.
  EXPECT_EQ(Rows(*project, "SELECT [TableIndexer], [Value] FROM [Gapped]"), (Texts{"1|1", "2|2"}));
  EXPECT_EQ(Rows(*project, "SELECT [Version] FROM [ScenarioVersion]"), (Texts{"4.1"}));
  // A text longer than 255 characters is copied whole.
  EXPECT_EQ(Rows(*project, "SELECT [Note] FROM [Notes] WHERE [TableIndexer] = '1'"),
            (Texts{std::string(300, 'n')}));
  EXPECT_EQ(Rows(*project, "SELECT [X] FROM [Selected Data]"), (Texts{"kept"}));
}

// For 1 of 9 the share is 1 / 8 * 100 = 12.5, which tells rounding half up (13) from rounding half
// to even (12). A share of 0 leaves the number out of the text. For k = 1 the divisor would be 0,
// so the text shows 100 instead.
TEST_F(HHProjectTablesTest, ScenarioProgressCountsEveryListedTableAndAFileOfOneTableShowsAHundred) {
  struct Case {
    long i, k;
    const char *text;
  };
  // Python decimal ROUND_HALF_UP of i / (k - 1) * 100; k <= 1 has nothing between.
  const Case cases[] = {{0, 5, "Setting up scenario parameters % . . ."},
                        {1, 5, "Setting up scenario parameters 25% . . ."},
                        {4, 5, "Setting up scenario parameters 100% . . ."},
                        {1, 9, "Setting up scenario parameters 13% . . ."},
                        {0, 1, "Setting up scenario parameters 100% . . ."}};
  for (const Case &c : cases)
    EXPECT_EQ(HHProjectTables::ScenarioProgressText(c.i, c.k), c.text) << c.i << "/" << c.k;

  // Without the version table the file lists a single table, which brings the k = 1 case into a
  // real run. The second text expected below is the closing one, without dots.
  const std::string one = hhsetuptest::WriteScenarioFile(
      "hh-tables-one", {.withVersionTable = false, .only = {"Food Ingestion"}});
  HHProjectTables::SetupScenarioParameters(one, *project, progress.Sink(), {});
  EXPECT_EQ(progress.labels,
            (Texts{"Setting up scenario parameters 100% . . .", "Setting up scenario parameters 100%"}));
  EXPECT_TRUE(project->TableDefs().Find("Food Ingestion"));
}

// A scenario file may hold tables named like the project's own: those are never replaced,
// and the database layer refuses its own description tables' names in any letter case.
TEST_F(HHProjectTablesTest, TablesTheProjectKeepsForItselfAreNotReplaced) {
  const std::string scenario = hhsetuptest::WriteScenarioFile(
      "hh-tables-hostile", {.only = {"Food Ingestion"}, .more = [](dao::Database &db) {
                              // The file's table has a key and a row like a scenario table, so it
                              // is the name rule passed below that has to keep it out.
                              hhsetuptest::MakeTable(db, "Selected Data",
                                                     {{"TableIndexer", dao::dbLong}, {"X", dao::dbText}},
                                                     {{dao::Value(1L), "from the file"}});
                            }});
  hhsetuptest::MakeTable(*project, "Selected Data", {{"X", dao::dbText}}, {{"the analyst's samples"}});
  const Texts skipped = HHProjectTables::SetupScenarioParameters(
      scenario, *project, progress.Sink(), [](const std::string &name) { return name == "Selected Data"; });
  // The refused name is handed back to the caller, and the rest of the file is still copied: one
  // refused table does not end the run.
  EXPECT_EQ(skipped, (Texts{"Selected Data"}));
  EXPECT_EQ(Rows(*project, "SELECT [X] FROM [Selected Data]"), (Texts{"the analyst's samples"}));
  EXPECT_TRUE(project->TableDefs().Find("Food Ingestion"));
}

// The whole run is one transaction: every write failing in turn leaves the project as it
// was, with the failure passed on; a run without failure writes every table.
TEST_F(HHProjectTablesTest, ARunFailingAtAnyWriteLeavesTheProjectAsItWas) {
  const std::string scenario = hhsetuptest::WriteScenarioFile(
      "hh-tables-probe", {.only = {"Food Ingestion", "Residential Soil", "Gapped", "Notes"}});
  HHProjectTables::Run run;
  // The run holds a plain pointer, so it has to be set again each time `project` is replaced by
  // another database.
  run.project = project.get();
  run.resetToxicological = run.resetScenario = true;
  run.toxicologicalPath = tox;
  run.scenarioPath = scenario;
  // Contaminants 1 and 3 are registered, with profile rows 7 and 4, so the toxicological half has
  // more than one record to write.
  run.registered = {false, true, false, true};
  run.chosenRows = {0, 7, 0, 4};
  // The project before: an earlier set-up's tables.
  const auto earlierSetUp = [&](const char *hint) {
    auto db = hhsetuptest::ScratchProject(hint);
    HHProjectTables::CreateChemicalParameters(*db, tox, {false, true}, {0, 1}, {});
    // An old row under a name the scenario file also holds: a run that dropped this table and then
    // failed would show in the dump.
    hhsetuptest::MakeTable(*db, "Food Ingestion", {{"TableIndexer", dao::dbText}, {"Value", dao::dbText}},
                           {{"1", "old"}});
    return db;
  };
  project = earlierSetUp("hh-tables-before");
  const auto before = kova::test::DumpDatabase(*project);
  // A second project with the same beginnings takes the run without any failure. Its dump is what
  // a run that raises nothing has to leave.
  auto reference = earlierSetUp("hh-tables-reference");
  run.project = reference.get();
  HHProjectTables::WriteHumanHealthTables(run, {});
  const auto complete = kova::test::DumpDatabase(*reference);
  // If the two dumps were equal, a run that wrote nothing would pass both comparisons below.
  ASSERT_NE(complete, before);
  run.project = project.get();
  for (const auto mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent, kova::test::FaultMode::FullDisk}) {
    // Each round starts from the earlier set-up: a failed run has to leave the project that way,
    // and after a completed one the project is built anew.
    const long failures = kova::test::ProbeEveryWrite(mode, 300, [&](kova::test::FaultProbe &probe) {
      bool failed = false;
      std::string what;
      // Armed just before the run and disarmed just after it, so the failure can strike only the
      // run's own writes and not the dumps or the later write.
      probe.Arm();
      try {
        HHProjectTables::WriteHumanHealthTables(run, {});
      } catch (const vbrt::RtError &e) {
        failed = true;
        what = e.Description();
      }
      probe.Disarm();
      // A run that raised nothing must have written everything, whether or not the probe reached
      // one of its writes; a swallowed failure would show as a difference from `complete`.
      if (!failed) {
        EXPECT_EQ(kova::test::DumpDatabase(*project), complete) << probe.What();
        kova::test::ExpectALaterWriteStored(*project, probe.What());
        // Back to the earlier set-up for the next write.
        project = earlierSetUp("hh-tables-again");
        run.project = project.get();
        return;
      }
      EXPECT_EQ(kova::test::DumpDatabase(*project), before) << probe.What() << " " << what;
      // The project must still take writes after a failed run. The next round compares with
      // `before` again, so this check may leave nothing behind.
      kova::test::ExpectALaterWriteStored(*project, probe.What());
    });
    // A full disk refuses only the writes that need room: fewer of them.
    EXPECT_GT(failures, mode == kova::test::FaultMode::FullDisk ? 2 : 20) << kova::test::NameOf(mode);
  }
}

} // namespace
