// Read-outs of the canvas: the measured distance (also across layers), the name of a
// nearby polygon, the pointer's coordinates in the status bar, and the cost-curve lines.
#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colPolygons.h"
#include "tests/main/ui/plot/PlotWindowFixture.h"
#include "tests/support/SessionTestSupport.h"

using namespace modGlobalVariables;

namespace {

class MeasuringTest : public PlotWindowFixture {
protected:
  void SetUp() override {
    PlotWindowFixture::SetUp();
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    for (long i = 1; i <= 2; ++i) {
      auto layer = std::make_shared<clslayer>();
      layer->setZOrder(i);
      layer->setZMinimum(i == 1 ? 10 : 22);
      layer->setZMaximum(i == 1 ? 22 : 30);
      // Option 0 takes a layer's minimum as its depth, here 10 and 22. The layers differ in
      // thickness so that the choice shows: the minima are 12 apart, the middles 10 and the maxima
      // 8.
      layer->setLayerInterpolationOption(0);
      kova::CurrentSession().Records().layers->AddExistingLayer(layer);
    }
    kova::CurrentSession().Records().layers->setCurrentLayerID(1);
  }
  // Coordinates, cost read-outs and angles all land in this last panel. Its text stays until
  // something writes it again, which the tests for an unchanged read-out rely on.
  QString LastStatus() { return frmTheMainForm::DefaultInstance().StatusBar1Panels.back()->text(); }
};

std::shared_ptr<clsPolygonStructure> Square(const std::string &name, double x0, double y0, double side) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setName(name);
  shape->setStyle(1);
  // The fifth point repeats the first, so line i runs from c[i - 1] to c[i] and the fourth line
  // closes the ring.
  const double c[5][2] = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}, {x0, y0}};
  for (long i = 1; i <= 4; ++i)
    shape->AddLineSegmentWithSimpleCoordinates(i, c[i - 1][0], c[i - 1][1], c[i][0], c[i][1]);
  return shape;
}

} // namespace

TEST_F(MeasuringTest, TwoClicksGiveTheDistanceAlsoAcrossLayersAndEndTheTool) {
  struct Case {
    double x1, y1, x2, y2;
    // The layer shown at the second click. Between layers 1 and 2 the depths differ by 12, so a 3
    // by 4 step gives sqrt(9 + 16 + 144) = 13 instead of 5.
    long secondLayer;
    Qt::MouseButton button;
    QString shown;
  } cases[] = {{10, 10, 13, 14, 1, Qt::LeftButton, "Distance = 5"},
               {20, 20, 20, 20, 1, Qt::LeftButton, "Distance = 0"},
               {10, 10, 13, 14, 2, Qt::LeftButton, "Distance = 13"},
               {30, 30, 33, 34, 1, Qt::RightButton, "Distance = 5"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    // Prompts pile up in the responder; without clearing, the single-entry comparison below would
    // fail from the second case on.
    responder.clear();
    responder.queueMessage(1);
    // The across-layers case leaves layer 2 shown, so every case goes back to layer 1 for its
    // first click.
    kova::CurrentSession().Records().layers->setCurrentLayerID(1);
    // The second click switches the tool off, so it has to be armed again for each case.
    gclsCanvasEvents->setMeasuringDistance(true);
    Press(c.x1, c.y1, c.button);
    Release(c.x1, c.y1, c.button);
    EXPECT_TRUE(map.XShiftLine->Visible()) << "the rubber line shows between the clicks";
    // The hover goes one unit past the second point. The rubber line must follow it, but the
    // distance must come from the click: measured to the hover at (14, 15), the first case would
    // give about 6.4.
    MoveTo(c.x2 + 1, c.y2 + 1);
    EXPECT_DOUBLE_EQ(map.XShiftLine->X2(), c.x2 + 1);
    kova::CurrentSession().Records().layers->setCurrentLayerID(c.secondLayer);
    Press(c.x2, c.y2, c.button);
    Release(c.x2, c.y2, c.button);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.shown});
    EXPECT_FALSE(gclsCanvasEvents->MeasuringDistance());
    EXPECT_FALSE(map.XShiftLine->Visible());
  }
}

