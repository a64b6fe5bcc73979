// The site boundary of a project with data and what follows it: until the analyst sets a
// boundary, it is the extent of the samples of the contaminant shown (not of every medium's
// samples); the default search radii and the grid the grid step proposes follow the boundary
// in force; the boxes show their numbers exactly and without float noise.
#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

using namespace modGlobalVariables;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Arsenic and Lead in soil, and one background sample of each some 900 m to the east.
const char *const kSamples = "Arsenic,7440-38-2,100,200,0,14.3,1,SO,1/15/2023\n"
                             "Arsenic,7440-38-2,300,200,0,26.7,1,SO,1/15/2023\n"
                             "Arsenic,7440-38-2,100,320,0,8.1,1,SO,1/15/2023\n"
                             "Arsenic,7440-38-2,300,320,0,19.0,1,SO,1/15/2023\n"
                             "Lead,7439-92-1,105,205,0,77.3,1,SO,1/20/2023\n"
                             "Lead,7439-92-1,405,265,0,47.5,1,SO,1/20/2023\n"
                             "Arsenic,7440-38-2,1167.2,495.4,0,3.1,1,Background,1/15/2023\n"
                             "Lead,7439-92-1,1140,490,0,12.5,1,Background,1/15/2023\n";

struct Bounds {
  double eastingMinimum, eastingMaximum, northingMinimum, northingMaximum;
};

class SiteBoundaryDefaultsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previous = plot::SetPictureDispatcher(&dispatcher);
    path = MakeClosedProjectWithData("site.kvd", kSamples);
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(CurrentName(), "Arsenic") << "the first data name of the first medium is shown";
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previous);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static std::string CurrentName() {
    return kova::CurrentSession()
        .Contaminants()
        .names[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())];
  }
  static void ChooseDataName(const QString &name) {
    const int position = Frame().AnalyteComboBox->findText(name);
    ASSERT_GE(position, 0);
    Frame().AnalyteComboBox->SetListIndex(position);
    ASSERT_EQ(CurrentName(), name.toStdString());
  }
  static Bounds Boundary() {
    const clsDataSpatialExtent &site = *kova::CurrentSession().Records().siteBoundaries;
    return {site.EastingMinimum(), site.EastingMaximum(), site.NorthingMinimum(), site.NorthingMaximum()};
  }
  static QString Box(long step, const char *name, int index = -1) {
    return gcolStepForms->Item(step)->ctlAs<QLineEdit>(name, index)->text();
  }
  static frmStepEmptyFileExtents &SiteStep() { return *gcolStepForms->Get<frmStepEmptyFileExtents>(23); }
  static clsGeospatialParameters &SettingsOf(const std::string &name) {
    const auto &names = kova::CurrentSession().Contaminants().names;
    const long n = std::find(names.begin(), names.end(), name) - names.begin();
    return *kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(n));
  }
  // What the boxes of the site, grid and search steps show: the boundary, the grid sizes and
  // the major and minor search radii.
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const QString &text :
         {Box(23, "txtMinEastingExtent"), Box(23, "txtMaxEastingExtent"), Box(23, "txtMinNorthingExtent"),
          Box(23, "txtMaxNorthingExtent"), Box(12, "txtSizeEasting"), Box(12, "txtSizeNorthing"),
          Box(13, "SearchParametersTextBox", 0), Box(13, "SearchParametersTextBox", 1)})
      shown.push_back(text.toStdString());
    return shown;
  }
  void TypeTheBoundary(const char *minE, const char *maxE, const char *minN, const char *maxN) {
    frmStepEmptyFileExtents &site = SiteStep();
    site.ctlAs<QLineEdit>("txtMinEastingExtent")->setText(minE);
    site.ctlAs<QLineEdit>("txtMaxEastingExtent")->setText(maxE);
    site.ctlAs<QLineEdit>("txtMinNorthingExtent")->setText(minN);
    site.ctlAs<QLineEdit>("txtMaxNorthingExtent")->setText(maxN);
    site.cmdApplyExtents_Click();
    ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  }
  // Rows of a query on the project file.
  Table Stored(const std::string &sql) {
    auto db = projecttest::OpenFile(path);
    Table rows = projecttest::Rows(*db, sql);
    db->Close();
    return rows;
  }
  Table StoredRadii() {
    return Stored("SELECT DISTINCT [Radius], [NorthSouthSearchRadius] FROM [Geospatial Parameters]");
  }
  Table StoredBoundary() {
    return Stored("SELECT [Description], [Value] FROM [Site Boundary] ORDER BY [TableIndexer]");
  }

  std::string path;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previous = nullptr;
};

