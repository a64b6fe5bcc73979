/*
 * Runs ExportFileWriters on a complete small program state and checks both the files it leaves and
 * the messages the analyst gets, which the fake prompts collect in told. The fixture installs its
 * own session, fills it with a contaminant, grid, layers and block values, and puts the previous
 * state back afterwards. The grid conversions take two steps: WriteIdwGridFile writes an .idw
 * file, and a Convert call reads it, writes the target format and removes it. Other tests change
 * one part of the state, such as the contaminant or an array's length, before they export.
 */
#include "main/results/ExportWriters.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clslayer.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ExportFileWriters.h"
#include "tests/main/results/ExportTestSupport.h"
#include "tests/main/results/ExportWritersFake.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace {

using results::test::FileBytes;
// Of the three layers of the fixture's estimate the grid exports write the one on show.
const std::string kLayerNote =
    "  It holds layer 2 of 3 (1 <= Z < 3), the layer on show: show another layer to export that one.";
namespace fs = std::filesystem;
using namespace modGlobalVariables;

constexpr double kUnest = -1e20;

// The program state of an estimate: contaminant 1 with a 10 by 10 grid of blocks 10 wide and
// 20 high from (100, 200), three layers of 100 blocks (layer 2 current, 1 m to 3 m, estimated
// at its middle), block n holding the value n, and a session that holds these blocks.
class ExportWritersProgram : public ::testing::Test {
protected:
  void SetUp() override {
    // What is saved here belongs to the session in use before the fixture's own is installed, so
    // the saves have to come first.
    savedEstimation = kova::CurrentSession().Records().geospatialParameters;
    savedChemical = kova::CurrentSession().CurrentContaminant();
    savedContent = glPictureContent;
    saved3D = kova::CurrentSession().Settings().dataAre3D;
    kova::InstallSession(&session);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setXbegin(100), grid->setYbegin(200), grid->setXSize(10), grid->setYSize(20);
    grid->setNumberOfX(10), grid->setNumberOfY(10);
    auto layers = std::make_shared<colLayer>();
    for (long z = 1; z <= 3; ++z) {
      auto layer = std::make_shared<clslayer>();
      layer->setZOrder(z);
      // The -1 moves layer 2 only: layer 1 spans 0 to 2, layer 2 spans 1 to 3 and layer 3 spans 4
      // to 6, so the middles are 1, 2 and 5. A depth in a file thus tells which layer its line
      // came from.
      layer->setZMinimum(2.0 * (z - 1) + (z == 2 ? -1 : 0));
      layer->setZMaximum(2.0 * z + (z == 2 ? -1 : 0));
      layer->setLayerInterpolationOption(1);
      layers->AddExistingLayer(layer);
    }
    layers->setCurrentLayerID(2);
    auto estimation = std::make_shared<clsGeospatialParameters>();
    estimation->setGridDefinition(grid);
    estimation->setLayers(layers);
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // The key is the contaminant's number as text, so it has to match the number made current on
    // the next line.
    kova::CurrentSession().Records().geospatialParameters->Add("1", estimation);
    kova::CurrentSession().SetCurrentContaminant(1);
    glPictureContent = 8;
    CurrentAnalyteData &a = session.Analyte();
    // Element 0 is a filler, hence 301 entries for 300 blocks. Layer z holds blocks 100 x (z - 1)
    // + 1 to 100 x z.
    a.blockValues.assign(301, 0);
    a.blockIncluded.assign(301, true);
    for (long n = 1; n <= 300; ++n)
      a.blockValues[n] = n;
  }
  void TearDown() override {
    // The fixture's session is taken out first; restoring before that would put the saved values
    // into the fixture's session instead of the one they came from.
    kova::InstallSession(nullptr);
    kova::CurrentSession().Records().geospatialParameters = savedEstimation;
    kova::CurrentSession().SetCurrentContaminant(savedChemical);
    glPictureContent = savedContent;
    kova::CurrentSession().Settings().dataAre3D = saved3D;
  }

  std::string Folder() { return kova::test::MakeScratchFolder("export"); }

  // Members are built in the order of declaration, and writers is made from the session, so the
  // session has to stand before it.
  kova::Session session;
  kova::test::FakeAnalystPrompts prompts;
  results::ExportFileWriters writers{session};

private:
  std::shared_ptr<colGeospatialParameters> savedEstimation;
  long savedChemical = 0, savedContent = 0;
  bool saved3D = false;
};

