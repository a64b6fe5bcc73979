/*
 * Tests deleting, setting up and resetting analyses in scratch databases, and the helpers for
 * table names, titles, comparisons and row media. Scripted fakes take the place of the risk
 * library's windows and write their calls to Log(), and a ScriptedResponder collects the prompts.
 * Most database tests dump the project, run one operation and compare the dumps, and several
 * repeat this with a failing write. Log() is shared between tests, so it has to be cleared before
 * its content is compared. Lists by contaminant leave entry 0 unused, so positions are contaminant
 * numbers.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

#include "main/analysis/modAnalysisFunctions.h"
#include "main/analysis/modEcoRisk.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsTitles.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/custom/SetupCustomAnalysis.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

using namespace riskfakes;

namespace {

// The failure a deletion raises ("" when it raised none).
std::string DeletionFailure(dao::Database &db, const clsAnalysisTypes &types, long analysis) {
  // The returned flag is dropped, so a deletion refused without an error also gives "". A test
  // that cares about that case has to call DeleteAnalysis itself, as the one on the General
  // analysis does.
  try {
    (void)modAnalysisFunctions::DeleteAnalysis(db, types, analysis); // only the raised failure is asked for
  } catch (const vbrt::RtError &failure) {
    return failure.Description();
  }
  return {};
}

std::vector<std::string> Tables(dao::Database &db) {
  std::vector<std::string> names;
  // The names keep the order of the dump, so the lists taken before and after a deletion can be
  // compared directly.
  for (const auto &[table, rows] : kova::test::DumpDatabase(db))
    names.push_back(table);
  return names;
}

// A project with the analyses General, Human Health, Ecological, the two unused built-in
// ones and the custom analyses given, each set-up analysis with its tables.
class AnalysisDeletionTest : public ::testing::Test {
protected:
  void SetUp() override { folder = kova::test::MakeScratchFolder("analysisdeletion"); }

  std::shared_ptr<dao::Database> MakeProject(const std::vector<std::string> &customNames) {
    auto db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p" + std::to_string(++made) + ".kvd");
    // Started afresh for each project; otherwise the custom analyses of the project before would
    // still be counted and the new ones would get higher numbers.
    types = clsAnalysisTypes();
    types.setSetup(2, true);
    types.setSetup(3, true);
    for (const std::string &name : customNames) {
      // The five built-in analyses come first, so custom ones are numbered from 6 in the order
      // given: with Metals and Solvents, Metals is 6 and Solvents is 7.
      const long m = types.Number() + 1;
      types.setNumber(m);
      types.setName(m, name);
      types.setSetup(m, true);
      types.setNamesFieldIndex(m, 1);
      types.setCasNumberFieldIndex(m, -1);
      types.setScreeningStatistic(m, 16);
      types.setExposureStatistic(m, 20);
    }
    // Each analysis gets an index table, also the built-in ones that are not set up, so a deletion
    // that takes a neighbour's table shows up.
    for (long a = 1; a <= types.Number(); ++a) {
      std::vector<std::string> names{"", "Arsenic"}, cas{"", "7440-38-2"};
      std::vector<bool> registered{false, true};
      std::vector<long> indexes{0, 1};
      // A crafted name may make no valid table name at all.
      vbrt::IgnoreErrors([&] {
        modDatabaseOperations::CreateAnalysisIndexesTable(*db, types.Name(a) + " Indexes", names, cas,
                                                          registered, indexes, 1);
      });
    }
    CreatePlainTable(*db, "Chemical Parameters");
    CreatePlainTable(*db, "Ecological SO Benchmarks");
    CreatePlainTable(*db, "Selected Data");
    // A crafted name may already be taken (without regard to case) or be no name at all.
    for (const std::string &name : customNames)
      vbrt::IgnoreErrors([&] { CreatePlainTable(*db, name); });
    bool ok = false;
    modDatabaseOperations::SaveAnalysisTypeTable(*db, types, ok);
    // A plain EXPECT, as the function returns the database and a fatal gtest check cannot be used
    // in it.
    EXPECT_TRUE(ok);
    return db;
  }

  std::string folder;
  long made = 0;
  clsAnalysisTypes types;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  // The scripts and the responder are declared before the fakes that work from them. Members are
  // destroyed in reverse order, so the fakes are gone before what they refer to.
  EcoScript ecoScript;
  CustomScript customScript;
  InstalledFake<EcologicalRiskSetup> eco{
      [this] { return std::make_unique<EcologicalRiskSetupFake>(ecoScript); }};
  InstalledCustomFakes custom{customScript};
};

// Reads the analysis types back from the project, so a test sees what was stored and not what the
// caller's object still holds.
clsAnalysisTypes Stored(dao::Database &db) {
  clsAnalysisTypes stored;
  bool ok = false;
  modDatabaseOperations::ReadAnalysisTypeTable(db, stored, ok);
  EXPECT_TRUE(ok);
  return stored;
}

TEST_F(AnalysisDeletionTest, EachAnalysisTakesOnlyItsOwnTablesAndItsRow) {
  struct Case {
    long analysis;
    std::vector<std::string> gone;
    // Two custom analyses make seven in all. Deleting a built-in one leaves its place in the list,
    // so the number stays 7; deleting a custom one closes the gap and leaves 6.
    long numberAfter;
  } cases[] = {
      {2, {"Chemical Parameters", "Human Health Indexes"}, 7},
      {3, {"Ecological SO Benchmarks", "Ecological Indexes"}, 7},
      {6, {"Metals", "Metals Indexes"}, 6},
      {7, {"Solvents", "Solvents Indexes"}, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.analysis);
    Log().clear();
    auto db = MakeProject({"Metals", "Solvents"});
    const auto before = Tables(*db);
    EXPECT_TRUE(modAnalysisFunctions::DeleteAnalysis(*db, types, c.analysis));
    // Built from the list taken before, less the tables named in the case. A table that vanished
    // besides those, or one newly made, fails the comparison just as a table that was left behind
    // does.
    std::vector<std::string> expected;
    for (const std::string &table : before)
      if (std::find(c.gone.begin(), c.gone.end(), table) == c.gone.end())
        expected.push_back(table);
    EXPECT_EQ(Tables(*db), expected);
    const clsAnalysisTypes stored = Stored(*db);
    EXPECT_EQ(stored.Number(), c.numberAfter);
    // A built-in analysis keeps its number and name and merely stops being set up. The name is
    // compared with types, which the deletion receives as const and so cannot have changed.
    if (c.analysis <= 5) {
      EXPECT_FALSE(stored.Setup(c.analysis));
      EXPECT_EQ(stored.Name(c.analysis), types.Name(c.analysis));
    } else {
      // The later custom analysis moves down to the deleted one's number.
      EXPECT_EQ(stored.Name(6), c.analysis == 6 ? "Solvents" : "Metals");
    }
    EXPECT_TRUE(responder.promptTexts().isEmpty());
    // The library asks its own question about the ecological tables.
    if (c.analysis == 3) {
      // A deletion made through the library leaves its call in the log, which is why the log is
      // cleared at the start of each case.
      EXPECT_EQ(Log(), std::vector<std::string>{"DeleteEcoSetup ask"});
    }
  }
}

TEST_F(AnalysisDeletionTest, AnalysisNamedLikeATableOfTheProjectIsNeverDeleted) {
  // A crafted project names a custom analysis after a core table or another analysis.
  for (const char *crafted : {"Selected Data", "selected data", "General", "Human Health", "Metals", "  "}) {
    SCOPED_TRACE(crafted);
    Log().clear();
    responder.clear();
    auto db = MakeProject({"Metals", crafted});
    const auto before = kova::test::DumpDatabase(*db);
    EXPECT_EQ(DeletionFailure(*db, types, 7), "Removal of analysis interrupted.");
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
    EXPECT_TRUE(Log().empty()) << "the library is never asked to delete such tables";
  }
}

TEST_F(AnalysisDeletionTest, InterruptedRemovalKeepsTheAnalysisAndSaysSo) {
  // The library's part of the deletion reports that it did not complete. That has to end like a
  // failed write: the same message raised, and the tables and the row of the analysis still there.
  customScript.deleteOk = false;
  auto db = MakeProject({"Metals"});
  const auto before = kova::test::DumpDatabase(*db);
  EXPECT_EQ(DeletionFailure(*db, types, 6), "Removal of analysis interrupted.");
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
}

TEST_F(AnalysisDeletionTest, GeneralAnalysisIsNeverDeleted) {
  auto db = MakeProject({});
  const auto before = kova::test::DumpDatabase(*db);
  // Called directly, because the refusal is a returned false and not a raised error, which
  // DeletionFailure would not show.
  EXPECT_FALSE(modAnalysisFunctions::DeleteAnalysis(*db, types, 1));
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
}

TEST_F(AnalysisDeletionTest, EachFailedWriteLeavesTheProjectAsItWas) {
  // One analysis of each kind: human health, ecological, where the library has a part in the
  // deletion, and custom. For 6 the project also holds Solvents as 7, so the writes that move it
  // down to 6 are among those made to fail.
  for (long analysis : {2L, 3L, 6L}) {
    SCOPED_TRACE(analysis);
    const long failures =
        kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
          auto db = MakeProject({"Metals", "Solvents"});
          const auto before = kova::test::DumpDatabase(*db);
          responder.clear();
          // The project is built and dumped before the probe is armed, so the failing write
          // belongs to the deletion. It is disarmed before the checks below read the database.
          probe.Arm();
          const std::string failure = DeletionFailure(*db, types, analysis);
          probe.Disarm();
          // The failure was not reached, so the deletion ran through and must have raised nothing.
          if (!probe.reached) {
            EXPECT_EQ(failure, "") << probe.What();
            return;
          }
          EXPECT_EQ(failure, "Removal of analysis interrupted.") << probe.What();
          EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        });
    EXPECT_GT(failures, 2);
  }
}

// A failed write of the ecological set-up reaches the command that ran it with the message
// the analyst is told, and leaves the project, the lists and the analysis types as they were.
TEST_F(AnalysisDeletionTest, EachFailedWriteOfTheEcologicalSetUpRaisesItsMessage) {
  // The message starts with "An error (" and the error's number, which depends on the failure. The
  // test therefore compares its beginning and its ending and leaves the middle open.
  const std::string ending =
      ") occurred while attempting to setup the ecological risk assessment - Terminating.";
  ecoScript.matched = {false, true};
  ecoScript.names = {"", "Arsenic"};
  ecoScript.cas = {"", "7440-38-2"};
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
        auto db = MakeProject({});
        // The wizard makes its benchmark table afresh.
        projecttables::DropTableIfExists(*db, "Ecological SO Benchmarks");
        const auto before = kova::test::DumpDatabase(*db);
        // A copy, because the set-up is given types itself and could change it before the failure.
        const clsAnalysisTypes typesBefore = types;
        std::vector<std::string> names{"", "Arsenic"}, cas{"", "7440-38-2"};
        // Unregistered at the start, so a flag that the set-up turned on and did not take back
        // after the failure would show.
        std::vector<bool> registered{false, false};
        std::vector<long> indexes{0, 0};
        bool setUpSinceOpening = false, success = false;
        std::string failure;
        probe.Arm();
        try {
          modEcoRisk::SetupEcologicalRiskAnalysis(*db, names, cas, registered, {0, 1}, indexes, 1, types,
                                                  setUpSinceOpening, folder, success);
        } catch (const vbrt::RtError &error) {
          failure = error.Description();
        }
        probe.Disarm();
        if (!probe.reached) {
          EXPECT_EQ(failure, "") << probe.What();
          EXPECT_TRUE(success) << probe.What();
          return;
        }
        EXPECT_EQ(failure.rfind("An error (", 0), 0u) << failure;
        // Has to stop the run here: with a message shorter than the ending, the unsigned
        // subtraction below would wrap round to a huge position and substr would throw
        // out_of_range.
        ASSERT_GT(failure.size(), ending.size()) << failure;
        EXPECT_EQ(failure.substr(failure.size() - ending.size()), ending) << probe.What();
        EXPECT_FALSE(success) << probe.What();
        EXPECT_FALSE(setUpSinceOpening) << probe.What();
        EXPECT_EQ(registered, (std::vector<bool>{false, false})) << probe.What();
        EXPECT_EQ(types.Setup(3), typesBefore.Setup(3)) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
      });
  EXPECT_GT(failures, 2);
}

TEST_F(AnalysisDeletionTest, EcologicalSetUpMatchesEachContaminantByItsOwnNameNotByAnEarlierMatch) {
  auto db = MakeProject({});
  projecttables::DropTableIfExists(*db, "Ecological SO Benchmarks");
  Log().clear();
  // Arsenic in soil and in sediment, Lead in soil, Benzene in groundwater (no ecological
  // medium). The wizard gives Arsenic the name the database keeps for it, which happens to
  // be "Lead", and Lead its own benchmark name.
  std::vector<std::string> names{"", "Arsenic", "Lead", "Arsenic", "Benzene"};
  // The second Arsenic has another CAS number, so the log below can show that the wizard is given
  // the one of the first.
  std::vector<std::string> cas{"", "7440-38-2", "7439-92-1", "7440-38-9", "71-43-2"};
  std::vector<bool> registered{false, false, false, false, true};
  // Benzene starts registered with index 7, so that the checks can see what becomes of a
  // contaminant outside the ecological media: its index goes to 0 while its flag stays.
  std::vector<long> indexes{0, 0, 0, 0, 7};
  // The script's entries follow the list of unique names and not the contaminants: entry 1 answers
  // for both Arsenics, entry 2 for Lead. So contaminant 3 takes the name in entry 1.
  ecoScript.matched = {false, true, true};
  ecoScript.names = {"", "Lead", "Lead (benchmark)"};
  ecoScript.cas = {"", "7440-38-2", "7439-92-1"};
  bool setUpSinceOpening = false, success = false;
  modEcoRisk::SetupEcologicalRiskAnalysis(*db, names, cas, registered, {0, 2, 2, 4, 3}, indexes, 4, types,
                                          setUpSinceOpening, folder, success);
  ASSERT_TRUE(success);
  // Each name once, with the CAS number of its first contaminant.
  EXPECT_EQ(Log(), (std::vector<std::string>{"ShowEcoRiskWizard Arsenic,Lead|7440-38-2,7439-92-1"}));
  // Contaminant 1, renamed "Lead" by the first match, is not matched again as Lead.
  EXPECT_EQ(names, (std::vector<std::string>{"", "Lead", "Lead (benchmark)", "Lead", "Benzene"}));
  // A matched contaminant gets its own number as index, not its place in the wizard's list: the
  // second Arsenic has 3, although it shares entry 1 of that list with the first.
  EXPECT_EQ(indexes, (std::vector<long>{0, 1, 2, 3, 0}));
  // Both Arsenic entries take the match; a contaminant of another medium keeps its flag.
  EXPECT_EQ(registered, (std::vector<bool>{false, true, true, true, true}));
  EXPECT_TRUE(setUpSinceOpening);
  EXPECT_TRUE(Stored(*db).Setup(3));
}

TEST_F(AnalysisDeletionTest, EcologicalSetUpWithoutAContaminantOfAnEcologicalMediumSaysSo) {
  auto db = MakeProject({});
  const auto before = kova::test::DumpDatabase(*db);
  Log().clear();
  std::vector<std::string> names{"", "Benzene", "Result A"}, cas{"", "71-43-2", ""};
  std::vector<bool> registered{false, false, true};
  std::vector<long> indexes{0, 0, 2};
  // success starts as true, so the check below proves that it is cleared even though the call ends
  // with an error.
  bool setUpSinceOpening = false, success = true;
  std::string failure;
  try {
    // Media 3 and 10 are groundwater and the stored results, and neither is an ecological medium.
    // That leaves nothing to offer, and the failure comes before the wizard and before any change
    // to the project.
    modEcoRisk::SetupEcologicalRiskAnalysis(*db, names, cas, registered, {0, 3, 10}, indexes, 2, types,
                                            setUpSinceOpening, folder, success);
  } catch (const vbrt::RtError &error) {
    failure = error.Description();
  }
  EXPECT_EQ(failure, "No contaminants in ecological media.");
  EXPECT_FALSE(success);
  EXPECT_TRUE(Log().empty()) << "the wizard never opens";
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  EXPECT_EQ(registered, (std::vector<bool>{false, false, true}));
}

TEST(CollectUniqueNamesTest, FirstOccurrenceWinsAndLetterCaseCounts) {
  std::vector<std::string> unique, uniqueCas;
  modEcoRisk::CollectUniqueNamesAndCasNumbers({"", "Lead", "lead", "Lead", "Zinc"}, {"", "1", "2", "3", "4"},
                                              unique, uniqueCas);
  EXPECT_EQ(unique, (std::vector<std::string>{"", "Lead", "lead", "Zinc"}));
  // The second "Lead" is dropped together with its CAS number "3", so the two lists stay in step;
  // "lead" counts as another name and keeps "2". Entry 0 stays in front, unused.
  EXPECT_EQ(uniqueCas, (std::vector<std::string>{"", "1", "2", "4"}));
}

// The contaminants the last reset was told to leave out of its matching.
std::vector<long> &LeftOutOfTheReset() {
  // Kept outside the fake, because the fake is made by the installed factory when the reset asks
  // for it and the test has no hold on that object.
  static std::vector<long> leftOut;
  return leftOut;
}

// The library's reset as a script: it rewrites the index table of "Metals" with Arsenic
// matched to row `row`, then completes or not.
class ResettingCustomAnalysis : public SetupCustomAnalysis {
public:
  // Holds references to the fixture's fields, so a test can change completes or row after the fake
  // is installed and the reset still sees the new values. The fixture has to outlive the fake.
  ResettingCustomAnalysis(bool &completes, long &row) : mCompletes(completes), mRow(row) {}
  void SetupACustomAnalysis(dao::Database &, const std::string &, long, long, std::string &, long &, long &,
                            bool &ok) override {
    ok = false;
  }
  void ResetACustomAnalysis(dao::Database &db, const std::string &contaminantTable, long namesPosition,
                            long casPosition, const std::string &name, long namesColumn, long casColumn,
                            bool &ok) override {
    Log().push_back("ResetACustomAnalysis " + contaminantTable + " " + std::to_string(namesPosition) + " " +
                    std::to_string(casPosition) + " " + name + " " + std::to_string(namesColumn) + " " +
                    std::to_string(casColumn));
    // The list is a member inherited from SetupCustomAnalysis and not an argument, so the caller
    // has to fill it before it calls this method. It is copied here as it stood at the call.
    LeftOutOfTheReset() = ContaminantsLeftOutOfMatching;
    std::vector<std::string> names{"", "Arsenic", "Result A"}, cas{"", "7440-38-2", ""};
    // Result A is written as not registered, with index 0. If a test later finds it registered,
    // that came from ResetCustomAnalysis after the library was done and not from this script.
    std::vector<bool> registered{false, true, false};
    std::vector<long> indexes{0, mRow, 0};
    projecttables::DropTableIfExists(db, name + " Indexes");
    modDatabaseOperations::CreateAnalysisIndexesTable(db, name + " Indexes", names, cas, registered, indexes,
                                                      2);
    // The table has already been replaced by now. When completes is false, the caller has changes
    // in the database that it must take back, not just a reset that never began.
    ok = mCompletes;
  }
  void MatchUpContaminantSets(const std::vector<std::string> &, const std::vector<std::string> &,
                              const std::vector<std::string> &, const std::vector<std::string> &,
                              const std::vector<long> &, const std::vector<long> &, std::vector<bool> &,
                              long &, std::vector<long> &, bool &complete) override {
    complete = false;
  }

private:
  bool &mCompletes;
  long &mRow;
};

class CustomResetTest : public ::testing::Test {
protected:
  // The failed write test also calls this itself to begin each run with a new database. Arsenic
  // starts with index 1 and Result A with 2; the script's reset gives Arsenic row instead, 5
  // unless a test changes it.
  void SetUp() override {
    Log().clear();
    db =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("customreset") + "/p.kvd");
    std::vector<std::string> names{"", "Arsenic", "Result A"}, cas{"", "7440-38-2", ""};
    std::vector<bool> registered{false, true, true};
    std::vector<long> indexes{0, 1, 2};
    modDatabaseOperations::CreateAnalysisIndexesTable(*db, "Metals Indexes", names, cas, registered, indexes,
                                                      2);
  }
  std::vector<std::string> IndexRows() {
    std::vector<std::string> rows;
    auto rs = db->OpenRecordset("SELECT TableIndexer, [Officially Assigned], [Index] FROM [Metals Indexes] "
                                "ORDER BY TableIndexer");
    for (; !rs->Eof(); rs->MoveNext())
      rows.push_back(rs->Fields(0).Value().AsString() + "|" + (rs->Fields(1).Value().AsBool() ? "1" : "0") +
                     "|" + rs->Fields(2).Value().AsString());
    return rows;
  }

  std::shared_ptr<dao::Database> db;
  bool completes = true;
  long row = 5;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  // Declared after completes and row, which the fakes it makes refer to.
  InstalledFake<SetupCustomAnalysis> fake{
      [this] { return std::make_unique<ResettingCustomAnalysis>(completes, row); }};
  // Contaminant 1 is in soil and contaminant 2 is a stored result, medium 10.
  const std::vector<long> media{0, 2, 10};
};

TEST_F(CustomResetTest, ACompletedResetRewritesTheIndexTableAndKeepsTheStoredResultRegistered) {
  bool ok = false;
  modAnalysisFunctions::ResetCustomAnalysis(*db, "General Indexes", 1, 2, "Metals", 0, -1, media, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Log(), (std::vector<std::string>{"ResetACustomAnalysis General Indexes 1 2 Metals 0 -1"}));
  // Arsenic has the 5 that the library wrote. The library left Result A as 0 with index 0, and the
  // reset then registered it under its own number, hence "2|1|2".
  EXPECT_EQ(IndexRows(), (std::vector<std::string>{"1|1|5", "2|1|2"}));
}

// The stored results (medium 10) are left out of the reset's matching; the index table
// registers them under their own numbers.
TEST_F(CustomResetTest, TheStoredResultsAreLeftOutOfTheMatching) {
  const struct {
    std::vector<long> media, leftOut;
  } cases[] = {{{0, 2, 10}, {2}}, {{0, 10, 2}, {1}}, {{0, 2, 3}, {}}, {{0, 10, 10}, {1, 2}}};
  for (const auto &c : cases) {
    // A value no case expects. Without it, a reset that never reached the library could pass on
    // the list left by an earlier one, above all where an empty list is expected.
    LeftOutOfTheReset() = {-1};
    bool ok = false;
    modAnalysisFunctions::ResetCustomAnalysis(*db, "General Indexes", 1, 2, "Metals", 0, -1, c.media, ok);
    EXPECT_EQ(LeftOutOfTheReset(), c.leftOut);
  }
}

TEST_F(CustomResetTest, AResetTheAnalystDoesNotCompleteLeavesTheIndexTableAsItWas) {
  const auto before = IndexRows();
  completes = false;
  // Starts as true so that the false below must come from the reset. The script has rewritten the
  // table with index 5 by then, so finding the former rows shows that the change was undone.
  bool ok = true;
  modAnalysisFunctions::ResetCustomAnalysis(*db, "General Indexes", 1, 2, "Metals", 0, -1, media, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(IndexRows(), before);
}

TEST_F(CustomResetTest, EachFailedWriteLeavesTheIndexTableAsItWas) {
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 100, [&](kova::test::FaultProbe &probe) {
        // Each run begins with a new database and the original index table, so it depends neither
        // on the run before nor on whether that one completed.
        SetUp();
        const auto before = kova::test::DumpDatabase(*db);
        bool ok = false;
        bool raised = false;
        probe.Arm();
        try {
          modAnalysisFunctions::ResetCustomAnalysis(*db, "General Indexes", 1, 2, "Metals", 0, -1, media, ok);
        } catch (const vbrt::RtError &) {
          raised = true;
        }
        probe.Disarm();
        if (!probe.reached) {
          EXPECT_TRUE(ok) << probe.What();
          return;
        }
        // An interrupted reset both raises and leaves ok false, so a caller that looks at just one
        // of the two still learns of it.
        EXPECT_FALSE(ok) << probe.What();
        EXPECT_TRUE(raised) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
      });
  EXPECT_GT(failures, 2);
}

TEST(IndexTableNameTest, AnIndexTableIsTheAnalysisNameFollowedByIndexes) {
  clsAnalysisTypes types;
  types.setName(2, "Residential Risk");
  EXPECT_EQ(modAnalysisFunctions::IndexTableName(types, 2), "Residential Risk Indexes");
  EXPECT_EQ(modAnalysisFunctions::IndexTableName(types, 1), "General Indexes");
}

TEST(ReservedTableNameTest, CoreTablesAndEngineTablesAreReservedWithoutRegardToCase) {
  // The whole name is compared: "Selected Data 2" is free although it begins like a core table.
  // "General Indexes" is reserved while "Metals Indexes" is not, since the latter goes with a
  // custom analysis. A name that is empty or all blanks counts as reserved, which keeps it from
  // being used as a table name.
  struct Case {
    const char *name;
    bool reserved;
  } cases[] = {{"Selected Data", true},
               {"ORIGINAL DATA", true},
               {"AnalysisTypeTable", true},
               {"General Indexes", true},
               {"Chemical Parameters", true},
               {"Ecological SW Benchmarks", true},
               {"sqlite_master", true},
               {"", true},
               {"   ", true},
               {"Soil Screening", false},
               {"Metals Indexes", false},
               {"Selected Data 2", false}};
  for (const Case &c : cases)
    EXPECT_EQ(modAnalysisFunctions::IsReservedTableName(c.name), c.reserved) << c.name;
}

// Title sets of contents 6, 12 and 19 with the custom entries of three custom analyses.
struct TitleSets {
  colTitles titles;
  colAxisFormats formats;
  // The sets are stored under their content number as text and start without custom entries. Each
  // test adds those it needs with AddCustomAnalysisTitles.
  TitleSets() {
    for (long content : {6L, 12L, 19L}) {
      titles.Add(std::make_shared<clsTitles>(), std::to_string(content));
      formats.Add(std::make_shared<clsAxisFormats>(), std::to_string(content));
    }
  }
};

TEST(CustomAnalysisTitlesTest, NewCustomIndexGetsItsTemplatesAndLeavesTheOtherBases) {
  TitleSets sets;
  // Set before the call, so that a template written over the concentration title would show at the
  // end.
  sets.titles.Item("12")->Maintitle().setConcentrationBased("Cost curve");
  modAnalysisFunctions::AddCustomAnalysisTitles(sets.titles, sets.formats, 2);
  // Key "2" is made without a key "1" before it, so adding does not depend on the earlier keys.
  // The templates differ by content and title: content 12 gets an x title and content 6 a main
  // title, while the y title of content 6 comes back empty.
  EXPECT_EQ(sets.titles.Item("6")->Maintitle().CustomBased("2"), "|Analyte Name| Histogram");
  EXPECT_EQ(sets.titles.Item("12")->Maintitle().CustomBased("2"),
            "|Analyte Name| Cost/Decision |Decision Scale| |Decision Basis|");
  EXPECT_EQ(sets.titles.Item("12")->XTitle().CustomBased("2"), "Cleanup Goal");
  EXPECT_EQ(sets.titles.Item("19")->Maintitle().CustomBased("2"), "Screen: |Analyte Name|");
  EXPECT_EQ(sets.titles.Item("6")->YTitle().CustomBased("2"), "");
  EXPECT_EQ(sets.formats.Item("19")->LegendNumberFormat().CustomBased("2"), "Standard");
  EXPECT_EQ(sets.formats.Item("6")->LegendNumberFormat().CustomBased("2"), "");
  EXPECT_EQ(sets.titles.Item("12")->Maintitle().ConcentrationBased(), "Cost curve");
}

TEST(CustomAnalysisTitlesTest, DeletingACustomIndexMovesTheLaterOnesDown) {
  TitleSets sets;
  for (long k = 1; k <= 3; ++k) {
    modAnalysisFunctions::AddCustomAnalysisTitles(sets.titles, sets.formats, k);
    // The template just added is replaced by a text with the number of its key, so that after the
    // removal each entry shows which key it came from.
    sets.titles.Item("6")->Maintitle().DeleteCustomBased(std::to_string(k));
    sets.titles.Item("6")->Maintitle().AddACustomBasedTitle("main " + std::to_string(k), std::to_string(k));
    sets.formats.Item("6")->LegendNumberFormat().DeleteCustomBased(std::to_string(k));
    sets.formats.Item("6")->LegendNumberFormat().AddACustomBasedTitle("format " + std::to_string(k),
                                                                      std::to_string(k));
  }
  // The last two arguments are the key to remove and the last key in use before the removal. Key 1
  // goes, then 2 moves to 1 and 3 to 2.
  modAnalysisFunctions::DeleteCustomAnalysisTitles(sets.titles, sets.formats, 1, 3);
  const clsPrimaryTitles &main = sets.titles.Item("6")->Maintitle();
  EXPECT_EQ(main.CustomBased("1"), "main 2");
  EXPECT_EQ(main.CustomBased("2"), "main 3");
  // The empty text stands for a key that is gone as well as for one with an empty entry. The count
  // at the end of the test is what tells the two apart.
  EXPECT_EQ(main.CustomBased("3"), "");
  const clsPrimaryTitles &format = sets.formats.Item("6")->LegendNumberFormat();
  EXPECT_EQ(format.CustomBased("1"), "format 2");
  EXPECT_EQ(format.CustomBased("2"), "format 3");
  EXPECT_EQ(sets.titles.Item("19")->Maintitle().CustomBased("1"), "Screen: |Analyte Name|");
  // Key "3" is gone from every set.
  EXPECT_EQ(sets.titles.Item("19")->Maintitle().NumberOfCustomBasedValues(), 2);
}

TEST(CustomAnalysisTitlesTest, RemovingAnalysisSevenOfNineMovesKeysThreeAndFourDown) {
  TitleSets sets;
  for (long k = 1; k <= 4; ++k) {
    modAnalysisFunctions::AddCustomAnalysisTitles(sets.titles, sets.formats, k);
    clsPrimaryTitles &x = sets.titles.Item("6")->XTitle();
    x.DeleteCustomBased(std::to_string(k));
    x.AddACustomBasedTitle("x " + std::to_string(k), std::to_string(k));
  }
  // Analysis 7 is key 2; the last analysis before the removal, 9, is key 4.
  modAnalysisFunctions::DeleteCustomAnalysisTitles(sets.titles, sets.formats, 2, 4);
  const clsPrimaryTitles &x = sets.titles.Item("6")->XTitle();
  // Key 1 lies before the removed one and keeps its text. Key 3 moves to 2 and 4 to 3, which
  // leaves three of the four entries.
  EXPECT_EQ(x.CustomBased("1"), "x 1");
  EXPECT_EQ(x.CustomBased("2"), "x 3");
  EXPECT_EQ(x.CustomBased("3"), "x 4");
  EXPECT_EQ(x.NumberOfCustomBasedValues(), 3);
  EXPECT_EQ(sets.titles.Item("12")->XTitle().CustomBased("3"), "Cleanup Goal");
  EXPECT_EQ(sets.formats.Item("12")->LegendNumberFormat().NumberOfCustomBasedValues(), 3);
  // The z titles, which never had custom entries, now hold empty ones under keys 2 and 3.
  const clsPrimaryTitles &z = sets.titles.Item("6")->ZTitle();
  // The moves to keys 2 and 3 store the empty text even where there was nothing to move, so the
  // count is 2 and not 0. CustomBased by itself could not show this.
  EXPECT_EQ(z.NumberOfCustomBasedValues(), 2);
  EXPECT_EQ(z.CustomBased("2"), "");
}

TEST(CustomAnalysisTitlesTest, RemovingTheLastCustomAnalysisOnlyRemovesItsKey) {
  TitleSets sets;
  for (long k = 1; k <= 2; ++k)
    modAnalysisFunctions::AddCustomAnalysisTitles(sets.titles, sets.formats, k);
  // The removed key is also the last, so nothing moves down. That is why the z titles still have
  // no entries at the end, unlike after a removal from the middle.
  modAnalysisFunctions::DeleteCustomAnalysisTitles(sets.titles, sets.formats, 2, 2);
  EXPECT_EQ(sets.titles.Item("19")->Maintitle().CustomBased("1"), "Screen: |Analyte Name|");
  EXPECT_EQ(sets.titles.Item("19")->Maintitle().NumberOfCustomBasedValues(), 1);
  EXPECT_EQ(sets.titles.Item("6")->ZTitle().NumberOfCustomBasedValues(), 0);
}

} // namespace

namespace {

using vbrt::Variant;

std::string Shown(const Variant &v) {
  return v.IsNull() ? "Null" : v.ToString();
}

// Where neither value is the larger, both functions give the first argument. The same holds with
// Null on either side: Null and 5 give Null twice, 5 and Null give 5 twice. So the order of the
// arguments matters, and the two results need not be the two arguments.
TEST(LargerAndSmallerOfTwoTest, VariantsFollowTheRuntimesComparison) {
  const struct {
    Variant first, second, larger, smaller;
  } cases[] = {
      {std::int32_t{3}, 3.0, std::int32_t{3}, std::int32_t{3}}, // a tie gives the first, kind kept
      {Variant::Null(), 5.0, Variant::Null(), Variant::Null()},
      {5.0, Variant::Null(), 5.0, 5.0},
      {7.0, "abc", "abc", 7.0},              // a number is less than a text
      {Variant(), -2.0, Variant(), -2.0},    // Empty counts as 0
      {"B", "a", "a", "B"},                  // character codes: "B" < "a"
      {Variant(), "", Variant(), Variant()}, // Empty equals ""
      {-1e20, -999.0, -999.0, -1e20},        // markers are ordinary numbers
      {std::int32_t{0}, std::int32_t{5}, std::int32_t{5}, std::int32_t{0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Shown(c.first) + " / " + Shown(c.second));
    // SameAs is used so that the kind counts as well: in the first case the result has to be the
    // integer 3 and not the 3.0 it ties with.
    EXPECT_TRUE(modAnalysisFunctions::MaximumOfTwo(c.first, c.second).SameAs(c.larger));
    EXPECT_TRUE(modAnalysisFunctions::MinimumOfTwo(c.first, c.second).SameAs(c.smaller));
  }
}

TEST(LargerAndSmallerOfTwoTest, PlainNumbersGiveTheFirstOnATie) {
  // -0.0 and 0.0 compare as equal, so an ordinary comparison could not tell which one came back.
  // The sign bit can: it is set on the first argument alone.
  EXPECT_TRUE(std::signbit(modAnalysisFunctions::MaximumOfTwo(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(modAnalysisFunctions::MinimumOfTwo(-0.0, 0.0)));
  EXPECT_EQ(modAnalysisFunctions::MaximumOfTwo(2L, 7L), 7L);
  EXPECT_EQ(modAnalysisFunctions::MinimumOfTwo(2L, 7L), 2L);
}

// A screening names each row's medium only where the samples are of more than one medium:
// the stored results of the results gallery (medium 10) are no samples of a medium.
TEST(ScreeningRowMedia, NamedWhereTheSamplesAreOfMoreThanOneMedium) {
  const clsMediaData media;
  using Names = std::vector<std::string>;
  // mediumOf decides whether names are given, and rows decides which ones and in what order. Soil
  // with a stored result counts as one medium, so the list is empty. Media 1 and 4 make two, and
  // rows 3 and 1 then give "Results Gallery" before "Surfacewater". Once names are given, a row
  // without a medium, or with a number beyond mediumOf such as 5, gets an empty name and keeps its
  // place.
  const struct {
    const char *what;
    std::vector<long> mediumOf; // entry 0 unused
    std::vector<long> rows;
    Names named;
  } cases[] = {
      {"soil alone", {0, 2, 2}, {1, 2}, {}},
      {"soil and a stored result", {0, 2, 2, 10}, {1, 2, 3}, {}},
      {"soil and entries of no medium", {0, 2, 2, 0, 0}, {1, 2}, {}},
      {"soil and groundwater", {0, 2, 3, 2}, {1, 2, 3}, {"Soil", "Groundwater", "Soil"}},
      {"the rows of one medium in a project of two", {0, 2, 3}, {0, 2}, {"", "Groundwater"}},
      {"a stored result beside two media", {0, 1, 4, 10}, {3, 1}, {"Results Gallery", "Surfacewater"}},
      {"a number beyond the list", {0, 2, 4}, {5}, {""}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(modAnalysisFunctions::MediaThatTellRowsApart(c.mediumOf, &media, c.rows), c.named) << c.what;
  // Soil and groundwater would call for names here, but without the media list there is nothing to
  // take them from. The result is then an empty list and not a list of empty names.
  EXPECT_EQ(modAnalysisFunctions::MediaThatTellRowsApart({0, 2, 3}, nullptr, {1, 2}), Names{})
      << "media not known";
}

} // namespace