TEST_F(MeasuringTest, CoordinatesGoToTheStatusBarOnlyOverMaps) {
  // The arguments are left, top, right and bottom; the larger northing is at the top, so north
  // points up.
  canvas().Scale(1200, 3400, 1400, 3300);
  kova::CurrentSession().Records().pictureProperties->setCurrentXAxisNumberFormat("0.00");
  kova::CurrentSession().Records().pictureProperties->setCurrentYAxisNumberFormat("0.00");
  MoveTo(1250.5, 3311);
  EXPECT_EQ(LastStatus(), "(1250.50 ,3311.00)");
  glPictureContent = 2; // a histogram
  MoveTo(1300, 3350);
  // Over a picture that is not a map the panel is neither updated nor cleared, so the earlier
  // coordinates remain.
  EXPECT_EQ(LastStatus(), "(1250.50 ,3311.00)");
}

TEST_F(MeasuringTest, ANearbyPolygonIsNamedUnlessItIsExcluded) {
  auto level = std::make_shared<clsPolygonLevel>();
  level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(
      Square("Pond", 40, 40, 20));
  kova::CurrentSession().Records().layers->CurrentLayer()->setPolygonLevel(level);
  // The pick reaches one reference circle (8 pixels, 4 map units here) from the outline.
  Press(50, 37);
  // The click at northing 37 is 3 units below the lower side at 40, within the reach of 4; the
  // later hover at 30 is 10 units away.
  Release(50, 37);
  EXPECT_TRUE(map.lblInfoLabel->isVisibleTo(&map));
  EXPECT_EQ(map.lblInfoLabel->text(), "Pond");
  MoveTo(50, 30);
  EXPECT_FALSE(map.lblInfoLabel->isVisibleTo(&map)) << "a hover away from it hides the label";
  level->CollectionOfPolygonsAtThisLevel()->Item("Pond")->setExclude(true);
  // Hiding the label does not show whether its text was set again, so a marker text is put in to
  // reveal a new pick.
  map.lblInfoLabel->setText("InfoLabel");
  // This press is only 2 units from the outline, closer than the one that found the polygon, so
  // only the exclusion can keep the name away.
  Press(50, 38);
  EXPECT_EQ(map.lblInfoLabel->text(), "InfoLabel");
}

