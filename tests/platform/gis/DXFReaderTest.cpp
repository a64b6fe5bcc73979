#include "platform/gis/DXFReader.h"

#include "platform/vbrt/RtError.h"
#include "tests/support/ChildWithTimeLimit.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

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

// Text that does not open with a section is no drawing, and the DXF driver is not given it:
// some such files (this one of five bytes) make the driver loop for ever.
TEST(DXFReaderTest, TextThatOpensWithNoSectionIsNoDrawing) {
  const std::string dir = kova::test::MakeScratchFolder("dxf");
  for (const std::string &text : {std::string("00\r\n\r"), std::string("0\nLINE\n"), std::string("999\n")}) {
    const std::string path = WriteFile(dir + "/nothing.dxf", text);
    try {
      gis::DXFCount(path);
      ADD_FAILURE() << "read";
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Description(), "File '" + path + "' is not a readable DXF drawing");
    }
  }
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

namespace {

std::string Line(const std::string &x1, const std::string &y1, const std::string &x2 = "10.0") {
  return "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n" + x1 + "\n20\n" + y1 + "\n30\n0.0\n11\n" + x2 +
         "\n21\n5.0\n31\n0.0\n0\nENDSEC\n0\nEOF\n";
}

std::string DescriptionOf(const std::string &path) {
  try {
    gis::DXFCount(path);
  } catch (const vbrt::RtError &e) {
    return e.Description();
  }
  return "(read)";
}

// Drawings with numbers no site has, or cut off, are refused with the file, the line and what
// is wrong; none gives segments.
TEST(DXFReaderTest, UnsoundDrawingsAreRefusedNamingTheFileTheLineAndTheFault) {
  const std::string drawing = kDrawing;
  const std::string header = "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n1e+20\n20\n1e+20\n0\nENDSEC\n";
  const std::string arc =
      "0\nSECTION\n2\nENTITIES\n0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1e300\n50\n0\n51\n90\n"
      "0\nENDSEC\n0\nEOF\n";
  const struct {
    const char *name;
    std::string text;
    std::string expected; // the part of the message after the file's name
  } cases[] = {
      {"infinite", Line("inf", "0.0"), "line 10: the value 'inf' (group code 10) is not a finite number"},
      {"nan", Line("0.0", "nan"), "line 12: the value 'nan' (group code 20) is not a finite number"},
      {"overflowing", Line("1e400", "0.0"),
       "line 10: the value '1e400' (group code 10) is not a finite number"},
      {"far ends", Line("1.7e308", "0.0", "-1.7e308"),
       "line 10: the value '1.7e308' (group code 10) lies beyond 1E+12 from 0, further than any site"},
      {"huge arc", arc,
       "line 16: the value '1e300' (group code 40) lies beyond 1E+12 from 0, further than any site"},
      {"non-numeric", Line("0.0", "abc"), "line 12: the value 'abc' (group code 20) is not a number"},
      {"cut in half", drawing.substr(0, drawing.size() / 2),
       "the file ends early at line 32, inside its ENTITIES section: it is cut off"},
      {"cut after a code", drawing.substr(0, drawing.find("LWPOLYLINE") - 1),
       "the file ends early at line 21, after a group code without its value: it is cut off"},
      {"vertex count not a number",
       "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\nabc\n70\n0\n10\n1\n20\n1\n10\n2\n20\n3\n0\nENDSEC\n"
       "0\nEOF\n",
       "the DXF reader reports: Too many vertices found in LWPOLYLINE."},
      {"NUL characters", Line("0.0", std::string("5\r\0\0", 4)),
       "line 12: a NUL character or a carriage return within the line: the file is damaged"},
      {"carriage return within a line", Line("0.0", "5\r7"),
       "line 12: a NUL character or a carriage return within the line: the file is damaged"},
      {"no end mark", drawing.substr(0, drawing.size() - 6),
       "the file ends early at line 66, without its end-of-file mark: it is cut off"},
      {"end mark inside a section", "0\nSECTION\n2\nHEADER\n0\nENDSE\n0\nEOF\n",
       "line 8: the end-of-file mark comes inside the HEADER section, whose end (ENDSEC) is missing"},
      {"section inside a section", "0\nSECTION\n2\nHEADER\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n",
       "line 6: a section begins inside the HEADER section, whose end (ENDSEC) is missing"},
      {"text after the end mark", drawing + "0\nSECTION\n", "line 69: text after the end-of-file mark"},
      {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "0\r\nSECTION",
       "it is a binary DXF drawing, which is not read (save it as a DXF drawing in text form)"},
      {"truncated non-numeric", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n20\nx7",
       "line 12: the value 'x7' (group code 20) is not a number"},
  };
  const std::string dir = kova::test::MakeScratchFolder("dxf-unsound");
  for (const auto &c : cases) {
    const std::string path = WriteFile(dir + "/" + c.name + ".dxf", c.text);
    const std::string message = DescriptionOf(path);
    EXPECT_EQ(message.substr(0, message.find(c.expected)), "File '" + path + "' is not a sound DXF drawing: ")
        << c.name << ": " << message;
  }
  // The header's default extent (1e20) is no entity's coordinate; lines may end in CR LF.
  const std::string sound = header + drawing;
  EXPECT_EQ(gis::DXFCount(WriteFile(dir + "/header.dxf", sound)), 7);
  std::string crlf;
  for (char c : sound)
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(gis::DXFCount(WriteFile(dir + "/crlf.dxf", crlf)), 7);
}

// What is not a regular file says what it is instead of "does not exist".
TEST(DXFReaderTest, WhatIsNotARegularFileIsNamedForWhatItIs) {
  const std::string dir = kova::test::MakeScratchFolder("dxf-kinds");
  ASSERT_EQ(::mkfifo((dir + "/pipe.dxf").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir + "/zero.dxf");
  std::filesystem::create_directory(dir + "/folder.dxf");
  std::filesystem::create_symlink(dir + "/gone.dxf", dir + "/dangling.dxf");
  const std::pair<std::string, std::string> cases[] = {
      {"pipe.dxf", "is a named pipe (FIFO), not a regular file"},
      {"zero.dxf", "is a link to /dev/zero, which is a device, not a regular file"},
      {"folder.dxf", "is a folder, not a regular file"},
      {"dangling.dxf", "is a link to a file that does not exist"},
      {"missing.dxf", "does not exist"},
  };
  for (const auto &[name, why] : cases)
    EXPECT_EQ(DescriptionOf(dir + "/" + name), "File '" + dir + "/" + name + "' " + why);
}

} // namespace

namespace {

// The text with its line feeds made into the line ends of a style; `last` ends the last line.
std::string WithLineEnds(const std::string &text, const std::string &end, const std::string &last) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t lf = text.find('\n', at);
    out += text.substr(at, lf - at) + (lf + 1 == text.size() ? last : end);
    at = lf + 1;
  }
  return out;
}

