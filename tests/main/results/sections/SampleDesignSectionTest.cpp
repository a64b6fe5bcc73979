// The sample design section of a report on the QuickStart project, kind by kind, compared
// line by line with the report format; the MARSSIM table of the current survey design; and
// how the section ends when a step fails before or after its count lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <filesystem>
#include <fstream>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "platform/forms/AppPaths.h"
#include "tests/main/results/sections/SectionsTestSupport.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace modGlobalVariables;
using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

// Gives the type heading that opens most of the expected sections. The MARSSIM heading checked in
// one test has a different shape, with a line break instead of a paragraph, so it is spelled out
// there.
std::string Type(const std::string &text) {
  return " <p> <b> Sample Design Type = " + text + " </b> </p>";
}
// This helper and the two after it insert the text as it stands and escape nothing. Expected text
// that holds reserved characters must therefore be passed in its escaped form, as the judgemental
// design name is.
std::string Plain(const std::string &text) {
  return "<br> " + text;
}
std::string Heading(const std::string &text) {
  return "<br> <i> " + text + " </i>";
}
std::string List(const std::string &text) {
  return "<br> <li> " + text + " </li>";
}
// The MARSSIM table of the class 3 design the fixture makes current.
const std::vector<std::string> kMARSSIM{"<br> <b> MARSSIM Design Parameters:  </b>",
                                        " <table width = 500 border = 1>",
                                        " <tr><td>Class</td><td>3</td></tr>",
                                        " <tr><td>Test</td><td>Wilcoxon Rank Sum</td></tr>",
                                        " <tr><td>DCGLw</td><td>12</td></tr>",
                                        " <tr><td>LBGR</td><td>6</td></tr>",
                                        " <tr><td>Alpha</td><td>0.05</td></tr>",
                                        " <tr><td>Beta</td><td>0.1</td></tr>",
                                        " <tr><td>Sigma</td><td>2.5</td></tr>",
                                        " <tr><td>Selected Number Of Samples</td><td>14</td></tr>",
                                        " <tr><td>Polygon Layer</td><td>None Used</td></tr>",
                                        " <tr><td>Easting Boundary</td><td>(0,100)</td></tr>",
                                        " <tr><td>Northing Boundary</td><td>(0,50)</td></tr>",
                                        " </table>"};

// The first row is the header row, and its cell count sets the table width, so rows must not be
// empty.
Lines Table(const std::string &caption, const std::vector<Lines> &rows) {
  return sectionstest::TableLines(caption, rows);
}

