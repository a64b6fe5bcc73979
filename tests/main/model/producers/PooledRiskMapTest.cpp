// The pooled risk map: block sums of the contaminants' risks with the high-risk correction,
// the residual risk of the remedial picture, the "Results Table" read back field by field,
// the summary lines, the refusals, a cancel, and a failed write of the table that leaves
// the project and the results as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/project/ResultsTable.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"
#include "tests/main/model/producers/PooledSiteSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

using pooledtest::kBlocks;
using pooledtest::kNx;
using pooledtest::kNy;

// Risk = slope of the contaminant × concentration; point risks 7; the summary recorded.
class LinearRisk : public analysis::HumanHealthRiskServices {
public:
  // Slot 0 of c is skipped and stays 0, since blocks and points are counted from 1. The marker
  // -1e20 for no estimate is handed on as it is: multiplied by Zinc's slope it would become -4e18,
  // which no longer equals the marker.
  void ProduceRiskForOneContaminant(const kova::Session &, long contaminant, bool corrected,
                                    const std::vector<double> &c, std::vector<double> &risks,
                                    clsErrorReport &) override {
    EXPECT_FALSE(corrected) << "summed risks are asked uncorrected";
    risks.assign(c.size(), 0.0);
    for (std::size_t i = 1; i < c.size(); ++i)
      risks[i] = c[i] == -1e20 ? -1e20 : slopes.at(contaminant) * c[i];
  }
  double ProduceRiskForContaminants(const kova::Session &, long contaminant, bool, double c,
                                    clsErrorReport &) override {
    residualConcentrations.push_back(c);
    return slopes.at(contaminant) * c;
  }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &lines) override {
    shown.push_back(lines);
  }
  void ChooseRiskScenario(const kova::Session &, long, clsRiskParameters &, clsErrorReport &) override {}
  double ProducePRGValue(const kova::Session &, long) override { return 0; }
  // A slope of 0 is a contaminant without the toxicity value of the scenario.
  bool RiskIsAvailable(const kova::Session &, long contaminant) override {
    return slopes.at(contaminant) > 0;
  }

  // Together with the sample values, 0.01 x 2 for Lead and 0.04 x 0.5 for Zinc both give a risk of
  // 0.02, so a block with both sums to 0.04.
  std::map<long, double> slopes{{4, 0.01}, {9, 0.04}};
  std::vector<double> residualConcentrations;
  std::vector<std::vector<std::array<std::string, 3>>> shown;
};

// Runs the producer over the two contaminants of PooledSite. A request points into this fixture,
// so later changes to the samples, settings, slopes or recorder still count, and the fixture must
// outlive the request.
class PooledRisk : public ::testing::Test, protected pooledtest::PooledSite {
protected:
  PooledRisk() : PooledSite("pooled") {
    // The first contaminant reaches every block; the second only the western blocks.
    second->setSearchRadiusAlongMajorAxis(2);
    second->setSearchRadiusAlongMinorAxis(2);
    // The samples of one contaminant share one value, so a weighted average is that value
    // whichever of them the search finds: a reached block holds 2 for Lead and 0.5 for Zinc.
    samples[4] = estimationtest::MakeSamples({{1, 1, 0, 2}, {4, 3, 0, 2}, {5.5, 4.5, 0, 2}});
    samples[9] = estimationtest::MakeSamples({{0.5, 0.5, 0, 0.5}, {0.5, 4.5, 0, 0.5}});
  }
  producers::PooledRiskRequest Request() {
    producers::PooledRiskRequest request = SiteRequest(1.0, 3.0);
    request.pooledSamples = &samples.at(4);
    request.progress = &progress;
    request.risk = &risk;
    return request;
  }
  // The second contaminant reaches the blocks within 2 of one of its samples.
  static bool SecondReaches(long b) {
    // Blocks are numbered from 1 with x running fastest. Block 9 gives 8 % 6 = 2 and 8 / 6 = 1, so
    // its centre is (2.5, 1.5), 2.24 from the nearer sample and out of reach. Block 3 at (2.5,
    // 0.5) is exactly 2 away and counts as reached.
    const double x = double((b - 1) % kNx) + 0.5, y = double((b - 1) / kNx) + 0.5;
    return std::hypot(x - 0.5, y - 0.5) <= 2 || std::hypot(x - 0.5, y - 4.5) <= 2;
  }
  std::vector<std::vector<double>> TableRows() {
    std::vector<std::vector<double>> rows;
    // The order by block number makes rows[b - 1] the row of block b. Taking whatever fields the
    // table has, instead of naming them, lets a comparison of whole rows fail on a surplus or
    // missing column too.
    auto rs = db->OpenRecordset("SELECT * FROM [Results Table] ORDER BY TableIndexer");
    for (; !rs->Eof(); rs->MoveNext()) {
      std::vector<double> row;
      for (int f = 0; f < rs->Fields().Count(); ++f)
        row.push_back(rs->Fields(f).Value().AsDouble());
      rows.push_back(row);
    }
    return rows;
  }

