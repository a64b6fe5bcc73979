#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Format.h"
#include "tests/main/model/FeedbackRecorder.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Flags = std::vector<bool>;
constexpr double kMissing = -1e20;

clsGeospatialParameters Settings(long nx, long ny, double size,
                                 const std::vector<shapes::LayerSpec> &layers) {
  clsGeospatialParameters settings;
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(nx);
  grid->setNumberOfY(ny);
  grid->setXbegin(0);
  grid->setYbegin(0);
  grid->setXSize(size);
  grid->setYSize(size);
  settings.setGridDefinition(grid);
  settings.setLayers(shapes::Layers(layers));
  return settings;
}

struct Silence {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST(Remediation, BlockScaleDecidesEachBlockByLayerInclusionAndValue) {
  Silence silence;
  const auto settings = Settings(2, 1, 10, {{0, 1, true}, {1, 3, false}, {3, 4, true}});
  clsRemedialDesign design;
  design.setTheDecisionGoal(5);
  Doubles flags;
  bool shown = false;
  // Layer 1: equal to the goal, above it; layer 2 (not interpolated): above, missing;
  // layer 3: excluded missing, missing.
  modGeneralModeling::CalculateBlockScaleRemediation(settings, {false, true, true, true, true, false, true},
                                                     {0, 5, 6, 9, kMissing, kMissing, kMissing}, design,
                                                     flags, false, shown);
  EXPECT_EQ(flags, (Doubles{0, 0, -1, kMissing, kMissing, 0, kMissing}));
  EXPECT_EQ(design.NumberOfBlocksToClean(), 1);
  EXPECT_DOUBLE_EQ(design.VolumeToClean(), 10 * 10 * 1);
}

// The site scale leaves the blocks it does not clean as the block scale does: a block without
// an estimate and every block of a layer that is not interpolated (never included, as the
// inclusion leaves them) have no decision (-1e20, drawn as not estimated), a block left out of
// the picture is 0. Of the two estimated blocks of layer 1 (thickness 1), the site average
// (5 + 6) / 2 = 5.5 is above the goal 5 and (5 + 0) / 2 = 2.5 is not once the 6 is cleaned:
// both scales clean that block.
TEST(Remediation, BothScalesLeaveTheBlocksTheyDoNotCleanAlike) {
  Silence silence;
  const auto settings = Settings(2, 1, 10, {{0, 1, true}, {1, 3, false}, {3, 4, true}});
  const Flags included{false, true, true, false, false, false, true};
  const Doubles values{0, 5, 6, 9, kMissing, kMissing, kMissing};
  const Doubles expected{0, 0, -1, kMissing, kMissing, 0, kMissing};
  for (const long scale : {1L, 2L}) {
    clsRemedialDesign design;
    design.setTheDecisionGoal(5);
    design.setDecisionFrameworkScale(scale);
    Doubles flags;
    bool shown = false, ok = false;
    FeedbackRecorder progress;
    modGeneralModeling::CalculateRemediationForDecisionScale(
        1, 1, design, settings, included, values, Doubles(7, 0.0), flags, false, shown, ok, progress);
    EXPECT_TRUE(ok);
    EXPECT_EQ(flags, expected) << "scale " << scale;
    EXPECT_EQ(design.NumberOfBlocksToClean(), 1) << "scale " << scale;
    EXPECT_DOUBLE_EQ(design.VolumeToClean(), 10 * 10 * 1) << "scale " << scale;
  }
}

TEST(Remediation, OverburdenRemovesTheLayersAboveTheDeepestCleanedBlockOfEachColumn) {
  // nx 3, ny 2, three layers: position 1 cleaned in layer 3, position 2 cleaned in layer 2
  // over an unflagged layer 3, position 6 missing in layer 1 over a cleaned layer 2.
  Doubles flags(19, 0.0);
  flags[6 * 2 + 1] = -1;
  flags[6 * 1 + 2] = -1;
  flags[6] = kMissing;
  flags[6 + 6] = -1;
  modGeneralModeling::AddOverburdenToRemediation(3, 2, 3, flags);
  Doubles expected(19, 0.0);
  for (long k : {1L, 7L, 13L, 2L, 8L, 6L, 12L})
    expected[static_cast<size_t>(k)] = -1;
  EXPECT_EQ(flags, expected);
}

struct SiteRun {
  Doubles flags;
  long count;
  double volume;
  bool ok;
  QStringList messages;
};

SiteRun RunSiteScale(const Doubles &values, const Doubles &backfill, double goal,
                     const std::vector<shapes::LayerSpec> &layers, long nx, long ny, long cancelAt = 0,
                     bool overburden = false) {
  Silence silence;
  const auto settings = Settings(nx, ny, 2, layers);
  clsRemedialDesign design;
  design.setTheDecisionGoal(goal);
  design.setCalculateOverBurden(overburden);
  SiteRun run;
  bool shown = false;
  FeedbackRecorder progress;
  progress.cancelAtQuestion = cancelAt;
  const long n = static_cast<long>(values.size()) - 1;
  modGeneralModeling::CalculateSiteScaleRemediation(*settings.Layers(), n, Flags(values.size(), true), values,
                                                    run.flags, design, settings, backfill, false, shown,
                                                    run.ok, progress);
  run.count = design.NumberOfBlocksToClean();
  run.volume = design.VolumeToClean();
  run.messages = silence.responder.promptTexts();
  return run;
}

TEST(Remediation, SiteScaleCleansTheHighestBlocksUntilTheAverageMeetsTheGoal) {
  const SiteRun run = RunSiteScale({0, 2, 10}, {0, 0, 0}, 5, {{0, 1, true}}, 2, 1);
  EXPECT_EQ(run.flags, (Doubles{0, 0, -1}));
  EXPECT_EQ(run.count, 1);
  EXPECT_DOUBLE_EQ(run.volume, 4);
  EXPECT_TRUE(run.messages.isEmpty());
}

TEST(Remediation, SiteScaleThatMustCleanEveryBlockMeetsTheGoal) {
  // Cleaning both blocks gives the average 0; the goal is reachable and no message shows.
  const SiteRun run = RunSiteScale({0, 10, 9}, {0, 0, 0}, 1, {{0, 1, true}}, 2, 1);
  EXPECT_EQ(run.flags, (Doubles{0, -1, -1}));
  EXPECT_EQ(run.count, 2);
  EXPECT_TRUE(run.messages.isEmpty());
  const SiteRun single = RunSiteScale({0, 10}, {0, 0}, 5, {{0, 1, true}}, 1, 1);
  EXPECT_EQ(single.count, 1);
  EXPECT_TRUE(single.messages.isEmpty());
}

TEST(Remediation, SiteScaleStopsWhereABackfillAboveTheValuesRaisesTheAverage) {
  // Averages 17/3, 15/3 (block 10 cleaned), 19/3 (block 4 cleaned too: it rises). The block
  // that gives the lowest average is the area to clean: counted and measured (2 x 2 x 1).
  const SiteRun run = RunSiteScale({0, 4, 10, 3}, {0, 8, 8, 8}, 4, {{0, 1, true}}, 3, 1);
  EXPECT_EQ(run.flags, (Doubles{0, 0, -1, 0}));
  EXPECT_EQ(run.count, 1);
  EXPECT_DOUBLE_EQ(run.volume, 4);
  EXPECT_EQ(run.messages,
            QStringList{"It is not possible to achieve the decision goal given the post remediation "
                        "value.  The lowest site average possible is 5. Result shows area to "
                        "remediate to achieve this value."});
}

// A goal out of reach: the blocks flagged for the lowest average are the ones counted, and
// the volume is theirs, worked out by hand on 2 x 2 blocks of area 4.
TEST(Remediation, SiteScaleWithAGoalOutOfReachCountsAndMeasuresTheFlaggedBlocks) {
  struct Case {
    const char *what;
    Doubles values, backfill;
    double goal;
    std::vector<shapes::LayerSpec> layers;
    long nx;
    bool overburden;
    Doubles flags;
    long count;
    double volume;
    const char *lowest;
  } cases[] = {
      // Sorted 30, 20, 10, 5 with backfill 12: averages 65/4, 47/4, 39/4, then 41/4 (cleaning
      // the 10 raises it): the 30 and the 20 give the lowest, 9.75.
      {"backfill above a value",
       {0, 20, 30, 10, 5},
       {0, 12, 12, 12, 12},
       9,
       {{0, 1, true}},
       4,
       false,
       {0, -1, -1, 0, 0},
       2,
       2 * 4.0,
       "9.75"},
      // Averages 25, 15, 10: cleaning both leaves 10, above the goal 5.
      {"every block cleaned",
       {0, 20, 30},
       {0, 10, 10},
       5,
       {{0, 1, true}},
       2,
       false,
       {0, -1, -1},
       2,
       2 * 4.0,
       "10"},
      // One column of layers 1 and 2 thick: (1 + 60) / 3, then (1 + 20) / 3 = 7 with the deep
      // block cleaned, then (10 + 20) / 3 with the top one too (it rises). The deep block is
      // flagged and the top one over it goes as overburden: 4 x (1 + 2).
      {"overburden",
       {0, 1, 30},
       {0, 10, 10},
       5,
       {{0, 1, true}, {1, 3, true}},
       1,
       true,
       {0, -1, -1},
       2,
       4 * 3.0,
       "7"},
      // Ten blocks, seven at the backfill 5: sums 57, 53, 51, 50 as the 9, the 7 and the 6 are
      // cleaned; cleaning a 5 leaves 50. The three blocks above the backfill, 3 x 4.
      {"blocks at the backfill",
       {0, 5, 9, 5, 5, 7, 5, 5, 6, 5, 5},
       Doubles(11, 5.0),
       1,
       {{0, 1, true}},
       10,
       false,
       {0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0},
       3,
       3 * 4.0,
       "5"},
      // Backfill 6 above the average 26/5: the 12 and the 8 give 18/5; the 3 would raise it.
      {"backfill above the site average",
       {0, 1, 12, 2, 8, 3},
       Doubles(6, 6.0),
       3,
       {{0, 1, true}},
       5,
       false,
       {0, 0, -1, 0, -1, 0},
       2,
       2 * 4.0,
       "3.6"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const SiteRun run = RunSiteScale(c.values, c.backfill, c.goal, c.layers, c.nx, 1, 0, c.overburden);
    EXPECT_EQ(run.flags, c.flags);
    EXPECT_EQ(run.count, std::count(run.flags.begin(), run.flags.end(), -1.0)) << "as the map flags";
    EXPECT_EQ(run.count, c.count);
    EXPECT_DOUBLE_EQ(run.volume, c.volume);
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages[0].contains(QString("possible is ") + c.lowest + ". Result"))
        << run.messages[0].toStdString();
  }
}

// A backfill above every block value: no cleaning lowers the site average, and one message
// says so with the average the site has, (31.5 + 10 + 5.2 + 3) / 4 = 12.425 on 2 x 2 blocks;
// nothing is flagged and the design records the goal as out of reach. A goal the site meets
// as it is is no goal out of reach.
TEST(Remediation, SiteScaleWhereNoCleaningLowersTheAverageSaysWhy) {
  const Doubles values{0, 31.5, 10, 5.2, 3};
  const SiteRun run = RunSiteScale(values, Doubles(5, 50.0), 10, {{0, 1, true}}, 2, 2);
  EXPECT_EQ(run.flags, (Doubles{0, 0, 0, 0, 0}));
  EXPECT_EQ(run.count, 0);
  EXPECT_EQ(run.volume, 0);
  EXPECT_EQ(run.messages,
            QStringList{"It is not possible to achieve the decision goal given the post remediation "
                        "value.  The lowest site average possible is 12.425, the site average as it "
                        "is: no block's value lies above its post remediation value, so no cleaning "
                        "lowers it, and no area is shown to remediate."});
  Silence silence;
  const auto settings = Settings(2, 2, 2, {{0, 1, true}});
  clsRemedialDesign design;
  design.setDecisionFrameworkScale(2);
  Doubles flags;
  bool shown = false, ok = false;
  FeedbackRecorder progress;
  for (const auto &[goal, outOfReach] : {std::pair{10.0, true}, std::pair{12.5, false}}) {
    design.setTheDecisionGoal(goal);
    modGeneralModeling::CalculateRemediationForDecisionScale(
        1, 1, design, settings, Flags(5, true), values, Doubles(5, 50.0), flags, false, shown, ok, progress);
    EXPECT_EQ(design.GoalIsOutOfReach(), outOfReach) << goal;
    EXPECT_EQ(design.NumberOfBlocksToClean(), 0) << goal;
  }
  // Block scale decides no site average: the record of the goal out of reach goes.
  design.setTheDecisionGoal(10);
  modGeneralModeling::CalculateRemediationForDecisionScale(
      1, 1, design, settings, Flags(5, true), values, Doubles(5, 50.0), flags, false, shown, ok, progress);
  EXPECT_TRUE(design.GoalIsOutOfReach());
  modGeneralModeling::CalculateBlockScaleRemediation(settings, Flags(5, true), values, design, flags, false,
                                                     shown);
  EXPECT_FALSE(design.GoalIsOutOfReach());
  EXPECT_EQ(design.NumberOfBlocksToClean(), 1);
}

TEST(Remediation, SiteScaleWithoutCandidatesCleansNothing) {
  const SiteRun run = RunSiteScale({0, kMissing, kMissing}, {0, 0, 0}, 1, {{0, 1, true}}, 2, 1);
  EXPECT_EQ(run.flags, (Doubles{0, kMissing, kMissing})) << "blocks without an estimate have no decision";
  EXPECT_EQ(run.count, 0);
  EXPECT_TRUE(run.ok);
}

TEST(Remediation, SiteScaleCancelledInTheSortComputesNothing) {
  Doubles values(301, 1.0);
  values[0] = 0;
  const SiteRun run = RunSiteScale(values, Doubles(301, 0.0), 0.5, {{0, 1, true}}, 300, 1, 1);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(std::count(run.flags.begin(), run.flags.end(), -1.0), 0);
}

// The number of highest blocks to clean found by trying every number in turn.
long CleanedByTrial(Doubles values, const Doubles &thickness, double goal) {
  std::vector<size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] > values[b]; });
  for (size_t cleaned = 0; cleaned <= order.size(); ++cleaned) {
    double sum = 0, weight = 0;
    for (size_t r = 0; r < order.size(); ++r) {
      sum += (r < cleaned ? 0 : values[order[r]]) * thickness[order[r]];
      weight += thickness[order[r]];
    }
    if (sum / weight <= goal)
      return static_cast<long>(cleaned);
  }
  return -1;
}

