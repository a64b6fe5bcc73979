/*
 * Calls the export functions of modOutputFunctions with small arrays and compares the bytes left
 * on disk with text built by Lines. The arrays count from one: element 0 is a filler that must not
 * reach a file, and counts and flags refer to the numbers after it. Two tests also read the file
 * through Python's csv module, which shows how another program splits the columns. The last three
 * tests cover a path that cannot be opened, arrays too short for the count, and writes that stop
 * part way.
 */
#include "main/results/ExportOutputFunctions.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "main/core/clsGridDefinition.h"
#include "main/core/clsVariographyCutoff.h"
#include "tests/main/results/ExportTestSupport.h"

namespace {

using results::test::FileBytes;
using results::test::RowsReadByPython;

// The grid export turns this value into the word UNEST, while the point and curve exports write it
// as the number -1E+20.
constexpr double kUnest = -1e20;

// Lines joined by CR LF, each ended by one.
std::string Lines(std::initializer_list<const char *> lines) {
  std::string text;
  for (const char *line : lines)
    text += std::string(line) + "\r\n";
  return text;
}

struct Scratch {
  std::string folder = kova::test::MakeScratchFolder("exports");
  std::string File(const std::string &name) const { return folder + "/" + name; }
};

// Points at (10,20,1) value 3.5, (11,21,2) value -1e20, (12.25,22,3) value 1/3.
struct ThreePoints {
  std::vector<double> eastings{0, 10, 11, 12.25}, northings{0, 20, 21, 22}, depths{0, 1, 2, 3},
      values{0, 3.5, kUnest, 1.0 / 3.0};
  modOutputFunctions::ExportPoints Points(bool hasDepths) const {
    return {eastings, northings, depths, values, hasDepths};
  }
};

TEST(ExportOutputFunctions, PointExportsWriteTheirHeadersAndLines) {
  Scratch s;
  ThreePoints p;
  // Flags are looked up by point number, so {false, true, false, true} picks points 1 and 3, and
  // its first entry belongs to the filler.
  const std::vector<bool> included{false, true, false, true}, screen{false, true, false, true};
  struct Case {
    const char *what;
    results::ExportOutcome (*run)(const std::string &, const ThreePoints &, const std::vector<bool> &);
    std::string expected;
  } cases[] = {
      {"data points, three-dimensional",
       [](const std::string &f, const ThreePoints &p, const std::vector<bool> &) {
         return modOutputFunctions::ExportDataPoints(f, p.Points(true), 3);
       },
       Lines({"Easting, Northing, Depth, Value", "10,20,1,3.5", "11,21,2,-1E+20",
              "12.25,22,3,0.333333333333333"})},
      {"data points, two-dimensional data have an empty depth",
       [](const std::string &f, const ThreePoints &p, const std::vector<bool> &) {
         // Without depths the column stays and its field is empty: 10,20,,3.5 still has four
         // fields under the four headings.
         return modOutputFunctions::ExportDataPoints(f, p.Points(false), 3);
       },
       Lines({"Easting, Northing, Depth, Value", "10,20,,3.5", "11,21,,-1E+20",
              "12.25,22,,0.333333333333333"})},
      {"no points: the header alone",
       [](const std::string &f, const ThreePoints &p, const std::vector<bool> &) {
         return modOutputFunctions::ExportDataPoints(f, p.Points(true), 0);
       },
       Lines({"Easting, Northing, Depth, Value"})},
      {"cross validation writes the included points",
       [](const std::string &f, const ThreePoints &p, const std::vector<bool> &inc) {
         return modOutputFunctions::ExportCrossValidationScreen(f, p.Points(true), inc);
       },
       Lines({"Easting, Northing, Depth, Value", "10,20,1,3.5", "12.25,22,3,0.333333333333333"})},
      {"data screen with its flags",
       [](const std::string &f, const ThreePoints &p, const std::vector<bool> &flags) {
         // Here the flags drop no line; they become the last column, so point 2 stays and is
         // marked False.
         return modOutputFunctions::ExportDataScreen(f, p.Points(true), 3, flags, "Goal 5 mg/kg");
       },
       Lines({"Easting, Northing, Depth, Value, Exceeds Goal 5 mg/kg", "10,20,1,3.5,True",
              "11,21,2,-1E+20,False", "12.25,22,3,0.333333333333333,True"})},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Every case writes to the same path, so the header-only case, which follows a longer file,
    // also shows that nothing of the earlier export remains.
    const std::string file = s.File("points.csv");
    // The first letter of the label picks the flags: only the cross validation case starts with c,
    // and a new label with that letter would get its flags as well.
    const results::ExportOutcome outcome = c.run(file, p, c.what[0] == 'c' ? included : screen);
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.omittedLines, 0);
    EXPECT_EQ(FileBytes(file), c.expected);
  }
}

