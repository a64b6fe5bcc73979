/*
 * Runs the translator on small shape files and compares the text it writes line by line. Each test
 * builds its input with shapelib in its own scratch folder, translates it to the fixture's output
 * path and reads the lines back. A shape file that cannot be translated gives false and a file
 * holding -1 and a reason, while an output that cannot be written raises a runtime error. The last
 * test injects disk-full faults to check that the two outcomes stay apart.
 */
#include "platform/gis/ShapeTranslator.h"

#include "platform/vbrt/RtError.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One trailing carriage return is dropped from each line, so the expectations hold for both LF and
// CRLF endings. A file that cannot be opened gives no lines.
std::vector<std::string> ReadLines(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

struct Part {
  std::vector<double> x, y;
};

// Writes a shape file with one object per entry of `objects`, each made of its parts.
void WriteShapeFile(const std::string &base, int type, const std::vector<std::vector<Part>> &objects) {
  SHPHandle h = SHPCreate(base.c_str(), type);
  ASSERT_NE(h, nullptr);
  for (const auto &obj : objects) {
    std::vector<double> xs, ys;
    std::vector<int> starts;
    for (const auto &p : obj) {
      // Taken before the part's points are appended, so it is the index of the part's first point:
      // parts of 2 and 3 points start at 0 and 2.
      starts.push_back(static_cast<int>(xs.size()));
      xs.insert(xs.end(), p.x.begin(), p.x.end());
      ys.insert(ys.end(), p.y.begin(), p.y.end());
    }
    SHPObject *o = SHPCreateObject(type, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                   static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, nullptr);
    // The index -1 appends a new record; shapelib sets the object's own id from it.
    SHPWriteObject(h, -1, o);
    SHPDestroyObject(o);
  }
  // Closing brings the header's bounds and record count up to date on disk, so the translator may
  // open the file only after this.
  SHPClose(h);
}

class ShapeTranslatorTest : public ::testing::Test {
protected:
  std::string dir = kova::test::MakeScratchFolder("shape");
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string out = dir + "/TempShapeTranslation.out";
};

TEST_F(ShapeTranslatorTest, PolylineKeepsPartsAndPointsInOrder) {
  WriteShapeFile(dir + "/roads", SHPT_ARC,
                 {{{{0, 10}, {0, 5}}, {{20, 30, 40}, {1, 2, 3}}}, {{{-1.5, 2.25}, {7, 8}}}});
  ASSERT_TRUE(gis::TranslateShapeFile(dir + "/roads.shp", out));
  // The third line is the bounds of the whole file as min x, min y, max x, max y, and the sixth is
  // the record count. Each record then gives its own box in that order, its part count, its point
  // count, the start of each part, and x and y on separate lines.
  const std::vector<std::string> expected = {"3", "1000", "-1.5 0 40 8", "0 0", "0 0", "2",
                                             // record 0: two parts of 2 and 3 points
                                             "0 0 40 5", "2", "5", "0", "2", "0", "0", "10", "5", "20", "1",
                                             "30", "2", "40", "3",
                                             // record 1
                                             "-1.5 7 2.25 8", "1", "2", "0", "-1.5", "7", "2.25", "8"};
  EXPECT_EQ(ReadLines(out), expected);
}

TEST_F(ShapeTranslatorTest, PointFileWritesTwoLinesPerRecord) {
  WriteShapeFile(dir + "/wells", SHPT_POINT, {{{{1.25}, {2}}}, {{{1e6}, {-3}}}});
  ASSERT_TRUE(gis::TranslateShapeFile(dir + "/wells.shp", out));
  // The bounds mix both points: x runs from 1.25 to 1e6 and y from -3 to 2. A point record has no
  // box or counts, just its x and y.
  const std::vector<std::string> expected = {"1",    "1000", "1.25 -3 1e+06 2", "0 0", "0 0", "2",
                                             "1.25", "2",    "1e+06",           "-3"};
  EXPECT_EQ(ReadLines(out), expected);
}

TEST_F(ShapeTranslatorTest, EmptyFileHasZeroRecords) {
  WriteShapeFile(dir + "/none", SHPT_POLYGON, {});
  ASSERT_TRUE(gis::TranslateShapeFile(dir + "/none.shp", out));
  auto lines = ReadLines(out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "5");
  EXPECT_EQ(lines[5], "0");
}

TEST_F(ShapeTranslatorTest, AMissingFileWritesMinusOneAndAReason) {
  // The false result still comes with a written file, so a reader of the output learns of the
  // failure from -1 in the place of the shape type.
  EXPECT_FALSE(gis::TranslateShapeFile(dir + "/missing.shp", out));
  auto lines = ReadLines(out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "-1");
  EXPECT_EQ(lines[1].front(), '"');
}

TEST_F(ShapeTranslatorTest, AnUndrawableTypeIsDescribedWithoutRecords) {
  WriteShapeFile(dir + "/multi", SHPT_MULTIPOINT, {{{{1, 2}, {3, 4}}}});
  // An unsupported type is not a failure: the result is true and the header is filled in, but the
  // record count is 0 although the shape file holds one record.
  ASSERT_TRUE(gis::TranslateShapeFile(dir + "/multi.shp", out));
  auto lines = ReadLines(out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "8");
  EXPECT_EQ(lines[2], "1 3 2 4");
  EXPECT_EQ(lines[5], "0");
}

TEST_F(ShapeTranslatorTest, UnwritableOutputRaises) {
  WriteShapeFile(dir + "/wells", SHPT_POINT, {{{{1}, {2}}}});
  EXPECT_ANY_THROW((void)gis::TranslateShapeFile(dir + "/wells.shp", dir + "/no/such/folder/x.out"));
}

// The output's failure carries the runtime's number for what the system said.
TEST_F(ShapeTranslatorTest, AnUnwritableOutputRaisesTheSystemsError) {
  WriteShapeFile(dir + "/wells", SHPT_POINT, {{{{1}, {2}}}});
  std::filesystem::create_directories(dir + "/a folder");
  struct Case {
    const char *what;
    std::string output;
    long number;
  } cases[] = {
      {"a missing folder on the way", dir + "/no/such/folder/x.out", 76},
      {"a folder in the file's place", dir + "/a folder", 75},
      // A device is not written into: only a plain file is replaced (a full disk is a row of
      // the writers' table).
      {"a device in the file's place", "/dev/full", 75},
  };
  for (const Case &c : cases) {
    if (c.output == "/dev/full" && !std::filesystem::exists(c.output))
      continue; // no such device here
    try {
      const bool translated = gis::TranslateShapeFile(dir + "/wells.shp", c.output);
      // A non-fatal failure, so the remaining rows still run.
      ADD_FAILURE() << c.what << ": no error, translated " << translated;
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), c.number) << c.what << ": " << e.Description();
      EXPECT_EQ(e.Description(), vbrt::StandardDescription(c.number)) << c.what;
    }
  }
}

