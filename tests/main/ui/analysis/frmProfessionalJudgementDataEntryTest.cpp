// The prior painting window: what it shows when it opens and hands back when it closes,
// brush strokes, the eraser, the bucket and the polygon fill, the undo of the last presses,
// the value classes, and the save of "Done", "Cancel" and the close box.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsLegend.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/analysis/frmBetaDistributionChoices.h"
#include "main/ui/plot/PlotCanvas.h"
#include "main/ui/plot/PlotCanvasItem.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/VbColor.h"
#include "tests/main/ui/analysis/PaintingWindowTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

using Lines = std::vector<std::string>;
using Table = std::vector<std::vector<std::string>>;

// The centre of block (column, row) of the test grid.
double X(long column) {
  // Columns and rows count from 1 and a block is 10 map units wide and high, so column 1 has its
  // centre at 5 and column 5 at 45. The grid of 5 columns and 4 rows thus spans 0 to 50 by 0 to
  // 40.
  return 10.0 * static_cast<double>(column) - 5;
}
// Rows count northwards: row 1 is the southern edge of the map, with its centre at 5, and row 4
// the northern one, at 35.
double Y(long row) {
  return 10.0 * static_cast<double>(row) - 5;
}

// Calls the handler directly with map units, so no Qt mouse event or conversion from pixels takes
// part. The handler takes floats, which hold the coordinates used here closely enough to stay in
// their block.
void Press(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
  w.pbxProfessionalJudgementEntry_MouseDown(button, 0, static_cast<float>(x), static_cast<float>(y));
}
// Button 0 stands for a move with no button held; the preview test uses it to shift the pointer
// without painting.
void Move(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
  w.pbxProfessionalJudgementEntry_MouseMove(button, 0, static_cast<float>(x), static_cast<float>(y));
}
void Release(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
  w.pbxProfessionalJudgementEntry_MouseUp(button, 0, static_cast<float>(x), static_cast<float>(y));
}
// The release is needed even for a single block: until it comes the stroke goes on, and a later
// Move would paint too.
void Click(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
  Press(w, x, y, button);
  Release(w, x, y, button);
}

// Panels count from 1, the list of labels from 0. Only direct children are taken, so a label
// nested deeper cannot shift the numbering. A panel number past the last label would read outside
// the list.
QString StatusPanel(frmProfessionalJudgementDataEntry &w, int panel) {
  return w.StatusBar1->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)[panel - 1]->text();
}

TEST_F(PaintingWindowTest, OpeningShowsTheLayersClassesAndPaintingTools) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), "Professional Judgement");
  ASSERT_EQ(w->cmbDepth->ListCount(), 2);
  EXPECT_EQ(w->cmbDepth->List(0), "Z = 0");
  EXPECT_EQ(w->cmbDepth->List(1), "0 <= Z < 2.5");
  EXPECT_EQ(w->cmbDepth->ListIndex(), 0);
  EXPECT_EQ(w->CurrentLayerID(), 1) << "the first layer is shown";
  EXPECT_EQ(w->cmbBrushSize->ListCount(), 3);
  EXPECT_EQ(w->cmbBrushSize->Text(), "Small");
  EXPECT_TRUE(w->optProbabilityChoice[4]->Value());
  EXPECT_EQ(w->CurrentProbabilityIndex(), 4);
  // Entry 0 is a filler, so that an index is the class number itself, 1 to 7.
  const char *captions[] = {"", "0", ".1", ".33", ".5", ".67", ".9", "1"};
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(w->optProbabilityChoice[i]->text(), captions[i]) << i;
  // A colour number holds red in its lowest byte, then green, then blue: 33023 = 128 * 256 + 255,
  // that is red 255, green 128, blue 0.
  EXPECT_EQ(w->lblColor[6]->property("colour").toLongLong(), 33023) << "orange";
  for (const char *key : {"paintbrush", "paintbucket", "erase"})
    EXPECT_TRUE(w->Toolbar1->Button(key)->isEnabled()) << key;
  // Undo has nothing to take back in a fresh window; the first press switches it on, as the next
  // test shows.
  for (const char *key : {"polygon", "ellipse", "rectangle", "undopaint"})
    EXPECT_FALSE(w->Toolbar1->Button(key)->isEnabled()) << key;
  EXPECT_EQ(w->cmbPolygonLevels->List(0), "(None)");
  EXPECT_FALSE(w->cmdEditSpaceDefinitions->isEnabled());
  EXPECT_FALSE(w->cmdDeletePolygonLevel->isEnabled());
  EXPECT_EQ(w->ClassGrid(), stored);

  frmProfessionalJudgementDataEntry::Opening back = OpeningOf(stored);
  // The list counts from 0 and the layer IDs from 1, so entry 1 is layer 2.
  w->cmbDepth->SetListIndex(1);
  w->HandBack(back);
  EXPECT_EQ(layers->CurrentLayerID(), 2) << "the layer current before opening";
  // Compares the record itself and not its values: as long as the defaults are not restored, the
  // window hands back the very object it was given.
  EXPECT_EQ(back.alphaAndBeta, classes);
}

