/*
 * Checks the text form of a block grid by exact bytes and by reading it back, then the grids
 * derived from it for ESRI and EarthVision. Nearly every test starts from SmallGrid, whose unequal
 * sides and counts and single null block make a swapped axis, a flipped row order or a lost null
 * show in the output. The converter tests first write or spoil a grid file in one scratch folder
 * and then convert it into another, running one table of conversions for both success and failure.
 * The last test repeats single writers under injected system call faults.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "platform/gridconvert/EarthVisionGrid.h"
#include "platform/gridconvert/EsriAsciiGrid.h"
#include "platform/gridconvert/GridConverters.h"
#include "platform/gridconvert/IdwGrid.h"
#include "tests/platform/gridconvert/GridConvertTestSupport.h"
#include "tests/support/ReplacedFile.h"

namespace {

using gridconvert::IdwGrid;
using gridconvert::test::FileBytes;
using gridconvert::test::Output;
using gridconvert::test::ScratchFolder;

// 3 by 2 blocks of 10 by 20 from (100, 200), one layer 0 to 5 thick 5.
IdwGrid SmallGrid() {
  // The extents must agree with sizes and counts: 100 + 3 * 10 = 130 and 200 + 2 * 20 = 240.
  // Values run west to east, then south to north, so 1, null, 0 is the southern row and 4, 5, 6
  // the northern one; -1e20 marks the block without a value.
  IdwGrid g;
  g.xSize = 10, g.ySize = 20, g.zThickness = 5;
  g.xBegin = 100, g.yBegin = 200, g.zMinimum = 0;
  g.xEnd = 130, g.yEnd = 240, g.zMaximum = 5;
  g.nx = 3, g.ny = 2;
  g.values = {1, -1e20, 0, 4, 5, 6};
  return g;
}

TEST(IdwGrid, WritesTheThirteenLinesOfAThreeByTwoGrid) {
  ScratchFolder folder;
  std::string error;
  ASSERT_TRUE(gridconvert::WriteIdwFile(folder / "g.idw", SmallGrid(), error)) << error;
  // Five header lines, the block count 6, six values and a closing 0 make the thirteen. The null
  // is written as -1E+20, and every line ends in CR LF, so the file must be compared in binary.
  EXPECT_EQ(FileBytes(folder / "g.idw"),
            "\"Version\",\"1\",\"2\"\r\n10,20,5\r\n100,200,0\r\n130,240,5\r\n3,2,1\r\n6\r\n"
            "1\r\n-1E+20\r\n0\r\n4\r\n5\r\n6\r\n0\r\n");
}

TEST(IdwGrid, ReadsBackWhatItWrote) {
  ScratchFolder folder;
  std::string error;
  IdwGrid grid = SmallGrid();
  // A value without a finite decimal form, the null, a very small one and a negative one, so that
  // both digits and exponents have to survive the text.
  grid.values = {1.0 / 3.0, -1e20, 1e-7, 123456.75, -2.5, 6};
  ASSERT_TRUE(gridconvert::WriteIdwFile(folder / "g.idw", grid, error));
  IdwGrid back;
  ASSERT_TRUE(gridconvert::ReadIdwFile(folder / "g.idw", back, error)) << error;
  EXPECT_EQ(back.nx, 3);
  EXPECT_EQ(back.ny, 2);
  EXPECT_EQ(back.xEnd, 130);
  EXPECT_EQ(back.zMaximum, 5);
  // An assertion rather than an expectation, because the loop below indexes six values.
  ASSERT_EQ(back.values.size(), 6u);
  // The tolerance is relative: for 1/3 it is about 3e-15, which about fifteen written digits meet.
  // The round trip is thus not promised to be exact to the last bit.
  for (size_t k = 0; k < 6; ++k)
    EXPECT_NEAR(back.values[k], grid.values[k], std::abs(grid.values[k]) * 1e-14);
}

TEST(IdwGrid, RefusesFilesThatAreNotGridFiles) {
  ScratchFolder folder;
  // In turn: an empty file, a size line with two of its three numbers, a count of 2 for 1 by 1 by
  // 1 blocks, and a file that stops before the closing 0.
  const char *const texts[] = {
      "", "\"Version\",\"1\",\"2\"\r\n10,20\r\n",
      "\"Version\",\"1\",\"2\"\r\n1,1,1\r\n0,0,0\r\n1,1,1\r\n1,1,1\r\n2\r\n5\r\n0\r\n",
      "\"Version\",\"1\",\"2\"\r\n1,1,1\r\n0,0,0\r\n1,1,1\r\n1,1,1\r\n1\r\n5\r\n"};
  for (const char *text : texts) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(folder / "bad.idw", std::ios::binary) << text;
    IdwGrid grid;
    std::string error;
    EXPECT_FALSE(gridconvert::ReadIdwFile(folder / "bad.idw", grid, error)) << text;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  IdwGrid grid;
  EXPECT_FALSE(gridconvert::ReadIdwFile(folder / "missing.idw", grid, error));
}

// Block counts that are no whole numbers of the int range, or more blocks than the file can
// hold values for: each file is refused, none makes room for its claimed blocks.
TEST(IdwGrid, RefusesBlockCountsThatAreNotWholeOrMoreThanTheFileHolds) {
  ScratchFolder folder;
  const std::string head = "\"Version\",\"1\",\"2\"\r\n1,1,1\r\n0,0,0\r\n1,1,1\r\n";
  // The stated number of blocks is chosen to fit the bad counts, so that comparing it with their
  // product is not enough. 1E+300 * 0 * 1 is 0, as stated; 1.5 cut to 1 would give 1 * 2 = 2
  // blocks with two values present; and 10^9 * 10^9 is 10^18, which only the length of the file
  // contradicts.
  const struct {
    const char *blocks; // the block counts, the number of blocks and the values
    const char *what;
  } cases[] = {
      {"1E+300,0,1\r\n0\r\n0\r\n", "a column count beyond every integer"},
      {"nan,1,1\r\n-9223372036854775808\r\n0\r\n", "a column count that is no number"},
      {"1.5,2,1\r\n2\r\n5\r\n6\r\n0\r\n", "a fraction of a column"},
      {"1000000000,1000000000,1\r\n1E+18\r\n5\r\n0\r\n", "10^18 blocks in a file of 60 bytes"},
      {"2147483648,1,1\r\n2147483648\r\n5\r\n0\r\n", "more columns than an int counts"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder / "bad.idw", std::ios::binary) << head << c.blocks;
    IdwGrid grid;
    std::string error;
    // An oversized allocation would throw; catching it here reports the case by name and lets the
    // remaining cases run.
    try {
      EXPECT_FALSE(gridconvert::ReadIdwFile(folder / "bad.idw", grid, error));
    } catch (const std::exception &e) {
      ADD_FAILURE() << "the reader threw: " << e.what();
    }
    EXPECT_EQ(error, (folder / "bad.idw").string() + " is not a grid file");
    // Capacity, not size: a vector that was enlarged and then cleared has size 0 but still holds
    // its memory.
    EXPECT_EQ(grid.values.capacity(), 0u);
  }
}

// A write that cannot complete leaves the file that was there and no partial file.
TEST(IdwGrid, AFailedWriteLeavesTheExistingFileAsItWas) {
  ScratchFolder folder;
  std::ofstream(folder / "g.idw") << "before";
  IdwGrid grid = SmallGrid();
  // A NaN makes the writer fail although the folder is writable, so the failure comes from the
  // data and not from the disk.
  grid.values[3] = std::nan("");
  std::string error;
  EXPECT_FALSE(gridconvert::WriteIdwFile(folder / "g.idw", grid, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(FileBytes(folder / "g.idw"), "before");
  // One entry in the folder means that no temporary file stayed beside the old grid.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  EXPECT_FALSE(gridconvert::WriteIdwFile(folder / "no such folder" / "g.idw", SmallGrid(), error));
  // The reason is the system's own text for a missing folder, without the path.
  EXPECT_EQ(error, "No such file or directory");
}

TEST(EsriAsciiGrid, SquareAndOblongBlocksHaveTheHeaderGdalWrites) {
  ScratchFolder folder;
  std::string error;
  IdwGrid grid = SmallGrid();
  ASSERT_TRUE(gridconvert::WriteEsriAsciiGrid(grid, folder / "oblong.asc", error));
  // Rows go from north to south here, so 4 5 6 comes first, the reverse of the order in the grid.
  // Blocks of 10 by 20 need separate dx and dy lines.
  EXPECT_EQ(FileBytes(folder / "oblong.asc"),
            "ncols        3\r\nnrows        2\r\nxllcorner    100\r\nyllcorner    "
            "200\r\ndx           10\r\ndy           20\r\nNODATA_value "
            "-1E+20\r\n4 5 6\r\n1 -1E+20 0\r\n");
  // Equal sizes alone switch the header to the single cellsize line.
  grid.ySize = 10;
  ASSERT_TRUE(gridconvert::WriteEsriAsciiGrid(grid, folder / "square.asc", error));
  EXPECT_NE(FileBytes(folder / "square.asc").find("\r\ncellsize     10\r\nNODATA_value -1E+20\r\n"),
            std::string::npos);
}

// GDAL's own reader sees the same extent, cell size, nodata and cell values.
TEST(EsriAsciiGrid, GdalReadsTheCellsExtentAndNodata) {
  if (!gridconvert::test::HaveProgram("gdal_translate"))
    GTEST_SKIP() << "gdal-bin is not installed";
  ScratchFolder folder;
  IdwGrid grid = SmallGrid();
  grid.values = {1.25, -1e20, 0, 4, 5.5, 1.0 / 3.0};
  std::string error;
  ASSERT_TRUE(gridconvert::WriteEsriAsciiGrid(grid, folder / "g.asc", error));
  const std::string asc = (folder / "g.asc").string();
  // Float64 is requested because GDAL may otherwise read the cells in single precision, and 1/3
  // would not show fifteen correct digits. Error output is merged in so that a failed run explains
  // itself in the test message.
  const std::string info = Output("gdalinfo --config AAIGRID_DATATYPE Float64 '" + asc + "' 2>&1");
  EXPECT_NE(info.find("Driver: AAIGrid"), std::string::npos) << info;
  EXPECT_NE(info.find("Size is 3, 2"), std::string::npos) << info;
  // GDAL's origin is the north-west corner, 200 + 2 * 20 = 240, and the pixel height is negative
  // because rows run south.
  EXPECT_NE(info.find("Origin = (100.000000000000000,240.000000000000000)"), std::string::npos) << info;
  EXPECT_NE(info.find("Pixel Size = (10.000000000000000,-20.000000000000000)"), std::string::npos) << info;
  EXPECT_NE(info.find("NoData Value=-1e+20"), std::string::npos) << info;
  EXPECT_NE(info.find("Lower Left  (     100.000,     200.000)"), std::string::npos) << info;
  EXPECT_NE(info.find("Upper Right (     130.000,     240.000)"), std::string::npos) << info;
  // Every cell by its pixel position (column, row from the north), as GDAL reads it.
  const std::string cells =
      Output("printf '0 0\\n1 0\\n2 0\\n0 1\\n1 1\\n2 1\\n' | gdallocationinfo --config "
             "AAIGRID_DATATYPE Float64 -valonly '" +
             asc + "' 2>&1");
  // Pixel row 0 is the northern row, so the first answer is the fourth value of the grid, and the
  // null appears in the second row.
  EXPECT_EQ(cells, "4\n5.5\n0.333333333333333\n1.25\n-1e+20\n0\n");
}

TEST(EarthVisionGrid, NodesAtBlockCentresWithTheNullValue) {
  ScratchFolder folder;
  std::string error;
  // Nodes lie half a block inside the extent: x from 100 + 5 = 105 to 125, y from 200 + 10 = 210
  // to 230. The null changes from -1e20 to 1E+30, and column and row count from 1 with row 1 in
  // the south, unlike the ESRI order.
  ASSERT_TRUE(gridconvert::WriteEarthVision2DGrid(SmallGrid(), folder / "g.2grd", error));
  EXPECT_EQ(
      FileBytes(folder / "g.2grd"),
      "# Type: scattered data\r\n# Version: 6\r\n# Format: free\r\n# Field: 1 x\r\n# Field: 2 y\r\n# Field: "
      "3 "
      "z\r\n# Field: 4 column\r\n# Field: 5 row\r\n# Grid_size: 3 x 2\r\n# Grid_space: 105,125,210,230\r\n# "
      "Null_value: 1E+30\r\n# End:\r\n105 210 1 1 1\r\n115 210 1E+30 2 1\r\n125 210 0 3 1\r\n105 230 4 1 "
      "2\r\n115 230 5 2 2\r\n125 230 6 3 2\r\n");
  // The 3D form adds the height of the layer's centre, (0 + 5) / 2 = 2.5, and a layer number at
  // the end of each node line.
  ASSERT_TRUE(gridconvert::WriteEarthVision3DGrid(SmallGrid(), folder / "g.3grd", error));
  const std::string threeD = FileBytes(folder / "g.3grd");
  EXPECT_NE(threeD.find("# Grid_size: 3 x 2 x 1\r\n# Grid_space: 105,125,210,230,2.5,2.5\r\n"),
            std::string::npos);
  EXPECT_NE(threeD.find("\r\n115 210 2.5 1E+30 2 1 1\r\n"), std::string::npos);
}

// One converter behind a common signature. The result is above 0 on success and 0 or less on
// failure, with the reason in error.
struct Conversion {
  const char *what;
  std::string destination; // relative to the destination folder
  int (*convert)(const std::filesystem::path &idw, const std::filesystem::path &folder, std::string &error);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. The EarthVision
// converters take file name and folder apart, while write_grid takes a path without extension and
// adds .asc itself.
const Conversion kConversions[] = {
    {"2D", "site.2grd",
     [](const std::filesystem::path &idw, const std::filesystem::path &f, std::string &e) {
       return gridconvert::Idw2DInEvOut(idw, "site.2grd", f, e);
     }},
    {"3D", "site.3grd",
     [](const std::filesystem::path &idw, const std::filesystem::path &f, std::string &e) {
       return gridconvert::Idw3DInEvOut(idw, "site.3grd", f, e);
     }},
    {"ESRI", "hdr.asc",
     [](const std::filesystem::path &idw, const std::filesystem::path &f, std::string &e) {
       return gridconvert::write_grid(idw, f / "hdr", e);
     }},
};

TEST(GridConverters, WriteIntoTheGivenFolderWithoutMovingTheCurrentFolder) {
  ScratchFolder source, destination;
  std::string error;
  ASSERT_TRUE(gridconvert::WriteIdwFile(source / "siteTemp.idw", SmallGrid(), error));
  // The current folder is shared by the whole process, so it is compared again after each
  // conversion.
  const auto before = std::filesystem::current_path();
  for (const Conversion &c : kConversions) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(c.convert(source / "siteTemp.idw", destination.Path(), error), 0) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(destination / c.destination));
    EXPECT_EQ(std::filesystem::current_path(), before);
  }
}

TEST(GridConverters, AMissingOrBrokenGridFileConvertsToNothing) {
  ScratchFolder source, destination;
  // Only the version line, so the file opens but holds no grid.
  std::ofstream(source / "broken.idw") << "\"Version\",\"1\",\"2\"\r\n";
  for (const char *idw : {"missing.idw", "broken.idw"}) {
    for (const Conversion &c : kConversions) {
      SCOPED_TRACE(std::string(c.what) + " " + idw);
      std::string error;
      EXPECT_LE(c.convert(source / idw, destination.Path(), error), 0);
      EXPECT_FALSE(error.empty());
    }
  }
  // Checked once after all conversions: neither an output nor a partial file may remain from any
  // of them.
  EXPECT_TRUE(std::filesystem::is_empty(destination.Path()));
}

TEST(GridConverters, AnEarthVisionNameThatReachesIntoAnotherFolderIsRefused) {
  ScratchFolder source, destination;
  std::string error;
  ASSERT_TRUE(gridconvert::WriteIdwFile(source / "t.idw", SmallGrid(), error));
  // From sub, the .. leads back to the destination folder, so that is where an escaped file would
  // appear.
  EXPECT_LE(gridconvert::Idw2DInEvOut(source / "t.idw", "../escape.2grd", destination.Path() / "sub", error),
            0);
  EXPECT_FALSE(std::filesystem::exists(destination / "escape.2grd"));
}

} // namespace

namespace {

// Each grid writer, on a private file, a symbolic link and a hard link, under a full disk
// from each write on and a kill at each step: the old grid or the whole new one, and the
// names, link and mode as they were.
TEST(GridWriters, AFullDiskOrAKillLeavesTheOldOrTheNewGridThroughLinksWithTheirMode) {
  using Writer = bool (*)(const std::filesystem::path &, std::string &);
  // The lambdas bring the writers to one signature, since WriteIdwFile takes the path first and
  // the others take the grid first.
  const std::pair<const char *, Writer> writers[] = {
      {"g.idw", [](const std::filesystem::path &p,
                   std::string &e) { return gridconvert::WriteIdwFile(p, SmallGrid(), e); }},
      {"g.asc", [](const std::filesystem::path &p,
                   std::string &e) { return gridconvert::WriteEsriAsciiGrid(SmallGrid(), p, e); }},
      {"g2.grd", [](const std::filesystem::path &p,
                    std::string &e) { return gridconvert::WriteEarthVision2DGrid(SmallGrid(), p, e); }},
  };
  for (const auto &[name, writer] : writers) {
    SCOPED_TRACE(name);
    ScratchFolder folder;
    // The writer is captured by an initialiser because it is a structured binding, which not every
    // compiler lets a lambda capture by name.
    kova::test::ExpectOldOrNewUnderEveryFault(folder.Path().string(), name, "the old grid\r\n",
                                              [writer = writer](const std::string &path) {
                                                std::string error;
                                                if (writer(path, error))
                                                  return 0;
                                                // A failure that gives no reason gets its own code,
                                                // 2, so it is not mistaken for a properly reported
                                                // one.
                                                return error.empty() ? 2 : 1;
                                              });
  }
}

} // namespace
