/*
 * Runs the main form's statistics commands against fakes and checks what reaches them and what is
 * left behind in the session. The fixture fills the program-wide session with a small project,
 * puts its fakes in place of the report services, modelling core, risk library, picture dispatcher
 * and Statistics maker, and takes them out again afterwards. A test then sets picture, contaminant
 * and samples, runs a command by its menu name and reads the recorded calls. The fakes write into
 * one shared log, so a single comparison proves both which steps ran and in what order. Sample,
 * block and name arrays count from 1, with slot 0 as a filler, which is why expected values begin
 * with 0 or an empty name.
 */
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/GeneralModellingCore.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForm.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmChooseTwoContaminants.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "tests/main/analysis/RiskLibraryFake.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/ShapeBuilders.h"
#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/results/ReportServicesFake.h"
#include "tests/main/ui/CommandStateRunCount.h"
#include "tests/main/ui/MainFormMenuTestSupport.h"
#include "tests/main/ui/StepPanelStateReset.h"
#include "tests/risklib/stats/StatisticsFake.h"
#include "tests/support/TestHome.h"

using namespace modGlobalVariables;
using mainformtest::Click;
using mainformtest::MenuItem;

namespace {

using Log = std::vector<std::string>;

// The modelling core and the analyses, writing what they are asked into the shared log.
class LoggingModellingCore : public ModellingCoreFake {
public:
  // Keeps a reference to the caller's log, not a copy, so the log has to outlive this object.
  explicit LoggingModellingCore(Log &sharedLog) : log(sharedLog) {}
  // The entry is written before the base class does its work, so the log shows the moment of the
  // request even if the base class then reports an error through errors. The other overrides
  // follow the same pattern.
  void DetermineDecisionGoal(kova::Session &session, clsErrorReport &errors, bool showGoal) override {
    log.push_back("decision goal");
    ModellingCoreFake::DetermineDecisionGoal(session, errors, showGoal);
  }
  // The entry texts of the three report overrides are what tells them apart in the tests: the
  // cases of the statistics tool compare them literally, so a changed text here has to be changed
  // there too.
  void ReportModelValueStatistics(const std::vector<double> &values, const clsGridDefinition *grid,
                                  const colLayer *layers, const std::vector<bool> &included,
                                  const std::string &name, const colHTMLReports &reports,
                                  clsErrorReport &errors) override {
    log.push_back("model value statistics");
    ModellingCoreFake::ReportModelValueStatistics(values, grid, layers, included, name, reports, errors);
  }
  void ReportDataStatistics(const kova::Session &session, const CurrentAnalyteData &samples,
                            const clsMediaData &media, const ProjectContaminantList &contaminants,
                            const colHTMLReports &reports, clsErrorReport &errors) override {
    log.push_back("data statistics");
    ModellingCoreFake::ReportDataStatistics(session, samples, media, contaminants, reports, errors);
  }
  void ReportSelectedDataStatistics(const CurrentAnalyteData &samples, const std::vector<bool> &included,
                                    const std::string &name, const colHTMLReports &reports,
                                    clsErrorReport &errors) override {
    log.push_back("selected data statistics");
    ModellingCoreFake::ReportSelectedDataStatistics(samples, included, name, reports, errors);
  }
  // The same log that the report services and the Statistics fakes write to; separate logs could
  // not show that a report was released before the statistics were written.
  Log &log;
};

// A project with data of three contaminants, the General analysis selected, a current
// report, and the library, modelling core, analyses, picture tests and report viewer of
// the tests.
class StatisticsCommandsTest : public ::testing::Test {
protected:
  // Builds the whole state anew instead of relying on what an earlier run left. Several tests call
  // it again inside their loops, so whatever a round may change has to be given its starting value
  // here.
  void SetUp() override {
    paneltest::ResetStepPanelState();
    log.clear();
    responder.clear();
    modellingCore.decisionGoalRuns.clear();
    modellingCore.goalErrorId = 0;
    modellingCore.reports.clear();
    riskLibrary.calls.clear();
    riskLibrary.marssimSetupSucceeds = true;
    reportServices.viewerVisible = false;
    // Back to the default answer; a test that wants another one changes it after SetUp and before
    // it runs the command.
    answer = StatisticsFake::Answer();
    sampleSizeCalls.clear();
    statisticsMade = 0;
    // From here on the program reaches the fixture's own members through plain pointers, so
    // TearDown has to withdraw them before the fixture is destroyed.
    results::SetReportServices(&reportServices);
    model::SetModellingCore(&modellingCore);
    analysis::SetRiskLibrary(&riskLibrary);
    plot::SetPictureDispatcher(&dispatcher);
    // A newly made scratch folder holds the database, so no tables of another test are found in
    // it. Tests that need a table create it themselves.
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("statistics") + "/p.kvd"));
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetProjectHasSampleData(true);
    // The count covers the three named contaminants only, while the list of names grows to 15
    // entries: the empty slot 0, the three contaminants, and eleven entries that stand for a whole
    // medium.
    kova::CurrentSession().Contaminants().count = 3;
    kova::CurrentSession().Contaminants().names = {"", "Zinc", "Lead", "Arsenic"};
    // The entry of medium m lands at index count + m. With three contaminants, medium 2 is entry 3
    // + 2 = 5, which is the contaminant number the tests use for "All medium 2".
    for (long m = 1; m <= 11; ++m)
      kova::CurrentSession().Contaminants().names.push_back("All medium " + std::to_string(m));
    kova::CurrentSession().SetCurrentContaminant(1);
    // The starting number of new samples. Tests compare against 25 to show that a cancelled or
    // refused command left it alone.
    kova::CurrentSession().Settings().numberOfNewSamples = 25;
    glPictureContent = 1;
    glPictureContentBeforeDistribution = 0;
    kova::CurrentSession().Settings().sampleDesignID = 1;
    kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    // Medium 2 is soil here: the histogram's footnote starts with "Soil", and the MARSSIM tests
    // switch soil data on and off under this number.
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
    auto report = std::make_shared<clsHTMLReport>();
    report->setReportName("Site.htm");
    report->setReportDirectory("/reports/");
    kova::CurrentSession().Records().htmlReports->Add(report);
    // The report has to be added before it can be made the current one by name. Directory and name
    // give the "/reports/tempSite.htm" the tests expect: the commands hand over a file with "temp"
    // put before the report's name.
    kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Site.htm");
    modellingCore.goal = 12.5;
    modellingCore.goalDescription = "Cleanup goal 12.5";
    // Install returns the maker it replaces, which is kept for TearDown. The new maker runs
    // whenever the program asks for a Statistics object, so it copies the answer as it stands at
    // that moment, and the counter shows whether an object was made at all.
    keptStatistics = plova::ObjectFactory<Statistics>::Install([this] {
      auto made = std::make_unique<StatisticsFake>(log, sampleSizeCalls);
      made->answer = answer;
      ++statisticsMade;
      return made;
    });
  }
  // The session, the picture globals and the registered pointers are program-wide and outlive the
  // fixture, so they are emptied here; a pointer left behind would lead to a destroyed fake.
  void TearDown() override {
    plova::ObjectFactory<Statistics>::Install(std::move(keptStatistics));
    results::SetReportServices(nullptr);
    model::SetModellingCore(nullptr);
    analysis::SetRiskLibrary(nullptr);
    plot::SetPictureDispatcher(nullptr);
    kova::CurrentSession().ForgetProjectDatabase();
    kova::CurrentSession().Records().htmlReports.reset();
    kova::CurrentSession().Records().marssimSampleDesigns.reset();
    kova::CurrentSession().Records().marssimSampleDesign.reset();
    gcolStepForms.reset();
    kova::CurrentSession().SetProjectKind(0);
    kova::CurrentSession().Settings().numberOfNewSamples = 0;
    glPictureContent = 0;
    glPictureContentBeforeDistribution = 0;
    paneltest::ResetStepPanelState();
  }

  // The program's one main form, shared by the tests. The check marks of its menu items survive
  // from test to test, so a test that depends on them unchecks them first.
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // Declared before the fakes that write to it: members are constructed in the order of
  // declaration and destroyed in reverse, so the log exists for as long as they do.
  Log log;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ReportServicesFake reportServices{log};
  LoggingModellingCore modellingCore{log};
  RiskLibraryFake riskLibrary;
  PictureDispatcherFake dispatcher;
  PictureContentTestsFake pictureTests;
  plova::ObjectFactory<Statistics>::Maker keptStatistics;
  StatisticsFake::Answer answer;
  std::vector<StatisticsFake::SampleSizeCall> sampleSizeCalls;
  int statisticsMade = 0;
};

