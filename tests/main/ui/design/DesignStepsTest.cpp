/*
 * Checks the design steps that are reached through design::CurrentDesignSteps(). The default steps
 * read the session and work on the sampling step, item 16 of gcolStepForms, so the fixture creates
 * the global objects before each test and releases them afterwards. Filling the design list also
 * fills galDesignTypeOfComboIndex, which holds the design code for each row of the list. The last
 * test replaces the default steps with a fake and puts them back.
 */
#include "main/ui/design/DesignSteps.h"

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"

using namespace modGlobalVariables;

namespace {

class DefaultDesignStepsTest : public ::testing::Test {
protected:
  void SetUp() override { CreateGlobalObjects(); }
  void TearDown() override { ReleaseGlobalObjects(); }
  QStringList ListEntries() {
    auto *list = gcolStepForms->Item(16)->ctlAs<QComboBox>("cmbSampleDesigns");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
      entries << list->itemText(i);
    return entries;
  }
  // As members, the responder and the fake windows exist before SetUp and last until after
  // TearDown, so they cover the whole life of the global objects.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  SampleDesignWindowsFake windows;
};

// The design list of the sampling step follows the project's kind, data, medium and entry.
TEST_F(DefaultDesignStepsTest, TheDesignListFollowsTheProject) {
  kova::CurrentSession().SetProjectKind(1);
  kova::CurrentSession().SetProjectHasSampleData(true);
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  kova::CurrentSession().Contaminants().count = 2;
  kova::CurrentSession().SetCurrentContaminant(1);
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  // The first eleven codes return in the pooled case below. The five after them belong to the
  // entries from row 11 on, so code 1 is "High Value" and code 20 is the last entry.
  EXPECT_EQ(galDesignTypeOfComboIndex,
            (std::vector<long>{6, 7, 19, 8, 29, 30, 10, 18, 11, 12, 13, 1, 27, 3, 28, 20}));
  EXPECT_EQ(ListEntries().mid(11),
            (QStringList{"High Value", "Highest Prior Values", "Area of Concern Boundary",
                         "AOC Prior Boundary", "Minimizing/Maximizing Area Of Concern"}));

  // A site without data offers the same designs whatever medium was left behind.
  kova::CurrentSession().SetProjectKind(2);
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  EXPECT_EQ(galDesignTypeOfComboIndex.size(), 11u);
  EXPECT_EQ(ListEntries().size(), 11);

  // A pooled entry of a measured medium under analysis type 1.
  kova::CurrentSession().SetProjectKind(1);
  // The count is still 2, so entry 3 lies past the single contaminants. The five last designs give
  // way to code 5 alone.
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  kova::CurrentSession().SetCurrentContaminant(3);
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  EXPECT_EQ(galDesignTypeOfComboIndex, (std::vector<long>{6, 7, 19, 8, 29, 30, 10, 18, 11, 12, 13, 5}));
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(DefaultDesignStepsTest, TheJudgmentalEditingReachesTheSamplingStep) {
  gclsCanvasEvents->setAddingJudgmentalPoints(true);
  design::CurrentDesignSteps().HandleNewAndExistingJudgmentalEditing();
  // No project and no name given: the sampling step asked for one and left the adding mode.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"name dialog without project"}));
  EXPECT_FALSE(gclsCanvasEvents->AddingJudgmentalPoints());
}

TEST_F(DefaultDesignStepsTest, AProjectSetsUpTheSamplingStepOutsideTheEditing) {
  StepForm *step = gcolStepForms->Item(16);
  // The button is left as if an edit were under way, so that the return to "Edit" can be seen.
  step->ctlAs<QAbstractButton>("cmdEditJudgmentalDesign")->setText("Done");
  kova::CurrentSession().Records().sampleDesignParameters->setSimpleGridStyle(2);
  design::CurrentDesignSteps().SetUpSampleDesignForm();
  EXPECT_EQ(step->ctlAs<QAbstractButton>("cmdEditJudgmentalDesign")->text(), "Edit");
  EXPECT_EQ(step->ctlAs<QComboBox>("cmbSimpleGridStyle")->currentText(), "Triangular");
}

TEST(DesignSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  // The address is kept to prove at the end that the very same object serves again, not an equal
  // one.
  design::DesignSteps *const standard = &design::CurrentDesignSteps();
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  EXPECT_EQ(fake.designListFills, 1);
  // The fake is a local object, so it is taken out before it goes out of scope.
  StepServicesFake::Install(nullptr);
  EXPECT_EQ(&design::CurrentDesignSteps(), standard);
}

} // namespace
