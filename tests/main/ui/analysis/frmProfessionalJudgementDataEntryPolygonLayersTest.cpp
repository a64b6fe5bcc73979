// The "Polygon Layers" frame of the prior painting window: the level of the shown layer,
// for all layers when the analyst says so, adding and deleting levels, the shape list and
// the switch between painting and shape mode.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/ui/PolygonDataWindow.h"
#include "main/ui/frmNewPolygonLevel.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/ui/analysis/PaintingWindowTestSupport.h"

namespace {

// The tests change the window's controls and then read the level back from the layers themselves,
// so what the window shows and what a layer holds are checked separately.
class PolygonLayersTest : public PaintingWindowTest {
protected:
  std::shared_ptr<clsPolygonLevel> LevelOfLayer(long id) const { return layers->Item(id)->PolygonLevel(); }
  void Choose(frmProfessionalJudgementDataEntry &w, const QString &name) {
    w.cmbPolygonLevels->SetListIndex(w.cmbPolygonLevels->findText(name));
  }
};

TEST_F(PolygonLayersTest, AChosenLevelGoesToTheShownLayerOrToAllLayers) {
  // The fifth argument sets the second shape apart: with the included-only flag on, a level of
  // this make-up lists one shape instead of two.
  const auto areas = Level("Areas", {Rectangle(1, 1, 9, 9), Rectangle(11, 11, 19, 19, true)});
  struct Case {
    int answer;
    bool onSecondLayer;
  };
  // With No the level goes to layer 1 alone, with Yes to layers 1 and 2, so onSecondLayer is the
  // expected outcome for every check on the second layer.
  for (const Case c : {Case{forms::vbNo, false}, Case{forms::vbYes, true}}) {
    SCOPED_TRACE(c.answer);
    // The layers outlive each pass. Without this reset the Yes pass would open with "Areas"
    // already on layer 1 from the No pass.
    for (const auto &layer : *layers)
      layer->setPolygonLevel(nullptr);
    auto w = Open();
    responder.clear();
    // The answer must be waiting before the choice is made, because the question is asked while
    // the choice is being handled.
    responder.queueMessage(c.answer);
    Choose(*w, "Areas");
    ASSERT_EQ(responder.promptTexts(), QStringList{"Apply this polygon design to all current layers?"});
    EXPECT_EQ(LevelOfLayer(1), areas);
    EXPECT_EQ(LevelOfLayer(2) == areas, c.onSecondLayer);
    EXPECT_EQ(w->lstPolygonsOnThisLayer->count(), 2);
    EXPECT_TRUE(w->cmdEditSpaceDefinitions->isEnabled());
    EXPECT_TRUE(w->cmdDeletePolygonLevel->isEnabled());
    responder.clear();
    // List index 1 is the layer with id 2: the list counts from 0, the layer ids from 1. The level
    // list is set anew for that layer, and this must neither ask the question nor write to a
    // layer.
    w->cmbDepth->SetListIndex(1);
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << "a layer change asks nothing";
    EXPECT_EQ(w->cmbPolygonLevels->Text(), c.onSecondLayer ? "Areas" : "(None)") << "the shown layer's level";
    EXPECT_EQ(LevelOfLayer(2) == areas, c.onSecondLayer) << "the list's own choice assigns nothing";
  }
  // "(None)" with Yes takes the level off every layer.
  auto w = Open();
  // The last pass answered Yes, so both layers hold "Areas" here and index 0 is a real change from
  // it.
  responder.clear();
  responder.queueMessage(forms::vbYes);
  w->cmbPolygonLevels->SetListIndex(0);
  EXPECT_EQ(LevelOfLayer(1), nullptr);
  EXPECT_EQ(LevelOfLayer(2), nullptr);
  EXPECT_EQ(w->lstPolygonsOnThisLayer->count(), 0);
  EXPECT_FALSE(w->cmdEditSpaceDefinitions->isEnabled());
}

TEST_F(PolygonLayersTest, OpeningOnALayerWhoseLevelIsLockedLeavesTheLevelOnTheLayer) {
  const auto locked = Level("Survey Units", {Rectangle(1, 1, 9, 9)});
  // The lock has to be in place before the window opens, since the level list is checked as it
  // stands after opening.
  locked->setNumberOfLocks(1);
  for (const auto &layer : *layers)
    layer->setPolygonLevel(locked);
  auto w = Open();
  EXPECT_EQ(w->cmbPolygonLevels->Text(), "(None)") << "a locked level is not offered";
  // The list reads "(None)" while the layer still has its level. Writing the shown choice back to
  // the layer on opening would strip the level from a prior that was merely looked at.
  EXPECT_EQ(LevelOfLayer(1), locked) << "viewing the prior does not take it off";
  EXPECT_EQ(LevelOfLayer(2), locked);
  EXPECT_FALSE(w->cmdEditSpaceDefinitions->isEnabled()) << "and its shapes cannot be edited here";
  EXPECT_TRUE(w->cmbPolygonLevels->toolTip().contains("locked"));
}

TEST_F(PolygonLayersTest, AnAddedLevelIsChosenAtOnceAndTheApplyQuestionAsked) {
  auto w = Open();
  // The click on Add does not return until the modal dialog closes. The timer is therefore set
  // first: it fires inside the dialog's own event loop, finds the dialog as the active modal
  // widget, fills in the name and confirms.
  QTimer::singleShot(0, [] {
    auto *dialog = qobject_cast<frmNewPolygonLevel *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->txtNewPolygonLevelName->setText("Hot Spots");
    dialog->cmdOK_Click();
  });
  responder.clear();
  // No keeps the new level on the shown layer, which is why layer 2 is expected to have none
  // below.
  responder.queueMessage(forms::vbNo);
  w->cmdAddPolygonLevel_Click();
  ASSERT_TRUE(levels.Contains("Hot Spots"));
  EXPECT_EQ(w->cmbPolygonLevels->Text(), "Hot Spots");
  EXPECT_EQ(LevelOfLayer(1), levels.Item("Hot Spots"));
  EXPECT_EQ(LevelOfLayer(2), nullptr);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Apply this polygon design to all current layers?"});
}

// Losing the chosen level moves the list to "(None)", and that counts as a choice like one made by
// hand: the apply question follows, and Yes clears the second layer too.
TEST_F(PolygonLayersTest, DeletingTheChosenLevelLeavesNoneAndAsksTheApplyQuestionAgain) {
  const auto areas = Level("Areas", {Rectangle(1, 1, 9, 9)});
  for (const auto &layer : *layers)
    layer->setPolygonLevel(areas);
  auto w = Open();
  responder.clear();
  responder.queueMessage(forms::vbYes); // delete it
  responder.queueMessage(forms::vbYes); // and no level on any layer
  w->cmdDeletePolygonLevel_Click();
  EXPECT_FALSE(levels.Contains("Areas"));
  EXPECT_EQ(w->cmbPolygonLevels->Text(), "(None)");
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_EQ(responder.promptTexts()[1], "Apply this polygon design to all current layers?");
  EXPECT_EQ(LevelOfLayer(1), nullptr);
  EXPECT_EQ(LevelOfLayer(2), nullptr);
}

TEST_F(PolygonLayersTest, OnlyIncludedShapesChangesTheListAtOnceAndStartsUnchecked) {
  const auto areas = Level("Areas", {Rectangle(1, 1, 9, 9), Rectangle(11, 11, 19, 19, true)});
  for (const auto &layer : *layers)
    layer->setPolygonLevel(areas);
  // The window is built by hand here because the flag has to be set in the opening data before
  // loading, and the same data is passed to HandBack afterwards.
  frmProfessionalJudgementDataEntry w;
  auto opening = OpeningOf(stored);
  opening.showOnlyActivePolygons = true;
  w.LoadTheWindow(opening);
  EXPECT_EQ(w.chkShowOnlyActivePolygons->Value(), forms::vbUnchecked);
  EXPECT_EQ(w.lstPolygonsOnThisLayer->count(), 1) << "the list follows the flag handed in";
  // The box already stands at unchecked, so it goes through checked first to make the second call
  // a real change. The list then grows from 1 shape to 2.
  w.chkShowOnlyActivePolygons->SetValue(forms::vbChecked);
  w.chkShowOnlyActivePolygons->SetValue(forms::vbUnchecked);
  EXPECT_EQ(w.lstPolygonsOnThisLayer->count(), 2);
  // The flag went in as true and comes back false: HandBack writes the option as last set into the
  // data given to it.
  w.HandBack(opening);
  EXPECT_FALSE(opening.showOnlyActivePolygons);
}

// Takes the place of the real data window and keeps the names it is asked to show, in order, so a
// test can tell both that a call came and for which shape.
class RecordingDataWindow : public site::PolygonDataWindow {
public:
  void ShowPolygonStructureData(colLayer &, const std::string &name) override { shown.push_back(name); }
  std::vector<std::string> shown;
};

TEST_F(PolygonLayersTest, AShapeNameOpensItsDataWindowInPaintingModeOnly) {
  const auto areas = Level("Areas", {Rectangle(1, 1, 9, 9)});
  for (const auto &layer : *layers)
    layer->setPolygonLevel(areas);
  RecordingDataWindow dataWindow;
  // The setter returns the window registered before. It is put back at the end of the test because
  // dataWindow is a local object and must not stay registered after it is destroyed.
  site::PolygonDataWindow *previous = site::SetPolygonDataWindow(&dataWindow);
  auto w = Open();
  w->lstPolygonsOnThisLayer->setCurrentRow(0);
  // The same button turns shape mode on and, at the second click, off again. The row stays
  // selected throughout, so the mode alone decides whether the click on the list opens the data
  // window.
  w->cmdEditSpaceDefinitions_Click();
  w->lstPolygonsOnThisLayer_Click();
  EXPECT_TRUE(dataWindow.shown.empty()) << "shape mode";
  w->cmdEditSpaceDefinitions_Click();
  w->lstPolygonsOnThisLayer_Click();
  EXPECT_EQ(dataWindow.shown, (std::vector<std::string>{"Rectangle 1"}));
  site::SetPolygonDataWindow(previous);
}

TEST_F(PolygonLayersTest, EditSwitchesBetweenThePaintingAndTheShapeTools) {
  // The level may be empty, but the layers need one: with "(None)" the Edit button is disabled and
  // shape mode cannot be entered from it.
  const auto areas = Level("Areas", {});
  for (const auto &layer : *layers)
    layer->setPolygonLevel(areas);
  auto w = Open();
  w->cmdEditSpaceDefinitions_Click();
  EXPECT_EQ(w->cmdEditSpaceDefinitions->text(), "Done");
  for (const char *key : {"polygon", "ellipse", "rectangle"})
    EXPECT_TRUE(w->Toolbar1->Button(key)->isEnabled()) << key;
  for (const char *key : {"paintbrush", "paintbucket", "erase", "undopaint"})
    EXPECT_FALSE(w->Toolbar1->Button(key)->isEnabled()) << key;
  // These controls would change the layer, the level or the brush in the middle of shape editing.
  // The Edit button itself has to stay enabled, as it is also the way out of the mode.
  for (QWidget *control : std::initializer_list<QWidget *>{w->cmbDepth, w->cmbBrushSize, w->cmbPolygonLevels,
                                                           w->lstPolygonsOnThisLayer, w->cmdAddPolygonLevel,
                                                           w->cmdDeletePolygonLevel})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(w->cmdEditSpaceDefinitions->isEnabled());
  w->cmdEditSpaceDefinitions_Click();
  EXPECT_EQ(w->cmdEditSpaceDefinitions->text(), "Edit");
  EXPECT_FALSE(w->PolygonEditingIsOn());
  EXPECT_TRUE(w->Toolbar1->Button("paintbrush")->isEnabled());
  EXPECT_FALSE(w->Toolbar1->Button("polygon")->isEnabled());
}

} // namespace
