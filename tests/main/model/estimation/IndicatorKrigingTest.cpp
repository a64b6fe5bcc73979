// Indicator kriging: the super block work files, the parameter file, the post-processing
// reader, and a whole map against gstat's kriging of the indicators.
#include "main/model/estimation/IndicatorKriging.h"
#include "main/analysis/modStatisticalFunctions.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/PostIK.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>

using namespace estimationtest;

namespace {

// Splits the grid the way the frame does: full super blocks of 50 along x and y, then the blocks
// left over. 120 x 70 blocks give {2, 1, 20, 20}, in the order full x, full y, remainder x,
// remainder y.
estimation::SuperBlockDivision Division(long nx, long ny) {
  return {nx / 50, ny / 50, nx % 50, ny % 50};
}

// Sets just the layer and the position, j being the super block's row and k its column. Tests that
// need a size, an origin or a layer object fill those in themselves.
estimation::SuperBlock Block(long layer, long j, long k) {
  estimation::SuperBlock b;
  b.layerNumber = layer;
  b.j = j;
  b.k = k;
  return b;
}

// Super or partial is decided for each direction by comparing the position with the number of full
// super blocks. For 170 x 100 blocks there are 3 full ones in x and 2 in y, so (2, 4) is full in y
// and partial in x. The digits are layer, row, column.
TEST(IndicatorSuperBlockFileNameTest, NamesEachKindWithSeparatedRowAndColumn) {
  struct Case {
    long nx, ny, layer, j, k;
    const char *name;
  } cases[] = {
      {30, 40, 1, 1, 1, "ik3dPartialYPartialX1_1_1.out"},  {100, 100, 2, 1, 2, "ik3dSuperYSuperX2_1_2.out"},
      {170, 100, 1, 2, 4, "ik3dSuperYPartialX1_2_4.out"},  {120, 70, 1, 2, 1, "ik3dPartialYSuperX1_2_1.out"},
      {120, 70, 3, 2, 3, "ik3dPartialYPartialX3_2_3.out"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(modGeneralModeling::IndicatorSuperBlockFileName(Block(c.layer, c.j, c.k), Division(c.nx, c.ny)),
              c.name);
}

// Without a separator both (1, 11) and (11, 1) would end in 111, and one super block would
// overwrite the work file of the other.
TEST(IndicatorSuperBlockFileNameTest, SuperBlocksOfALargeGridNeverShareAFile) {
  // 600 x 600 blocks: 12 x 12 full super blocks; (1, 11) and (11, 1) must differ.
  std::set<std::string> names;
  for (long j = 1; j <= 12; ++j)
    for (long k = 1; k <= 12; ++k)
      names.insert(modGeneralModeling::IndicatorSuperBlockFileName(Block(1, j, k), Division(600, 600)));
  // The set drops duplicates, so 12 x 12 = 144 names means that no two positions collided.
  EXPECT_EQ(names.size(), 144u);
}

TEST(CalculateEmpiricalCDFAtCutoffsTest, CountsValuesNotAboveEachCutoff) {
  // Entry 0 of values, cutoffs and result is unused; the four values are 0.5, 1.5, 3 and 4.
  const std::vector<double> values{0, 0.5, 1.5, 3, 4};
  std::vector<double> distribution;
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(5, {0, 1, 2, 2.5, 4, 0.1}, values, distribution,
                                                          true);
  // Two of four values are at or below 2, and also at or below 2.5, giving 0.5 twice. The last
  // cutoff, 0.1, is out of order and still gets its own share of 0.
  EXPECT_EQ(distribution, (std::vector<double>{0, 0.25, 0.5, 0.5, 1, 0}));
  // With false the result is a count instead of a share: 0.5, 1.5 and 3 are not above 3, so an
  // equal value counts. The result also shrinks from six entries to two.
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(1, {0, 3}, values, distribution, false);
  EXPECT_EQ(distribution, (std::vector<double>{0, 3}));
}

// One cutoff with a single structure and one with none, the structure number -999 marking an
// unused one. The copy b keeps the nugget and the unused second structure of a, so it has to be
// made after these are set.
clsVariographySet TwoCutoffs() {
  clsVariographySet set;
  clsVariographyCutoff a;
  a.Cutoff = 2.5;
  a.Nugget = 0.05;
  a.CorrelationFirst.StructureID = 1;
  a.CorrelationFirst.MajorRange = 20;
  a.CorrelationFirst.MinorRange = 10;
  a.CorrelationFirst.Contribution = 0.2;
  a.CorrelationFirst.HorizontalAngle = 30;
  a.CorrelationSecond.StructureID = -999;
  clsVariographyCutoff b = a;
  b.Cutoff = 7;
  b.CorrelationFirst.StructureID = -999;
  set.AddCutoff(a);
  set.AddCutoff(b);
  return set;
}

TEST(IndicatorKrigingParametersTest, WritesSearchCutoffLinesAndStructures) {
  QTemporaryDir dir;
  auto settings = MakeSettings(4, 120, 70, 1, 10, 0, 0, 0);
  settings->setMinimumData(1);
  settings->setMaximumData(12);
  settings->setOctant(2);
  settings->setSearchRadiusAlongMajorAxis(40);
  settings->setSearchRadiusAlongMinorAxis(20);
  estimation::SuperBlock block = Block(1, 1, 3);
  // The east partial super block of 120 x 70 blocks: 20 columns remain after two full super
  // blocks, over the full 50 rows. The origin x0 is its west edge, not a block centre.
  block.width = 20;
  block.height = 50;
  block.x0 = 1000;
  block.y0 = 0;
  block.layer = settings->Layers()->Item(1);
  modGeneralModeling::WriteIndicatorKrigingParametersToFile(false, *settings, TwoCutoffs(), {0, 0.25, 0.75},
                                                            block, "ik3dSuperYPartialX1_1_3.out",
                                                            dir.path().toStdString());
  // Read in binary so that the line ends are compared as written, \r\n included.
  std::ifstream in(dir.path().toStdString() + "/ik3d.par", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The grid lines give count, first centre and block size: 1000 + 10 / 2 = 1005 in x and 5 in y.
  // The search ratio is 20 / 40 = 0.5 and that of the structure 10 / 20 = 0.5. Each cutoff line
  // holds cutoff, distribution value, number of structures and nugget, so the cutoff 7 with 0
  // structures has no lines after it.
  EXPECT_EQ(
      all,
      "'temp.dat'\r\n 1  2  3  4 \r\n'directik'\r\n-1e+20  1e+20 \r\nik3dSuperYPartialX1_1_3.out\r\n 0 \r\n"
      "'ik3d.dbg'\r\n 20  1005  10 \r\n 50  5  10 \r\n 1  0  0.0001 \r\n 1  12 \r\n 40 \r\n"
      " 0  0  0  0.5  0 \r\n 2 \r\n 0  0 \r\n 1 \r\n 2 \r\n"
      "2.5 0.25 1 0.05\r\n 1  20  0.2 \r\n 30  0  0  0.5  1 \r\n7 0.75 0 0.05\r\n");
}

TEST(ReadPostIKResultsTest, ClipsExceedanceAndMarksOnlyExactMissing) {
  struct Case {
    long option;
    double read, stored;
  } cases[] = {{2, 1.2, 1},  {1, 1.2, 1.2}, {3, 1.2, 1.2}, {2, -999, -1e20}, {1, -999.0001, -999.0001},
               {2, 0.4, 0.4}};
  for (const auto &c : cases) {
    QTemporaryDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. With 17 digits -999.0001 reads back as the same double.
    std::ofstream(dir.path().toStdString() + "/postik.out") << " 0.7\r\n"
                                                            << std::setprecision(17) << c.read << "\r\n";
    estimation::SuperBlock block = Block(1, 1, 1);
    block.width = 2;
    block.height = 1;
    block.nx = 2;
    block.ny = 1;
    // Two blocks need three entries, as blocks are numbered from 1.
    std::vector<double> estimate(3, 0.0);
    modGeneralModeling::ReadPostIKResults(block, c.option, estimate, dir.path().toStdString());
    EXPECT_EQ(estimate[1], 0.7);
    EXPECT_EQ(estimate[2], c.stored) << c.option << " " << c.read;
  }
}

TEST(ReadPostIKResultsTest, AShortFileIsAnInputPastEndError) {
  QTemporaryDir dir;
  std::ofstream(dir.path().toStdString() + "/postik.out") << " 0.7\r\n";
  estimation::SuperBlock block = Block(1, 1, 1);
  block.width = 2;
  block.height = 1;
  block.nx = 2;
  block.ny = 1;
  std::vector<double> estimate(3, 0.0);
  // One value for two blocks: the reader must throw at the second instead of leaving its entry at
  // 0 unnoticed.
  try {
    modGeneralModeling::ReadPostIKResults(block, 1, estimate, dir.path().toStdString());
    FAIL() << "no error";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 62);
  }
}

// gstat reference: krige(I(v <= 9) ~ 1, nmax = 16, maxdist = 25, vgm(0.2, "Sph", 20,
// nugget = 0.05)); see GstatReferenceTest for the script.
TEST(IndicatorKrigingTest, ExceedanceOfOneCutoffMatchesKrigingOfTheIndicators) {
  // 60 x 55 blocks make one full and three partial super blocks, so the comparison also runs
  // across their borders.
  auto settings = MakeSettings(4, 60, 55, 2, 1, 0, 0, 2);
  settings->setMaximumData(16);
  settings->setMinimumData(1);
  // Equal radii make the search a circle, as the single maxdist of the reference requires.
  settings->setSearchRadiusAlongMajorAxis(25);
  settings->setSearchRadiusAlongMinorAxis(25);
  clsVariographySet set;
  clsVariographyCutoff cutoff;
  cutoff.Cutoff = 9;
  cutoff.Nugget = 0.05;
  cutoff.CorrelationFirst.StructureID = 1;
  cutoff.CorrelationFirst.MajorRange = 20;
  cutoff.CorrelationFirst.Contribution = 0.2;
  cutoff.CorrelationSecond.StructureID = -999;
  set.AddCutoff(cutoff);
  const auto samples = ReferenceSamples();
  const auto included = AllIncluded(*settings);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  ProgressRecorder progress;
  modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
  request.variography = &set;
  request.gslibOption = 2;
  // The threshold equals the only cutoff, so the exceedance rests on the kriged indicator at that
  // cutoff.
  request.gslibParameter = 9;
  request.showMessages = false;
  request.progress = &progress;
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  const auto expected = LoadReferenceGrid().Column("ik9_exceed");
  // Stops here on a wrong size, since the loop below indexes the estimate by the size of the
  // reference.
  ASSERT_EQ(estimate.size(), 2 * expected.size() + 1);
  // Both layers are held against the same reference column. Block i + 1 of the second layer
  // follows all blocks of the first, so the last entry is 2 * 3300 = 6600.
  for (std::size_t layer = 0; layer < 2; ++layer)
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_NEAR(estimate[layer * expected.size() + i + 1], expected[i], 1e-7) << "block " << i + 1;
}

} // namespace
