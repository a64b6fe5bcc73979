#include "main/ui/design/DesignSteps.h"

#include <gtest/gtest.h>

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

TEST(DesignSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  EXPECT_EQ(fake.designListFills, 1);
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<design::DesignStepsStandIn *>(&design::CurrentDesignSteps()), nullptr);
}

} // namespace