// ---------------------------------------------------------------- distribution views

TEST_F(StatisticsCommandsTest, HistogramAndCDFOfTheGridMapAreTheDataViewsAndComeBackToIt) {
  QAction *histogram = MenuItem(frame, "ShowHistogramMenu", true);
  QAction *cdf = MenuItem(frame, "mnuShowCDF", true);
  histogram->setChecked(false);
  cdf->setChecked(false);
  glPictureContent = 7;
  // The steps build on one another from picture 7. Histogram shows 2, CDF replaces it by 43 and
  // takes the histogram's check mark away, histogram brings 2 back, and a second click on the
  // checked histogram returns to 7. The last two steps do the same for the CDF alone.
  struct Step {
    const char *toggle;
    long content;
    bool histogramOn, cdfOn;
  } steps[] = {
      {"ShowHistogramMenu", 2, true, false}, {"mnuShowCDF", 43, false, true},
      {"ShowHistogramMenu", 2, true, false}, {"ShowHistogramMenu", 7, false, false},
      {"mnuShowCDF", 43, false, true},       {"mnuShowCDF", 7, false, false},
  };
  long redraws = 0;
  for (const Step &step : steps) {
    SCOPED_TRACE(testing::Message() << step.toggle << " to " << step.content);
    // Made anew inside the loop and before the click, so that it counts the runs of this one
    // click.
    CommandStateRunCount commandStateRuns(frame);
    Click(frame, step.toggle);
    EXPECT_EQ(glPictureContent, step.content);
    EXPECT_EQ(histogram->isChecked(), step.histogramOn);
    EXPECT_EQ(cdf->isChecked(), step.cdfOn);
    // The dispatcher's counter runs on through the loop. Raising the expected number by one per
    // step proves one redraw for each click, neither none nor two.
    EXPECT_EQ(dispatcher.redraws, ++redraws);
    EXPECT_EQ(commandStateRuns.count(), 1);
  }
  // Still 7 after changing over from histogram to CDF and back: a distribution picture must not be
  // remembered as the picture to return to, or unchecking would end at 2 or 43.
  EXPECT_EQ(glPictureContentBeforeDistribution, 7);
}

// The distribution of the blocks is shown where they hold estimates, risks, doses and the like;
// a map of flags (the blocks to clean up) shows the distribution of its samples instead.
TEST_F(StatisticsCommandsTest, TheDistributionOfAFlagMapIsThatOfItsSamples) {
  QAction *histogram = MenuItem(frame, "ShowHistogramMenu", true);
  QAction *cdf = MenuItem(frame, "mnuShowCDF", true);
  // The block distributions are pictures 6 and 44, those of the samples 2 and 43. Picture 13
  // appears on both sides: with design kind 1 its blocks count, with design kinds 3 and 20 its
  // samples, so the choice cannot be made from the picture content alone.
  struct Case {
    long content, designKind, histogramContent, cdfContent;
  } cases[] = {{8, 1, 6, 44},  {17, 1, 6, 44}, {33, 1, 6, 44}, {14, 1, 6, 44},  {13, 1, 6, 44},
               {10, 1, 2, 43}, {39, 1, 2, 43}, {13, 3, 2, 43}, {13, 20, 2, 43}, {1, 1, 2, 43}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "content " << c.content << "/" << c.designKind);
    kova::CurrentSession().Settings().sampleDesignID = c.designKind;
    for (const auto &[toggle, expected] :
         {std::pair{"ShowHistogramMenu", c.histogramContent}, std::pair{"mnuShowCDF", c.cdfContent}}) {
      // Both check marks and the picture are put back before each click. Otherwise the CDF click
      // would be a change from the histogram just shown and not a first request on the picture
      // under test.
      histogram->setChecked(false);
      cdf->setChecked(false);
      glPictureContent = c.content;
      Click(frame, toggle);
      EXPECT_EQ(glPictureContent, expected) << toggle;
    }
  }
}

