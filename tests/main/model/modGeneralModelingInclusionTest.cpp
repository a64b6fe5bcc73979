/*
 * Checks which samples, grid blocks and candidate points count as inside the site: within the
 * boundary, in an interpolated layer and in that layer's polygons if it has any. Layers and shapes
 * are built by helpers, and results come back as flag or coordinate arrays whose element 0 is
 * unused. Failures and cancels are read from the error record, and progress from a recorder that
 * can also cancel. The last test runs the same work through the modelling core on the current
 * session's analyte, which it restores.
 */
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/GeneralModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "tests/main/model/FeedbackRecorder.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Flags = std::vector<bool>;

clsGridDefinition Grid(long nx, long ny, double x0, double y0, double size) {
  clsGridDefinition grid;
  grid.setNumberOfX(nx);
  grid.setNumberOfY(ny);
  grid.setXbegin(x0);
  grid.setYbegin(y0);
  grid.setXSize(size);
  grid.setYSize(size);
  return grid;
}

clsMediaData Medium(long id) {
  clsMediaData media;
  media.setMediaId(id);
  return media;
}

struct DataCase {
  const char *what;
  double e, n, z;
  long medium;
  bool included;
};

TEST(SpatialInclusion, DataPointsFollowBoundaryLayersAndPolygons) {
  // The point at 2, 2 lies in this excluded rectangle and is still let through at depth 32, since
  // a level made up of excluded shapes alone restricts nothing.
  auto excluded = shapes::Rectangle(0, 0, 5, 5);
  excluded->setExclude(true);
  const auto onlyExcluded = shapes::Level({excluded});
  const auto box = shapes::Level({shapes::Rectangle(10, 10, 20, 20)});
  // Layers: 0-10 open, 10-20 not interpolated, 20-30 restricted to the box, 30-40 only
  // excluded shapes, 35-45 overlapping it and not interpolated, 50-60 open and 55-65
  // overlapping that and not interpolated.
  const auto layers = shapes::Layers({{0, 10, true},
                                      {10, 20, false},
                                      {20, 30, true, box},
                                      {30, 40, true, onlyExcluded},
                                      {35, 45, false},
                                      {50, 60, true},
                                      {55, 65, false}},
                                     0, 0, 100, 100);
  // A layer holds its top but not its bottom, so 0 is inside and 65 is in no layer. Depth 37 lies
  // in two layers: the polygon check of 30-40 settles it as inside. Depth 57 does too, but 50-60
  // has no polygons, so the visit goes on and 55-65 turns it to false.
  const DataCase cases[] = {
      {"inside, first layer's top", 50, 50, 0, 2, true},
      {"on the boundary's edge", 100, 0, 5, 2, true},
      {"outside the boundary", 100.5, 50, 5, 2, false},
      {"layer not interpolated", 50, 50, 15, 2, false},
      {"in the box", 15, 15, 25, 2, true},
      {"outside the box", 50, 50, 25, 2, false},
      {"only excluded shapes let the point through", 2, 2, 32, 2, true},
      {"overlap: a polygon hit ends the visit before the later layer", 50, 50, 37, 2, true},
      {"overlap: the later layer is not interpolated", 50, 50, 57, 2, false},
      {"at the last layer's bottom: in no layer", 50, 50, 65, 2, false},
      {"background data: outside everything yet included", 500, 500, 900, 11, true},
  };
  Doubles e{0}, n{0}, z{0};
  for (const auto &c : cases) {
    e.push_back(c.e);
    n.push_back(c.n);
    z.push_back(c.z);
  }
  // All points are passed each time but only the flag of the current case is read, because the
  // medium applies to the whole call: with 11 every point counts as background data.
  for (size_t i = 0; i < std::size(cases); ++i) {
    Flags flags;
    clsErrorReport errors;
    modGeneralModeling::DetermineDataInclusion(e, n, z, flags, *layers, cases[i].medium, errors);
    ASSERT_EQ(errors.ErrorID(), 0);
    ASSERT_EQ(flags.size(), e.size());
    EXPECT_EQ(flags[i + 1], cases[i].included) << cases[i].what;
    // On success the location is empty again, so a caller's own location is not left with a
    // routine name added to it.
    EXPECT_EQ(errors.ErrorLocation(), "");
  }
}

