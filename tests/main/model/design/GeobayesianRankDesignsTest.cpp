// The ranked designs on Geobayesian data: a row of six unit blocks with a stored prior and
// two supporting samples (one above the threshold 7, one below) at the end blocks. Each
// design is followed placement by placement with the prior update itself: the high value
// designs take the highest posterior probability, the boundary designs the one nearest
// 0.5, a new point counts as an indicator of 1 where its block's posterior is above 0.5,
// and the simulated designs update the prior again with every new indicator.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/design/RankDesigns.h"
#include "main/model/design/RankedPlacement.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

constexpr long kBlocks = 6;
constexpr double kNone = -1e20;
constexpr double kThreshold = 7;

class GeobayesianRankDesigns : public RowOfBlocks<kBlocks> {
protected:
  GeobayesianRankDesigns() {
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/geobayesrank" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    std::vector<double> p{0.0}, v{0.0};
    for (double x : {0.2, 0.3, 0.45, 0.58, 0.7, 0.6}) {
      p.push_back(x);
      v.push_back(0.02);
    }
    bool ok = false;
    modDatabaseOperations::SavePriorStorage(*db, "Prior", ok, p, v, {kBlocks, 1, 1});
    EXPECT_TRUE(ok);
    f.media.setMediaId(8);
    // Ordinary kriging of the indicators with a spherical model reaching three blocks.
    f.settings.setChosenInterpolationScheme(3);
    clsVariographyCutoff &cutoff = variography.Cutoff(0);
    cutoff.Nugget = 0.05;
    cutoff.CorrelationFirst.StructureID = 1;
    cutoff.CorrelationFirst.Contribution = 0.2;
    cutoff.CorrelationFirst.MajorRange = 3;
    cutoff.CorrelationFirst.MinorRange = 3;
    cutoff.CorrelationFirst.HorizontalAngle = 0;
    // The row's fixture samples: 10 (indicator 1) in the first block, 2 (0) in the last.
    prior = std::make_unique<modGeneralModeling::BayesianRequest>(*db, f.samples);
    prior->priorName = "Prior";
    prior->threshold = kThreshold;
    remedial.setTheDecisionGoal(0.5);
    remedial.setDecisionFrameworkScale(1);
  }
  producers::PictureInputs Inputs() {
    producers::PictureInputs inputs = f.Inputs();
    inputs.variography = &variography;
    inputs.inProcess = true;
    return inputs;
  }

  // The prior updated with indicator samples (every one taking part), by the update the
  // picture of a prior uses.
  std::vector<double> Posterior(const estimation::SampleArrays &indicators) {
    modGeneralModeling::Posterior stored;
    std::vector<double> probabilities;
    clsErrorReport failures;
    const producers::PictureInputs inputs = Inputs();
    EXPECT_TRUE(modGeneralModeling::ReadPriorOf(inputs, *prior, stored, probabilities, failures));
    std::vector<bool> blocks(kBlocks + 1, true), included(indicators.values.size(), true);
    std::vector<double> posterior;
    EXPECT_TRUE(modGeneralModeling::UpdatePriorWithIndicators(inputs, indicators, included, stored, blocks,
                                                              posterior, failures))
        << failures.ErrorDescription();
    return posterior;
  }
  // The indicators of the supporting samples, as the designs make them.
  estimation::SampleArrays SupportingIndicators() const {
    estimation::SampleArrays s = f.samples;
    for (std::size_t i = 1; i < s.values.size(); ++i)
      s.values[i] = s.values[i] > kThreshold ? 1 : 0;
    return s;
  }
  // The best block (1-based) of the middle four, which the samples on the end blocks leave
  // qualifying, by the score given.
  template <class Score>
  static long Best(const std::vector<double> &map, const std::vector<long> &taken, Score score) {
    long best = 0;
    for (long b = 2; b < kBlocks; ++b) {
      if (std::find(taken.begin(), taken.end(), b) != taken.end())
        continue;
      if (best == 0 || score(map[std::size_t(b)]) > score(map[std::size_t(best)]))
        best = b;
    }
    return best;
  }
  static double Highest(double p) { return p; }
  static double NearestEvenChance(double p) { return -std::fabs(0.5 - p); }
  static void AddPoint(estimation::SampleArrays &indicators, long block, double indicator) {
    indicators.eastings.push_back(double(block) - 0.5);
    indicators.northings.push_back(0.5);
    indicators.depths.push_back(1);
    indicators.values.push_back(indicator);
  }
  static Point Centre(long block) { return {double(block) - 0.5, 0.5, 1}; }

  std::shared_ptr<dao::Database> db;
  clsVariographySet variography;
  std::unique_ptr<modGeneralModeling::BayesianRequest> prior;
  clsRemedialDesign remedial;
};