TEST_F(MeasuringTest, CostLinesReadTheCurveAtThePointersGoal) {
  auto &graph = *kova::CurrentSession().Records().graphStructure;
  // The picture spans 0 to 1 both ways, so a pointer at 0.6 means a goal of 0.6 * 5 = 3, and a
  // cost of 100 is drawn at 100 / 400 = 0.25.
  graph.ScaleToUnity = true;
  graph.HorizontalPlotMinimum = 0;
  graph.HorizontalPlotMaximum = 5;
  graph.VerticalPlotMinimum = 0;
  graph.VerticalPlotMaximum = 400;
  graph.XLocationOfMinimumXValue = graph.YLocationOfMinimumYValue = 0;
  graph.XLocationOfMaximumXValue = graph.YLocationOfMaximumYValue = 1;
  kova::CurrentSession().Records().pictureProperties->setCurrentXAxisNumberFormat("0");
  kova::CurrentSession().Records().pictureProperties->setCurrentYAxisNumberFormat("0");
  struct Case {
    long scale;
    // Slot 0 is a filler and the curve starts at index 1. Goal 3 lies halfway between 2 ($200) and
    // 4 ($100) and reads $150. Pointers beyond the curve stop at its end: 0.95 means 4.75 and
    // reads goal 4, 0.1 means 0.5 and reads goal 1.
    std::vector<double> goals, costs;
    float pointer;
    QString readOut;
    double floorCost, farGoal;
  } cases[] = {{1, {0, 1, 2, 4}, {0, 300, 200, 100}, 0.6f, "(3,$150)", 100, 1},
               {1, {0, 1, 2, 4}, {0, 300, 200, 100}, 0.95f, "(4,$100)", 100, 1},
               {1, {0, 1, 2, 4}, {0, 300, 200, 100}, 0.1f, "(1,$300)", 100, 1},
               {1, {0, 1, 2, 4}, {0, 300, 200, 100}, 0.4f, "(2,$200)", 100, 1},
               {2, {0, 4, 2, 1}, {0, 100, 200, 300}, 0.95f, "(4,$0)", 100, 1},
               {2, {0, 4, 2, 1}, {0, 100, 200, 300}, 0.1f, "(1,$300)", 100, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.readOut.toStdString());
    // With scale 2 the goals run downwards, and a pointer past the largest goal reads $0 instead
    // of the $100 stored there; with scale 1 the same pointer reads $100.
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(c.scale);
    kova::CurrentSession().Curves().costCurveX = c.goals;
    kova::CurrentSession().Curves().costCurveY = c.costs;
    map.MoveTheCostLines(c.pointer, 0.5f);
    EXPECT_EQ(LastStatus(), c.readOut);
    // The expected position is taken from the read-out itself: "(3,$150)" gives 3 / 5 = 0.6 here
    // and, with the closing bracket cut off, 150 / 400 = 0.375 below.
    const double g = c.readOut.mid(1, c.readOut.indexOf(',') - 1).toDouble() / 5;
    const double cost = c.readOut.mid(c.readOut.indexOf('$') + 1).chopped(1).toDouble() / 400;
    // The pointer arrives in single precision.
    EXPECT_NEAR(map.TheCostLines[1]->X1(), g, 1e-6);
    EXPECT_NEAR(map.TheCostLines[1]->Y1(), cost, 1e-6);
    // The first line ends at the curve's lowest stored cost, 0.25, even when the read-out is $0;
    // the second ends at the smallest goal, 1 / 5 = 0.2.
    EXPECT_NEAR(map.TheCostLines[1]->Y2(), c.floorCost / 400, 1e-9);
    EXPECT_NEAR(map.TheCostLines[2]->X2(), c.farGoal / 5, 1e-9);
    EXPECT_TRUE(map.TheCostLines[2]->Visible());
  }
  // No curve yet: the pointer never fails.
  kova::CurrentSession().Curves().costCurveX.clear();
  // Only the goals are emptied while the costs stay filled, so the call must cope with the two
  // lengths differing. Returning at all is the check.
  map.MoveTheCostLines(0.5f, 0.5f);
}

TEST_F(MeasuringTest, TheRoseDiagramReadsTheFoldedDirectionAndNorthIsZeroNotAFailure) {
  glPictureContent = 34;
  // 220 pixels for 2.2 units make 100 pixels per unit, so the pointer positions below fall on
  // whole pixels and the angles come out exact.
  canvas().resize(220, 220);
  canvas().Scale(-1.1, 1.1, 1.1, -1.1);
  // Angles run clockwise from north and opposite directions count as one: (-1, -1) is 225 and
  // reads 45, (-1, 1) is 315 and reads 135, and due south reads 0.
  struct Case {
    double x, y;
    QString shown;
  } cases[] = {{1, 1, "Angle = 45"},   {-1, -1, "Angle = 45"}, {0, 1, "Angle = 0"},
               {0, -0.5, "Angle = 0"}, {1, 0, "Angle = 90"},   {-1, 1, "Angle = 135"}};
  for (const Case &c : cases) {
    MoveTo(c.x, c.y);
    EXPECT_EQ(LastStatus(), c.shown) << c.x << "," << c.y;
  }
  // The centre has no direction: the read-out stays.
  MoveTo(0, 0);
  // 135 is left over from the last case in the table, so a change in the order of the cases
  // changes this value too.
  EXPECT_EQ(LastStatus(), "Angle = 135");
}