TEST(SpatialInclusion, BlocksFollowBoundaryLayersAndPolygonsInGridOrder) {
  // The 14s are full widths, which makes a radius of 7 and the 49 used below. Of the block centres
  // only 15, 5 and 15, 15 fall inside.
  const auto disc = shapes::Level({shapes::Ellipse(15, 10, 14, 14)});
  // The boundary ends at 25 by 20, within the grid of 40 by 30. Centres at easting 25 lie on the
  // edge and count as inside; column 4 and row 3 are out.
  const auto layers = shapes::Layers({{0, 1, true}, {1, 2, false}, {2, 3, true, disc}}, 0, 0, 25, 20);
  // A grid of 4 x 3 blocks of 10 units: centres 5..35 by 5..25.
  Flags flags;
  clsErrorReport errors;
  FeedbackRecorder progress;
  modGeneralModeling::ConfigureBlockInclusion(4, 10, 0, 3, 10, 0, flags, *layers, errors, progress);
  ASSERT_EQ(errors.ErrorID(), 0);
  ASSERT_EQ(flags.size(), 4u * 3 * 3 + 1);
  for (long l = 1; l <= 3; ++l)
    for (long j = 1; j <= 3; ++j)
      for (long i = 1; i <= 4; ++i) {
        const double x = 10.0 * i - 5, y = 10.0 * j - 5;
        const bool inBoundary = x <= 25 && y <= 20;
        // The expected flags are worked out from the geometry alone, so an error in the block
        // order or in the shape test cannot cancel itself out.
        const bool inDisc = (x - 15) * (x - 15) + (y - 10) * (y - 10) <= 49;
        const bool expected = l == 1 ? inBoundary : l == 2 ? false : inBoundary && inDisc;
        EXPECT_EQ(flags[static_cast<size_t>(12 * (l - 1) + 4 * (j - 1) + i)], expected)
            << l << " " << j << " " << i;
      }
  EXPECT_EQ(progress.texts, (std::vector<std::string>{
                                "Configuring blocks...", "Configuring blocks: Layer 1 of 3",
                                "Configuring blocks: Layer 2 of 3", "Configuring blocks: Layer 3 of 3"}));
  // The maximum is the number of layers at the start; the 0 at the end closes the window.
  EXPECT_EQ(progress.maxima, (Doubles{3, 0}));
  EXPECT_EQ(progress.values, (Doubles{1, 2, 3}));
}

TEST(SpatialInclusion, CancelDuringBlockInclusionLeavesMinusOneAndClosesTheWindow) {
  const auto box = shapes::Level({shapes::Rectangle(0, 0, 1000, 1000)});
  const auto layers = shapes::Layers({{0, 1, true, box}}, 0, 0, 1000, 1000);
  // The grid has 400 blocks in one layer, so the second cancel comes in the middle of a layer and
  // has to end the block loop too, not just the loop over layers.
  for (long question : {1L, 3L}) { // before the layer, and before block 101 of it
    Flags flags;
    clsErrorReport errors;
    FeedbackRecorder progress;
    progress.cancelAtQuestion = question;
    modGeneralModeling::ConfigureBlockInclusion(20, 1, 0, 20, 1, 0, flags, *layers, errors, progress);
    EXPECT_EQ(errors.ErrorID(), -1) << question;
    EXPECT_EQ(progress.maxima.back(), 0) << question;
    // No question is asked after the one that was cancelled, which shows that the work really
    // stopped there.
    EXPECT_EQ(progress.questions, question);
  }
}