TEST_F(PaintingWindowTest, APressPaintsTheBrushsBlocksOnTheCanvasAndInTheGrid) {
  auto w = Open();
  w->cmbBrushSize->SetListIndex(1); // three by three
  w->optProbabilityChoice[7]->SetValue(true);
  Click(*w, X(3), Y(2));
  // Picture gives the northern row first, so the last string is row 1. The brush of three by three
  // around column 3, row 2 covers columns 2 to 4 of rows 1 to 3, which are the last three strings.
  EXPECT_EQ(Picture(w->ClassGrid(), 1), (Lines{"44444", "47774", "47774", "47774"}));
  // A press changes the layer shown only.
  EXPECT_EQ(Picture(w->ClassGrid(), 2), (Lines{"44444", "44444", "44444", "44444"}));
  // The canvas shows the painted class's colour there, the old one beside.
  EXPECT_EQ(w->pbxProfessionalJudgementEntry->Point(X(3), Y(2)), forms::RGBColor(255, 0, 0));
  EXPECT_EQ(w->pbxProfessionalJudgementEntry->Point(X(5), Y(4)), forms::RGBColor(0, 255, 0));
  EXPECT_TRUE(w->Toolbar1->Button("undopaint")->isEnabled());
  // Undoing puts back the grid as it was before the press and uses up its copy. As there was one
  // press, the button goes off again and the canvas has to be drawn anew.
  w->Toolbar1_ButtonClick("undopaint");
  EXPECT_EQ(w->ClassGrid(), stored);
  EXPECT_FALSE(w->Toolbar1->Button("undopaint")->isEnabled()) << "no copy left";
  EXPECT_EQ(w->pbxProfessionalJudgementEntry->Point(X(3), Y(2)), forms::RGBColor(0, 255, 0)) << "redrawn";
}

TEST_F(PaintingWindowTest, AStrokePaintsWhereItPassesAndNothingOutsideTheGrid) {
  auto w = Open();
  w->optProbabilityChoice[1]->SetValue(true);
  // The small brush paints one block at a time, so each block in the expected picture can be
  // traced to one pointer position.
  Press(*w, X(1), Y(1));
  Move(*w, X(2), Y(1));
  Move(*w, X(2), Y(2));
  Move(*w, 60, Y(2));      // outside the grid
  Move(*w, X(4), Y(3), 0); // no button: a stroke ends at the release only
  Release(*w, X(4), Y(3));
  // Comes after the release, so block (5, 4) must keep class 4, although the status bar still
  // follows the pointer.
  Move(*w, X(5), Y(4));
  // From the last string upwards: columns 1 and 2 of row 1, column 2 of row 2 and column 4 of row
  // 3. The point at 60 lies east of the grid's edge at 50 and leaves no mark.
  EXPECT_EQ(Picture(w->ClassGrid(), 1), (Lines{"44444", "44414", "41444", "11444"}));
  EXPECT_EQ(w->UndoStore().NumberOfUndos(), 1) << "one stroke, one copy";
  EXPECT_EQ(StatusPanel(*w, 1), "(45,35)") << "the pointer in map units";
}

