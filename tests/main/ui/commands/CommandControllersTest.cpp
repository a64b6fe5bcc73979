// The command controllers driven through a fake main window: without a project they refuse
// and ask nothing, they open their windows in the frame they are given, and they tell the
// analyst what stands in the way.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/commands/CanvasCommands.h"
#include "main/ui/commands/CustomCommands.h"
#include "main/ui/commands/DataCommands.h"
#include "main/ui/commands/EcologicalCommands.h"
#include "main/ui/commands/FileCommands.h"
#include "main/ui/commands/HumanHealthCommands.h"
#include "main/ui/commands/LegendCommands.h"
#include "main/ui/commands/PictureToolCommands.h"
#include "main/ui/commands/PriorCommands.h"
#include "main/ui/commands/ReportCommands.h"
#include "main/ui/commands/RiskAnalysisSupport.h"
#include "main/ui/commands/StatisticsCommands.h"
#include "main/ui/plot/frmLegendManager.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/commands/MainWindowHostTestSupport.h"

using namespace modGlobalVariables;

namespace {

// Puts a program-wide value back when the test ends.
template <class T> class Kept {
public:
  explicit Kept(T &value) : mValue(value), mSaved(value) {}
  ~Kept() { mValue = std::move(mSaved); }
  Kept(const Kept &) = delete;
  Kept &operator=(const Kept &) = delete;

private:
  T &mValue;
  T mSaved;
};

class CommandControllersTest : public ::testing::Test {
protected:
  void SetUp() override {
    kova::CurrentSession().ForgetProjectDatabase();
    kova::CurrentSession().SetProjectFileName("");
    kova::CurrentSession().SetProjectKind(0);
    kova::CurrentSession().Records().mediaData.reset();
    kova::CurrentSession().Records().layers.reset();
    kova::CurrentSession().Records().queryParameters.reset();
    kova::CurrentSession().Records().marssimSampleDesigns.reset();
    kova::CurrentSession().Records().htmlReports.reset();
    kova::CurrentSession().Records().analysisTypes.reset();
    gclsCanvasEvents.reset();
  }

