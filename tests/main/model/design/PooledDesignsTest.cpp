// The estimate-ranking designs on a pooled entry, over 6 x 5 unit blocks with two pooled
// contaminants whose risk is 0.01 times the estimate. The pooled
// risk maps the designs should rank are made here with the pooled risk map itself: the
// simple variant ranks one map, the simulated variant makes it again with every new sample,
// valued by the pooled contaminants' estimates at its block as the Results Table held them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/model/design/PooledDesigns.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/project/ResultsTable.h"
#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"
#include "tests/main/model/producers/PooledSiteSupport.h"
#include "tests/main/model/producers/RiskServicesFakes.h"

namespace {

using pooledtest::kBlocks;
using pooledtest::kNx;
using pooledtest::kNy;

// A progress line that reports a cancel once asked `after` times.
class CancelAfter : public kova::Feedback {
public:
  explicit CancelAfter(long after) : mAfter(after) {}
  // The question is counted before it is compared, so with `after` at 2 the first two answers are
  // false and the third is true, as are later ones. The counter is mutable because the interface
  // asks through a const method.
  bool IsCanceled() const override { return ++mAsked > mAfter; }

private:
  long mAfter;
  mutable long mAsked = 0;
};

class PooledDesigns : public ::testing::Test, protected pooledtest::PooledSite {
protected:
  PooledDesigns() : PooledSite("pooleddesign") {
    // The pooled entry and both contaminants get the same search and power, so differences between
    // their maps come from the samples alone.
    for (auto *s : {pooled.get(), lead.get(), zinc.get()}) {
      estimationtest::SetWideSearch(*s);
      s->setInverseDistancePower(2);
    }
    // Each row is easting, northing, depth and value. The two contaminants are sampled at
    // different places, with their high values at (4, 3) and (2.5, 4.5), so the pooled map depends
    // on both of them.
    samples[4] = estimationtest::MakeSamples({{1, 1, 0, 2}, {4, 3, 0, 9}, {5.5, 4.5, 0, 3}});
    samples[9] = estimationtest::MakeSamples({{0.5, 0.5, 0, 0.5}, {2.5, 4.5, 0, 6}});
    options.requested = 2;
    options.tieBreaker = 4;
    // These stand for the picture of an earlier design. Easting 42 lies outside the site and one
    // block value cannot fill 30 blocks, so a new result cannot be mistaken for them.
    results.newSampleEastings = {0.0, 42.0};
    results.blockValues = {0.0, 7.0};
  }

