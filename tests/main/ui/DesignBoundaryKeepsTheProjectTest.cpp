// The states whose boundary is not the project's own: the MARSSIM data analysis and the MARSSIM
// design goal with a locked design in a site without data (both drawn on the design's survey
// unit), and a prior shown (laid over the boundary in force when it was made). A save in such a
// state keeps the project's site boundary and the default search radii over it, as they were
// before the state, after going back to the data and after a reopen.
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "main/analysis/RiskLibrary.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/colStepForms.h"
#include "main/ui/commands/ProgramRiskLibrary.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/MARSSIMDesignTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"
#include "tests/support/ModalScript.h"

using namespace modGlobalVariables;
using Table = std::vector<std::vector<std::string>>;

namespace {

using siteboundarytest::Bounds;

class DesignBoundaryKeepsTheProjectTest;

// One state drawn on a boundary of its own: how the project is made, what the analyst did before
// (the boundary the project holds follows the samples unless a boundary is applied), how the
// state is entered and left, and the boundary its pictures are drawn on.
struct BoundaryState {
  const char *what;
  bool siteWithoutData;
  const char *applied[4]; // the boundary applied by the analyst, or none
  std::function<void(DesignBoundaryKeepsTheProjectTest &)> prepare, enter, leave;
  Bounds drawnOn;
  Bounds projects; // the boundary in force for the data
};

void PrintTo(const BoundaryState &state, std::ostream *os) {
  *os << state.what;
}

class DesignBoundaryKeepsTheProjectTest : public projecttest::ProjectTest,
                                          public testing::WithParamInterface<BoundaryState> {
public:
  void SetUp() override {
    ProjectTest::SetUp();
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
    previousLibrary = analysis::SetRiskLibrary(&library);
    previousPriorSteps = analysis::SetPriorSteps(&priorWindows);
    path = dir + "/site.kvd";
    if (GetParam().siteWithoutData)
      CreateSiteWithoutData(path);
    else
      CreateProjectWithData(path, siteboundarytest::kSamples);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    responder.clear();
  }
  void TearDown() override {
    analysis::SetPriorSteps(previousPriorSteps);
    analysis::SetRiskLibrary(previousLibrary);
    plot::SetPictureDispatcher(previousDispatcher);
    ProjectTest::TearDown();
  }

  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static void Choose(forms::FormsComboBox &list, const QString &entry) {
    const int position = list.findText(entry);
    ASSERT_GE(position, 0) << entry.toStdString() << " is not offered";
    list.SetListIndex(position);
  }
  static void Show(const QString &medium, const QString &dataName) {
    Choose(*Frame().cmbMedia, medium);
    Choose(*Frame().AnalyteComboBox, dataName);
  }
  // The boundary in force, the one the pictures are drawn on.
  static void ExpectInForce(const Bounds &expected, const char *when) {
    SCOPED_TRACE(when);
    siteboundarytest::ExpectBounds(
        siteboundarytest::BoundsOf(*kova::CurrentSession().Records().siteBoundaries), expected);
  }

  void ApplyTheBoundary(const char *const (&applied)[4]) {
    auto &site = *gcolStepForms->Get<frmStepEmptyFileExtents>(23);
    const char *boxes[] = {"txtMinEastingExtent", "txtMaxEastingExtent", "txtMinNorthingExtent",
                           "txtMaxNorthingExtent"};
    for (int i = 0; i < 4; ++i)
      site.ctlAs<QLineEdit>(boxes[i])->setText(applied[i]);
    site.cmdApplyExtents_Click();
    ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  }
  // The MARSSIM set-up with the analyst matching the locked design to the first soil contaminant.
  void SetUpTheMARSSIMAnalysis() {
    if (!kova::CurrentSession().Records().marssimSampleDesigns->Contains("Unit A"))
      marssimtest::AddTheLockedSurveyDesign();
    kova::test::ModalScript script;
    script.On("frmMARSSIMDataAnalysisMatchup",
              [](QWidget &window) { window.findChild<QPushButton *>("cmdOK")->click(); });
    Frame().RunCommand("mnuMARSSIMDataAnalysis");
    ASSERT_EQ(responder.promptTexts(), QStringList{"The MARSSIM data analysis was successfully set up."})
        << responder.promptTexts().join("|").toStdString();
    responder.clear();
    ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 5);
  }
  // A prior over the boundary in force now, with its own layer design.
  void CreateAPrior() {
    priorWindows.answers = {{"Expert Opinion", 50, 50}};
    Frame().RunCommand("mnuCreateANewPrior");
    ASSERT_TRUE(Frame().cmbMedia->findText("Geobayesian Data") >= 0)
        << responder.promptTexts().join("|").toStdString();
    responder.clear();
  }
  static void ChooseTheGoal(const QString &goal) { Choose(*Frame().cmbInterviewComboBox, goal); }

  void Save() { siteboundarytest::SaveFromTheFileMenu(responder); }
  // What the project file holds of the site: its boundary and the search radii of every data set.
  Table Stored() {
    auto db = projecttest::OpenFile(path);
    Table rows =
        projecttest::Rows(*db, "SELECT [Description], [Value] FROM [Site Boundary] ORDER BY [TableIndexer]");
    for (const auto &row : projecttest::Rows(*db, "SELECT [TableIndexer], [Radius], [NorthSouthSearchRadius] "
                                                  "FROM [Geospatial Parameters] ORDER BY 1"))
      rows.push_back(row);
    db->Close();
    return rows;
  }