TEST_F(ShapeTranslatorTest, AReadOnlyFolderRaisesARefusedWrite) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "permissions do not apply to the superuser";
  WriteShapeFile(dir + "/wells", SHPT_POINT, {{{{1}, {2}}}});
  const std::string folder = dir + "/read-only";
  std::filesystem::create_directories(folder);
  // Read and execute without write lets the folder be entered and listed, but no file can be
  // created in it.
  std::filesystem::permissions(folder,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  try {
    const bool translated = gis::TranslateShapeFile(dir + "/wells.shp", folder + "/x.out");
    ADD_FAILURE() << "no error, translated " << translated;
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 75) << e.Description();
  }
  // Gives write access back so that the scratch folder can be cleared later. The checks above are
  // non-fatal, so a failed one still reaches this line.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// The translation file fails on a full disk at each of its steps in turn: the translator either
// raises the full disk, or its file is whole (the translation, or the refusal of a damaged
// shape file with its reason); never a shortened file given as done.
TEST_F(ShapeTranslatorTest, AFullDiskAtAnyStepIsRaisedOrLeavesAWholeFile) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "no system-call faults here";
  WriteShapeFile(dir + "/roads", SHPT_ARC, {{{{0, 10, 20}, {0, 5, 0}}}, {{{-1.5, 2.25}, {7, 8}}}});
  // The damaged copy: the x of the second record's first point made infinite (record 1 takes
  // bytes 100 to 204, record 2's content starts at 212 and its points 48 bytes further on).
  std::string damaged;
  {
    std::ifstream in(dir + "/roads.shp", std::ios::binary);
    damaged.assign(std::istreambuf_iterator<char>(in), {});
  }
  const double inf = std::numeric_limits<double>::infinity();
  // Offset 260 is 212 + 48, where the 48 bytes are the type (4), the box (32), the two counts (4 +
  // 4) and the single part start (4). Copying the bytes as they are relies on a little-endian
  // host, the order in which the format stores doubles.
  std::memcpy(&damaged[260], &inf, sizeof inf);
  std::ofstream(dir + "/damaged.shp", std::ios::binary) << damaged;
  // The damage changes no record's offset or length, so the index of the sound file still fits.
  std::filesystem::copy_file(dir + "/roads.shx", dir + "/damaged.shx");
  for (const std::string name : {"roads", "damaged"}) {
    const std::string shape = dir + "/" + name + ".shp";
    const bool translates = name == "roads";
    // A run without faults comes first: its lines are the reference for every faulted run that
    // does not raise.
    ASSERT_EQ(gis::TranslateShapeFile(shape, out), translates);
    const std::vector<std::string> whole = ReadLines(out);
    ASSERT_EQ(whole.front(), translates ? "3" : "-1");
    // The output is removed so that a whole file left by an earlier run cannot pass for the result
    // of a later one.
    const long runs = kova::test::ForEverySystemCallFault(
        kova::test::SystemCallFault::DiskFull, 50, [&] { std::filesystem::remove(out); },
        [&] {
          try {
            // Outcomes become codes: 0 translated, 1 refused with a reason, 2 raised as disk full
            // (61), 3 raised with another number. The last is accepted nowhere below.
            return gis::TranslateShapeFile(shape, out) ? 0 : 1;
          } catch (const vbrt::RtError &e) {
            return e.Number() == 61 ? 2 : 3;
          }
        },
        [&](long n, const kova::test::FaultedRun &run) {
          SCOPED_TRACE(name + ", disk full from step " + std::to_string(n));
          ASSERT_TRUE(run.exited);
          // No fault struck this run, so it must end just as the reference run did.
          if (!run.faulted) {
            EXPECT_EQ(run.code, translates ? 0 : 1);
            return;
          }
          EXPECT_TRUE(run.code == 2 || run.code == (translates ? 0 : 1)) << run.code;
          // After a raised error the caller already knows the output is no good, so its content is
          // compared only when the run claimed a result.
          if (run.code != 2) {
            EXPECT_EQ(ReadLines(out), whole);
          }
        });
    EXPECT_GE(runs, 1) << name;
  }
}

} // namespace
