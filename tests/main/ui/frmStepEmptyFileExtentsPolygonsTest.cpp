/*
 * Exercises the polygon frame of the extents step form: choosing, adding, deleting, copying,
 * renaming and drawing polygon levels, and the summary that replaces the editing controls when a
 * level is fixed. A choice in the level list travels from the combo box to the level of one or
 * more layers, then to the shape lists, the inclusion run and the map redraw. Fakes count the last
 * two and a scripted responder answers the questions. Much of the control flow hangs on global
 * flags and the current session, so the fixture resets them before each test.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/ModellingCore.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/PolygonDataWindow.h"
#include "main/ui/frmEditPolygonNameCaption.h"
#include "main/ui/frmNewPolygonLevel.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/ui/DesignPlaces.h"

using namespace modGlobalVariables;

namespace {

const QString kApplyQuestion = "Apply this polygon design to all current vertical layers?";
// Deleting shows this text alone, while editing shows it as the start of a longer message that
// offers a copy.
const QString kLocked = "The current polygonlevel is used in at least one locked MARSSIM analysis and cannot "
                        "be edited or deleted.";

// Each pair is a shape's name and whether it is excluded. The tests use a lock count above zero
// for a locked level. Caption and name start out equal, so a later difference can come only from a
// rename.
std::shared_ptr<clsPolygonLevel> MakeLevel(const std::string &name,
                                           std::vector<std::pair<std::string, bool>> shapes, long locks = 0) {
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName(name);
  level->setCaption(name);
  level->setNumberOfLocks(locks);
  for (const auto &[shapeName, excluded] : shapes) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setName(shapeName);
    shape->setExclude(excluded);
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  }
  return level;
}

// Stacks layers of thickness 5 from zero: three layers span 0 to 5, 5 to 10 and 10 to 15. Layer
// ids count from 1, so the first one is made current.
std::shared_ptr<clsLayerDesign> MakeDesign(const std::string &name, int layerCount) {
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  for (int i = 0; i < layerCount; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(5.0 * i);
    layer->setZMaximum(5.0 * (i + 1));
    design->Layers()->Add(layer);
  }
  design->Layers()->setCurrentLayerID(1);
  return design;
}

// Keeps the rows' order, so a comparison with the result checks sorting as well as content.
QStringList Items(const QListWidget &list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i)
    items << list.item(i)->text();
  return items;
}

// Runs `act` on the modal dialog of type D once it is shown.
template <class D> void WhenModal(std::function<void(D &)> act) {
  // Call this before the action that opens the dialog. A modal dialog blocks its caller, and the
  // zero timer fires inside the dialog's own event loop. The action has to close the dialog, or
  // the blocked call does not return.
  QTimer::singleShot(0, [act] {
    // Gives null when no modal window is up or when it is of another type. The assertion then
    // leaves just this callback, not the test that queued it.
    auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

// The "Polygon Data" window of these tests: runs what a test gives it.
class PolygonDataWindowFake : public site::PolygonDataWindow {
public:
  // With no function set the call does nothing, so tests that do not care about the window need no
  // set-up.
  void ShowPolygonStructureData(colLayer &layers, const std::string &shapeName) override {
    if (open)
      open(layers, shapeName);
  }
  std::function<void(colLayer &, const std::string &)> open;
};

// Owns the form together with the fakes it talks to. The form is built before SetUp runs, so the
// session, the globals and the fakes take effect because its handlers look them up at the time of
// use.
class PolygonFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
    gclsEventSuppression = std::make_shared<clsEventSuppression>();
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    kova::CurrentSession().Records().geospatialParameters->Add("1",
                                                               std::make_shared<clsGeospatialParameters>());
    kova::CurrentSession().Records().polygonLevels = std::make_shared<colPolygonLevels>();
    // The shapes go in against alphabetical order, so a list that shows "Pond A" first must have
    // sorted them.
    kova::CurrentSession().Records().polygonLevels->AddExistingPolygonLevel(
        MakeLevel("Ponds", {{"pond b", false}, {"Pond A", false}}));
    // Both shapes are excluded, which makes this the level whose list empties when only included
    // shapes are shown.
    kova::CurrentSession().Records().polygonLevels->AddExistingPolygonLevel(
        MakeLevel("Roads", {{"Main", true}, {"side", true}}));
    UseDesignWithLayers(1);
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetCurrentContaminant(1);
    glPictureContent = 8;
    glPictureContentBeforeDistribution = 0;
    glDrawingTool = 1;
    gbShowOnlyActivePolygons = false;
    gbChangingPolygonLevels = false;
    gbSuppressClickEvent = false;
    gclsCurrentPolygon.reset();
    modGlobalizedRoutines::gbProjectIsLoading = false;
    // These three setters take addresses of fixture members, so TearDown has to clear them before
    // the members are destroyed.
    model::SetModellingCore(&core);
    plot::SetPictureDispatcher(&dispatcher);
    site::SetPolygonDataWindow(&dataWindow);
    ResetCalls();
    FillLevelList();
  }
  void TearDown() override {
    model::SetModellingCore(nullptr);
    plot::SetPictureDispatcher(nullptr);
    site::SetPolygonDataWindow(nullptr);
    // Catches a question that silently went missing: an answer queued but never used would
    // otherwise leave the test passing.
    EXPECT_EQ(responder.pendingAnswers(), 0u) << "an expected question was not asked";
  }

  // The records' layers and the current design's layers must be the same object. With two separate
  // collections, a level given through one would not show in the other.
  void UseDesignWithLayers(int count) {
    kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
    auto design = MakeDesign("Current", count);
    kova::CurrentSession().Records().layerDesigns->Add(design);
    kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Current");
    kova::CurrentSession().Records().layers = design->Layers();
  }
  void FillLevelList() {
    // Clearing, filling and selecting raise the combo's click. While this flag is up such clicks
    // give no level to a layer, so it must stay up until the last selection is made.
    gbChangingPolygonLevels = true;
    Combo()->Clear();
    Combo()->AddItem("(None)");
    // Locked levels are left out, so a level added as locked is not offered here. "(None)" is
    // index 0, and the unlocked levels follow in collection order.
    for (const auto &level : *kova::CurrentSession().Records().polygonLevels)
      if (!level->Locked())
        Combo()->AddItem(QString::fromStdString(level->Name()));
    Combo()->SetListIndex(0);
    gbChangingPolygonLevels = false;
    ResetCalls();
  }
  // Sets the counts to zero so that a test measures its own action and not the set-up before it.
  void ResetCalls() {
    core.inclusionRuns = 0;
    core.lastInclusionContent = 0;
    dispatcher.redraws = 0;
  }
  forms::FormsComboBox *Combo() { return form.ctlAs<forms::FormsComboBox>("cmbPolygonLevels"); }
  QListWidget *Shapes() { return form.ctlAs<QListWidget>("lstPolygonsOnThisLayer"); }
  QAbstractButton *Button(const char *name) { return form.ctlAs<QAbstractButton>(name); }
  QString Label(const char *name, int index = -1) { return form.ctlAs<QLabel>(name, index)->text(); }
  // Null means the layer has no level. The pointer is not an owner; it serves for comparing
  // identity, not just equal names.
  clsPolygonLevel *LevelOfLayer(long id) {
    return kova::CurrentSession().Records().layers->Item(id)->PolygonLevel().get();
  }
  // Selecting by text raises the combo's click, so this goes through the same handler as a choice
  // by the analyst.
  void ChooseLevel(const QString &name) { Combo()->SetText(name); }

  // Members are destroyed in reverse order, so the form goes first, while the responder and the
  // fakes it may still call are alive.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  ModellingCoreFake core;
  PictureDispatcherFake dispatcher;
  PolygonDataWindowFake dataWindow;
  frmStepEmptyFileExtents form;
};

// Each row isolates one rule, and the earlier rules win. The third and sixth rows show it: goal 24
// with a locked MARSSIM design gives the summary when the layer has no level, but not when the
// layer has an unlocked one.
TEST_F(PolygonFrameTest, SummaryFaceFollowsTheRulesInTheirOrder) {
  auto design = MakeDesign("D", 1);
  auto locked = MakeLevel("L", {}, 1);
  auto open = MakeLevel("O", {});
  clsMARSSIMSampleDesign lockedDesign, openDesign;
  // The second design keeps its unlocked state, so the last row differs from an earlier one in the
  // lock alone: goal 27 with it gives no summary.
  lockedDesign.setMARSSIMDesignWasLocked(true);
  struct Case {
    std::shared_ptr<clsPolygonLevel> level;
    long medium, analysis, goal;
    const clsMARSSIMSampleDesign *marssim;
    bool summary;
  } cases[] = {
      {locked, 10, 5, 27, &lockedDesign, false}, // results gallery never
      {locked, 2, 1, 7, nullptr, true},          // a locked level
      {open, 2, 5, 24, &lockedDesign, false},    // the layer's own level decides first
      {nullptr, 2, 5, 7, nullptr, true},         // MARSSIM data analysis
      {nullptr, 2, 1, 27, nullptr, false},       // no MARSSIM design
      {nullptr, 2, 1, 24, &lockedDesign, true},  {nullptr, 2, 1, 27, &lockedDesign, true},
      {nullptr, 2, 1, 18, &lockedDesign, false}, {nullptr, 2, 1, 27, &openDesign, false},
  };
  for (const Case &c : cases) {
    // Assigned on every pass, null included, so the level of the previous row cannot carry over
    // into this one.
    design->Layers()->Item(1)->setPolygonLevel(c.level);
    EXPECT_EQ(form.PolygonSummariesShouldBeShown(design.get(), c.medium, c.analysis, c.goal, c.marssim),
              c.summary)
        << "medium " << c.medium << " analysis " << c.analysis << " goal " << c.goal;
  }
}

TEST_F(PolygonFrameTest, RefillShowsTheFixedLevelInTheSummaryAndTitlesTheFrameByGoal) {
  // The main form is a shared instance, so its layer list may hold lines from elsewhere. The
  // caption below is built from the text put here.
  frmTheMainForm::DefaultInstance().cmbLayers->clear();
  frmTheMainForm::DefaultInstance().cmbLayers->addItem("0 <= Z < 5");
  auto locked = MakeLevel("A", {{"z", false}, {"b", true}}, 1);
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(locked);
  const auto *design = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign().get();

  // With both flags true the excluded shape "b" is left out and the text speaks of selected data.
  // With both false, further down, the two shapes are listed in alphabetical order.
  form.SetPolygonFrameValues(design, true, true, 1, 27, 2, nullptr);
  EXPECT_EQ(Label("lblPolygonSummary", 0), "A(Fixed)");
  EXPECT_EQ(Label("lblPolygonSummary", 2), "Use only selected data for interpolation.");
  EXPECT_EQ(Items(*form.ctlAs<QListWidget>("lstPolygonSummary")), QStringList{"z"});
  EXPECT_EQ(Label("lblSubregionCaption"), "Layer range: (0 <= Z < 5.)");
  EXPECT_EQ(form.ctlAs<QGroupBox>("SpaceDefinitionsFrame")->title(), "Survey units");

  form.SetPolygonFrameValues(design, false, false, 1, 24, 2, nullptr);
  EXPECT_EQ(Label("lblPolygonSummary", 2), "Use all data for interpolation.");
  EXPECT_EQ(Items(*form.ctlAs<QListWidget>("lstPolygonSummary")), (QStringList{"b", "z"}));
  EXPECT_EQ(form.ctlAs<QGroupBox>("SpaceDefinitionsFrame")->title(), "Survey units");

  // A MARSSIM analysis without a level: the summary says so.
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(nullptr);
  // Analysis 5 brings up the summary even though the layer has no level, so the label needs a text
  // of its own and the line on interpolation is blank.
  form.SetPolygonFrameValues(design, false, true, 5, 7, 2, nullptr);
  EXPECT_EQ(Label("lblPolygonSummary", 0), "No polygon used.");
  EXPECT_EQ(Label("lblPolygonSummary", 2), "");
  // Goal 7 gives the general title; goals 24 and 27 above gave "Survey units".
  EXPECT_EQ(form.ctlAs<QGroupBox>("SpaceDefinitionsFrame")->title(), "Current Layer Polygons");

  // The caption is shown as typed, markup included.
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(locked);
  locked->setCaption("<b>x</b>");
  form.SetPolygonFrameValues(design, false, true, 1, 7, 2, nullptr);
  // A label that guessed its format would render the tags and hide part of what the analyst typed,
  // so the format is checked along with the text.
  EXPECT_EQ(form.ctlAs<QLabel>("lblPolygonSummary", 0)->textFormat(), Qt::PlainText);
  EXPECT_EQ(Label("lblPolygonSummary", 0), "<b>x</b>(Fixed)");
}

TEST_F(PolygonFrameTest, RefillSelectsTheLayersLevelWithoutAskingAndListsItsShapesAlphabetically) {
  // Three layers, because with a single one no question would come anyway and the check on silence
  // would prove nothing.
  UseDesignWithLayers(3);
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(
      kova::CurrentSession().Records().polygonLevels->Item("Ponds"));
  const auto *design = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign().get();
  form.SetPolygonFrameValues(design, false, false, 1, 7, 2, nullptr);
  EXPECT_EQ(Combo()->Text(), "Ponds");
  EXPECT_EQ(Items(*Shapes()), (QStringList{"Pond A", "pond b"}));
  // The refill raises this flag for its own selection and must lower it again, or the analyst's
  // next choice would be ignored.
  EXPECT_FALSE(gbChangingPolygonLevels);
  EXPECT_TRUE(responder.records().empty()); // the selection made in code asks nothing
  EXPECT_EQ(LevelOfLayer(2), nullptr);

  // The layer loses its level: the list returns to "(None)" and the shape list empties.
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(nullptr);
  form.SetPolygonFrameValues(design, false, false, 1, 7, 2, nullptr);
  EXPECT_EQ(Combo()->ListIndex(), 0);
  EXPECT_EQ(Shapes()->count(), 0);
  EXPECT_TRUE(responder.records().empty());
}

// With one layer there is nothing to ask about. The choice sets the level, refills the shapes and
// the layer list, updates the tooltip, runs the inclusion once and redraws once.
TEST_F(PolygonFrameTest, ChoosingALevelWithOneLayerGivesItWithoutAQuestion) {
  ChooseLevel("Ponds");
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(LevelOfLayer(1), kova::CurrentSession().Records().polygonLevels->Item("Ponds").get());
  EXPECT_EQ(Items(*Shapes()), (QStringList{"Pond A", "pond b"}));
  EXPECT_EQ(Combo()->toolTip(), "Ponds");
  EXPECT_EQ(core.inclusionRuns, 1);
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_EQ(form.ctlAs<QListWidget>("IntervaList")->count(), 1);
}

TEST_F(PolygonFrameTest, ChoosingALevelWithSeveralLayersAsksWhetherToGiveItToAll) {
  UseDesignWithLayers(3);
  // A middle layer is made current so that "No" shows up clearly: layer 2 changes while its
  // neighbours on both sides stay.
  kova::CurrentSession().Records().layers->setCurrentLayerID(2);
  struct Step {
    QString entry;
    int answer;
    const char *first, *second, *third;
  } steps[] = {
      {"Ponds", forms::vbYes, "Ponds", "Ponds", "Ponds"},
      {"Roads", forms::vbNo, "Ponds", "Roads", "Ponds"},
      {"(None)", forms::vbYes, nullptr, nullptr, nullptr},
  };
  // The steps build on each other. Yes gives Ponds to all three layers, No then puts Roads on
  // layer 2 alone, and Yes for "(None)" takes the levels off again.
  for (const Step &s : steps) {
    responder.clear();
    responder.queueMessage(s.answer);
    ChooseLevel(s.entry);
    EXPECT_EQ(responder.promptTexts(), QStringList{kApplyQuestion});
    const char *expected[] = {s.first, s.second, s.third};
    // Layer ids start at 1 and the array at 0, hence the shift by one.
    for (long id = 1; id <= 3; ++id) {
      const clsPolygonLevel *level = LevelOfLayer(id);
      if (expected[id - 1])
        EXPECT_EQ(level ? level->Name() : "", expected[id - 1]) << s.entry.toStdString() << " layer " << id;
      else
        EXPECT_EQ(level, nullptr) << s.entry.toStdString() << " layer " << id;
    }
  }
}

// Contents 4 and 43 are left for the content remembered before them: 4 with 8 remembered becomes
// 8. Content 8 stays although 3 is remembered. Project kind 2 also goes back, from 2 to 11, but
// runs no inclusion.
TEST_F(PolygonFrameTest, ChoosingALevelLeavesAHistogramAndRecomputesTheInclusionOnlyWithData) {
  struct Case {
    long kind, content, before;
    long expectedContent;
    long inclusionRuns;
  } cases[] = {{1, 4, 8, 8, 1}, {1, 43, 9, 9, 1}, {1, 8, 3, 8, 1}, {2, 2, 11, 11, 0}};
  for (const Case &c : cases) {
    // Returns the list to "(None)" and zeroes the counts. Without it, choosing Roads a second time
    // would not be a change of entry.
    FillLevelList();
    kova::CurrentSession().SetProjectKind(c.kind);
    glPictureContent = c.content;
    glPictureContentBeforeDistribution = c.before;
    ChooseLevel("Roads");
    EXPECT_EQ(glPictureContent, c.expectedContent);
    EXPECT_EQ(core.inclusionRuns, c.inclusionRuns) << "kind " << c.kind;
    // The content seen by the inclusion run must be the restored one, so leaving the histogram has
    // to come before the run.
    if (c.inclusionRuns)
      EXPECT_EQ(core.lastInclusionContent, c.expectedContent);
    EXPECT_EQ(dispatcher.redraws, 1);
  }
}

TEST_F(PolygonFrameTest, ChoosingALevelWhileBusyOrSwitchingGivesNothing) {
  modGlobalizedRoutines::gbProjectIsLoading = true;
  ChooseLevel("Ponds");
  // The tooltip follows the list even while a project loads; what is held back is the level, the
  // question and the redraw.
  EXPECT_EQ(Combo()->toolTip(), "Ponds");
  EXPECT_EQ(LevelOfLayer(1), nullptr);
  EXPECT_EQ(dispatcher.redraws, 0);
  modGlobalizedRoutines::gbProjectIsLoading = false;

  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(
      kova::CurrentSession().Records().polygonLevels->Item("Roads"));
  // The other reason to hold back: the list changes because the layer does. Taking "(None)" as a
  // choice here would strip the layer of Roads.
  gclsEventSuppression->setSwitchingLayersOnlySoNoPolygonEvent(true);
  ChooseLevel("(None)");
  EXPECT_EQ(LevelOfLayer(1), kova::CurrentSession().Records().polygonLevels->Item("Roads").get());
  // The shapes come from the layer's own level and not from the entry shown, which is "(None)" at
  // this point.
  EXPECT_EQ(Items(*Shapes()), (QStringList{"Main", "side"})); // the lists are refilled
  EXPECT_EQ(dispatcher.redraws, 0);
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(PolygonFrameTest, AnEmptiedLevelListGivesNothingAndFailsNowhere) {
  // Refilling with the shared routine empties the list first, which raises a click.
  ChooseLevel("Roads");
  // Brings in two layers without levels while the list still shows Roads. If the click for "no
  // entry" counted as a choice, it would ask about both layers.
  UseDesignWithLayers(2);
  Combo()->SetListIndex(-1);
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(LevelOfLayer(1), nullptr);
  // The shared routine does not spare the caller this: the flag is raised around it here, so its
  // clearing and selecting are not taken for the analyst's choices.
  gbChangingPolygonLevels = true;
  modDatabaseOperations::FillPolygonLevelCombo(*kova::CurrentSession().Records().polygonLevels, *Combo(),
                                               "Ponds");
  gbChangingPolygonLevels = false;
  EXPECT_EQ(Combo()->Text(), "Ponds");
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(PolygonFrameTest, DeleteWithNoneShownDeletesNothing) {
  // The level is set behind the list's back, so the list shows "(None)" while the layer uses
  // Ponds. Delete acts on the entry shown, so the layer's level must survive.
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(
      kova::CurrentSession().Records().polygonLevels->Item("Ponds"));
  Button("cmdDeletePolygonLevel")->click();
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(kova::CurrentSession().Records().polygonLevels->Count(), 2);
  EXPECT_EQ(LevelOfLayer(1), kova::CurrentSession().Records().polygonLevels->Item("Ponds").get());
}

TEST_F(PolygonFrameTest, AddingALevelSelectsItAndGivesItToTheLayers) {
  UseDesignWithLayers(2);
  // Both the dialog's script and the answer below are queued first, because the click does not
  // return until the dialog is closed and the question answered.
  WhenModal<frmNewPolygonLevel>([](frmNewPolygonLevel &dialog) {
    EXPECT_EQ(dialog.cmbPolygonLevels->Text(), "(None)");
    dialog.txtNewPolygonLevelName->setText("Wells");
    dialog.cmdOK_Click();
  });
  responder.queueMessage(forms::vbYes);
  Button("cmdAddPolygonLevel")->click();
  // Refilling the list and selecting the new entry could each raise the question; it must come
  // once for the whole action.
  EXPECT_EQ(responder.promptTexts(), QStringList{kApplyQuestion}); // asked once
  EXPECT_EQ(Combo()->Text(), "Wells");
  // "(None)", Ponds, Roads and Wells.
  EXPECT_EQ(Combo()->ListCount(), 4);
  ASSERT_TRUE(kova::CurrentSession().Records().polygonLevels->Contains("Wells"));
  EXPECT_EQ(LevelOfLayer(1), kova::CurrentSession().Records().polygonLevels->Item("Wells").get());
  EXPECT_EQ(LevelOfLayer(2), kova::CurrentSession().Records().polygonLevels->Item("Wells").get());

  // Cancelling the dialog changes nothing.
  responder.clear();
  WhenModal<frmNewPolygonLevel>([](frmNewPolygonLevel &dialog) { dialog.cmdCancel_Click(); });
  Button("cmdAddPolygonLevel")->click();
  EXPECT_EQ(Combo()->ListCount(), 4);
  EXPECT_EQ(Combo()->Text(), "Wells");
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(PolygonFrameTest, DeletingALevelNamesTheOtherDesignsThatUseItAndShowsNone) {
  auto ponds = kova::CurrentSession().Records().polygonLevels->Item("Ponds");
  auto deep = MakeDesign("Deep", 2);
  // Two layers of the same design use the level, yet the design is named once in the question.
  deep->Layers()->Item(1)->setPolygonLevel(ponds);
  deep->Layers()->Item(2)->setPolygonLevel(ponds);
  kova::CurrentSession().Records().layerDesigns->Add(deep);
  ChooseLevel("Ponds");
  // Choosing Ponds redrew the map already; from here on the counts belong to the deletion.
  ResetCalls();

  responder.queueMessage(forms::vbNo);
  Button("cmdDeletePolygonLevel")->click();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("This polygon level is used by the Deep layer designs."));
  EXPECT_TRUE(kova::CurrentSession().Records().polygonLevels->Contains("Ponds"));
  // After "No" the level must still be in the collection, on the other design's layers and in the
  // list, so the question has to come before the first change.
  EXPECT_EQ(deep->Layers()->Item(2)->PolygonLevel(), ponds);
  EXPECT_EQ(Combo()->Text(), "Ponds");

  responder.clear();
  responder.queueMessage(forms::vbYes);
  Button("cmdDeletePolygonLevel")->click();
  EXPECT_EQ(responder.promptTexts().size(), 1); // no question about the layers
  EXPECT_FALSE(kova::CurrentSession().Records().polygonLevels->Contains("Ponds"));
  // Removing the level from the collection is not enough: each layer that refers to it, in other
  // designs too, has to let go of it.
  EXPECT_EQ(deep->Layers()->Item(1)->PolygonLevel(), nullptr);
  EXPECT_EQ(deep->Layers()->Item(2)->PolygonLevel(), nullptr);
  EXPECT_EQ(LevelOfLayer(1), nullptr);
  EXPECT_EQ(Combo()->ListIndex(), 0);
  // "(None)" and Roads.
  EXPECT_EQ(Combo()->ListCount(), 2);
  EXPECT_EQ(Shapes()->count(), 0);
  EXPECT_FALSE(gbChangingPolygonLevels);
  // Clearing layers, list and shapes still ends in a single redraw, with the flag lowered again.
  EXPECT_EQ(dispatcher.redraws, 1);
}

// Calls the shared routine without the form. One name stands alone, two are joined by "and", and
// with three a comma parts the first two: "Deep, Shallow and Final".
TEST_F(PolygonFrameTest, DeletionQuestionJoinsTheDesignNames) {
  const std::vector<std::string> designNames = {"Deep", "Shallow", "Final"};
  const char *lists[] = {"Deep", "Deep and Shallow", "Deep, Shallow and Final"};
  for (size_t n = 1; n <= 3; ++n) {
    auto levels = std::make_shared<colPolygonLevels>();
    auto level = MakeLevel("P", {});
    levels->AddExistingPolygonLevel(level);
    colLayerDesigns designs;
    auto current = MakeDesign("Current", 1);
    current->Layers()->Item(1)->setPolygonLevel(level); // the current layer does not count
    designs.Add(current);
    for (size_t i = 0; i < n; ++i) {
      auto d = MakeDesign(designNames[i], 1);
      d->Layers()->Item(1)->setPolygonLevel(level);
      designs.Add(d);
    }
    responder.clear();
    responder.queueMessage(forms::vbNo);
    // Set by the routine when the answer is No, which is how its caller learns that the level is
    // still there.
    bool declined = false;
    modSharedPolygonFunctions::DeletePolygonLevel(*levels, "P", designs, *current->Layers(), declined);
    EXPECT_TRUE(declined);
    // Asking for value(0) gives an empty text when no question came, so the comparison fails with
    // a readable message instead of an index error.
    EXPECT_EQ(
        responder.promptTexts().value(0),
        QString("This polygon level is used by the ") + lists[n - 1] +
            " layer designs. If you only want to remove it from the layer you are looking at now, select "
            "(None) from the polygon layer list. If you want to proceed with the delete then the polygon "
            "layer will be permanently deleted from all layers. Do you wish to proceed?");
  }
}

// Walks through the three outcomes for a locked level: deletion refused, copy declined, copy made.
// The original and its two locks stay untouched throughout.
TEST_F(PolygonFrameTest, ALockedLevelCannotBeDeletedAndItsCopyIsOffered) {
  auto locked = MakeLevel("Survey", {{"u1", false}, {"u2", true}}, 2);
  locked->setZValue(3);
  kova::CurrentSession().Records().polygonLevels->AddExistingPolygonLevel(locked);
  // The list was filled before this level existed and still shows "(None)", so the refusal below
  // rests on the layer's own level and not on the entry shown.
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(locked);

  Button("cmdDeletePolygonLevel")->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{kLocked});
  EXPECT_TRUE(kova::CurrentSession().Records().polygonLevels->Contains("Survey"));

  // No to the copy offer: nothing changes.
  responder.clear();
  responder.queueMessage(forms::vbNo);
  Button("cmdEditSpaceDefinitions")->click();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(kLocked + " KOVA can create an exact copy"));
  EXPECT_EQ(kova::CurrentSession().Records().polygonLevels->Count(), 3);

  // Yes: the dialog offers the locked level as the base; the copy is editable.
  responder.clear();
  // This answers the copy offer. The design has one layer, so giving it the copy needs no second
  // answer.
  responder.queueMessage(forms::vbYes);
  WhenModal<frmNewPolygonLevel>([](frmNewPolygonLevel &dialog) {
    EXPECT_EQ(dialog.cmbPolygonLevels->Text(), "Survey");
    // The locked level stands last in the dialog's list of bases, although the frame's own list
    // leaves locked levels out.
    EXPECT_EQ(dialog.cmbPolygonLevels->ListIndex(), dialog.cmbPolygonLevels->ListCount() - 1);
    dialog.txtNewPolygonLevelName->setText("Survey copy");
    dialog.cmdOK_Click();
  });
  Button("cmdEditSpaceDefinitions")->click();
  ASSERT_TRUE(kova::CurrentSession().Records().polygonLevels->Contains("Survey copy"));
  const auto copy = kova::CurrentSession().Records().polygonLevels->Item("Survey copy");
  // The lock count is not copied; otherwise the copy could be edited no more than the original.
  // The Z value, the shapes and their exclusion are.
  EXPECT_FALSE(copy->Locked());
  EXPECT_EQ(copy->ZValue(), 3);
  ASSERT_EQ(copy->CollectionOfPolygonsAtThisLevel()->Count(), 2);
  // The shapes themselves must be new objects. Shared ones would let an edit of the copy change
  // the locked survey.
  EXPECT_NE(copy->CollectionOfPolygonsAtThisLevel()->Item("u1"),
            locked->CollectionOfPolygonsAtThisLevel()->Item("u1"));
  EXPECT_TRUE(copy->CollectionOfPolygonsAtThisLevel()->Item("u2")->Exclude());
  EXPECT_EQ(locked->NumberOfLocks(), 2);
  EXPECT_EQ(LevelOfLayer(1), copy.get());
  EXPECT_EQ(Combo()->Text(), "Survey copy");
  // Making the copy does not begin drawing; the button still offers it and needs another click.
  EXPECT_FALSE(gclsCanvasEvents->PolygonEditingIsOn());
  EXPECT_EQ(Button("cmdEditSpaceDefinitions")->text(), "Draw");
}

TEST_F(PolygonFrameTest, DrawAndDoneSwitchTheCanvasAndLetGoOfTheCurrentShape) {
  form.ctlAs<forms::FormsOptionButton>("optDrawingTools", 3)->SetValue(true);
  EXPECT_EQ(glDrawingTool, 3);
  glDrawingTool = 1; // changed elsewhere; Draw takes the selected tool again
  Button("cmdEditSpaceDefinitions")->click();
  EXPECT_TRUE(gclsCanvasEvents->PolygonEditingIsOn());
  EXPECT_EQ(glDrawingTool, 3);
  EXPECT_EQ(Button("cmdEditSpaceDefinitions")->text(), "Done");

  frmMap &map = frmTheMainForm::DefaultInstance().Map();
  // Two loaded elements join the one that is there from the start, making three. Done has to
  // unload both, bringing the count back to 1.
  map.Line1.Load(1);
  map.Line1.Load(2);
  map.shpCircle->SetVisible(true);
  // A shape half drawn when Done is pressed. Keeping it would let the next drawing go on from an
  // old shape.
  gclsCurrentPolygon = std::make_shared<clsPolygonStructure>();
  Button("cmdEditSpaceDefinitions")->click();
  EXPECT_FALSE(gclsCanvasEvents->PolygonEditingIsOn());
  EXPECT_EQ(Button("cmdEditSpaceDefinitions")->text(), "Draw");
  EXPECT_EQ(gclsCurrentPolygon, nullptr);
  EXPECT_EQ(map.Line1.Count(), 1);
  EXPECT_FALSE(map.shpCircle->Visible());

  // A tool option set from code while the combo-filling flag is set keeps the tool.
  gbSuppressClickEvent = true;
  form.ctlAs<forms::FormsOptionButton>("optDrawingTools", 2)->SetValue(true);
  gbSuppressClickEvent = false;
  EXPECT_EQ(glDrawingTool, 3);
}

TEST_F(PolygonFrameTest, ShowOnlyIncludedFiltersTheListAndSetsEveryShape) {
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(
      kova::CurrentSession().Records().polygonLevels->Item("Roads")); // both shapes excluded
  auto *check = form.ctlAs<forms::FormsCheckBox>("chkShowOnlyActivePolygons");
  check->SetValue(forms::vbChecked);
  EXPECT_TRUE(gbShowOnlyActivePolygons);
  EXPECT_EQ(Shapes()->count(), 0);
  // The check runs over all levels in the records, not just the layer's, because the box sets the
  // flag on shapes that are not listed too.
  for (const auto &level : *kova::CurrentSession().Records().polygonLevels)
    for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel())
      EXPECT_FALSE(shape->ShowAlways()) << shape->Name();
  check->SetValue(forms::vbUnchecked);
  EXPECT_FALSE(gbShowOnlyActivePolygons);
  EXPECT_EQ(Items(*Shapes()), (QStringList{"Main", "side"}));
  EXPECT_TRUE(kova::CurrentSession()
                  .Records()
                  .polygonLevels->Item("Ponds")
                  ->CollectionOfPolygonsAtThisLevel()
                  ->Item("pond b")
                  ->ShowAlways());
  // One redraw for checking the box and one for unchecking it.
  EXPECT_EQ(dispatcher.redraws, 2);
}

TEST_F(PolygonFrameTest, DoubleClickOpensTheShapeUnlessDrawingAndRefreshesByProjectKind) {
  std::vector<std::string> opened;
  // Plays an analyst who excludes the opened shape in the window, so the refill afterwards has
  // something to drop.
  dataWindow.open = [&](colLayer &, const std::string &name) {
    opened.push_back(name);
    kova::CurrentSession()
        .Records()
        .polygonLevels->Item("Ponds")
        ->CollectionOfPolygonsAtThisLevel()
        ->Item(name)
        ->setExclude(true);
  };
  ChooseLevel("Ponds");
  // Set directly and not through the check box, so the list keeps both shapes until the first
  // double click refills it.
  gbShowOnlyActivePolygons = true;
  struct Case {
    bool drawing;
    long kind;
    size_t opened;
    long inclusionRuns;
  } cases[] = {{true, 1, 0, 0}, {false, 2, 1, 0}, {false, 1, 2, 1}};
  // The opened counts run on. Drawing opens nothing; kind 2 opens and excludes "Pond A" without an
  // inclusion run; kind 1 then finds "pond b" in the first row and runs the inclusion once.
  for (const Case &c : cases) {
    ResetCalls();
    gclsCanvasEvents->setPolygonEditingIsOn(c.drawing);
    kova::CurrentSession().SetProjectKind(c.kind);
    Shapes()->setCurrentRow(0);
    // The name is copied before the double click, because the refill removes the list item it
    // comes from.
    const std::string first = Shapes()->item(0)->text().toStdString();
    form.lstPolygonsOnThisLayer_DblClick();
    ASSERT_EQ(opened.size(), c.opened);
    if (!c.drawing) {
      EXPECT_EQ(opened.back(), first);
      EXPECT_FALSE(Items(*Shapes()).contains(QString::fromStdString(first))); // refilled, excluded shape gone
    }
    EXPECT_EQ(core.inclusionRuns, c.inclusionRuns);
    EXPECT_EQ(dispatcher.redraws, c.drawing ? 0 : 1);
  }

  // The summary's list opens the shape too, but never recomputes the inclusion.
  ResetCalls();
  gbShowOnlyActivePolygons = false;
  auto *summary = form.ctlAs<QListWidget>("lstPolygonSummary");
  // The last argument turns the filter off. Both shapes are excluded by now, and a filtered list
  // would have no row 1 to open.
  modSharedPolygonFunctions::FillPolygonListBox(
      kova::CurrentSession().Records().polygonLevels->Item("Ponds").get(), *summary, false);
  summary->setCurrentRow(1);
  form.lstPolygonSummary_DblClick();
  EXPECT_EQ(opened.back(), "pond b");
  EXPECT_EQ(Items(*summary), (QStringList{"Pond A", "pond b"})); // refilled with every shape
  EXPECT_EQ(core.inclusionRuns, 0);
  EXPECT_EQ(dispatcher.redraws, 1);
}

// Covers the three ways through the rename: no level on the layer, a new caption after a refused
// empty one, and a cancelled dialog.
TEST_F(PolygonFrameTest, RenameWritesTheCaptionAndKeepsTheName) {
  form.cmdEditPolygonCaption_Click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"No polygon level to edit."});

  responder.clear();
  auto ponds = kova::CurrentSession().Records().polygonLevels->Item("Ponds");
  kova::CurrentSession().Records().layers->Item(1)->setPolygonLevel(ponds);
  WhenModal<frmEditPolygonNameCaption>([](frmEditPolygonNameCaption &dialog) {
    EXPECT_EQ(dialog.txtName->text(), "Ponds");
    dialog.txtName->clear();
    // An empty text brings a message and keeps the dialog open, so the script can correct it in
    // the same run. Closing here would leave the second OK without a dialog.
    dialog.cmdOK_Click(); // refused, stays open
    EXPECT_TRUE(dialog.isVisible());
    dialog.txtName->setText("North ponds");
    dialog.cmdOK_Click();
  });
  form.cmdEditPolygonCaption_Click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a valid name."});
  EXPECT_EQ(ponds->Caption(), "North ponds");
  // The collection finds levels by name, so a rename that touched the name would break look-ups
  // such as Item("Ponds").
  EXPECT_EQ(ponds->Name(), "Ponds");
  EXPECT_EQ(Label("lblPolygonSummary", 0), "North ponds (Fixed)");

  WhenModal<frmEditPolygonNameCaption>([](frmEditPolygonNameCaption &dialog) {
    dialog.txtName->setText("ignored");
    // The text was changed before closing, so the unchanged caption below shows that it is written
    // on OK and not while typing.
    dialog.close(); // the close box cancels
  });
  form.cmdEditPolygonCaption_Click();
  EXPECT_EQ(ponds->Caption(), "North ponds");
}

TEST_F(PolygonFrameTest, PolygonGroupHasTheDesignedPlacesAndTexts) {
  struct Place {
    const char *name;
    int index;
    double left, top;
  } places[] = {{"cmbPolygonLevels", -1, 90, 465},        {"cmdAddPolygonLevel", -1, 2835, 450},
                {"lstPolygonsOnThisLayer", -1, 90, 2205}, {"chkShowOnlyActivePolygons", -1, 90, 3750},
                {"optDrawingTools", 3, 105, 705},         {"lblPolygonSummary", 2, 30, 3120}};
  // An index of -1 stands for a control that is not part of an array; 2 or 3 picks that element of
  // one.
  for (const Place &p : places) {
    QWidget *w = form.ctl(p.name, p.index);
    // Stops at a missing control, since the position look-ups that follow need a real widget.
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(form.LeftTw(w), p.left) << p.name;
    EXPECT_EQ(form.TopTw(w), p.top) << p.name;
  }
  EXPECT_EQ(form.ctl("chkUseOnlySelectedData")->toolTip(),
            "Option to only use data selected within the polyong boundaries during estimation.");
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("optDrawingTools", 1)->Value());
  EXPECT_EQ(Shapes()->selectionMode(), QAbstractItemView::MultiSelection);
}

} // namespace

// Adds width and height to the positions checked above. The entries read name, index, left, top,
// width and height: the level list is at 90, 465 as before and measures 2520 by 315.
TEST_F(PolygonFrameTest, PolygonGroupControlsStandAtTheirDesignPlaceAndSize) {
  ExpectDesignPlaces(form, {{"SpaceDefinitionsFrame", -1, 50, 4100, 4200, 4185},
                            {"cmbPolygonLevels", -1, 90, 465, 2520, 315},
                            {"cmdEditSpaceDefinitions", -1, 2820, 1200, 960, 270},
                            {"lstPolygonsOnThisLayer", -1, 90, 2205, 2505, 1035},
                            {"pbxPolygonSummary", -1, 60, 240, 4140, 3465},
                            {"lstPolygonSummary", -1, 45, 1065, 2595, 2010}});
}
