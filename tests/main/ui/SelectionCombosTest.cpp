// The combo bars of the main window over a project made from sample data: what each list
// offers, and how choosing an analysis type, data category, data name, data label, layer
// or goal moves the program-wide selection.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QStringList>
#include <QToolBar>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/StepServicesFake.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/SessionTestSupport.h"

using namespace modGlobalVariables;
namespace gr = modGlobalizedRoutines;

namespace {

// Returns the entries in list order, so a comparison with an expected QStringList checks the order
// as well as the contents. An empty combo gives an empty list.
QStringList Items(const QComboBox &combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i)
    items << combo.itemText(i);
  return items;
}

// Looked up with QStringList::filter, which matches it as a substring of a prompt, so the wording
// has to agree letter for letter with what the window shows. One test counts the hits and another
// requires that there be none, and that second test would pass unnoticed if the text here drifted
// from the program's.
const char *const kNoDataMessage =
    "No data are available for this data category and analysis type. Many of KOVA's functions will be "
    "disabled. To re-enable them, select a different data category or analysis type.";

// Runs each of the seven listed analysis types against all eleven media, 77 checks in all. A
// medium wrongly accepted fails just as one wrongly refused does: type 3 lists 1, 2, 4 and 5, so
// medium 3 must come back false.
TEST(SelectionRulesTest, MediaSuitAnAnalysisTypeByTheCompatibilityTable) {
  struct Case {
    long analysisType;
    std::vector<long> compatibleMedia;
  } cases[] = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {2, {1, 2, 3, 4}},
      {3, {1, 2, 4, 5}},
      {4, {1, 2, 3, 4, 5, 6, 7, 9, 11}},
      {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {6, {1, 2, 3, 4, 5, 6, 7, 9, 11}},
      {9, {1, 2, 3, 4, 5, 6, 7, 9, 11}},
  };
  for (const Case &c : cases)
    for (long medium = 1; medium <= 11; ++medium) {
      const bool expected =
          std::find(c.compatibleMedia.begin(), c.compatibleMedia.end(), medium) != c.compatibleMedia.end();
      EXPECT_EQ(frmTheMainForm::MediaTypeAndAnalysisTypeAreCompatible(medium, c.analysisType), expected)
          << "analysis " << c.analysisType << ", medium " << medium;
    }
}

// The position is the number of available media with an id at or below the current one, less one.
// With 1, 2, 3 and 10 available and 10 current that is 4 - 1 = 3. With 3 and 5 available and 2
// current nothing is counted, which gives -1, the index a combo box uses for no selection.
TEST(SelectionRulesTest, DataCategoryPositionCountsTheAvailableMediaUpToTheCurrentOne) {
  struct Case {
    std::vector<long> available;
    long medium, position;
  } cases[] = {
      {{2, 3}, 2, 0},         {{2, 3}, 3, 1},
      {{1, 2, 3, 10}, 10, 3}, {{2, 5}, 4, 0}, // not available itself: the nearest available medium below it
      {{3, 5}, 2, -1},        {{}, 1, -1},
  };
  for (const Case &c : cases) {
    // A new object for each case, since availability set for one case would otherwise add to the
    // count of the next.
    clsMediaData media;
    for (long id : c.available)
      media.setMediaIsAvailable(id, true);
    media.setMediaId(c.medium);
    EXPECT_EQ(frmTheMainForm::ComboBoxIndexFromMediaId(media), c.position) << "medium " << c.medium;
  }
}

