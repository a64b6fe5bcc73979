// The grid the project keeps in its file: the analyst's (its counts, or its sizes) laid over the
// boundary the file keeps, the extent of all samples while the boundary follows the samples of the
// contaminant shown, whatever boundary the record was laid over last.
#include "main/core/ProjectSiteBoundary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/core/ProjectRecords.h"
#include "main/core/clsGridDefinition.h"

namespace {

clsDataSpatialExtent Extent(double eastingMinimum, double eastingMaximum, double northingMinimum,
                            double northingMaximum) {
  clsDataSpatialExtent e;
  e.setEastingMinimum(eastingMinimum);
  e.setEastingMaximum(eastingMaximum);
  e.setNorthingMinimum(northingMinimum);
  e.setNorthingMaximum(northingMaximum);
  return e;
}

clsGridDefinition Grid(bool bySize, long nx, long ny, double xSize, double ySize, bool isStatic = false) {
  clsGridDefinition g;
  g.setGridSpecificationBySize(bySize);
  g.setNumberOfX(nx);
  g.setNumberOfY(ny);
  g.setXSize(xSize);
  g.setYSize(ySize);
  g.setXbegin(110);
  g.setYbegin(210);
  g.setGridIsStatic(isStatic);
  return g;
}

struct Case {
  const char *what;
  bool follows; // the boundary follows the samples shown (all samples: 100-305 by 200-325)
  clsGridDefinition grid;
  // Expected Xbegin, Ybegin, XSize, YSize, NumberOfX, NumberOfY.
  double xBegin, yBegin, xSize, ySize;
  long nx, ny;
};

void ExpectTheGrid(const clsGridDefinition &g, const Case &c) {
  EXPECT_DOUBLE_EQ(g.Xbegin(), c.xBegin);
  EXPECT_DOUBLE_EQ(g.Ybegin(), c.yBegin);
  EXPECT_DOUBLE_EQ(g.XSize(), c.xSize);
  EXPECT_DOUBLE_EQ(g.YSize(), c.ySize);
  EXPECT_EQ(g.NumberOfX(), c.nx);
  EXPECT_EQ(g.NumberOfY(), c.ny);
  EXPECT_EQ(g.GridSpecificationBySize(), c.grid.GridSpecificationBySize());
}

TEST(StoredGrid, FollowingTheSamplesTheFileKeepsTheGridOverAllSamples) {
  // Arsenic shown: its samples span 110-300 by 210-320; the grid as its run applied it there.
  const Case cases[] = {
      // (305 - 100) / 50 = 4.1, (325 - 200) / 50 = 2.5
      {"by number", true, Grid(false, 50, 50, 3.8, 2.2), 100, 200, 4.1, 2.5, 50, 50},
      // 205 / 4 = 51.25 gives 51 blocks, 125 / 2.4 = 52.08 gives 52
      {"by size", true, Grid(true, 48, 46, 4, 2.4), 100, 200, 4, 2.4, 51, 52},
      {"the analyst's boundary", false, Grid(false, 50, 50, 3.8, 2.2), 110, 210, 3.8, 2.2, 50, 50},
      {"a grid of its own", true, Grid(false, 10, 10, 20, 12, true), 110, 210, 20, 12, 10, 10},
      // as the file gave it, not laid over Arsenic's samples: from the corner of all samples all the same
      {"a grid as read", true, Grid(false, 50, 50, 4.1, 2.5), 100, 200, 4.1, 2.5, 50, 50},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    kova::ProjectRecords records;
    records.userDefinedSite = std::make_shared<clsDataSpatialExtent>(Extent(110, 300, 210, 320));
    records.siteBoundaries = records.userDefinedSite;
    if (c.follows) {
      records.siteBoundaryFollowsTheSamples = true;
      records.allSamplesExtent = std::make_shared<clsDataSpatialExtent>(Extent(100, 305, 200, 325));
    }
    const clsGridDefinition grid = c.grid;
    const clsGridDefinition kept = kova::StoredGrid(grid, records);
    ExpectTheGrid(kept, c);
    // The session's grid, the one the run uses, stays as it was.
    EXPECT_DOUBLE_EQ(grid.XSize(), c.grid.XSize());
  }
}

// Another contaminant shown (its samples span 120-290 by 215-315) after a run over Arsenic's, whose
// corner the grid still starts at, or over the one shown: the file keeps the grid the analyst gave
// laid over all samples, whatever the record was laid over last.
TEST(StoredGrid, TheFileKeepsTheGridGivenOverAllSamplesWhateverItWasLaidOver) {
  // 7 by 9 given, fitted by a run over Arsenic's 200 by 120: 200 / 7 = 28.57 gives 29 blocks of
  // 6.896552, 120 / 9 = 13.33 gives 13 of 9.230769.
  clsGridDefinition fitted = Grid(true, 29, 13, 7, 9);
  fitted.setFittedSizes(200.0 / 29, 120.0 / 13);
  const Case cases[] = {
      // 170 / 50 = 3.4 and 100 / 50 = 2 laid over the contaminant shown
      {"nothing typed, by number", true, Grid(false, 50, 50, 3.4, 2), 100, 200, 4.1, 2.5, 50, 50},
      // 170 / 10 = 17 over the contaminant shown, 205 / 10 = 20.5 over all samples
      {"a typed count", true, Grid(false, 10, 50, 17, 2), 100, 200, 20.5, 2.5, 10, 50},
      // 170 / 4 = 42.5 gives 42, 100 / 2.4 = 41.67 gives 42
      {"nothing typed, by size", true, Grid(true, 42, 42, 4, 2.4), 100, 200, 4, 2.4, 51, 52},
      // 205 / 5 = 41, 125 / 2.4 = 52.08 gives 52
      {"a typed size", true, Grid(true, 34, 42, 5, 2.4), 100, 200, 5, 2.4, 41, 52},
      // by size now: 205 / 4 = 51.25 gives 51, 125 / 2.5 = 50
      {"the choice of sizes made", true, Grid(true, 42, 40, 4, 2.5), 100, 200, 4, 2.5, 51, 50},
      // not laid over the boundary in force (170 / 20 = 8.5): 205 / 20 = 10.25 over all samples
      {"a grid not laid over", true, Grid(false, 20, 50, 4, 2), 100, 200, 10.25, 2.5, 20, 50},
      // the sizes given, not those fitted to Arsenic: 205 / 7 = 29.29 gives 29, 125 / 9 = 13.89 gives 14
      {"sizes a run fitted", true, fitted, 100, 200, 7, 9, 29, 14},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    kova::ProjectRecords records;
    records.userDefinedSite = std::make_shared<clsDataSpatialExtent>(Extent(120, 290, 215, 315));
    records.siteBoundaries = records.userDefinedSite;
    records.siteBoundaryFollowsTheSamples = true;
    records.allSamplesExtent = std::make_shared<clsDataSpatialExtent>(Extent(100, 305, 200, 325));
    ExpectTheGrid(kova::StoredGrid(c.grid, records), c);
  }
}

// A grid given anew over a site of 100 by 120 from (10, 20): the pair given stays, the other one
// follows from it over the site, and the grid starts at the site's corner. Sizes given are fitted
// to cover the site as a run fits them, and kept beside the fitted ones.
TEST(GridGivenOverTheSite, ThePairGivenStaysAndTheOtherFollowsOverTheSite) {
  const clsDataSpatialExtent site = Extent(10, 110, 20, 140);
  const clsDataSpatialExtent flat = Extent(10, 10, 20, 140);
  struct LaidCase {
    Case c;
    double givenXSize, givenYSize;
  };
  // `follows` here: laid over the site (else over one without easting extent)
  const LaidCase cases[] = {
      // 100 / 25 = 4, 120 / 30 = 4 (the stale sizes 3.8 and 2.2 give way)
      {{"by number", true, Grid(false, 25, 30, 3.8, 2.2), 10, 20, 4, 4, 25, 30}, 4, 4},
      // 100 / 7 = 14.29 gives 14 blocks of 100 / 14, 120 / 7 = 17.14 gives 17 of 120 / 17
      {{"by size", true, Grid(true, 50, 50, 7, 7), 10, 20, 7.14285714285714, 7.05882352941176, 14, 17}, 7, 7},
      // 100 / 5 = 20, 120 / 6 = 20: the sizes divide the site
      {{"by size, dividing", true, Grid(true, 50, 50, 5, 6), 10, 20, 5, 6, 20, 20}, 5, 6},
      // no size follows from no block; 100 / 300 = 0.33 blocks gives none
      {{"a count of 0", true, Grid(false, 0, 30, 3.8, 2.2), 10, 20, -999, 4, 0, 30}, -999, 4},
      {{"a size too large", true, Grid(true, 50, 50, 300, 7), 10, 20, 300, 7.05882352941176, -999, 17},
       300,
       7},
      {{"a grid of its own", true, Grid(false, 25, 30, 3.8, 2.2, true), 110, 210, 3.8, 2.2, 25, 30},
       3.8,
       2.2},
      {{"a site without extent", false, Grid(false, 25, 30, 3.8, 2.2), 110, 210, 3.8, 2.2, 25, 30}, 3.8, 2.2},
  };
  for (const LaidCase &l : cases) {
    const Case &c = l.c;
    SCOPED_TRACE(c.what);
    const clsGridDefinition laid = kova::GridGivenOverTheSite(c.grid, c.follows ? &site : &flat);
    ExpectTheGrid(laid, c);
    EXPECT_DOUBLE_EQ(laid.GivenXSize(), l.givenXSize);
    EXPECT_DOUBLE_EQ(laid.GivenYSize(), l.givenYSize);
  }
  EXPECT_DOUBLE_EQ(kova::GridGivenOverTheSite(Grid(false, 25, 30, 3.8, 2.2), nullptr).XSize(), 3.8);
}

} // namespace