// A comma in the analyst's goal text would shift the header's columns.
TEST(ExportOutputFunctions, ADataScreenGoalWithACommaKeepsTheColumns) {
  Scratch s;
  ThreePoints p;
  const std::string file = s.File("screen.csv");
  // The goal holds both a comma and quotes: the whole field is put in quotes with the inner ones
  // doubled, and the blank after the separator stays outside, where a reader has to skip it.
  modOutputFunctions::ExportDataScreen(file, p.Points(false), 1, {false, true}, "Lead, 400 \"mg/kg\"");
  EXPECT_EQ(FileBytes(file), Lines({"Easting, Northing, Depth, Value, \"Exceeds Lead, 400 \"\"mg/kg\"\"\"",
                                    "10,20,,3.5,True"}));
  const QStringList rows = RowsReadByPython(file);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], "Easting|Northing|Depth|Value|Exceeds Lead, 400 \"mg/kg\"");
  EXPECT_EQ(rows[1], "10|20||3.5|True");
}

// values and included hold one entry per block of all layers plus the filler: 3 x 2 blocks give 7
// entries for one layer and 13 for two.
struct GridCase {
  const char *what;
  std::vector<double> layerDepths;
  std::vector<double> values;
  std::vector<bool> included;
  // With yesNo a zero becomes No and another estimate Yes, but the unestimated value stays UNEST
  // although it is not zero.
  bool yesNo;
  std::string expected;
};

TEST(ExportOutputFunctions, GridEstimatesWriteIncludedBlockCentres) {
  Scratch s;
  const GridCase cases[] = {
      {"estimates",
       {2.5},
       {0, 1, kUnest, 0, 4, 5, 6},
       {false, true, true, false, true, true, true},
       false,
       Lines({"Easting, Northing, Depth, Value", "105,210,2.5,1", "115,210,2.5,UNEST", "105,230,2.5,4",
              "115,230,2.5,5", "125,230,2.5,6"})},
      {"a remedial map writes Yes and No",
       {2.5},
       {0, 1, kUnest, 0, 4, 0, 6},
       {false, true, true, true, false, true, true},
       true,
       Lines({"Easting, Northing, Depth, Value", "105,210,2.5,Yes", "115,210,2.5,UNEST", "125,210,2.5,No",
              "115,230,2.5,No", "125,230,2.5,Yes"})},
      {"the running block number goes on through the layers",
       {1, 3.5},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {false, false, false, false, false, false, true, true, false, false, false, false, true},
       false,
       Lines({"Easting, Northing, Depth, Value", "125,230,1,6", "105,210,3.5,7", "125,230,3.5,12"})},
  };
  for (const GridCase &c : cases) {
    SCOPED_TRACE(c.what);
    // Three columns by two rows from (100, 200). Numbers run east first, then north, then layer by
    // layer: block 5 is column 2 of row 2, with its centre at 100 + 1.5 x 10 = 115 and 200 + 1.5 x
    // 20 = 230, and block 7 starts the second layer at (105, 210) again.
    modOutputFunctions::ExportBlocks blocks{3,        2,          100,    200, 10, 20, c.layerDepths,
                                            c.values, c.included, c.yesNo};
    const std::string file = s.File("grid.csv");
    const results::ExportOutcome outcome = modOutputFunctions::ExportGridEstimates(file, blocks);
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(FileBytes(file), c.expected);
  }
}