// A project made from a small sample file: Lead and Arsenic in soil, Zinc in groundwater,
// opened by the program with its main window and step panel loaded.
class SelectionCombosTest : public projecttest::ProjectTest {
protected:
  // The fakes go in before the project is created, so whatever the opening sends to the picture
  // dispatcher or the step services already reaches them. The assertions then pin the contaminant
  // ids the tests rely on. A fatal failure here keeps the test body from running.
  void SetUp() override {
    ProjectTest::SetUp();
    plot::SetPictureDispatcher(&dispatcher);
    StepServicesFake::Install(&services);
    // In each row the third field is the easting, the sixth the result, the seventh 1 for a detect
    // or 0 for a non-detect, and the eighth the medium. Lead thus has results 5 and 2 at eastings
    // 0 and 5, Arsenic a 1 at easting 2, and Zinc a non-detect of 3 at easting 10. Many expected
    // values below are derived from these rows.
    CreateProjectWithData(dir + "/selection.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                                  "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                                                  "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                                                  "Arsenic,,2,8,0,1,1,SO,6/6/2020\n");
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
    ASSERT_EQ(kova::CurrentSession().Contaminants().names[kLead], "Lead");
    ASSERT_EQ(kova::CurrentSession().Contaminants().names[kZinc], "Zinc");
    ASSERT_EQ(kova::CurrentSession().Contaminants().names[kArsenic], "Arsenic");
    // Drops the prompts raised while the project was made, so that tests which count prompts or
    // expect none see just their own.
    responder.clear();
  }
  // The dispatcher and the services are members of the fixture and die with it, while the pointers
  // to them are held outside it. They are withdrawn before the base class tears the project down.
  void TearDown() override {
    plot::SetPictureDispatcher(nullptr);
    StepServicesFake::Install(nullptr);
    ProjectTest::TearDown();
    // What the opened project's data set that the release of the state leaves.
    kova::CurrentSession().Settings().dataAre3D = false;
    kova::CurrentSession().Settings().threeDFramework = false;
    // This flag is program-wide: left true, it would keep the lists from answering in the tests
    // that follow.
    gbSuppressClickEvent = false;
  }
  // An analysis index table in which only the listed contaminants are registered.
  void SetUpAnalysisWithRegistered(long analysis, std::initializer_list<long> registered) {
    // The table is named after the analysis, for instance [Human Health Indexes] for type 2, so a
    // type that needs a name must be given it before this call. CREATE TABLE fails on an existing
    // table, so an analysis can be set up only once in a project.
    const std::string table =
        "[" + kova::CurrentSession().Records().analysisTypes->Name(analysis) + " Indexes]";
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE " + table +
        " (TableIndexer INTEGER PRIMARY KEY, [Officially Assigned] INTEGER, "
        "[Assigned Contaminant Names] TEXT, [Assigned CasNumbers] TEXT, [Index] INTEGER)");
    // Every contaminant gets a row, registered or not; only the [Officially Assigned] value
    // differs. With {kLead}, Lead is stored with -1, and Zinc and Arsenic with 0.
    for (long c = 1; c <= kova::CurrentSession().Contaminants().count; ++c) {
      const bool on = std::find(registered.begin(), registered.end(), c) != registered.end();
      kova::CurrentSession().ProjectDatabase()->Execute(
          "INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?)",
          {dao::Value(c), dao::Value(on ? -1L : 0L),
           dao::Value(kova::CurrentSession().Contaminants().names[static_cast<size_t>(c)]),
           dao::Value(std::string()), dao::Value(c)});
    }
    // Declared set up only after the table is filled, because from then on the analysis list can
    // offer this type and its registrations can be read.
    kova::CurrentSession().Records().analysisTypes->setSetup(analysis, true);
  }
  // Chooses by text because positions shift with the medium and the registered names: Lead is at 1
  // in the full soil list and at 0 when only Lead is registered. A name that is not listed gives
  // -1 and fails here, but the ASSERT leaves only this helper, and the calling test goes on.
  void ChooseDataName(const QString &name) {
    const int position = frame.AnalyteComboBox->findText(name);
    ASSERT_GE(position, 0) << name.toStdString();
    frame.AnalyteComboBox->SetListIndex(position);
  }
  // The id table is read from entry 1 while combo positions start at 0, hence i - 1: a goal stored
  // at entry 3 sits at position 2. A goal that is not offered matches no entry and chooses
  // nothing, and the closing assertion on the panel's goal reports it.
  void ChooseGoal(long goal) {
    for (size_t i = 1; i < galInterviewIdOfComboIndex.size(); ++i)
      if (galInterviewIdOfComboIndex[i] == goal)
        frame.cmbInterviewComboBox->SetListIndex(static_cast<int>(i - 1));
    ASSERT_EQ(panel.CurrentGoalId(), goal);
  }

  // Ids follow the first appearance of each name in the sample file, not the alphabetical order of
  // the data name list, where Arsenic comes before Lead. SetUp asserts that they hold.
  static constexpr long kLead = 1, kZinc = 2, kArsenic = 3;
  // The program's shared default window, not one built for the fixture, so what a test leaves in
  // it can reach the next one. It must stay declared before the panel, which is initialised from
  // it.
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frmControlPanel &panel = frame.ControlPanel();
  // Counts redraws. Tests note the count before an action and compare it afterwards, since opening
  // the project may already have added to it.
  PictureDispatcherFake dispatcher;
  StepServicesFake services;
};

TEST_F(SelectionCombosTest, OpenedProjectFillsEveryListOfTheCombinationBars) {
  // No other analysis has been set up at this point, so only General is offered.
  EXPECT_EQ(Items(*frame.cmbAnalysisType), QStringList{"General"});
  EXPECT_EQ(Items(*frame.cmbMedia), (QStringList{"Soil", "Groundwater"}));
  // The names belong to the current medium, soil. Zinc was measured in groundwater alone and so
  // does not appear, and the pooled entry closes the list after the sorted names.
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Arsenic", "Lead", "Pooled Data"}));
  EXPECT_EQ(frame.AnalyteComboBox->currentText(), "Arsenic");
  // "Selected Data" without its last four fields, then the two fixed entries.
  QStringList labels;
  dao::TableDef &selected = kova::CurrentSession().ProjectDatabase()->TableDefs("Selected Data");
  for (int i = 0; i < selected.Fields().Count() - 4; ++i)
    labels << QString::fromStdString(selected.Fields(i).Name());
  EXPECT_TRUE(labels.contains("Value"));
  EXPECT_EQ(Items(*frame.LabelCombo), labels + QStringList({"Plotted Value", "(None)"}));
  EXPECT_EQ(frame.LabelCombo->currentText(), "(None)");
  EXPECT_EQ(Items(*frame.cmbLayers), QStringList{"Z = 0"});
  EXPECT_FALSE(Items(*frame.cmbInterviewComboBox).isEmpty());
}