void ExpectBounds(const Bounds &actual, const Bounds &expected) {
  EXPECT_DOUBLE_EQ(actual.eastingMinimum, expected.eastingMinimum);
  EXPECT_DOUBLE_EQ(actual.eastingMaximum, expected.eastingMaximum);
  EXPECT_DOUBLE_EQ(actual.northingMinimum, expected.northingMinimum);
  EXPECT_DOUBLE_EQ(actual.northingMaximum, expected.northingMaximum);
}

// The extent of all samples of both media, as a new project stores it.
const Table kAllSamples = {{"Easting Maximum", "1167.2"}, {"Easting Minimum", "100"},
                           {"Northing Maximum", "495.4"}, {"Northing Minimum", "200"},
                           {"Vertical Maximum", "0"},     {"Vertical Minimum", "0"}};

TEST_F(SiteBoundaryDefaultsTest, TheFirstMapOfAContaminantShowsItsOwnSamplesNotEveryMediums) {
  EXPECT_EQ(StoredBoundary(), kAllSamples) << "the new project's boundary";
  // Arsenic in soil: 100..300 by 200..320; a grid of 50 by 50 and radii of half the ranges.
  ExpectBounds(Boundary(), {100, 300, 200, 320});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"100", "300", "200", "320", "4", "2.4", "100", "60"}));
  // Lead in soil: 105..405 by 205..265.
  ChooseDataName("Lead");
  ExpectBounds(Boundary(), {105, 405, 205, 265});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"105", "405", "205", "265", "6", "1.2", "150", "30"}));
  EXPECT_DOUBLE_EQ(SettingsOf("Arsenic").SearchRadiusAlongMajorAxis(), 150) << "defaults follow the boundary";
  // The project keeps the boundary of all samples, and follows the samples again when opened.
  SaveCloseAndReopen(path);
  EXPECT_EQ(StoredBoundary(), kAllSamples);
  EXPECT_EQ(StoredRadii(), (Table{{"533.6", "147.7"}})) << "and the default radii of a new project";
  ASSERT_EQ(CurrentName(), "Arsenic");
  ExpectBounds(Boundary(), {100, 300, 200, 320});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"100", "300", "200", "320", "4", "2.4", "100", "60"}));
}

TEST_F(SiteBoundaryDefaultsTest, AnAppliedBoundaryStaysAndTheGridAndSearchDefaultsFollowIt) {
  // Lead's radii are the analyst's own: they stay whatever the boundary.
  SettingsOf("Lead").setSearchRadiusAlongMajorAxis(77);
  SettingsOf("Lead").setSearchRadiusAlongMinorAxis(33);
  TypeTheBoundary("100", "500", "200", "510");
  ExpectBounds(Boundary(), {100, 500, 200, 510});
  // 400 by 310: cells of 8 by 6.2, radii of 200 and 155.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"100", "500", "200", "510", "8", "6.2", "200", "155"}));
  EXPECT_DOUBLE_EQ(SettingsOf("Arsenic").SearchRadiusAlongMinorAxis(), 155);
  EXPECT_DOUBLE_EQ(SettingsOf("Lead").SearchRadiusAlongMajorAxis(), 77);
  // The analyst's boundary does not move with the samples of another contaminant.
  ChooseDataName("Lead");
  ExpectBounds(Boundary(), {100, 500, 200, 510});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"100", "500", "200", "510", "8", "6.2", "77", "33"}));
  SaveCloseAndReopen(path);
  EXPECT_EQ(StoredBoundary(), (Table{{"Easting Maximum", "500"},
                                     {"Easting Minimum", "100"},
                                     {"Northing Maximum", "510"},
                                     {"Northing Minimum", "200"},
                                     {"Vertical Maximum", "0"},
                                     {"Vertical Minimum", "0"}}));
  ASSERT_EQ(CurrentName(), "Arsenic");
  ExpectBounds(Boundary(), {100, 500, 200, 510});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"100", "500", "200", "510", "8", "6.2", "200", "155"}));
}

