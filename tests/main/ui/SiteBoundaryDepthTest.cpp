// A site boundary that follows the samples follows their depths too: after a Submit of the
// data editor, a deletion in it or an import that changes the depths of the samples, the
// stored "Site Boundary" spans the new depths and the samples are retrieved in three
// dimensions (or in two, once no depth differs); the project saved and opened again holds the
// same. A boundary the analyst set stays as it is. The renewal is one with the change of the
// samples: a failed write changes nothing and is told.
#include <gtest/gtest.h>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/project/ImportNewData.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"
#include "tests/main/ui/project/AppendWindowsAnswered.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace modGlobalVariables;

namespace {

using Table = std::vector<std::vector<std::string>>;
using siteboundarytest::kSamples;
using DefaultRadii = clsGeospatialParameters::DefaultRadii;

// The rows "Site Boundary" holds over every sample of siteboundarytest::kSamples (easting
// 100..1167.2, northing 200..495.4) between the two depths.
Table AllSamplesBetween(const char *top, const char *bottom, bool followsTheSamples = true) {
  Table rows = {{"Easting Maximum", "1167.2"}, {"Easting Minimum", "100"},   {"Northing Maximum", "495.4"},
                {"Northing Minimum", "200"},   {"Vertical Maximum", bottom}, {"Vertical Minimum", top}};
  if (followsTheSamples)
    rows.push_back({"Follows The Samples", "1"});
  return rows;
}

class SiteBoundaryDepthTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    path = MakeClosedProjectWithData("depths.kvd", kSamples);
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(StoredInTheSession(), AllSamplesBetween("0", "0"));
    ASSERT_FALSE(kova::CurrentSession().Settings().threeDFramework);
  }
  static dao::Database &Db() { return *kova::CurrentSession().ProjectDatabase(); }
  // "Site Boundary" as the open project's working copy holds it.
  static Table StoredInTheSession() {
    return projecttest::Rows(Db(),
                             "SELECT [Description], [Value] FROM [Site Boundary] ORDER BY [TableIndexer]");
  }
  // Whether the retrieval of a contaminant's samples takes them in three dimensions.
  static bool RetrievedIn3D(const char *name) {
    const auto &names = kova::CurrentSession().Contaminants().names;
    const long n = std::find(names.begin(), names.end(), name) - names.begin();
    const modDatabaseOperations::AnalyteRetrievalResult result =
        modDatabaseOperations::CurrentAnalyteRetrieval().Run(
            modDatabaseOperations::OpenProjectRetrievalRequest(kova::CurrentSession(), n),
            kova::NoFeedback());
    EXPECT_TRUE(result.Retrieved()) << name;
    return result.dataAre3D;
  }
  static void ShowArsenicInTheSoil() {
    auto &frame = frmTheMainForm::DefaultInstance();
    const int position = frame.AnalyteComboBox->findText("Arsenic");
    ASSERT_GE(position, 0);
    frame.AnalyteComboBox->SetListIndex(position);
  }
  void ExpectAfterReopening(const Table &boundary, bool arsenicIn3D) {
    SaveCloseAndReopen(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(StoredInTheSession(), boundary);
    EXPECT_EQ(RetrievedIn3D("Arsenic"), arsenicIn3D);
    EXPECT_FALSE(RetrievedIn3D("Lead")) << "Lead's samples all lie at one depth";
  }
  // Arsenic's samples deepened (kArsenicDeeper), the project saved and closed, and `statement` run
  // on its file.
  void SaveWithArsenicDeeperAndChangeTheFile(const std::string &statement);
  std::string path;
};

// Arsenic's two samples at easting 300 taken to 1.5 m in the data editor.
const char *const kArsenicDeeper = "UPDATE [Temporary Selected Data] SET [Depth] = 1.5 WHERE [Easting] = 300";

void SiteBoundaryDepthTest::SaveWithArsenicDeeperAndChangeTheFile(const std::string &statement) {
  ShowArsenicInTheSoil();
  siteboundarytest::SubmitInTheDataEditor(kArsenicDeeper);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, false);
  file->Execute(statement);
  file->Close();
}