// A layer whose minimum equals its maximum is named by that one depth. Otherwise the text is a
// half-open range, with the lower bound included and the upper one not, so a depth of 2.5 falls in
// the third layer and not in the second.
TEST_F(SelectionCombosTest, LayerListNamesAFlatLayerByItsDepthAndAThickOneByItsRange) {
  colLayer layers;
  for (auto [top, bottom] : {std::pair{0.0, 0.0}, std::pair{0.0, 2.5}, std::pair{2.5, 10.0}}) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(top);
    layer->setZMaximum(bottom);
    layers.Add(layer);
  }
  // Layer ids start at 1 and list positions at 0, so current layer 2 has to appear as index 1.
  layers.setCurrentLayerID(2);
  modDatabaseOperations::FillLayerCombo(layers, *frame.cmbLayers);
  EXPECT_EQ(Items(*frame.cmbLayers), (QStringList{"Z = 0", "0 <= Z < 2.5", "2.5 <= Z < 10"}));
  EXPECT_EQ(frame.cmbLayers->currentIndex(), 1);
}

TEST_F(SelectionCombosTest, GoalListSitsOnTheGoalBarAndNoLongerOnTheStepPanel) {
  EXPECT_EQ(frame.cmbInterviewComboBox->parentWidget(), frame.Toolbar2);
  EXPECT_FALSE(frame.Toolbar2->isHidden());
  // findChild searches all descendants, so this also rules out a list of that name nested deep
  // inside the panel.
  EXPECT_EQ(panel.findChild<QComboBox *>("cmbInterviewComboBox"), nullptr);
  EXPECT_FALSE(frame.cmbInterviewComboBox->isEditable());
}

TEST_F(SelectionCombosTest, EveryListCopiesTheChosenEntryIntoItsToolTip) {
  for (forms::FormsComboBox *list : {frame.cmbMedia, frame.AnalyteComboBox, frame.LabelCombo, frame.cmbLayers,
                                     frame.cmbInterviewComboBox, frame.cmbAnalysisType}) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_GT(list->count(), 0);
    // The count is read at each list's turn because an earlier choice can refill a later list:
    // taking the last category, Groundwater, cuts the data names from three entries to two before
    // their own turn comes.
    const int last = list->count() - 1;
    list->SetListIndex(last);
    EXPECT_EQ(list->toolTip(), list->itemText(last));
  }
}

// Both analyses are set up and have a registered contaminant, so the available media alone decide
// what is listed. Medium 3 suits Human Health but not Ecological, medium 5 the reverse, and media
// 6 to 11 suit neither, which leaves General.
TEST_F(SelectionCombosTest, AnalysisListOffersHumanHealthAndEcologicalOnlyWithASuitableMedium) {
  SetUpAnalysisWithRegistered(2, {kLead});
  SetUpAnalysisWithRegistered(3, {kLead});
  // Raised only around the direct fills and lowered at the end, because the object holding it is
  // shared by the whole program.
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  struct Case {
    std::vector<long> available;
    QStringList listed;
  } cases[] = {
      {{2, 3}, {"General", "Human Health", "Ecological"}},
      {{3}, {"General", "Human Health"}},
      {{5}, {"General", "Ecological"}},
      {{1}, {"General", "Human Health", "Ecological"}},
      {{4}, {"General", "Human Health", "Ecological"}},
      {{6, 7, 8, 9, 10, 11}, {"General"}},
  };
  // A copy by value of the project's own media record. The cases overwrite the object in place, so
  // it has to be put back before the project is torn down.
  const clsMediaData kept = *kova::CurrentSession().Records().mediaData;
  for (const Case &c : cases) {
    clsMediaData media;
    for (long id : c.available)
      media.setMediaIsAvailable(id, true);
    media.setMediaId(c.available.front());
    *kova::CurrentSession().Records().mediaData = media;
    // General is selected again before each fill, because it is listed in every case and so index
    // 0 is the expected choice throughout.
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                        *kova::CurrentSession().Records().mediaData);
    EXPECT_EQ(Items(*frame.cmbAnalysisType), c.listed) << c.available.front();
    EXPECT_EQ(frame.cmbAnalysisType->currentIndex(), 0) << c.available.front();
  }
  *kova::CurrentSession().Records().mediaData = kept;
  gclsEventSuppression->setControlledLoadOfKOVAFile(false);
}