TEST_F(GeobayesianRankDesigns, HighValueRanksThePosteriorAndUpdatesItWithEveryNewIndicator) {
  options.requested = 2;
  design::CalculateEstimateRankSampleLocations(Inputs(), options, results, identified, f.errors, prior.get());
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();

  estimation::SampleArrays indicators = SupportingIndicators();
  const std::vector<double> first = Posterior(indicators);
  const long w1 = Best(first, {}, Highest);
  AddPoint(indicators, w1, first[std::size_t(w1)] > 0.5 ? 1 : 0);
  const std::vector<double> second = Posterior(indicators);
  const long w2 = Best(second, {w1}, Highest);
  AddPoint(indicators, w2, second[std::size_t(w2)] > 0.5 ? 1 : 0);

  EXPECT_EQ(NewPoints(results), (std::vector<Point>{Centre(w1), Centre(w2)}));
  EXPECT_EQ(identified, 2);
  EXPECT_EQ(results.blockValues, Posterior(indicators)) << "the final map holds both new indicators";
}

TEST_F(GeobayesianRankDesigns, AreaOfConcernBoundaryTakesThePosteriorNearestAnEvenChance) {
  options.requested = 2;
  design::CalculateUncertaintyRankSampleLocations(Inputs(), options, remedial, results, identified, f.errors,
                                                  prior.get());
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();

  estimation::SampleArrays indicators = SupportingIndicators();
  const std::vector<double> first = Posterior(indicators);
  const long w1 = Best(first, {}, NearestEvenChance);
  AddPoint(indicators, w1, first[std::size_t(w1)] > 0.5 ? 1 : 0);
  const std::vector<double> second = Posterior(indicators);
  const long w2 = Best(second, {w1}, NearestEvenChance);
  AddPoint(indicators, w2, second[std::size_t(w2)] > 0.5 ? 1 : 0);
  const std::vector<double> last = Posterior(indicators);

  EXPECT_EQ(NewPoints(results), (std::vector<Point>{Centre(w1), Centre(w2)}));
  // The final map: -1 for a block whose final posterior exceeds the cleanup value 0.5.
  ASSERT_EQ(results.blockValues.size(), std::size_t(kBlocks + 1));
  long cleaned = 0;
  for (long b = 1; b <= kBlocks; ++b) {
    const bool exceeds = last[std::size_t(b)] > 0.5;
    cleaned += exceeds ? 1 : 0;
    EXPECT_EQ(results.blockValues[std::size_t(b)], exceeds ? -1 : 0) << "block " << b;
  }
  EXPECT_EQ(remedial.NumberOfBlocksToClean(), cleaned);
}

TEST_F(GeobayesianRankDesigns, SimpleEstimateRankPlacesOnTheOnePosteriorAndRecordsIt) {
  options.requested = 3;
  design::CalculateSimpleEstimateRankSampleLocations(Inputs(), options, results, identified, f.errors,
                                                     prior.get());
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const std::vector<double> map = Posterior(SupportingIndicators());
  const long w1 = Best(map, {}, Highest), w2 = Best(map, {w1}, Highest), w3 = Best(map, {w1, w2}, Highest);
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{Centre(w1), Centre(w2), Centre(w3)}));
  EXPECT_EQ(results.blockValues, map);
  std::ifstream grid(estimation::EstimationWorkFolder() / "temp.csv", std::ios::binary);
  long lines = 0;
  for (std::string line; std::getline(grid, line);)
    ++lines;
  EXPECT_EQ(lines, kBlocks) << "the estimate grid file holds the posterior, one line per block";
}

TEST_F(GeobayesianRankDesigns, ASampleEqualToTheThresholdIsAnIndicatorOfZero) {
  f.samples.values[1] = kThreshold;
  options.requested = 1;
  design::CalculateSimpleEstimateRankSampleLocations(Inputs(), options, results, identified, f.errors,
                                                     prior.get());
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  estimation::SampleArrays zeros = f.samples;
  zeros.values = {0.0, 0.0, 0.0};
  EXPECT_EQ(results.blockValues, Posterior(zeros));
}

TEST_F(GeobayesianRankDesigns, SimpleBoundaryDesignRanksThePriorAloneWithoutSupportingSamples) {
  f.samples = {{0.0}, {0.0}, {0.0}, {0.0}};
  options.requested = 2;
  design::CalculateSimpleUncertaintyRankSampleLocations(Inputs(), options, remedial, results, identified,
                                                        f.errors, prior.get());
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // Without indicators the posterior is the prior: 0.45 and 0.58 lie nearest 0.5, and with
  // no sample on the end blocks every block qualifies.
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{Centre(3), Centre(4)}));
  EXPECT_EQ(results.blockValues, (std::vector<double>{0.0, 0, 0, 0, -1, -1, -1}));
}

TEST_F(GeobayesianRankDesigns, TheSimulatedDesignsNeedAnIncludedSupportingSample) {
  f.samples = {{0.0}, {0.0}, {0.0}, {0.0}};
  results.newSampleEastings = {0.0, 42.0};
  options.requested = 2;
  design::CalculateEstimateRankSampleLocations(Inputs(), options, results, identified, f.errors, prior.get());
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "No data are available for completing the map.");
  EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0})) << "the earlier picture stays";
}

TEST_F(GeobayesianRankDesigns, GeobayesianDataWithoutItsPriorAreRefused) {
  options.requested = 1;
  design::CalculateEstimateRankSampleLocations(Inputs(), options, results, identified, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            "The prior of this Geobayesian data set could not be found.");
}

} // namespace
