// The designs that estimate once, on a hand-worked nearest-neighbour map: four blocks in a
// row, samples of 10 and 2 at the end blocks, so the map reads 10, 10, 2, 2 and only the
// two middle nodes qualify.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/design/RankDesigns.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "tests/main/model/EstimationDriverFake.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// Reads in binary mode so that the line ends stay as written and can be compared with \r\n. A file
// that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SimpleRankDesigns : public RowOfBlocks<4> {
protected:
  // Two placements use up both middle nodes, so the order of the points shows the ranking.
  SimpleRankDesigns() { options.requested = 2; }
};

TEST_F(SimpleRankDesigns, EstimateRankTakesTheHighestEstimatesAndWritesTheGrid) {
  design::CalculateSimpleEstimateRankSampleLocations(f.Inputs(), options, results, identified, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(identified, 2);
  // Node 2 with estimate 10 comes before node 3 with estimate 2.
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{1.5, 0.5, 1}, {2.5, 0.5, 1}}));
  EXPECT_EQ(Blocks(), (std::vector<double>{10, 10, 2, 2})) << "the picture keeps the one estimate";
  const auto file = estimation::EstimationWorkFolder() / "temp.csv";
  const std::string text = FileText(file);
  EXPECT_EQ(text, " 10 \r\n 10 \r\n 2 \r\n 2 \r\n");
  // A second run with the same results object shows that the first run's new points did not enter
  // the data.
  design::CalculateSimpleEstimateRankSampleLocations(f.Inputs(), options, results, identified, f.errors);
  EXPECT_EQ(FileText(file), text) << "the same data give the same file";
}

TEST_F(SimpleRankDesigns, EstimateGridFileWritesMissingBlocksInExponentForm) {
  const auto file = estimation::EstimationWorkFolder() / "grid.csv";
  // Slot 0 is not written, so four entries give three lines. A minus sign takes the place of the
  // leading space, and each number is followed by a space.
  design::WriteEstimateGridFile(file, {0.0, 2.5, -1e20, -0.5});
  EXPECT_EQ(FileText(file), " 2.5 \r\n-1E+20 \r\n-0.5 \r\n");
}

// The score is the negative distance from the goal: with goal 9 the estimate 10 scores -1 and the
// estimate 2 scores -7, so node 2 wins. The picture then holds -1 for blocks above the goal and 0
// for the others.
TEST_F(SimpleRankDesigns, UncertaintyRankTakesTheNodeNearestTheGoalAndFlagsTheBlocksAboveIt) {
  clsRemedialDesign remedial;
  remedial.setTheDecisionGoal(9);
  options.requested = 1;
  design::CalculateSimpleUncertaintyRankSampleLocations(f.Inputs(), options, remedial, results, identified,
                                                        f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription() << f.errors.ErrorLocation();
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{1.5, 0.5, 1}})) << "score -1 against -7";
  // Blocks 1 and 2 at 10 lie above the goal of 9.
  EXPECT_EQ(Blocks(), (std::vector<double>{-1, -1, 0, 0}));
  // Both missing codes come out as -1e20, and so does the filler slot 0, whose 0 would otherwise
  // score -9.
  EXPECT_EQ(design::BoundaryScores({0.0, 9, 8, -1e20, -999}, 9),
            (std::vector<double>{-1e20, 0, -1, -1e20, -1e20}))
      << "a node at the goal scores 0";
}

TEST_F(SimpleRankDesigns, AFailedWriteOfTheSimulatedSamplesKeepsTheEarlierPicture) {
  EstimationDriverFake refusing;
  refusing.refuseAppend = true;
  // The driver is process-wide and the fake lives on this test's stack, so the previous one is put
  // back right after the design and before any check can leave the test.
  model::EstimationDriver *previous = model::SetEstimationDriver(&refusing);
  clsRemedialDesign remedial;
  remedial.setTheDecisionGoal(9);
  // The values 42 and 7 stand for an earlier picture; finding them unchanged shows that the failed
  // run wrote nothing into the results.
  results.newSampleEastings = {0.0, 42.0};
  results.blockValues = {0.0, 7.0};
  design::CalculateSimpleUncertaintyRankSampleLocations(f.Inputs(), options, remedial, results, identified,
                                                        f.errors);
  model::SetEstimationDriver(previous);
  EXPECT_EQ(f.errors.ErrorID(), 75);
  EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}));
  EXPECT_EQ(results.blockValues, (std::vector<double>{0.0, 7.0}));
}

TEST_F(SimpleRankDesigns, ASimulatedValueThatCannotBeLogTransformedEndsTheDesignWithoutAPicture) {
  // Log-normal ordinary kriging, and a fresh estimate of 0 at the new sample, which the
  // estimation data file cannot take as a logarithm.
  EstimationDriverFake zeroAtThePoint;
  zeroAtThePoint.estimateOfLayer[1] = 0;
  model::EstimationDriver *previous = model::SetEstimationDriver(&zeroAtThePoint);
  clsVariographySet variography;
  variography.Cutoff(0).Nugget = 0;
  variography.Cutoff(0).CorrelationFirst.StructureID = 1;
  variography.Cutoff(0).CorrelationFirst.Contribution = 1;
  variography.Cutoff(0).CorrelationFirst.MajorRange = 3;
  variography.Cutoff(0).CorrelationFirst.MinorRange = 3;
  variography.Cutoff(0).CorrelationFirst.HorizontalAngle = 0;
  f.settings.setChosenInterpolationScheme(3);
  // The inputs keep a pointer to the local variography, which has to live until the design
  // returns.
  producers::PictureInputs inputs = f.Inputs();
  inputs.variography = &variography;
  inputs.logNormal = true;
  inputs.inProcess = true;
  clsRemedialDesign remedial;
  remedial.setTheDecisionGoal(5);
  results.newSampleEastings = {0.0, 42.0};
  results.blockValues = {0.0, 7.0};
  // This is the design that estimates again after a placement, so the 0 has to go back into the
  // data as a simulated sample, where its logarithm does not exist.
  design::CalculateUncertaintyRankSampleLocations(inputs, options, remedial, results, identified, f.errors);
  model::SetEstimationDriver(previous);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "The simulated sample values could not be kept.");
  // The user sees one message only, though the run also ends with an error of its own.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(
      responder.promptTexts()[0].startsWith("At least one estimates being used as simulated sample values"));
  EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}))
      << "no final map is drawn over nothing";
  EXPECT_EQ(results.blockValues, (std::vector<double>{0.0, 7.0}));
}

TEST_F(SimpleRankDesigns, WithoutDataNothingChanges) {
  // Only the filler slots are left, which is how a data set without samples looks.
  f.samples = {{0.0}, {0.0}, {0.0}, {0.0}};
  results.newSampleEastings = {0.0, 42.0};
  design::CalculateSimpleEstimateRankSampleLocations(f.Inputs(), options, results, identified, f.errors);
  EXPECT_NE(f.errors.ErrorID(), 0);
  EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}));
}

} // namespace
