// Polygon editing on the canvas, driven by mouse events: drawing and closing a polygon,
// picking shapes and vertices with the reference tolerance, deleting vertices and whole
// shapes, drawing rectangles and ellipses, reshaping by a handle, moving a whole shape,
// and what a release recomputes or redraws. Vertices are checked in map units.
#include <QLineEdit>
#include <QTimer>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clslayer.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/colPolygons.h"
#include "main/model/ModellingCore.h"
#include "main/ui/frmPolygonPointEditor.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/ui/plot/PlotWindowFixture.h"

using namespace modGlobalVariables;

namespace {

// Inclusion requests are counted; the next one can fail.
class InclusionCore : public ModellingCoreFake {
public:
  void ConfigureSpatialInclusions(long content, const colLayer *layers, const clsGridDefinition *grid,
                                  clsErrorReport &errors, const clsMediaData &media) override {
    ModellingCoreFake::ConfigureSpatialInclusions(content, layers, grid, errors, media);
    if (fail) {
      errors.setErrorID(7);
      errors.setErrorDescription("Out of memory");
    }
  }
  bool fail = false;
};

class PolygonTest : public PlotWindowFixture {
protected:
  void SetUp() override {
    PlotWindowFixture::SetUp();
    level = std::make_shared<clsPolygonLevel>();
    auto layer = std::make_shared<clslayer>();
    layer->setZOrder(1);
    layer->setZMaximum(5);
    layer->setPolygonLevel(level);
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    kova::CurrentSession().Records().layers->AddExistingLayer(layer);
    kova::CurrentSession().Records().layers->setCurrentLayerID(1);
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Records().geospatialParameters->Add("1",
                                                               std::make_shared<clsGeospatialParameters>());
    gclsCanvasEvents->setPolygonEditingIsOn(true);
    glDrawingTool = 1;
    model::SetModellingCore(&core);
  }
  void TearDown() override {
    model::SetModellingCore(nullptr);
    PlotWindowFixture::TearDown();
  }
  colPolygons &shapes() { return *level->CollectionOfPolygonsAtThisLevel(); }
  // A stored square with corners (80, 30) and (120, 70).
  std::shared_ptr<clsPolygonStructure> StoreSquare() {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setStyle(1);
    const double c[5][2] = {{80, 30}, {120, 30}, {120, 70}, {80, 70}, {80, 30}};
    for (long i = 1; i <= 4; ++i)
      shape->AddLineSegmentWithSimpleCoordinates(i, c[i - 1][0], c[i - 1][1], c[i][0], c[i][1]);
    return shapes().AddAnExistingPolygonStructureToTheCollection(shape);
  }
  void Click(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    Press(x, y, button);
    Release(x, y, button);
  }
  // The ring stays closed: every line ends where the next begins.
  static void ExpectClosedRing(const clsPolygonStructure &s) {
    const long n = s.NumberOfLines();
    for (long i = 1; i <= n; ++i) {
      const long next = i % n + 1;
      EXPECT_DOUBLE_EQ(s.SecondX(i), s.FirstX(next)) << i;
      EXPECT_DOUBLE_EQ(s.SecondY(i), s.FirstY(next)) << i;
    }
  }
  InclusionCore core;
  std::shared_ptr<clsPolygonLevel> level;
};

} // namespace