  // The first and the second contaminant.
  std::shared_ptr<clsGeospatialParameters> &first = lead, &second = zinc;
  LinearRisk risk;
  estimationtest::ProgressRecorder progress;
  clsErrorReport errors;
  producers::PooledRiskResults results;
  bool finished = false;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// The rule under test is 1 - exp(-r) for r above 0.01. So 0.05 becomes 0.04877 and 2 becomes
// 0.8647, below 1 again, while 0.01 itself, smaller values and the marker -1e20 must come back
// exactly.
TEST(HighRiskCorrection, OnlyRisksAboveOnePercentChange) {
  std::vector<double> values{0, 0.05, 0.01, 0.005, -1e20, 2};
  modGeneralModeling::ApplyHighRiskCorrection(values);
  EXPECT_NEAR(values[1], 0.048770575499286, 1e-15);
  EXPECT_EQ(values[2], 0.01);
  EXPECT_EQ(values[3], 0.005);
  EXPECT_EQ(values[4], -1e20);
  EXPECT_NEAR(values[5], 1 - std::exp(-2.0), 1e-15);
}

// Where both contaminants reach, the sum 0.02 + 0.02 = 0.04 is corrected once as a whole to
// 0.03921. Correcting each risk before adding would give 0.03960 and fail.
TEST_F(PooledRisk, BlockSumsTableAndSummaryOfTwoContaminants) {
  errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  finished = producers::PooledRiskMap(Request(), results, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_TRUE(finished);
  EXPECT_EQ(errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick");
  ASSERT_EQ(results.pooledBlockRisk.size(), std::size_t(kBlocks + 1));
  const auto rows = TableRows();
  ASSERT_EQ(rows.size(), std::size_t(kBlocks));
  long unreached = 0;
  for (long b = 1; b <= kBlocks; ++b) {
    const bool both = SecondReaches(b);
    unreached += !both;
    if (both)
      EXPECT_NEAR(results.pooledBlockRisk[std::size_t(b)], 1 - std::exp(-(0.01 * 2 + 0.04 * 0.5)), 1e-12)
          << "block " << b;
    else
      EXPECT_EQ(results.pooledBlockRisk[std::size_t(b)], -1e20)
          << "block " << b << ": Zinc was not estimated there, Lead's risk is not the block's total";
    EXPECT_EQ(results.residualRiskSum[std::size_t(b)], 0.0) << "no residual outside the remedial picture";
    // The table keeps the estimated concentrations, not the risks, so a block Zinc misses still
    // shows Lead's 2 beside Zinc's -1e20, though its pooled risk is -1e20.
    EXPECT_EQ(rows[std::size_t(b - 1)], (std::vector<double>{2, both ? 0.5 : -1e20, double(b)}))
        << "row " << b;
  }
  EXPECT_GT(unreached, 0);
  // The pooled points are Lead's samples: Lead's risk 0.02 there, corrected; Zinc has no
  // sample at their places.
  const double point = 1 - std::exp(-0.02);
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, point, point, point}));
  EXPECT_EQ(results.dataIncluded, (std::vector<bool>{false, true, true, true}));
  ASSERT_EQ(risk.shown.size(), 1u);
  using Line = std::array<std::string, 3>;
  // A line gives the name, the number of blocks without an estimate and the all-zero mark. Lead
  // misses no block, Zinc misses 19 of the 30, and neither is marked because both have risks above
  // zero.
  EXPECT_EQ(risk.shown[0], (std::vector<Line>{{"Lead", "0", ""}, {"Zinc", std::to_string(unreached), ""}}));
  // The table's fields: one per contaminant by position, then the block number.
  auto table = db->OpenRecordset("Results Table", dao::dbOpenTable);
  ASSERT_EQ(table->Fields().Count(), 3);
  EXPECT_EQ(table->Fields(0).Name(), "1");
  EXPECT_EQ(table->Fields(1).Name(), "2");
  EXPECT_EQ(table->Fields(2).Name(), "TableIndexer");
}