  std::string path;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
  commands::ProgramRiskLibrary library{Frame()};
  analysis::RiskLibrary *previousLibrary = nullptr;
  PriorWindowsFake priorWindows;
  analysis::PriorSteps *previousPriorSteps = nullptr;
};

TEST_P(DesignBoundaryKeepsTheProjectTest, ASaveInTheStateKeepsTheProjectsBoundaryAndRadii) {
  const BoundaryState &state = GetParam();
  if (state.prepare) {
    ASSERT_NO_FATAL_FAILURE(state.prepare(*this));
  }
  if (state.applied[0]) {
    ASSERT_NO_FATAL_FAILURE(ApplyTheBoundary(state.applied));
  }
  ExpectInForce(state.projects, "before the state");
  ASSERT_NO_FATAL_FAILURE(Save());
  const Table before = Stored();
  ASSERT_FALSE(before.empty());

  ASSERT_NO_FATAL_FAILURE(state.enter(*this));
  ExpectInForce(state.drawnOn, "in the state");
  ASSERT_NO_FATAL_FAILURE(Save());
  EXPECT_EQ(Stored(), before) << "saved in the state";

  ASSERT_NO_FATAL_FAILURE(state.leave(*this));
  ExpectInForce(state.projects, "back to the data");
  ASSERT_NO_FATAL_FAILURE(Save());
  EXPECT_EQ(Stored(), before) << "saved after going back to the data";

  // Saved in the state and reopened.
  ASSERT_NO_FATAL_FAILURE(state.enter(*this));
  SaveCloseAndReopen(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Stored(), before) << "saved in the state before the reopen";
  ASSERT_NO_FATAL_FAILURE(state.leave(*this));
  ExpectInForce(state.projects, "reopened");
  ASSERT_NO_FATAL_FAILURE(Save());
  EXPECT_EQ(Stored(), before) << "saved after the reopen";
}

// The locked design's survey unit, far from every boundary of the project: the samples' (Arsenic
// shown, all samples stored), and the analyst's.
const Bounds kSurveyUnit = {0, 10, 0, 10};
const Bounds kArsenic = {100, 300, 200, 320};

void BackToTheGeneralAnalysis(DesignBoundaryKeepsTheProjectTest &t) {
  t.Choose(*t.Frame().cmbAnalysisType, "General");
  t.Show("Soil", "Arsenic");
}

const BoundaryState kStates[] = {
    {"TheMARSSIMDataAnalysisOverABoundaryThatFollowsTheSamples",
     false,
     {},
     nullptr,
     [](DesignBoundaryKeepsTheProjectTest &t) { t.SetUpTheMARSSIMAnalysis(); },
     BackToTheGeneralAnalysis,
     kSurveyUnit,
     kArsenic},
    {"TheMARSSIMDataAnalysisOverTheAnalystsBoundary",
     false,
     {"50", "700", "150", "600"},
     nullptr,
     [](DesignBoundaryKeepsTheProjectTest &t) { t.SetUpTheMARSSIMAnalysis(); },
     BackToTheGeneralAnalysis,
     kSurveyUnit,
     {50, 700, 150, 600}},
    // A prior is laid over the boundary in force when it is made: here Lead's extent, 105..405 by
    // 205..265, below Arsenic's before the analyst's boundary. Its pictures are drawn on the
    // project's boundary.
    {"APriorShownOverABoundaryThatFollowsTheSamples",
     false,
     {},
     [](DesignBoundaryKeepsTheProjectTest &t) {
       t.Show("Soil", "Lead");
       t.CreateAPrior();
       t.Show("Soil", "Arsenic");
     },
     [](DesignBoundaryKeepsTheProjectTest &t) { t.Show("Geobayesian Data", "Expert Opinion"); },
     [](DesignBoundaryKeepsTheProjectTest &t) { t.Show("Soil", "Arsenic"); },
     kArsenic,
     kArsenic},
    {"APriorShownOverTheAnalystsBoundary",
     false,
     {"50", "700", "150", "600"},
     [](DesignBoundaryKeepsTheProjectTest &t) { t.CreateAPrior(); },
     [](DesignBoundaryKeepsTheProjectTest &t) { t.Show("Geobayesian Data", "Expert Opinion"); },
     [](DesignBoundaryKeepsTheProjectTest &t) { t.Show("Soil", "Arsenic"); },
     {50, 700, 150, 600},
     {50, 700, 150, 600}},
    {"TheLockedDesignsGoalInASiteWithoutData",
     true,
     {"20", "500", "30", "400"},
     [](DesignBoundaryKeepsTheProjectTest &) { marssimtest::AddTheLockedSurveyDesign(); },
     [](DesignBoundaryKeepsTheProjectTest &t) {
       t.ChooseTheGoal("Develop MARSSIM Sample Design");
       ASSERT_EQ(kova::CurrentSession().Selection()->interview(), 27);
     },
     [](DesignBoundaryKeepsTheProjectTest &t) { t.ChooseTheGoal("Develop sample design"); },
     kSurveyUnit,
     {20, 500, 30, 400}},
};

INSTANTIATE_TEST_SUITE_P(States, DesignBoundaryKeepsTheProjectTest, testing::ValuesIn(kStates),
                         [](const testing::TestParamInfo<BoundaryState> &info) { return info.param.what; });

} // namespace
