// Elevation grids and 2D value grids: runs of whole cells, one-corner triangles, the set-up
// checks and texts, extents, the collections and a drawn layer.
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CElevationGrids.h"
#include "viewer3d/grid/CValueGrid2Ds.h"
#include "viewer3d/util/Oxel3DErrors.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace oxel {
namespace {

// A (1..nx, 1..ny) array of the values, first index fastest.
VariantArray grid2D(long nx, long ny, std::vector<double> firstIndexFastest) {
  // Each dimension gets its own (lower, upper) pair, both starting at 1, so element (i, j) sits at
  // (i - 1) + (j - 1) * nx of the flat values: for nx = 3, node (2, 2) is at 4. The caller must
  // pass nx * ny values, as nothing here compares their number with the bounds.
  VariantArray a(std::vector<std::pair<long, long>>{{1, nx}, {1, ny}});
  a.Items() = std::move(firstIndexFastest);
  return a;
}

// Compares in order, each expected run written as first i, first j, last i, last j with both ends
// included. The sizes must be compared first, because the loop indexes the expected list by the
// position in the runs.
bool sameRuns(const std::vector<quadIndexRange> &runs, const std::vector<std::array<int, 4>> &expected) {
  if (runs.size() != expected.size())
    return false;
  for (std::size_t r = 0; r < runs.size(); ++r)
    if (std::array<int, 4>{runs[r].i_start, runs[r].j_Start, runs[r].i_stop, runs[r].j_Stop} != expected[r])
      return false;
  return true;
}

TEST(CElevationGridRuns, WholeGridIsOneRunAndAMissingCentreGivesFourTriangles) {
  CElevationGrid whole;
  // An elevation grid counts nodes: three along an axis bound two cells, so the one run ends at
  // cell (2, 2).
  whole.setupGrid("E", 3, 0, 1, 3, 0, 1, grid2D(3, 3, std::vector<double>(9, 1.0)), 0);
  EXPECT_TRUE(sameRuns(whole.runs(), {{1, 1, 2, 2}}));
  EXPECT_TRUE(whole.triangles().empty());

  std::vector<double> e(9, 1.0);
  e[4] = -1e20; // node (2, 2)
  CElevationGrid holed;
  holed.setupGrid("E", 3, 0, 1, 3, 0, 1, grid2D(3, 3, e), 0);
  EXPECT_TRUE(holed.runs().empty());
  std::vector<std::array<int, 3>> triangles;
  for (const auto &t : holed.triangles())
    triangles.push_back({t.i, t.j, t.shiftFlag});
  // The missing node is a corner of all four cells, so none is whole and each keeps the triangle
  // of its other three corners. The flag names the missing corner, 1 for the far i side plus 2 for
  // the far j side: cell (1, 1) lacks (i + 1, j + 1) and gives 3, cell (2, 2) lacks (i, j) and
  // gives 0.
  EXPECT_EQ(triangles, (std::vector<std::array<int, 3>>{{1, 1, 3}, {1, 2, 1}, {2, 1, 2}, {2, 2, 0}}));
}

TEST(CElevationGridRuns, OneNodeAlongAnAxisGivesNoCell) {
  CElevationGrid line;
  line.setupGrid("E", 1, 0, 1, 3, 0, 1, grid2D(1, 3, {1, 1, 1}), 0);
  EXPECT_TRUE(line.runs().empty());
  EXPECT_TRUE(line.triangles().empty());
}

TEST(CValueGrid2DRuns, CellsAboveTheCutoffFormRunsInColumnOrder) {
  CValueGrid2D g;
  // Column order (j fastest): (1,1)=5, (1,2)=0, (2,1)=7, (2,2)=8; the array runs i fastest.
  g.setupGrid("V", 2, 0, 1, 2, 0, 1, 0, grid2D(2, 2, {5, 7, 0, 8}));
  // A value grid counts cells, not nodes. The 0 does not pass the cutoff a new grid starts with,
  // so it ends the first run after one cell; 7 and 8 then form the second.
  EXPECT_TRUE(sameRuns(g.runs(), {{1, 1, 1, 1}, {2, 1, 2, 2}}));
  g.setBadValueCutoff(-1e20);
  // Set up again so that the runs are formed under the lower cutoff. Now 0 counts as a value, and
  // one run goes on from column 1 into column 2.
  g.setupGrid("V", 2, 0, 1, 2, 0, 1, 0, grid2D(2, 2, {5, 7, 0, 8}));
  EXPECT_TRUE(sameRuns(g.runs(), {{1, 1, 2, 2}}));
}

TEST(CValueGrid2DExtents, TheFarEndIsOneCellCountAway) {
  CValueGrid2D g;
  g.setupGrid("V", 4, 100, 10, 1, 0, 1, 0, grid2D(4, 1, {1, 1, 1, 1}));
  EXPECT_EQ(g.xMax(), 140);
  // With a negative step the start becomes the upper end: 100 + 4 * -10 = 60 is the minimum, and
  // the width stays positive.
  g.setupGrid("V", 4, 100, -10, 1, 0, 1, 0, grid2D(4, 1, {1, 1, 1, 1}));
  EXPECT_EQ(g.xMax(), 100);
  EXPECT_EQ(g.xMin(), 60);
  EXPECT_EQ(g.xWidth(), 40);
}

TEST(FlatGridSetup, FailedChecksRaiseTheirTextsAndChangeNothing) {
  struct Case {
    std::function<void()> call;
    long number;
    std::string text;
  };
  CElevationGrid e;
  CValueGrid2D v;
  const Case cases[] = {
      {[&] { e.setupGrid("E", 3, 0, 0, 3, 0, 1, grid2D(3, 3, std::vector<double>(9)), 0); },
       ERR_ILLEGAL_GRID_SETUP_PARAMETER, "; Setup Elevation Grid: xDelta must be nonzero"},
      {[&] { e.setupGrid("E", 0, 0, 1, 3, 0, 1, grid2D(3, 3, std::vector<double>(9)), 0); },
       ERR_ILLEGAL_GRID_SETUP_PARAMETER, "; Setup Elevation Grid: Number of X values must be positive"},
      {[&] { e.setupGrid("E", 4, 0, 1, 3, 0, 1, grid2D(3, 4, std::vector<double>(12)), 0); },
       ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID,
       ";Expected array of dimensions (4, 3) but received array of dimensions (3, 4)"},
      {[&] { e.setupGrid("E", 3, 0, 1, 3, 0, 1, VariantArray(1, 9), 0); }, ERR_ARRAY_HAS_WRONG_DIMENSIONS,
       "array has 1 dimensions"},
      {[&] { v.setupGrid("V", 0, 0, 1, 3, 0, 1, 0, grid2D(3, 3, std::vector<double>(9))); },
       ERR_ILLEGAL_GRID_SETUP_PARAMETER,
       "; Setup Value Grid: Number of quads in X direction must be at least 1"},
      {[&] { v.setupGrid("V", 4, 0, 1, 3, 0, 1, 0, grid2D(3, 4, std::vector<double>(12))); },
       ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID,
       ";Expected array of dimensions (4, 3) but received array of dimensions (3, 4)"},
  };
  for (const Case &c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), c.number) << c.text;
      EXPECT_NE(error.Description().find(c.text), std::string::npos) << error.Description();
    }
  }
  // All the cases share these two grids, so one look after the loop shows that no failed call left
  // a name or a cell count behind.
  EXPECT_EQ(e.gridName(), "");
  EXPECT_EQ(v.numberQuadsXDirection(), 0);
}

