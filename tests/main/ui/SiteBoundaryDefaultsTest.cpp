// The site boundary of a project with data and what follows it: until the analyst sets a
// boundary, it is the extent of the samples of the contaminant shown (not of every medium's
// samples); the default search radii and the grid the grid step proposes follow the boundary
// in force; the boxes show their numbers exactly and without float noise.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/DatabaseTransaction.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/producers/ProgramPictureProducers.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/SampleMapFrame.h"
#include "main/plot/clsMapStructure.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/frmStepResultsGallery.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "main/ui/project/ImportNewData.h"
#include "platform/dao/Testing.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/plot/DrawWindowsFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/PlotWindowForFillersFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"
#include "tests/main/ui/project/AppendWindowsAnswered.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

using namespace modGlobalVariables;
using Table = std::vector<std::vector<std::string>>;

namespace {

using siteboundarytest::Bounds;
using siteboundarytest::ExpectBounds;
using siteboundarytest::kSamples;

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
    return siteboundarytest::BoundsOf(*kova::CurrentSession().Records().siteBoundaries);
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

// The rows "Site Boundary" holds for a boundary on the surface, with the record that it
// follows the samples where it does.
Table BoundaryRows(const char *eastingMaximum, const char *eastingMinimum, const char *northingMaximum,
                   const char *northingMinimum, bool followsTheSamples) {
  Table rows = {{"Easting Maximum", eastingMaximum},
                {"Easting Minimum", eastingMinimum},
                {"Northing Maximum", northingMaximum},
                {"Northing Minimum", northingMinimum},
                {"Vertical Maximum", "0"},
                {"Vertical Minimum", "0"}};
  if (followsTheSamples)
    rows.push_back({"Follows The Samples", "1"});
  return rows;
}

// The extent of all samples of both media, as a new project stores it.
const Table kAllSamples = BoundaryRows("1167.2", "100", "495.4", "200", true);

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
  SettingsOf("Lead").setSearchRadiiDefaults(clsGeospatialParameters::DefaultRadii::None);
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

// Samples along one northing are framed square, as a single sample is, not in a frame of no
// height: the boundary reaches across the line as far as half their spread along it.
TEST_F(SiteBoundaryDefaultsTest, SamplesAlongOneNorthingAreFramedSquareAsASingleSampleIs) {
  CloseProject();
  path = MakeClosedProjectWithData("line.kvd", "Arsenic,7440-38-2,100,200,0,10,1,SO,1/15/2023\n"
                                               "Arsenic,7440-38-2,120,200,0,11,1,SO,1/15/2023\n"
                                               "Arsenic,7440-38-2,140,200,0,12,1,SO,1/15/2023\n");
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(StoredBoundary(), BoundaryRows("140", "100", "220", "180", true)) << "the new project's boundary";
  ExpectBounds(Boundary(), {100, 140, 180, 220});
  // 40 by 40: cells of 0.8 both ways and radii of 20 both ways.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"100", "140", "180", "220", "0.8", "0.8", "20", "20"}));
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
  SettingsOf("Arsenic").setSearchRadiiDefaults(clsGeospatialParameters::DefaultRadii::None);
  SettingsOf("Arsenic").setSearchRadiusAlongMajorAxis(0.1 + 0.2);
  Frame().ControlPanel().FillInTheForm(&SettingsOf("Arsenic"));
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 0), "0.30000000000000004");
  Frame().ControlPanel().HalfwayLoad();
  EXPECT_EQ(SettingsOf("Arsenic").SearchRadiusAlongMajorAxis(), 0.1 + 0.2);
}

