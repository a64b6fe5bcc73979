/*
 * Checks what follows from changing the analysis type, the registered-contaminants box or the data
 * query: which contaminants are included, what the data name list shows and which samples are
 * retrieved. The base fixture fills the current session and a scratch project database, including
 * an index table for each built-in analysis. ChangeTheAnalysisType reads the table of the selected
 * analysis, and the tests compare the session's flags, the table of included contaminants and the
 * combo box. The query tests build on this with sample rows, a control panel and fakes for
 * pictures and services. The session and several globals outlive a test, so set-up assigns them
 * afresh and teardown withdraws what points into the fixture.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/ui/GoalBarFake.h"
#include "tests/main/ui/PanelTestState.h"
#include "tests/main/ui/StepPanelStateReset.h"
#include "tests/main/ui/StepServicesFake.h"
#include "tests/support/TestHome.h"

using namespace modGlobalVariables;
namespace gr = modGlobalizedRoutines;

namespace {

constexpr long kContaminants = 3;
// One pooled entry for each of the media 1 to 11. They follow the contaminants, so medium m has
// entry kContaminants + m: medium 2 is at 5.
constexpr long kPooled = 11;

// Flags of contaminants 1..3 followed by the 11 pooled entries (entry 0 unused).
std::vector<bool> Flags(std::initializer_list<bool> contaminants, bool pooled) {
  // The result has 1 + 3 + 11 = 15 entries, the same layout as the session's contaminant arrays,
  // so it can be compared with them directly.
  std::vector<bool> flags{false};
  flags.insert(flags.end(), contaminants);
  flags.insert(flags.end(), kPooled, pooled);
  return flags;
}

QStringList Items(const QComboBox &combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i)
    items << combo.itemText(i);
  return items;
}

TEST(SetContaminantIsIncludedArray, RegistrationCountsOnlyWhenRestrictedOutsideTheGeneralAnalysis) {
  // Contaminant 1 may be included and is assigned, 2 may be included but is not assigned,
  // 3 is assigned but excluded by the analyst.
  const std::vector<bool> mayBeIncluded = Flags({true, true, false}, false);
  const std::vector<bool> assigned = Flags({true, false, true}, false);
  struct Case {
    // With the restriction on, General (type 1) still includes contaminants 1 and 2, while types 2
    // and 6 drop 2 because it is not assigned. Contaminant 3 stays out in every case, as being
    // assigned does not override the analyst's exclusion.
    bool showOnlyRegistered;
    long analysisType;
    std::vector<bool> expected;
    long number;
  } cases[] = {
      {false, 2, Flags({true, true, false}, true), 2},
      {true, 1, Flags({true, true, false}, true), 2},
      {true, 2, Flags({true, false, false}, true), 1},
      {true, 6, Flags({true, false, false}, true), 1},
  };
  for (const Case &c : cases) {
    // The pooled entries start set and must be left alone.
    std::vector<bool> included = Flags({false, true, true}, true);
    // The start values are wrong on purpose: -1 shows that the number is set rather than added to,
    // and the flags of contaminants 1 and 3 both have to flip.
    long number = -1;
    controlpanel::SetContaminantIsIncludedArray(c.showOnlyRegistered, c.analysisType, assigned, mayBeIncluded,
                                                included, number);
    EXPECT_EQ(included, c.expected) << c.showOnlyRegistered << "/" << c.analysisType;
    EXPECT_EQ(number, c.number) << c.showOnlyRegistered << "/" << c.analysisType;
  }
}

TEST(SetContaminantIsIncludedArray, ShortAssignmentListCountsAsNotAssigned) {
  const std::vector<bool> mayBeIncluded = Flags({true, true, true}, false);
  // The list ends at index 1, so contaminants 2 and 3 must be taken as unassigned without reading
  // past its end.
  const std::vector<bool> assigned = {false, true}; // only contaminant 1 known
  std::vector<bool> included;                       // not sized yet
  long number = 0;
  controlpanel::SetContaminantIsIncludedArray(true, 3, assigned, mayBeIncluded, included, number);
  // An assertion rather than an expectation, because the lines below index the vector and must not
  // run if the call left it too short.
  ASSERT_GE(included.size(), 4u);
  EXPECT_TRUE(included[1]);
  EXPECT_FALSE(included[2]);
  EXPECT_FALSE(included[3]);
  EXPECT_EQ(number, 1);
}

// A scratch project with three contaminants of the medium in use, the index table of each
// built-in analysis and a "Selected Data" table of samples.
class AnalysisTypeChangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string folder = kova::test::MakeScratchFolder("analysistype");
    // The database has to be in place first, since CreateIndexTable below writes to the session's
    // project database.
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd"));
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    // The table names come from the analysis names, so the analysis types must be created before
    // this loop.
    for (long analysis = 1; analysis <= 5; ++analysis)
      CreateIndexTable(kova::CurrentSession().Records().analysisTypes->Name(analysis));
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().NewSelection();
    kova::CurrentSession().Contaminants().count = kContaminants;
    kova::CurrentSession().Contaminants().names = {"", "Zinc", "Lead", "Arsenic"};
    // Fills the name entries 4 to 14, after the empty entry 0 and the three contaminants.
    for (long m = 1; m <= kPooled; ++m)
      kova::CurrentSession().Contaminants().names.push_back("All medium " + std::to_string(m));
    // Arsenic may not be included, so no analysis can bring it into the list, although it is
    // assigned in every index table.
    kova::CurrentSession().Contaminants().mayBeIncluded = Flags({true, true, false}, false);
    kova::CurrentSession().Contaminants().included = Flags({false, false, false}, false);
    // Everything starts as registered with index 0, so a test can see both values being replaced
    // from the index table.
    kova::CurrentSession().Contaminants().registered.assign(
        kova::CurrentSession().Contaminants().names.size(), true);
    kova::CurrentSession().Contaminants().analysisIndex.assign(
        kova::CurrentSession().Contaminants().names.size(), 0);
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>(1, 0));
    // Must follow the resizing above, because UseMedium writes to these arrays by medium number
    // without growing them.
    UseMedium(2);
    kova::CurrentSession().Settings().showOnlyRegisteredContaminants = true;
  }
  void TearDown() override {
    // The session is shared between tests, so a restriction left on here would carry over into
    // later ones.
    kova::CurrentSession().Settings().showOnlyRegisteredContaminants = false;
    kova::CurrentSession().ForgetProjectDatabase();
  }
  // Every contaminant belongs to the medium, followed by its pooled entry.
  void UseMedium(long medium) {
    kova::CurrentSession().Records().mediaData->setMediaId(medium);
    // The count leaves out the pooled entry: medium 2 has a count of 3, while its list is {0, 1,
    // 2, 3, 5}, with an unused entry 0 and the pooled entry last.
    kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(medium)] = kContaminants;
    kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(medium)] = {0, 1, 2, 3,
                                                                                   kContaminants + medium};
  }
  // Lead (2) is officially assigned only under the General analysis.
  void CreateIndexTable(const std::string &analysisName) {
    // The brackets are needed because the table name contains a space, as in [General Indexes].
    const std::string table = "[" + analysisName + " Indexes]";
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE " + table +
        " (TableIndexer INTEGER PRIMARY KEY, [Officially Assigned] INTEGER, "
        "[Assigned Contaminant Names] TEXT, [Assigned CasNumbers] TEXT, [Index] INTEGER)");
    const bool general = analysisName == "General";
    const char *names[] = {"Zinc", "Lead", "Arsenic"};
    // The condition reads as (i != 2 || general), so Lead gets 0 outside General and every other
    // row gets -1, which counts as true. The index is 10 times the contaminant number, so Arsenic
    // has 30 and cannot be mistaken for its own number 3.
    for (long i = 1; i <= kContaminants; ++i)
      kova::CurrentSession().ProjectDatabase()->Execute(
          "INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?)",
          {dao::Value(i), dao::Value(i != 2 || general ? -1L : 0L), dao::Value(std::string(names[i - 1])),
           dao::Value(std::string("cas") + std::to_string(i)), dao::Value(10 * i)});
  }
  std::vector<bool> IncludedTable() {
    // Starts with the unused entry 0, so that the result lines up with what Flags builds.
    std::vector<bool> flags{false};
    auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
        "SELECT Included, ChemicalID FROM [Contaminants Currently Included] "
        "ORDER BY ChemicalID",
        dao::dbOpenSnapshot);
    // Also checks that the ids run 1, 2, 3 without gaps or repeats; otherwise the flags would sit
    // at the wrong positions.
    for (long expected = 1; !rs->Eof(); rs->MoveNext(), ++expected) {
      EXPECT_EQ(rs->Fields("ChemicalID").Value().AsLong(), expected);
      flags.push_back(rs->Fields("Included").Value().AsLong() != 0);
    }
    rs->Close();
    return flags;
  }

  // Declared before the scope that refers to it, because members are destroyed in reverse order
  // and the scope has to go first.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  QComboBox combo;
};

TEST_F(AnalysisTypeChangeTest, UnassignedContaminantLeavesTheListAndTableOnlyOutsideTheGeneralAnalysis) {
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  controlpanel::ChangeTheAnalysisType(combo);
  // Zinc remains alone: Lead is not assigned under analysis 2, and Arsenic may not be included.
  EXPECT_EQ(kova::CurrentSession().Contaminants().included, Flags({true, false, false}, false));
  EXPECT_EQ(IncludedTable(), Flags({true, false, false}, false));
  EXPECT_EQ(Items(combo), (QStringList{"Zinc", "Pooled Data"}));
  // The flags and match table of the analysis are taken over; the data names stay.
  EXPECT_FALSE(kova::CurrentSession().Contaminants().registered[2]);
  EXPECT_EQ(kova::CurrentSession().Contaminants().analysisIndex[3], 30);
  // The index table names just the three contaminants, so the pooled names after them must survive
  // the change.
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[kContaminants + 1], "All medium 1");
  // Maps a place in the list to a contaminant number, with entry 0 unused. "Pooled Data" has no
  // entry of its own.
  EXPECT_EQ(modGlobalVariables::galContaminantOfAnalytePosition, (std::vector<long>{0, 1}));

  // Going back to General shows that the earlier exclusion does not stick: Lead returns without
  // the session being set up again.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  controlpanel::ChangeTheAnalysisType(combo);
  EXPECT_EQ(kova::CurrentSession().Contaminants().included, Flags({true, true, false}, false));
  EXPECT_EQ(IncludedTable(), Flags({true, true, false}, false));
  EXPECT_EQ(Items(combo), (QStringList{"Lead", "Zinc", "Pooled Data"}));
  // The list is in alphabetical order, not in order of contaminant number. Lead comes first, so
  // position 1 leads to contaminant 2 and position 2 to Zinc, contaminant 1.
  EXPECT_EQ(modGlobalVariables::galContaminantOfAnalytePosition, (std::vector<long>{0, 2, 1}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(AnalysisTypeChangeTest, PooledDataOnlyOutsideTheGalleryThePriorsAndTheMarssimAnalysis) {
  // With the restriction off, Zinc and Lead are listed under every analysis type, so the number of
  // entries depends on the pooled entry alone.
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = false;
  struct Case {
    long medium, analysisType;
    bool pooled;
  } cases[] = {{2, 1, true}, {2, 3, true}, {10, 1, false}, {2, 5, false}, {8, 1, false}};
  for (const Case &c : cases) {
    UseMedium(c.medium);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(c.analysisType);
    controlpanel::ChangeTheAnalysisType(combo);
    EXPECT_EQ(combo.findText("Pooled Data") >= 0, c.pooled) << c.medium << "/" << c.analysisType;
    // Lead and Zinc make 2, and the pooled entry makes 3. Media 8 and 10 lose it under General,
    // and medium 2 loses it under analysis 5.
    EXPECT_EQ(combo.count(), c.pooled ? 3 : 2) << c.medium << "/" << c.analysisType;
  }
}

TEST_F(AnalysisTypeChangeTest, MissingIndexTableRaisesAndLeavesTheFlags) {
  // The number is raised to 6 before the sixth name is set. The fixture makes index tables for
  // analyses 1 to 5, so this one has none.
  kova::CurrentSession().Records().analysisTypes->setNumber(6);
  kova::CurrentSession().Records().analysisTypes->setName(6, "Never Set Up");
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  // The flags are all false here, and a completed change would switch some on. Equality afterwards
  // shows that the error came before the flags were written.
  const std::vector<bool> before = kova::CurrentSession().Contaminants().included;
  EXPECT_THROW(controlpanel::ChangeTheAnalysisType(combo), vbrt::RtError);
  EXPECT_EQ(kova::CurrentSession().Contaminants().included, before);
}

// The main window as the data query step reaches it: its data name list is the test's.
class AnalyteListHost : public StepPanelHost {
public:
  // Keeps references, so the list and the call record must outlive the host.
  AnalyteListHost(QComboBox &list, std::vector<std::string> &calls) : mList(list), mCalls(calls) {}
  bool MainFormIsLoaded() const override { return true; }
  bool StepPanelIsLoaded() const override { return true; }
  QComboBox *AnalyteList() override { return &mList; }
  // Notes the call instead of carrying it out, which lets a test check both that it came and in
  // which order.
  void ApplyCommandState() override { mCalls.push_back("command state"); }
  void ClickStep(long position) override { mCalls.push_back("step " + std::to_string(position)); }

private:
  QComboBox &mList;
  std::vector<std::string> &mCalls;
};

TEST_F(AnalysisTypeChangeTest, RegisteredContaminantsBoxRebuildsTheDataNamesAndStartsAtTheFirst) {
  std::vector<std::string> calls;
  InstallStepPanelHost(std::make_unique<AnalyteListHost>(combo, calls));
  kova::CurrentSession().SetProjectFileName("open.kvd");
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = false;
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  // Old entries with the second one chosen, so that both the rebuilding and the return to the
  // first entry show.
  combo.addItems({"old", "names"});
  combo.setCurrentIndex(1);
  frmStepDataEntry query;
  auto *box = query.ctlAs<forms::FormsCheckBox>("chkIncludeOnlyRegisteredContaminants");
  struct Case {
    bool checked;
    QStringList names;
    std::vector<bool> included;
  } cases[] = {{true, {"Zinc", "Pooled Data"}, Flags({true, false, false}, false)},
               {false, {"Lead", "Zinc", "Pooled Data"}, Flags({true, true, false}, false)}};
  for (const Case &c : cases) {
    // Emptied for each case, so that the comparison below proves one command state update followed
    // by one move to step 1, with nothing repeated.
    calls.clear();
    // Setting the value is enough to run the box's handler. The setting starts as false, so the
    // first case is a real change and the second turns it back.
    box->SetValue(c.checked ? forms::vbChecked : forms::vbUnchecked);
    EXPECT_EQ(kova::CurrentSession().Settings().showOnlyRegisteredContaminants, c.checked);
    EXPECT_EQ(Items(combo), c.names) << c.checked;
    EXPECT_EQ(combo.currentIndex(), 0) << c.checked;
    EXPECT_EQ(IncludedTable(), c.included) << c.checked;
    EXPECT_EQ(calls, (std::vector<std::string>{"command state", "step 1"})) << c.checked;
  }
  // The installed host refers to the local call record, so the real one has to be put back before
  // this test returns.
  InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
  kova::CurrentSession().SetProjectFileName("");
}

// ---------------------------------------------------------------- new data query

class NewDataQueryTest : public AnalysisTypeChangeTest {
protected:
  void SetUp() override {
    // The main window's step panel is loaded with the program, before any state is set up;
    // the command state rules that a query runs address it.
    frmTheMainForm::DefaultInstance().ControlPanel();
    AnalysisTypeChangeTest::SetUp();
    gcolStepForms = CreateRegisteredStepForms();
    gclsInterview = std::make_shared<clsInterview>();
    gclsEventSuppression = std::make_shared<clsEventSuppression>();
    gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // Keys "0" to "14" give every contaminant and pooled entry its parameters, and the unused
    // entry 0 too. Each gets its own grid definition, so none is shared.
    for (long c = 0; c <= kContaminants + kPooled; ++c) {
      auto p = std::make_shared<clsGeospatialParameters>();
      p->setChosenInterpolationScheme(3);
      p->setGridDefinition(std::make_shared<clsGridDefinition>());
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(c), p);
    }
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    kova::CurrentSession().Records().duplicatesData = std::make_shared<clsDuplicatesData>();
    kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
    kova::CurrentSession().Records().queryParameters->setBeginningX(0);
    kova::CurrentSession().Records().queryParameters->setEndingX(
        500); // leaves out the sample at easting 1000
    // The limits for Y and Z are wide enough to let every row through, which leaves the easting as
    // the only thing the box filters by.
    kova::CurrentSession().Records().queryParameters->setBeginningY(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingY(1e9);
    kova::CurrentSession().Records().queryParameters->setBeginningZ(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingZ(1e9);
    kova::CurrentSession().Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
    // A maximum of -1 is a marker: if it is still there after a query, the extent was not
    // recalculated.
    kova::CurrentSession().Records().dataExtent->setEastingMaximum(-1);
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetProjectHasSampleData(true);
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Settings().dataAre3D = false;
    gr::gbProjectIsLoading = false;
    kova::CurrentSession().DataColumns().names = {"",      "Name",  "Easting", "Northing",
                                                  "Depth", "Value", "Media"};
    kova::CurrentSession().DataColumns().primary = {1, -1, 2, 3, 4, 5, -1, 6, -1};
    paneltest::ResetStepPanelState();
    // The value 99 is in none of the sample rows, so finding it later means that no samples were
    // retrieved.
    kova::CurrentSession().Analyte().sampleValues = {0, 99};
    plot::SetPictureDispatcher(&dispatcher);
    StepServicesFake::Install(&services);
    FillValidSiteExtents();
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE [Selected Data] (Name TEXT, Easting DOUBLE, Northing DOUBLE, "
        "Depth DOUBLE, Value DOUBLE, Media TEXT, ChemicalID INTEGER, DuplicateID INTEGER, "
        "TableIndexer INTEGER)");
    // The first two rows are contaminant 1 inside the box, and the third is contaminant 1 outside
    // it at easting 1000. The fourth lies inside at (5,5) but belongs to contaminant 2; if it were
    // taken in, the smallest easting would be 5 instead of 10.
    const struct {
      double e, n, v;
      long chemical;
    } rows[] = {{10, 20, 1.5, 1}, {30, 50, 2.5, 1}, {1000, 1000, 9, 1}, {5, 5, 7, 2}};
    long index = 0;
    for (const auto &r : rows)
      kova::CurrentSession().ProjectDatabase()->Execute(
          "INSERT INTO [Selected Data] VALUES (?, ?, ?, 0, ?, 'Soil', ?, 0, ?)",
          {dao::Value(kova::CurrentSession().Contaminants().names[static_cast<size_t>(r.chemical)]),
           dao::Value(r.e), dao::Value(r.n), dao::Value(r.v), dao::Value(r.chemical), dao::Value(++index)});
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE [NonDetect Option] (Value INTEGER, TableIndexer INTEGER)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE UNIQUE INDEX TableIndexer ON [NonDetect Option] (TableIndexer)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "INSERT INTO [NonDetect Option] (Value, TableIndexer) VALUES (1, 1)");
  }
  void TearDown() override {
    // Both fakes are members of the fixture, so the global pointers to them must be cleared before
    // it is destroyed.
    plot::SetPictureDispatcher(nullptr);
    StepServicesFake::Install(nullptr);
    gcolStepForms.reset();
    AnalysisTypeChangeTest::TearDown();
  }
  // Makes a goal current and moves to its second step.
  void UseGoalAtSecondStep(long goal, long medium) {
    UseMedium(medium);
    kova::CurrentSession().Selection()->setInterview(goal);
    // The goal's id stands one place after its list index, so list index 0 finds entry 1. This has
    // to be filled before the index is set below.
    galInterviewIdOfComboIndex = {0, goal};
    goalBar.List().Clear();
    goalBar.List().AddItem("goal");
    std::vector<long> ids;
    gclsInterview->SetInterviewInformation(goal, ids, 1, true, medium, false, 1, false, 3, 0, false);
    kova::CurrentSession().SetProjectKind(0);
    goalBar.List().SetListIndex(0);
    // The kind is 0 just while the goal is chosen in the list; the steps and the query after it
    // run with kind 1.
    kova::CurrentSession().SetProjectKind(1);
    std::vector<std::string> captions;
    gclsInterview->RetrieveStepStrings(captions);
    panel.LoadInterviewSteps(captions);
    // A failed assertion leaves this helper but not the test that called it, so the checks after
    // the call would still run and could fail as a consequence.
    ASSERT_EQ(panel.CurrentGoalId(), goal);
    ASSERT_GE(gclsInterview->NumberOfSteps(), 2);
    // The move to step 2 gives the tests something to see: the query has to bring the panel back
    // to step 1.
    panel.lblStep_Click(2);
    ASSERT_EQ(panel.CurrentStepPosition(), 2);
  }

  PictureDispatcherFake dispatcher;
  StepServicesFake services;
  // Declared before the goal bar, which is built on the panel and therefore has to be destroyed
  // before it.
  frmControlPanel panel;
  ScopedGoalBar goalBar{panel};
};

TEST_F(NewDataQueryTest, OtherMediumRetrievesTheQueriedSamplesAndRestartsAtTheFirstStep) {
  UseGoalAtSecondStep(1, 2);
  panel.grdPointInformation->setRowCount(3);
  // Text left from an earlier query; the new query must empty the cell.
  panel.grdPointInformation->setItem(0, 0, new QTableWidgetItem("old"));
  panel.NewDataQuery();
  const auto &state = kova::CurrentSession().Analyte();
  // Two of contaminant 1's three samples lie inside the query box.
  EXPECT_EQ(state.sampleValues, (std::vector<double>{0, 1.5, 2.5}));
  EXPECT_EQ(state.sampleEastings, (std::vector<double>{0, 10, 30}));
  EXPECT_EQ(state.sampleNorthings, (std::vector<double>{0, 20, 50}));
  // The record ids are the TableIndexer values of the two retrieved rows, after the unused entry
  // 0.
  EXPECT_EQ(state.sampleRecordIds, (std::vector<long>{0, 1, 2}));
  EXPECT_FALSE(kova::CurrentSession().Settings().dataAre3D);
  // The extent comes from the retrieved samples, not from the query box of 0 to 500: eastings 10
  // to 30 and northings 20 to 50.
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().dataExtent->EastingMinimum(), 10);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().dataExtent->EastingMaximum(), 30);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().dataExtent->NorthingMinimum(), 20);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().dataExtent->NorthingMaximum(), 50);
  EXPECT_EQ(panel.grdPointInformation->item(0, 0), nullptr);
  EXPECT_EQ(panel.CurrentStepPosition(), 1);
}

// An opened project's data extent and site boundary start as one record; the new query's
// extent must not move the boundary that a save writes back.
TEST_F(NewDataQueryTest, NewQueryTakesItsExtentWithoutMovingTheSiteBoundary) {
  auto boundary = std::make_shared<clsDataSpatialExtent>();
  boundary->setEastingMinimum(-5);
  boundary->setEastingMaximum(700);
  boundary->setNorthingMinimum(-6);
  boundary->setNorthingMaximum(800);
  // Three records share one object here, so a query that wrote into the data extent would change
  // the boundary and the user-defined site with it.
  kova::CurrentSession().Records().siteBoundaries = kova::CurrentSession().Records().dataExtent =
      kova::CurrentSession().Records().userDefinedSite = boundary;
  UseGoalAtSecondStep(1, 2);
  panel.NewDataQuery();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().dataExtent->EastingMinimum(), 10);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().dataExtent->NorthingMaximum(), 50);
  // The query must put a new record in place of the shared one. The four values below confirm that
  // the old object was not altered on the way.
  EXPECT_NE(kova::CurrentSession().Records().dataExtent, boundary);
  EXPECT_DOUBLE_EQ(boundary->EastingMinimum(), -5);
  EXPECT_DOUBLE_EQ(boundary->EastingMaximum(), 700);
  EXPECT_DOUBLE_EQ(boundary->NorthingMinimum(), -6);
  EXPECT_DOUBLE_EQ(boundary->NorthingMaximum(), 800);
}

TEST_F(NewDataQueryTest, RefreshAfterAProjectLoadRebuildsTheMainWindowsDataNames) {
  // The analysis list offers the human-health analysis only once it is set up and a medium
  // of it is available.
  kova::CurrentSession().Records().analysisTypes->setSetup(2, true);
  kova::CurrentSession().Records().mediaData->setMediaIsAvailable(2, true);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  QComboBox *names = frmTheMainForm::DefaultInstance().AnalyteComboBox;
  names->clear();
  // Set after the fixture's set-up, which switches it off, so the next query test starts with it
  // off again.
  gr::gbProjectIsLoading = true;
  panel.SetupAnalyzeForm();
  // The list belongs to the main window, not to the fixture. Analysis 2 with the restriction on
  // leaves Zinc and the pooled entry.
  EXPECT_EQ(Items(*names), (QStringList{"Zinc", "Pooled Data"}));
  EXPECT_EQ(IncludedTable(), Flags({true, false, false}, false));
  // The main window outlives this test, so its list is emptied for whatever runs next.
  names->clear();
}

TEST_F(NewDataQueryTest, PriorDataRetrieveNothingAndOnlyRestartAtTheFirstStep) {
  // Goal 13 with medium 8, while the query settings, the sample rows and the marker values are the
  // same as in the tests that do retrieve.
  UseGoalAtSecondStep(13, 8);
  panel.NewDataQuery();
  // Both markers are untouched, 99 in the samples and -1 in the extent, while the step still goes
  // back from 2 to 1.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 99}));
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().dataExtent->EastingMaximum(), -1);
  EXPECT_EQ(panel.CurrentStepPosition(), 1);
}

} // namespace