// Lets an expected section be read as a sum of its blocks in page order. The left side is taken by
// value, so a shared block such as counts is copied and stays unchanged when it starts or joins a
// sum.
Lines operator+(Lines first, const Lines &second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Puts known values into the shared session, so that the text of each section follows from the
// numbers set here. A test changes the few values it is about and asks Section() for the lines of
// one kind.
class SampleDesignSection : public sectionstest::SectionsTest {
protected:
  // The base runs first because it creates the project whose records and settings are filled in
  // below.
  void SetUp() override {
    sectionstest::SectionsTest::SetUp();
    // The record lives in the session, which outlasts the test, so the old pointer is kept for
    // TearDown to put back.
    previousMARSSIM = kova::CurrentSession().Records().marssimSampleDesign;
    kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    clsMARSSIMSampleDesign &marssim = *kova::CurrentSession().Records().marssimSampleDesign;
    // The stored class counts from zero: 2 here is the 3 in the expected table. The statistical
    // test is stored as a number too, and 2 is reported as Wilcoxon Rank Sum.
    marssim.setClass(2);
    marssim.setStatisticalTest(2);
    marssim.setDCGL(12);
    marssim.setLBGR(6);
    marssim.setAlpha(0.05);
    marssim.setBeta(0.1);
    marssim.setSigma(2.5);
    marssim.setNumberOfSamples(14);
    // Just the maxima are set. The expected boundaries (0,100) and (0,50) rely on the minima of a
    // new design being 0.
    marssim.SiteBoundaries()->setEastingMaximum(100);
    marssim.SiteBoundaries()->setNorthingMaximum(50);
    const std::string install = kova::test::MakeScratchFolder("install");
    QDir().mkpath(QString::fromStdString(install + "/data"));
    // The files hold a few bytes of text, not images. That is enough here because the section
    // copies them without decoding, and the differing text shows which one was copied. Each stream
    // is a temporary, so its file is closed before the next one is opened.
    for (const char *name : {"squares", "triangles", "rectangles"})
      std::ofstream(install + "/data/" + name + ".bmp") << "BM " << name;
    forms::AppPaths::setInstallFolderOverride(QString::fromStdString(install));
    kova::CurrentSession().Settings().numberOfNewSamples = 12;
    kova::CurrentSession().Settings().numberOfNewSamplesReturned = 10;
    // The separation line of the report needs this flag as well as the distance; with the flag
    // off, the distance of 5.5 is not mentioned.
    kova::CurrentSession().Settings().useSeparationDistance = true;
    kova::CurrentSession().Settings().separationDistance = 5.5;
    kova::CurrentSession().Settings().numberOfSamplesMethod = 1;
    // The reserved characters are there to show that the name is escaped on its way into the page.
    kova::CurrentSession().Settings().customDesignName = "Fence <line> & gate";
    design().setShowSamplesOnOtherLayers(true);
    design().setTieBreaker(1);
    // A seed of -999 is reported as no seed having been specified, both here and for the random
    // seed of the design.
    design().setTieBreakerSeed(-999);
    design().setRandomSeed(42);
    design().setSimpleGridStyle(1);
    // An interview of 25 adds the MARSSIM table to other kinds of design, so tests start from 0
    // and set 25 where they want it.
    kova::CurrentSession().Selection()->setInterview(0);
  }
  // Undoes the session and install folder changes before the base takes the project down.
  void TearDown() override {
    forms::AppPaths::setInstallFolderOverride({});
    kova::CurrentSession().Records().marssimSampleDesign = previousMARSSIM;
    sectionstest::SectionsTest::TearDown();
  }
  // Looks the record up on each call, so it follows the session if the pointer is replaced. It
  // must not be called once a test has reset that pointer.
  clsSampleDesignParameters &design() { return *kova::CurrentSession().Records().sampleDesignParameters; }
  // Writes one section on a fresh page and returns its lines alone, so calls within a test don't
  // add up. Settings, records and told messages do carry over from call to call, while written
  // holds the result of the latest call.
  Lines Section(long kind) {
    BeginPageAgain();
    kova::CurrentSession().Settings().sampleDesignID = kind;
    written = DocumentSampleDesignParameters(kova::CurrentSession(), report);
    return Appended();
  }
  // Makes the two axes differ on purpose, so that swapped columns would show: size 10 and n 5 give
  // 5 blocks of 10 to the east and 6 blocks of 20 to the north.
  static std::shared_ptr<clsGridDefinition> Grid(double x, double y, double size, long n) {
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setXbegin(x);
    grid->setYbegin(y);
    grid->setXSize(size);
    grid->setYSize(size * 2);
    grid->setNumberOfX(n);
    grid->setNumberOfY(n + 1);
    return grid;
  }

  std::shared_ptr<clsMARSSIMSampleDesign> previousMARSSIM;
  bool written = false;
  // These literals repeat the 12 and 10 that SetUp stores and must be changed together with them.
  const Lines counts{Plain("Number Samples/Cores Requested = 12"),
                     Plain("Number of New Samples/Cores Returned = 10")};
  // Expected while the design shows samples on other layers; the line goes away when that option
  // is turned off.
  const std::string core = Plain("Each Sample is Treated as a Core Sample");
  const std::string separation = Plain("Minimum Seperation Distance = 5.5");
};

// Walks through the kinds that share the count lines, changing the tie break step by step. The
// order matters, because each change to the design stays in force for the calls after it.
TEST_F(SampleDesignSection, KindsWithCountsCoreSeparationAndTieBreak) {
  const Lines randomTie{Heading("Tie Break Option : "), List("Random"), List("No Random Seed was Specified")};
  const Lines user{Heading("The Number of Samples was determined by the User")};
  const Lines simulated{Heading("This Sample Design Uses Simulated Sampling")};
  // Kinds 0, 27 and 28 have no type heading and add nothing after the counts.
  EXPECT_EQ(Section(0), (counts));
  EXPECT_EQ(Section(27), (counts));
  EXPECT_EQ(Section(28), (counts));
  // The extra parentheses around the expected value are needed: the preprocessor does not treat
  // braces as grouping, so the commas inside them would split the macro's arguments.
  EXPECT_EQ(Section(1),
            (Lines{Type("High Value")} + counts + Lines{core, separation} + user + simulated + randomTie));
  EXPECT_EQ(Section(4),
            (Lines{Type("High Variance")} + counts + Lines{core, separation} + user + simulated + randomTie));
  // From here on the simulated sampling line is gone; of the kinds in this test, 1 and 4 have it.
  EXPECT_EQ(Section(17),
            (Lines{Type("Extreme Value")} + counts + Lines{core, separation} + user + randomTie));
  EXPECT_EQ(Section(15),
            (Lines{Type("AOC Boundary Design")} + counts + Lines{core, separation} + user + randomTie));
  // With a real seed the last line names it instead of saying that none was given. Kind 5 also
  // leaves out how the number of samples was determined.
  design().setTieBreakerSeed(7);
  EXPECT_EQ(Section(5), (Lines{Type("Adaptive Fill")} + counts +
                         Lines{core, separation, Heading("Tie Break Option : "), List("Random"),
                               List("Random Seed = 7")}));
  // The seed is still 7 but is not reported, since it has no part in a tie break by coverage.
  design().setTieBreaker(2);
  EXPECT_EQ(Section(22),
            (Lines{Type("Moran's I")} + counts +
             Lines{core, separation, Heading("Tie Break Option : "), List("Maximize Spatial Coverage")}));
  design().setTieBreaker(3);
  // With this option and the separation flag both off, the core and separation lines disappear and
  // the tie break follows the counts directly.
  design().setShowSamplesOnOtherLayers(false);
  kova::CurrentSession().Settings().useSeparationDistance = false;
  EXPECT_EQ(Section(21), (Lines{Type("Riply's K")} + counts +
                          Lines{Heading("Tie Break Option : "), List("Closest to Center of Site")}));
  EXPECT_TRUE(written);
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(SampleDesignSection, SeedGridStyleMethodJudgementalAndRadialKinds) {
  // This kind reports the design's own random seed, not the tie break seed, and has no separation
  // line although the flag is on.
  EXPECT_EQ(Section(7),
            (Lines{Type("Simple Random")} + counts + Lines{core, Plain("Specified Random Seed = 42")}));
  design().setRandomSeed(-999);
  // The samples method is still 1, which the kinds in the previous test report as the user's
  // choice. For this kind the same number reads as the Sign Test, so the wording depends on kind
  // and method together.
  EXPECT_EQ(Section(8), (Lines{Type("Simple Unaligned Grid")} + counts +
                         Lines{core, Plain("No Random Seed has been specified"),
                               Heading("The Number of Samples was determined using the Sign Test")}));
  kova::CurrentSession().Settings().numberOfSamplesMethod = 2;
  EXPECT_EQ(Section(19),
            (Lines{Type("Simple Grid")} + counts +
             Lines{core, Plain("No Random Seed has been specified"),
                   Plain("The sample design uses a Square Grid style"),
                   Heading("The Number of Samples was determined using the Wilcox Rank Sum Method")}));
  // Style 3 writes no style line at all, whereas style 1 above is reported as a square grid.
  // Method 0 is what this kind reports as determined by the user.
  design().setSimpleGridStyle(3);
  kova::CurrentSession().Settings().numberOfSamplesMethod = 0;
  EXPECT_EQ(Section(19), (Lines{Type("Simple Grid")} + counts +
                          Lines{core, Plain("No Random Seed has been specified"),
                                Heading("The Number of Samples was determined by the User")}));
  // Judgemental and radial designs have no count lines; the core line follows the type directly.
  EXPECT_EQ(Section(6), (Lines{Type("Judgemental Sampling"), core,
                               Plain("Judgemental Sample Design Name : Fence &lt;line&gt; &amp; gate")}));
  // Refers to the object inside the design, so the setters below take effect in the next Section()
  // call without storing anything back.
  auto &radial = *design().RadialSampleDesign();
  radial.setRadialType(4);
  radial.setUserDefinedRadialAngle(30);
  radial.setDistance(15);
  EXPECT_EQ(Section(9),
            (Lines{Type("Threshold Radial"), core, Plain("Radial Type is User Defined"),
                   List("User Defined Angle = 30"), Plain("Radial Distance from original point = 15")}));
  // The angle of 30 is still set, but it is reported for type 4 alone. Type 0 has no type line,
  // and the distance is written whatever the type.
  radial.setRadialType(0);
  EXPECT_EQ(Section(9),
            (Lines{Type("Threshold Radial"), core, Plain("Radial Distance from original point = 15")}));
  radial.setRadialType(2);
  EXPECT_EQ(Section(9), (Lines{Type("Threshold Radial"), core,
                               Plain("Radial Type is Neighbors (Adaptive Cluster Sampling)"),
                               Plain("Radial Distance from original point = 15")}));
  EXPECT_TRUE(written);
}

TEST_F(SampleDesignSection, HotSpotPicturesAndTables) {
  clsElipGrid &grid = *kova::CurrentSession().Records().elipGrid;
  // The grid type picks both the picture and the rows: 3 is rectangular and has Y side and ratio
  // rows.
  grid.GridType = 3;
  grid.XLength = 20;
  grid.YLength = 10;
  grid.Ratio = 2;
  grid.Shape = 0.5;
  // An angle of 99 is reported as a random orientation instead of as a number.
  grid.Angle = 99;
  grid.HotSpotArea = 300;
  grid.AxisLength = 12.5;
  // Stored as a fraction and shown as a percentage, so 0.95 becomes 95 %.
  grid.Probability = 0.95;
  // The image is named without a folder because the picture is copied next to the page.
  const Lines rectangles{"<br> <b> Rectangular </b>", " <p> <img src = \"rectangles.bmp\"> </p>"};
  EXPECT_EQ(Section(11), (Lines{Type("Hot spot search (Unknown Hot Spot)")} + rectangles +
                          Table("Elip Grid Parameters", {{"Parameter", "Value"},
                                                         {"X Side", "20"},
                                                         {" Y Side", "10"},
                                                         {"X/Y Ratio", "2"},
                                                         {"Eliptical Shape", "0.5"},
                                                         {"Orientation", "Random"},
                                                         {"Area", "300"},
                                                         {"Axis Length", "12.5"},
                                                         {"Probability", "95 %"}})));
  // Comparing the bytes proves that the right picture reached the report folder, which the line
  // naming it can't show.
  EXPECT_EQ(sectionstest::FileText(reportFolder + "rectangles.bmp"), "BM rectangles");
  grid.GridType = 2;
  grid.Angle = 98.5;
  grid.ValidationCost = 1000;
  grid.CollectionCost = 25;
  grid.AnalysisCost = 80.5;
  // One million must come out as plain digits, without an exponent.
  grid.Budget = 1e6;
  // For a hot spot search the MARSSIM table comes straight after the type heading, ahead of the
  // picture. For a simple random design it comes last.
  kova::CurrentSession().Selection()->setInterview(25);
  EXPECT_EQ(Section(10), (Lines{Type("Hot spot search (By Cost)")} + kMARSSIM +
                          Lines{"<br> <b> Trianglular </b>", " <p> <img src = \"triangles.bmp\"> </p>"} +
                          Table("Elip Grid Parameters", {{"Parameter", "Value", "Type"},
                                                         {"X Side", "20", ""},
                                                         {"Planning Cost", "1000", "One Time"},
                                                         {"Collection Cost", "25", "Per Sample"},
                                                         {"Analysis Cost", "80.5", "Per Analysis"},
                                                         {"Budget", "1000000", "Total"}})));
  // Type 4 shares the heading of type 3 but has no Y side or ratio rows.
  grid.GridType = 4;
  kova::CurrentSession().Selection()->setInterview(0);
  const Lines lines = Section(18);
  // Stops the test here if the section is too short, since index 14 is read below.
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[0], Type("Hot spot search (By Hot Spot Def)"));
  EXPECT_EQ(lines[1], "<br> <b> Rectangular </b>");
  // Counting from 0: type, grid heading, picture, caption and table tag are 0 to 4, the header row
  // is 5 to 8, and the X side row opens at 9, with its name at 10 and value at 11. The next row's
  // name is then at 14.
  EXPECT_EQ(lines[11], "     <td> &nbsp; 20</td>") << "the X side row";
  EXPECT_EQ(lines[14], "     <td> &nbsp; Eliptical Shape</td>") << "no Y side or ratio rows";
  EXPECT_TRUE(written);
}

TEST_F(SampleDesignSection, ThreeDHotSpotAreaOfConcernAndStandardGrids) {
  auto &hotSpot = *kova::CurrentSession().Records().morvelEllipGridParameters;
  hotSpot.setNumberOfSimulations(500);
  // Unlike the elliptical grid's probability, this one is reported as the bare fraction.
  hotSpot.setProbabilityOfHitting(0.875);
  hotSpot.setAverageNumberOfHits(1.25);
  hotSpot.setEllipseXSize(30);
  hotSpot.setEllipseYSize(15);
  hotSpot.setEllipseZSize(2);
  hotSpot.GeospatialParameters()->setSampleGridDefinition(Grid(100, 200, 10, 5));
  const std::vector<Lines> gridRows{
      {"Direction", "Starting Coordinate", "Length of Grid Block", "Number of Grid Blocks"},
      {"East", "100", "10", "5"},
      {"North", "200", "20", "6"}};
  // The simulation count appears twice, once among the results and once among the inputs, both
  // from the same 500.
  EXPECT_EQ(Section(13), (Lines{Type("3D Hot Spot Sampling"), Plain("Number of Simulations Performed = 500"),
                                Plain("Probability of Hitting Ellipse = 0.875"),
                                Plain("Average Number of Hits = 1.25"), core, Heading("Elipse Size : "),
                                List("X Length = 30"), List("Y Length = 15"), List("Z Length = 2"),
                                Plain("Number of Simulations = 500"), Heading("Grid Definition : ")} +
                          Table("Grid Definition", gridRows)));
  design().StandardSampleDesignParameters()->setGridDefinition(Grid(100, 200, 10, 5));
  EXPECT_EQ(Section(30),
            (Lines{Type("Standard Unaligned Grid"), core} + Table("Standard Grid Definition", gridRows)));

  kova::CurrentSession().Records().aocSampleDesignParameters->setMinimizeAreaOfConcern(false);
  kova::CurrentSession().Records().aocSampleDesignParameters->setNumberOfSimulations(40);
  kova::CurrentSession().Settings().coreSamples = true;
  // Entry 0 of each list is a placeholder, so this makes one layer from 0 to 1. With a single
  // layer the section says nothing about cores, even though coreSamples is true.
  kova::CurrentSession().Records().layers->Create({0, 0}, {0, 1}, {nullptr, nullptr}, {false, true});
  const Lines aocTail{separation, Heading("The number of samples was determined by the user."),
                      Heading("Area of Concern Design Parameters : "), List("Number of Simulations = 40")};
  EXPECT_EQ(Section(20), (Lines{Type("Minimize/Maximize Area of Concern")} + counts +
                          Lines{List("Maximization of the area of concern")} + aocTail));
  // Now there are two layers, 0 to 1 and 1 to 2, and the section states whether the design was
  // based on cores.
  kova::CurrentSession().Records().layers->Create({0, 0, 1}, {0, 1, 2}, {nullptr, nullptr, nullptr},
                                                  {false, true, true});
  EXPECT_EQ(Section(20),
            (Lines{Type("Minimize/Maximize Area of Concern")} + counts +
             Lines{List("Maximization of the area of concern"), Plain("Design was based on cores.")} +
             aocTail));
  kova::CurrentSession().Settings().coreSamples = false;
  EXPECT_EQ(Section(20),
            (Lines{Type("Minimize/Maximize Area of Concern")} + counts +
             Lines{List("Maximization of the area of concern"), Plain("Design was not core based.")} +
             aocTail));
  EXPECT_TRUE(written);
}

TEST_F(SampleDesignSection, MARSSIMSectionsOnceWhateverTheKind) {
  EXPECT_EQ(Section(26), kMARSSIM);
  // Kind 26 and interview 25 each call for the MARSSIM table; with both in force it must still
  // appear once.
  kova::CurrentSession().Selection()->setInterview(25);
  EXPECT_EQ(Section(26), kMARSSIM);
  EXPECT_EQ(Section(7), (Lines{Type("Simple Random")} + counts +
                         Lines{core, Plain("Specified Random Seed = 42")} + kMARSSIM));
  // This picture content overrides the kind: the section is the MARSSIM heading and table, with
  // nothing from kind 7. It is a global, which the base fixture sets back to 0 in TearDown.
  glPictureContent = 42;
  EXPECT_EQ(Section(7), (Lines{"<br> <b> Sample Design Type = MARSSIM Sample Design </b>"} + kMARSSIM));
  EXPECT_TRUE(written);
}

// The MARSSIM writer has no trap of its own: its failure ends the sample design section,
// which tells it, after the lines written before it.
TEST_F(SampleDesignSection, WithoutAMARSSIMDesignTheSectionEndsAfterTheHeading) {
  kova::CurrentSession().Records().marssimSampleDesign.reset();
  // The heading is written before the design is read, so it is the one line that remains.
  EXPECT_EQ(Section(26), (Lines{kMARSSIM.front()}));
  EXPECT_FALSE(written);
  EXPECT_EQ(prompts.told, Lines{"Error While Documenting Sample Design Specific Parameters.  Error: Object "
                                "variable or With block variable not set"});
}

TEST_F(SampleDesignSection, AFailureBeforeTheCountLinesEndsTheSection) {
  BreakTheWorkingCopy();
  kova::CurrentSession().Settings().sampleDesignID = 7;
  // Called directly because Section() would first start the page afresh and afterwards read it
  // back, and neither can work once a folder has taken the file's place.
  EXPECT_FALSE(DocumentSampleDesignParameters(kova::CurrentSession(), report));
  ASSERT_EQ(prompts.told.size(), 1u);
  // A match at position 0 means the message starts with this text. What follows comes from the
  // failed write and is left open.
  EXPECT_EQ(prompts.told[0].rfind("Error While Documenting Sample Design Specific Parameters.  Error: ", 0),
            0u);
}

// After the count lines a failing step is passed over so the rest is still written, but the
// section is not reported as written and the analyst learns why.
TEST_F(SampleDesignSection, AStepFailingAfterTheCountLinesIsPassedOverButReported) {
  kova::CurrentSession().Records().sampleDesignParameters.reset();
  // The core line and the tie break option both come from the missing record and are absent. The
  // separation distance comes from the settings, so it is still there. One message is told for the
  // whole section.
  EXPECT_EQ(Section(21),
            (Lines{Type("Riply's K")} + counts + Lines{separation, Heading("Tie Break Option : ")}));
  EXPECT_FALSE(written);
  EXPECT_EQ(prompts.told,
            Lines{"Error While Documenting Sample Design Specific Parameters.  Error: Object variable "
                  "or With block variable not set"});
}

TEST_F(SampleDesignSection, AMissingGridPictureIsToldAndTheTableStillWritten) {
  // Replaces the folder that SetUp filled with one that holds no pictures.
  forms::AppPaths::setInstallFolderOverride(
      QString::fromStdString(kova::test::MakeScratchFolder("empty install")));
  kova::CurrentSession().Records().elipGrid->GridType = 1;
  const Lines lines = Section(12);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], Type("Hot spot search (Probability)"));
  // The table caption follows the type directly: when the copy fails, neither the grid heading nor
  // an image line is left pointing to a missing file.
  EXPECT_EQ(lines[1], "<br><b>Elip Grid Parameters</b>");
  EXPECT_FALSE(written);
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0].rfind("Error during insert of BMP file. Error: ", 0), 0u);
}

} // namespace

namespace {

// The hot spot sections copy these pictures from the shipped data folder.
TEST(SampleDesignGridPictures, ShipWithTheProgramAsBitmaps) {
  for (const char *name : {"squares", "triangles", "rectangles"}) {
    // Reads the real pictures from the source tree, since the fixture above makes do with text
    // files under the same names.
    QImageReader reader(QString::fromStdString(kova::test::SourceDir() + "/data/" + name + ".bmp"));
    EXPECT_EQ(reader.format(), "bmp") << name;
    // Recognising the format does not prove the rest of the file is sound; read() has to decode
    // the pixels and gives a null image if it can't.
    EXPECT_FALSE(reader.read().isNull()) << name;
  }
}

} // namespace