// Each change of the samples, in turn, with the depths of every sample it leaves: the
// boundary and the retrieval of Arsenic (whose soil samples are deepened, partly made
// shallower, then deleted down to the one on the surface) follow them, and the project saved
// and opened again (and saved once more) holds the same.
TEST_F(SiteBoundaryDepthTest, AFollowingBoundarySpansTheDepthsOfTheSamplesAfterEachChange) {
  const struct {
    const char *what;
    std::string statement;
    Table boundary;
    bool arsenicIn3D;
    bool reopened; // saved, closed and opened again afterwards
  } cases[] = {
      {"two samples made deeper", kArsenicDeeper, AllSamplesBetween("0", "1.5"), true, false},
      {"the two at northing 320 made shallower",
       "UPDATE [Temporary Selected Data] SET [Depth] = 0.5 WHERE [Northing] = 320",
       AllSamplesBetween("0", "1.5"), true, false},
      {"the deepest deleted", "DELETE FROM [Temporary Selected Data] WHERE [Depth] = 1.5",
       AllSamplesBetween("0", "0.5"), true, true},
      {"the deeper ones deleted", "DELETE FROM [Temporary Selected Data] WHERE [Depth] > 0",
       AllSamplesBetween("0", "0"), false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ShowArsenicInTheSoil();
    responder.clear();
    siteboundarytest::SubmitInTheDataEditor(c.statement);
    for (const QString &told : responder.promptTexts())
      EXPECT_TRUE(told.startsWith("Some of your data in this file are below your current layering scheme"))
          << told.toStdString() << " (the layering \"All\" is on the surface)";
    EXPECT_EQ(StoredInTheSession(), c.boundary);
    EXPECT_EQ(kova::CurrentSession().Settings().threeDFramework, c.boundary[4][1] != "0");
    EXPECT_EQ(kova::CurrentSession().Settings().dataAre3D, c.arsenicIn3D) << "Arsenic is shown";
    EXPECT_EQ(RetrievedIn3D("Arsenic"), c.arsenicIn3D);
    if (c.reopened) {
      ExpectAfterReopening(c.boundary, c.arsenicIn3D);
      ExpectAfterReopening(c.boundary, c.arsenicIn3D);
    }
  }
}

// Tools > Import New Data with a Lead sample at 2 m: the project loaded again spans it.
TEST_F(SiteBoundaryDepthTest, AnImportOfDeeperSamplesMakesTheFollowingBoundarySpanThem) {
  const std::string more =
      datatest::WriteFile("deeper.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                        "Lead,7439-92-1,200,300,2,30,1,SO,1/20/2023\n");
  AppendWindowsAnswered windows(more);
  modGlobalizedRoutines::ImportNewData();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(StoredInTheSession(), AllSamplesBetween("0", "2"));
  EXPECT_TRUE(kova::CurrentSession().Settings().threeDFramework);
  EXPECT_TRUE(RetrievedIn3D("Lead"));
  EXPECT_FALSE(RetrievedIn3D("Arsenic"));
  SaveCloseAndReopen(path);
  EXPECT_EQ(StoredInTheSession(), AllSamplesBetween("0", "2"));
  EXPECT_TRUE(RetrievedIn3D("Lead"));
}

// The analyst's boundary keeps its limits, the surface among them, whatever the samples do.
TEST_F(SiteBoundaryDepthTest, ABoundaryTheAnalystSetStaysWhenTheSamplesGoDeeper) {
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  site->ctlAs<QLineEdit>("txtMinEastingExtent")->setText("50");
  site->ctlAs<QLineEdit>("txtMaxEastingExtent")->setText("1200");
  site->ctlAs<QLineEdit>("txtMinNorthingExtent")->setText("150");
  site->ctlAs<QLineEdit>("txtMaxNorthingExtent")->setText("500");
  site->cmdApplyExtents_Click();
  ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  const Table theAnalysts = {{"Easting Maximum", "1200"}, {"Easting Minimum", "50"},
                             {"Northing Maximum", "500"}, {"Northing Minimum", "150"},
                             {"Vertical Maximum", "0"},   {"Vertical Minimum", "0"}};
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(StoredInTheSession(), theAnalysts);
  ShowArsenicInTheSoil();
  siteboundarytest::SubmitInTheDataEditor(kArsenicDeeper);
  EXPECT_EQ(StoredInTheSession(), theAnalysts);
  EXPECT_FALSE(kova::CurrentSession().Settings().threeDFramework);
  const std::string more =
      datatest::WriteFile("deeper.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                        "Lead,7439-92-1,200,300,2,30,1,SO,1/20/2023\n");
  AppendWindowsAnswered windows(more);
  modGlobalizedRoutines::ImportNewData();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(StoredInTheSession(), theAnalysts);
  EXPECT_FALSE(kova::CurrentSession().Settings().threeDFramework);
}

// Keys typed into a box, as the analyst types them over its text.
void Type(QLineEdit &box, const QString &text) {
  box.selectAll();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
  }
}

QString VerticalRadiusShown() {
  return gcolStepForms->Item(13)->ctlAs<QLineEdit>("SearchParametersTextBox", 2)->text();
}

// The default vertical search radius follows the depths of a boundary that follows the samples,
// as a project imported with those depths is given it: Arsenic's two samples taken to 1.5 m
// make one layer of 1.1 x 1.5 = 1.65 m over the data, estimated at its middle, so the radius
// is half its thickness plus the 0.825 m to its top, 1.65; taken on to 3 m, 3.3. The vertical
// radius the analyst typed (Arsenic's) stays, and makes that radius alone Arsenic's own. Saved and
// opened again, twice, the project holds the same; with the deeper samples deleted the
// default is 0 again.
TEST_F(SiteBoundaryDepthTest, TheDefaultVerticalSearchRadiusFollowsTheDepthsOfTheBoundary) {
  const auto &names = kova::CurrentSession().Contaminants().names;
  const auto row = [&](const char *name) {
    return std::to_string(std::find(names.begin(), names.end(), name) - names.begin());
  };
  const auto settingsOf = [&](const char *name) {
    return kova::CurrentSession().Records().geospatialParameters->Item(row(name));
  };
  const auto show = [](const char *name) {
    auto &frame = frmTheMainForm::DefaultInstance();
    const int position = frame.AnalyteComboBox->findText(name);
    ASSERT_GE(position, 0) << name;
    frame.AnalyteComboBox->SetListIndex(position);
  };
  ASSERT_EQ(settingsOf("Arsenic")->VerticalSearchRadius(), 0) << "the samples lie on the surface";
  ShowArsenicInTheSoil();
  responder.clear();
  siteboundarytest::SubmitInTheDataEditor(kArsenicDeeper);
  ASSERT_EQ(StoredInTheSession(), AllSamplesBetween("0", "1.5"));
  EXPECT_EQ(settingsOf("Arsenic")->VerticalSearchRadius(), 1.65);
  EXPECT_EQ(VerticalRadiusShown().toStdString(), "1.65");
  EXPECT_EQ(settingsOf("Lead")->VerticalSearchRadius(), 1.65);
  Type(*gcolStepForms->Item(13)->ctlAs<QLineEdit>("SearchParametersTextBox", 2), "4");
  show("Lead");
  ASSERT_EQ(settingsOf("Arsenic")->SearchRadiiDefaults(), DefaultRadii::Horizontal)
      << "a typed vertical radius is the analyst's, the horizontal ones stay the defaults";
  ASSERT_EQ(settingsOf("Arsenic")->VerticalSearchRadius(), 4);
  ASSERT_EQ(settingsOf("Lead")->SearchRadiiDefaults(), DefaultRadii::All);
  ShowArsenicInTheSoil();
  siteboundarytest::SubmitInTheDataEditor(
      "UPDATE [Temporary Selected Data] SET [Depth] = 3 WHERE [Depth] = 1.5");
  ASSERT_EQ(StoredInTheSession(), AllSamplesBetween("0", "3"));
  const auto expect = [&](const char *when, const char *leads) {
    SCOPED_TRACE(when);
    EXPECT_EQ(settingsOf("Arsenic")->VerticalSearchRadius(), 4);
    EXPECT_EQ(VerticalRadiusShown().toStdString(), "4") << "Arsenic is shown";
    EXPECT_EQ(settingsOf("Lead")->VerticalSearchRadius(), std::stod(leads));
    show("Lead");
    EXPECT_EQ(VerticalRadiusShown().toStdString(), leads);
    ShowArsenicInTheSoil();
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    auto file = projecttest::OpenFile(path);
    EXPECT_EQ(
        projecttest::Rows(*file, "SELECT [TableIndexer], [VerticalSearchRadius], [Default Search Radii] "
                                 "FROM [Geospatial Parameters] WHERE [TableIndexer] IN (" +
                                     row("Arsenic") + ", " + row("Lead") + ") ORDER BY 1"),
        (Table{{row("Arsenic"), "4", "1"}, {row("Lead"), leads, "2"}}));
    file->Close();
  };
  expect("after the Submit", "3.3");
  for (int reopened = 1; reopened <= 2; ++reopened) {
    SaveCloseAndReopen(path);
    ShowArsenicInTheSoil();
    expect("opened again", "3.3");
  }
  siteboundarytest::SubmitInTheDataEditor("DELETE FROM [Temporary Selected Data] WHERE [Depth] > 0");
  ASSERT_EQ(StoredInTheSession(), AllSamplesBetween("0", "0"));
  expect("back on the surface", "0");
}

// A project saved while its default vertical radius (all three radii the defaults) stayed 0 over
// a boundary 0 to 1.5 m deep is opened with the default over that boundary, 1.65 (as above), in
// the session and the search step.
TEST_F(SiteBoundaryDepthTest, AProjectSavedWithAFlatDefaultOverDeeperSamplesOpensWithTheDefaultOverThem) {
  ASSERT_NO_FATAL_FAILURE(
      SaveWithArsenicDeeperAndChangeTheFile("UPDATE [Geospatial Parameters] SET [VerticalSearchRadius] = 0"));
  {
    auto file = projecttest::OpenFile(path);
    ASSERT_EQ(projecttest::Rows(*file, "SELECT DISTINCT [VerticalSearchRadius], [Default Search Radii] FROM "
                                       "[Geospatial Parameters]"),
              (Table{{"0", "2"}}));
    file->Close();
  }
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ShowArsenicInTheSoil();
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("1")->VerticalSearchRadius(), 1.65);
  EXPECT_EQ(VerticalRadiusShown().toStdString(), "1.65");
}

// A file whose "Default Search Radii" holds 1 took the two horizontal radii alone as the
// defaults: its vertical radius, 2 here over samples on the surface (whose default is 0), is
// the analyst's. It is opened, shown, saved and opened again with 2 and the same reach, and a
// mere open leaves nothing to save.
TEST_F(SiteBoundaryDepthTest, AVerticalRadiusOfAFileWhoseDefaultsWereTheHorizontalRadiiStays) {
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  const std::string stored =
      "SELECT DISTINCT [Radius], [NorthSouthSearchRadius], [VerticalSearchRadius], [Default Search Radii] "
      "FROM [Geospatial Parameters]";
  Table horizontalDefaults;
  {
    auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, false);
    file->Execute(
        "UPDATE [Geospatial Parameters] SET [VerticalSearchRadius] = 2, [Default Search Radii] = 1");
    horizontalDefaults = projecttest::Rows(*file, stored);
    file->Close();
  }
  ASSERT_EQ(horizontalDefaults.size(), 1u);
  ASSERT_EQ(horizontalDefaults[0][2], "2");
  for (int opened = 1; opened <= 3; ++opened) {
    SCOPED_TRACE(opened);
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ShowArsenicInTheSoil();
    const auto &names = kova::CurrentSession().Contaminants().names;
    const auto &arsenic = *kova::CurrentSession().Records().geospatialParameters->Item(
        std::to_string(std::find(names.begin(), names.end(), "Arsenic") - names.begin()));
    EXPECT_EQ(arsenic.VerticalSearchRadius(), 2);
    EXPECT_EQ(arsenic.SearchRadiiDefaults(), DefaultRadii::Horizontal);
    EXPECT_EQ(VerticalRadiusShown().toStdString(), "2");
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    CloseProject();
    auto file = projecttest::OpenFile(path);
    EXPECT_EQ(projecttest::Rows(*file, stored), horizontalDefaults);
    file->Close();
  }
}