TEST_F(SelectionCombosTest, AnalysisListSelectsTheSelectedAnalysisAndMapsPositionsBack) {
  SetUpAnalysisWithRegistered(3, {kLead});
  // The number of types is raised to 6 before type 6 is named, and it is named before its table is
  // created, since the table takes its name from the type.
  kova::CurrentSession().Records().analysisTypes->setNumber(6);
  kova::CurrentSession().Records().analysisTypes->setName(6, "Site Screens");
  SetUpAnalysisWithRegistered(6, {kArsenic});
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      *kova::CurrentSession().Records().mediaData);
  gclsEventSuppression->setControlledLoadOfKOVAFile(false);
  EXPECT_EQ(Items(*frame.cmbAnalysisType), (QStringList{"General", "Ecological", "Site Screens"}));
  EXPECT_EQ(frame.cmbAnalysisType->currentIndex(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 6);
  // Types 4 and 5 are not set up, so the listed positions 0, 1 and 2 stand for types 1, 3 and 6.
  // Positions 3 and -1 lie outside the list and must leave the selected type, 6, as it was.
  struct Case {
    long position, selected;
  } cases[] = {{0, 1}, {1, 3}, {2, 6}, {3, 6}, {-1, 6}};
  for (const Case &c : cases) {
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
    frame.SetTheAnalysisTypeFromTheComboBox(*kova::CurrentSession().Records().analysisTypes, c.position);
    EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), c.selected) << c.position;
  }
}

// The order of the cases matters. In the first, the registered names leave out Arsenic, so Lead
// becomes current. In the second, Arsenic is back at the head of the list, yet Lead must remain
// chosen because the list still holds it.
TEST_F(SelectionCombosTest, AnalysisChangeAppliesTheRegisteredContaminantsPreference) {
  SetUpAnalysisWithRegistered(3, {kLead});
  frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      *kova::CurrentSession().Records().mediaData);
  struct Case {
    bool onlyRegistered;
    QStringList names;
  } cases[] = {{true, {"Lead", "Pooled Data"}}, {false, {"Arsenic", "Lead", "Pooled Data"}}};
  for (const Case &c : cases) {
    kova::CurrentSession().Settings().showOnlyRegisteredContaminants = c.onlyRegistered;
    // Going to General first makes the step to position 1 a real change in the second round too,
    // when the list already stands there.
    frame.cmbAnalysisType->SetListIndex(0);
    frame.cmbAnalysisType->SetListIndex(1);
    EXPECT_EQ(Items(*frame.AnalyteComboBox), c.names) << c.onlyRegistered;
    EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 3);
    EXPECT_EQ(kova::CurrentSession().Selection()->AnalysisType(), 3);
    // Once a change is complete the previous analysis is brought level with the selected one, so
    // both read 3.
    EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->PreviouslySelectedAnalysis(), 3);
    // The current contaminant stays chosen while the list holds it.
    EXPECT_EQ(frame.AnalyteComboBox->currentText(), "Lead");
    EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kLead) << c.onlyRegistered;
    EXPECT_EQ(kova::CurrentSession().Selection()->Analyte(), kova::CurrentSession().CurrentContaminant());
  }
}

TEST_F(SelectionCombosTest, AnalysisWithoutDataNamesShowsNoneAvailableAndStillAcceptsTheAnalysis) {
  SetUpAnalysisWithRegistered(2, {kZinc}); // nothing of the soil is registered
  frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      *kova::CurrentSession().Records().mediaData);
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = true;
  // Cleared first, so that finding it true afterwards can only come from this choice.
  gbNullPictureShown = false;
  frame.cmbAnalysisType->SetListIndex(1);
  EXPECT_EQ(Items(*frame.AnalyteComboBox), QStringList{"None Available"});
  // Exactly one such prompt: the refill of the data names and the change of analysis must not each
  // report the empty list.
  EXPECT_EQ(responder.promptTexts().filter(kNoDataMessage).size(), 1);
  EXPECT_TRUE(gbNullPictureShown);
  // The lists answer their clicks again and the selection names the listed analysis.
  EXPECT_FALSE(gbSuppressClickEvent);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->PreviouslySelectedAnalysis(), 2);
  EXPECT_EQ(kova::CurrentSession().Selection()->AnalysisType(), 2);

  // Back to General, the data names and the contaminant switch work as before.
  frame.cmbAnalysisType->SetListIndex(0);
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Arsenic", "Lead", "Pooled Data"}));
  ChooseDataName("Lead");
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kLead);
  // Samples are numbered from 1 and entry 0 is a placeholder, so Lead's two results, 5 and 2, show
  // as {0, 5, 2}. The other sample vectors in these tests are laid out the same way.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 5, 2}));
}

// Repeats the choice of an analysis while a database write is made to fail. When the fault was
// hit, the last prompt must end with the notice that the choice was not completed; when it was
// not, no prompt may appear. In both cases the click suppression must be lifted again, or the
// lists would stop answering.
TEST_F(SelectionCombosTest, AnAnalysisChoiceWhoseStoringFailsSaysSoAndTheListsStillAnswer) {
  SetUpAnalysisWithRegistered(3, {kLead});
  frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      *kova::CurrentSession().Records().mediaData);
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
        // The body is run repeatedly, so each run first returns to General and confirms it, and
        // does not depend on how the run before it ended.
        frame.cmbAnalysisType->SetListIndex(0);
        ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1) << probe.What();
        responder.clear();
        // Armed only around the choice under test. The return to General before it and the
        // recovery choices after it run without an injected fault.
        probe.Arm();
        frame.cmbAnalysisType->SetListIndex(1);
        probe.Disarm();
        EXPECT_FALSE(gbSuppressClickEvent) << probe.What();
        if (probe.reached) {
          ASSERT_FALSE(responder.promptTexts().isEmpty()) << probe.What();
          EXPECT_TRUE(responder.promptTexts().last().endsWith("The choice was not completed."))
              << probe.What() << ": " << responder.promptTexts().join("|").toStdString();
        } else {
          EXPECT_TRUE(responder.promptTexts().isEmpty()) << probe.What();
        }
        // Whatever happened, the lists answer the analyst's next choices.
        frame.cmbAnalysisType->SetListIndex(0);
        EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1) << probe.What();
        // Arsenic is chosen before Lead so that the choice of Lead is a real switch whichever
        // contaminant the failed choice left current.
        ChooseDataName("Arsenic");
        ChooseDataName("Lead");
        EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kLead) << probe.What();
      });
  // Guards against an empty pass: if no write had ever failed, the checks on the failure path
  // would not have run at all.
  EXPECT_GT(failures, 0);
}

