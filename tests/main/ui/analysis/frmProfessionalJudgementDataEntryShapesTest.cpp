// Shapes on the prior painting window's canvas: drawing polygons, rectangles and ellipses
// into the shown layer's polygon level, selecting a shape and dragging its vertices, corners
// and handles, inserting and deleting vertices, moving a whole shape, the Delete key, copy
// and paste, and the markers and lines that show a shape.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include "main/ui/plot/PlotCanvas.h"
#include "main/ui/plot/PlotCanvasItem.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/VbColor.h"
#include "tests/main/ui/analysis/PaintingWindowTestSupport.h"

namespace {

// Equality is the exact comparison of both doubles, without a tolerance, so expected values must
// be precisely what the window stores, including any rounding to float on the way in.
struct Point {
  double x, y;
  bool operator==(const Point &) const = default;
};
// Lets a failed comparison print the coordinates instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Point &p) {
  return out << "(" << p.x << "," << p.y << ")";
}

// The vertices of a shape: the first point of each segment.
std::vector<Point> Vertices(const clsPolygonStructure &shape) {
  // Segments are numbered from 1. An ellipse gives a single point, its centre, because its one
  // segment keeps the centre in the first point and the full width and height in the second.
  std::vector<Point> points;
  for (long i = 1; i <= shape.NumberOfLines(); ++i)
    points.push_back({shape.FirstX(i), shape.FirstY(i)});
  return points;
}

// Every segment ends where the next begins, the last where the first begins.
bool IsClosed(const clsPolygonStructure &shape) {
  const long n = shape.NumberOfLines();
  for (long i = 1; i <= n; ++i) {
    // Wraps the last segment to the first: with n = 4, segment 3 is followed by 4 and segment 4 by
    // 4 % 4 + 1 = 1.
    const long next = i % n + 1;
    if (shape.SecondX(i) != shape.FirstX(next) || shape.SecondY(i) != shape.FirstY(next))
      return false;
  }
  // A shape without segments passes the loop untested and counts as not closed.
  return n > 0;
}

// The tests call the canvas's mouse handlers directly, with map coordinates and a button number (1
// left, 2 right, 0 none held). They then compare three things: the shapes in the level, the
// window's editing state, and the lines and markers on the canvas.
class ShapeEditingTest : public PaintingWindowTest {
protected:
  // The window in shape mode on a layer whose level "Areas" holds the shapes given.
  std::unique_ptr<frmProfessionalJudgementDataEntry>
  InShapeMode(const std::vector<std::shared_ptr<clsPolygonStructure>> &shapes) {
    // The level must be on the layers before the window opens, because the Edit button works on
    // the shown layer's level. It is kept in the member so that tests read the same object the
    // window edits.
    level = Level("Areas", shapes);
    for (const auto &layer : *layers)
      layer->setPolygonLevel(level);
    auto w = Open();
    w->cmdEditSpaceDefinitions_Click();
    EXPECT_TRUE(w->PolygonEditingIsOn());
    return w;
  }
  void Press(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
    // The handlers take float, so a coordinate loses digits here. An expected value that is not
    // exact in float has to be cast the same way before it is compared.
    w.pbxProfessionalJudgementEntry_MouseDown(button, 0, static_cast<float>(x), static_cast<float>(y));
  }
  void Move(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
    w.pbxProfessionalJudgementEntry_MouseMove(button, 0, static_cast<float>(x), static_cast<float>(y));
  }
  void Release(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
    w.pbxProfessionalJudgementEntry_MouseUp(button, 0, static_cast<float>(x), static_cast<float>(y));
  }
  void Click(frmProfessionalJudgementDataEntry &w, double x, double y, int button = 1) {
    // Both halves happen at one spot with no move between them, which is what separates a click
    // from a drag in these tests.
    Press(w, x, y, button);
    Release(w, x, y, button);
  }
  std::vector<std::string> ShapeNames() const {
    std::vector<std::string> names;
    for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel())
      names.push_back(shape->Name());
    return names;
  }
  std::shared_ptr<clsPolygonLevel> level;
};