// Arsenic's major radius typed, 150, on the surface: that radius alone is the analyst's. The minor
// radius and the vertical one (the disabled 0 of a flat site) keep following the samples: the data
// editor takes Arsenic's samples at easting 300 to 1.5 m and the one at (300, 320) to northing 400,
// and Arsenic's minor radius becomes half of 400 - 200, 100, and its vertical one 1.65 (the layer
// laid over 0..1.5 m, as above). The estimate with the defaults is not refused; saved, reopened
// and saved again, the file holds 150 as the analyst's and the defaults over all samples, half of
// 495.4 - 200 and 1.65, as the defaults (8 + 2 + 4).
TEST_F(SiteBoundaryDepthTest, ATypedHorizontalRadiusLeavesTheOtherRadiiFollowingTheSamples) {
  const auto &names = kova::CurrentSession().Contaminants().names;
  const std::string arsenic =
      std::to_string(std::find(names.begin(), names.end(), "Arsenic") - names.begin());
  const auto settings = [&] { return kova::CurrentSession().Records().geospatialParameters->Item(arsenic); };
  auto &frame = frmTheMainForm::DefaultInstance();
  ShowArsenicInTheSoil();
  ASSERT_EQ(settings()->SearchRadiusAlongMinorAxis(), 60);
  Type(*gcolStepForms->Item(13)->ctlAs<QLineEdit>("SearchParametersTextBox", 0), "150");
  frame.AnalyteComboBox->SetListIndex(frame.AnalyteComboBox->findText("Lead"));
  EXPECT_EQ(long(settings()->SearchRadiiDefaults()),
            long(DefaultRadii::Minor) | long(DefaultRadii::Vertical));
  ShowArsenicInTheSoil();
  siteboundarytest::SubmitInTheDataEditor(kArsenicDeeper);
  siteboundarytest::SubmitInTheDataEditor(
      "UPDATE [Temporary Selected Data] SET [Northing] = 400 WHERE [Easting] = 300 AND [Northing] = 320");
  const auto expectTheRadii = [&](const char *when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(settings()->SearchRadiusAlongMajorAxis(), 150);
    EXPECT_EQ(settings()->SearchRadiusAlongMinorAxis(), 100);
    EXPECT_EQ(settings()->VerticalSearchRadius(), 1.65);
    EXPECT_EQ(VerticalRadiusShown().toStdString(), "1.65");
    auto file = projecttest::OpenFile(path);
    EXPECT_EQ(projecttest::Rows(*file, "SELECT [Radius], [NorthSouthSearchRadius], [VerticalSearchRadius], "
                                       "[Default Search Radii] FROM [Geospatial Parameters] WHERE "
                                       "[TableIndexer] = " +
                                           arsenic),
              (Table{{"150", "147.7", "1.65", "14"}}));
    file->Close();
  };
  const int interpolate = frame.cmbInterviewComboBox->findText("Interpolate my data");
  ASSERT_GE(interpolate, 0);
  frame.cmbInterviewComboBox->SetListIndex(interpolate);
  responder.clear();
  frame.ControlPanel().CheckForm(8);
  EXPECT_TRUE(gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  expectTheRadii("saved");
  SaveCloseAndReopen(path);
  ShowArsenicInTheSoil();
  EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  expectTheRadii("reopened and saved");
}

// A file whose vertical radius, 0 over samples on the surface, is held as the analyst's ("Default
// Search Radii" 1, the horizontal radii alone following) while its samples now lie down to 1.5 m:
// the 0, which the estimate refuses over them, was no choice. It opens with the default over them,
// 1.65, and saves it as a default (2); opened again, it holds nothing to save.
TEST_F(SiteBoundaryDepthTest, AFlatVerticalZeroHeldAsTheAnalystsFollowsDeeperSamplesWhenOpened) {
  ASSERT_NO_FATAL_FAILURE(SaveWithArsenicDeeperAndChangeTheFile(
      "UPDATE [Geospatial Parameters] SET [VerticalSearchRadius] = 0, [Default Search Radii] = 1"));
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ShowArsenicInTheSoil();
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("1")->VerticalSearchRadius(), 1.65);
  EXPECT_EQ(VerticalRadiusShown().toStdString(), "1.65");
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  {
    auto file = projecttest::OpenFile(path);
    EXPECT_EQ(projecttest::Rows(*file, "SELECT DISTINCT [VerticalSearchRadius], [Default Search Radii] FROM "
                                       "[Geospatial Parameters] WHERE [TableIndexer] <= 2"),
              (Table{{"1.65", "2"}}));
    file->Close();
  }
  OpenProject(path);
  ShowArsenicInTheSoil();
  EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
}

