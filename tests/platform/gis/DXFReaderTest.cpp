#include "platform/gis/DXFReader.h"

#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A minimal drawing: one LINE (0,0)-(10,5), an open LWPOLYLINE through (1,1) (2,3) (4,-2)
// and a closed one (a square of side 1 at (20, 20)).
const char *kDrawing =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n10.0\n21\n5.0\n31\n0.0\n"
    "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n1\n20\n1\n10\n2\n20\n3\n10\n4\n20\n-2\n"
    "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n20\n20\n20\n10\n21\n20\n20\n10\n21\n20\n21\n10\n20\n20\n21\n"
    "0\nENDSEC\n0\nEOF\n";

std::string WriteFile(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(DXFReaderTest, CountsSegmentsOfLinesAndPolylines) {
  auto dir = kova::test::MakeScratchFolder("dxf");
  auto path = WriteFile(dir + "/site.dxf", kDrawing);
  // 1 line + 2 open polyline segments + 4 closed square sides
  EXPECT_EQ(gis::DXFCount(path), 7);
}

TEST(DXFReaderTest, LoadFillsSegmentsThenExtent) {
  auto dir = kova::test::MakeScratchFolder("dxf");
  auto path = WriteFile(dir + "/site.dxf", kDrawing);
  long n = gis::DXFCount(path);
  std::vector<double> buf(4 * (n + 1), -7);
  ASSERT_EQ(gis::DXFLoad(path, buf.data()), n + 1);
  // The LINE comes first, as in the drawing.
  EXPECT_DOUBLE_EQ(buf[0], 0);
  EXPECT_DOUBLE_EQ(buf[1], 0);
  EXPECT_DOUBLE_EQ(buf[2], 10);
  EXPECT_DOUBLE_EQ(buf[3], 5);
  // Extent record: min x, min y, max x, max y over every segment end.
  EXPECT_DOUBLE_EQ(buf[4 * n + 0], 0);
  EXPECT_DOUBLE_EQ(buf[4 * n + 1], -2);
  EXPECT_DOUBLE_EQ(buf[4 * n + 2], 21);
  EXPECT_DOUBLE_EQ(buf[4 * n + 3], 21);
}

TEST(DXFReaderTest, LoadNeverWritesPastTheGivenCapacity) {
  auto dir = kova::test::MakeScratchFolder("dxf");
  auto path = WriteFile(dir + "/site.dxf", kDrawing);
  std::vector<double> buf(4 * 3 + 1, -7);
  EXPECT_EQ(gis::DXFLoad(path, buf.data(), 3), 3);
  EXPECT_DOUBLE_EQ(buf.back(), -7);
}

TEST(DXFReaderTest, CircleIsStrokedIntoSegments) {
  auto dir = kova::test::MakeScratchFolder("dxf");
  auto path =
      WriteFile(dir + "/c.dxf", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n5\n20\n5\n30\n0\n40\n2\n"
                                "0\nENDSEC\n0\nEOF\n");
  long n = gis::DXFCount(path);
  ASSERT_GT(n, 8);
  std::vector<double> buf(4 * (n + 1));
  gis::DXFLoad(path, buf.data());
  EXPECT_NEAR(buf[4 * n + 0], 3, 1e-6);
  EXPECT_NEAR(buf[4 * n + 2], 7, 1e-6);
}

TEST(DXFReaderTest, UnreadableFilesRaise) {
  auto dir = kova::test::MakeScratchFolder("dxf");
  auto junk = WriteFile(dir + "/junk.dxf", "this is not a drawing\n");
  for (const std::string &p : {dir + "/missing.dxf", junk})
    EXPECT_THROW(gis::DXFCount(p), vbrt::RtError) << p;
}

} // namespace

namespace {

std::string SitePlan() {
  return kova::test::FixturesDir() + "/dxf/site-plan.dxf";
}

// Only the tests' own copy of the site plan, so that touching it disturbs no other test.
std::string CopyOfSitePlan(const std::string &name) {
  const std::string path = kova::test::MakeScratchFolder("dxf") + "/" + name;
  std::filesystem::copy_file(SitePlan(), path, std::filesystem::copy_options::overwrite_existing);
  return path;
}

TEST(DXFReaderTest, TheSitePlanGivesItsModelSpaceSegmentsWithArcsInFourDegreeSteps) {
  // Counted by hand: three fence lines, the building's closed outline of four sides and the
  // tank's circle in 360 / 4 = 90 steps; the title-block line on paper and the text add none.
  const auto drawing = gis::ReadDXFDrawing(SitePlan());
  EXPECT_EQ(drawing->count(), 3 + 4 + 90);
  EXPECT_EQ(drawing->coordinates.size(), 4u * (97 + 1) + 1);
  // The fence spans the extent; the paper-space line (0,0)-(1000,1000) does not count.
  EXPECT_DOUBLE_EQ(drawing->minX(), 90);
  EXPECT_DOUBLE_EQ(drawing->minY(), 190);
  EXPECT_DOUBLE_EQ(drawing->maxX(), 320);
  EXPECT_DOUBLE_EQ(drawing->maxY(), 340);
}

TEST(DXFReaderTest, TheArcStepDoesNotFollowTheEnvironment) {
  const std::string path = CopyOfSitePlan("arcs.dxf");
  // A coarser step asked for by the environment (12 segments for the circle) is not taken.
  setenv("OGR_ARC_STEPSIZE", "30", 1);
  const long n = gis::DXFCount(path);
  unsetenv("OGR_ARC_STEPSIZE");
  EXPECT_EQ(n, 97);
}

TEST(DXFReaderTest, AFileIsParsedOnceWhileItsDrawingIsHeld) {
  const std::string path = CopyOfSitePlan("once.dxf");
  const auto first = gis::ReadDXFDrawing(path);
  EXPECT_EQ(gis::ReadDXFDrawing(path), first) << "the same read drawing";
  // The count and the load that follows it are answered from that drawing.
  const long n = gis::DXFCount(path);
  std::vector<double> records(static_cast<std::size_t>(4 * (n + 1)));
  EXPECT_EQ(gis::DXFLoad(path, records.data(), n + 1), n + 1);
  EXPECT_TRUE(std::equal(records.begin(), records.end(), first->coordinates.begin() + 1));
}

TEST(DXFReaderTest, AChangedFileIsReadAgain) {
  const std::string path = CopyOfSitePlan("changed.dxf");
  const auto before = gis::ReadDXFDrawing(path);
  WriteFile(path, kDrawing);
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  const auto after = gis::ReadDXFDrawing(path);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->count(), 7);
  EXPECT_EQ(before->count(), 97) << "a drawing already handed out stays as it was read";
}

TEST(DXFReaderTest, ALoadIntoASmallerArrayStopsAtItsCapacityWithTheExtentLast) {
  const std::string path = CopyOfSitePlan("small.dxf");
  std::vector<double> records(4 * 3 + 1, -7);
  ASSERT_EQ(gis::DXFLoad(path, records.data(), 3), 3);
  EXPECT_DOUBLE_EQ(records[0], 90); // the first fence line
  EXPECT_DOUBLE_EQ(records[8], 90); // then the extent
  EXPECT_DOUBLE_EQ(records[11], 340);
  EXPECT_DOUBLE_EQ(records[12], -7);
}

} // namespace
