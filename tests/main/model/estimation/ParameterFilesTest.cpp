// The parameter files of inverse distance, nearest neighbour and ordinary kriging, line by
// line as the libraries read them.
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/estimation/InverseDistance.h"
#include "main/model/estimation/NearestNeighbour.h"
#include "main/model/estimation/OrdinaryKriging.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

using namespace estimationtest;

namespace {

// Opened in binary so that the CR before each LF survives to be checked. The CR is then stripped,
// so expected lines are written without line ends. A blank line without a CR also counts as a
// failure. A file that does not exist gives an empty vector, which then fails the caller's
// comparison or makes its .at() throw.
std::vector<std::string> Lines(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    EXPECT_FALSE(line.empty() || line.back() != '\r') << "line without CR LF in " << file;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Builds the part of the grid that one library run covers: width x height blocks from the corner
// (x0, y0), in the layer numbered from 1. The layer comes from the settings' own list, so its
// depth and thickness follow what MakeSettings was given. nx and ny are left alone; a test that
// needs them sets them itself.
estimation::SuperBlock Block(const clsGeospatialParameters &settings, long width, long height, double x0,
                             double y0, long layer = 1) {
  estimation::SuperBlock block;
  block.width = width;
  block.height = height;
  block.x0 = x0;
  block.y0 = y0;
  block.layerNumber = layer;
  block.layer = settings.Layers()->Item(layer);
  return block;
}

// The values differ from one another so that a swapped pair shows up in the expected lines. The
// radii 200, 100 and 0 come out as the major radius and two ratios to it: 100 / 200 = 0.5 and 0 /
// 200 = 0.
void SetSearch(clsGeospatialParameters &s) {
  s.setMinimumData(2);
  s.setMaximumData(16);
  s.setOctant(3);
  s.setSearchRadiusAlongMajorAxis(200);
  s.setSearchRadiusAlongMinorAxis(100);
  s.setVerticalSearchRadius(0);
  s.setMajorAxisHorizontalSearchAngle(30);
  s.setMajorAxisVerticalSearchAngle(-10);
  s.setRotationAngleAboutMajorAxis(5);
  s.setInverseDistancePower(2.5);
}

// A work folder that is deleted with the object, so each test or case that declares its own starts
// without files from another.
struct Dir {
  QTemporaryDir dir;
  std::filesystem::path path() const { return dir.path().toStdString(); }
};

TEST(InverseDistanceParametersTest, WritesTwelveLinesWithTheFirstBlockCentre) {
  Dir d;
  auto settings = MakeSettings(2, 120, 70, 1, 25, 1000, 500, 4);
  SetSearch(*settings);
  // The super block differs from the whole grid of 120 x 70 blocks, so the file must take its
  // counts and origin from the block and not from the settings. Its y corner is 50 rows of 25 past
  // the grid's: 500 + 50 * 25 = 1750.
  modGeneralModeling::WriteInverseDistanceParametersToFile(*settings, Block(*settings, 50, 20, 1000, 1750),
                                                           true, d.path());
  // Grid lines give a count, the centre of the first block and the block size: 1000 + 25 / 2 =
  // 1012.5 and 1750 + 25 / 2 = 1762.5. The level line has the middle of a layer of thickness 4,
  // which is 2. A number has a blank or a minus in front and a blank behind, hence two blanks
  // between positive numbers but one before -10.
  const std::vector<std::string> expected{
      "'temp.dat'", " 1  2  3  4 ", "'id.out'", "'id.dbg'", " 50  1012.5  25 ",    " 20  1762.5  25 ",
      " 1  2  4 ",  " 2  16 ",      " 3 ",      " 200 ",    " 30 -10  5  0.5  0 ", " 2.5 "};
  EXPECT_EQ(Lines(d.path() / "id.par"), expected);
}

TEST(InverseDistanceParametersTest, LevelLineOfTwoDimensionalRunsAndLayersWithoutThickness) {
  // A thickness of 0 is written as 0.0001, not as 0. For a thickness of 6 the level is 6 / 2 = 3
  // in three dimensions and 0 in two, while the thickness itself stays 6 in both.
  struct Case {
    double thickness;
    bool threeD;
    const char *line7;
  } cases[] = {{0, true, " 1  0  0.0001 "}, {6, true, " 1  3  6 "}, {6, false, " 1  0  6 "}};
  for (const auto &c : cases) {
    Dir d;
    auto settings = MakeSettings(2, 10, 10, 1, 1, 0, 0, c.thickness);
    SetSearch(*settings);
    modGeneralModeling::WriteInverseDistanceParametersToFile(*settings, Block(*settings, 10, 10, 0, 0),
                                                             c.threeD, d.path());
    // Index 6 is the seventh line, the level line; .at() throws if the file came out shorter.
    EXPECT_EQ(Lines(d.path() / "id.par").at(6), c.line7) << c.thickness << " " << c.threeD;
  }
}

// The level of a layer's blocks is the layer's own interpolation point: its middle by
// default, its top under interpolation option 0.
TEST(InverseDistanceParametersTest, TheLevelIsTheLayersInterpolationPoint) {
  // Layer 2 reaches from depth 6 to 12, so its middle is 9 and its top 6. In layer 1 the top would
  // be 0, which could not be told from the level of a two-dimensional run.
  struct Case {
    long option;
    const char *line7;
  } cases[] = {{1, " 1  9  6 "}, {0, " 1  6  6 "}};
  for (const auto &c : cases) {
    Dir d;
    auto settings = MakeSettings(2, 10, 10, 2, 1, 0, 0, 6);
    SetSearch(*settings);
    settings->Layers()->Item(2)->setLayerInterpolationOption(c.option);
    modGeneralModeling::WriteInverseDistanceParametersToFile(*settings, Block(*settings, 10, 10, 0, 0, 2),
                                                             true, d.path());
    EXPECT_EQ(Lines(d.path() / "id.par").at(6), c.line7) << c.option;
  }
}

TEST(InverseDistanceParametersTest, SearchAnisotropiesFollowTheRadii) {
  // The last two numbers are minor / major and vertical / major, for example 25 / 100 = 0.25. A
  // major radius of 0 cannot be divided by, and both ratios become 1. A minor radius of 0 also
  // gives 1, but a vertical radius of 0 gives 0.
  struct Case {
    double major, minor, vertical;
    const char *line11;
  } cases[] = {
      {0, 50, 50, " 0  0  0  1  1 "}, {100, 0, 50, " 0  0  0  1  0.5 "}, {100, 25, 0, " 0  0  0  0.25  0 "}};
  for (const auto &c : cases) {
    Dir d;
    // SetSearch is not called here, so the three angles at the start of the line are the 0 that
    // MakeSettings leaves.
    auto settings = MakeSettings(2, 10, 10);
    settings->setSearchRadiusAlongMajorAxis(c.major);
    settings->setSearchRadiusAlongMinorAxis(c.minor);
    settings->setVerticalSearchRadius(c.vertical);
    modGeneralModeling::WriteInverseDistanceParametersToFile(*settings, Block(*settings, 10, 10, 0, 0), false,
                                                             d.path());
    EXPECT_EQ(Lines(d.path() / "id.par").at(10), c.line11);
  }
}

TEST(NearestNeighbourParametersTest, WritesTheSuperBlockCornerSizesAndSampleCount) {
  // Unlike the inverse distance file, this one takes the corner of the super block (1000, 500) and
  // not the centre of its first block. A two-dimensional run writes 0 for both the level and the
  // thickness, and a thickness of 0 stays 0 here instead of becoming 0.0001.
  struct Case {
    double thickness;
    bool threeD;
    std::vector<std::string> lines;
  } cases[] = {
      {4, true, {" 1000  500  4 ", " 25  25  4 ", " 20  50  1 ", " 7 "}}, // layer 4..8: bottom 6 - 4/2
      {0, true, {" 1000  500  0 ", " 25  25  0 ", " 20  50  1 ", " 7 "}},
      {4, false, {" 1000  500  0 ", " 25  25  0 ", " 20  50  1 ", " 7 "}},
  };
  for (const auto &c : cases) {
    Dir d;
    auto settings = MakeSettings(1, 70, 50, 2, 25, 1000, 500, c.thickness);
    modGeneralModeling::WriteNearestNeighborParametersToFile(Block(*settings, 20, 50, 1000, 500, 2), c.threeD,
                                                             *settings, 7, d.path());
    EXPECT_EQ(Lines(d.path() / "nn.dat"), c.lines);
  }
}

TEST(NearestNeighbourOutputTest, TheLibrarysMissingMarkerIsMissingLikeEveryOtherMethods) {
  Dir d;
  auto settings = MakeSettings(1, 3, 1);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is read. The value -999.5 lies next to the marker -999 to show that the marker is matched
  // exactly and not as a limit.
  std::ofstream(d.path() / "nn.out") << " 4 \r\n-999 \r\n-999.5 \r\n";
  std::vector<double> estimate(4, 0.0);
  auto block = Block(*settings, 3, 1, 0, 0);
  block.nx = 3;
  block.ny = 1;
  modGeneralModeling::ReadNearestNeighborGrid(d.path() / "nn.out", block, estimate);
  // Estimates are stored from index 1 and element 0 keeps its initial 0. The marker -999 turns
  // into -1e20, while -999.5 is kept as an estimate.
  EXPECT_EQ(estimate, (std::vector<double>{0, 4, -1e20, -999.5}));
}

// Angles are fixed and ZRange is a quarter of the major range, so a three-dimensional file shows a
// vertical ratio of 0.25 and a two-dimensional one must replace it.
clsCorrelationStructure Structure(double id, double range, double contribution, double minor = 0) {
  clsCorrelationStructure s;
  s.StructureID = id;
  s.MajorRange = range;
  s.Contribution = contribution;
  s.MinorRange = minor;
  s.HorizontalAngle = 45;
  s.VerticalAngle = 10;
  s.RotationAboutMajorAxis = 20;
  s.ZRange = range / 4;
  return s;
}

TEST(OrdinaryKrigingParametersTest, WritesTheHeaderGridSearchAndMean) {
  Dir d;
  auto settings = MakeSettings(3, 120, 70, 1, 25, 1000, 500, 0);
  SetSearch(*settings);
  clsVariographyCutoff cutoff;
  cutoff.Nugget = 0.5;
  cutoff.CorrelationFirst = Structure(1, 100, 2, 50);
  // A second structure with type -999 must leave no trace: the expected file counts one structure
  // and ends after the first one's two lines.
  cutoff.CorrelationSecond = Structure(-999, -999, -999);
  modGeneralModeling::WriteOrdinaryKrigingParametersToFile(
      true, *settings, cutoff, Block(*settings, 20, 50, 2250, 500), 4.25, d.path());
  // The first block centre is 2250 + 12.5 = 2262.5 by 500 + 12.5 = 512.5. The mean 4.25 follows
  // the search lines. At the end come the structure count with the nugget, then type, range and
  // contribution, then the angles with the ratios 50 / 100 = 0.5 and 25 / 100 = 0.25.
  const std::vector<std::string> expected{"'temp.dat'",
                                          " 1  2  3  4 ",
                                          "-1e+20  1e+20 ",
                                          "'kt3d.out'",
                                          " 0 ",
                                          "'kt3d.dbg'",
                                          " 20  2262.5  25 ",
                                          " 50  512.5  25 ",
                                          " 1  0  0.0001 ",
                                          " 1  1  1 ",
                                          " 2  16 ",
                                          " 3 ",
                                          " 200 ",
                                          " 30 -10  5  0.5  0 ",
                                          " 0  4.25 ",
                                          " 0  0  0  0  0  0  0  0  0 ",
                                          " 0 ",
                                          " 0 ",
                                          " 4 ",
                                          "'extdrift.dat'",
                                          " 4 ",
                                          " 1  0.5 ",
                                          " 1  100  2 ",
                                          " 45  10  20  0.5  0.25 "};
  EXPECT_EQ(Lines(d.path() / "kt3d.par"), expected);
}

TEST(OrdinaryKrigingParametersTest, CountsOnlyStructuresOfAModelType) {
  // Types -999 and 0 are both left out, and a lone second structure moves up to first place. These
  // runs are two-dimensional, so the dip 10 and rotation 20 from Structure() are written as 0 and
  // the vertical ratio as 1 instead of 20 / 80 = 0.25. The horizontal ratio stays 40 / 80 = 0.5.
  struct Case {
    double first, second;
    std::vector<std::string> tail;
  } cases[] = {
      {-999, -999, {" 0  0.5 "}},
      {-999, 2, {" 1  0.5 ", " 2  80  1 ", " 45  0  0  0.5  1 "}},
      {1, 0, {" 1  0.5 ", " 1  80  1 ", " 45  0  0  0.5  1 "}}, // a reset structure is no structure
      {3, 1, {" 2  0.5 ", " 3  80  1 ", " 45  0  0  0.5  1 ", " 1  80  1 ", " 45  0  0  0.5  1 "}},
  };
  for (const auto &c : cases) {
    Dir d;
    auto settings = MakeSettings(3, 10, 10);
    SetSearch(*settings);
    clsVariographyCutoff cutoff;
    cutoff.Nugget = 0.5;
    cutoff.CorrelationFirst = Structure(c.first, 80, 1, 40);
    cutoff.CorrelationSecond = Structure(c.second, 80, 1, 40);
    modGeneralModeling::WriteOrdinaryKrigingParametersToFile(false, *settings, cutoff,
                                                             Block(*settings, 10, 10, 0, 0), 1, d.path());
    const auto lines = Lines(d.path() / "kt3d.par");
    // The first 21 lines do not depend on the structures and are checked in the test above.
    // Without this check, a shorter file would put begin() + 21 past the end.
    ASSERT_GE(lines.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 21, lines.end()), c.tail)
        << c.first << " " << c.second;
  }
}

} // namespace