TEST_F(PolygonTest, ClicksAndADoubleClickStoreANamedClosedPolygon) {
  Click(20, 20);
  Click(60, 20);
  EXPECT_TRUE(gbNewPolygonInProgress);
  MoveTo(50, 50);
  DoubleClick(40, 60); // its own press adds the last vertex
  ASSERT_EQ(shapes().Count(), 1);
  const clsPolygonStructure &s = *shapes().Item("Polygon 1");
  ASSERT_EQ(s.NumberOfLines(), 3);
  const double expected[3][4] = {{40, 60, 20, 20}, {20, 20, 60, 20}, {60, 20, 40, 60}};
  for (long i = 1; i <= 3; ++i) {
    EXPECT_DOUBLE_EQ(s.FirstX(i), expected[i - 1][0]) << i;
    EXPECT_DOUBLE_EQ(s.FirstY(i), expected[i - 1][1]) << i;
    EXPECT_DOUBLE_EQ(s.SecondX(i), expected[i - 1][2]) << i;
    EXPECT_DOUBLE_EQ(s.SecondY(i), expected[i - 1][3]) << i;
  }
  EXPECT_FALSE(gbNewPolygonInProgress);
  EXPECT_EQ(core.inclusionRuns, 1);
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_EQ(map.Line1.Count(), 1) << "the drawing lines are gone";
  // The next one takes the next number.
  Click(150, 20);
  Click(180, 20);
  DoubleClick(170, 50);
  EXPECT_TRUE(shapes().Item("Polygon 2"));
}

TEST_F(PolygonTest, AVertexIsPickedFromAHandleHeightBelowToHalfAHandleAbove) {
  StoreSquare();
  Click(100, 30); // on the lower side: the square is picked for editing
  ASSERT_TRUE(gbPolygonIsBeingEdited);
  EXPECT_EQ(map.VertexCircle.Count(), 5);
  // The reference circle is 8 pixels, 4 map units: 0.875 of it below vertex 3 picks it.
  Click(120, 66.5);
  EXPECT_EQ(glSelectedVertexID, 3);
  EXPECT_EQ(map.VertexCircle.Item(3).borderColor, 0x0000FF) << "the picked handle is red";
  Click(120, 72.5); // 0.625 above
  EXPECT_EQ(glSelectedVertexID, 0);
}

