// The sample file "temp.dat": its bytes per method, logarithms, and failures.
#include "main/model/estimation/TemporaryDataFile.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace estimationtest;

namespace {

// Reads the bytes untranslated, so the expected strings can spell out each CR LF.
std::string ReadFile(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// One run of the writer. Each sample is easting, northing, depth and value, in that order, and
// bytes is the whole file expected for it.
struct TempDatCase {
  long scheme;
  bool logNormal;
  std::vector<std::vector<double>> samples;
  std::string bytes;
};

TEST(SetupTheTemporaryDataFileTest, WritesEachMethodsLayoutInTheWorkFileNumberForm) {
  const std::vector<std::vector<double>> three{{10, 20, 0, 5}, {11, 21, 0, 7}, {12, 22, 0, 9}};
  // Scheme 4 starts with a line holding 4, which is not the sample count, as there are three
  // samples. Scheme 5 leaves out the depth column. With logarithms on, the value 1 becomes ln 1 =
  // 0 under scheme 3 but stays 1 under scheme 2. The last two cases fix the form of fractions and
  // exponents: 0.1 keeps its leading zero and 1e20 is written as 1e+20.
  const TempDatCase cases[] = {
      {2, false, three, " 10  20  0  5 \r\n 11  21  0  7 \r\n 12  22  0  9 \r\n"},
      {1, false, three, " 10  20  0  5 \r\n 11  21  0  7 \r\n 12  22  0  9 \r\n"},
      {4, false, three, " 4 \r\n 10  20  0  5 \r\n 11  21  0  7 \r\n 12  22  0  9 \r\n"},
      {5, false, three, " 10  20  5 \r\n 11  21  7 \r\n 12  22  9 \r\n"},
      {3, false, {{10, -20, 0, 5}}, " 10 -20  0  5 \r\n"},
      {3, true, {{10, 20, 0, 1}}, " 10  20  0  0 \r\n"},
      {2, true, {{10, 20, 0, 1}}, " 10  20  0  1 \r\n"}, // only kriging takes logarithms
      {2, false, {{0.1, 2.5, 0, -3}}, " 0.1  2.5  0 -3 \r\n"},
      {2, false, {{1e20, 1, 0, 1e-7}}, " 1e+20  1  0  1e-07 \r\n"},
  };
  for (const auto &c : cases) {
    QTemporaryDir dir;
    auto settings = MakeSettings(c.scheme, 1, 1);
    const auto s = MakeSamples(c.samples);
    clsErrorReport errors;
    modGeneralModeling::SetupTheTemporaryDataFile(s.values, s.eastings, s.northings, s.depths, c.logNormal,
                                                  false, *settings, errors, dir.path().toStdString());
    EXPECT_EQ(errors.ErrorID(), 0);
    EXPECT_EQ(ReadFile(std::filesystem::path(dir.path().toStdString()) / "temp.dat"), c.bytes)
        << "scheme " << c.scheme;
  }
}

TEST(SetupTheTemporaryDataFileTest, ThreeDimensionalDataKeepTheirDepthTwoDimensionalLieAtZero) {
  // Both rounds write into the same folder, so the second must replace the file of the first;
  // appended lines would fail the comparison. The two-dimensional round writes depth 0 although
  // the sample holds 7.5.
  QTemporaryDir dir;
  auto settings = MakeSettings(2, 1, 1);
  const auto s = MakeSamples({{1, 2, 7.5, 3}});
  for (bool threeD : {true, false}) {
    clsErrorReport errors;
    modGeneralModeling::SetupTheTemporaryDataFile(s.values, s.eastings, s.northings, s.depths, false, threeD,
                                                  *settings, errors, dir.path().toStdString());
    EXPECT_EQ(ReadFile(std::filesystem::path(dir.path().toStdString()) / "temp.dat"),
              threeD ? " 1  2  7.5  3 \r\n" : " 1  2  0  3 \r\n");
  }
}

TEST(SetupTheTemporaryDataFileTest, WrittenNumbersReadBackToTheSameDoubles) {
  QTemporaryDir dir;
  auto settings = MakeSettings(2, 1, 1);
  // Values that a short decimal form would change: 0.1 + 0.2 is not the double 0.3 and needs 17
  // significant digits to come back. The others add a repeating fraction, a long mantissa and very
  // small and very large exponents.
  const double awkward[] = {0.1 + 0.2, 1.0 / 3.0, 123456789.123456789, -2.2250738585072014e-308,
                            6.02214076e23};
  std::vector<std::vector<double>> points;
  // Each value goes in as a, -a and 7a, so both signs and all three data columns that are compared
  // get hard numbers.
  for (double a : awkward)
    points.push_back({a, -a, 0, a * 7});
  const auto s = MakeSamples(points);
  clsErrorReport errors;
  modGeneralModeling::SetupTheTemporaryDataFile(s.values, s.eastings, s.northings, s.depths, false, false,
                                                *settings, errors, dir.path().toStdString());
  std::istringstream in(ReadFile(std::filesystem::path(dir.path().toStdString()) / "temp.dat"));
  // The sample arrays are filled from index 1, so the first line of the file belongs to element 1.
  for (std::size_t i = 1; i < s.values.size(); ++i) {
    double x, y, z, v;
    in >> x >> y >> z >> v;
    // Exact equality is meant here; a tolerance would hide a lost last digit.
    EXPECT_EQ(x, s.eastings[i]);
    EXPECT_EQ(y, s.northings[i]);
    EXPECT_EQ(v, s.values[i]);
  }
}

TEST(SetupTheTemporaryDataFileTest, AValueWithoutLogarithmFailsAndLeavesNoFile) {
  // Zero and a negative number both have no logarithm. The scheme must be 3 below, because the
  // other methods do not take logarithms and would write these values as they are.
  for (double bad : {0.0, -1.0}) {
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "temp.dat";
    // An old file is put in place first, so its absence afterwards proves that it was removed and
    // not just that nothing was written. A later step therefore cannot pick up samples of an
    // earlier run.
    std::ofstream(file) << "stale";
    auto settings = MakeSettings(3, 1, 1);
    // The bad value comes second, after a sample that could be written, so a file holding just the
    // first sample would also fail the test.
    const auto s = MakeSamples({{1, 1, 0, 2}, {2, 2, 0, bad}});
    clsErrorReport errors;
    modGeneralModeling::SetupTheTemporaryDataFile(s.values, s.eastings, s.northings, s.depths, true, false,
                                                  *settings, errors, dir.path().toStdString());
    EXPECT_EQ(errors.ErrorID(), 5);
    EXPECT_EQ(errors.ErrorDescription(), "Invalid procedure call or argument");
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST(SetupTheTemporaryDataFileTest, AFileThatCannotBeWrittenIsReported) {
  QTemporaryDir dir;
  const std::filesystem::path blocked = std::filesystem::path(dir.path().toStdString()) / "temp.dat";
  // A folder under the file's own name blocks the write without relying on access rights.
  std::filesystem::create_directory(blocked);
  std::ofstream(blocked / "inside") << "x"; // a folder that cannot be replaced by the file
  // Scheme 2 without logarithms and one ordinary sample leave the blocked path as the cause of the
  // error. The number also differs from the 5 of a value without a logarithm, so the two failures
  // can be told apart.
  auto settings = MakeSettings(2, 1, 1);
  const auto s = MakeSamples({{1, 1, 0, 2}});
  clsErrorReport errors;
  modGeneralModeling::SetupTheTemporaryDataFile(s.values, s.eastings, s.northings, s.depths, false, false,
                                                *settings, errors, dir.path().toStdString());
  EXPECT_EQ(errors.ErrorID(), 75);
}

} // namespace