TEST_F(PaintingWindowTest, TheBrushPreviewCoversTheBrushOrIsHiddenOutsideTheGrid) {
  auto w = Open();
  struct Case {
    int brush;
    double x, y;
    bool shown;
    double left, top, width, height;
  };
  // Top is the northern edge of the last row covered; the preview keeps its size at the
  // edges while the painted blocks are cut.
  const Case cases[] = {
      {0, X(2), Y(3), true, 10, 30, 10, 10}, {1, X(1), Y(1), true, 0, 20, 30, 30},
      {2, X(5), Y(4), true, 20, 40, 40, 40}, {2, X(1), Y(1), true, 0, 40, 40, 40},
      {1, 51, Y(1), false, 0, 0, 0, 0},
  };
  // Brush 0 at (2, 3) covers one block, whose left edge is 10 and northern edge 30. Brush 1 at (1,
  // 1) would begin a column west of the grid: its left is held at 0, the last row covered is row
  // 2, so the top is 20, and the size stays 30 by 30. The point at 51 is just past the eastern
  // edge.
  for (const Case &c : cases) {
    w->cmbBrushSize->SetListIndex(c.brush);
    // With no button held and no press before it, the move shifts the preview and paints nothing,
    // so one window serves all the cases.
    Move(*w, c.x, c.y, 0);
    const PlotCanvasItem &preview = *w->shpProbabilityBrush;
    EXPECT_EQ(preview.Visible(), c.shown) << c.brush << " " << c.x;
    // A hidden preview has no position worth checking; the zeros in its case are fillers.
    if (!c.shown)
      continue;
    EXPECT_DOUBLE_EQ(preview.Left(), c.left);
    EXPECT_DOUBLE_EQ(preview.Top(), c.top);
    EXPECT_DOUBLE_EQ(preview.Width(), c.width);
    EXPECT_DOUBLE_EQ(preview.Height(), c.height);
    EXPECT_EQ(preview.FillColor(), forms::RGBColor(0, 255, 0)) << "the colour of the class applied";
  }
}

TEST_F(PaintingWindowTest, TheEraserLeavesBlocksWithoutClassInWhite) {
  auto w = Open();
  w->Toolbar1_ButtonClick("erase");
  // Erasing is painting with class 0, so the eraser takes the same way through press and release
  // as the brush.
  EXPECT_EQ(w->CurrentProbabilityIndex(), 0);
  Click(*w, X(5), Y(1));
  // Picture shows a block without class as a dot; column 5 of row 1 is the last character of the
  // last string.
  EXPECT_EQ(Picture(w->ClassGrid(), 1), (Lines{"44444", "44444", "44444", "4444."}));
  EXPECT_EQ(w->pbxProfessionalJudgementEntry->Point(X(5), Y(1)), forms::RGBColor(255, 255, 255));
}

TEST_F(PaintingWindowTest, TheBucketFillsTheEdgeConnectedRegionOfTheClassUnderThePoint) {
  // Class 2 forms a wall with a diagonal gap; the fill does not cross the diagonal.
  stored = PriorClassGrid(5, 4, 2, 4);
  // The pairs are (column, row), while SetClass takes layer, row, column and class. Blocks (3, 3)
  // and (4, 2) are both of class 4 and touch at a corner only, between the wall's blocks (3, 2)
  // and (4, 3).
  for (const auto &[c, r] : {std::pair{3L, 1L}, {3L, 2L}, {4L, 3L}, {4L, 4L}})
    stored.SetClass(1, r, c, 2);
  auto w = Open();
  w->optProbabilityChoice[6]->SetValue(true);
  w->Toolbar1_ButtonClick("paintbucket");
  EXPECT_TRUE(w->FillMode());
  Click(*w, X(1), Y(1));
  // The fill from (1, 1) reaches columns 1 and 2 of rows 1 and 2 and columns 1 to 3 of rows 3 and
  // 4. The blocks east of the wall keep class 4.
  EXPECT_EQ(Picture(w->ClassGrid(), 1), (Lines{"66624", "66624", "66244", "66244"}));
  EXPECT_EQ(Picture(w->ClassGrid(), 2), (Lines{"44444", "44444", "44444", "44444"})) << "other layer kept";
  w->Toolbar1_ButtonClick("paintbucket");
  EXPECT_FALSE(w->FillMode()) << "a second click turns the bucket off";
  // Block (4, 1) next to the point has the same class 4, so a bucket still switched on would have
  // filled it as well.
  Click(*w, X(5), Y(1));
  EXPECT_EQ(w->ClassGrid().Class(1, 1, 5), 6) << "the brush again";
  EXPECT_EQ(w->ClassGrid().Class(1, 1, 4), 4);
}