// A grid given by size keeps its sizes; the counts the grid step proposes fit the new boundary.
TEST_F(SiteBoundaryDefaultsTest, AGridGivenBySizeProposesTheCountsThatFitTheBoundary) {
  StepForm &grid = *gcolStepForms->Item(12);
  grid.ctlAs<QLineEdit>("txtSizeEasting")->setText("25");
  grid.ctlAs<QLineEdit>("txtSizeNorthing")->setText("10");
  gcolStepForms->Item(12)->ctlAs<QAbstractButton>("optGridSpec", 0)->click();
  TypeTheBoundary("100", "500", "200", "510");
  EXPECT_EQ(Box(12, "txtSizeEasting"), "25");
  EXPECT_EQ(Box(12, "txtSizeNorthing"), "10");
  EXPECT_EQ(Box(12, "txtNumberEasting"), "16");
  EXPECT_EQ(Box(12, "txtNumberNorthing"), "31");
}

// A number the boxes show reads back as exactly that number; numbers the program works out
// for them carry no noise of their last bits.
TEST_F(SiteBoundaryDefaultsTest, BoxesShowTheirNumbersExactlyAndWithoutFloatNoise) {
  // A boundary whose ranges have float noise: 1073.1 - 90.37 is 982.7300000000001.
  TypeTheBoundary("90.37", "1073.1", "200", "495.4");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"90.37", "1073.1", "200", "495.4", "19.6546", "5.908",
                                               "491.365", "147.7"}));
  // A stored radius of more digits than fifteen shows them all, and a store keeps it.
  SettingsOf("Arsenic").setSearchRadiusAlongMajorAxis(0.1 + 0.2);
  Frame().ControlPanel().FillInTheForm(&SettingsOf("Arsenic"));
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 0), "0.30000000000000004");
  Frame().ControlPanel().HalfwayLoad();
  EXPECT_EQ(SettingsOf("Arsenic").SearchRadiusAlongMajorAxis(), 0.1 + 0.2);
}

// A boundary drawn with the mouse is given to the tenth of a pixel: no float noise of the
// pointer's position reaches the boxes.
TEST_F(SiteBoundaryDefaultsTest, ADrawnBoundaryIsGivenToTheScreensResolution) {
  frmMap &map = Frame().Map();
  map.GraphicsPictureBox->resize(800, 600);
  map.GraphicsPictureBox->Scale(0, 600, 400, 300); // 0.5 by 0.5 units a pixel
  SiteStep().cmdDrawExtent_Click();
  map.GraphicsPictureBox_MouseDown(1, 0, 120.36499999999899, 310.0000000001);
  map.GraphicsPictureBox_MouseMove(1, 0, 250, 400);
  map.GraphicsPictureBox_MouseUp(1, 0, 391.36499999999899, 491.1234567);
  EXPECT_FALSE(gbDrawingSiteExtent);
  ExpectBounds(Boundary(), {120.36, 391.36, 310, 491.12});
  EXPECT_EQ(Box(23, "txtMinEastingExtent"), "120.36");
  EXPECT_EQ(Box(23, "txtMaxNorthingExtent"), "491.12");
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 0), "135.5") << "half of 271";
}

} // namespace