  producers::PooledRiskRequest Request() {
    producers::PooledRiskRequest request = SiteRequest(-999, -999);
    // The request points at members of the fixture, so it must not outlive the test. The risk
    // object is shared as well, which lets a test count the summaries shown by its own maps and by
    // the design's maps together.
    request.pooledSamples = &pooledSamples;
    request.risk = &risk;
    return request;
  }
  // The pooled entry has no samples of its own: every node qualifies.
  producers::PictureInputs Inputs(kova::Feedback *progress = nullptr) {
    producers::PictureInputs inputs{kova::CurrentSession(), pooledSamples, *pooled->Layers(), media, *pooled};
    // With no progress line given, the run has to make its own window, which the window tests
    // further down rely on.
    inputs.progress = progress;
    inputs.showMessages = false;
    return inputs;
  }
  // The pooled risk map with the simulated samples given, and the Results Table it left.
  std::vector<double> Map(const producers::SimulatedSamples *simulated,
                          std::vector<std::vector<double>> &table) {
    auto request = Request();
    request.simulated = simulated;
    producers::PooledRiskResults map;
    bool finished = false;
    clsErrorReport failures;
    finished = producers::PooledRiskMap(request, map, failures);
    EXPECT_TRUE(finished) << failures.ErrorDescription();
    // An empty row 0 is put in first and the records are read in TableIndexer order, so table[b]
    // belongs to block b. Each row also begins with an unused 0, which puts the two contaminants'
    // estimates at indices 1 and 2.
    table.assign(1, {});
    auto rs = db->OpenRecordset("SELECT * FROM [Results Table] ORDER BY TableIndexer");
    for (; !rs->Eof(); rs->MoveNext())
      table.push_back({0.0, rs->Fields(0).Value().AsDouble(), rs->Fields(1).Value().AsDouble()});
    return map.pooledBlockRisk;
  }
  // The highest block not yet taken (the first in flat order on an exact tie).
  static long Highest(const std::vector<double> &map, const std::vector<long> &taken) {
    // Starting from 0 makes the first free block the best so far whatever its value, so a map of
    // nothing but -1e20 still gives a block. The result is 0 only when all blocks are taken.
    long best = 0;
    for (long b = 1; b <= kBlocks; ++b)
      if (std::find(taken.begin(), taken.end(), b) == taken.end() &&
          (best == 0 || map[std::size_t(b)] > map[std::size_t(best)]))
        best = b;
    return best;
  }
  // Blocks are numbered from 1 along the row, then row by row. Block 8 gives 7 % 6 = 1 and 7 / 6 =
  // 1, so its centre is (1.5, 1.5).
  static std::array<double, 2> Centre(long b) {
    return {double((b - 1) % kNx) + 0.5, double((b - 1) / kNx) + 0.5};
  }
  // The coordinates and the estimates grow together, one entry per sample. The row is copied whole
  // from the table, unused slot 0 included, because that is the layout the pooled map takes.
  static void AddSimulated(producers::SimulatedSamples &s, long b, const std::vector<double> &row) {
    s.eastings.push_back(Centre(b)[0]);
    s.northings.push_back(Centre(b)[1]);
    s.depths.push_back(0);
    s.values.push_back(row);
  }
  std::vector<std::array<double, 2>> NewCentres() const {
    std::vector<std::array<double, 2>> centres;
    for (std::size_t i = 1; i < results.newSampleEastings.size(); ++i)
      centres.push_back({results.newSampleEastings[i], results.newSampleNorthings[i]});
    return centres;
  }
  void ExpectEarlierPicture() const {
    EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}));
    EXPECT_EQ(results.blockValues, (std::vector<double>{0.0, 7.0}));
  }

  estimation::SampleArrays pooledSamples{{0.0}, {0.0}, {0.0}, {0.0}};
  producertest::MultiplyingRisk risk{0.01};
  design::RankedSearchOptions options;
  producers::PictureResults results;
  long identified = -1;
  clsErrorReport errors;
  // The scope refers to the responder and is declared after it, so it is destroyed first and does
  // not outlast what it refers to.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST(PooledRankingPass, EveryQualifyingNodeTakesPartAndTheHighestValuesTie) {
  struct Case {
    const char *name;
    std::vector<double> map;
    std::vector<bool> qualifying;
    std::vector<long> tied;
  };
  // Slot 0 of each map belongs to no node and its flag is off. It matters in the two cases with
  // -1e20, where its 0 is higher than the real nodes' values and still must not be returned.
  const Case cases[] = {
      {"highest wins", {0, 0.2, 0.5, 0.1}, {false, true, true, true}, {2}},
      {"exact ties in flat order", {0, 0.5, 0.2, 0.5}, {false, true, true, true}, {1, 3}},
      {"a node that does not qualify never wins", {0, 0.9, 0.2}, {false, false, true}, {2}},
      {"nodes without a value tie among themselves", {0, -1e20, -1e20}, {false, true, true}, {1, 2}},
      {"-999 beats no value, any value beats both", {0, -1e20, -999, -1e20}, {false, true, true, true}, {2}},
      {"nothing qualifies", {0, 0.3}, {false, false}, {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(design::PooledRankingPass(c.map, c.qualifying), c.tied) << c.name;
}

TEST_F(PooledDesigns, TheSimpleVariantRanksOneMapWithoutChangingIt) {
  std::vector<std::vector<double>> table;
  const std::vector<double> map = Map(nullptr, table);
  // Each pick leaves out the ones before it, on the same map. That is the whole ranking of the
  // simple variant, since a new sample does not change its estimates.
  const long w1 = Highest(map, {}), w2 = Highest(map, {w1}), w3 = Highest(map, {w1, w2});
  // Making the reference map used the same risk object, so the counter is cleared to leave only
  // the design's own summaries.
  risk.summariesShown = 0;
  options.requested = 3;
  design::CalculateSamplesForPooledData(false, Inputs(), Request(), options, results, identified, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(NewCentres(), (std::vector<std::array<double, 2>>{Centre(w1), Centre(w2), Centre(w3)}));
  EXPECT_EQ(identified, 3);
  EXPECT_EQ(results.blockValues, map);
  EXPECT_EQ(risk.summariesShown, 1) << "one pooled risk map, with its summary";
}

TEST_F(PooledDesigns, TheSimulatedVariantMakesTheMapAgainWithEveryNewSampleAtItsEstimates) {
  std::vector<std::vector<double>> table;
  producers::SimulatedSamples simulated;
  // The arrays start with just the placeholder slot, and values with one empty row, so the first
  // simulated sample becomes number 1 everywhere.
  simulated.eastings = simulated.northings = simulated.depths = {0.0};
  simulated.values.assign(1, {});
  const std::vector<double> first = Map(&simulated, table);
  const long w1 = Highest(first, {});
  // The estimates must be taken before the next call of Map, which replaces the table with the
  // results of the new map. The design has to read them at the same moment: after the map that
  // chose the block and before the one that includes it.
  AddSimulated(simulated, w1, table[std::size_t(w1)]);
  const std::vector<double> second = Map(&simulated, table);
  const long w2 = Highest(second, {w1});
  AddSimulated(simulated, w2, table[std::size_t(w2)]);
  // Two placements take three maps: one to choose each sample and a last one holding both. The
  // design's final picture is compared with this third map.
  const std::vector<double> last = Map(&simulated, table);
  ASSERT_NE(second, first) << "the first new sample must change the map for the check to mean anything";

  design::CalculateSamplesForPooledData(true, Inputs(), Request(), options, results, identified, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(NewCentres(), (std::vector<std::array<double, 2>>{Centre(w1), Centre(w2)}));
  EXPECT_EQ(results.blockValues, last) << "the final map holds both new samples";
  // The counter was not cleared here, so the zero covers the three reference maps as well as the
  // design's run.
  EXPECT_EQ(risk.summariesShown, 0) << "simulated runs show no summary";
}

TEST_F(PooledDesigns, AFailingPooledMapEndsTheDesignAndKeepsTheEarlierPicture) {
  // One contaminant loses its samples while the other keeps them. A map of the remaining one alone
  // would be misleading, so the whole design has to fail.
  samples[9] = estimationtest::MakeSamples({});
  for (bool simulated : {false, true}) {
    errors.Reset();
    design::CalculateSamplesForPooledData(simulated, Inputs(), Request(), options, results, identified,
                                          errors);
    EXPECT_EQ(errors.ErrorID(), -1) << simulated;
    EXPECT_EQ(errors.ErrorDescription(), "No data points were available to complete the map.") << simulated;
    ExpectEarlierPicture();
  }
}

TEST_F(PooledDesigns, ACancelBeforeTheFinalMapKeepsTheEarlierPicture) {
  // Asked once per placement by the search, then before the final map.
  CancelAfter cancel(2);
  design::CalculateSamplesForPooledData(true, Inputs(&cancel), Request(), options, results, identified,
                                        errors);
  EXPECT_EQ(errors.ErrorID(), -1);
  // Both placements had been chosen by the time of the cancel, so new coordinates must not reach
  // the results until the final map is finished.
  ExpectEarlierPicture();
}

bool AnyUpdate(const std::vector<estimationtest::ProgressUpdate> &updates,
               const std::function<bool(const estimationtest::ProgressUpdate &)> &seen) {
  return std::any_of(updates.begin(), updates.end(), seen);
}

// Run without a window of its caller, either variant shows one window for the whole run: the
// simulated variant its placements with each pooled map below them, the simple variant its
// one pooled map.
TEST_F(PooledDesigns, WithoutAWindowOfItsCallerARunShowsOneWindow) {
  for (const bool simulated : {true, false}) {
    SCOPED_TRACE(simulated ? "simulated" : "simple");
    estimationtest::OwnWindows windows;
    {
      // The windows are installed only for this block, so the run is over and the installation
      // undone before anything is counted.
      estimationtest::OwnWindowsInstalled installed(windows);
      design::CalculateSamplesForPooledData(simulated, Inputs(), Request(), options, results, identified,
                                            errors);
    }
    ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
    ASSERT_EQ(identified, 2);
    EXPECT_EQ(windows.made, 1);
    EXPECT_EQ(windows.closed, 1);
    const auto &updates = windows.updatesOfTheLast;
    if (simulated) {
      // The bar shows finished placements, so its value is 1 while sample 2 is being worked on.
      // The second line names the contaminant being mapped and repeats the placement in brackets.
      EXPECT_TRUE(AnyUpdate(updates, [](const estimationtest::ProgressUpdate &u) {
        return u.text[0] == "Working on Sample 2 of 2" && u.value[0] == 1 &&
               u.text[1] == "Contaminant 2 of 2 (Sample 2 of 2)";
      })) << "the second placement's map under its line";
      EXPECT_TRUE(AnyUpdate(updates, [](const estimationtest::ProgressUpdate &u) {
        return u.text[0] == "Building final prediction map..." &&
               u.text[1] == "Contaminant 2 of 2 (Building final prediction map)";
      })) << "the final map under its line";
      // Finding the word at position 0 means the line starts with it. The first line belongs to
      // the placements here, and a map that wrote there would hide them.
      EXPECT_FALSE(AnyUpdate(updates, [](const estimationtest::ProgressUpdate &u) {
        return u.text[0].rfind("Contaminant", 0) == 0;
      })) << "a map wrote over the placements";
    } else {
      // There are no placements to show in the simple variant, so the map uses the first line
      // itself. The trailing space is part of the text, where the simulated variant puts its
      // brackets.
      EXPECT_TRUE(AnyUpdate(updates, [](const estimationtest::ProgressUpdate &u) {
        return u.text[0] == "Contaminant 2 of 2 " && u.value[0] == 2;
      })) << "the one map's contaminants";
    }
  }
}

// A cancel in that window ends the design as a cancel at once, keeps the earlier picture, and
// the window goes: the simulated variant's at the start of its second placement (after the
// placement and the map of each of its two contaminants asked 1 + 2 x 7 times), the simple
// variant's while its map loads the second contaminant.
TEST_F(PooledDesigns, ACancelInTheRunsOwnWindowEndsTheRunAndClosesIt) {
  struct Case {
    bool simulated;
    int cancelAt;
    const char *lastAsked;
  };
  // The first placement asks once and its map 14 times, so question 16 opens the second placement.
  // In the simple variant the first contaminant asks 7 times and question 8 falls in the second. A
  // change in how often the map asks moves both numbers.
  for (const Case &c : {Case{true, 16, "Working on Sample 2 of 2"}, Case{false, 8, "Contaminant 2 of 2 "}}) {
    SCOPED_TRACE(c.simulated ? "simulated" : "simple");
    errors.Reset();
    estimationtest::OwnWindows windows;
    windows.cancelAfterPumps = c.cancelAt;
    {
      estimationtest::OwnWindowsInstalled installed(windows);
      design::CalculateSamplesForPooledData(c.simulated, Inputs(), Request(), options, results, identified,
                                            errors);
    }
    EXPECT_EQ(errors.ErrorID(), -1);
    EXPECT_EQ(windows.made, 1);
    EXPECT_EQ(windows.closed, 1);
    EXPECT_EQ(windows.pumpsOfTheLast, c.cancelAt) << "the run went on after the cancel";
    // Calling back() on an empty vector is undefined, so the test stops here if the window
    // received no updates.
    ASSERT_FALSE(windows.updatesOfTheLast.empty());
    EXPECT_EQ(windows.updatesOfTheLast.back().text[0], c.lastAsked);
    ExpectEarlierPicture();
  }
}

TEST_F(PooledDesigns, TheEstimatesOfACoreAreReadFromEachLayersBlock) {
  // Two columns, one row and two layers make four blocks. Blocks 1 and 2 are in the first layer
  // and 3 and 4 below them, so the block under number 2 is number 4.
  auto twoLayers = estimationtest::MakeSettings(2, 2, 1, 2, 1, 0, 0, 1);
  auto boundary = std::make_shared<clsDataSpatialExtent>();
  boundary->setEastingMaximum(2);
  boundary->setNorthingMaximum(1);
  boundary->setVerticalMaximum(2);
  twoLayers->Layers()->setSiteBoundary(boundary);
  bool created = false;
  modDatabaseOperations::CreateResultsTable(*db, 2, created);
  ASSERT_TRUE(created);
  {
    // Block b gets 10 x b for the first contaminant and no value for the second, so each estimate
    // tells which block it was read from.
    dao::TableAppender rows(*db, modDatabaseOperations::kResultsTable, {"1", "2", "TableIndexer"});
    for (long b = 1; b <= 4; ++b)
      rows.Append({double(10 * b), -1e20, b});
    rows.Close();
  }
  producers::SimulatedSamples simulated;
  simulated.eastings = simulated.northings = simulated.depths = {0.0};
  simulated.values.assign(1, {});
  design::NewNodePoints made;
  // One new core gives two points at the same place, at depths 0.5 and 1.5, one in each layer. The
  // first must receive block 2's estimate of 20 and the second block 4's 40, while -1e20 passes
  // through unchanged.
  made.count = 2;
  made.eastings = {0, 1.5, 1.5};
  made.northings = {0, 0.5, 0.5};
  made.depths = {0, 0.5, 1.5};
  // Node 2: column 2 of layer 1; its core reaches block 4 of layer 2.
  ASSERT_TRUE(design::AppendPooledEstimates(*db, 2, *twoLayers, true, 2, made, simulated, errors))
      << errors.ErrorDescription();
  EXPECT_EQ(simulated.Count(), 2);
  EXPECT_EQ(simulated.values[1], (std::vector<double>{0, 20, -1e20}));
  EXPECT_EQ(simulated.values[2], (std::vector<double>{0, 40, -1e20}));
}

TEST_F(PooledDesigns, ABlockWhoseEstimatesCannotBeReadStopsWithItsErrorInsteadOfAMeasuredZero) {
  bool created = false;
  // The table exists but has no rows, so opening it works and the failure comes from looking up
  // the block.
  modDatabaseOperations::CreateResultsTable(*db, 2, created);
  ASSERT_TRUE(created);
  producers::SimulatedSamples simulated;
  simulated.eastings = simulated.northings = simulated.depths = {0.0};
  simulated.values.assign(1, {});
  design::NewNodePoints made;
  made.count = 1;
  made.eastings = {0, 0.5};
  made.northings = {0, 0.5};
  made.depths = {0, 0};
  EXPECT_FALSE(design::AppendPooledEstimates(*db, 2, *pooled, false, 1, made, simulated, errors));
  EXPECT_EQ(errors.ErrorID(), 3021) << "the block has no record";
  EXPECT_NE(errors.ErrorDescription().find("could not be read"), std::string::npos);
  EXPECT_EQ(simulated.Count(), 0);
  // The rows are checked apart from the count, because a row added before the failure would shift
  // the estimates of the samples that follow.
  EXPECT_EQ(simulated.values.size(), 1u) << "no row of zeros is left for the next map";
}

} // namespace