TEST_F(ShapeEditingTest, APolygonJoinsTheLevelAtItsFirstPressAndADoubleClickClosesIt) {
  auto w = InShapeMode({});
  Click(*w, 5, 5);
  EXPECT_EQ(ShapeNames(), (std::vector<std::string>{"Polygon 1"})) << "named and in the level at once";
  EXPECT_TRUE(w->DrawingAPolygon());
  EXPECT_EQ(w->lstPolygonsOnThisLayer->count(), 0) << "the list is refilled when the polygon is finished";
  Click(*w, 25, 5, 2); // a right press adds a vertex as a left one does
  Click(*w, 25, 25);
  // No button is held, yet the open segment follows the pointer to (40,35). That point must not
  // turn up among the vertices checked below.
  Move(*w, 40, 35, 0);
  // A double click: press and release of the last vertex, then the double click.
  Click(*w, 15, 30);
  w->pbxProfessionalJudgementEntry_DblClick();
  const clsPolygonStructure &shape = *level->CollectionOfPolygonsAtThisLevel()->Item("Polygon 1");
  // The outline starts with the vertex clicked last: the first segment is the closing one, from
  // (15,30) to (5,5), and the other vertices follow in the order of the clicks.
  EXPECT_EQ(Vertices(shape), (std::vector<Point>{{15, 30}, {5, 5}, {25, 5}, {25, 25}}));
  EXPECT_TRUE(IsClosed(shape)) << "the segment that followed the pointer is gone";
  EXPECT_FALSE(w->DrawingAPolygon());
  EXPECT_EQ(w->Line1.UBound(), 0);
  ASSERT_EQ(w->lstPolygonsOnThisLayer->count(), 1);
  EXPECT_EQ(w->lstPolygonsOnThisLayer->item(0)->text(), "Polygon 1");
}

TEST_F(ShapeEditingTest, APolygonCutOffByAToolKeepsItsVerticesClosedOrGoesWithFewerThanThree) {
  struct Case {
    std::vector<Point> clicks;
    std::vector<std::string> names;
    long segments;
  };
  // Two vertices enclose nothing, so that polygon leaves the level again although it joined at its
  // first press. Three are kept and closed with 3 segments.
  const Case cases[] = {{{{5, 5}, {25, 5}}, {}, 0}, {{{5, 5}, {25, 5}, {25, 25}}, {"Polygon 1"}, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.clicks.size());
    // Each pass begins with an empty collection, so InShapeMode adds "Areas" anew and the
    // numbering of names starts at 1.
    levels = colPolygonLevels();
    auto w = InShapeMode({});
    for (const Point &p : c.clicks)
      Click(*w, p.x, p.y);
    w->Toolbar1_ButtonClick("rectangle");
    EXPECT_EQ(ShapeNames(), c.names);
    if (c.segments > 0) {
      const clsPolygonStructure &shape = *level->CollectionOfPolygonsAtThisLevel()->Item("Polygon 1");
      EXPECT_EQ(shape.NumberOfLines(), c.segments);
      EXPECT_TRUE(IsClosed(shape));
    }
    EXPECT_FALSE(w->DrawingAPolygon());
    // The styles are 1 for a polygon, 2 for an ellipse and 3 for a rectangle. Cutting the polygon
    // off does not swallow the tool change that caused it.
    EXPECT_EQ(w->ShapeStyle(), 3);
  }
}