TEST(SpatialInclusion, PictureContentDecidesWhichFlagsAreFilled) {
  const auto layers = shapes::Layers({{0, 10, true}});
  const clsGridDefinition grid = Grid(2, 2, 0, 0, 10);
  const Doubles e{0, 5}, n{0, 5}, z{0, 5};
  struct Case {
    long content;
    long softData;
    // Soft data matter for content 30, where the sample flags are filled with 2 but not with 0.
    // For content 11 a value of 1 changes nothing.
    bool data, blocks;
  } cases[] = {{11, 1, false, false}, {1, 0, true, false},  {27, 0, false, true},
               {8, 0, true, true},    {30, 0, false, true}, {30, 2, true, true}};
  for (const auto &c : cases) {
    // The flags start as true and with the wrong sizes, so a false afterwards proves that both
    // arrays are sized and cleared even when the content does not need them: blocks to 4 + 1, data
    // to 1 + 1.
    Flags blocks{true}, data{true, true, true};
    clsErrorReport errors;
    FeedbackRecorder progress;
    modGeneralModeling::ConfigureSpatialInclusions(c.content, e, n, z, *layers, grid, blocks, data, errors,
                                                   Medium(2), c.softData, progress);
    ASSERT_EQ(errors.ErrorID(), 0);
    EXPECT_EQ(errors.ErrorLocation(), "");
    EXPECT_EQ(data, (Flags{false, c.data})) << c.content;
    EXPECT_EQ(blocks, (Flags{false, c.blocks, c.blocks, c.blocks, c.blocks})) << c.content;
  }
}

TEST(SpatialInclusion, NeverSizedDataGiveOneUnusedFlag) {
  const auto layers = shapes::Layers({{0, 10, true}});
  Flags blocks, data;
  clsErrorReport errors;
  FeedbackRecorder progress;
  // Empty coordinate arrays have not even the element 0, so the number of samples must not be
  // taken as size minus one without a check.
  modGeneralModeling::ConfigureSpatialInclusions(1, {}, {}, {}, *layers, Grid(1, 1, 0, 0, 1), blocks, data,
                                                 errors, Medium(2), 0, progress);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(data, Flags{false});
}

TEST(SpatialInclusion, AGridAboveTheBlockLimitIsRefusedInTheRecordWithTheLimit) {
  const auto layers = shapes::Layers({{0, 10, true}, {10, 20, true}});
  Flags blocks, data;
  clsErrorReport errors;
  // A location already in the record is extended, not replaced, so the final text reads as the
  // path of calls down to the routine that failed.
  errors.setErrorLocation("\\Producer");
  FeedbackRecorder progress;
  // 40000 x 40000 x 2 is far above the limit. The refusal thrown by the block count has to end up
  // in the record and not leave this call as an exception.
  modGeneralModeling::ConfigureSpatialInclusions(8, {}, {}, {}, *layers, Grid(40000, 40000, 0, 0, 1), blocks,
                                                 data, errors, Medium(2), 0, progress);
  EXPECT_EQ(errors.ErrorID(), 7);
  EXPECT_NE(errors.ErrorDescription().find("an estimation can take at most 20000000 blocks"),
            std::string::npos)
      << errors.ErrorDescription();
  EXPECT_EQ(errors.ErrorLocation(), "\\Producer\\ConfigureSpatialInclusions");
}

TEST(SpatialInclusion, ShortCoordinateArraysAreABadIndexInTheRecord) {
  const auto layers = shapes::Layers({{0, 10, true}});
  Flags flags;
  clsErrorReport errors;
  // The northings are one short, so the second point has no northing. The call must report this as
  // error 9 instead of reading past the end of the array.
  modGeneralModeling::DetermineDataInclusion({0, 1, 2}, {0, 1}, {0, 1, 2}, flags, *layers, 2, errors);
  EXPECT_EQ(errors.ErrorID(), 9);
  EXPECT_EQ(errors.ErrorLocation(), "\\DetermineDataInclusion");
}