TEST(Remediation, SiteScaleAgreesWithCleaningByTrialOnRandomSites) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> value(0, 100);
  for (int site = 0; site < 20; ++site) {
    Doubles values{0}, all, thickness;
    for (int k = 0; k < 12; ++k) {
      values.push_back(value(random));
      all.push_back(values.back());
      thickness.push_back(k < 6 ? 1 : 3); // layer 1 is 0..1, layer 2 is 1..4
    }
    const double goal = value(random) / 2;
    const SiteRun run = RunSiteScale(values, Doubles(13, 0.0), goal, {{0, 1, true}, {1, 4, true}}, 3, 2);
    EXPECT_EQ(run.count, CleanedByTrial(all, thickness, goal)) << site;
  }
}

TEST(Remediation, CostVolumesAccumulateTheSortedCandidatesVolumes) {
  Silence silence;
  // One column, three layers of thickness 1, 2 and 3; values fall with depth.
  const auto layers = shapes::Layers({{0, 1, true}, {1, 3, true}, {3, 6, true}});
  clsGridDefinition grid;
  grid.setNumberOfX(1);
  grid.setNumberOfY(1);
  grid.setXSize(2);
  grid.setYSize(5);
  Doubles averages, volumes;
  bool ok = false;
  FeedbackRecorder progress;
  modGeneralModeling::CalculateRemediationVolumesForCost(*layers, grid, {false, true, true, true},
                                                         {0, 30, 20, 10}, averages, volumes, {0, 1, 1, 1},
                                                         false, ok, progress);
  ASSERT_TRUE(ok);
  const double a = 10;
  EXPECT_EQ(volumes, (Doubles{0, 0, a, 3 * a, 6 * a}));
  // Averages by hand: (30 + 40 + 30) / 6, (1 + 40 + 30) / 6, (1 + 2 + 30) / 6, 6 / 6.
  EXPECT_DOUBLE_EQ(averages[1], 100.0 / 6);
  EXPECT_DOUBLE_EQ(averages[2], 71.0 / 6);
  EXPECT_DOUBLE_EQ(averages[3], 33.0 / 6);
  EXPECT_DOUBLE_EQ(averages[4], 1);
}