TEST_F(PaintingWindowTest, TheBucketOnALevelFillsTheShapesHoldingThePointOrTheBlocksOutsideAll) {
  // Block centres lie at 5, 15, ... 45 and 5, 15, 25, 35: the shapes' edges miss them, so
  // whether a centre is inside can be read off the coordinates.
  const auto left = Rectangle(1, 1, 22, 22);    // centres (5|15, 5|15)
  const auto right = Rectangle(12, 12, 38, 28); // centres (15|25|35, 15|25)
  // The last argument marks the shape as excluded. It covers the whole of column 5, so the cases
  // can tell whether such a shape counts.
  const auto excluded = Rectangle(40, 0, 50, 40, true);
  const auto oval = Ellipse(45, 35, 8, 8); // the centre (45, 35) only
  struct Case {
    const char *what;
    double x, y;
    Lines expected;
  };
  // At (18, 18) the point is in both rectangles, and the union of their blocks is filled. At (42,
  // 5) it is in the excluded shape only, which counts as outside: the blocks filled are those in
  // neither rectangle nor the ellipse, among them rows 1 to 3 of column 5. Block (5, 4) is left
  // out because the ellipse holds its centre.
  const Case cases[] = {
      {"inside one of two overlapping shapes", 3, 3, {"44444", "44444", "66444", "66444"}},
      {"inside both", 18, 18, {"44444", "46664", "66664", "66444"}},
      {"in the ellipse", 45, 37, {"44446", "44444", "44444", "44444"}},
      {"inside the excluded shape only", 42, 5, {"66664", "64446", "44446", "44666"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new collection with clones of the shapes and a new window on the unpainted
    // grid, so no case sees the painting of another.
    levels = colPolygonLevels();
    const auto level = Level("Areas", {left->Clone(), right->Clone(), excluded->Clone(), oval->Clone()});
    for (const auto &layer : *layers)
      layer->setPolygonLevel(level);
    auto w = Open();
    w->optProbabilityChoice[6]->SetValue(true);
    w->Toolbar1_ButtonClick("paintbucket");
    Click(*w, c.x, c.y);
    EXPECT_EQ(Picture(w->ClassGrid(), 1), c.expected);
  }
  // A level without shapes has every block outside, so the bucket fills all 20 blocks of the
  // layer.
  levels = colPolygonLevels();
  const auto empty = Level("Empty", {});
  for (const auto &layer : *layers)
    layer->setPolygonLevel(empty);
  auto w = Open();
  w->optProbabilityChoice[3]->SetValue(true);
  w->Toolbar1_ButtonClick("paintbucket");
  Click(*w, X(2), Y(2));
  EXPECT_EQ(Picture(w->ClassGrid(), 1), (Lines{"33333", "33333", "33333", "33333"}))
      << "no shape: the whole layer";
}

TEST_F(PaintingWindowTest, UndoingACopyOfAnotherLayerShowsThatLayer) {
  auto w = Open();
  w->cmbDepth->SetListIndex(1);
  w->optProbabilityChoice[2]->SetValue(true);
  Click(*w, X(1), Y(1));
  // Leaves the painted layer before undoing, so that the undo has to find the layer from its copy
  // and not from the list.
  w->cmbDepth->SetListIndex(0);
  EXPECT_EQ(w->CurrentLayerID(), 1);
  w->Toolbar1_ButtonClick("undopaint");
  EXPECT_EQ(w->CurrentLayerID(), 2) << "the layer of the copy is selected";
  EXPECT_EQ(w->cmbDepth->ListIndex(), 1);
  EXPECT_EQ(w->ClassGrid(), stored);
}

TEST_F(PaintingWindowTest, DoneStoresTheClassesBlocksAndMomentsCancelStoresNothing) {
  {
    // The block closes the first window before the second opens; both read the same stored prior.
    auto w = Open();
    w->optProbabilityChoice[7]->SetValue(true);
    Click(*w, X(1), Y(1));
    w->Command3_Click();
    EXPECT_TRUE(w->Canceled());
  }
  // The prior holds 2 layers of 5 x 4 blocks, 40 rows in all, and each of them still has class 4.
  EXPECT_EQ(
      projecttest::Rows(*db, "SELECT COUNT(*) FROM [Expert AlphaBeta Storage] WHERE [AlphaBetaIndex] = 4"),
      (Table{{"40"}}))
      << "Cancel drops the painting";
  auto w = Open();
  w->optProbabilityChoice[7]->SetValue(true);
  Click(*w, X(1), Y(1));
  // Paints on one layer and erases on the other, so the save has to write both and not just the
  // layer shown.
  w->cmbDepth->SetListIndex(1);
  w->Toolbar1_ButtonClick("erase");
  Click(*w, X(5), Y(4));
  classes->setColor(3, 12345);
  EXPECT_TRUE(w->Command2_Click());
  EXPECT_TRUE(w->Ok());
  // Block (1, 1) of layer 1 is entry 1 and block (5, 4) of layer 2 the last, entry 40. A block
  // without class is stored as -999.
  EXPECT_EQ(projecttest::Rows(*db,
                              "SELECT [TableIndexer], [AlphaBetaIndex] FROM [Expert AlphaBeta Storage] WHERE "
                              "[AlphaBetaIndex] <> 4 ORDER BY [TableIndexer]"),
            (Table{{"1", "7"}, {"40", "-999"}}));
  // Class 7 is Beta(1, 0.01): in R 1 / 1.01 = 0.990099 and 0.01 / (1.01^2 * 2.01) = 0.004877095.
  const auto moments =
      projecttest::Rows(*db, "SELECT [Probability], [Variance] FROM [Expert Storage] WHERE [TableIndexer] IN "
                             "(1, 40) ORDER BY [TableIndexer]");
  // Stops the test here if a row is absent, since the next lines index both.
  ASSERT_EQ(moments.size(), 2u);
  EXPECT_NEAR(std::stod(moments[0][0]), 0.990099, 1e-6);
  EXPECT_NEAR(std::stod(moments[0][1]), 0.004877095, 1e-9);
  // The erased block has no distribution, so both its moments are stored as -1E+20.
  EXPECT_EQ(moments[1], (Lines{"-1E+20", "-1E+20"}));
  // The colour was set on the shared class record and not through the window; Done writes the
  // class table along with the blocks.
  EXPECT_EQ(
      projecttest::Rows(*db, "SELECT [Color] FROM [Expert AlphaBetaIndexValues] WHERE [TableIndexer] = 3"),
      (Table{{"12345"}}));
}

TEST_F(PaintingWindowTest, ASaveThatFailsAtAnyWriteKeepsTheWindowOpenAndTheStoredPrior) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    SCOPED_TRACE(kova::test::NameOf(mode));
    // The probe runs this body again and again, each time with a fresh window. A failed save
    // leaves the database as it was, so the next run starts from the same prior.
    const long failures = kova::test::ProbeEveryWrite(mode, 400, [&](kova::test::FaultProbe &probe) {
      auto w = Open();
      w->optProbabilityChoice[5]->SetValue(true);
      Click(*w, X(2), Y(2));
      const kova::test::DatabaseDump before = kova::test::DumpDatabase(*db);
      // Drops the earlier prompts, so that the count below covers this save alone.
      responder.clear();
      // Armed around the save only: opening the window and taking the dump must not meet the
      // fault.
      probe.Arm();
      const bool saved = w->Command2_Click();
      probe.Disarm();
      // In a run where the fault is not met, the save must succeed as usual.
      if (probe.reached) {
        EXPECT_FALSE(saved) << probe.What();
        EXPECT_FALSE(w->Ok()) << "the window stays open with its painting";
        EXPECT_EQ(w->ClassGrid().Class(1, 2, 2), 5);
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        // Inside the lambda a failed ASSERT leaves this run only, not the whole test.
        ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What();
        EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error (")) << probe.What();
      } else {
        EXPECT_TRUE(saved);
        EXPECT_TRUE(w->Ok());
      }
    });
    // Two tables of 40 blocks alone make 80 writes, and the classes come on top, so a count of 80
    // or less would mean that some writes were not probed.
    EXPECT_GT(failures, 80) << "seven classes and two tables of 40 blocks";
  }
}

TEST_F(PaintingWindowTest, TheCloseBoxStoresWhenAProjectIsOpenAndOnlyThen) {
  struct Case {
    std::string projectFile;
    const char *expectedClass;
  };
  // Without a project file the painted block keeps its stored class 4; with one, closing stores
  // class 1.
  for (const Case &c : {Case{"", "4"}, Case{"open.kvd", "1"}}) {
    SCOPED_TRACE(c.projectFile);
    kova::CurrentSession().SetProjectFileName(c.projectFile);
    // Puts the stored prior back to its first state, so the second case does not rest on what the
    // first one left.
    StoreThePrior(*db);
    auto w = Open();
    w->optProbabilityChoice[1]->SetValue(true);
    Click(*w, X(1), Y(1));
    QCloseEvent close;
    // sendEvent delivers the event at once, so the save is over when the query runs.
    QApplication::sendEvent(w.get(), &close);
    EXPECT_EQ(projecttest::Rows(*db, "SELECT [AlphaBetaIndex] FROM [Expert AlphaBeta Storage] WHERE "
                                     "[TableIndexer] = 1"),
              (Table{{c.expectedClass}}));
  }
  // The session outlives this test, and a name left in it would make later windows store on
  // closing.
  kova::CurrentSession().SetProjectFileName("");
}

TEST_F(PaintingWindowTest, EditingAClassChangesItsAlphaAndBetaUnlessCancelled) {
  auto w = Open();
  // Cancel goes first: both rounds expect the dialog to open on .67, which holds only while the
  // class is unchanged.
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    QString shownMu;
    // Has to be queued before cmdEdit_Click, which does not return until the dialog closes; the
    // timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<frmBetaDistributionChoices *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shownMu = dialog->lblMu->text();
      dialog->Text1->setText("3");
      dialog->Text2->setText("3");
      if (cancel)
        dialog->cmdCancel->click();
      else
        dialog->cmdOk->click();
    });
    w->optProbabilityChoice[5]->SetValue(true);
    w->cmdEdit_Click();
    EXPECT_EQ(shownMu, "Mu = .67") << "the dialog opens on the class";
    // The mean of a Beta distribution is alpha / (alpha + beta): 3 / (3 + 3) = .5 after OK, while
    // the class keeps alpha 2 and .67 after Cancel.
    EXPECT_EQ(classes->alpha(5), cancel ? 2 : 3);
    EXPECT_EQ(w->optProbabilityChoice[5]->text(), cancel ? ".67" : ".5");
  }
  EXPECT_EQ(classes->color(5), forms::RGBColor(255, 255, 0)) << "the colour stays";
}