  // The open project of the session as it was.
  struct KeptOpenProject {
    kova::Session &session = kova::CurrentSession();
    std::shared_ptr<dao::Database> database = session.ProjectDatabase();
    std::string path = session.ProjectFileName();
    long kind = session.ProjectKind();
    ~KeptOpenProject() {
      session.TakeProjectDatabase(database);
      session.SetProjectFileName(path);
      session.SetProjectKind(kind);
    }
  } keptProject;
  Kept<long> keptPicture{glPictureContent};
  Kept<decltype(kova::CurrentSession().Records().mediaData)> keptMedia{
      kova::CurrentSession().Records().mediaData};
  Kept<decltype(kova::CurrentSession().Records().layers)> keptLayers{kova::CurrentSession().Records().layers};
  Kept<decltype(kova::CurrentSession().Records().queryParameters)> keptQuery{
      kova::CurrentSession().Records().queryParameters};
  Kept<decltype(kova::CurrentSession().Records().marssimSampleDesigns)> keptDesigns{
      kova::CurrentSession().Records().marssimSampleDesigns};
  Kept<decltype(kova::CurrentSession().Records().htmlReports)> keptReports{
      kova::CurrentSession().Records().htmlReports};
  Kept<decltype(kova::CurrentSession().Records().analysisTypes)> keptAnalyses{
      kova::CurrentSession().Records().analysisTypes};
  Kept<decltype(gclsCanvasEvents)> keptCanvasEvents{gclsCanvasEvents};
  commandstest::FakeMainWindowHost host;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(CommandControllersTest, CommandsThatNeedAProjectRefuseWithoutOneAndAskNothing) {
  commands::FileCommands file(host);
  commands::DataCommands data(host);
  commands::PriorCommands prior(host);
  commands::RiskAnalysisSupport risk(host);
  commands::CustomCommands custom(host, risk);
  const std::pair<const char *, std::function<bool()>> cases[] = {
      {"Save", [&] { return file.SaveWorkspace(); }},
      {"Save As", [&] { return file.SaveAsMenu(); }},
      {"Edit Data", [&] { return (data.mnuEditData(), true); }},
      {"Add A New Contaminant", [&] { return (data.mnuAddANewContaminant(), true); }},
      {"Contaminant Manager", [&] { return (data.ContaminantMangerMenu(), true); }},
      {"Create A New Prior", [&] { return (prior.mnuCreateANewPrior(), true); }},
      {"Delete This Custom Analysis", [&] { return (custom.mnuDeleteThisCustomAnalysis(), true); }},
  };
  for (const auto &[name, run] : cases) {
    SCOPED_TRACE(name);
    const bool completed = run();
    if (std::string(name).rfind("Save", 0) == 0)
      EXPECT_FALSE(completed);
    EXPECT_TRUE(responder.prompts().empty());
    EXPECT_TRUE(responder.dialogs().empty());
    EXPECT_EQ(host.commandStateRuns, 0);
    EXPECT_EQ(host.listChoices, 0);
    EXPECT_EQ(host.switches, 0);
    EXPECT_EQ(host.frame.windowTitle(), "before");
  }
}

TEST_F(CommandControllersTest, TheLegendsWindowOpensInTheFramesAreaAndFollowsTheTickOfItsItem) {
  QAction &item = host.AddMenuItem("mnuLegendManager");
  item.setCheckable(true);
  commands::LegendCommands legend(host);

  // The menu item ticks itself before its command runs.
  item.setChecked(true);
  legend.mnuLegendManager();
  ASSERT_EQ(host.area->subWindowList().size(), 1);
  QMdiSubWindow *frame = host.area->subWindowList().front();
  auto *manager = qobject_cast<frmLegendManager *>(frame->widget());
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(frame->isVisibleTo(&host.frame));
  EXPECT_EQ(host.area->activeSubWindow(), frame);

  item.setChecked(false);
  legend.mnuLegendManager();
  EXPECT_EQ(host.area->subWindowList().size(), 1);
  EXPECT_FALSE(frame->isVisibleTo(&host.frame));

  item.setChecked(true);
  legend.mnuLegendManager();
  EXPECT_EQ(host.area->subWindowList().size(), 1);
  EXPECT_TRUE(frame->isVisibleTo(&host.frame));
  // Closing the window takes the tick off its item.
  emit manager->Unloaded();
  EXPECT_FALSE(item.isChecked());
}

TEST_F(CommandControllersTest, CommandsTellTheAnalystWhatStandsInTheirWay) {
  commands::CanvasCommands canvas(host);
  commands::DataCommands data(host);
  commands::StatisticsCommands statistics(host);
  commands::ReportCommands reports(host);
  struct Case {
    const char *name;
    std::function<void()> run;
    QString told;
  };
  const Case cases[] = {
      {"paste without a polygon level", [&] { canvas.PastePolygonMenu(); },
       "You can't paste your polygon here because you don't currently have a polygon level assigned to this "
       "vertical layer. It is unclear which polygon level you want to associate the newly pasted polygon "
       "with. Please select or create a new polygon level before pasting."},
      {"label search without labels", [&] { canvas.mnuSearchLabels(); },
       "You currently have no labels plotted."},
      {"information on a site without data",
       [&] {
         kova::CurrentSession().SetProjectKind(2);
         glPictureContent = 1;
         EXPECT_TRUE(data.InformationTool());
       },
       "No information to show."},
      {"MARSSIM data analysis without a locked design", [&] { statistics.mnuMARSSIMDataAnalysis(); },
       "KOVA detected that a MARSSIM sample design was never created and locked. Therefore a MARSSIM data "
       "analysis is not possible. To create a MARSSIM sample design, create a new empty KOVA file, setup "
       "your "
       "MARSSIM design and lock the design parameters. You can then re-import your data and continue with "
       "your MARSSIM analysis."},
      {"save without a current report", [&] { reports.mnuSaveReport(); }, "No current report selected."},
      {"save all without reports", [&] { reports.mnuSaveAllReports(); }, "No reports to save."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    responder.clear();
    c.run();
    EXPECT_EQ(responder.promptTexts(), QStringList{c.told});
    EXPECT_EQ(host.commandStateRuns, 0);
    EXPECT_EQ(host.analysisListFills, 0);
  }
}

TEST_F(CommandControllersTest, SetUpOfHumanHealthWithoutAProjectOnlyRecomputesTheCommandState) {
  commands::RiskAnalysisSupport risk(host);
  commands::EcologicalCommands ecological(host, risk);
  commands::CustomCommands custom(host, risk);
  commands::HumanHealthCommands humanHealth(host, risk, ecological, custom);
  humanHealth.mnuHumanHealthRiskSetup();
  EXPECT_EQ(host.commandStateRuns, 1);
  EXPECT_EQ(host.analysisListFills, 0);
  EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(CommandControllersTest, TheMeasuringToolTurnsMeasuringOnAndOffAndRecomputesTheCommandState) {
  gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
  commands::PictureToolCommands tools(host);
  EXPECT_TRUE(tools.MeasuringTool());
  EXPECT_TRUE(gclsCanvasEvents->MeasuringDistance());
  EXPECT_EQ(host.commandStateRuns, 1);
  EXPECT_TRUE(tools.MeasuringTool());
  EXPECT_FALSE(gclsCanvasEvents->MeasuringDistance());
  EXPECT_EQ(host.commandStateRuns, 2);
}

} // namespace