TEST_F(PolygonTest, DraggingAVertexMovesItAndBothItsLinesAndALeftReleaseOnlyRecomputes) {
  StoreSquare();
  Click(100, 30);
  Press(80, 30); // vertex 1
  MoveTo(70, 20, Qt::LeftButton);
  Release(70, 20);
  const clsPolygonStructure &s = *shapes().Item(1);
  EXPECT_DOUBLE_EQ(s.FirstX(1), 70);
  EXPECT_DOUBLE_EQ(s.FirstY(1), 20);
  EXPECT_DOUBLE_EQ(s.SecondX(4), 70) << "the last line ends at vertex 1";
  EXPECT_DOUBLE_EQ(map.Line1.Item(4).x2, 70);
  ExpectClosedRing(s);
  EXPECT_EQ(core.inclusionRuns, 1);
  EXPECT_EQ(dispatcher.redraws, 0);
  // A right drag moves the whole shape so the picked vertex stays under the pointer, and
  // its release redraws without recomputing.
  Press(120, 70, Qt::RightButton); // vertex 3, whole shape
  MoveTo(130, 75, Qt::RightButton);
  Release(130, 75, Qt::RightButton);
  EXPECT_DOUBLE_EQ(s.FirstX(3), 130);
  EXPECT_DOUBLE_EQ(s.FirstY(3), 75);
  EXPECT_DOUBLE_EQ(s.FirstX(1), 80);
  ExpectClosedRing(s);
  EXPECT_EQ(core.inclusionRuns, 1);
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(PolygonTest, DeleteRemovesAPickedVertexButKeepsThreeAndAWholePickRemovesTheShape) {
  StoreSquare();
  Click(100, 30);
  Click(80, 30); // vertex 1
  long redraws = dispatcher.redraws;
  DeleteKey();
  const auto square = shapes().Item(1);
  EXPECT_EQ(square->NumberOfLines(), 3);
  ExpectClosedRing(*square);
  EXPECT_EQ(dispatcher.redraws, redraws + 1);
  Click(120, 30);
  EXPECT_EQ(glSelectedVertexID, 1);
  redraws = dispatcher.redraws;
  DeleteKey();
  EXPECT_EQ(square->NumberOfLines(), 3) << "a polygon keeps at least three vertices";
  EXPECT_EQ(dispatcher.redraws, redraws + 1) << "the Delete still redraws";
  Click(120, 30, Qt::RightButton); // the whole shape
  DeleteKey();
  EXPECT_EQ(shapes().Count(), 0);
  EXPECT_FALSE(gbPolygonIsBeingEdited);
  EXPECT_EQ(map.VertexCircle.Count(), 1);
}

TEST_F(PolygonTest, ARectangleIsStoredOnReleaseUnlessItIsAPointAndItsCornersStayAxisParallel) {
  glDrawingTool = 3;
  Click(30, 30);
  EXPECT_EQ(shapes().Count(), 0) << "a release at the press point adds nothing";
  EXPECT_FALSE(gbNewPolygonInProgress);
  Drag(30, 30, 60, 30);
  ASSERT_EQ(shapes().Count(), 1) << "zero height is still a rectangle";
  EXPECT_TRUE(shapes().Item("Rectangle"));
  Drag(130, 20, 170, 60);
  const auto rect = shapes().Item("Rectangle 1");
  ASSERT_TRUE(rect);
  EXPECT_DOUBLE_EQ(rect->FirstX(3), 170);
  EXPECT_DOUBLE_EQ(rect->FirstY(3), 60);
  for (long corner = 1; corner <= 4; ++corner) {
    SCOPED_TRACE(corner);
    map.MoveThePolygonLinesDuringEditing(*rect, corner, 100.0 + corner, 10.0 * corner);
    EXPECT_DOUBLE_EQ(rect->FirstX(corner), 100.0 + corner);
    EXPECT_DOUBLE_EQ(rect->FirstY(corner), 10.0 * corner);
    ExpectClosedRing(*rect);
    EXPECT_EQ(rect->FirstX(1), rect->FirstX(4));
    EXPECT_EQ(rect->FirstX(2), rect->FirstX(3));
    EXPECT_EQ(rect->FirstY(1), rect->FirstY(2));
    EXPECT_EQ(rect->FirstY(3), rect->FirstY(4));
  }
}

TEST_F(PolygonTest, ARectangleKeepsItsFourCornersWhenACornerIsDeleted) {
  glDrawingTool = 3;
  Drag(130, 20, 170, 60);
  const auto rect = shapes().Item("Rectangle");
  ASSERT_TRUE(rect);
  Click(150, 20); // its lower side: picked for editing
  ASSERT_TRUE(gbPolygonIsBeingEdited);
  Click(130, 20); // corner 1
  ASSERT_EQ(glSelectedVertexID, 1);
  DeleteKey();
  EXPECT_EQ(rect->NumberOfLines(), 4) << "corner drags rely on four corners";
  // A later corner drag keeps it a closed axis-parallel rectangle.
  Click(170, 60);
  Drag(170, 60, 180, 70);
  ExpectClosedRing(*rect);
  EXPECT_DOUBLE_EQ(rect->FirstX(3), 180);
  EXPECT_DOUBLE_EQ(rect->FirstY(2), 20);
}

TEST_F(PolygonTest, AnEllipseStretchesByOneEdgeAndIgnoresACollapse) {
  glDrawingTool = 2;
  Click(40, 40);
  EXPECT_EQ(shapes().Count(), 0);
  EXPECT_FALSE(map.shpCircle->Visible());
  Drag(40, 40, 30, 45); // the pointer on either side gives the same size
  const auto ellipse = shapes().Item("Ellipse 1");
  ASSERT_TRUE(ellipse);
  EXPECT_DOUBLE_EQ(ellipse->SecondX(1), 20);
  EXPECT_DOUBLE_EQ(ellipse->SecondY(1), 10);
  clsPolygonStructure e;
  e.setStyle(2);
  e.SetNumberOfLinesUpFront(1);
  e.setSecondX(1, 10);
  e.setSecondY(1, 6);
  map.StretchEllipseDuringEditing(e, 1, -7, 0);
  EXPECT_DOUBLE_EQ(e.FirstX(1), -1);
  EXPECT_DOUBLE_EQ(e.SecondX(1), 12);
  EXPECT_DOUBLE_EQ(e.FirstX(1) + e.SecondX(1) / 2, 5) << "the east edge stays";
  map.StretchEllipseDuringEditing(e, 1, 6, 0);
  EXPECT_DOUBLE_EQ(e.SecondX(1), 12) << "past the east edge nothing changes";
  EXPECT_EQ(map.VertexCircle.Count(), 5);
  EXPECT_NEAR(map.VertexCircle.CentreX(1), -7, 1e-9);
  EXPECT_NEAR(map.VertexCircle.CentreY(3), 3, 1e-9);
}

TEST_F(PolygonTest, IncludeFlagsThatCannotBeWorkedOutShowTheErrorScreenInsteadOfAPicture) {
  core.fail = true;
  Click(20, 20);
  Click(60, 20);
  DoubleClick(40, 60);
  EXPECT_EQ(shapes().Count(), 1) << "the polygon itself is kept";
  EXPECT_EQ(dispatcher.redraws, 0);
  EXPECT_TRUE(gbNullPictureShown);
  EXPECT_TRUE(map.Label1->isVisibleTo(&map));
}

TEST_F(PolygonTest, ADoubleClickOnAHandleMovesTheVertexToTheTypedPoint) {
  StoreSquare();
  Click(100, 30);
  // The double click's own press picks vertex 1; the typed point replaces the pointer's.
  QTimer::singleShot(0, [] {
    auto *editor = qobject_cast<frmPolygonPointEditor *>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->txtEasting->text(), "80");
    editor->txtEasting->setText("75.25");
    editor->txtNorthing->setText("24.5");
    editor->cmdOK_Click();
  });
  Press(80, 30);
  Release(80, 30);
  Send(QEvent::MouseButtonDblClick, 80, 30, Qt::LeftButton, Qt::LeftButton);
  const clsPolygonStructure &s = *shapes().Item(1);
  EXPECT_DOUBLE_EQ(s.FirstX(1), 75.25);
  EXPECT_DOUBLE_EQ(s.FirstY(1), 24.5);
  ExpectClosedRing(s);
  EXPECT_TRUE(gbPolygonIsBeingEdited);
  // A double click away from every handle ends the editing.
  DoubleClick(100, 50);
  EXPECT_FALSE(gbPolygonIsBeingEdited);
  EXPECT_EQ(map.VertexCircle.Count(), 1);
}