// Line `damaged` (from 1) ends in `end` instead of a line feed; the others in line feeds.
std::string WithOneLineEnd(const std::string &text, int damaged, const std::string &end,
                           const std::string &rest) {
  std::string out;
  int line = 0;
  for (char c : text)
    out += c == '\n' ? (++line == damaged ? end : rest) : std::string(1, c);
  return out;
}

std::string Segments(long n, double minX, double minY, double maxX, double maxY) {
  std::ostringstream out;
  out << n << " segments from (" << minX << ", " << minY << ") to (" << maxX << ", " << maxY << ")";
  return out.str();
}

// What reading the drawing gives, in a child that is stopped after ten seconds: its segment
// count and extent, or the reason it was refused.
std::string OutcomeOfReading(const std::string &path) {
  const kova::test::TimedChildRun run =
      kova::test::RunInChildWithTimeLimit(std::chrono::seconds(10), [&path]() -> std::string {
        try {
          const auto d = gis::ReadDXFDrawing(path);
          return Segments(d->count(), d->minX(), d->minY(), d->maxX(), d->maxY());
        } catch (const vbrt::RtError &e) {
          return e.Description();
        }
      });
  return run.ended ? run.text : "(still reading after ten seconds)";
}

// Tiny drawings with every kind of line end, among them a last line ended by a carriage return
// alone (a header-only drawing so ended made the DXF driver loop for ever): each is read, or
// refused naming the file and the line, and none runs on.
TEST(DXFReaderTest, TinyDrawingsWithAnyLineEndsAreReadOrRefusedAndNoneRunsOn) {
  const struct {
    const char *name;
    std::string text;    // lines ended by line feeds
    std::string outcome; // "<n> segments ..." or the reason after "is not a sound DXF drawing: "
  } drawings[] = {
      {"header only", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n",
       "line 8: the end-of-file mark comes before any ENTITIES section: the drawing holds nothing to draw"},
      {"version in the header",
       "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
       "0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n10.0\n21\n5.0\n31\n0.0\n0\nENDSEC\n0\nEOF\n",
       Segments(1, 0, 0, 10, 5)},
      // A circle of radius 2 (group 40) at height 0 (group 30) around (5, 5), in 360 / 4 steps
      // from 0 degrees: the steps reach 180 degrees, but 90 and 270 lie halfway between two.
      {"radius and height",
       "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n5\n20\n5\n30\n0\n40\n2\n0\nENDSEC\n0\nEOF\n",
       Segments(90, 3, 5 - 2 * std::cos(M_PI / 90), 7, 5 + 2 * std::cos(M_PI / 90))},
  };
  const struct {
    const char *name;
    std::string end, last;
  } styles[] = {
      {"LF", "\n", "\n"},
      {"LF, the last line unended", "\n", ""},
      {"LF, the last line ended by CR", "\n", "\r"},
      {"CR LF", "\r\n", "\r\n"},
      {"CR LF, the last line ended by CR", "\r\n", "\r"},
      {"CR", "\r", "\r"},
      {"CR, the last line unended", "\r", ""},
  };
  const std::string dir = kova::test::MakeScratchFolder("dxf-line-ends");
  int file = 0;
  const auto expectOutcome = [&](const std::string &text, const std::string &expected,
                                 const std::string &what) {
    const std::string path = WriteFile(dir + "/" + std::to_string(++file) + ".dxf", text);
    const std::string sound = expected.find(" segments from ") != std::string::npos
                                  ? expected
                                  : "File '" + path + "' is not a sound DXF drawing: " + expected;
    EXPECT_EQ(OutcomeOfReading(path), sound) << what;
  };
  for (const auto &d : drawings) {
    for (const auto &s : styles)
      expectOutcome(WithLineEnds(d.text, s.end, s.last), d.outcome, std::string(d.name) + ", " + s.name);
    // Line feeds and CR LF pairs mixed still end the same lines.
    expectOutcome(WithOneLineEnd(d.text, 3, "\r\n", "\n"), d.outcome,
                  std::string(d.name) + ", mixed LF and CR LF");
    // A carriage return alone among line feeds, or a line feed among carriage returns, joins
    // two lines: the line is named.
    expectOutcome(WithOneLineEnd(d.text, 3, "\r", "\n"),
                  "line 3: a NUL character or a carriage return within the line: the file is damaged",
                  std::string(d.name) + ", a CR among LFs");
    expectOutcome(WithOneLineEnd(d.text, 3, "\n", "\r"),
                  "line 3: a NUL character or a line feed within the line: the file is damaged",
                  std::string(d.name) + ", an LF among CRs");
    // A NUL after the last line's carriage return.
    const int lines = static_cast<int>(std::count(d.text.begin(), d.text.end(), '\n'));
    expectOutcome(WithLineEnds(d.text, "\r\n", std::string("\r\0", 2)),
                  "line " + std::to_string(lines) +
                      ": a NUL character or a carriage return within the line: the file is damaged",
                  std::string(d.name) + ", a NUL after the last CR");
  }
}

} // namespace