TEST_F(SelectionCombosTest, InvalidStepParametersPutTheAnalysisListBack) {
  SetUpAnalysisWithRegistered(3, {kLead});
  frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      *kova::CurrentSession().Records().mediaData);
  // A step parameter that is checked before the selection may change. The text "wide" is not a
  // number and makes the check refuse, while an empty field passes it, as the second half of the
  // test shows.
  QLineEdit *radius = gcolStepForms->Item(30)->ctlAs<QLineEdit>("txtLISASearchRadius");
  radius->setText("wide");
  frame.cmbAnalysisType->SetListIndex(1);
  EXPECT_EQ(frame.cmbAnalysisType->currentIndex(), 0);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
  // The data names still belong to General: all the soil's contaminants are there, not just the
  // registered Lead.
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Arsenic", "Lead", "Pooled Data"}));
  EXPECT_FALSE(responder.promptTexts().isEmpty());
  // The list was put back by its own Click, which left nothing pending: the next choice counts.
  radius->setText("");
  frame.cmbAnalysisType->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 3);
}

TEST_F(SelectionCombosTest, ChoosingADataNameSwitchesTheContaminantAndItsSamples) {
  ChooseDataName("Lead");
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kLead);
  // After a completed switch the previous contaminant equals the current one and does not keep the
  // one that was left.
  EXPECT_EQ(kova::CurrentSession().PreviousContaminant(), kLead);
  EXPECT_EQ(kova::CurrentSession().Selection()->Analyte(), kLead);
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 5, 2}));
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleEastings, (std::vector<double>{0, 0, 5}));
  // Entry 0 is the placeholder and is not included; the two Lead samples are.
  EXPECT_EQ(kova::CurrentSession().Analyte().dataIncluded, (std::vector<bool>{false, true, true}));
  // This flag and SuppressReturn on step form 23 must both be down once the switch is over, since
  // the layer list ignores choices while a contaminant switch is under way.
  EXPECT_FALSE(gclsEventSuppression->SwitchingContaminants());
  EXPECT_FALSE(gcolStepForms->Get<frmStepEmptyFileExtents>(23)->SuppressReturn);
  EXPECT_GT(services.designListFills, 0);

  ChooseDataName("Arsenic");
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kArsenic);
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 1}));
}

// The pool has no contaminant id of its own. It is addressed as the count plus one, here 3 + 1 =
// 4, even though the soil list shows only two contaminants.
TEST_F(SelectionCombosTest, PooledDataIsTheEntryAfterTheLastContaminant) {
  ChooseDataName("Pooled Data");
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kova::CurrentSession().Contaminants().count + 1);
  EXPECT_EQ(kova::CurrentSession().Selection()->Analyte(), kova::CurrentSession().Contaminants().count + 1);
  EXPECT_EQ(kova::CurrentSession().PreviousContaminant(), kova::CurrentSession().Contaminants().count + 1);
}

// Another session installed beneath the window (a tool's, say) with a MARSSIM analysis of
// no contaminants: the lists and the switches read the window's own session, whose general
// analysis offers the pooled entry after its three contaminants.
TEST_F(SelectionCombosTest, TheListsReadTheSessionTheWindowHoldsWhateverSessionIsInstalled) {
  kova::Session &held = frame.TheSession();
  // Given a medium and an analysis that differ from the window's, so a list or switch that read
  // the installed session would produce visibly different entries. The guard is declared after
  // this session and is therefore destroyed before it.
  kova::Session other;
  other.Records().mediaData = std::make_shared<clsMediaData>();
  other.Records().mediaData->setMediaId(2);
  other.Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
  other.Records().analysisTypes->setSelectedAnalysis(kova::analyses::kMARSSIMDataAnalysis);
  sessiontest::InstalledSession installed(other);

  ChooseDataName("Pooled Data");
  EXPECT_EQ(held.CurrentContaminant(), held.Contaminants().count + 1);
  EXPECT_EQ(held.Selection()->interview(), 1) << "entering the pooled entries starts from Plot my data";
  EXPECT_EQ(Items(*frame.cmbInterviewComboBox), (QStringList{"Plot my data", "Develop sample design"}));
  frame.cmbMedia->SetListIndex(1);
  EXPECT_EQ(held.Records().mediaData->MediaId(), 3);
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Zinc", "Pooled Data"}));
  // The session was made without a current contaminant and with medium 2. Both must be unchanged
  // after the pool and then groundwater were chosen in the window.
  EXPECT_EQ(other.CurrentContaminant(), 0) << "the installed session is left alone";
  EXPECT_EQ(other.Records().mediaData->MediaId(), 2);
}