// The cost volumes follow the cleaning down to the lowest average it reaches, also where
// that lies below the backfill value; a step that raises the average is left out.
TEST(Remediation, CostVolumesFollowTheCleaningDownToTheLowestAverage) {
  const auto layers = shapes::Layers({{0, 1, true}});
  clsGridDefinition grid;
  grid.setNumberOfX(3);
  grid.setNumberOfY(1);
  grid.setXSize(1);
  grid.setYSize(1);
  Doubles averages, volumes;
  bool ok = false;
  FeedbackRecorder progress;
  // Values 9, 1, 0 with backfill 2: sums 10, then 2 + 1 + 0 = 3 with the 9 cleaned; cleaning
  // the 1 gives 4 and the 0 gives 6, both higher.
  modGeneralModeling::CalculateRemediationVolumesForCost(*layers, grid, {false, true, true, true},
                                                         {0, 1, 9, 0}, averages, volumes, {0, 2, 2, 2}, false,
                                                         ok, progress);
  ASSERT_TRUE(ok);
  EXPECT_EQ(volumes, (Doubles{0, 0, 1}));
  ASSERT_EQ(averages.size(), 3u);
  EXPECT_DOUBLE_EQ(averages[1], 10.0 / 3);
  EXPECT_DOUBLE_EQ(averages[2], 1);
}