// Every write of a Submit that deepens Arsenic failed in turn, alone and with every write after
// it: the samples, the stored boundary and what the session retrieves change together or not
// at all, and a failure is told.
TEST_F(SiteBoundaryDepthTest, EachFailedWriteOfTheSubmitKeepsTheSamplesAndTheBoundaryAsTheyWere) {
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 400, [&](kova::test::FaultProbe &probe) {
      const bool threeDBefore = kova::CurrentSession().Settings().threeDFramework;
      class Deepening : public siteboundarytest::EditorSubmitting {
      public:
        explicit Deepening(kova::test::FaultProbe &p) : EditorSubmitting(kArsenicDeeper), mProbe(p) {}
        bool ShowEditor(datawindows::DataEditorSetup &setup) override {
          if (!EditorSubmitting::ShowEditor(setup))
            return false;
          mProbe.Arm();
          return true;
        }

      private:
        kova::test::FaultProbe &mProbe;
      } editor(probe);
      ShowArsenicInTheSoil();
      // The project before the command: a refused Submit leaves it so, without the editor's
      // scratch table or the edit it held.
      const std::vector<std::string> before = projecttest::Content(Db());
      responder.clear();
      datawindows::DataManagementWindows *previous = datawindows::SetDataManagementWindows(&editor);
      // The step panel's refresh after the change stores the settings it holds, which may meet
      // the failure on its own.
      bool refreshFailed = false;
      try {
        frmTheMainForm::DefaultInstance().RunCommand("mnuEditData");
      } catch (const std::exception &) {
        refreshFailed = true;
      }
      datawindows::SetDataManagementWindows(previous);
      probe.Disarm();
      const bool deepened =
          projecttest::Rows(Db(), "SELECT COUNT(*) FROM [Selected Data] WHERE [Depth] = 1.5") == Table{{"2"}};
      if (deepened) {
        EXPECT_EQ(StoredInTheSession(), AllSamplesBetween("0", "1.5")) << probe.What();
        EXPECT_TRUE(kova::CurrentSession().Settings().threeDFramework) << probe.What();
      } else {
        EXPECT_FALSE(refreshFailed) << probe.What();
        EXPECT_TRUE(probe.reached);
        EXPECT_EQ(projecttest::Content(Db()), before) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Settings().threeDFramework, threeDBefore) << probe.What();
        ASSERT_FALSE(responder.promptTexts().empty()) << probe.What();
        EXPECT_TRUE(responder.promptTexts().back().startsWith("An error (")) << probe.What();
      }
      // The next run starts from the samples on the surface again.
      Db().Execute("UPDATE [Selected Data] SET [Depth] = 0");
      const clsDataSpatialExtent surface =
          modDatabaseOperations::AllSamplesExtent(Db(), kova::CurrentSession().DataColumns().primary);
      modDatabaseOperations::WriteSiteBoundary(Db(), surface, true);
      modDatabaseOperations::TakeTheRenewedSiteBoundary(kova::CurrentSession(), surface);
      ASSERT_EQ(StoredInTheSession(), AllSamplesBetween("0", "0"));
    });
    EXPECT_GT(failures, 3) << kova::test::NameOf(mode);
  }
}

} // namespace