// Both contaminants by inverse distance: the first is estimated in process and leaves the
// work files alone, the last through them; the Results Table holds, bit for bit, what runs
// of both through the work files give, and the files end as such runs leave them.
TEST_F(PooledRisk, OnlyTheLastContaminantOfAMethodRunsThroughTheWorkFiles) {

  estimationtest::ClearWorkFolder();
  // These two locals hide the fixture's settings of the same names, which is why the settings are
  // reached through first and second.
  const std::vector<double> lead = estimationtest::EstimateThroughTheWorkFiles(*first, samples.at(4));
  const std::vector<double> zinc = estimationtest::EstimateThroughTheWorkFiles(*second, samples.at(9));
  const auto filesOfRunsThroughThem = estimationtest::WorkFolderFiles();

  estimationtest::ClearWorkFolder();
  // Planted text: if it is still there when the first contaminant's risks are worked out, Lead's
  // estimation has not touched temp.dat.
  std::ofstream(estimation::EstimationWorkFolder() / "temp.dat", std::ios::binary) << " 9  9  0  9 \r\n";
  std::vector<std::string> dataFiles;
  estimationtest::WorkFileWatch watch("Converting contours to risk", dataFiles);
  auto request = Request();
  request.progress = &watch;
  finished = producers::PooledRiskMap(request, results, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  ASSERT_EQ(dataFiles.size(), 2u);
  EXPECT_EQ(dataFiles[0], " 9  9  0  9 \r\n") << "the first contaminant wrote no work file";
  EXPECT_EQ(estimationtest::WorkFolderFiles(), filesOfRunsThroughThem);
  // The leading 0 fills the unused slot 0, so that the columns line up with the estimates, which
  // count blocks from 1.
  std::vector<double> leadColumn{0}, zincColumn{0};
  for (const auto &row : TableRows()) {
    leadColumn.push_back(row[0]);
    zincColumn.push_back(row[1]);
  }
  EXPECT_TRUE(estimationtest::BitIdentical(leadColumn, lead));
  EXPECT_TRUE(estimationtest::BitIdentical(zincColumn, zinc));
}

TEST_F(PooledRisk, NoncarcinogenicHazardsAreSummedWithoutCorrectionAndRemedialPictureAddsResiduals) {
  auto request = Request();
  request.carcId = 2;
  request.pictureContent = 10;
  finished = producers::PooledRiskMap(request, results, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(risk.residualConcentrations, (std::vector<double>{1.0, 3.0}));
  for (long b = 1; b <= kBlocks; ++b) {
    const bool both = SecondReaches(b);
    // Near 1e20 neighbouring doubles lie 16384 apart, so for the marker the tolerance of 1e-15
    // amounts to an exact match.
    EXPECT_NEAR(results.pooledBlockRisk[std::size_t(b)], both ? 0.04 : -1e20, 1e-15) << b;
    if (both)
      EXPECT_NEAR(results.residualRiskSum[std::size_t(b)], 0.01 + 0.12, 1e-15) << b;
  }
}

// Lead without a risk under the scenario (a carcinogen without a slope factor): it adds
// nothing to any block, so every block Zinc reaches carries Zinc's risk alone, and a block
// Zinc does not reach has none; the summary still counts Lead's blocks and marks them all
// zero. The pooled points are those of both: Lead's own have no risk and stay in the picture
// without a value, Zinc's carry its risk 0.04 x 0.5, and a point neither was sampled at is
// left out.
TEST_F(PooledRisk, AContaminantWithoutARiskIsLeftOutOfTheSums) {
  risk.slopes[4] = 0;
  // The value 1 given to these points plays no part in the result. The fourth and fifth get 0.04 x
  // 0.5 = 0.02 from Zinc's samples at the same places, corrected to 0.0198; a risk taken from the
  // 1 would start from 0.04.
  const estimation::SampleArrays points = estimationtest::MakeSamples(
      {{1, 1, 0, 1}, {4, 3, 0, 1}, {5.5, 4.5, 0, 1}, {0.5, 0.5, 0, 1}, {0.5, 4.5, 0, 1}, {3.5, 2.5, 0, 1}});
  auto request = Request();
  request.pooledSamples = &points;
  finished = producers::PooledRiskMap(request, results, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  long reached = 0;
  for (long b = 1; b <= kBlocks; ++b) {
    const bool zinc = SecondReaches(b);
    reached += zinc;
    if (zinc)
      EXPECT_NEAR(results.pooledBlockRisk[std::size_t(b)], 1 - std::exp(-0.04 * 0.5), 1e-15) << b;
    else
      EXPECT_EQ(results.pooledBlockRisk[std::size_t(b)], -1e20) << b;
  }
  EXPECT_GT(reached, 0);
  const double zincPoint = 1 - std::exp(-0.02);
  EXPECT_EQ(results.plottedValues,
            (std::vector<double>{0, -1e20, -1e20, -1e20, zincPoint, zincPoint, -1e20}));
  EXPECT_EQ(results.dataIncluded, (std::vector<bool>{false, true, true, true, true, true, false}));
  EXPECT_EQ(results.summary[0], (std::array<std::string, 3>{"Lead", "0", "Yes"}));
}

// A sum over no contaminants must read as no estimate, -1e20, and not as a risk of 0. The table
// still gets a row per block, and the summary is still shown, once and empty.
TEST_F(PooledRisk, WithoutPooledContaminantsTheTableHasOnlyTheBlockNumber) {
  auto request = Request();
  request.contaminants.clear();
  finished = producers::PooledRiskMap(request, results, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(results.pooledBlockRisk, std::vector<double>(kBlocks + 1, -1e20));
  EXPECT_EQ(TableRows().size(), std::size_t(kBlocks));
  EXPECT_EQ(db->OpenRecordset("Results Table", dao::dbOpenTable)->Fields().Count(), 1);
  ASSERT_EQ(risk.shown.size(), 1u);
  EXPECT_TRUE(risk.shown[0].empty());
}

// Zinc's slope of 0 earns its summary line the mark Yes, while Lead's stays blank. A simulated run
// still fills the summary into the results; only showing it is left out.
TEST_F(PooledRisk, AllZeroRisksAreMarkedAndSimulatedRunsShowNoSummary) {
  risk.slopes[9] = 0;
  producers::SimulatedSamples simulated;
  simulated.eastings = {0, 5.5};
  simulated.northings = {0, 0.5};
  simulated.depths = {0, 0};
  // The outer index is the simulated point, the inner one the contaminant's position, both from 1
  // with slot 0 unused. Point 1 has no value, -1e20, for Lead and 0.5 for Zinc.
  simulated.values = {{}, {0, -1e20, 0.5}};
  auto request = Request();
  request.simulated = &simulated;
  finished = producers::PooledRiskMap(request, results, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  EXPECT_TRUE(risk.shown.empty());
  EXPECT_EQ(results.summary[1][2], "Yes");
  EXPECT_EQ(results.summary[0][2], "");
  // The simulated point of the second contaminant reaches the south-east block.
  EXPECT_EQ(TableRows()[kNx - 1][1], 0.5);
}

TEST_F(PooledRisk, RefusalsLeaveResultsAndProjectAsTheyWere) {
  bool created = false;
  // An older table with one contaminant and one row is put in place, so the dump would show if a
  // refused run had dropped, rebuilt or emptied it.
  modDatabaseOperations::CreateResultsTable(*db, 1, created);
  db->Execute("INSERT INTO [Results Table] ([1], TableIndexer) VALUES (?, ?)",
              {dao::Value(5.0), dao::Value(1)});
  const auto before = kova::test::DumpDatabase(*db);
  // Each case pairs the expected message with the change that provokes it. The 256 contaminants
  // are one over the limit, and Zinc's grid becomes 5 blocks wide against the 6 of the pooled
  // grid.
  const std::vector<std::pair<std::string, std::function<void(producers::PooledRiskRequest &)>>> cases = {
      {"No data points were available to complete the map.",
       [this](producers::PooledRiskRequest &) { samples[9] = estimationtest::MakeSamples({}); }},
      {"Too many contaminants.  A limit of 255 contaminants may be spatially estimated at once.",
       [](producers::PooledRiskRequest &r) { r.contaminants.resize(256, r.contaminants[0]); }},
      {"The estimation grid of Zinc does not have the blocks of the pooled grid. Give every pooled "
       "contaminant the "
       "grid of the pooled entry.",
       [this](producers::PooledRiskRequest &) { second->GridDefinition()->setNumberOfX(kNx - 1); }},
      {"The post-remediation concentration of Lead is not given. Enter it in the remedial design before the "
       "residual "
       "risk is worked out.",
       [](producers::PooledRiskRequest &r) {
         // The remedial picture is asked for as well, since that is where the post-remediation
         // concentration is used; -999 stands for one not given.
         r.pictureContent = 10;
         r.contaminants[0].postRemediationConcentration = -999;
       }},
  };
  for (const auto &[description, change] : cases) {
    // Some changes reach into the fixture and outlast their pass, so samples and grid are put back
    // before the next one. The request is built afresh for the same reason.
    samples[9] = estimationtest::MakeSamples({{0.5, 0.5, 0, 0.5}});
    second->GridDefinition()->setNumberOfX(kNx);
    auto request = Request();
    change(request);
    results.pooledBlockRisk = {0, 1};
    errors.Reset();
    finished = producers::PooledRiskMap(request, results, errors);
    EXPECT_EQ(errors.ErrorID(), -1) << description;
    EXPECT_EQ(errors.ErrorDescription(), description);
    EXPECT_FALSE(finished) << description;
    EXPECT_EQ(results.pooledBlockRisk, (std::vector<double>{0, 1})) << description;
    EXPECT_EQ(kova::test::DumpDatabase(*db), before) << description;
  }
  EXPECT_TRUE(risk.shown.empty());
}

TEST_F(PooledRisk, CancelStopsTheRunAndKeepsTheProject) {
  // Assignment keeps the recorder's address, so the pointer that Request() hands over leads to the
  // new one.
  progress = estimationtest::ProgressRecorder(2);
  const auto before = kova::test::DumpDatabase(*db);
  finished = producers::PooledRiskMap(Request(), results, errors);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(results.pooledBlockRisk.empty());
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  EXPECT_TRUE(risk.shown.empty());
}

TEST_F(PooledRisk, ProgressCaptionsNameEachContaminant) {
  auto request = Request();
  request.captionSuffix = "(Building final prediction map)";
  finished = producers::PooledRiskMap(request, results, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  // Repeated updates in a row collapse to one caption. A contaminant loaded again after another
  // would still appear a second time and fail the comparison.
  std::vector<std::string> loading;
  for (const auto &u : progress.updates)
    if (u.text[1] == "Loading data values (Please wait)" && (loading.empty() || loading.back() != u.text[0]))
      loading.push_back(u.text[0]);
  EXPECT_EQ(loading, (std::vector<std::string>{"Contaminant 1 of 2 (Building final prediction map)",
                                               "Contaminant 2 of 2 (Building final prediction map)"}));
}

TEST_F(PooledRisk, EachFailedWriteLeavesTheProjectAndTheResultsAsTheyWere) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 200, [&](kova::test::FaultProbe &probe) {
      // An earlier pooled run's table of one contaminant.
      bool created = false;
      // The set-up is repeated inside the body because an earlier pass may have replaced the table
      // and filled results and risk.shown.
      modDatabaseOperations::CreateResultsTable(*db, 1, created);
      db->Execute("INSERT INTO [Results Table] ([1], TableIndexer) VALUES (?, ?)",
                  {dao::Value(5.0), dao::Value(1)});
      const auto before = kova::test::DumpDatabase(*db);
      results = {};
      errors.Reset();
      risk.shown.clear();
      // Arming comes after the set-up and the dump, so that a failure falls within the run itself.
      probe.Arm();
      finished = producers::PooledRiskMap(Request(), results, errors);
      probe.Disarm();
      // If the failure struck, the run must report it and leave no trace. If not, the run must
      // succeed, and 30 rows rather than 31 show that the older table's row is gone.
      if (probe.reached) {
        EXPECT_NE(errors.ErrorID(), 0) << probe.What();
        EXPECT_FALSE(finished) << probe.What();
        EXPECT_TRUE(results.pooledBlockRisk.empty()) << probe.What();
        EXPECT_TRUE(risk.shown.empty()) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
      } else {
        EXPECT_EQ(errors.ErrorID(), 0) << probe.What() << " " << errors.ErrorDescription();
        EXPECT_EQ(TableRows().size(), std::size_t(kBlocks));
      }
    });
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
