#include "platform/gis/DXFReader.h"

#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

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
