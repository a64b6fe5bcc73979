/*
 * Runs the two file-based natural neighbour calls, one for a grid and one for a single point, and
 * checks the text they write. A test writes temp.dat into a scratch folder, expects a return of 0,
 * then splits the output into CR LF lines and parses or compares them. Results follow six header
 * lines for a grid and three for a point, and -9999 marks a place without an estimate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/natneighbour/NaturalNeighbour.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;
using natneighbour::calcNNAtPoint;
using natneighbour::nngridKOVAGridWithBoundary;

namespace {

// Binary mode keeps the CR LF pairs that Lines checks for. A file that cannot be opened reads as
// an empty string.
std::string Slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces earlier content, and the stream closes on return, so the text is in the file before the
// next call reads it.
void Write(const fs::path &p, const std::string &text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos)
      break;
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// Reading stops at the first item that is not a number, so callers check the size or pick an item
// they expect to exist.
std::vector<double> Numbers(const std::string &line) {
  std::istringstream in(line);
  std::vector<double> v;
  double d;
  while (in >> d)
    v.push_back(d);
  return v;
}

// temp.dat of the method as the program writes it: " x  y  v " per line.
std::string TempDat(const std::vector<std::array<double, 3>> &rows) {
  std::ostringstream out;
  // Seventeen significant digits carry a double through text unchanged; the default six would
  // round the samples.
  out.precision(17);
  for (const auto &r : rows) {
    for (double v : r)
      out << (v < 0 ? "" : " ") << v << ' ';
    out << "\r\n";
  }
  return out.str();
}

// The expected value at a block centre, for example 10 + 6.25 - 12.5 = 3.75 at (12.5, 50).
double Plane(double x, double y) {
  return 10.0 + 0.5 * x - 0.25 * y;
}

class NaturalNeighbourFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folder = kova::test::MakeScratchFolder("natn");
    data = (folder / "temp.dat").string();
    out = (folder / "natn.out").string();
  }
  fs::path folder;
  std::string data, out;
};

} // namespace

TEST_F(NaturalNeighbourFiles, GridIsWrittenAtBlockCentresSouthToNorthAndWestToEast) {
  // Samples at the corners of [0,100]^2 and inside, from a plane: every centre inside
  // the hull reproduces the plane.
  std::vector<std::array<double, 3>> rows;
  for (auto [x, y] :
       {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}, {37.0, 61.0}, {70.0, 20.0}})
    rows.push_back({x, y, Plane(x, y)});
  Write(data, TempDat(rows));

  // a tile of 4 x 3 blocks of 25 x 20 whose south-west corner is (0, 40)
  ASSERT_EQ(nngridKOVAGridWithBoundary(data, out, 0, 100, 1, 40, 100, 0.6, 0, 25, 4, 40, 20, 3, 0), 0);
  const auto lines = Lines(Slurp(out));
  ASSERT_EQ(lines.size(), 6u + 12u);
  // The index starts after the header and runs on across rows with q fastest, so lines[10] holds
  // the first block of the second row.
  int k = 6;
  for (int r = 1; r <= 3; ++r)
    for (int q = 1; q <= 4; ++q, ++k) {
      const auto v = Numbers(lines[k]);
      ASSERT_EQ(v.size(), 3u) << lines[k];
      // Centres lie half a block in from the tile's corner: q = 1, r = 1 gives (12.5, 50) and q =
      // 4, r = 3 gives (87.5, 90).
      const double x = (q - 0.5) * 25, y = 40 + (r - 0.5) * 20;
      EXPECT_DOUBLE_EQ(v[0], x);
      EXPECT_DOUBLE_EQ(v[1], y);
      EXPECT_NEAR(v[2], Plane(x, y), 1e-9);
    }
}

TEST_F(NaturalNeighbourFiles, BlocksOutsideTheHullOrTheBoundaryAreMarkedMissing) {
  Write(data, TempDat({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}));
  // 2 x 2 blocks of 10 from (0, 0): only the south-west centre (5, 5) lies in the triangle
  ASSERT_EQ(nngridKOVAGridWithBoundary(data, out, 0, 20, 0.2, 0, 20, 0.2, 0, 10, 2, 0, 10, 2, 0), 0);
  auto lines = Lines(Slurp(out));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_NEAR(Numbers(lines[6])[2], 2.5, 1e-12); // (5, 5) lies on the hull edge: mean of (10,0) and (0,10)
  // The hull's slanted edge is x + y = 10, and the other three centres have sums of 20, 20 and 30.
  // They still get a line each, so the grid keeps its full number of lines.
  EXPECT_EQ(lines[7], "15 5 -9999");
  EXPECT_EQ(lines[8], "5 15 -9999");
  EXPECT_EQ(lines[9], "15 15 -9999");

  // A point inside the hull but outside the boundary and its margins is not estimated.
  ASSERT_EQ(calcNNAtPoint(data, out, 0, 2, 0.02, 0, 2, 0.02, 3, 3), 0);
  // (3, 3) is well within the triangle, so only the boundary of 0 to 2 with its margin of 0.02 can
  // exclude it. The call still returns 0, because a missing value is a valid answer.
  lines = Lines(Slurp(out));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "3 3 -9999");
}

TEST_F(NaturalNeighbourFiles, PointEstimateHasThreeHeaderLinesAndHonoursADatum) {
  // Values such as 8.125 and -4.5 are exact in binary, so the estimates at the samples can be
  // compared as text.
  Write(data, TempDat({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {10, 10, -4.5}, {3, 7, 8.125}}));
  ASSERT_EQ(calcNNAtPoint(data, out, 0, 10, 0.1, 0, 10, 0.1, 3, 7), 0);
  auto lines = Lines(Slurp(out));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "3 7 8.125");
  // This sample is a corner of both the hull and the boundary, so neither limit may shut out
  // points lying on it.
  ASSERT_EQ(calcNNAtPoint(data, out, 0, 10, 0.1, 0, 10, 0.1, 10, 10), 0);
  EXPECT_EQ(Lines(Slurp(out))[3], "10 10 -4.5");
}

TEST_F(NaturalNeighbourFiles, TooFewSamplesGiveMissingValuesNotAFailure) {
  Write(data, TempDat({{0, 0, 1}, {10, 10, 2}}));
  ASSERT_EQ(nngridKOVAGridWithBoundary(data, out, 0, 10, 0.1, 0, 10, 0.1, 0, 5, 2, 0, 5, 1, 0), 0);
  const auto lines = Lines(Slurp(out));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(Numbers(lines[6])[2], -9999);
  EXPECT_EQ(Numbers(lines[7])[2], -9999);
}

TEST_F(NaturalNeighbourFiles, ARewrittenDataFileIsReadAfresh) {
  Write(data, TempDat({{0, 0, 1}, {10, 0, 1}, {0, 10, 1}, {10, 10, 1}}));
  ASSERT_EQ(calcNNAtPoint(data, out, 0, 10, 0.1, 0, 10, 0.1, 5, 5), 0);
  EXPECT_EQ(Lines(Slurp(out))[3], "5 5 1");
  // The path stays the same while the content changes, so data remembered by file name would give
  // 1 again instead of 3.
  Write(data, TempDat({{0, 0, 3}, {10, 0, 3}, {0, 10, 3}, {10, 10, 3}}));
  ASSERT_EQ(calcNNAtPoint(data, out, 0, 10, 0.1, 0, 10, 0.1, 5, 5), 0);
  EXPECT_EQ(Lines(Slurp(out))[3], "5 5 3");
  // an appended simulated sample (four items: x, y, depth, value) joins the data
  std::ofstream(data, std::ios::app | std::ios::binary) << " 5  5  0  7 \r\n";
  // The appended sample lies at the query point itself, so the estimate must be its value. Taking
  // the third item instead of the fourth would give the depth 0, not 7.
  ASSERT_EQ(calcNNAtPoint(data, out, 0, 10, 0.1, 0, 10, 0.1, 5, 5), 0);
  EXPECT_EQ(Lines(Slurp(out))[3], "5 5 7");
}

TEST_F(NaturalNeighbourFiles, FailureLeavesNoOutputAndARemovedStaleFileAndAReason) {
  struct Case {
    const char *name;
    const char *content; // nullptr: no data file
  };
  // In the last case a good line follows the short one, so a faulty line must fail the whole call
  // rather than be skipped.
  const Case cases[] = {{"missing data file", nullptr},
                        {"text in the data", " 1  2  abc \r\n"},
                        {"short line", " 1  2 \r\n 3  4  5 \r\n"}};
  for (const Case &c : cases) {
    fs::remove(data);
    if (c.content)
      Write(data, c.content);
    // An output file is planted first, so the check below proves that a failing call deletes it,
    // not merely that none was created.
    Write(out, "stale result of an earlier call\r\n");
    EXPECT_NE(nngridKOVAGridWithBoundary(data, out, 0, 10, 0.1, 0, 10, 0.1, 0, 5, 2, 0, 5, 2, 0), 0)
        << c.name;
    EXPECT_FALSE(fs::exists(out)) << c.name;
    // Searching for the name anywhere in each entry also catches partial files that add something
    // before or after natn.out.
    for (const auto &entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find("natn.out"), std::string::npos)
          << c.name << ": " << entry.path().filename() << " left behind";
    // The reason is expected beside the output, under the same name with the extension dbg.
    const std::string reason = Slurp(folder / "natn.dbg");
    EXPECT_EQ(reason.rfind("No output written: ", 0), 0u) << c.name << ": " << reason;
    // The fixed opening is 19 characters long, so more than 25 means at least seven characters of
    // explanation follow.
    EXPECT_GT(reason.size(), 25u) << c.name << ": the reason follows";
  }
}