// The volume is each layer's count times its block volume: 41 blocks of 0.3 x 0.3 x 1.5 and
// 2 of 0.3 x 0.3 x 1 make 41 x 0.135 + 2 x 0.09 = 5.715, where adding the 43 block volumes
// one by one gives 5.71499999999999.
TEST(Remediation, VolumeToCleanHoldsNoNoiseOfARunningSum) {
  Silence silence;
  const auto settings = Settings(41, 1, 0.3, {{0, 1.5, true}, {1.5, 2.5, true}});
  Doubles flags(83, 0.0);
  std::fill(flags.begin() + 1, flags.begin() + 42, -1.0);
  flags[50] = flags[60] = -1;
  long count = 0;
  double volume = 0;
  bool shown = false;
  modGeneralModeling::CheckForTwoDimensionalLayers(flags, count, volume, settings, false, false, shown);
  EXPECT_EQ(count, 43);
  EXPECT_EQ(vbrt::GeneralNumber(volume), "5.715");
}

// With the backfill 0 every block cleaned leaves the site average 0 itself: sorted 0.3, 0.2
// and 0.1 taken off their sum one by one would leave the average -9.25E-18 (shown "-0.00").
TEST(Remediation, CostVolumesEndAtTheBackfillItselfWhenEveryBlockIsCleaned) {
  const auto layers = shapes::Layers({{0, 1, true}});
  clsGridDefinition grid;
  grid.setNumberOfX(3);
  grid.setNumberOfY(1);
  grid.setXSize(1);
  grid.setYSize(1);
  Doubles averages, volumes;
  bool ok = false;
  FeedbackRecorder progress;
  modGeneralModeling::CalculateRemediationVolumesForCost(*layers, grid, {false, true, true, true},
                                                         {0, 0.1, 0.2, 0.3}, averages, volumes, {0, 0, 0, 0},
                                                         false, ok, progress);
  ASSERT_TRUE(ok);
  ASSERT_EQ(averages.size(), 5u);
  EXPECT_EQ(averages[4], 0.0);
  EXPECT_EQ(volumes, (Doubles{0, 0, 1, 2, 3}));
}

struct CostRun {
  Doubles averages, volumes;
};

// The cost volumes of a site of nx x 1 blocks of size x size.
CostRun RunCostVolumes(const Doubles &values, const Doubles &backfill,
                       const std::vector<shapes::LayerSpec> &layers, long nx, double size, bool overburden) {
  const auto settings = Settings(nx, 1, size, layers);
  CostRun run;
  bool ok = false;
  FeedbackRecorder progress;
  modGeneralModeling::CalculateRemediationVolumesForCost(*settings.Layers(), *settings.GridDefinition(),
                                                         Flags(values.size(), true), values, run.averages,
                                                         run.volumes, backfill, overburden, ok, progress);
  EXPECT_TRUE(ok);
  return run;
}

// The area of concern at each point's average of the cost volumes cleans the point's volume.
void ExpectTheAreaAtEachPointCleansItsVolume(const Doubles &values, const Doubles &backfill,
                                             const std::vector<shapes::LayerSpec> &layers, long nx,
                                             double size, bool overburden, const CostRun &cost) {
  Silence silence;
  const auto settings = Settings(nx, 1, size, layers);
  for (size_t i = 1; i < cost.averages.size(); ++i) {
    clsRemedialDesign design;
    design.setTheDecisionGoal(cost.averages[i]);
    design.setCalculateOverBurden(overburden);
    Doubles flags;
    bool shown = false, ok = false;
    FeedbackRecorder progress;
    modGeneralModeling::CalculateSiteScaleRemediation(
        *settings.Layers(), static_cast<long>(values.size()) - 1, Flags(values.size(), true), values, flags,
        design, settings, backfill, false, shown, ok, progress);
    EXPECT_DOUBLE_EQ(design.VolumeToClean(), cost.volumes[i]) << "point " << i;
  }
  EXPECT_TRUE(silence.responder.promptTexts().isEmpty());
}

