/*
 * Drives the main form's canvas commands, through RunCommand or a triggered menu action, and
 * checks what they leave behind: the polygons on the level, the kept copy, the global flags, the
 * prompts and the redraws. The fixture sets up a session with one layer and one square, and
 * registers a fake dispatcher and a fake modelling core whose counters show which work a command
 * started. The main form comes from DefaultInstance and many flags are global, so state that a
 * test changes there has to be put back by TearDown or by the test itself.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/ModalWindowCloser.h"

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmDataPlotRadius.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmFindLabel.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"

using namespace modGlobalVariables;

namespace {

// Compared as a whole with the recorded prompt, so the spaces at the ends of the joined pieces are
// part of the expected text.
const QString kNoLevel = "You can't paste your polygon here because you don't currently have a polygon level "
                         "assigned to this vertical "
                         "layer. It is unclear which polygon level you want to associate the newly pasted "
                         "polygon with. Please select or "
                         "create a new polygon level before pasting.";

// A dispatcher whose map has a known user scale, and that can fail its redraw.
class MapDispatcher : public PictureDispatcherFake {
public:
  // Width and height differ on purpose: a shift that mixed up the axes would give different
  // numbers in the paste tests.
  void MapScaleSize(double &width, double &height) const override {
    width = scaleWidth;
    height = scaleHeight;
  }
  // The base fake is called before the failure is raised, so a redraw that fails still counts; the
  // 3D view test relies on this when it expects a count of 2 after a failed second redraw. The
  // viewer is left as it was in that case.
  void MasterGraphControl() override {
    PictureDispatcherFake::MasterGraphControl();
    if (failRedraw)
      vbrt::Raise(5, "The redraw failed.");
    // A picture that has a 3D form puts the viewer in front while the 3D view is on.
    if (showsThe3DViewer)
      showsThe3DViewer->setVisible(gbShowPicturesIn3D);
  }
  // Not owned. Null stands for a picture with only a 2D form; otherwise it points to the viewer on
  // the form's map, which each redraw then shows or hides.
  QWidget *showsThe3DViewer = nullptr;
  double scaleWidth = 200;
  double scaleHeight = 80;
  bool failRedraw = false;
};

// Builds a closed 10 by 10 square with its sides numbered from 1. Side i runs from corners[i - 1]
// to corners[i], and the fifth corner repeats the first to close the shape. Side 3, for example,
// is the upper one, from (10, 10) to (0, 10), which the vertex insertion test clicks.
std::shared_ptr<clsPolygonStructure> Square(const std::string &name) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setName(name);
  shape->setStyle(1);
  shape->SetNumberOfLinesUpFront(4);
  const double corners[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  for (long i = 1; i <= 4; ++i) {
    shape->setFirstX(i, corners[i - 1][0]);
    shape->setFirstY(i, corners[i - 1][1]);
    shape->setSecondX(i, corners[i][0]);
    shape->setSecondY(i, corners[i][1]);
  }
  return shape;
}

// The dispatcher and the core are members whose addresses are registered globally, so they must be
// unregistered before the fixture is destroyed.
class CanvasCommandsTest : public ::testing::Test {
protected:
  // Also called by hand for each case of the menu item test, so it has to give a fresh start every
  // time: a new level holding just the square "X", which the expected polygon counts of 1 and 2
  // depend on.
  void SetUp() override {
    CreateGlobalObjects();
    level = std::make_shared<clsPolygonLevel>();
    level->setName("Ponds");
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(Square("X"));
    auto layer = std::make_shared<clslayer>();
    layer->setZOrder(1);
    layer->setZMaximum(5);
    layer->setPolygonLevel(level);
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    kova::CurrentSession().Records().layers->AddExistingLayer(layer);
    kova::CurrentSession().Records().layers->setCurrentLayerID(1);
    // The selected polygon is taken from the level's own collection, so a copy command has to
    // produce a different object to count as a clone.
    gclsCurrentPolygon = level->CollectionOfPolygonsAtThisLevel()->Item("X");
    // Under this content a paste recomputes the inclusions; the test that switches to 11 checks
    // that the step is then skipped.
    glPictureContent = 8;
    kova::CurrentSession().SetCurrentContaminant(1);
    // The key matches the current contaminant number set just before. A number without an entry
    // here, such as 7, makes the inclusion step fail.
    kova::CurrentSession().Records().geospatialParameters->Add("1",
                                                               std::make_shared<clsGeospatialParameters>());
    gbShowOnlyActivePolygons = false;
    plot::SetPictureDispatcher(&dispatcher);
    model::SetModellingCore(&core);
    // The fake's picture has a 3D form unless a test says otherwise.
    dispatcher.showsThe3DViewer = frame.Map().Oxel3D1;
  }
  // Takes back the pointers to the fixture's members before these die, and switches the 3D view
  // off, because the check mark and the flag outlive the test and would reverse the next toggle.
  void TearDown() override {
    plot::SetPictureDispatcher(nullptr);
    model::SetModellingCore(nullptr);
    frame.mnuViewMorvel->setChecked(false);
    gbShowPicturesIn3D = false;
  }
  // Reads the names from the list widget in row order, so a test can tell that the step form
  // followed a paste and not just the collection behind it.
  QStringList SiteStepPolygonNames() const {
    QStringList names;
    auto *list = gcolStepForms->Item("23")->ctlAs<QListWidget>("lstPolygonsOnThisLayer");
    for (int i = 0; i < list->count(); ++i)
      names << list->item(i)->text();
    return names;
  }

  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // Declared before the scope that refers to it: members are destroyed in reverse order, so the
  // scope ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  MapDispatcher dispatcher;
  ModellingCoreFake core;
  std::shared_ptr<clsPolygonLevel> level;
};

TEST_F(CanvasCommandsTest, CopyTakesACloneOfTheSelectedPolygonAndKeepsItWithoutASelection) {
  frame.RunCommand("CopyPolygonMenu");
  ASSERT_TRUE(gclsCopiedPolygon);
  EXPECT_NE(gclsCopiedPolygon, gclsCurrentPolygon);
  EXPECT_EQ(gclsCopiedPolygon->Name(), "X");
  EXPECT_EQ(gclsCopiedPolygon->SecondX(1), 10);
  const auto copy = gclsCopiedPolygon;
  // Copying with nothing selected must leave the earlier copy in place, as the same object, rather
  // than clear or clone it.
  gclsCurrentPolygon.reset();
  frame.RunCommand("CopyPolygonMenu");
  EXPECT_EQ(gclsCopiedPolygon, copy);
}

TEST_F(CanvasCommandsTest, TwoPastesOfOneCopyAddRenamedPolygonsEachShiftedAFurtherFivePercent) {
  frame.RunCommand("CopyPolygonMenu");
  frame.RunCommand("PastePolygonMenu");
  frame.RunCommand("PastePolygonMenu");
  const auto &shapes = *level->CollectionOfPolygonsAtThisLevel();
  ASSERT_EQ(shapes.Count(), 3);
  // The second name builds on the first pasted name, not on "X" again, so the kept copy has to
  // carry its new name and position on to the next paste.
  EXPECT_EQ(shapes.Item(2)->Name(), "X 1");
  EXPECT_EQ(shapes.Item(3)->Name(), "X 1 1");
  // 5 % of a map 200 wide and 80 high: 10 across and 4 up per paste, both ends of every side.
  for (long k = 1; k <= 2; ++k) {
    // Item 1 is the original, so paste k sits at k + 1. The corner at x = 10 is expected at 20
    // after the first paste and at 30 after the second.
    const auto &pasted = shapes.Item(k + 1);
    SCOPED_TRACE(pasted->Name());
    for (long i = 1; i <= 4; ++i) {
      EXPECT_DOUBLE_EQ(pasted->FirstX(i), shapes.Item(1)->FirstX(i) + 10.0 * k);
      EXPECT_DOUBLE_EQ(pasted->SecondX(i), shapes.Item(1)->SecondX(i) + 10.0 * k);
      EXPECT_DOUBLE_EQ(pasted->FirstY(i), shapes.Item(1)->FirstY(i) + 4.0 * k);
      EXPECT_DOUBLE_EQ(pasted->SecondY(i), shapes.Item(1)->SecondY(i) + 4.0 * k);
    }
  }
  // The kept copy is a separate object from every pasted one.
  EXPECT_NE(gclsCopiedPolygon, shapes.Item(2));
  EXPECT_NE(gclsCopiedPolygon, shapes.Item(3));
  EXPECT_EQ(SiteStepPolygonNames(), (QStringList{"X", "X 1", "X 1 1"}));
  EXPECT_EQ(core.inclusionRuns, 2);
  EXPECT_EQ(core.lastInclusionContent, 8);
  EXPECT_EQ(dispatcher.redraws, 2);
  EXPECT_TRUE(responder.prompts().empty());
}

// An ellipse is stored as a single line whose first point is the centre, while the second pair is
// not a position. Shifting both pairs, as for a square, would turn (8, 6) into (18, 10).
TEST_F(CanvasCommandsTest, PastingAnEllipseMovesOnlyItsCentre) {
  auto ellipse = std::make_shared<clsPolygonStructure>();
  ellipse->setName("E");
  ellipse->setStyle(2);
  ellipse->SetNumberOfLinesUpFront(1);
  ellipse->setFirstX(1, 50);
  ellipse->setFirstY(1, 60);
  ellipse->setSecondX(1, 8);
  ellipse->setSecondY(1, 6);
  // Set directly, since the copy command would take the selected square instead.
  gclsCopiedPolygon = ellipse;
  frame.RunCommand("PastePolygonMenu");
  // The lookup works by the unchanged name because the level has no other "E"; the added " 1" is
  // seen when a polygon of that name is already there.
  const auto &pasted = level->CollectionOfPolygonsAtThisLevel()->Item("E");
  EXPECT_DOUBLE_EQ(pasted->FirstX(1), 60);
  EXPECT_DOUBLE_EQ(pasted->FirstY(1), 64);
  EXPECT_DOUBLE_EQ(pasted->SecondX(1), 8);
  EXPECT_DOUBLE_EQ(pasted->SecondY(1), 6);
}

TEST_F(CanvasCommandsTest, PastingOnALayerWithoutPolygonLevelSaysSoAndChangesNothing) {
  frame.RunCommand("CopyPolygonMenu");
  const auto copy = gclsCopiedPolygon;
  // Only the layer lets go of the level; the fixture still holds it, so its polygon count can be
  // checked after the refusal.
  kova::CurrentSession().Records().layers->CurrentLayer()->setPolygonLevel(nullptr);
  frame.RunCommand("PastePolygonMenu");
  EXPECT_EQ(responder.promptTexts(), QStringList{kNoLevel});
  EXPECT_EQ(gclsCopiedPolygon, copy);
  // Shows that the copy was not shifted before the refusal: one shift would have moved this corner
  // from 10 to 20.
  EXPECT_EQ(gclsCopiedPolygon->FirstX(2), 10);
  EXPECT_EQ(level->CollectionOfPolygonsAtThisLevel()->Count(), 1);
  EXPECT_EQ(dispatcher.redraws, 0);
}

TEST_F(CanvasCommandsTest, PastingOnTheContentWithoutInclusionsSkipsTheirRecomputation) {
  glPictureContent = 11;
  frame.RunCommand("CopyPolygonMenu");
  frame.RunCommand("PastePolygonMenu");
  EXPECT_EQ(core.inclusionRuns, 0);
  // The polygon is still added and drawn; only the inclusion step depends on the content.
  EXPECT_EQ(level->CollectionOfPolygonsAtThisLevel()->Count(), 2);
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(CanvasCommandsTest, AFailedInclusionIsToldWhileThePastedPolygonStays) {
  kova::CurrentSession().SetCurrentContaminant(7); // no estimation settings under this number
  frame.RunCommand("CopyPolygonMenu");
  frame.RunCommand("PastePolygonMenu");
  // The failure leads to exactly one prompt and stops neither the addition of the polygon nor the
  // redraw.
  EXPECT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(core.inclusionRuns, 0);
  EXPECT_EQ(level->CollectionOfPolygonsAtThisLevel()->Count(), 2);
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(CanvasCommandsTest, PastingLetsGoOfTheEditedPolygonsMarks) {
  frmMap &map = frame.Map();
  // Loading element 1 next to the template at index 0 gives two handles, so a count of 1
  // afterwards means that only the template is left.
  map.VertexCircle.Load(1);
  map.shpCircle->SetVisible(true);
  gbPolygonIsBeingEdited = true;
  frame.RunCommand("CopyPolygonMenu");
  frame.RunCommand("PastePolygonMenu");
  EXPECT_EQ(map.VertexCircle.Count(), 1);
  EXPECT_FALSE(map.shpCircle->Visible());
  EXPECT_FALSE(gbPolygonIsBeingEdited);
}

TEST_F(CanvasCommandsTest, UnloadingThePolygonRemovesItsDrawingShapes) {
  frmMap &map = frame.Map();
  map.Line1.SetVisible(0, true);
  map.Line1.Load(1);
  map.Line1.Load(2);
  map.shpCircle->SetVisible(true);
  frame.UnloadThePolygon();
  EXPECT_EQ(map.Line1.Count(), 1);
  EXPECT_FALSE(map.Line1.Item(0).visible);
  EXPECT_FALSE(map.shpCircle->Visible());
}

// Choosing the checkable menu item: it inverts its check mark, then runs its command.
void ChooseThreeDView(frmTheMainForm &frame) {
  frame.mnuViewMorvel->setChecked(!frame.mnuViewMorvel->isChecked());
  frame.RunCommand("mnuViewMorvel");
}

TEST_F(CanvasCommandsTest, ThreeDViewFollowsItsCheckMarkAndRedraws) {
  ChooseThreeDView(frame);
  EXPECT_TRUE(frame.mnuViewMorvel->isChecked());
  EXPECT_TRUE(gbShowPicturesIn3D);
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_TRUE(responder.prompts().empty());
  // Switching off while the redraw fails still leaves the 2D view in force, silently.
  dispatcher.failRedraw = true;
  ChooseThreeDView(frame);
  EXPECT_FALSE(frame.mnuViewMorvel->isChecked());
  EXPECT_FALSE(gbShowPicturesIn3D);
  EXPECT_EQ(dispatcher.redraws, 2);
  EXPECT_TRUE(responder.prompts().empty());
}

// A picture with only a 2D form (a prior's or a design's map, a graph) stays on the canvas:
// the tick stays for the next picture, and the analyst is told why nothing changed; with no
// picture shown there is nothing to tell.
TEST_F(CanvasCommandsTest, ThreeDViewOnAPictureWithout3DSaysWhyItStaysIn2D) {
  dispatcher.showsThe3DViewer = nullptr;
  // The viewer belongs to the shared form and may still be visible from an earlier test, which
  // would not fit a picture without a 3D form.
  if (frame.Map().Oxel3D1)
    frame.Map().Oxel3D1->hide();
  for (const bool nullPicture : {false, true}) {
    SCOPED_TRACE(nullPicture);
    responder.clear();
    gbNullPictureShown = nullPicture;
    ChooseThreeDView(frame);
    EXPECT_TRUE(frame.mnuViewMorvel->isChecked());
    EXPECT_TRUE(gbShowPicturesIn3D);
    EXPECT_EQ(responder.promptTexts().filter("has no 3D view").size(), nullPicture ? 0 : 1)
        << responder.promptTexts().join("|").toStdString();
    // Choosing the item again switches the view off, so the next pass starts unchecked; otherwise
    // its first choice would turn the view off instead of on.
    ChooseThreeDView(frame);
    EXPECT_FALSE(gbShowPicturesIn3D);
  }
  // TearDown does not reset this flag.
  gbNullPictureShown = false;
}

TEST_F(CanvasCommandsTest, CircleRadiusShowsTheDialogThenRedraws) {
  bool shown = false;
  // Has to be queued before the command runs: the modal dialog blocks RunCommand, and the timer
  // fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<frmDataPlotRadius *>(QApplication::activeModalWidget());
    shown = dialog != nullptr;
    if (dialog) {
      // Checked while the dialog is still open, which proves that the redraw comes after it
      // closes. The dialog is rejected, so the one redraw expected below happens even without
      // accepting a radius.
      EXPECT_EQ(dispatcher.redraws, 0);
      dialog->reject();
    }
  });
  frame.RunCommand("SetCircleRadiusMenu");
  EXPECT_TRUE(shown);
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(CanvasCommandsTest, SearchLabelsNeedsPlottedLabels) {
  for (const char *field : {"", "(None)"}) {
    responder.clear();
    kova::CurrentSession().Records().queryParameters->setLabelField(field);
    // The search form may not exist yet, or may be left over from earlier use. Hiding it first
    // means that a visible form afterwards was shown by this command.
    if (gfrmFindLabel)
      gfrmFindLabel->hide();
    frame.RunCommand("mnuSearchLabels");
    EXPECT_EQ(responder.promptTexts(), QStringList{"You currently have no labels plotted."}) << field;
    EXPECT_TRUE(!gfrmFindLabel || gfrmFindLabel->isHidden()) << field;
  }
  responder.clear();
  kova::CurrentSession().Records().queryParameters->setLabelField("Station");
  frame.RunCommand("mnuSearchLabels");
  EXPECT_TRUE(responder.prompts().empty());
  ASSERT_TRUE(gfrmFindLabel);
  EXPECT_FALSE(gfrmFindLabel->isHidden());
  // The form is held by a global and outlives the test, so it is hidden again.
  gfrmFindLabel->hide();
}

TEST_F(CanvasCommandsTest, PolygonEditToolPreparesOrLeavesTheCanvas) {
  frmMap &map = frame.Map();
  for (PlotCanvasItem *band : {map.XShiftLine, map.YShiftLine, map.TraceLine})
    band->SetVisible(true);
  // All start as true so that each reset by the call can be seen; the call changes the caller's
  // own variables.
  bool on = true, drawing = true, editing = true, shifting = true;
  frame.PolygonEditTool(on, drawing, editing, shifting);
  EXPECT_FALSE(drawing);
  EXPECT_FALSE(editing);
  EXPECT_FALSE(shifting);
  for (PlotCanvasItem *band : {map.XShiftLine, map.YShiftLine, map.TraceLine})
    EXPECT_FALSE(band->Visible());
  EXPECT_EQ(map.GraphicsPictureBox->cursor().shape(), Qt::CrossCursor);

  map.VertexCircle.Load(1);
  map.Line1.SetVisible(0, true);
  on = false;
  // Set again because entering the tool has just cleared it; without this the check that leaving
  // keeps the shift state would prove nothing.
  shifting = true;
  frame.PolygonEditTool(on, drawing, editing, shifting);
  EXPECT_TRUE(shifting) << "leaving the tool keeps the shift state";
  EXPECT_EQ(map.VertexCircle.Count(), 1);
  EXPECT_FALSE(map.Line1.Item(0).visible);
  EXPECT_EQ(map.GraphicsPictureBox->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CanvasCommandsTest, InsertAVertexSplitsTheRightClickedSideAtItsPointNearestTheClick) {
  frmMap &map = frame.Map();
  map.GraphicsPictureBox->resize(400, 400);
  // Puts the 10 by 10 square inside the box with a margin on every side, with y growing upwards.
  // With 20 units over 400 pixels, a click 0.2 above the upper side is about 4 pixels away from
  // it.
  map.GraphicsPictureBox->Scale(-5, 15, 20, -5);
  glPictureContent = 1;
  kova::CurrentSession().SetProjectFileName("site.kvd");
  gclsCanvasEvents->setPolygonEditingIsOn(true);
  gbPolygonIsBeingEdited = true;
  const std::shared_ptr<clsPolygonStructure> square = gclsCurrentPolygon;
  // Draws the handles and side lines that the polygon would have while being edited, before the
  // click is simulated.
  map.SetTheVertices(*square);
  map.SetPolygonLines(*square);
  QAction *insert = frame.MenuItem("InsertAVertexMenu");
  ASSERT_TRUE(insert);
  // A right click just above the upper side, off its handles, opens the polygon menu there.
  map.GraphicsPictureBox_MouseDown(2, 0, 4, 10.2);
  frame.PolygonMenu->hide();
  ASSERT_TRUE(insert->isEnabled());
  insert->trigger();
  // Side 3 ran from (10, 10) to (0, 10). It now ends at (4, 10), a new side 4 goes on from there
  // to (0, 10), and the former side 4 becomes side 5.
  ASSERT_EQ(square->NumberOfLines(), 5);
  EXPECT_DOUBLE_EQ(square->FirstX(4), 4) << "the new vertex follows the upper side's first corner";
  EXPECT_DOUBLE_EQ(square->FirstY(4), 10) << "on the side, not where the pointer was";
  EXPECT_DOUBLE_EQ(square->FirstX(3), 10);
  EXPECT_DOUBLE_EQ(square->FirstX(5), 0);
  EXPECT_DOUBLE_EQ(square->SecondX(3), 4);
  EXPECT_EQ(map.VertexCircle.Count(), 6) << "a handle for each vertex and the template";
  EXPECT_DOUBLE_EQ(map.Line1.Item(3).x2, 4);
  EXPECT_DOUBLE_EQ(map.Line1.Item(4).x1, 4);
  EXPECT_EQ(glVertexInsertionLine, -1) << "the request is used up";

  // A right click inside the shape, away from its sides, offers no vertex.
  map.GraphicsPictureBox_MouseDown(2, 0, 5, 5);
  frame.PolygonMenu->hide();
  EXPECT_FALSE(insert->isEnabled());
  // The map and these settings are shared with later tests and TearDown leaves them alone, so the
  // drawn shapes, the editing flag and the project name are put back here.
  map.RemoveVertexMarkers();
  map.RemoveTemporaryShapeSegments();
  gbPolygonIsBeingEdited = false;
  kova::CurrentSession().SetProjectFileName("");
}

// Each menu item, chosen as the analyst chooses it, runs its own command: what the command
// leaves behind tells them apart, so an item wired to another item's command shows.
TEST_F(CanvasCommandsTest, EachMenuItemRunsItsOwnCommand) {
  // The order of the fields matters, because the table below fills them by position.
  struct Outcome {
    long redraws = 0;
    QStringList told;
    QStringList windows;
    bool copyIsANewClone = false;
    int polygonsOnTheLevel = 0;
    bool threeD = false;
  };
  struct Case {
    const char *item;
    Outcome expected;
  };
  const Case cases[] = {
      {"SetCircleRadiusMenu", {1, {}, {"Set Plot Radius"}, false, 1, false}},
      {"mnuSearchLabels", {0, {"You currently have no labels plotted."}, {}, false, 1, false}},
      {"CopyPolygonMenu", {0, {}, {}, true, 1, false}},
      {"PastePolygonMenu", {1, {}, {}, false, 2, false}},
      {"mnuViewMorvel", {1, {}, {}, false, 1, true}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.item);
    SetUp();
    // With this label field the search item answers with a prompt instead of opening its form,
    // which gives it a trace of its own.
    kova::CurrentSession().Records().queryParameters->setLabelField("(None)");
    // Named differently from the selected "X", so the copy item is recognised by a kept copy that
    // is both a new object and bears the selected polygon's name.
    const auto copied = Square("Y");
    gclsCopiedPolygon = copied;
    responder.clear();
    // Must exist before the trigger, since an item that opens a modal window would otherwise block
    // there. The optional lets it end right after the trigger, once its titles have been copied
    // out.
    std::optional<kova::test::ModalWindowCloser> closer(std::in_place);
    // The dispatcher lives through the whole loop and its count keeps growing, so each case is
    // measured as a difference.
    const long redraws = dispatcher.redraws;
    QAction *item = frame.MenuItem(c.item);
    ASSERT_TRUE(item);
    // A disabled QAction ignores trigger(), and the item's state may depend on earlier canvas use.
    item->setEnabled(true);
    item->trigger();
    const QStringList windows = closer->titles;
    closer.reset();
    Outcome seen;
    seen.redraws = dispatcher.redraws - redraws;
    seen.told = responder.promptTexts();
    seen.windows = windows;
    seen.copyIsANewClone = gclsCopiedPolygon && gclsCopiedPolygon != copied &&
                           gclsCopiedPolygon->Name() == gclsCurrentPolygon->Name();
    seen.polygonsOnTheLevel = static_cast<int>(level->CollectionOfPolygonsAtThisLevel()->Count());
    seen.threeD = gbShowPicturesIn3D;
    EXPECT_EQ(seen.redraws, c.expected.redraws);
    EXPECT_EQ(seen.told, c.expected.told);
    EXPECT_EQ(seen.windows, c.expected.windows);
    EXPECT_EQ(seen.copyIsANewClone, c.expected.copyIsANewClone);
    EXPECT_EQ(seen.polygonsOnTheLevel, c.expected.polygonsOnTheLevel);
    EXPECT_EQ(seen.threeD, c.expected.threeD);
    // Run after every case so that the 3D flag and check mark do not carry over; the next pass
    // registers the fakes again in SetUp.
    TearDown();
  }
}

} // namespace