// The block centres and the running block number recomputed by brute force from the flat
// arrays, against the file as Python's csv module reads it.
TEST(ExportOutputFunctions, GridEstimatesReadBackByPythonMatchARecomputation) {
  Scratch s;
  const long nx = 7, ny = 5, layers = 3;
  std::vector<double> values{0};
  std::vector<bool> included{false};
  for (long n = 1; n <= nx * ny * layers; ++n) {
    // Every 11th block is unestimated and every 4th is left out, so block 44 is both and must be
    // missing rather than UNEST. No estimate is near enough to zero to be printed with an
    // exponent, where Qt's lower-case e would differ from the export's E.
    values.push_back(n % 11 == 0 ? kUnest : n * 0.37 - 4);
    included.push_back(n % 4 != 0);
  }
  const std::vector<double> depths{0.5, 1.75, 3};
  modOutputFunctions::ExportBlocks blocks{nx, ny, 1000.5, -20, 2.5, 4, depths, values, included, false};
  const std::string file = s.File("grid.csv");
  ASSERT_TRUE(modOutputFunctions::ExportGridEstimates(file, blocks).written);
  QStringList expected{"Easting|Northing|Depth|Value"};
  long n = 0;
  for (long L = 0; L < layers; ++L)
    for (long j = 0; j < ny; ++j)
      for (long i = 0; i < nx; ++i) {
        // The number advances before the flag is tested, because a block that is left out still
        // uses up its number. 79 of the 105 blocks are written.
        ++n;
        if (!included[n])
          continue;
        const QString value = values[n] == kUnest ? "UNEST" : QString::number(values[n], 'g', 15);
        expected << QString("%1|%2|%3|%4")
                        .arg(QString::number(1000.5 + 2.5 * i + 1.25, 'g', 15),
                             QString::number(-20 + 4.0 * j + 2, 'g', 15), QString::number(depths[L], 'g', 15),
                             value);
      }
  EXPECT_EQ(RowsReadByPython(file), expected);
}

TEST(ExportOutputFunctions, GridSpecificationOfASetAndAnUnsetGrid) {
  Scratch s;
  clsGridDefinition grid;
  const std::string file = s.File("spec.csv");
  modOutputFunctions::ExportGridSpecification(file, grid);
  EXPECT_EQ(FileBytes(file), Lines({"Block Specifications", "Direction, Begin, Size, Number",
                                    "East: ,-999,-999,-999", "North: ,-999,-999,-999"}));
  grid.setXbegin(100);
  grid.setXSize(10);
  grid.setNumberOfX(3);
  grid.setYbegin(200);
  grid.setYSize(20);
  grid.setNumberOfY(2);
  modOutputFunctions::ExportGridSpecification(file, grid);
  EXPECT_EQ(FileBytes(file), Lines({"Block Specifications", "Direction, Begin, Size, Number",
                                    "East: ,100,10,3", "North: ,200,20,2"}));
}

TEST(ExportOutputFunctions, CurveAndListExportsWriteTheirHeadersAndPairs) {
  Scratch s;
  const std::string file = s.File("curve.csv");
  // 1234567890123456 has 16 digits and is rounded to 15, giving 1.23456789012346E+15.
  const std::vector<double> x{0, 1, 2.5, kUnest}, y{0, 100, 1234567890123456.0, 1e-5};
  modOutputFunctions::ExportCostCurve(file, x, y);
  EXPECT_EQ(FileBytes(file), Lines({"Concentration Cleanup Goal, Cost $", "1,100", "2.5,1.23456789012346E+15",
                                    "-1E+20,1E-05"}));
  modOutputFunctions::ExportCDFValues(file, x, y);
  EXPECT_EQ(FileBytes(file), Lines({"Value, CDF Freq", "1,100", "2.5,1.23456789012346E+15", "-1E+20,1E-05"}));
  modOutputFunctions::ExportHistogramBins(file, {0, 1.5, 3}, {0, 4, 7}, 2);
  EXPECT_EQ(FileBytes(file), Lines({"Bin Val, Frequency in Bin", "1.5,4", "3,7"}));
  modOutputFunctions::ExportNewSampleLocations(file, {0, 5, 6}, {0, 7, 8}, {}, false);
  EXPECT_EQ(FileBytes(file), Lines({"Easting, Northing, Depth", "5,7,", "6,8,"}));
  modOutputFunctions::ExportNewSampleLocations(file, {0, 5, 6}, {0, 7, 8}, {0, 1.5, 2}, true);
  EXPECT_EQ(FileBytes(file), Lines({"Easting, Northing, Depth", "5,7,1.5", "6,8,2"}));
}

// Fills the lags from number 1 and marks the direction as parameterized. Lags set earlier beyond
// the new list are not cleared.
void SetLags(clsVariographyDirection &d, std::initializer_list<std::array<double, 3>> lags) {
  d.Parameterized = true;
  long k = 0;
  for (const auto &lag : lags) {
    ++k;
    d.setLags(k, lag[0]);
    d.setLagValues(k, lag[1]);
    d.setNumberOfPairs(k, static_cast<long>(lag[2]));
  }
}