// With picture 4 on show and no check mark set, the CDF command has to do nothing. The remembered
// picture is given the value 9, different from 4, so that overwriting it would be noticed. The
// second click shows that the first one left no hidden state behind.
TEST_F(StatisticsCommandsTest, ShowCDFOnTheHistogramWithoutADistributionLeavesPictureAndChecks) {
  QAction *histogram = MenuItem(frame, "ShowHistogramMenu", true);
  QAction *cdf = MenuItem(frame, "mnuShowCDF", true);
  histogram->setChecked(false);
  cdf->setChecked(false);
  glPictureContent = 4;
  glPictureContentBeforeDistribution = 9;
  Click(frame, "mnuShowCDF");
  Click(frame, "mnuShowCDF");
  EXPECT_EQ(glPictureContent, 4);
  EXPECT_EQ(glPictureContentBeforeDistribution, 9);
  EXPECT_FALSE(cdf->isChecked());
  EXPECT_FALSE(histogram->isChecked());
  EXPECT_EQ(dispatcher.redraws, 0);
}

// ---------------------------------------------------------------- statistics into the report

// The statistics are of the values they name: the blocks of a picture of estimates, risks or
// doses under what they are, the samples of a picture whose blocks are flags or none of its own.
TEST_F(StatisticsCommandsTest, StatisticsToolReportsWhatThePictureShowsBetweenReleaseAndReload) {
  // Three samples, of which the first and third are included. Slot 0 is a filler and counts as not
  // included, so the flags handed on have four entries for three samples.
  kova::CurrentSession().Analyte().sampleValues = {0, 1.0, 2.0, 3.0};
  kova::CurrentSession().Analyte().dataIncluded = {false, true, false, true};
  const std::vector<bool> selected = {false, true, false, true};
  // Picture, design kind and contaminant together decide the report. Picture 10 with contaminant 2
  // gives the selected samples of Lead, while with contaminant 5, a whole medium, it gives the
  // data statistics, which carry neither flags nor a name. Picture 36 is the exception among the
  // sample pictures: it passes every flag as true, so the second sample counts although it is
  // excluded in the session.
  struct Case {
    long content, designKind, contaminant;
    const char *report;
    std::vector<bool> included;
    std::string name;
  } cases[] = {
      {8, 1, 1, "model value statistics", {}, "Zinc (block estimates)"},
      {8, 1, 5, "model value statistics", {}, "All medium 2 (block estimates)"},
      {17, 1, 2, "model value statistics", {}, "Lead (block risks)"},
      {17, 1, 5, "model value statistics", {}, "All medium 2 (block risks)"},
      {33, 1, 3, "model value statistics", {}, "Arsenic (block doses)"},
      {9, 1, 1, "model value statistics", {}, "Zinc (block probabilities)"},
      {14, 1, 1, "model value statistics", {}, "Zinc (block variances)"},
      {13, 1, 1, "model value statistics", {}, "Zinc (block estimates)"},
      {10, 1, 2, "selected data statistics", selected, "Lead"},
      {39, 1, 2, "selected data statistics", selected, "Lead"},
      {13, 3, 2, "selected data statistics", selected, "Lead"},
      {13, 20, 2, "selected data statistics", selected, "Lead"},
      {45, 1, 2, "selected data statistics", selected, "Lead"},
      {10, 1, 5, "data statistics", {}, ""},
      {1, 1, 5, "data statistics", {}, ""},
      {36, 1, 2, "selected data statistics", {true, true, true, true}, "Lead"},
      {1, 1, 2, "selected data statistics", selected, "Lead"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "content " << c.content << "/" << c.designKind << ", contaminant "
                                    << c.contaminant);
    glPictureContent = c.content;
    kova::CurrentSession().Settings().sampleDesignID = c.designKind;
    kova::CurrentSession().SetCurrentContaminant(c.contaminant);
    // The fakes only add to their lists, so both are emptied for each case; otherwise the
    // comparison of the log and the count of one report would hold for the first case alone.
    log.clear();
    modellingCore.reports.clear();
    EXPECT_TRUE(frame.RunCommand("StatisticsTool"));
    EXPECT_EQ(log, (Log{"release report", c.report, "reload report"}));
    // Stops the test before the next lines read entry 0 of an empty list.
    ASSERT_EQ(modellingCore.reports.size(), 1u);
    EXPECT_EQ(modellingCore.reports[0].included, c.included);
    EXPECT_EQ(modellingCore.reports[0].contaminantName, c.name);
  }
}

