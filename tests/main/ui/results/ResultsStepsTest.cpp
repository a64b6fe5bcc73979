#include "main/ui/results/ResultsSteps.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/results/ResultsStepsStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"

namespace {

// Without the format, overlay and report steps there is nothing to set up or fill, and the
// analyst is not asked anything.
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

// Where the report step would offer the picture's documentation, the status bar says that
// it is not there yet.
TEST(ResultsSteps, StandInDocumentationSaysNotAvailableOnTheStatusBar) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  ASSERT_GT(frame.StatusBar1Panels.size(), 1u);
  frame.StatusBar1Panels[1]->setText("Ready.");
  results::CurrentResultsSteps().UpdateAutoDocumentation(8, true);
  EXPECT_TRUE(frame.StatusBar1Panels[1]->text().contains("not available yet"));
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
