#include "main/ui/model/GeostatisticsSteps.h"

#include <gtest/gtest.h>

#include "main/ui/model/GeostatisticsStepsStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"

namespace {

TEST(GeostatisticsSteps, StandInSetsNoThresholdWhichCountsAsCancelled) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  model::GeostatisticsSteps &steps = model::CurrentGeostatisticsSteps();
  ASSERT_NE(dynamic_cast<model::GeostatisticsStepsStandIn *>(&steps), nullptr);
  bool cancelled = false;
  steps.ChangeSoftModelThreshold(cancelled);
  EXPECT_TRUE(cancelled);
  steps.SetupConeForm();
  EXPECT_TRUE(responder.records().empty());
}

TEST(GeostatisticsSteps, InstalledStepsServeUntilTheDefaultIsRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  model::CurrentGeostatisticsSteps().SetupConeForm();
  EXPECT_EQ(fake.coneSetups, 1);
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<model::GeostatisticsStepsStandIn *>(&model::CurrentGeostatisticsSteps()), nullptr);
}

} // namespace