// The statistics window is given the values themselves: an area-of-concern map's flags (-1 to
// be cleaned up, 1 clean) never stand as the contaminant's concentrations.
TEST_F(StatisticsCommandsTest, TheStatisticsWindowIsGivenTheSamplesOfAFlagMapAndTheBlocksOfAnEstimateMap) {
  // This test needs the values as the program's own core prepares them, so that core takes the
  // place of the logging one, and what it passes on is read from the Statistics fake.
  model::GeneralModellingCore programCore;
  model::SetModellingCore(&programCore);
  auto grid = std::make_shared<clsGridDefinition>();
  // Two by two blocks of 10 by 10 starting at the origin, so the centres lie at 5 and 15 in both
  // directions. Blocks are numbered along the easting first: 1 is (5, 5), 2 is (15, 5), 3 is (5,
  // 15) and 4 is (15, 15).
  grid->setNumberOfX(2);
  grid->setNumberOfY(2);
  grid->setXSize(10);
  grid->setYSize(10);
  grid->setXbegin(0);
  grid->setYbegin(0);
  kova::CurrentSession().Records().gridDefinition = grid;
  kova::CurrentSession().Records().layers = shapes::Layers({{0, 2, true}});
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  analyte.sampleEastings = {0, 2, 12, 4};
  analyte.sampleNorthings = {0, 3, 13, 5};
  analyte.sampleDepths = {0, 1, 1, 1};
  // Samples 1 and 2 are included and sample 3 is not, so 4 and 9 have to arrive, and 20 must be
  // missing.
  analyte.sampleValues = {0, 4.0, 9.0, 20.0};
  analyte.sampleDetects = {false, true, true, true};
  analyte.dataIncluded = {false, true, true, false};
  analyte.blockIncluded = {false, true, true, true, true};
  kova::CurrentSession().SetCurrentContaminant(1);
  StatisticsFake::univariateCalls().clear();

  glPictureContent = 10;
  analyte.blockValues = {0, -1, -1, 1, -1};
  EXPECT_TRUE(frame.RunCommand("StatisticsTool"));
  glPictureContent = 8;
  // The third block holds -1e20, the mark of a block without an estimate, and has to be dropped
  // together with its coordinates. What remains are blocks 1, 2 and 4, which gives eastings 5, 15,
  // 15 and northings 5, 5, 15.
  analyte.blockValues = {0, 1.5, 2.5, -1e20, 6.5};
  EXPECT_TRUE(frame.RunCommand("StatisticsTool"));

  // The program's core is a local object, so the fixture's core has to be back before the test
  // ends. It is done ahead of the first ASSERT, which would leave the function at once.
  model::SetModellingCore(&modellingCore);
  kova::CurrentSession().Records().gridDefinition.reset();
  kova::CurrentSession().Records().layers.reset();
  const auto calls = StatisticsFake::univariateCalls();
  // The name is a reference into the session, so this empties the session's own data and not a
  // local copy. The recorded calls were copied out beforehand.
  analyte = CurrentAnalyteData();
  ASSERT_EQ(calls.size(), 2u) << responder.promptTexts().join("|").toStdString();
  // The two included samples, 4 and 9 (mean 6.5 by hand), not the flags (mean -0.5).
  EXPECT_EQ(calls[0].names, (std::vector<std::string>{"", "Zinc"}));
  EXPECT_EQ(calls[0].values, (std::vector<double>{0, 4.0, 9.0}));
  // The three estimated blocks, 1.5, 2.5 and 6.5 (mean 3.5 by hand), at their centres.
  EXPECT_EQ(calls[1].names, (std::vector<std::string>{"", "Zinc (block estimates)"}));
  EXPECT_EQ(calls[1].values, (std::vector<double>{0, 1.5, 2.5, 6.5}));
  EXPECT_EQ(calls[1].eastings, (std::vector<double>{0, 5, 15, 15}));
  EXPECT_EQ(calls[1].northings, (std::vector<double>{0, 5, 5, 15}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

// What kept the statistics from showing reaches the analyst as the message it always was;
// a cancel ends without a word.
TEST_F(StatisticsCommandsTest, StatisticsToolTellsTheRefusalOfTheModellingCore) {
  kova::CurrentSession().Analyte().sampleValues = {0, 1.0};
  kova::CurrentSession().Analyte().dataIncluded = {false, false};
  glPictureContent = 1;
  kova::CurrentSession().SetCurrentContaminant(2);
  // The loop variable is a string by value, made from each literal, so that it can be stored as
  // the refusal and tested for being empty.
  for (const std::string refusal : {"No data are currently selected.", ""}) {
    responder.clear();
    modellingCore.statisticsRefusal = refusal;
    // The command counts as handled even when the statistics are refused; the refusal shows only
    // in the prompts.
    EXPECT_TRUE(frame.RunCommand("StatisticsTool"));
    EXPECT_EQ(responder.promptTexts(),
              refusal.empty() ? QStringList{} : QStringList{QString::fromStdString(refusal)});
  }
  modellingCore.statisticsRefusal.reset();
}

TEST_F(StatisticsCommandsTest, SignTestTakesTheIncludedValuesAndTheGoalBetweenReleaseAndReload) {
  kova::CurrentSession().Analyte().sampleValues = {0, 3.5, 8, 9.25};
  kova::CurrentSession().Analyte().dataIncluded = {false, true, false, true};
  // The goal's error number decides whether the test runs. With 0 there is a goal to test against,
  // with -1 the command still goes on to the test, and with 3 it ends without one. In each case
  // the report is reloaded after it was released.
  struct Case {
    long goalError;
    const char *report;
    bool tested;
  } cases[] = {{0, "Site.htm", true}, {0, "", true}, {-1, "Site.htm", true}, {3, "Site.htm", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.goalError) + c.report);
    log.clear();
    // This list belongs to the class and not to one object, and the sign, rank sum and quantile
    // tests all record into it, so it has to be emptied before each run that counts its entries.
    StatisticsFake::rankSumCalls().clear();
    modellingCore.goalErrorId = c.goalError;
    kova::CurrentSession().Records().htmlReports->ChangeCurrentReport(c.report);
    frame.RunCommand("mnuSignTest");
    const Log expected = c.tested ? Log{"release report", "decision goal", "sign test", "reload report"}
                                  : Log{"release report", "decision goal", "reload report"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(StatisticsFake::rankSumCalls().size(), c.tested ? 1u : 0u);
    if (!c.tested)
      continue;
    const auto &call = StatisticsFake::rankSumCalls()[0];
    EXPECT_EQ(call.firstName, "Zinc");
    // The value 8 is excluded and falls out; the two that are left follow the filler in their
    // original order.
    EXPECT_EQ(call.firstValues, (std::vector<double>{0.0, 3.5, 9.25}));
    // Only without an error is the goal itself checked. It then stands as the second data set,
    // named by its description, with the single value 12.5 and no filler before it.
    if (c.goalError == 0) {
      EXPECT_EQ(call.secondName, "Cleanup goal 12.5");
      EXPECT_EQ(call.secondValues, std::vector<double>{12.5});
    }
    EXPECT_EQ(call.reportName, std::string(c.report).empty() ? "" : "/reports/tempSite.htm");
  }
  // The sign test goes through the Statistics object and never through the risk library.
  EXPECT_TRUE(riskLibrary.calls.empty());
}

TEST_F(StatisticsCommandsTest, TheHistogramWindowTakesTheIncludedValuesWithTheirDetectFlags) {
  // Of the four samples the second is excluded. The values 3.5, 9.25 and 1 go on with the flags 1,
  // 0 and 1, taken from the same positions, so a flag picked by its place among the included
  // values would show as a wrong 1 for 9.25. The footnote counts three, without the filler.
  kova::CurrentSession().Analyte().sampleValues = {0, 3.5, 8, 9.25, 1};
  kova::CurrentSession().Analyte().dataIncluded = {false, true, false, true, true};
  kova::CurrentSession().Analyte().sampleDetects = {false, true, true, false, true};
  StatisticsFake::histogramCalls().clear();
  log.clear();
  frame.RunCommand("mnuHistogramStatistics");
  EXPECT_EQ(log, (Log{"release report", "histogram", "reload report"}));
  ASSERT_EQ(StatisticsFake::histogramCalls().size(), 1u);
  const auto &call = StatisticsFake::histogramCalls()[0];
  EXPECT_EQ(call.values, (std::vector<double>{0, 3.5, 9.25, 1}));
  EXPECT_EQ(call.flags, (std::vector<long>{0, 1, 0, 1}));
  EXPECT_EQ(call.analyte, "Zinc");
  EXPECT_EQ(call.footnote, "Soil: 3 included values");
  EXPECT_EQ(call.reportName, "/reports/tempSite.htm");
  // Nothing included: nothing to draw.
  kova::CurrentSession().Analyte().dataIncluded = {false, false, false, false, false};
  // The list of calls is not emptied in between, so a size that stays at 1 proves that the second
  // command drew nothing.
  frame.RunCommand("mnuHistogramStatistics");
  EXPECT_EQ(StatisticsFake::histogramCalls().size(), 1u);
  EXPECT_EQ(responder.promptTexts().back(), "There is no included data to draw the histogram of.");
}

TEST_F(StatisticsCommandsTest, SignTestWithoutIncludedDataSaysSo) {
  kova::CurrentSession().Analyte().sampleValues = {0, 3.5};
  kova::CurrentSession().Analyte().dataIncluded = {false, false};
  log.clear();
  frame.RunCommand("mnuSignTest");
  // The samples are looked at before the decision goal is asked for, so "decision goal" is missing
  // from the log. The report is reloaded all the same.
  EXPECT_EQ(log, (Log{"release report", "reload report"}));
  EXPECT_EQ(responder.promptTexts(), QStringList{"There is no included data to perform the sign test with."});
}

TEST_F(StatisticsCommandsTest, RankSumTestRunsOnTheChosenDataSetsOnlyAfterOK) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    log.clear();
    StatisticsFake::rankSumCalls().clear();
    bool shown = false;
    // RunCommand does not return while the modal dialog is open, so the dialog has to be answered
    // from inside its own event loop. The timer is set before the command and fires once that loop
    // runs. The captured locals stay alive because the command returns before they go out of
    // scope.
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<frmChooseTwoContaminants *>(QApplication::activeModalWidget());
      // Noted for the check after the command, since without the dialog the callback just returns
      // and a cancelled round would otherwise look the same as a dialog that never came up.
      shown = dialog != nullptr;
      if (!dialog)
        return;
      EXPECT_EQ(dialog->windowTitle(), "Choose Your Two Data Sets");
      // OK takes two data sets of contaminants that hold included samples; this project has no
      // data, the samples stand as Zinc's and Lead's.
      double value = 1.5;
      // Inside this loop the name frame means one half of the dialog and hides the fixture's main
      // form. The first half gets contaminant 1 with 1.5 and the second contaminant 2 with 2.5, so
      // that exchanged data sets would be noticed.
      for (auto *frame : {&dialog->First, &dialog->Second}) {
        frame->contaminant = frame == &dialog->First ? 1 : 2;
        frame->samples.values.push_back(value);
        frame->samples.included.push_back(true);
        value += 1;
      }
      (ok ? dialog->cmdOK : dialog->cmdCancel)->click();
    });
    frame.RunCommand("mnuWilcoxonRankSumTest");
    EXPECT_TRUE(shown);
    if (!ok) {
      // Cancel keeps the test from running, but the report has already been released by then and
      // still has to be reloaded.
      EXPECT_EQ(log, (Log{"release report", "reload report"}));
      EXPECT_TRUE(StatisticsFake::rankSumCalls().empty());
      continue;
    }
    EXPECT_EQ(log, (Log{"release report", "rank sum test", "reload report"}));
    ASSERT_EQ(StatisticsFake::rankSumCalls().size(), 1u);
    const auto &call = StatisticsFake::rankSumCalls()[0];
    EXPECT_EQ(call.firstValues, (std::vector<double>{0.0, 1.5}));
    EXPECT_EQ(call.secondValues, (std::vector<double>{0.0, 2.5}));
    EXPECT_EQ(call.reportDirectory, "/reports/");
    EXPECT_EQ(call.reportName, "/reports/tempSite.htm");
  }
  EXPECT_TRUE(riskLibrary.calls.empty());
}