// Two columns (blocks 1 2 in layer 1 of thickness 1, 3 4 in layer 2 of 2, 5 6 in layer 3 of
// 3; unit areas) with 8 at the top of column 1, 9 in the middle of column 2 and 10 at the
// bottom of column 1, backfill 0. The sums over the weights 12 are 56, then 26, 8 and 0 as
// the 10, the 9 and the 8 are cleaned. Cleaned alone they add 3, 2 and 1; with the
// overburden the 10 takes the 2 and the 1 above it (6), the 9 the 1 above it (9), and the 8
// was already taken.
TEST(Remediation, CostVolumesTakeTheOverburdenAsTheAreaOfConcernDoes) {
  const Doubles values{0, 8, 0, 0, 9, 10, 0};
  const Doubles backfill(7, 0.0);
  const std::vector<shapes::LayerSpec> layers{{0, 1, true}, {1, 3, true}, {3, 6, true}};
  for (bool overburden : {false, true}) {
    SCOPED_TRACE(overburden);
    const CostRun run = RunCostVolumes(values, backfill, layers, 2, 1, overburden);
    ASSERT_EQ(run.averages.size(), 5u);
    EXPECT_DOUBLE_EQ(run.averages[1], 56.0 / 12);
    EXPECT_DOUBLE_EQ(run.averages[2], 26.0 / 12);
    EXPECT_DOUBLE_EQ(run.averages[3], 8.0 / 12);
    EXPECT_EQ(run.averages[4], 0);
    EXPECT_EQ(run.volumes, overburden ? (Doubles{0, 0, 6, 9, 9}) : (Doubles{0, 0, 3, 5, 6}));
    ExpectTheAreaAtEachPointCleansItsVolume(values, backfill, layers, 2, 1, overburden, run);
  }
}

// A flat layer over one 2 thick, blocks of 3 x 3: the flat block weighs its volume, nothing,
// in the site average, so the average is the thick block's 4, and its cleaning is no step;
// cleaning the thick block gives 0 and adds its volume, 9 x 2.
TEST(Remediation, CostVolumesGiveAFlatLayerAmongThickOnesNoVolume) {
  const Doubles values{0, 10, 4};
  const Doubles backfill(3, 0.0);
  const std::vector<shapes::LayerSpec> layers{{0, 0, true}, {0, 2, true}};
  const CostRun run = RunCostVolumes(values, backfill, layers, 1, 3, false);
  ASSERT_EQ(run.averages.size(), 3u);
  EXPECT_DOUBLE_EQ(run.averages[1], 4);
  EXPECT_EQ(run.averages[2], 0);
  EXPECT_EQ(run.volumes, (Doubles{0, 0, 18}));
  ExpectTheAreaAtEachPointCleansItsVolume(values, backfill, layers, 1, 3, false, run);
}

// One column of blocks of 2 x 2 over the layers 0-0, 0-3 and 3-6 with 15, 14 and 10.8 and the
// backfill 5, and the same column with its depths in feet (3 m = 9.84252 ft). Each block weighs
// its volume: the flat 15 none, so the site average is (14 + 10.8) / 2 = 12.4 in either unit,
// already below the goal 12.6, and nothing is cleaned (weighing the flat block as one unit of
// thickness, the column in metres averaged 89.4 / 7 = 12.77 and cleaned the flat block alone:
// "Clean 1 blocks. Volume = 0"). The goal 12 cleans the 14, (5 + 10.8) / 2 = 7.9, one block of
// 4 x 3 (of 4 x 9.84252 in feet); with the overburden the flat block over it is dug too, and
// adds no volume.
TEST(Remediation, AFlatLayerAmongThickOnesNeitherLiftsTheAverageNorMeetsAGoalByItsCleaning) {
  const Doubles values{0, 15, 14, 10.8};
  const Doubles backfill(4, 5.0);
  const double foot = 9.84252;
  struct Case {
    const char *what;
    std::vector<shapes::LayerSpec> layers;
    double goal;
    bool overburden;
    Doubles flags;
    long count;
    double volume;
  } cases[] = {
      {"metres, goal 12.6", {{0, 0, true}, {0, 3, true}, {3, 6, true}}, 12.6, false, {0, 0, 0, 0}, 0, 0},
      {"feet, goal 12.6",
       {{0, 0, true}, {0, foot, true}, {foot, 2 * foot, true}},
       12.6,
       false,
       {0, 0, 0, 0},
       0,
       0},
      {"metres, goal 12", {{0, 0, true}, {0, 3, true}, {3, 6, true}}, 12, false, {0, 0, -1, 0}, 1, 12},
      {"feet, goal 12",
       {{0, 0, true}, {0, foot, true}, {foot, 2 * foot, true}},
       12,
       false,
       {0, 0, -1, 0},
       1,
       4 * foot},
      {"metres, goal 12, overburden",
       {{0, 0, true}, {0, 3, true}, {3, 6, true}},
       12,
       true,
       {0, -1, -1, 0},
       2,
       12},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const SiteRun run = RunSiteScale(values, backfill, c.goal, c.layers, 1, 1, 0, c.overburden);
    EXPECT_EQ(run.flags, c.flags);
    EXPECT_EQ(run.count, c.count);
    EXPECT_DOUBLE_EQ(run.volume, c.volume);
    EXPECT_TRUE(run.messages.isEmpty());
    const CostRun cost = RunCostVolumes(values, backfill, c.layers, 1, 2, c.overburden);
    ASSERT_EQ(cost.averages.size(), 4u);
    EXPECT_NEAR(cost.averages[1], 12.4, 1e-12);
    EXPECT_NEAR(cost.averages[2], 7.9, 1e-12);
    EXPECT_EQ(cost.averages[3], 5);
    ExpectTheAreaAtEachPointCleansItsVolume(values, backfill, c.layers, 1, 2, c.overburden, cost);
  }
}