TEST_F(PolygonTest, VerticesKeepTheFractionsOfProjectedCoordinatesInTheMillions) {
  // Eastings near 10,000,000 at half a unit per pixel: single precision would round the
  // clicked points to whole units.
  const double e = 1e7, n = 5e6;
  canvas().Scale(e, n + 100, e + 200, n);
  Click(e + 20.5, n + 20.5);
  Click(e + 60.5, n + 20.5);
  DoubleClick(e + 40.5, n + 60.5);
  ASSERT_EQ(shapes().Count(), 1);
  const clsPolygonStructure &s = *shapes().Item("Polygon 1");
  ASSERT_EQ(s.NumberOfLines(), 3);
  const double expected[3][2] = {{e + 40.5, n + 60.5}, {e + 20.5, n + 20.5}, {e + 60.5, n + 20.5}};
  for (long i = 1; i <= 3; ++i) {
    EXPECT_EQ(s.FirstX(i), expected[i - 1][0]) << i;
    EXPECT_EQ(s.FirstY(i), expected[i - 1][1]) << i;
  }
  // A vertex dragged to another half unit lands there exactly.
  Click(e + 40.5, n + 20.5); // on the lower side: picked for editing
  ASSERT_TRUE(gbPolygonIsBeingEdited);
  Press(e + 20.5, n + 20.5); // vertex 2
  ASSERT_EQ(glSelectedVertexID, 2);
  MoveTo(e + 10.5, n + 30.5, Qt::LeftButton);
  Release(e + 10.5, n + 30.5);
  EXPECT_EQ(s.FirstX(2), e + 10.5);
  EXPECT_EQ(s.FirstY(2), n + 30.5);
  ExpectClosedRing(s);
}