TEST(ExportOutputFunctions, VariogramLagsMajorThenMinor) {
  Scratch s;
  const std::string file = s.File("lags.csv");
  clsVariographyCutoff cutoff;
  // Minor is filled first and Major later, yet Major's lags must come out first: the order is that
  // of the directions and not of the calls.
  SetLags(cutoff.Minor, {{5, 0.25, 12}});
  modOutputFunctions::ExportVariogramValues(file, cutoff);
  EXPECT_EQ(FileBytes(file), Lines({"Lag, LagValue, Number of Pairs", "5,0.25,12"}));
  SetLags(cutoff.Major, {{2.5, 1.5, 3}, {7.5, 2, 40}});
  modOutputFunctions::ExportVariogramValues(file, cutoff);
  EXPECT_EQ(FileBytes(file), Lines({"Lag, LagValue, Number of Pairs", "2.5,1.5,3", "7.5,2,40", "5,0.25,12"}));
}

TEST(ExportOutputFunctions, AFileThatCannotBeOpenedIsNotWritten) {
  Scratch s;
  const std::string file = s.File("missing folder/points.csv");
  ThreePoints p;
  const results::ExportOutcome outcome = modOutputFunctions::ExportDataPoints(file, p.Points(true), 3);
  EXPECT_FALSE(outcome.opened);
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.error, "No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Arrays shorter than the count: the lines that cannot be formed are left out and counted.
TEST(ExportOutputFunctions, LinesThatCannotBeFormedAreLeftOutAndCounted) {
  Scratch s;
  ThreePoints p;
  // Three entries cover points 1 and 2. With a count of 4, point 3 lacks a northing and point 4
  // lacks every value, hence two omitted lines; written stays true because the lines that could be
  // formed reached the file.
  p.northings.resize(3);
  const std::string file = s.File("points.csv");
  const results::ExportOutcome outcome = modOutputFunctions::ExportDataPoints(file, p.Points(true), 4);
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.omittedLines, 2);
  EXPECT_EQ(FileBytes(file), Lines({"Easting, Northing, Depth, Value", "10,20,1,3.5", "11,21,2,-1E+20"}));
}

// The writes of an export fail one after the other (the file size limit stops the Nth block
// of the file): either the whole file is there, or the failure is reported and the file that
// was there before is unchanged. Run in a child process so the limit touches no other file.
TEST(ExportOutputFunctions, AFailingWriteLeavesThePreviousFileAndSaysSo) {
  Scratch s;
  const std::string file = s.File("big.csv");
  const long count = 200000;
  std::vector<double> x(count + 1), y(count + 1);
  for (long i = 0; i <= count; ++i)
    x[i] = i * 1.1, y[i] = 1.0 / (i + 1);
  const std::string before = "previous export\r\n";
  ASSERT_TRUE(modOutputFunctions::ExportCostCurve(s.File("whole.csv"), x, y).written);
  const std::string whole = FileBytes(s.File("whole.csv"));
  // The limits up to 3 MiB below make the export fail only if the whole file is larger than that.
  ASSERT_GT(whole.size(), 3u << 20);
  long written = 0;
  for (long limit : {0L, 100L, 1L << 20, (1L << 20) + 1, 3L << 20, 1L << 30}) {
    SCOPED_TRACE(limit);
    // The previous file is put back for each limit. The unnamed stream is closed at the end of the
    // statement, so its text is in the file before the child starts.
    std::ofstream(file, std::ios::binary) << before;
    const pid_t child = fork();
    if (child == 0) {
      // Going over the limit raises SIGXFSZ, which ends a process by default; with the signal
      // ignored the write fails with an error the export can report.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit rl{static_cast<rlim_t>(limit), RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &rl);
      const results::ExportOutcome outcome = modOutputFunctions::ExportCostCurve(file, x, y);
      // _exit leaves out the exit handlers and buffers the child inherited from the test run. Its
      // code carries the result: 0 written, 1 failed with a reason, 2 failed without one.
      _exit(outcome.written ? 0 : outcome.error.empty() ? 2 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    ASSERT_NE(code, 2) << "a failure without its reason";
    if (code == 0) {
      ++written;
      // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of text.
      EXPECT_TRUE(FileBytes(file) == whole) << "an incomplete file";
    } else {
      EXPECT_EQ(FileBytes(file), before);
    }
    // big.csv and whole.csv are the two entries; a temporary file left by a failed export would
    // make a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.folder), {}), 2);
  }
  EXPECT_EQ(written, 1);
}

} // namespace