// SetExportWriters hands back the writers it replaces. The fake lives only in this test, so
// nullptr has to be installed again before the test ends.
TEST(ExportWriters, NoneAreInstalledUntilSomeAreAndTheyServeUntilRestored) {
  EXPECT_EQ(results::InstalledExportWriters(), nullptr);
  ExportWritersFake fake;
  EXPECT_EQ(results::SetExportWriters(&fake), nullptr);
  EXPECT_EQ(results::InstalledExportWriters(), &fake);
  EXPECT_EQ(results::SetExportWriters(nullptr), &fake);
  EXPECT_EQ(results::InstalledExportWriters(), nullptr);
}

TEST_F(ExportWritersProgram, TheGridFileHoldsTheCurrentLayersBlocks) {
  const std::string folder = Folder();
  // The name is given without its ending and the file gets .idw added, while the Convert calls
  // further down take the full file name.
  ASSERT_TRUE(writers.WriteIdwGridFile(QString::fromStdString(folder + "/siteTemp")));
  // After the version line come the block size (10, 20 and the layer's height 3 - 1 = 2), the
  // lower corner, the upper corner (100 + 10 x 10 = 200, 200 + 10 x 20 = 400, 3), the numbers of
  // blocks and their product 100.
  std::string expected = "\"Version\",\"1\",\"2\"\r\n10,20,2\r\n100,200,1\r\n200,400,3\r\n10,10,1\r\n100\r\n";
  // Layer 2 follows the 100 blocks of layer 1, so its values are 101 to 200.
  for (int n = 101; n <= 200; ++n)
    expected += std::to_string(n) + "\r\n";
  expected += "0\r\n";
  EXPECT_EQ(FileBytes(folder + "/siteTemp.idw"), expected);
  EXPECT_TRUE(prompts.told.empty());
}