TEST(SpatialInclusion, ProjectionGivesOnePointPerActiveLayerWhosePolygonsHoldIt) {
  const auto box = shapes::Level({shapes::Rectangle(0, 0, 10, 10)});
  const auto layers = shapes::Layers({{0, 2, true}, {2, 4, false}, {4, 8, true, box}, {8, 8, true}});
  Doubles e, n, z;
  long count = -1;
  // One point per layer at its middle: 1 for 0-2, 6 for 4-8 and 8 for the layer without thickness.
  // The layer 2-4 is not interpolated and is skipped.
  modGeneralModeling::ProjectPointOntoActiveLayers(5, 5, *layers, e, n, z, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(z, (Doubles{0, 1, 6, 8}));
  EXPECT_EQ(e, (Doubles{0, 5, 5, 5}));
  // Outside the box the third layer drops out, while the two without polygons still take the
  // point.
  modGeneralModeling::ProjectPointOntoActiveLayers(50, 50, *layers, e, n, z, count);
  EXPECT_EQ(count, 2);
  const auto none = shapes::Layers({{0, 2, false}});
  // With no layer to take the point the arrays are emptied completely, without an element 0, so
  // callers must go by the count.
  modGeneralModeling::ProjectPointOntoActiveLayers(5, 5, *none, e, n, z, count);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(e.empty() && n.empty() && z.empty());
}

TEST(SpatialInclusion, CandidatesAreKeptOnlyInsideActiveLayersAndPolygonsAndNeverRepeated) {
  const auto box = shapes::Level({shapes::Rectangle(0, 0, 10, 10)});
  const auto layers = shapes::Layers({{0, 2, true}, {2, 4, false}, {4, 8, true, box}}, 0, 0, 100, 100);
  // One existing sample at 5, 5 and depth 1, which is the middle of layer 1, so that a projected
  // point can repeat it as well as a typed one.
  const Doubles existingE{0, 5}, existingN{0, 5}, existingZ{0, 1};
  struct Case {
    const char *what;
    double e, n, z;
    bool project;
    long count;
  } cases[] = {{"repeats the existing point", 5, 5, 1, false, 0},
               {"new point of layer 1", 6, 5, 1, false, 1},
               {"layer 2 is not interpolated", 6, 5, 3, false, 0},
               {"outside the box of layer 3", 50, 50, 5, false, 0},
               {"in no layer", 6, 5, 9, false, 0},
               {"outside the site", 150, 5, 1, false, 0},
               {"projection: layer 1 repeats, layer 3 kept", 5, 5, 0, true, 1},
               {"projection outside the box: layer 1 only", 50, 50, 0, true, 1}};
  for (const auto &c : cases) {
    // -7 marks the outputs and -1 the count. With nothing kept the count is still written as 0,
    // but the arrays stay as they were, so they must not be read then.
    Doubles e{0, -7}, n{0, -7}, z{0, -7};
    long count = -1;
    modGeneralModeling::KeepPointsInsideActivePolygons(*layers, c.e, c.n, c.z, c.project, count, existingE,
                                                       existingN, existingZ, e, n, z);
    EXPECT_EQ(count, c.count) << c.what;
    if (c.count == 0) {
      EXPECT_EQ(e, (Doubles{0, -7})) << c.what << ": outputs untouched";
    }
  }
  Doubles e, n, z;
  long count = 0;
  modGeneralModeling::KeepPointsInsideActivePolygons(*layers, 5, 5, 0, true, count, existingE, existingN,
                                                     existingZ, e, n, z);
  // Projecting 5, 5 gives depths 1 and 6. The first repeats the existing sample and is dropped,
  // and the one left is stored at index 1.
  EXPECT_EQ(z, (Doubles{0, 6}));
}

// A site boundary of no area, as a project stored it before a line of samples was framed
// square (eastings 100 to 280 at northing 250), holds the square it is framed as: northings
// 160 to 340, half the easting range to either side of the line, as the designs lay their new
// samples over it; beyond the square nothing is inside.
TEST(SpatialInclusion, ABoundaryOfNoAreaHoldsTheSquareItIsFramedAs) {
  const auto layers = shapes::Layers({{0, 10, true}}, 100, 250, 280, 250);
  struct Case {
    const char *what;
    double e, n;
    bool inside;
  } cases[] = {{"on the line", 190, 250, true},
               {"off the line, inside the square", 190, 300, true},
               {"on the square's north edge", 280, 340, true},
               {"south of the square", 190, 159, false},
               {"east of the square", 281, 250, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Flags included;
    clsErrorReport errors;
    modGeneralModeling::DetermineDataInclusion({0, c.e}, {0, c.n}, {0, 5}, included, *layers, 2, errors);
    ASSERT_EQ(included.size(), 2u);
    EXPECT_EQ(included[1], c.inside);
    Doubles e, n, z;
    long count = -1;
    // The existing arrays hold only the unused element 0, so nothing can be dropped as a repeat
    // and the count depends on the boundary alone. Both routines must agree on the square, or new
    // samples could be laid where data are not counted.
    modGeneralModeling::KeepPointsInsideActivePolygons(*layers, c.e, c.n, 5, false, count, {0}, {0}, {0}, e,
                                                       n, z);
    EXPECT_EQ(count, c.inside ? 1 : 0) << "a new sample there";
  }
}

TEST(SpatialInclusion, ExtractionTakesIncludedPointsWithValuesAndCountsNonDetects) {
  // Each point tests one rule: 1 is kept as detected, 2 is included but dropped for its value of
  // -1e20, 3 is kept as a non-detect, and 4 has a value but is not included.
  const Doubles e{0, 1, 2, 3, 4}, n{0, 11, 12, 13, 14}, z{0, 21, 22, 23, 24}, v{0, 5, -1e20, 7, 8};
  const Flags detected{false, true, false, false, true}, included{false, true, true, true, false};
  Doubles eo, no, zo, vo;
  Flags detectedOut;
  // The counter starts at 4 to show that it is added to and not reset: point 3 makes it 5. Point 2
  // is not detected either, but a dropped point is not counted.
  long count = 0, nonDetects = 4;
  modGeneralModeling::ExtractIncludedDetectedPoints({4, e, n, z, v, detected, included}, true, eo, no, zo, vo,
                                                    count, detectedOut, nonDetects);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(eo, (Doubles{0, 1, 3}));
  EXPECT_EQ(zo, (Doubles{0, 21, 23}));
  EXPECT_EQ(vo, (Doubles{0, 5, 7}));
  EXPECT_EQ(detectedOut, (Flags{false, true, false}));
  EXPECT_EQ(nonDetects, 5);
  modGeneralModeling::ExtractIncludedDetectedPoints({4, e, n, z, v, detected, included}, false, eo, no, zo,
                                                    vo, count, detectedOut, nonDetects);
  // With the flag false no depths are wanted, and the array is emptied rather than left with those
  // of the call before.
  EXPECT_TRUE(zo.empty());
}

TEST(SpatialInclusion, TheModellingCoreFillsTheCurrentAnalytesFlags) {
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // A full copy, since the reference above is the session's own analyte and the test writes into
  // it. The checks below do not return early, so the restore at the end is reached.
  const CurrentAnalyteData kept = analyte;
  analyte.sampleEastings = {0, 5, 50};
  analyte.sampleNorthings = {0, 5, 50};
  analyte.sampleDepths = {0, 1, 1};
  // The boundary of 10 by 10 leaves out the sample at 50, 50 and the second block, whose centre is
  // at easting 15, so both flag arrays end in false.
  const auto layers = shapes::Layers({{0, 2, true}}, 0, 0, 10, 10);
  const clsGridDefinition grid = Grid(2, 1, 0, 0, 10);
  clsErrorReport errors;
  model::GeneralModellingCore().ConfigureSpatialInclusions(8, layers.get(), &grid, errors, Medium(2));
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(analyte.dataIncluded, (Flags{false, true, false}));
  EXPECT_EQ(analyte.blockIncluded, (Flags{false, true, false}));
  analyte = kept;
}

} // namespace