TEST_F(MeasuringTest, ADataPointWithinSixtyTwipsOfTheClickIsLabelledWithItsValue) {
  // 0.5 map units per pixel and 15 twips per pixel: 1.5 units is 45 twips, 2.5 units 75.
  struct Case {
    double offset;
    bool found;
  } cases[] = {{1.5, true}, {2.5, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.offset);
    // One sample is held at index 1 and slot 0 is a filler, hence its false include flag.
    sessiontest::SetNumberOfData(1);
    kova::CurrentSession().Analyte().sampleEastings = {0, 50 + c.offset};
    kova::CurrentSession().Analyte().sampleNorthings = {0, 40};
    // Depth 15 lies inside the shown layer, which spans 10 to 22, so the horizontal distance alone
    // decides whether the sample is found.
    kova::CurrentSession().Analyte().sampleDepths = {0, 15};
    kova::CurrentSession().Analyte().plottedValues = {0, 7.5};
    kova::CurrentSession().Analyte().sampleValues = {0, 7.5};
    kova::CurrentSession().Analyte().dataIncluded = {false, true};
    map.lblInfoLabel->hide();
    Press(50, 40);
    Release(50, 40);
    EXPECT_EQ(map.lblInfoLabel->isVisibleTo(&map), c.found);
    if (c.found)
      EXPECT_TRUE(map.lblInfoLabel->text().contains("7.5")) << map.lblInfoLabel->text().toStdString();
  }
}

// A hover shows a sample's value only over pictures whose samples a click may query: maps
// of a sigma or a probability carry no sample values.
TEST_F(MeasuringTest, HoverShowsASampleValueOnlyWhereAClickMayQueryIt) {
  sessiontest::SetNumberOfData(1);
  // The sample lies exactly under the pointer, so distance plays no part and the picture's content
  // alone decides.
  kova::CurrentSession().Analyte().sampleEastings = {0, 50};
  kova::CurrentSession().Analyte().sampleNorthings = {0, 40};
  kova::CurrentSession().Analyte().sampleDepths = {0, 15};
  kova::CurrentSession().Analyte().plottedValues = {0, 7.5};
  kova::CurrentSession().Analyte().sampleValues = {0, 7.5};
  kova::CurrentSession().Analyte().dataIncluded = {false, true};
  struct Case {
    long content;
    bool shown;
  } cases[] = {{1, true}, {8, true}, {31, false}, {24, false}, {30, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.content);
    glPictureContent = c.content;
    map.lblInfoLabel->hide();
    MoveTo(50, 40);
    EXPECT_EQ(map.lblInfoLabel->isVisibleTo(&map), c.shown) << "hover";
    // The label is hidden again so that the click has to show it by itself and cannot pass on what
    // the hover left.
    map.lblInfoLabel->hide();
    Press(50, 40);
    Release(50, 40);
    EXPECT_EQ(map.lblInfoLabel->isVisibleTo(&map), c.shown) << "click";
  }
}

TEST_F(MeasuringTest, APolygonNameIsShownAsTypedNotAsMarkup) {
  // Read as markup this would show only "Pond&East"; the tags and the entity must appear character
  // by character.
  const QString name = "<b>Pond</b>&amp;<i>East</i>";
  auto level = std::make_shared<clsPolygonLevel>();
  level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(
      Square(name.toStdString(), 40, 40, 20));
  kova::CurrentSession().Records().layers->CurrentLayer()->setPolygonLevel(level);
  Press(50, 37);
  Release(50, 37);
  ASSERT_TRUE(map.lblInfoLabel->isVisibleTo(&map));
  // What the label shows, read back as a person selecting it would copy it.
  map.lblInfoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The selection yields the displayed characters, whereas text() returns the string that was set
  // even if the label renders it as markup.
  map.lblInfoLabel->setSelection(0, static_cast<int>(name.size()));
  EXPECT_EQ(map.lblInfoLabel->selectedText(), name);
}

TEST_F(MeasuringTest, TheLegendBoxShowsABorderWhileThePointerIsOverIt) {
  map.pbxColorLegend->show();
  // The event goes straight to the legend in the legend's own coordinates, because MoveTo
  // addresses the canvas.
  QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), map.pbxColorLegend->mapToGlobal(QPointF(5, 5)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(map.pbxColorLegend, &over);
  EXPECT_TRUE(map.pbxColorLegend->styleSheet().contains("border"));
  MoveTo(20, 20);
  // No leave event is sent to the legend; the move over the canvas is what has to take the border
  // away.
  EXPECT_FALSE(map.pbxColorLegend->styleSheet().contains("border"));
}