TEST_F(StatisticsCommandsTest, QuantileTestRunsOnTheChosenSurveyAndReferenceDataAfterOK) {
  log.clear();
  StatisticsFake::rankSumCalls().clear();
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<frmChooseTwoContaminants *>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    double value = 4.5;
    // The first half, the survey data, gets 4.5 and the second, the reference data, 4.5 - 2 = 2.5.
    for (auto *frame : {&dialog->First, &dialog->Second}) {
      frame->contaminant = frame == &dialog->First ? 1 : 2;
      frame->samples.values.push_back(value);
      frame->samples.included.push_back(true);
      value -= 2;
    }
    dialog->cmdOK->click();
  });
  frame.RunCommand("mnuQuantileTest");
  // Unlike the rank sum test, this command neither releases nor reloads the report, so the log
  // holds the one entry.
  EXPECT_EQ(log, Log{"quantile test"});
  ASSERT_EQ(StatisticsFake::rankSumCalls().size(), 1u);
  EXPECT_EQ(StatisticsFake::rankSumCalls()[0].firstValues, (std::vector<double>{0.0, 4.5}));
  EXPECT_EQ(StatisticsFake::rankSumCalls()[0].secondValues, (std::vector<double>{0.0, 2.5}));
}

// Both tests hand their window the non-detects among the values they take and the value the
// project's non-detect choice gave them.
TEST_F(StatisticsCommandsTest, BothTestsTellTheirWindowTheNonDetectsAmongTheChosenValues) {
  // The scratch database starts without this table, so it is created before the choice can be
  // written. The 1 written here has to come back as the treatment in both calls.
  modDatabaseOperations::CreateNonDetectOptionTable(*kova::CurrentSession().ProjectDatabase());
  modDatabaseOperations::WriteNonDetectOption(*kova::CurrentSession().ProjectDatabase(), 1);
  for (const char *command : {"mnuWilcoxonRankSumTest", "mnuQuantileTest"}) {
    SCOPED_TRACE(command);
    StatisticsFake::rankSumCalls().clear();
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<frmChooseTwoContaminants *>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      // First: a detect, an included non-detect and an excluded non-detect; second: a detect.
      for (const auto &[value, included, detect] :
           {std::tuple{4.0, true, true}, std::tuple{0.5, true, false}, std::tuple{0.25, false, false}}) {
        dialog->First.samples.values.push_back(value);
        dialog->First.samples.included.push_back(included);
        dialog->First.samples.detects.push_back(detect);
      }
      dialog->Second.samples.values.push_back(2.0);
      dialog->Second.samples.included.push_back(true);
      dialog->Second.samples.detects.push_back(true);
      dialog->First.contaminant = 1;
      dialog->Second.contaminant = 2;
      dialog->cmdOK->click();
    });
    frame.RunCommand(command);
    ASSERT_EQ(StatisticsFake::rankSumCalls().size(), 1u);
    const auto &call = StatisticsFake::rankSumCalls()[0];
    EXPECT_EQ(call.firstValues, (std::vector<double>{0.0, 4.0, 0.5}));
    // The first data set has two non-detects, 0.5 and 0.25, but 0.25 is excluded and does not
    // count. The number belongs to the values handed over, not to the data set as a whole.
    EXPECT_EQ(call.nonDetects.first, 1);
    EXPECT_EQ(call.nonDetects.second, 0);
    EXPECT_EQ(call.nonDetects.treatment, 1);
  }
}