// Where only blocks without volume take part (the thick layer is not estimated), the
// layering that takes part is flat: the blocks weigh alike and measure their area, as where
// no layer has a thickness. 9 and 3 with the backfill 0 average 6; the goal 4 cleans the 9
// (1.5), a block of 2 x 2.
TEST(Remediation, OnlyBlocksWithoutVolumeWeighAlike) {
  const Doubles values{0, 9, 3, kMissing, kMissing};
  const SiteRun run = RunSiteScale(values, Doubles(5, 0.0), 4, {{0, 0, true}, {0, 2, false}}, 2, 1);
  EXPECT_EQ(run.flags, (Doubles{0, -1, 0, kMissing, kMissing})) << "no decision in the layer not estimated";
  EXPECT_EQ(run.count, 1);
  EXPECT_EQ(run.volume, 4);
  EXPECT_TRUE(run.messages.isEmpty());
}

// A 2 x 2 grid of blocks of 10 x 10 whose flat layer 0-0 is estimated (5, 12, 20, 8) and
// whose thick layers are switched off is measured as the flat layering 0-0 alone: by hand,
// the goal 10 cleans the 12 and the 20, 2 x 100 = 200, a mass of 200 x 1.5 = 300; at site
// scale the goal 6 cleans the 20 (average (5 + 12 + 8) / 4 = 6.25) and the 12 (3.25), 200
// too; the cost volumes are 100 a block. A thick layer switched off over the flat one is dug
// with the overburden: its blocks over the two cleaned take part, 2 x 100 x 3 = 600, and the
// flat blocks among them have no volume.
TEST(Remediation, TheLayersSwitchedOffTakeNoPartInTheVolume) {
  const Doubles values{0,        5,        12,       20,       8,        kMissing, kMissing,
                       kMissing, kMissing, kMissing, kMissing, kMissing, kMissing, kMissing};
  Flags included(13, false);
  std::fill(included.begin() + 1, included.begin() + 5, true);
  struct Case {
    const char *what;
    std::vector<shapes::LayerSpec> layers;
    bool overburden;
    double blockScaleVolume, siteScaleVolume;
    bool mixed;
  } cases[] = {
      {"flat layering", {{0, 0, true}}, false, 200, 200, false},
      {"thick layers switched off", {{0, 0, true}, {0, 3, false}, {3, 6, false}}, false, 200, 200, false},
      {"thick layers switched off, overburden",
       {{0, 0, true}, {0, 3, false}, {3, 6, false}},
       true,
       200,
       200,
       false},
      {"a thick layer switched off over the flat one",
       {{0, 3, false}, {3, 3, true}, {3, 6, false}},
       false,
       200,
       200,
       false},
      {"a thick layer switched off over the flat one, overburden",
       {{0, 3, false}, {3, 3, true}, {3, 6, false}},
       true,
       600,
       600,
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Silence silence;
    const auto settings = Settings(2, 2, 10, c.layers);
    // The flat layer's blocks are the ones estimated, wherever it lies.
    const long flat = c.layers[0].zMaximum == 0 ? 0 : 1;
    Doubles layered(1 + 4 * c.layers.size(), kMissing);
    Flags layeredIncluded(layered.size(), false);
    for (size_t k = 1; k <= 4; ++k) {
      layered[4 * static_cast<size_t>(flat) + k] = values[k];
      layeredIncluded[4 * static_cast<size_t>(flat) + k] = true;
    }
    clsRemedialDesign design;
    design.setTheDecisionGoal(10);
    design.setDensity(1.5);
    design.setCalculateOverBurden(c.overburden);
    Doubles flags;
    bool shown = false;
    modGeneralModeling::CalculateBlockScaleRemediation(settings, layeredIncluded, layered, design, flags,
                                                       true, shown);
    EXPECT_EQ(design.NumberOfBlocksToClean(), c.overburden && flat == 1 ? 4 : 2);
    EXPECT_DOUBLE_EQ(design.VolumeToClean(), c.blockScaleVolume);
    EXPECT_DOUBLE_EQ(design.Mass(), 1.5 * c.blockScaleVolume);
    EXPECT_EQ(shown, c.mixed) << "the warning about a layering of flat and thick layers";

    design.setTheDecisionGoal(6);
    bool ok = false;
    FeedbackRecorder progress;
    modGeneralModeling::CalculateSiteScaleRemediation(
        *settings.Layers(), static_cast<long>(layered.size()) - 1, layeredIncluded, layered, flags, design,
        settings, Doubles(layered.size(), 0.0), false, shown, ok, progress);
    EXPECT_DOUBLE_EQ(design.VolumeToClean(), c.siteScaleVolume);
    Doubles averages, volumes;
    modGeneralModeling::CalculateRemediationVolumesForCost(
        *settings.Layers(), *settings.GridDefinition(), layeredIncluded, layered, averages, volumes,
        Doubles(layered.size(), 0.0), c.overburden, ok, progress);
    const double perBlock = c.mixed ? 300 : 100;
    EXPECT_EQ(volumes, (Doubles{0, 0, perBlock, 2 * perBlock, 3 * perBlock, 4 * perBlock}));
    ASSERT_EQ(averages.size(), 6u);
    EXPECT_DOUBLE_EQ(averages[1], 45.0 / 4);
    EXPECT_DOUBLE_EQ(averages[3], 13.0 / 4);
  }
}

// Blocks 10, 5 and 4 with the backfills 0, 6 and 0 (pooled risk keeps a residual in each
// cleaned block): the 5 would rise to 6, so it is never cleaned. Sums 19, 9 and 5 over 3;
// the goal 2.5 is met by the 10 and the 4 (5 / 3), 2 blocks of 2 x 2.
TEST(Remediation, ABlockWhoseCleaningRaisesTheAverageIsNeverCleaned) {
  const Doubles values{0, 10, 5, 4};
  const Doubles backfill{0, 0, 6, 0};
  const std::vector<shapes::LayerSpec> layers{{0, 1, true}};
  const SiteRun run = RunSiteScale(values, backfill, 2.5, layers, 3, 1);
  EXPECT_EQ(run.flags, (Doubles{0, -1, 0, -1}));
  EXPECT_EQ(run.count, 2);
  EXPECT_DOUBLE_EQ(run.volume, 8);
  EXPECT_TRUE(run.messages.isEmpty());
  const CostRun cost = RunCostVolumes(values, backfill, layers, 3, 2, false);
  ASSERT_EQ(cost.averages.size(), 4u);
  EXPECT_DOUBLE_EQ(cost.averages[1], 19.0 / 3);
  EXPECT_DOUBLE_EQ(cost.averages[2], 3);
  EXPECT_DOUBLE_EQ(cost.averages[3], 5.0 / 3);
  EXPECT_EQ(cost.volumes, (Doubles{0, 0, 4, 8}));
  ExpectTheAreaAtEachPointCleansItsVolume(values, backfill, layers, 3, 2, false, cost);
}

// The lowest average told when the goal is out of reach, 1 / 3 (the 5 cleaned to 1 among
// two 0), typed back as the goal, is met: the area is the 5 and nothing is told.
TEST(Remediation, TheLowestAverageToldTypedAsTheGoalIsMet) {
  const Doubles values{0, 0, 5, 0};
  const Doubles backfill(4, 1.0);
  const SiteRun out = RunSiteScale(values, backfill, 0.1, {{0, 1, true}}, 3, 1);
  ASSERT_EQ(out.messages.size(), 1);
  const QString prefix = "The lowest site average possible is ";
  const qsizetype from = out.messages[0].indexOf(prefix) + prefix.size();
  const QString told = out.messages[0].mid(from, out.messages[0].indexOf(". Result") - from);
  EXPECT_EQ(vbrt::CDbl(told.toStdString()), 1.0 / 3) << told.toStdString();
  const SiteRun typed = RunSiteScale(values, backfill, vbrt::CDbl(told.toStdString()), {{0, 1, true}}, 3, 1);
  EXPECT_TRUE(typed.messages.isEmpty()) << typed.messages.join("").toStdString();
  EXPECT_EQ(typed.flags, (Doubles{0, 0, -1, 0}));
}

TEST(Remediation, TwoDimensionalLayersCountButAddNoVolumeInAMixedLayering) {
  Silence silence;
  const auto mixed = Settings(1, 1, 3, {{0, 0, true}, {0, 2, true}});
  long count = 0;
  double volume = 0;
  bool shown = false;
  modGeneralModeling::CheckForTwoDimensionalLayers({0, -1, -1}, count, volume, mixed, false, true, shown);
  EXPECT_EQ(count, 2);
  EXPECT_DOUBLE_EQ(volume, 9 * 2);
  EXPECT_TRUE(shown);
  EXPECT_EQ(silence.responder.promptTexts().size(), 1);
  const auto flat = Settings(1, 1, 3, {{0, 0, true}, {5, 5, true}});
  modGeneralModeling::CheckForTwoDimensionalLayers({0, -1, -1}, count, volume, flat, false, true, shown);
  EXPECT_DOUBLE_EQ(volume, 9 * 2);
  EXPECT_EQ(silence.responder.promptTexts().size(), 1) << "no warning without a mix";
}

TEST(Remediation, DecisionScaleOnEmptyValuesLeavesNoFlagsAndNoQuantities) {
  const auto settings = Settings(1, 1, 1, {{0, 1, true}});
  clsRemedialDesign design;
  design.setNumberOfBlocksToClean(7);
  design.setVolumeToClean(7);
  design.setDecisionFrameworkScale(1);
  Doubles flags{0, -1};
  bool shown = false, ok = false;
  FeedbackRecorder progress;
  modGeneralModeling::CalculateRemediationForDecisionScale(1, 1, design, settings, {}, {}, {}, flags, false,
                                                           shown, ok, progress);
  EXPECT_TRUE(flags.empty());
  EXPECT_TRUE(ok);
  EXPECT_EQ(design.NumberOfBlocksToClean(), 0);
  EXPECT_EQ(design.VolumeToClean(), 0);
}

TEST(Remediation, ProbabilityMapWithoutABlockToCleanSaysSo) {
  Silence silence;
  const auto settings = Settings(1, 1, 1, {{0, 1, true}});
  clsRemedialDesign design;
  design.setTheDecisionGoal(0.5);
  Doubles flags;
  bool shown = false;
  modGeneralModeling::CalculateBlockRemediationFromProbabilities(settings, {false, true}, {0, 0.5}, design,
                                                                 flags, false, shown);
  EXPECT_EQ(silence.responder.promptTexts(), QStringList{"No blocks require remediation."});
}

TEST(Remediation, LinearInterpolationAndCostCurveReading) {
  struct Case {
    double x1, x2, y1, y2, x, expected;
  } cases[] = {{0, 10, 5, 7, 10, 7}, {0, 10, 5, 7, 0, 5}, {2, 2, 5, 7, 3, 6}, {0, 10, 5, 7, 5, 6}};
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(modGeneralModeling::InterpolateLinearly(c.x1, c.x2, c.y1, c.y2, c.x), c.expected);
  const Doubles x{0, 0, 10, 5}, y{0, 100, 50, 80};
  EXPECT_EQ(modGeneralModeling::InterpolateCostCurveValue(x, y, 11), kMissing);
  EXPECT_DOUBLE_EQ(modGeneralModeling::InterpolateCostCurveValue(x, y, 10), 50);
  EXPECT_DOUBLE_EQ(modGeneralModeling::InterpolateCostCurveValue(x, y, 5), 75) << "first segment";
  EXPECT_DOUBLE_EQ(modGeneralModeling::InterpolateCostCurveValue(x, y, 7.5), 62.5)
      << "first enclosing segment";
  EXPECT_EQ(modGeneralModeling::InterpolateCostCurveValue({0, 3}, {0, 4}, 3), kMissing);
}

// The insertion sort the sorts must agree with: equal values keep their input order.
std::vector<long> PositionsByInsertion(const Doubles &values, bool ascending) {
  std::vector<long> sorted;
  for (long i = 1; i < static_cast<long>(values.size()); ++i) {
    auto at = std::find_if(sorted.begin(), sorted.end(), [&](long p) {
      return ascending ? values[static_cast<size_t>(p)] > values[static_cast<size_t>(i)]
                       : values[static_cast<size_t>(p)] < values[static_cast<size_t>(i)];
    });
    sorted.insert(at, i);
  }
  sorted.insert(sorted.begin(), 0);
  return sorted;
}

TEST(Remediation, SortsAreStableInBothDirections) {
  Doubles sorted;
  std::vector<long> positions;
  bool ok = false;
  modGeneralModeling::SortValuesKeepingIndex({0, 3, 1, 3}, false, sorted, positions, ok);
  EXPECT_EQ(sorted, (Doubles{0, 3, 3, 1}));
  EXPECT_EQ(positions, (std::vector<long>{0, 1, 3, 2}));
  std::mt19937 random(3);
  std::uniform_int_distribution<int> value(0, 9);
  Doubles values{0}, first{0}, second{0};
  for (int k = 0; k < 400; ++k) {
    values.push_back(value(random));
    first.push_back(k);
    second.push_back(-k);
  }
  for (bool ascending : {true, false}) {
    Doubles a, b;
    FeedbackRecorder progress;
    modGeneralModeling::SortValuesWithProgress(values, first, second, ascending, sorted, a, b, positions, ok,
                                               progress);
    ASSERT_TRUE(ok);
    EXPECT_EQ(positions, PositionsByInsertion(values, ascending));
    for (size_t i = 1; i < positions.size(); ++i) {
      EXPECT_EQ(a[i], first[static_cast<size_t>(positions[i])]);
      EXPECT_EQ(b[i], second[static_cast<size_t>(positions[i])]);
    }
  }
}

TEST(Remediation, SortWindowShowsItsPercentagesEveryHundredEntriesAndCancels) {
  Doubles values(251, 1.0), sorted, a, b;
  std::vector<long> positions;
  bool ok = false;
  FeedbackRecorder progress;
  modGeneralModeling::SortValuesWithProgress(values, values, values, true, sorted, a, b, positions, ok,
                                             progress);
  EXPECT_TRUE(ok);
  EXPECT_EQ(progress.values, (Doubles{40, 80}));
  EXPECT_EQ(progress.maxima, (Doubles{100, 0}));
  FeedbackRecorder cancelling;
  cancelling.cancelAtQuestion = 2;
  modGeneralModeling::SortValuesWithProgress(values, values, values, true, sorted, a, b, positions, ok,
                                             cancelling);
  EXPECT_FALSE(ok);
  EXPECT_EQ(cancelling.maxima.back(), 0);
}

TEST(Remediation, RangeOfIncludedValuesSkipsMissingUnsetAndExcludedEntries) {
  double minimum = 0, maximum = 0;
  modGeneralModeling::FindMinimumAndMaximumOfIncludedValues({0, -999, kMissing, 50},
                                                            {false, true, true, false}, minimum, maximum);
  EXPECT_EQ(minimum, 1e20);
  EXPECT_EQ(maximum, kMissing);
  modGeneralModeling::FindMinimumAndMaximumOfIncludedValues({0, -3, 8, 50}, {false, true, true, false},
                                                            minimum, maximum);
  EXPECT_EQ(minimum, -3);
  EXPECT_EQ(maximum, 8);
}

} // namespace