// A site of large coordinates: the ranges worked out from them keep the digits the
// coordinates hold, so the default search radii, the cell sizes and the report's block sides
// show as the analyst would write them (993.7 / 2 and 993.7 / 100, not 496.849999999977 and
// 9.93699999999953).
TEST_F(SiteBoundaryDefaultsTest, NumbersWorkedOutOverLargeCoordinatesShowOnlyTheDigitsTheyHold) {
  TypeTheBoundary("500003.15", "500996.85", "4100002.5", "4100997.5");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"500003.15", "500996.85", "4100002.5", "4100997.5", "19.874",
                                               "19.9", "496.85", "497.5"}));
  EXPECT_EQ(SettingsOf("Arsenic").SearchRadiusAlongMajorAxis(), 496.85);
  // A grid of 100 by 100 blocks, given by number, applied as a picture is drawn.
  StepForm &grid = *gcolStepForms->Item(12);
  grid.ctlAs<QAbstractButton>("optGridSpec", 1)->click();
  grid.ctlAs<QLineEdit>("txtNumberEasting")->setText("100");
  grid.ctlAs<QLineEdit>("txtNumberNorthing")->setText("100");
  Frame().ControlPanel().LoadTheForm(8);
  const clsGridDefinition &applied = *SettingsOf("Arsenic").GridDefinition();
  EXPECT_EQ(applied.XSize(), 9.937);
  EXPECT_EQ(applied.YSize(), 9.95);
  EXPECT_EQ(Box(12, "txtSizeEasting"), "9.937");
  clsHTMLReport report;
  report.setReportDirectory(dir + "/");
  report.setReportName("Grid.html");
  { std::ofstream(report.WorkingReportName()) << ""; }
  ASSERT_TRUE(modAutoDocumentationHTML::DocumentGridDefinition(kova::CurrentSession(), report));
  std::ifstream written(report.WorkingReportName());
  const std::string page((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_NE(page.find("&nbsp; 9.937</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("&nbsp; 9.95</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("&nbsp; 500996.85</td>"), std::string::npos) << page;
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

// ---- What the analyst set, told apart from the defaults by the record, never by the number ----

// A data set as it is shown: its data category and name, the boundary in force and the two
// search radii its search step shows (which its settings, the ones its estimates use, hold).
struct ShownDataSet {
  const char *medium, *name;
  Bounds boundary;
  const char *major, *minor;
};

// One way the analyst sets a boundary or a search equal to a default, or only looks at a
// stored result: what the data sets show afterwards, in the session and after a save and a
// reopen, and what the project file holds (its boundary, the radii and their record of rows
// 1 and 2, Arsenic and Lead, at every save; further queries at the save right after `act`),
// and the sample design of the first data set shown afterwards (0: not looked at).
struct AnalystCase {
  const char *what;
  std::function<void(class AnalystSettingsTest &)> act;
  std::vector<ShownDataSet> shown;
  Table boundary;
  Table radii;
  std::vector<std::pair<std::string, Table>> stored;
  long design = 0;
};

class AnalystSettingsTest : public SiteBoundaryDefaultsTest, public testing::WithParamInterface<AnalystCase> {
public:
  using SiteBoundaryDefaultsTest::Boundary;
  // Keys typed into a box, as the analyst types them over its text.
  static void Type(QLineEdit &box, const QString &text) {
    box.selectAll();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&box, &press);
    }
  }
  static void TypeTheSearch(const char *major, const char *minor) {
    Type(*gcolStepForms->Item(13)->ctlAs<QLineEdit>("SearchParametersTextBox", 0), major);
    Type(*gcolStepForms->Item(13)->ctlAs<QLineEdit>("SearchParametersTextBox", 1), minor);
  }
  void TypeAndApplyTheBoundary(const char *minE, const char *maxE, const char *minN, const char *maxN) {
    frmStepEmptyFileExtents &site = SiteStep();
    Type(*site.ctlAs<QLineEdit>("txtMinEastingExtent"), minE);
    Type(*site.ctlAs<QLineEdit>("txtMaxEastingExtent"), maxE);
    Type(*site.ctlAs<QLineEdit>("txtMinNorthingExtent"), minN);
    Type(*site.ctlAs<QLineEdit>("txtMaxNorthingExtent"), maxN);
    site.cmdApplyExtents_Click();
    ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  }
  static void ChooseMedium(const QString &medium) {
    const int position = Frame().cmbMedia->findText(medium);
    ASSERT_GE(position, 0) << medium.toStdString();
    Frame().cmbMedia->SetListIndex(position);
  }
  static void Show(const char *medium, const char *name) {
    if (Frame().cmbMedia->currentText() != medium)
      ChooseMedium(medium);
    ChooseDataName(name);
  }
  // Arsenic's kriged map stored in the results gallery.
  void StoreArsenicsMap(const char *name) {
    Show("Soil", "Arsenic");
    CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
    analyte.blockIncluded.assign(2500, true);
    analyte.blockValues.assign(2500, 7.5);
    analyte.plottedValues = analyte.sampleValues;
    glPictureContent = 8;
    StoreThePicture(name);
  }
  // The picture shown stored in the results gallery under the name.
  void StoreThePicture(const char *name) {
    auto *gallery = gcolStepForms->Get<frmStepResultsGallery>(27);
    gallery->txtNewResultName->setText(name);
    gallery->cmdAddToResultGallery_Click();
    ASSERT_EQ(responder.promptTexts(), QStringList{"Your result was added successfully."});
    responder.clear();
  }
  // Tools > Import New Data with one more Lead sample in the soil.
  void ImportOneMoreLeadSample() {
    const std::string more =
        datatest::WriteFile("more.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                        "Lead,7439-92-1,2100,600,0,30,1,SO,1/20/2023\n");
    AppendWindowsAnswered windows(more);
    modGlobalizedRoutines::ImportNewData();
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(kova::CurrentSession().NumberOfData(), 4) << "Arsenic in soil is shown again";
  }
  // Tools > Edit Sampled Data . . . on Lead in the soil, a row added at (2100, 600) and
  // submitted.
  void AddALeadSampleInTheEditor() {
    Show("Soil", "Lead");
    siteboundarytest::SubmitInTheDataEditor(
        "INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], [Value], "
        "[Detect], [Media], [Date], [DuplicateID], [ChemicalId], [ContaminantIsIncluded]) VALUES ('Lead', "
        "'7439-92-1', 2100, 600, 0, '30', '1', 'SO', '1/20/2023', 0, " +
        std::to_string(kova::CurrentSession().CurrentContaminant()) + ", -1)");
    ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(kova::CurrentSession().NumberOfData(), 3) << "Lead is shown with its new sample";
  }
  void ExpectShown(const char *when) {
    for (const ShownDataSet &shown : GetParam().shown) {
      SCOPED_TRACE(std::string(when) + ": " + shown.medium + " " + shown.name);
      Show(shown.medium, shown.name);
      if (GetParam().design && &shown == &GetParam().shown.front())
        EXPECT_EQ(kova::CurrentSession().Settings().sampleDesignID, GetParam().design) << "the sample design";
      ExpectBounds(Boundary(), shown.boundary);
      EXPECT_EQ(Box(13, "SearchParametersTextBox", 0).toStdString(), shown.major);
      EXPECT_EQ(Box(13, "SearchParametersTextBox", 1).toStdString(), shown.minor);
      EXPECT_EQ(SettingsOf(shown.name).SearchRadiusAlongMajorAxis(), std::stod(shown.major));
      EXPECT_EQ(SettingsOf(shown.name).SearchRadiusAlongMinorAxis(), std::stod(shown.minor));
    }
  }
  void ExpectStored(const char *when, bool afterTheAct) {
    SCOPED_TRACE(when);
    EXPECT_EQ(StoredBoundary(), GetParam().boundary);
    EXPECT_EQ(Stored("SELECT [TableIndexer], [Radius], [NorthSouthSearchRadius], [Default Search Radii] "
                     "FROM [Geospatial Parameters] WHERE [TableIndexer] <= 2 ORDER BY 1"),
              GetParam().radii);
    if (afterTheAct)
      for (const auto &[sql, rows] : GetParam().stored)
        EXPECT_EQ(Stored(sql), rows) << sql;
  }
  // The analyst's choice of a design in the sample design step's list.
  static void ChooseTheDesign(const QString &name) {
    auto *list = gcolStepForms->Item(16)->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
    const int position = list->findText(name);
    ASSERT_GE(position, 0) << name.toStdString();
    list->SetListIndex(position);
    emit list->activated(position);
  }
};

TEST_P(AnalystSettingsTest, WhatTheAnalystSetIsUsedShownAndStoredAndTheDefaultsFollowTheBoundary) {
  GetParam().act(*this);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ExpectStored("saved", true);
  ExpectShown("in the session");
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ExpectShown("reopened");
  SaveCloseAndReopen(path);
  ExpectStored("saved again", false);
}

// Extents: Arsenic in soil 100..300 by 200..320 (default radii 100 by 60), Lead in soil
// 105..405 by 205..265 (150 by 30), all samples 100..1167.2 by 200..495.4 (533.6 by 147.7); with
// one more Lead sample at (2100, 600) Lead spans 105..2100 by 205..600 and all samples
// 100..2100 by 200..600 (1000 by 200). Lead's horizontal radii typed are the analyst's, its
// vertical one (the flat samples' 0) keeps following the boundary: 8 + 4.
const AnalystCase kAnalystCases[] = {
    {"LeadsSearchEqualToArsenicsDefault",
     [](AnalystSettingsTest &t) {
       t.Show("Soil", "Lead");
       t.TypeTheSearch("100", "60");
       t.Show("Soil", "Arsenic");
       t.Show("Soil", "Lead");
       t.Show("Soil", "Arsenic");
     },
     {{"Soil", "Arsenic", {100, 300, 200, 320}, "100", "60"},
      {"Soil", "Lead", {105, 405, 205, 265}, "100", "60"}},
     kAllSamples,
     {{"1", "533.6", "147.7", "2"}, {"2", "100", "60", "12"}},
     {}},
    {"ImportingNewData",
     [](AnalystSettingsTest &t) {
       t.Show("Soil", "Lead");
       t.TypeTheSearch("150", "30");
       t.Show("Soil", "Arsenic");
       t.ImportOneMoreLeadSample();
     },
     {{"Soil", "Arsenic", {100, 300, 200, 320}, "100", "60"},
      {"Soil", "Lead", {105, 2100, 205, 600}, "150", "30"}},
     BoundaryRows("2100", "100", "600", "200", true),
     {{"1", "1000", "200", "2"}, {"2", "150", "30", "12"}},
     {}},
    // The data editor adds the Lead sample (2100, 600) instead.
    {"EditingTheSamples",
     [](AnalystSettingsTest &t) {
       t.Show("Soil", "Lead");
       t.TypeTheSearch("150", "30");
       t.Show("Soil", "Arsenic");
       t.AddALeadSampleInTheEditor();
       // Right after Submit, before another data name is chosen.
       ExpectBounds(AnalystSettingsTest::Boundary(), {105, 2100, 205, 600});
     },
     {{"Soil", "Arsenic", {100, 300, 200, 320}, "100", "60"},
      {"Soil", "Lead", {105, 2100, 205, 600}, "150", "30"}},
     BoundaryRows("2100", "100", "600", "200", true),
     {{"1", "1000", "200", "2"}, {"2", "150", "30", "12"}},
     {}},
    {"EditingTheSamplesUnderAnAppliedBoundary",
     [](AnalystSettingsTest &t) {
       t.TypeAndApplyTheBoundary("100", "500", "200", "510");
       t.AddALeadSampleInTheEditor();
       ExpectBounds(AnalystSettingsTest::Boundary(), {100, 500, 200, 510});
     },
     {{"Soil", "Arsenic", {100, 500, 200, 510}, "200", "155"},
      {"Soil", "Lead", {100, 500, 200, 510}, "200", "155"}},
     BoundaryRows("500", "100", "510", "200", false),
     {{"1", "200", "155", "2"}, {"2", "200", "155", "2"}},
     {}},
    {"ABoundaryEqualToTheExtentOfAllSamples",
     [](AnalystSettingsTest &t) { t.TypeAndApplyTheBoundary("100", "1167.2", "200", "495.4"); },
     {{"Soil", "Arsenic", {100, 1167.2, 200, 495.4}, "533.6", "147.7"},
      {"Soil", "Lead", {100, 1167.2, 200, 495.4}, "533.6", "147.7"}},
     BoundaryRows("1167.2", "100", "495.4", "200", false),
     {{"1", "533.6", "147.7", "2"}, {"2", "533.6", "147.7", "2"}},
     {}},
    // Lead's search is half the stored map's extent, and the analyst chose the simple grid
    // design for Lead; the map is recalled and the project saved while it is shown.
    {"RecallingAStoredResult",
     [](AnalystSettingsTest &t) {
       t.StoreArsenicsMap("Krig1");
       t.Show("Soil", "Lead");
       t.TypeTheSearch("100", "60");
       t.ChooseTheDesign("Simple Grid");
       t.Show("Results Gallery", "Krig1");
       // Drawn on its own stored extent.
       ExpectBounds(AnalystSettingsTest::Boundary(), {100, 300, 200, 320});
     },
     {{"Soil", "Arsenic", {100, 300, 200, 320}, "100", "60"},
      {"Soil", "Lead", {105, 405, 205, 265}, "100", "60"}},
     kAllSamples,
     {{"1", "533.6", "147.7", "2"}, {"2", "100", "60", "12"}},
     {{"SELECT [Value] FROM [Sample Designs] WHERE [TableIndexer] = 1", {{"19"}}},
      {"SELECT [Name] FROM [Layer Names] WHERE [Current] <> 0", {{"All"}}},
      // The sample grid starts at the corner of the boundary the project keeps, that of all the
      // samples: neither at Lead's samples, the last data shown, nor at the stored map's extent.
      {"SELECT [Value] FROM [Sample Grid Definition] WHERE [TableIndexer] <= 2 ORDER BY [TableIndexer]",
       {{"100"}, {"200"}}}},
     19},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnalystSettingsTest, testing::ValuesIn(kAnalystCases),
                         [](const testing::TestParamInfo<AnalystCase> &info) { return info.param.what; });

// ---- The picture of a data set, drawn as the plot window draws it ----

// Soil samples on the site and five background samples of a reference area some 300 to
// their east: Arsenic in soil spans 100..300 by 200..320, in the background 605..745 by
// 200..320.
const char *const kReferenceAreaSamples = "Arsenic,7440-38-2,100,200,0,14.3,1,SO,1/15/2023\n"
                                          "Arsenic,7440-38-2,300,320,0,26.7,1,SO,1/15/2023\n"
                                          "Arsenic,7440-38-2,200,260,0,8.1,1,SO,1/15/2023\n"
                                          "Arsenic,7440-38-2,100,320,0,19.0,1,SO,1/15/2023\n"
                                          "Arsenic,7440-38-2,605,200,0,3.1,1,Background,3/1/2023\n"
                                          "Arsenic,7440-38-2,745,320,0,4.4,1,Background,3/1/2023\n"
                                          "Arsenic,7440-38-2,660,250,0,2.9,1,Background,3/1/2023\n"
                                          "Arsenic,7440-38-2,700,300,0,5.2,1,Background,3/1/2023\n"
                                          "Arsenic,7440-38-2,630,280,0,3.8,1,Background,3/1/2023\n";

class SampleMapOfAProjectTest : public AnalystSettingsTest {
protected:
  void SetUp() override {
    AnalystSettingsTest::SetUp();
    previousMain = plot::DrawMainWindow();
    previousPlot = plot::DrawPlotWindow();
    window.fillers = &fillers;
    plot::SetDrawWindows(&mainWindow, &window);
  }
  void TearDown() override {
    plot::SetDrawWindows(previousMain, previousPlot);
    AnalystSettingsTest::TearDown();
  }
  // Plot my data of the data name shown: the samples' inclusion worked out, then the picture.
  std::shared_ptr<clsMapStructure> PlotMyData() {
    glPictureContent = 1;
    clsErrorReport errors;
    model::ProgramPictureProducers(kova::CurrentSession()).DevelopDataPlotMap(errors);
    EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
    plot::MasterGraphControl(&window, window.canvas, &mainWindow.statusBar, nullptr, true);
    EXPECT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
    return plot::CurrentMapDescription();
  }
  // The stored result shown (the data name chosen in the results gallery) drawn.
  std::shared_ptr<clsMapStructure> DrawTheStoredResult() {
    glPictureContent = 41;
    plot::MasterGraphControl(&window, window.canvas, &mainWindow.statusBar, nullptr, true);
    EXPECT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
    return plot::CurrentMapDescription();
  }
  static void ExpectPlotRange(const clsMapStructure &map, const Bounds &range) {
    ExpectBounds({map.HorizontalPlotMinimum, map.HorizontalPlotMaximum, map.VerticalPlotMinimum,
                  map.VerticalPlotMaximum},
                 range);
  }
  // Every table of the project file.
  std::vector<std::string> StoredTables() {
    auto db = projecttest::OpenFile(path);
    std::vector<std::string> content = projecttest::Content(*db);
    db->Close();
    return content;
  }
  // The include flag of the current samples at a place.
  static bool IncludedAt(double easting, double northing) {
    const CurrentAnalyteData &a = kova::CurrentSession().Analyte();
    for (size_t i = 1; i < a.sampleEastings.size(); ++i)
      if (a.sampleEastings[i] == easting && a.sampleNorthings[i] == northing)
        return a.dataIncluded.at(i);
    ADD_FAILURE() << "no sample at " << easting << ", " << northing;
    return false;
  }
  QString Status() const { return mainWindow.panels[1]->text(); }

  FakePlotWindow window;
  FakeMainWindow mainWindow;
  PlotWindowForFillersFake fillers;
  plot::MainWindowSeam *previousMain = nullptr;
  plot::PlotWindowSeam *previousPlot = nullptr;
};

TEST_F(SampleMapOfAProjectTest, AReferenceAreaBesideTheAppliedBoundaryIsDrawnOnItsOwnExtent) {
  CloseProject();
  path = MakeClosedProjectWithData("reference.kvd", kReferenceAreaSamples);
  OpenProject(path);
  TypeTheBoundary("90", "320", "190", "330");
  SaveCloseAndReopen(path);
  const std::vector<std::string> stored = StoredTables();
  // The sample grid starts at the corner of the boundary applied, from the first save on.
  for (const char *row : {"Sample Grid Definition: 1|XBegin|90|", "Sample Grid Definition: 2|YBegin|190|"})
    EXPECT_NE(std::find(stored.begin(), stored.end(), row), stored.end()) << row;
  std::shared_ptr<clsMapStructure> map = PlotMyData();
  ExpectPlotRange(*map, {90, 320, 190, 330});
  EXPECT_EQ(Status(), "") << "the soil lies on the site";

  Show("Background", "Arsenic");
  map = PlotMyData();
  ExpectPlotRange(*map, {605, 745, 200, 320});
  EXPECT_EQ(map->NumberOfData(), 5);
  EXPECT_EQ(Status().toStdString(), plot::kDrawnOnTheSamplesOwnExtent);
  // The boundary stays the analyst's: the boxes, the layers and what a save stores.
  ExpectBounds(Boundary(), {90, 320, 190, 330});
  EXPECT_EQ(Box(23, "txtMaxEastingExtent"), "320");
  ExpectBounds(siteboundarytest::BoundsOf(*kova::CurrentSession().Records().layers->SiteBoundary()),
               {90, 320, 190, 330});
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(StoredTables(), stored);

  Show("Soil", "Arsenic");
  map = PlotMyData();
  ExpectPlotRange(*map, {90, 320, 190, 330});
  EXPECT_EQ(Status(), "");
}

// The data maps of the reference area and of the soil stored in the results gallery are
// recalled on the frames they were drawn on: the reference area's on its samples' own extent,
// saying so, the soil's on the applied boundary; also after a reopen. Recalling them leaves
// nothing to save, and a save then changes no table.
TEST_F(SampleMapOfAProjectTest, AStoredMapOfAReferenceAreaIsRecalledOnItsOwnExtent) {
  CloseProject();
  path = MakeClosedProjectWithData("reference.kvd", kReferenceAreaSamples);
  OpenProject(path);
  TypeTheBoundary("90", "320", "190", "330");
  Show("Background", "Arsenic");
  ExpectPlotRange(*PlotMyData(), {605, 745, 200, 320});
  ASSERT_NO_FATAL_FAILURE(StoreThePicture("BgAs"));
  Show("Soil", "Arsenic");
  ExpectPlotRange(*PlotMyData(), {90, 320, 190, 330});
  ASSERT_NO_FATAL_FAILURE(StoreThePicture("SoilAs"));
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const std::vector<std::string> stored = StoredTables();

  for (const char *when : {"in the session", "reopened"}) {
    SCOPED_TRACE(when);
    Show("Results Gallery", "BgAs");
    std::shared_ptr<clsMapStructure> map = DrawTheStoredResult();
    ExpectPlotRange(*map, {605, 745, 200, 320});
    EXPECT_EQ(map->NumberOfData(), 5);
    EXPECT_EQ(Status().toStdString(), plot::kDrawnOnTheSamplesOwnExtent);
    Show("Results Gallery", "SoilAs");
    map = DrawTheStoredResult();
    ExpectPlotRange(*map, {90, 320, 190, 330});
    EXPECT_EQ(map->NumberOfData(), 4);
    EXPECT_EQ(Status(), "") << "the soil lies on the site";
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    EXPECT_EQ(StoredTables(), stored);
    SaveCloseAndReopen(path);
  }
}

// After Submit the picture shows the samples submitted: on a boundary that follows the
// samples, over the new one too; on the analyst's boundary, which stays, the new sample
// outside it is left out.
TEST_F(SampleMapOfAProjectTest, AfterSubmitThePictureShowsTheSamplesSubmitted) {
  Show("Soil", "Lead");
  ExpectPlotRange(*PlotMyData(), {105, 405, 205, 265});
  AddALeadSampleInTheEditor();
  std::shared_ptr<clsMapStructure> map = PlotMyData();
  ExpectPlotRange(*map, {105, 2100, 205, 600});
  EXPECT_EQ(map->NumberOfData(), 3);
  EXPECT_TRUE(IncludedAt(2100, 600));

  TypeAndApplyTheBoundary("100", "500", "200", "510");
  siteboundarytest::SubmitInTheDataEditor(
      "UPDATE [Temporary Selected Data] SET [Easting] = 2200, [Northing] = 700 WHERE [Easting] = 2100");
  ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  map = PlotMyData();
  ExpectPlotRange(*map, {100, 500, 200, 510});
  ExpectBounds(Boundary(), {100, 500, 200, 510});
  EXPECT_FALSE(IncludedAt(2200, 700)) << "outside the analyst's boundary";
  EXPECT_TRUE(IncludedAt(405, 265));
}

// The writes of one save to fail in turn, found by the steps of the save they belong to: every
// write from the boundary (the save's first table) to the layer designs and the sample design,
// every write of the search settings, and a spread of the others, the last one included. A save
// writes the rows that differ from what the working copy holds: the writes are counted on the
// save the failing saves make, from the same state, taken back after.
std::vector<long> FailurePointsOfASave(dao::Database &db, long &writes) {
  struct Marks : kova::Feedback {
    void SetText(const std::string &text) override { at[text] = dao::testing::WritesSinceArmed(); }
    std::map<std::string, long> at;
  } marks;
  db.RunWithUndoInMemory([&] {
    const kova::DatabaseTransaction trial;
    dao::testing::FailNthWrite(1000000000L);
    modGlobalizedRoutines::UpdateAllSettings(db, &marks, 0);
    writes = dao::testing::WritesSinceArmed();
    dao::testing::FailNthWrite(0);
  });
  const long designs = marks.at.at("Updating Number Formats . . .");
  const long radii = marks.at.at("Updating Geospatial Parameters . . .");
  const long legends = marks.at.at("Updating Legend Parameters. . .");
  EXPECT_LT(designs, radii);
  EXPECT_LT(radii, legends);
  std::vector<long> points;
  for (long w = 1; w <= writes; ++w)
    if (w <= designs || (w > radii && w <= legends) || w % 500 == 0 || w == writes)
      points.push_back(w);
  return points;
}

// A save that fails at any of its writes, once or from then on, leaves the working copy as the
// last save left it: the boundary and its record, the radii and theirs, the sample design and
// the current layer design, and the layout of a file written before the radii were told apart.
// A save without a failure stores them.
// A suite of its own, so that this long loop runs beside the other tests.
class SiteBoundaryDefaultsSaveProbe : public SiteBoundaryDefaultsTest {};

TEST_F(SiteBoundaryDefaultsSaveProbe, EveryFailedWriteOfASaveKeepsWhatTheProjectRecorded) {
  ChooseDataName("Lead");
  AnalystSettingsTest::TypeTheSearch("100", "60");
  ChooseDataName("Arsenic");
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  // As a file of an older release holds it.
  db.Execute("ALTER TABLE [Geospatial Parameters] DROP COLUMN [Default Search Radii]");
  db.Execute("DELETE FROM [Site Boundary] WHERE [TableIndexer] = 7");
  const std::vector<std::string> older = projecttest::Content(db);
  TypeTheBoundary("100", "500", "200", "510");
  long writes = 0;
  const std::vector<long> points = FailurePointsOfASave(db, writes);
  ASSERT_EQ(projecttest::Content(db), older) << "the count's save was not taken back";
  for (const kova::test::FaultMode mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent})
    for (const long failAt : points) {
      kova::test::FaultProbe probe{mode, failAt};
      bool raised = false;
      probe.Arm();
      try {
        modGlobalizedRoutines::UpdateAllSettings(db, nullptr, 0);
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      EXPECT_TRUE(probe.reached) << probe.What() << " of " << writes;
      EXPECT_TRUE(raised) << probe.What();
      EXPECT_EQ(projecttest::Content(db), older) << probe.What();
    }
  modGlobalizedRoutines::UpdateAllSettings(db, nullptr, 0);
  EXPECT_EQ(projecttest::Rows(db,
                              "SELECT [TableIndexer], [Radius], [NorthSouthSearchRadius], [Default Search "
                              "Radii] FROM [Geospatial Parameters] WHERE [TableIndexer] <= 2 ORDER BY 1"),
            (Table{{"1", "200", "155", "2"}, {"2", "100", "60", "12"}}));
  EXPECT_EQ(projecttest::Rows(db, "SELECT COUNT(*) FROM [Site Boundary]"), (Table{{"6"}}));
}

} // namespace