// ---------------------------------------------------------------- number of samples

TEST_F(StatisticsCommandsTest, SignTestSampleSizeIsTakenOnlyWhenTheWindowIsClosedWithOK) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    // Each round starts from a fresh project: after OK the session holds 40 new samples and
    // changed parameters, which would spoil the comparison of the Cancel round.
    SetUp();
    // Has to be fetched after SetUp, which replaces the design parameters; a reference taken
    // earlier would point into the old ones.
    clsSignTestParameters &parameters =
        *kova::CurrentSession().Records().sampleDesignParameters->SignTestParameters();
    parameters.setAlpha(0.05);
    parameters.setBeta(0.05);
    parameters.setStandardDeviation(0.8);
    parameters.setLBGR(0);
    // Set before the command runs, because the fake gets its copy of the answer when it is made.
    answer.ok = ok;
    answer.size = 40;
    frame.RunCommand("mnuSignTestNumberOfSamples");
    // Here the goal is determined before the report is released, the other way round than in the
    // sign test itself.
    EXPECT_EQ(log, (Log{"decision goal", "release report", "sign test sample size", "reload report"}));
    EXPECT_EQ(statisticsMade, 1);
    ASSERT_EQ(sampleSizeCalls.size(), 1u);
    const StatisticsFake::SampleSizeCall &call = sampleSizeCalls[0];
    EXPECT_EQ(call.analyte, "Zinc");
    EXPECT_EQ(call.criterion, 12.5);
    EXPECT_EQ(call.criterionDescription, "General");
    EXPECT_EQ(call.alpha, 0.05);
    EXPECT_EQ(call.standardDeviation, 0.8);
    EXPECT_FALSE(call.emptyFile);
    EXPECT_EQ(call.analysisType, 1);
    // The window is given the number the session holds, 25, and its answer of 40 is taken over
    // only after OK.
    EXPECT_EQ(call.sampleSize, 25);
    EXPECT_EQ(call.reportDirectory, "/reports/");
    EXPECT_EQ(call.reportName, "/reports/tempSite.htm");
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, ok ? 40 : 25);
    EXPECT_EQ(parameters.Alpha(), ok ? answer.alpha : 0.05);
    EXPECT_EQ(parameters.Beta(), ok ? answer.beta : 0.05);
    EXPECT_EQ(parameters.StandardDeviation(), ok ? answer.standardDeviation : 0.8);
    EXPECT_EQ(parameters.LBGR(), ok ? answer.lbgr : 0.0);
    EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->TheDecisionGoal(), 12.5)
        << "the criterion the window gives back is dropped";
    EXPECT_EQ(modellingCore.decisionGoalRuns, std::vector<bool>{true});
    EXPECT_TRUE(responder.promptTexts().isEmpty());
    TearDown();
  }
}