TEST_F(SelectionCombosTest, EnteringOrLeavingThePooledEntriesStartsAgainFromPlotMyData) {
  ChooseDataName("Lead");
  // A goal other than 1 is needed here, because otherwise keeping the goal and starting again from
  // goal 1 would look alike.
  ChooseGoal(7);
  ChooseDataName("Arsenic"); // between two contaminants the goal stays
  EXPECT_EQ(panel.CurrentGoalId(), 7);
  EXPECT_EQ(kova::CurrentSession().Selection()->interview(), 7);

  ChooseDataName("Pooled Data");
  EXPECT_EQ(kova::CurrentSession().Selection()->interview(), 1);
  EXPECT_EQ(panel.CurrentGoalId(), 1);
  EXPECT_EQ(Items(*frame.cmbInterviewComboBox), (QStringList{"Plot my data", "Develop sample design"}));
  EXPECT_EQ(panel.CurrentStepPosition(), 1);

  ChooseDataName("Lead");
  EXPECT_EQ(panel.CurrentGoalId(), 1);
  // The pool offers just two goals, so more than two entries shows that the list was refilled for
  // a single contaminant, although the goal itself stays at 1.
  EXPECT_GT(frame.cmbInterviewComboBox->count(), 2);
  EXPECT_EQ(panel.CurrentStepPosition(), 1);
}

TEST_F(SelectionCombosTest, ChoosingAnotherDataCategorySwitchesToItsFirstContaminant) {
  ChooseDataName("Lead");
  frame.cmbMedia->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 3);
  // Holds the medium that was left, not the one chosen: 2 after the move to groundwater, then 3
  // after the return to soil.
  EXPECT_EQ(frame.mvarOldMediaId, 2);
  EXPECT_EQ(kova::CurrentSession().Selection()->MediaType(), 3);
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Zinc", "Pooled Data"}));
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kZinc);
  // Zinc's one result is a non-detect of 3, valued at half the detection limit.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 1.5}));

  frame.cmbMedia->SetListIndex(0);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 2);
  EXPECT_EQ(frame.mvarOldMediaId, 3);
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Arsenic", "Lead", "Pooled Data"}));
}

// Human Health analyses the samples of surface water, soil, groundwater and sediment: the data
// category list offers no Geobayesian Data under it, its positions name the media it offers,
// and General offers every available category again with the one in force chosen.
TEST_F(SelectionCombosTest, TheDataCategoryListOffersOnlyTheCategoriesOfTheAnalysis) {
  // Lead lies in soil and Zinc in groundwater, so both categories have a registered name under
  // Human Health.
  SetUpAnalysisWithRegistered(2, {kLead, kZinc});
  // The sample file has no results for medium 8. It is made available by hand, before the analysis
  // list is filled, to give the category list an entry that suits General but not Human Health.
  kova::CurrentSession().Records().mediaData->setMediaIsAvailable(8, true);
  frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      *kova::CurrentSession().Records().mediaData);
  ASSERT_EQ(Items(*frame.cmbAnalysisType), (QStringList{"General", "Human Health"}));
  EXPECT_EQ(Items(*frame.cmbMedia), (QStringList{"Soil", "Groundwater", "Geobayesian Data"}));
  frame.cmbAnalysisType->SetListIndex(1);
  EXPECT_EQ(Items(*frame.cmbMedia), (QStringList{"Soil", "Groundwater"}));
  EXPECT_EQ(frame.cmbMedia->currentText(), "Soil");
  frame.cmbMedia->SetListIndex(1);
  // Position 1 of the shortened list must still lead to groundwater, medium 3, which shows that
  // positions are mapped through the media offered.
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 3);
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Zinc", "Pooled Data"}));
  frame.cmbAnalysisType->SetListIndex(0);
  EXPECT_EQ(Items(*frame.cmbMedia), (QStringList{"Soil", "Groundwater", "Geobayesian Data"}));
  EXPECT_EQ(frame.cmbMedia->currentText(), "Groundwater");
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 3);
}

