#include "main/ui/results/ResultsSteps.h"

#include <gtest/gtest.h>

#include "main/ui/results/ResultsStepsStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"

namespace {

// Without a project's step forms there is nothing to set up or fill, and the analyst is not
// asked anything.
TEST(ResultsSteps, StandInSetsUpNothingAndAsksNothing) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  results::ResultsSteps &steps = results::CurrentResultsSteps();
  ASSERT_NE(dynamic_cast<results::ResultsStepsStandIn *>(&steps), nullptr);
  steps.UpdateAutoDocumentation(8, true);
  steps.InitializeFormatAndOverlaySteps();
  steps.PopulateReportCombo();
  EXPECT_TRUE(responder.records().empty());
}

TEST(ResultsSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  results::CurrentResultsSteps().UpdateAutoDocumentation(8, false);
  EXPECT_EQ(fake.autoDocumentationContents, std::vector<long>{8});
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<results::ResultsStepsStandIn *>(&results::CurrentResultsSteps()), nullptr);
}

} // namespace