TEST_F(StatisticsCommandsTest, RankSumSampleSizeKeepsTheNumberOfNewSamplesAndTakesParametersOnlyOnOK) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    SetUp();
    // No values are set this time, so the 0.05, 0.8 and 0.0 expected after Cancel are those a new
    // parameter object starts with.
    clsWilcoxonRankSumParameters &parameters =
        *kova::CurrentSession().Records().sampleDesignParameters->WilcoxonRankSumParameters();
    answer.ok = ok;
    answer.size = 60;
    answer.surveySize = 30;
    answer.referenceSize = 30;
    frame.RunCommand("mnuWilcoxonRankNumberofSamples");
    EXPECT_EQ(log, (Log{"decision goal", "release report", "rank sum sample size", "reload report"}));
    ASSERT_EQ(sampleSizeCalls.size(), 1u);
    EXPECT_EQ(sampleSizeCalls[0].analyte, "Zinc");
    EXPECT_EQ(sampleSizeCalls[0].criterion, 12.5);
    // The answer offers 60 in total, 30 for each of the two sides, yet the session keeps its 25
    // even after OK. Only the parameters are taken over.
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 25);
    EXPECT_EQ(parameters.Alpha(), ok ? answer.alpha : 0.05);
    EXPECT_EQ(parameters.StandardDeviation(), ok ? answer.standardDeviation : 0.8);
    EXPECT_EQ(parameters.LBGR(), ok ? answer.lbgr : 0.0);
    // The sign test's parameters are a separate object and must not change along with those of the
    // rank sum test.
    EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->SignTestParameters()->Alpha(), 0.05);
    TearDown();
  }
}

TEST_F(StatisticsCommandsTest, ProjectWithoutMeasuredDataAsksForTheDefaultAnalyte) {
  // A project of kind 2 without sample data and one of kind 1 without it both ask for "Default"
  // and an empty file. Only the last case, kind 1 with data, uses the current contaminant, Zinc.
  struct Case {
    long kind;
    bool hardData;
    const char *analyte;
    bool emptyFile;
  } cases[] = {
      {2, false, "Default", true},
      {1, false, "Default", true},
      {1, true, "Zinc", false},
  };
  for (const Case &c : cases) {
    for (const char *command : {"mnuSignTestNumberOfSamples", "mnuWilcoxonRankNumberofSamples"}) {
      SCOPED_TRACE(testing::Message() << command << " kind " << c.kind << " data " << c.hardData);
      SetUp();
      // Kind and data flag are changed after SetUp, which would otherwise set them back to 1 and
      // true.
      kova::CurrentSession().SetProjectKind(c.kind);
      kova::CurrentSession().SetProjectHasSampleData(c.hardData);
      frame.RunCommand(command);
      ASSERT_EQ(sampleSizeCalls.size(), 1u);
      EXPECT_EQ(sampleSizeCalls[0].analyte, c.analyte);
      EXPECT_EQ(sampleSizeCalls[0].emptyFile, c.emptyFile);
      TearDown();
    }
  }
}

TEST_F(StatisticsCommandsTest, CancelledDecisionGoalStopsTheSampleSizeBeforeTheWindow) {
  struct Case {
    const char *command;
    QStringList messages;
  } cases[] = {
      {"mnuSignTestNumberOfSamples", {"Process canceled."}},
      {"mnuWilcoxonRankNumberofSamples", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    SetUp();
    // Here -1 ends the command at once, whereas the sign test itself goes on with the same number.
    // The two commands also differ in what they say: the first tells that the process was
    // canceled, the second ends silently.
    modellingCore.goalErrorId = -1;
    frame.RunCommand(c.command);
    // The goal comes before the release, so there is nothing to reload and no Statistics object is
    // made.
    EXPECT_EQ(log, Log{"decision goal"});
    EXPECT_EQ(statisticsMade, 0);
    EXPECT_EQ(responder.promptTexts(), c.messages);
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 25);
    TearDown();
    responder.clear();
  }
}

// ---------------------------------------------------------------- MARSSIM data analysis

class MARSSIMDataAnalysisTest : public StatisticsCommandsTest {
protected:
  // The base class goes first because it creates the session's records and the list of names,
  // whose length sets the size of the arrays below.
  void SetUp() override {
    StatisticsCommandsTest::SetUp();
    kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
    kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    // Starts as true so that the tests can see whether a command that gave up touched it.
    kova::CurrentSession().Records().marssimSampleDesign->setRemindUserMARSSIMDesignWasLocked(true);
    kova::CurrentSession().NewSelection();
    namespace gr = modGlobalizedRoutines;
    // These arrays run parallel to the names, filler and whole-medium entries included, so they
    // need 15 entries and not the contaminant count of 3.
    const size_t entries = kova::CurrentSession().Contaminants().names.size();
    kova::CurrentSession().Contaminants().mayBeIncluded.assign(entries, true);
    kova::CurrentSession().Contaminants().registered.assign(entries, true);
    kova::CurrentSession().Contaminants().analysisIndex.assign(entries, 0);
    kova::CurrentSession().Contaminants().included.assign(entries, false);
    // Twelve entries: the filler at 0 and the eleven media.
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>(1, 0));
    // Medium 2 holds the contaminants 1, 2 and 3. Its list also ends with 5, the entry for the
    // whole medium, which the count of 3 leaves out.
    kova::CurrentSession().Contaminants().countPerMedium[2] = 3;
    kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 2, 3, 5};
    // The set-up of the analyses stores analysis 5 with its index table.
    riskLibrary.onMarssimSetup = [] {
      // Nothing of this happens during SetUp: the steps are only stored here and work on whatever
      // session and database are current when they are run.
      kova::CurrentSession().Records().analysisTypes->setSetup(5, true);
      kova::CurrentSession().ProjectDatabase()->Execute(
          "CREATE TABLE [MARSSIM Data Analysis Indexes] (TableIndexer INTEGER PRIMARY KEY, "
          "[Officially Assigned] INTEGER, [Assigned Contaminant Names] TEXT, "
          "[Assigned CasNumbers] TEXT, [Index] INTEGER)");
      kova::CurrentSession().ProjectDatabase()->Execute(
          "INSERT INTO [MARSSIM Data Analysis Indexes] VALUES (1, -1, 'Zinc', 'cas1', 1)");
      kova::CurrentSession().ProjectDatabase()->Execute(
          "INSERT INTO [MARSSIM Data Analysis Indexes] VALUES (2, 0, 'Lead', 'cas2', 0)");
      kova::CurrentSession().ProjectDatabase()->Execute(
          "INSERT INTO [MARSSIM Data Analysis Indexes] VALUES (3, 0, 'Arsenic', 'cas3', 0)");
    };
  }
  void TearDown() override {
    kova::CurrentSession().Settings().showOnlyRegisteredContaminants = false;
    StatisticsCommandsTest::TearDown();
  }
  // The key is the number of designs so far plus one, so the first is stored under "1" and the
  // second under "2" and no key is used twice.
  void AddDesign(bool locked) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setMARSSIMDesignWasLocked(locked);
    kova::CurrentSession().Records().marssimSampleDesigns->Add(
        std::to_string(kova::CurrentSession().Records().marssimSampleDesigns->Count() + 1), design);
  }
};

