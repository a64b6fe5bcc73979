#include "main/ui/design/DesignSteps.h"

#include <gtest/gtest.h>

#include "main/core/clsCanvasEvents.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/design/DesignStepsStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"

namespace {

// Without the sample design steps there is nothing to set up or fill, and the analyst is
// not asked anything.
TEST(DesignSteps, StandInSetsUpNothingAndAsksNothing) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  design::DesignSteps &steps = design::CurrentDesignSteps();
  ASSERT_NE(dynamic_cast<design::DesignStepsStandIn *>(&steps), nullptr);
  steps.MakeSureFormIsUptoDateWhenUserClicksOnStep();
  steps.SetUpSampleDesignForm();
  steps.PopulateSampleDesignComboBox();
  EXPECT_TRUE(responder.records().empty());
}

// Judgmental samples placed now could never be stored: the analyst is told and the canvas
// stops waiting for clicks.
TEST(DesignSteps, StandInJudgmentalEditingSaysNotAvailableAndLeavesTheAddingMode) {
  modGlobalVariables::CreateGlobalObjects();
  modGlobalVariables::gclsCanvasEvents->setAddingJudgmentalPoints(true);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  design::CurrentDesignSteps().HandleNewAndExistingJudgmentalEditing();
  EXPECT_FALSE(modGlobalVariables::gclsCanvasEvents->AddingJudgmentalPoints());
  ASSERT_EQ(responder.promptTexts().size(), 1u);
  EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
  modGlobalVariables::ReleaseGlobalObjects();
}

TEST(DesignSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  EXPECT_EQ(fake.designListFills, 1);
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<design::DesignStepsStandIn *>(&design::CurrentDesignSteps()), nullptr);
}

} // namespace