// Geobayesian Data chosen under General, then Human Health: that category has nothing under
// Human Health, so the first category it has data for, the soil, comes in force with its data
// names and first contaminant, and no box says that nothing is available.
TEST_F(SelectionCombosTest, AnAnalysisWithoutTheCategoryInForceTakesItsFirstCategory) {
  SetUpAnalysisWithRegistered(2, {kLead});
  kova::CurrentSession().Records().mediaData->setMediaIsAvailable(8, true);
  frame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      *kova::CurrentSession().Records().mediaData);
  // The categories are listed by ascending id, 2, 3 and 8, so position 2 is the one without
  // samples.
  frame.cmbMedia->SetListIndex(2);
  ASSERT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 8);
  // Anything prompted by choosing that category is dropped, so the last check concerns the change
  // of analysis alone.
  responder.clear();
  frame.cmbAnalysisType->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 2);
  EXPECT_EQ(kova::CurrentSession().Selection()->MediaType(), 2);
  EXPECT_EQ(frame.mvarOldMediaId, 8);
  EXPECT_EQ(frame.cmbMedia->currentText(), "Soil");
  EXPECT_EQ(Items(*frame.AnalyteComboBox), (QStringList{"Lead", "Pooled Data"})) << "the registered one";
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kLead);
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 5, 2}));
  EXPECT_TRUE(responder.promptTexts().filter(kNoDataMessage).isEmpty())
      << responder.promptTexts().join("|").toStdString();
}

// What the lists, the selection and the samples say after a refused choice: one medium and
// one contaminant throughout.
struct ShownSelection {
  long medium;
  QString category;
  QStringList dataNames;
  QString dataName;
  long contaminant;
  std::vector<double> samples;
};

// Compares the record, the selection, the lists and the loaded samples together, since an undo
// that restored only some of them would leave the window showing one medium and computing with
// another. The medium is checked in both the media record and the selection.
void ExpectShown(const ShownSelection &expected) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), expected.medium);
  EXPECT_EQ(kova::CurrentSession().Selection()->MediaType(), expected.medium);
  EXPECT_EQ(frame.cmbMedia->currentText(), expected.category);
  EXPECT_EQ(Items(*frame.AnalyteComboBox), expected.dataNames);
  EXPECT_EQ(frame.AnalyteComboBox->currentText(), expected.dataName);
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), expected.contaminant);
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, expected.samples);
}

TEST_F(SelectionCombosTest, ARefusedDataNameAfterAChangeOfCategoryKeepsTheCategoryInForce) {
  // The category is changed first, so that a refusal which fell back to the state before that
  // change would show soil and fail.
  frame.cmbMedia->SetListIndex(1);
  ASSERT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 3);
  QLineEdit *radius = gcolStepForms->Item(30)->ctlAs<QLineEdit>("txtLISASearchRadius");
  radius->setText("wide");
  ChooseDataName("Pooled Data");
  EXPECT_FALSE(responder.promptTexts().isEmpty()) << "the check says why";
  ExpectShown({3, "Groundwater", {"Zinc", "Pooled Data"}, "Zinc", kZinc, {0, 1.5}});

  // The pool chosen afterwards is that of the medium shown.
  radius->setText("");
  ChooseDataName("Pooled Data");
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kova::CurrentSession().Contaminants().count + 1);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 3);
  // The groundwater pool holds one sample, at easting 10, after the placeholder. A pool built from
  // soil would bring the eastings 0, 5 and 2 instead.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleEastings, (std::vector<double>{0, 10}))
      << "only Zinc is measured there";
}

TEST_F(SelectionCombosTest, AChangeOfCategoryWhoseDataNameIsRefusedIsUndoneWhole) {
  ChooseDataName("Lead");
  // Kept because the undo has to restore this value too, not just the medium in force.
  const long oldMediumBefore = frame.mvarOldMediaId;
  // The step parameters turn invalid after the category's own check, while its data names
  // are filled in: the data name's check refuses the change.
  QLineEdit *radius = gcolStepForms->Item(30)->ctlAs<QLineEdit>("txtLISASearchRadius");
  QObject watch;
  // Inserting rows in the data name list marks the moment when the category's own check has passed
  // and its names are being filled in. Setting the text there makes the later check of the data
  // name the one that refuses.
  QObject::connect(frame.AnalyteComboBox->model(), &QAbstractItemModel::rowsInserted, &watch,
                   [radius] { radius->setText("wide"); });
  frame.cmbMedia->SetListIndex(1);
  // Without this, the refill caused by the valid choice further down would set the invalid text
  // again and that choice would be refused too.
  QObject::disconnect(frame.AnalyteComboBox->model(), nullptr, &watch, nullptr);
  // One refusal gives one prompt; putting the old category and its names back must not raise a
  // second.
  EXPECT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
  ExpectShown({2, "Soil", {"Arsenic", "Lead", "Pooled Data"}, "Lead", kLead, {0, 5, 2}});
  EXPECT_EQ(frame.mvarOldMediaId, oldMediumBefore);

  radius->setText("");
  frame.cmbMedia->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 3)
      << "the same choice with valid parameters goes through";
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kZinc);
}

TEST_F(SelectionCombosTest, ChoosingTheCurrentDataCategoryAgainChangesNothing) {
  ChooseDataName("Lead");
  const int fills = services.designListFills;
  const long redraws = dispatcher.redraws;
  // The handler is called directly with the list still on Soil, so the early return for an
  // unchanged medium is what is tested. Neither the design lists nor the picture may be refreshed.
  frame.cmbMedia_Click();
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 2);
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), kLead);
  EXPECT_EQ(frame.AnalyteComboBox->currentText(), "Lead");
  EXPECT_EQ(services.designListFills, fills);
  EXPECT_EQ(dispatcher.redraws, redraws);
}

