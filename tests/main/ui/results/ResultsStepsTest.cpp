/*
 * Checks which ResultsSteps object CurrentResultsSteps hands out: ReportStepResults by default, or
 * an installed fake until a null install brings the default back.
 */
#include "main/ui/results/ResultsSteps.h"

#include <gtest/gtest.h>

#include "main/ui/results/ReportStepResults.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"

namespace {

// Without a project's step forms the report step has nothing to fill, and the analyst is not
// asked anything.
TEST(ResultsSteps, WithoutStepFormsTheReportStepFillsNothingAndAsksNothing) {
  // Stands in for message boxes while scope lives, so an unexpected question would show up in
  // records().
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  results::ResultsSteps &steps = results::CurrentResultsSteps();
  ASSERT_NE(dynamic_cast<results::ReportStepResults *>(&steps), nullptr);
  steps.UpdateAutoDocumentation(8, true);
  steps.PopulateReportCombo();
  EXPECT_TRUE(responder.records().empty());
}

TEST(ResultsSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  results::CurrentResultsSteps().UpdateAutoDocumentation(8, false);
  EXPECT_EQ(fake.autoDocumentationContents, std::vector<long>{8});
  // Needed before the fake goes out of scope, since later callers would otherwise reach a
  // destroyed object.
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<results::ReportStepResults *>(&results::CurrentResultsSteps()), nullptr);
}

} // namespace