// A layer outside the block array has no values: the grid file is refused, never read
// from outside the array.
TEST_F(ExportWritersProgram, ALayerWithoutBlockValuesGivesNoGridFile) {
  const std::string folder = Folder();
  const auto layers = kova::CurrentSession().Records().geospatialParameters->Item("1")->Layers();
  struct Case {
    const char *what;
    long zOrder;
    long blocks;
  } cases[] = {
      {"layer order 0", 0, 300}, {"layer order 4 of 3", 4, 300}, {"blocks of two layers only", 3, 200}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    prompts.told.clear();
    // Order 0 would need blocks -99 to 0, order 4 blocks 301 to 400 of 300, and order 3 blocks 201
    // to 300 where 200 are left.
    layers->CurrentLayer()->setZOrder(c.zOrder);
    session.Analyte().blockValues.resize(c.blocks + 1);
    EXPECT_FALSE(writers.WriteIdwGridFile(QString::fromStdString(folder + "/t")));
    ASSERT_EQ(prompts.told.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the opening of the message
    // and leaves its reason open.
    EXPECT_EQ(prompts.told[0].rfind("An error occurred while creating the .idw file.  Error ", 0), 0u);
    EXPECT_FALSE(fs::exists(folder + "/t.idw"));
  }
}

TEST_F(ExportWritersProgram, AGridFileInAMissingFolderIsReported) {
  EXPECT_FALSE(writers.WriteIdwGridFile(QString::fromStdString(Folder() + "/no folder/t")));
  EXPECT_EQ(prompts.told,
            std::vector<std::string>{"An error occurred while creating the .idw file.  Error No such file "
                                     "or directory"});
}

TEST_F(ExportWritersProgram, EarthVisionConversionsTellWhereTheGridIsAndRemoveTheGridFile) {
  const std::string program = Folder(), destination = Folder();
  const QString P = QString::fromStdString(program), F = QString::fromStdString(destination);
  struct Case {
    const char *name;
    // Both conversions share one signature, so a member pointer lets the same loop check them.
    void (results::ExportFileWriters::*convert)(const QString &, const QString &, const QString &,
                                                const QString &);
  } cases[] = {{"site.2grd", &results::ExportFileWriters::ConvertIdwToEarthVision2DGrid},
               {"site.3grd", &results::ExportFileWriters::ConvertIdwToEarthVision3DGrid}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    prompts.told.clear();
    // Written anew in each round, since the conversion before it removed the file.
    ASSERT_TRUE(writers.WriteIdwGridFile(P + "/siteTemp"));
    (writers.*c.convert)(P, "siteTemp.idw", F, c.name);
    EXPECT_EQ(prompts.told, std::vector<std::string>{"The New File Has been Created in " + destination + "/" +
                                                     c.name + kLayerNote});
    EXPECT_TRUE(fs::is_regular_file(destination + "/" + c.name));
    EXPECT_FALSE(fs::exists(program + "/siteTemp.idw"));
  }
}

// A conversion that fails says so and still removes its grid file.
TEST_F(ExportWritersProgram, AFailedEarthVisionConversionSaysSoAndRemovesTheGridFile) {
  const std::string program = Folder();
  const QString P = QString::fromStdString(program);
  ASSERT_TRUE(writers.WriteIdwGridFile(P + "/siteTemp"));
  // The target folder does not exist while the grid file does, so the failure lies in writing the
  // result.
  writers.ConvertIdwToEarthVision2DGrid(P, "siteTemp.idw", P + "/no folder", "site.2grd");
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_NE(prompts.told[0].find("Conversion Unsuccessful."), std::string::npos);
  EXPECT_FALSE(fs::exists(program + "/siteTemp.idw"));
}

TEST_F(ExportWritersProgram, TheEsriGridGoesToTheChosenFolderAndTheGridFileIsRemoved) {
  const std::string folder = Folder();
  const QString F = QString::fromStdString(folder);
  ASSERT_TRUE(writers.WriteIdwGridFile(F + "/hdrTemp"));
  writers.ConvertIdwToArcViewGrid(F, "hdrTemp.idw", F, "hdr");
  // The blocks are 10 wide and 20 high: the analyst hears that the file's readers need square
  // cells.
  EXPECT_EQ(prompts.told,
            std::vector<std::string>{"File successfully converted and saved in \r" + folder + "/hdr.asc" +
                                     kLayerNote +
                                     "\r\rIts blocks are not square (10 by 20): the file gives their "
                                     "width and height on the lines dx and dy instead of one cellsize. GDAL "
                                     "reads it, but most other programs that read ESRI ASCII grids need "
                                     "square cells and refuse it."});
  EXPECT_FALSE(fs::exists(folder + "/hdrTemp.idw"));
  const std::string asc = FileBytes(folder + "/hdr.asc");
  // The rows start in the north, so the first one holds blocks 191 to 200 of layer 2. Cutting
  // before 191 leaves just the header, where dx and dy take the place of cellsize.
  EXPECT_EQ(
      asc.substr(0, asc.find("\r\n191 ")),
      "ncols        10\r\nnrows        10\r\nxllcorner    100\r\nyllcorner    200\r\ndx           10\r\ndy   "
      "        20\r\nNODATA_value -1E+20");
  prompts.told.clear();
  writers.ConvertIdwToArcViewGrid(F, "missing.idw", F, "hdr2");
  EXPECT_EQ(prompts.told,
            std::vector<std::string>{"An Error occurred while converting the IDW file to an ESRI file."});
}

// Square blocks give one cellsize and no word of the cells' shape; so do blocks whose sizes
// differ only beyond the 15 digits the grid file writes, since the file's cells are square.
TEST_F(ExportWritersProgram, AnEsriGridOfSquareBlocksHasOneCellSizeAndNoNote) {
  const auto grid = kova::CurrentSession().Records().geospatialParameters->Item("1")->GridDefinition();
  // 10.000000000000002 is the next double above 10 and is written as 10 with 15 digits, so both
  // sizes lead to the same grid file. Comparing the grid's own doubles instead would find the
  // second one not square.
  for (double ySize : {10.0, 10.000000000000002}) {
    SCOPED_TRACE(ySize);
    grid->setYSize(ySize);
    prompts.told.clear();
    const std::string folder = Folder();
    const QString F = QString::fromStdString(folder);
    ASSERT_TRUE(writers.WriteIdwGridFile(F + "/hdrTemp"));
    writers.ConvertIdwToArcViewGrid(F, "hdrTemp.idw", F, "hdr");
    EXPECT_EQ(prompts.told, std::vector<std::string>{"File successfully converted and saved in \r" + folder +
                                                     "/hdr.asc" + kLayerNote});
    const std::string asc = FileBytes(folder + "/hdr.asc");
    EXPECT_EQ(
        asc.substr(0, asc.find("\r\nNODATA_value")),
        "ncols        10\r\nnrows        10\r\nxllcorner    100\r\nyllcorner    200\r\ncellsize     10");
  }
}

TEST_F(ExportWritersProgram, GridEstimatesOfEveryLayerAtTheirInterpolationPoints) {
  const std::string file = Folder() + "/grid.csv";
  session.Analyte().blockIncluded.assign(301, false);
  // One block per layer. Block 1 is the first of layer 1 at (105, 210); block 112 is number 12 of
  // layer 2, so column 2 of row 2 at (115, 230); block 300 is the last of layer 3 at (195, 390).
  // This export covers all three layers whichever is on show, so no layer note is told.
  session.Analyte().blockIncluded[1] = session.Analyte().blockIncluded[112] =
      session.Analyte().blockIncluded[300] = true;
  session.Analyte().blockValues[300] = kUnest;
  writers.ExportGridEstimates(QString::fromStdString(file));
  EXPECT_EQ(FileBytes(file),
            "Easting, Northing, Depth, Value\r\n105,210,1,1\r\n115,230,2,112\r\n195,390,5,UNEST\r\n");
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(ExportWritersProgram, AnExportWithoutTheContaminantsEstimationSaysSoAndWritesNothing) {
  const std::string file = Folder() + "/grid.csv";
  // Nothing is stored under contaminant 7. Each of the two exports reports this itself, and
  // neither leaves a file at their shared path.
  kova::CurrentSession().SetCurrentContaminant(7);
  writers.ExportGridEstimates(QString::fromStdString(file));
  writers.ExportGridSpecification(QString::fromStdString(file));
  ASSERT_EQ(prompts.told.size(), 2u);
  for (const std::string &text : prompts.told)
    EXPECT_EQ(text.rfind("An error (", 0), 0u) << text;
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(ExportWritersProgram, DataPointsOfTwoDimensionalDataHaveNoDepthsAndShortArraysAreReported) {
  const std::string file = Folder() + "/points.csv";
  CurrentAnalyteData &a = session.Analyte();
  a.sampleValues = {0, 1.5, 2.5, 3.5};
  a.sampleEastings = {0, 1, 2, 3};
  // Two northings for three samples: the third line cannot be formed, so the file holds two lines
  // and the message counts one missing.
  a.sampleNorthings = {0, 4, 5};
  a.sampleDepths = {0, 99, 99, 99}; // another contaminant's, left by an earlier retrieval
  // This switch, and not the presence of sampleDepths, decides whether depths are written, so the
  // 99s stay out of the file.
  kova::CurrentSession().Settings().dataAre3D = false;
  writers.ExportDataPoints(QString::fromStdString(file));
  EXPECT_EQ(FileBytes(file), "Easting, Northing, Depth, Value\r\n1,4,,1.5\r\n2,5,,2.5\r\n");
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_NE(prompts.told[0].find("incomplete: 1 line(s)"), std::string::npos) << prompts.told[0];
}

// Writers made for a second session write that session's picture, not the program's: its
// samples, its curve, its new samples and its contaminant's grid.
TEST_F(ExportWritersProgram, TheFileWritersWriteThePictureOfTheSessionTheyAreMadeFor) {
  // This session is not installed, so the writers have to take its data from the object given to
  // them and not from CurrentSession.
  kova::Session second;
  CurrentAnalyteData &a = second.Analyte();
  a.sampleValues = {0, 7.5}, a.sampleEastings = {0, 30}, a.sampleNorthings = {0, 40}, a.sampleDepths = {0, 2};
  a.newSampleEastings = {0, 5}, a.newSampleNorthings = {0, 6}, a.newSampleDepths = {0, 1.5};
  second.Settings().dataAre3D = true;
  second.Curves().costCurveX = {0, 3}, second.Curves().costCurveY = {0, 900};
  auto grid = std::make_shared<clsGridDefinition>();
  // Six different numbers make a swapped field visible: East must read 1,3,5 and North 2,4,6.
  grid->setXbegin(1), grid->setYbegin(2), grid->setXSize(3), grid->setYSize(4);
  grid->setNumberOfX(5), grid->setNumberOfY(6);
  auto estimation = std::make_shared<clsGeospatialParameters>();
  estimation->setGridDefinition(grid);
  estimation->setLayers(std::make_shared<colLayer>());
  second.Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
  second.Records().geospatialParameters->Add("4", estimation);
  second.SetCurrentContaminant(4);
  // The installed session gets other samples: read from there, the line would start with 9,9
  // instead of 30,40.
  session.Analyte().sampleValues = {0, 1}, session.Analyte().sampleEastings = {0, 9};
  session.Analyte().sampleNorthings = {0, 9}, session.Analyte().sampleDepths = {0, 9};

  results::ExportFileWriters secondWriters(second);
  const std::string folder = Folder();
  const struct {
    void (results::ExportFileWriters::*write)(const QString &);
    const char *file;
    std::string expected;
  } cases[] = {
      {&results::ExportFileWriters::ExportDataPoints, "points.csv",
       "Easting, Northing, Depth, Value\r\n30,40,2,7.5\r\n"},
      {&results::ExportFileWriters::ExportBlockScaleCostCurve, "cost.csv",
       "Concentration Cleanup Goal, Cost $\r\n3,900\r\n"},
      {&results::ExportFileWriters::ExportNewSampleLocations, "new.csv",
       "Easting, Northing, Depth\r\n5,6,1.5\r\n"},
      {&results::ExportFileWriters::ExportGridSpecification, "spec.csv",
       "Block Specifications\r\nDirection, Begin, Size, Number\r\nEast: ,1,3,5\r\nNorth: ,2,4,6\r\n"},
  };
  for (const auto &c : cases) {
    const std::string file = folder + "/" + c.file;
    (secondWriters.*c.write)(QString::fromStdString(file));
    EXPECT_EQ(FileBytes(file), c.expected) << c.file;
  }
  EXPECT_TRUE(prompts.told.empty());
}

// The variogram export says what it lacks, and writes no file, when the current contaminant
// has no variography set (none at all, another contaminant's only, an empty entry) or the
// cutoff chosen is not one of the set's.
TEST_F(ExportWritersProgram, AVariogramExportWithoutTheVariogramSaysWhatIsMissing) {
  const std::string file = Folder() + "/lags.csv";
  const QString path = QString::fromStdString(file);
  const std::string noVariogram =
      "There is no variogram of the current contaminant yet.  Nothing was exported.";
  const std::string noCutoff =
      "No variogram cutoff of the current contaminant is chosen.  Nothing was exported.";
  session.SetCurrentContaminant(1);
  session.Settings().cutoffIndex = 0;
  writers.ExportVariogramValues(path);
  session.Records().variographySets = std::make_shared<colVariographySets>();
  session.Records().variographySets->Add("2");
  writers.ExportVariogramValues(path);
  // The key is present but holds a null pointer, which must count as having no variogram and must
  // not be followed.
  session.Records().variographySets->Add("1", std::shared_ptr<clsVariographySet>());
  writers.ExportVariogramValues(path);
  EXPECT_EQ(prompts.told, std::vector<std::string>(3, noVariogram));
  EXPECT_FALSE(fs::exists(file));

  session.Records().variographySets->Remove("1");
  clsVariographyDirection &major = session.Records().variographySets->Add("1")->Cutoff(0).Major;
  major.Parameterized = true;
  major.setLags(1, 2.5), major.setLagValues(1, 1.5), major.setNumberOfPairs(1, 3);
  prompts.told.clear();
  // The variogram is there now, so only the choice of cutoff is wrong, and the message changes
  // accordingly.
  for (long wrong : {-1L, 11L}) {
    session.Settings().cutoffIndex = wrong;
    writers.ExportVariogramValues(path);
  }
  EXPECT_EQ(prompts.told, std::vector<std::string>(2, noCutoff));
  EXPECT_FALSE(fs::exists(file));

  // The same set with a cutoff it has: this shows that the refusals came from the index and not
  // from the data.
  session.Settings().cutoffIndex = 0;
  prompts.told.clear();
  writers.ExportVariogramValues(path);
  EXPECT_TRUE(prompts.told.empty());
  EXPECT_EQ(FileBytes(file), "Lag, LagValue, Number of Pairs\r\n2.5,1.5,3\r\n");
}

TEST_F(ExportWritersProgram, AnExportThatCannotBeOpenedSaysSo) {
  // Opening fails before a line is written, so the message gives the system's reason and speaks of
  // ending the export, unlike the incomplete file that short arrays lead to.
  writers.ExportCDFValues({0, 1}, {0, 0.5}, QString::fromStdString(Folder() + "/none/cdf.csv"));
  EXPECT_EQ(prompts.told,
            std::vector<std::string>{"An error (No such file or directory) occurred while opening your "
                                     "output file.  Terminating export."});
}

} // namespace