TEST_F(PaintingWindowTest, RestoringTheDefaultsGivesANewRecordAndRecoloursTheMap) {
  // Changes a colour and an alpha before the window opens, so there is something for the defaults
  // to replace.
  classes->setColor(4, forms::RGBColor(10, 20, 30));
  classes->setAlpha(2, 5);
  auto w = Open();
  EXPECT_EQ(w->pbxProfessionalJudgementEntry->Point(X(1), Y(1)), forms::RGBColor(10, 20, 30));
  w->cmdDefault_Click();
  // The record given at opening is replaced, not reset, so from here on the values must be read
  // through AlphaAndBeta().
  EXPECT_NE(w->AlphaAndBeta(), classes) << "a new record, handed back when the window closes";
  EXPECT_EQ(w->AlphaAndBeta()->color(4), forms::RGBColor(0, 255, 0));
  EXPECT_EQ(w->optProbabilityChoice[2]->text(), ".1");
  EXPECT_EQ(w->pbxProfessionalJudgementEntry->Point(X(1), Y(1)), forms::RGBColor(0, 255, 0));
  EXPECT_EQ(w->ClassGrid(), stored) << "the blocks keep their classes";
}

TEST_F(PaintingWindowTest, AClassColourIsChosenInTheColourDialogCancelChangesNothing) {
  auto w = Open();
  // The answer has to be queued before the click, because the dialog takes it while lblColor_Click
  // runs.
  responder.queueDialogCancel();
  w->lblColor_Click(4);
  EXPECT_EQ(classes->color(4), forms::RGBColor(0, 255, 0));
  forms::FileDialogAnswer chosen;
  chosen.accepted = true;
  chosen.color = QColor(1, 2, 3);
  responder.queueDialog(chosen);
  w->lblColor_Click(4);
  EXPECT_EQ(classes->color(4), forms::RGBColor(1, 2, 3));
  EXPECT_EQ(w->pbxProfessionalJudgementEntry->Point(X(3), Y(3)), forms::RGBColor(1, 2, 3)) << "map redrawn";
  // The cancelled dialog is recorded too, so entry 0 is the first click, made while the class was
  // still green.
  ASSERT_EQ(responder.dialogs().size(), 2u);
  EXPECT_EQ(responder.dialogs()[0].color, QColor(0, 255, 0)) << "the dialog opens on the class's colour";
}

TEST_F(PaintingWindowTest, TheLegendHasOneCategoryPerClassInItsColour) {
  auto w = Open();
  const auto legend = w->DevelopLegendForProbability(*classes);
  EXPECT_EQ(legend->Style, 2);
  ASSERT_EQ(legend->NumberOfCategories(), 7);
  // The threshold of a category is the class number, so a block's class leads straight to the
  // category with its colour.
  for (long i = 1; i <= 7; ++i) {
    EXPECT_EQ(legend->CategoryThreshold(i), i);
    EXPECT_EQ(legend->CategoryColor(i), classes->color(i));
  }
  EXPECT_EQ(legend->VirtualCategoryTop, 1.0);
}

} // namespace
