#include "main/ui/analysis/PriorSteps.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/ui/analysis/PriorStepsStandIn.h"
#include "main/ui/frmGeobayesianSetupScreen.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"

namespace {

TEST(PriorSteps, DefaultShowsTheSetupScreen) {
  analysis::PriorSteps &steps = analysis::CurrentPriorSteps();
  ASSERT_NE(dynamic_cast<analysis::PriorStepsStandIn *>(&steps), nullptr);
  QString shown;
  // Set up before the call below, which blocks while the modal screen is open. The timer fires
  // inside the screen's own event loop, notes the title and dismisses the screen, so that the call
  // can return.
  QTimer::singleShot(0, [&] {
    if (auto *screen = qobject_cast<frmGeobayesianSetupScreen *>(QApplication::activeModalWidget())) {
      shown = screen->windowTitle();
      screen->Command2_Click();
    }
  });
  steps.SetupGeoBayesianApproach();
  EXPECT_EQ(shown, "Setup Geobayesian Approach");
}

TEST(PriorSteps, PriorWindowsNotBuiltSayTheyAreNotAvailableYet) {
  struct Case {
    const char *window;
    std::function<void(analysis::PriorSteps &)> open;
  };
  const std::vector<Case> cases = {
      {"name dialog",
       [](analysis::PriorSteps &steps) {
         analysis::PriorRequest request;
         EXPECT_FALSE(steps.ShowNewProbabilisticDataForm(request));
       }},
      {"painting window",
       [](analysis::PriorSteps &steps) {
         analysis::PriorView view;
         steps.ShowProfessionalJudgementForm(view);
       }},
      {"prior editing", [](analysis::PriorSteps &steps) { steps.EditProfessionalJudgmentData(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.window);
    // A new responder for each case starts with no prompts, so exactly one prompt must come from
    // this request.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    c.open(analysis::CurrentPriorSteps());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
  }
}

TEST(PriorSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  analysis::CurrentPriorSteps().SetupGeoBayesianApproach();
  EXPECT_EQ(fake.geobayesianSetups, 1);
  // Install hands over a plain pointer to a local object. The default must be back before the fake
  // goes out of scope, or the services would keep a dangling pointer.
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<analysis::PriorStepsStandIn *>(&analysis::CurrentPriorSteps()), nullptr);
}

} // namespace
