// The estimation grid the project keeps in its file while its site boundary follows the samples
// of the contaminant shown: laid over the extent of all samples, as the file keeps the boundary.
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

TEST(StoredEstimationGrid, FollowingTheSamplesTheFileKeepsTheGridOverAllSamples) {
  // Arsenic shown: its samples span 110-300 by 210-320; the grid as its run applied it there.
  const Case cases[] = {
      // (305 - 100) / 50 = 4.1, (325 - 200) / 50 = 2.5
      {"by number", true, Grid(false, 50, 50, 3.8, 2.2), 100, 200, 4.1, 2.5, 50, 50},
      // 205 / 4 = 51.25 gives 51 blocks, 125 / 2.4 = 52.08 gives 52
      {"by size", true, Grid(true, 48, 46, 4, 2.4), 100, 200, 4, 2.4, 51, 52},
      {"the analyst's boundary", false, Grid(false, 50, 50, 3.8, 2.2), 110, 210, 3.8, 2.2, 50, 50},
      {"a grid of its own", true, Grid(false, 10, 10, 20, 12, true), 110, 210, 20, 12, 10, 10},
      // as the file gave it, not laid over Arsenic's samples
      {"a grid as read", true, Grid(false, 50, 50, 4.1, 2.5), 110, 210, 4.1, 2.5, 50, 50},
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
    const clsGridDefinition kept = kova::StoredEstimationGrid(grid, records);
    ExpectTheGrid(kept, c);
    // The session's grid, the one the run uses, stays as it was.
    EXPECT_DOUBLE_EQ(grid.XSize(), c.grid.XSize());
  }
}

// Another contaminant shown (its samples span 120-290 by 215-315) after a run over Arsenic's, whose
// corner the grid still starts at: the grid the file keeps decides what the analyst typed.
TEST(StoredEstimationGrid, AGridGivenAsTheFileKeepsItIsTheFilesAndATypedOneIsLaidOverAllSamples) {
  clsGridDefinition byNumber = Grid(false, 50, 50, 4.1, 2.5);
  clsGridDefinition bySize = Grid(true, 51, 52, 4, 2.4);
  for (clsGridDefinition *g : {&byNumber, &bySize}) {
    g->setXbegin(100);
    g->setYbegin(200);
  }
  struct KeptCase {
    const char *what;
    const clsGridDefinition &asKept;
    Case c;
  };
  const KeptCase cases[] = {
      // 170 / 50 = 3.4 and 100 / 50 = 2 laid over the contaminant shown
      {"nothing typed, by number", byNumber, {"", true, Grid(false, 50, 50, 3.4, 2), 100, 200, 4.1, 2.5, 50, 50}},
      // 170 / 10 = 17 over the contaminant shown, 205 / 10 = 20.5 over all samples
      {"a typed count", byNumber, {"", true, Grid(false, 10, 50, 17, 2), 100, 200, 20.5, 2.5, 10, 50}},
      // 170 / 4 = 42.5 gives 42, 100 / 2.4 = 41.67 gives 42
      {"nothing typed, by size", bySize, {"", true, Grid(true, 42, 42, 4, 2.4), 100, 200, 4, 2.4, 51, 52}},
      // 205 / 5 = 41, 125 / 2.4 = 52.08 gives 52
      {"a typed size", bySize, {"", true, Grid(true, 34, 42, 5, 2.4), 100, 200, 5, 2.4, 41, 52}},
      // by size now: 205 / 4 = 51.25 gives 51, 125 / 2.5 = 50
      {"the choice of sizes made", byNumber, {"", true, Grid(true, 42, 40, 4, 2.5), 100, 200, 4, 2.5, 51, 50}},
      // typed, but not over the boundary in force (170 / 20 = 8.5): kept as it is
      {"a grid not laid over", byNumber, {"", true, Grid(false, 20, 50, 4, 2), 110, 210, 4, 2, 20, 50}},
  };
  for (const KeptCase &k : cases) {
    SCOPED_TRACE(k.what);
    kova::ProjectRecords records;
    records.userDefinedSite = std::make_shared<clsDataSpatialExtent>(Extent(120, 290, 215, 315));
    records.siteBoundaries = records.userDefinedSite;
    records.siteBoundaryFollowsTheSamples = true;
    records.allSamplesExtent = std::make_shared<clsDataSpatialExtent>(Extent(100, 305, 200, 325));
    const clsGridDefinition kept = kova::StoredEstimationGrid(k.c.grid, records, &k.asKept);
    ExpectTheGrid(kept, k.c);
  }
}

// A grid given anew over a site of 100 by 120 from (10, 20): the pair given stays, the other one
// follows from it over the site, and the grid starts at the site's corner.
TEST(GridGivenOverTheSite, ThePairGivenStaysAndTheOtherFollowsOverTheSite) {
  const clsDataSpatialExtent site = Extent(10, 110, 20, 140);
  const clsDataSpatialExtent flat = Extent(10, 10, 20, 140);
  // `follows` here: laid over the site (else over one without easting extent)
  const Case cases[] = {
      // 100 / 25 = 4, 120 / 30 = 4 (the stale sizes 3.8 and 2.2 give way)
      {"by number", true, Grid(false, 25, 30, 3.8, 2.2), 10, 20, 4, 4, 25, 30},
      // 100 / 7 = 14.29 gives 14 blocks, 120 / 7 = 17.14 gives 17: the sizes stay as given
      {"by size", true, Grid(true, 50, 50, 7, 7), 10, 20, 7, 7, 14, 17},
      // no size follows from no block; 100 / 300 = 0.33 blocks gives none
      {"a count of 0", true, Grid(false, 0, 30, 3.8, 2.2), 10, 20, -999, 4, 0, 30},
      {"a size too large", true, Grid(true, 50, 50, 300, 7), 10, 20, 300, 7, -999, 17},
      {"a grid of its own", true, Grid(false, 25, 30, 3.8, 2.2, true), 110, 210, 3.8, 2.2, 25, 30},
      {"a site without extent", false, Grid(false, 25, 30, 3.8, 2.2), 110, 210, 3.8, 2.2, 25, 30},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const clsGridDefinition laid = kova::GridGivenOverTheSite(c.grid, c.follows ? &site : &flat);
    ExpectTheGrid(laid, c);
  }
  EXPECT_DOUBLE_EQ(kova::GridGivenOverTheSite(Grid(false, 25, 30, 3.8, 2.2), nullptr).XSize(), 3.8);
}

} // namespace