TEST(FlatGridCollections, AddingUnderAnExistingNameReplacesAndMovesToTheEnd) {
  CValueGrid2Ds grids;
  grids.addGrid("A", 1, 0, 1, 1, 0, 1, 0, grid2D(1, 1, {1}));
  grids.addGrid("B", 1, 0, 1, 1, 0, 1, 0, grid2D(1, 1, {1}));
  auto replaced = grids.addGrid("a", 1, 0, 1, 1, 0, 1, 5, grid2D(1, 1, {1}));
  // Names match regardless of case, the new spelling is kept, and the list starts with an empty
  // entry that is no grid.
  EXPECT_EQ(grids.getGridNames(), (std::vector<std::string>{"", "B", "a"}));
  EXPECT_EQ(grids.getGrid("A"), replaced);
  EXPECT_EQ(grids.getGrid("never"), nullptr);
  // A refused add still drops the grid held under that name, so B is gone from the list below.
  EXPECT_ANY_THROW(grids.addGrid("B", 0, 0, 1, 1, 0, 1, 0, grid2D(1, 1, {1})));
  EXPECT_EQ(grids.getGridNames(), (std::vector<std::string>{"", "a"}));
  grids.deleteGrid("nothing");
  CElevationGrids elevations;
  elevations.addGrid("E", 2, 0, 1, 2, 0, 1, grid2D(2, 2, {1, 1, 1, 1}), 0);
  EXPECT_EQ(elevations.Count(), 1);
}

TEST(FlatGridDrawing, AValueLayerShowsItsLegendColoursAndKeepsItsList) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  testing::TwoBandLegend legend;
  CValueGrid2D g;
  // Over a range of 0 to 10 the bands meet at 5, so 1 draws blue and 9 red. The view spans x = 0
  // to 2 on 100 pixels, which puts pixels 25 and 75 in the middle of the two cells.
  g.setupGrid("V", 2, 0, 1, 1, 0, 1, 0, grid2D(2, 1, {1, 9}));
  gl.reset();
  gl.orthographic(0, 2, 0, 1);
  g.spitOutOpenGL(&legend, 0, 10, {0, 0, 0});
  glFinish();
  EXPECT_TRUE(gl.pixelNear(25, 50, {0, 0, 255}));
  EXPECT_TRUE(gl.pixelNear(75, 50, {255, 0, 0}));
  EXPECT_TRUE(g.displayListCurrent());
  // Setting the height it already has keeps the compiled list; only a real change makes it stale.
  g.setZ(0);
  EXPECT_TRUE(g.displayListCurrent());
  g.setZ(1);
  EXPECT_FALSE(g.displayListCurrent());
  EXPECT_EQ(gl.error(), 0u);
}

} // namespace
} // namespace oxel