TEST_F(MARSSIMDataAnalysisTest, WithoutALockedDesignOrSoilDataNothingIsSetUp) {
  const QString noDesign =
      "KOVA detected that a MARSSIM sample design was never created and locked. Therefore a MARSSIM data "
      "analysis is not possible. To create a MARSSIM sample design, create a new empty KOVA file, setup your "
      "MARSSIM design and lock the design parameters. You can then re-import your data and continue with "
      "your "
      "MARSSIM analysis.";
  const QString noSoil =
      "MARSSIM data analysis is intended only for soil data. You currently have no soil data available.";
  // Each case lacks exactly one of the two conditions, so the message shows which check stopped
  // the command.
  struct Case {
    bool lockedDesign, soil;
    QString message;
  } cases[] = {{false, true, noDesign}, {true, false, noSoil}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message.left(20).toStdString());
    // Calls this class's own SetUp, which starts an empty collection of designs, so the designs of
    // the previous case are gone.
    SetUp();
    // An unlocked design is present in both cases. Its mere existence must not be enough, and in
    // the second case the locked design comes after it, so looking at the first design alone would
    // give the wrong message.
    AddDesign(false);
    if (c.lockedDesign)
      AddDesign(true);
    kova::CurrentSession().Records().mediaData->setMediaIsAvailable(2, c.soil);
    frame.RunCommand("mnuMARSSIMDataAnalysis");
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
    EXPECT_TRUE(riskLibrary.calls.empty());
    EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
    EXPECT_TRUE(kova::CurrentSession().Records().marssimSampleDesign->RemindUserMARSSIMDesignWasLocked());
    TearDown();
    responder.clear();
  }
}

TEST_F(MARSSIMDataAnalysisTest, FailedMatchingLeavesTheAnalysisAsItWas) {
  AddDesign(true);
  kova::CurrentSession().Records().mediaData->setMediaIsAvailable(2, true);
  // Both conditions are met, so the set-up is really asked for, and only its result makes the
  // command give up. It ends without a message of its own and leaves the selected analysis and the
  // reminder as they were.
  riskLibrary.marssimSetupSucceeds = false;
  frame.RunCommand("mnuMARSSIMDataAnalysis");
  EXPECT_EQ(riskLibrary.calls, std::vector<std::string>{"MARSSIM set-up"});
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
  EXPECT_TRUE(kova::CurrentSession().Records().marssimSampleDesign->RemindUserMARSSIMDesignWasLocked());
}

// ---------------------------------------------------------------- number-of-samples options

TEST(NumberOfSamplesOptions, ComputedNumbersOnlyForTheSimpleAndMARSSIMGridsWhileNoCanvasToolIsAtWork) {
  // This test works without the fixture, so it creates the step forms itself and drops them at the
  // end.
  gcolStepForms = CreateRegisteredStepForms();
  StepForm *design = gcolStepForms->Item(16);
  ASSERT_NE(design, nullptr);
  // Option 0 is the number the user picks, options 1 and 2 are the computed ones.
  auto option = [design](int i) {
    return design->ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples", i);
  };
  ASSERT_TRUE(option(0) && option(1) && option(2));
  // Design 26 shows the effect of the second argument: with true the computed options are enabled,
  // with false they are disabled but the choice stays where it was. Design 1 with true disables
  // them and moves the choice to option 0, while with false it only disables them.
  struct Case {
    long kind;
    bool noCanvasEvent;
    bool computedEnabled, youPickSelected;
  } cases[] = {
      {7, true, true, false},    {8, true, true, false}, {19, true, true, false},  {26, true, true, false},
      {26, false, false, false}, {1, true, false, true}, {1, false, false, false}, {5, true, false, true},
  };
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "design " << c.kind << (c.noCanvasEvent ? "" : " with a canvas tool"));
    // Each case starts from a computed option, so that both moving the choice away and leaving it
    // alone can be seen.
    option(1)->setChecked(true);
    frame.DetermineEnableAndDisablePropertyForWilcoxonAndSignTestOptions(c.kind, c.noCanvasEvent);
    EXPECT_EQ(option(1)->isEnabled(), c.computedEnabled);
    EXPECT_EQ(option(2)->isEnabled(), c.computedEnabled);
    EXPECT_EQ(option(0)->isChecked(), c.youPickSelected);
    EXPECT_EQ(option(1)->isChecked(), !c.youPickSelected);
  }
  // Releases the forms the test created; the pointer to the design form must not be used after
  // this.
  gcolStepForms.reset();
}

} // namespace
