#include "main/ui/analysis/PriorSteps.h"

#include <gtest/gtest.h>

#include "main/ui/analysis/PriorStepsStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"

namespace {

TEST(PriorSteps, StandInSaysAddingPriorDataIsNotAvailableYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  analysis::PriorSteps &steps = analysis::CurrentPriorSteps();
  ASSERT_NE(dynamic_cast<analysis::PriorStepsStandIn *>(&steps), nullptr);
  steps.SetupGeoBayesianApproach();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
}

TEST(PriorSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  analysis::CurrentPriorSteps().SetupGeoBayesianApproach();
  EXPECT_EQ(fake.geobayesianSetups, 1);
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<analysis::PriorStepsStandIn *>(&analysis::CurrentPriorSteps()), nullptr);
}

} // namespace