TEST_F(ShapeEditingTest, ARectangleIsStoredAtTheReleaseOfADragOnly) {
  struct Case {
    const char *what;
    Point from, to;
    bool stored;
  };
  // A drag without width is kept although it covers no area; the click, which has no extent in
  // either direction, is not.
  const Case cases[] = {{"a drag", {5, 5}, {25, 15}, true},
                        {"a click", {5, 5}, {5, 5}, false},
                        {"a vertical drag (no width)", {5, 5}, {5, 15}, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    levels = colPolygonLevels();
    auto w = InShapeMode({});
    w->Toolbar1_ButtonClick("rectangle");
    Press(*w, c.from.x, c.from.y);
    Move(*w, (c.from.x + c.to.x) / 2, c.from.y, 2); // the rectangle follows every move
    Move(*w, c.to.x, c.to.y, 2);
    EXPECT_EQ(ShapeNames().size(), 0u) << "not in the level before the release";
    Release(*w, c.to.x, c.to.y);
    ASSERT_EQ(ShapeNames().size(), c.stored ? 1u : 0u);
    if (!c.stored)
      continue;
    const clsPolygonStructure &shape = *level->CollectionOfPolygonsAtThisLevel()->Item(1L);
    EXPECT_EQ(shape.Style(), 3);
    // The corners run from the press along x first: a drag from (5,5) to (25,15) gives (5,5),
    // (25,5), (25,15), (5,15).
    EXPECT_EQ(Vertices(shape), (std::vector<Point>{c.from, {c.to.x, c.from.y}, c.to, {c.from.x, c.to.y}}));
    EXPECT_TRUE(IsClosed(shape));
    EXPECT_EQ(w->lstPolygonsOnThisLayer->count(), 1);
  }
}

TEST_F(ShapeEditingTest, AnEllipseFollowsTheLeftButtonAndNeedsWidthAndHeight) {
  struct Case {
    const char *what;
    Point to;
    int button;
    bool stored;
  };
  // The horizontal drag has height 0. In the last case the button differs in the move alone, as
  // the press and release are still the left one; the ellipse does not follow such a move and is
  // not stored.
  const Case cases[] = {{"a drag", {30, 26}, 1, true},
                        {"a horizontal drag", {35, 20}, 1, false},
                        {"a drag with the right button", {30, 26}, 2, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    levels = colPolygonLevels();
    auto w = InShapeMode({});
    w->Toolbar1_ButtonClick("ellipse");
    Press(*w, 25, 20);
    Move(*w, c.to.x, c.to.y, c.button);
    Release(*w, c.to.x, c.to.y);
    ASSERT_EQ(ShapeNames().size(), c.stored ? 1u : 0u);
    if (!c.stored) {
      EXPECT_FALSE(w->shpCircle->Visible());
      continue;
    }
    const clsPolygonStructure &shape = *level->CollectionOfPolygonsAtThisLevel()->Item(1L);
    EXPECT_EQ(shape.Style(), 2);
    EXPECT_EQ(Vertices(shape), (std::vector<Point>{{25, 20}}));
    // The press is the centre and the drag gives the half axes: from (25,20) to (30,26) they are 5
    // and 6, stored doubled as 10 and 12.
    EXPECT_EQ(shape.SecondX(1), 10);
    EXPECT_EQ(shape.SecondY(1), 12);
    EXPECT_EQ(w->shpCircle->BorderColor(), forms::RGBColor(255, 0, 0));
  }
}

TEST_F(ShapeEditingTest, DraggingARectanglesCornerKeepsItParallelToTheAxes) {
  auto w = InShapeMode({Rectangle(10, 10, 30, 25)});
  Click(*w, 20, 10); // on its southern side: selects it
  ASSERT_TRUE(w->EditingAPolygon());
  EXPECT_EQ(w->VertexCircle.UBound(), 4);
  EXPECT_DOUBLE_EQ(w->VertexCircle.CentreX(3), 30);
  EXPECT_DOUBLE_EQ(w->VertexCircle.CentreY(3), 25);
  // Markers are numbered like the vertices, so corner 1 is (10,10) and corner 3 the opposite
  // (30,25). The first click selected the shape; this press picks the corner, which turns red
  // while the others stay blue.
  Press(*w, 10, 10); // corner 1
  EXPECT_EQ(w->ActiveVertexID(), 1);
  EXPECT_EQ(w->VertexCircle.Item(1).borderColor, forms::RGBColor(255, 0, 0));
  EXPECT_EQ(w->VertexCircle.Item(2).borderColor, forms::RGBColor(0, 0, 255));
  Move(*w, 9, 8);
  Release(*w, 8, 6);
  const clsPolygonStructure &shape = *level->CollectionOfPolygonsAtThisLevel()->Item(1L);
  // The release position is the final one, not the last move. Corner 1 goes to (8,6), corner 2
  // takes over its y, corner 4 its x, and the opposite corner 3 stays.
  EXPECT_EQ(Vertices(shape), (std::vector<Point>{{8, 6}, {30, 6}, {30, 25}, {8, 25}}));
  EXPECT_TRUE(IsClosed(shape));
  EXPECT_DOUBLE_EQ(w->VertexCircle.CentreX(2), 30) << "the markers follow the corners";
  EXPECT_DOUBLE_EQ(w->VertexCircle.CentreY(2), 6);
}

TEST_F(ShapeEditingTest, ALeftPressOnAPolygonsSideInsertsAVertexOtherShapesAndDistancesDoNot) {
  auto polygon = std::make_shared<clsPolygonStructure>();
  polygon->setStyle(1);
  const Point corners[] = {{10, 10}, {30, 10}, {30, 30}};
  for (long i = 1; i <= 3; ++i)
    polygon->AddLineSegmentWithSimpleCoordinates(i, corners[i - 1].x, corners[i - 1].y, corners[i % 3].x,
                                                 corners[i % 3].y);
  auto w = InShapeMode({polygon, Rectangle(40, 30, 48, 38)});
  // This click lies exactly on the side but inserts nothing, because the polygon was not yet
  // selected: the count is still 3 below.
  Click(*w, 20, 10);
  ASSERT_EQ(w->ActivePolygonStructure(), polygon);
  // The marker width in map units is the yardstick for hits, so the distances are built from it
  // rather than from fixed numbers that would depend on the map's scale.
  const double W = w->ReferenceCircleWidth();
  Click(*w, 20, 10 + 0.75 * W); // between W/2 and W from the side: nothing
  EXPECT_EQ(polygon->NumberOfLines(), 3);
  Click(*w, 20, 10 + 0.25 * W); // within W/2
  ASSERT_EQ(polygon->NumberOfLines(), 4);
  // The new vertex sits at the press, not at the nearest point of the side. Its y went through the
  // float parameter of the handler, hence the cast.
  EXPECT_EQ(Vertices(*polygon)[1], (Point{20, static_cast<float>(10 + 0.25 * W)}))
      << "vertex 2 is the new one";
  EXPECT_EQ(w->VertexCircle.UBound(), 4);
  Click(*w, 44, 30); // near the rectangle: the selection moves to it
  EXPECT_EQ(w->ActivePolygonStructure()->Style(), 3);
  // The same distance that inserted a vertex on the polygon, so the shape's style is what makes
  // the difference.
  Click(*w, 44, 30 + 0.25 * w->ReferenceCircleWidth());
  EXPECT_EQ(w->ActivePolygonStructure()->NumberOfLines(), 4) << "no vertex inserted on a rectangle";
  Click(*w, 2, 38); // far from every shape: deselected
  EXPECT_FALSE(w->EditingAPolygon());
  EXPECT_EQ(w->ActivePolygonStructure(), nullptr);
  EXPECT_EQ(w->VertexCircle.UBound(), 0);
}

TEST_F(ShapeEditingTest, DeletingVerticesStopsAtTwoSegmentsAndARectangleKeepsItsCorners) {
  auto triangle = std::make_shared<clsPolygonStructure>();
  triangle->setStyle(1);
  const Point corners[] = {{10, 10}, {30, 10}, {20, 30}};
  for (long i = 1; i <= 3; ++i)
    triangle->AddLineSegmentWithSimpleCoordinates(i, corners[i - 1].x, corners[i - 1].y, corners[i % 3].x,
                                                  corners[i % 3].y);
  auto w = InShapeMode({triangle});
  // Without (20,30) the outline runs from (10,10) to (30,10) and back: two segments, still closed.
  // That is the smallest outline left, so the next call changes nothing.
  w->DeleteVertex(*triangle, 3);
  EXPECT_EQ(Vertices(*triangle), (std::vector<Point>{{10, 10}, {30, 10}}));
  EXPECT_TRUE(IsClosed(*triangle));
  w->DeleteVertex(*triangle, 1);
  EXPECT_EQ(triangle->NumberOfLines(), 2) << "a two-segment outline loses no more";
  const auto rectangle = Rectangle(10, 10, 30, 25);
  // A fifth or a missing corner would break the rule that a rectangle has four sides parallel to
  // the axes, so the call leaves this style alone.
  w->DeleteVertex(*rectangle, 2);
  EXPECT_EQ(rectangle->NumberOfLines(), 4);
}

TEST_F(ShapeEditingTest, TheDeleteKeyRemovesAWholeMarkedShapeOrThePickedVertex) {
  auto pentagon = std::make_shared<clsPolygonStructure>();
  pentagon->setStyle(1);
  const Point corners[] = {{10, 10}, {30, 10}, {35, 25}, {20, 35}, {5, 25}};
  for (long i = 1; i <= 5; ++i)
    pentagon->AddLineSegmentWithSimpleCoordinates(i, corners[i - 1].x, corners[i - 1].y, corners[i % 5].x,
                                                  corners[i % 5].y);
  auto w = InShapeMode({pentagon, Ellipse(45, 35, 6, 4)});
  Click(*w, 20, 10);
  // The click before this one selected the pentagon. A left click on a marker then picks that
  // single vertex, and key 46, Delete, removes it alone: 5 segments become 4.
  Click(*w, 35, 25); // vertex 3 picked with the left button
  w->pbxProfessionalJudgementEntry_KeyDown(46, 0);
  EXPECT_EQ(pentagon->NumberOfLines(), 4);
  Click(*w, 10, 10, 2); // a right press on a vertex marks the whole shape
  // Red lines show that the whole shape is marked, and this mark decides whether Delete takes the
  // shape or a vertex.
  EXPECT_EQ(w->Line1.Item(1).borderColor, forms::RGBColor(255, 0, 0));
  w->pbxProfessionalJudgementEntry_KeyDown(65, 0); // another key: nothing
  EXPECT_EQ(ShapeNames().size(), 2u);
  w->pbxProfessionalJudgementEntry_KeyDown(46, 0);
  EXPECT_EQ(ShapeNames(), (std::vector<std::string>{"Ellipse 1"}));
  EXPECT_FALSE(w->EditingAPolygon());
  EXPECT_EQ(w->lstPolygonsOnThisLayer->count(), 1);
  // An ellipse goes only when wholly marked.
  Click(*w, 42, 35);
  ASSERT_TRUE(w->EditingAPolygon());
  // Handle 1 is the west end, 45 - 6 / 2 = 42. An ellipse has handles rather than vertices, so
  // Delete after a left pick has nothing to remove; the right click below marks it whole.
  Click(*w, 42, 35); // handle 1, left button
  w->pbxProfessionalJudgementEntry_KeyDown(46, 0);
  EXPECT_EQ(ShapeNames().size(), 1u);
  Click(*w, 42, 35, 2);
  w->pbxProfessionalJudgementEntry_KeyDown(46, 0);
  EXPECT_TRUE(ShapeNames().empty());
  EXPECT_FALSE(w->shpCircle->Visible());
}

TEST_F(ShapeEditingTest, AnEllipsesHandlesStretchOneEdgeOrMoveItWhole) {
  auto oval = Ellipse(25, 20, 10, 6);
  auto w = InShapeMode({oval});
  w->SetVerticesForCircleEditing(*oval);
  // The handles come in the order west, east, north, south: the centre (25,20) with half the width
  // 10 and half the height 6 gives x 20 and 30, then y 23 and 17.
  const Point handles[] = {{20, 20}, {30, 20}, {25, 23}, {25, 17}};
  for (long i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(w->VertexCircle.CentreX(i), handles[i - 1].x) << i;
    EXPECT_DOUBLE_EQ(w->VertexCircle.CentreY(i), handles[i - 1].y) << i;
  }
  Click(*w, 30, 20); // selects it (on its east end)
  Press(*w, 30, 20); // handle 2
  ASSERT_EQ(w->ActiveVertexID(), 2);
  // The east edge goes to 34 and the west edge stays at 20, so the width is 14 and the centre x
  // (20 + 34) / 2 = 27. The pointer's y of 21 has no effect on a side handle.
  Move(*w, 34, 21);
  EXPECT_EQ(Vertices(*oval), (std::vector<Point>{{27, 20}}));
  EXPECT_EQ(oval->SecondX(1), 14) << "the west edge stays at 20";
  // An edge at 19 would lie west of the fixed edge at 20 and give a negative width; the move is
  // ignored and the last valid size kept.
  Move(*w, 19, 20);
  EXPECT_EQ(oval->SecondX(1), 14) << "the dragged edge may not pass the opposite one";
  Release(*w, 19, 20);
  Press(*w, 27, 23, 2); // handle 3 with the right button: the whole ellipse moves
  ASSERT_EQ(w->ActiveVertexID(), 3);
  // The pointer goes from (27,23) to (30,33), an offset of (3,10), and the centre follows from
  // (27,20) to (30,30) with width and height unchanged.
  Move(*w, 30, 33, 2);
  EXPECT_EQ(Vertices(*oval), (std::vector<Point>{{30, 30}}));
  EXPECT_EQ(oval->SecondX(1), 14);
  EXPECT_EQ(oval->SecondY(1), 6);
}

TEST_F(ShapeEditingTest, MovingAWholeShapeKeepsItsCoordinatesExactFarFromTheOrigin) {
  // A state-plane site: every stored digit of the typed vertices must survive a move.
  geospatial->GridDefinition()->setXbegin(2'000'000);
  geospatial->GridDefinition()->setYbegin(500'000);
  extent->setEastingMinimum(2'000'000);
  extent->setEastingMaximum(2'000'050);
  extent->setNorthingMinimum(500'000);
  extent->setNorthingMaximum(500'040);
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setStyle(1);
  const Point typed[] = {
      {2'000'010.123456, 500'010.654321}, {2'000'030.111111, 500'012.222222}, {2'000'020.5, 500'030.25}};
  for (long i = 1; i <= 3; ++i)
    shape->AddLineSegmentWithSimpleCoordinates(i, typed[i - 1].x, typed[i - 1].y, typed[i % 3].x,
                                               typed[i % 3].y);
  auto w = InShapeMode({shape});
  Click(*w, typed[0].x, typed[0].y, 2);
  ASSERT_TRUE(w->EditingAPolygon());
  Press(*w, typed[0].x, typed[0].y, 2);
  ASSERT_EQ(w->ActiveVertexID(), 1);
  // At this distance from the origin a float holds steps of 0.125 in x and 0.03125 in y, too
  // coarse for the typed digits. The move must therefore add one offset to the stored doubles and
  // not take any vertex from the pointer.
  Move(*w, 2'000'015, 500'020, 2);
  Release(*w, 2'000'015, 500'020, 2);
  const std::vector<Point> moved = Vertices(*shape);
  // The offset is measured from the first vertex, because the pointer's own rounding goes into it.
  // The check that it is not 0 keeps the loop from passing on a shape that never moved.
  const double dx = moved[0].x - typed[0].x, dy = moved[0].y - typed[0].y;
  EXPECT_NE(dx, 0);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(moved[i].x, typed[i].x + dx) << i;
    EXPECT_EQ(moved[i].y, typed[i].y + dy) << i;
  }
  EXPECT_TRUE(IsClosed(*shape));
}

TEST_F(ShapeEditingTest, TheMenuOffersCopyForASelectedShapeAndPasteAddsACopyToTheLevel) {
  auto w = InShapeMode({Rectangle(10, 10, 30, 25)});
  Click(*w, 20, 10);
  // A right click away from the markers opens the menu and leaves the selection alone, so Copy has
  // a shape to work on. Paste stays disabled until something has been copied.
  Click(*w, 40, 35, 2); // beside the selected shape: the menu
  EXPECT_TRUE(w->mnuCopyPolygon->isEnabled());
  EXPECT_FALSE(w->mnuPastePolygon->isEnabled());
  w->mnuPolygon->hide();
  w->mnuCopyPolygon_Click();
  ASSERT_NE(w->CopiedPolygonStructure(), nullptr);
  // The copy has to be an object of its own; with a shared one, pasting would put the same shape
  // into the level twice.
  EXPECT_NE(w->CopiedPolygonStructure(), w->ActivePolygonStructure());
  Click(*w, 40, 35, 2);
  EXPECT_TRUE(w->mnuPastePolygon->isEnabled());
  w->mnuPolygon->hide();
  w->mnuPastePolygon_Click();
  EXPECT_EQ(ShapeNames(), (std::vector<std::string>{"Rectangle 1", "Rectangle 2"}));
  EXPECT_EQ(w->ActivePolygonStructure()->Name(), "Rectangle 2") << "the copy is selected to be moved";
  EXPECT_TRUE(w->EditingAPolygon());
}

TEST_F(ShapeEditingTest, TheLinesAndMarkersOfAShapeReplaceWhatWasShown) {
  auto w = InShapeMode({});
  auto pentagon = std::make_shared<clsPolygonStructure>();
  pentagon->setStyle(1);
  const Point corners[] = {{10, 10}, {30, 10}, {35, 25}, {20, 35}, {5, 25}};
  for (long i = 1; i <= 5; ++i)
    pentagon->AddLineSegmentWithSimpleCoordinates(i, corners[i - 1].x, corners[i - 1].y, corners[i % 5].x,
                                                  corners[i % 5].y);
  w->SetPolygonLines(*pentagon);
  // The second call must clear the five lines of the first. If it added to them the upper bound
  // would be 9 instead of 4.
  w->SetPolygonLines(*Rectangle(1, 1, 2, 2));
  EXPECT_EQ(w->Line1.UBound(), 4);
  w->SetTheVertices(*pentagon);
  ASSERT_EQ(w->VertexCircle.UBound(), 5);
  for (long i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(w->VertexCircle.CentreX(i), corners[i - 1].x);
    EXPECT_DOUBLE_EQ(w->VertexCircle.CentreY(i), corners[i - 1].y);
    // The reference marker's 9 x 8 pixels, whatever the map's scale.
    EXPECT_NEAR(w->VertexCircle.Item(i).pixelWidth, 9, 1e-9);
    EXPECT_NEAR(w->VertexCircle.Item(i).pixelHeight, 8, 1e-9);
  }
  w->SetVerticesForCircleEditing(*pentagon);
  EXPECT_EQ(w->VertexCircle.UBound(), 5) << "not an ellipse: nothing changes";
  // The width in map units is 9 pixels times the units per pixel. The absolute value keeps it
  // positive whichever way the scale runs.
  EXPECT_NEAR(w->ReferenceCircleWidth(), 9 * std::abs(w->pbxProfessionalJudgementEntry->UnitsPerPixelX()),
              1e-12);
}

TEST_F(ShapeEditingTest, TheShapeUnderThePointerIsHighlightedWhileNothingIsSelected) {
  const auto rectangle = Rectangle(10, 10, 30, 25);
  auto w = InShapeMode({rectangle});
  w->pbxProfessionalJudgementEntry_MouseMove(0, 0, 20, 10);
  // The active shape is set by hovering alone, so it does not prove a selection; EditingAPolygon
  // tells the two apart. Once the pointer leaves, the active shape and its four lines are dropped
  // again.
  EXPECT_EQ(w->ActivePolygonStructure(), level->CollectionOfPolygonsAtThisLevel()->Item(1L));
  EXPECT_EQ(w->Line1.UBound(), 4);
  w->pbxProfessionalJudgementEntry_MouseMove(0, 0, 45, 38);
  EXPECT_EQ(w->ActivePolygonStructure(), nullptr);
  EXPECT_EQ(w->Line1.UBound(), 0);
  EXPECT_FALSE(w->EditingAPolygon()) << "a highlight selects nothing";
}

} // namespace