TEST_F(SelectionCombosTest, DataLabelChoiceRelabelsTheSamplesAndRedrawsAMap) {
  PictureContentTestsFake contents;
  ChooseDataName("Lead");
  // Entry 0 is the placeholder, and -1e20 stands for a sample with no plotted value, so under
  // "Plotted Value" its label must be empty while the other reads 1.5.
  kova::CurrentSession().Analyte().plottedValues = {0, 1.5, -1e20};
  // Content 1 is a map, where labels are drawn, so each choice of a label must add exactly one
  // redraw.
  glPictureContent = 1;
  struct Case {
    QString label;
    std::vector<std::string> texts;
  } cases[] = {
      {"Value", {"", "5", "2"}},
      {"Plotted Value", {"", "1.5", ""}},
      {"(None)", {"", "", ""}},
  };
  for (const Case &c : cases) {
    const long redraws = dispatcher.redraws;
    const int position = frame.LabelCombo->findText(c.label);
    ASSERT_GE(position, 0);
    frame.LabelCombo->SetListIndex(position);
    EXPECT_EQ(kova::CurrentSession().Records().queryParameters->LabelField(), c.label.toStdString());
    // The stored field index counts from 1 and the list from 0, hence the added one.
    EXPECT_EQ(glLabelFieldIndex, position + 1);
    EXPECT_EQ(kova::CurrentSession().Analyte().sampleLabels, c.texts) << c.label.toStdString();
    EXPECT_EQ(dispatcher.redraws, redraws + 1) << c.label.toStdString();
  }
  // A graph has no labels to show: nothing is redrawn.
  glPictureContent = 2;
  const long redraws = dispatcher.redraws;
  frame.LabelCombo->SetListIndex(frame.LabelCombo->findText("Value"));
  EXPECT_EQ(dispatcher.redraws, redraws);
}

// Two layers, 0 to 2 and 2 to 4, get the ids 1 and 2. A plain choice makes the layer current and
// redraws once. A choice made during a contaminant switch, or while clicks are suppressed, moves
// only the list.
TEST_F(SelectionCombosTest, LayerChoiceMakesTheLayerCurrentUnlessASwitchIsUnderWay) {
  auto layers = std::make_shared<colLayer>();
  for (double top : {0.0, 2.0}) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(top);
    layer->setZMaximum(top + 2);
    layers->Add(layer);
  }
  layers->setCurrentLayerID(1);
  kova::CurrentSession().Records().layers = layers;
  modDatabaseOperations::FillLayerCombo(*layers, *frame.cmbLayers);
  // Taken after the list is filled, so the filling itself does not count towards the single redraw
  // expected.
  const long redraws = dispatcher.redraws;
  frame.cmbLayers->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Records().layers->CurrentLayerID(), 2);
  EXPECT_EQ(dispatcher.redraws, redraws + 1);
  EXPECT_FALSE(gclsEventSuppression->SwitchingLayersOnlySoNoPolygonEvent());

  // The two guards are raised one at a time, so each has to hold the current layer at 2 without
  // help from the other.
  gclsEventSuppression->setSwitchingContaminants(true);
  frame.cmbLayers->SetListIndex(0);
  EXPECT_EQ(kova::CurrentSession().Records().layers->CurrentLayerID(), 2);
  gclsEventSuppression->setSwitchingContaminants(false);
  gbSuppressClickEvent = true;
  frame.cmbLayers->SetListIndex(0);
  gbSuppressClickEvent = false;
  EXPECT_EQ(kova::CurrentSession().Records().layers->CurrentLayerID(), 2);
  // Still the one redraw of the first choice: the two suppressed choices added none.
  EXPECT_EQ(dispatcher.redraws, redraws + 1);
}

TEST_F(SelectionCombosTest, GoalBarDrivesTheStepsAndVarianceMappingKeepsOnlyOrdinaryKriging) {
  ChooseDataName("Lead");
  // The parameters are kept for each contaminant under its id as text, here "1" for Lead. Scheme 2
  // is Inverse Distance, which goal 7 offers but goal 8 does not.
  kova::CurrentSession()
      .Records()
      .geospatialParameters->Item(std::to_string(kLead))
      ->setChosenInterpolationScheme(2);
  ChooseGoal(7);
  auto *methods = gcolStepForms->Item(14)->ctlAs<forms::FormsComboBox>("cmbInterpolationMethod");
  EXPECT_EQ(methods->currentText(), "Inverse Distance");
  EXPECT_EQ(gclsInterview->NumberOfSteps(), 11);
  responder.clear();
  ChooseGoal(8);
  // With only Ordinary Kriging left in the list, the stored scheme has to follow from 2 to 3.
  // Otherwise the list would show one method while the parameters named another.
  EXPECT_EQ(Items(*methods), QStringList{"Ordinary Kriging"});
  EXPECT_EQ(kova::CurrentSession()
                .Records()
                .geospatialParameters->Item(std::to_string(kLead))
                ->ChosenInterpolationScheme(),
            3);
  EXPECT_EQ(kova::CurrentSession().Selection()->interview(), 8);
}

} // namespace
