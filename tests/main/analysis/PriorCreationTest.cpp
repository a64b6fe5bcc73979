#include "main/analysis/PriorCreation.h"

#include <gtest/gtest.h>

#include "main/analysis/PriorCreationStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/analysis/PriorCreationFake.h"

namespace {

TEST(PriorCreation, StandInSaysCreatingAPriorIsNotAvailableYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  analysis::PriorCreation &creation = analysis::CurrentPriorCreation();
  ASSERT_NE(dynamic_cast<analysis::PriorCreationStandIn *>(&creation), nullptr);
  creation.CreateANewPrior();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
}

TEST(PriorCreation, InstalledCreationServesUntilTheDefaultIsRestored) {
  PriorCreationFake fake;
  EXPECT_NE(dynamic_cast<analysis::PriorCreationStandIn *>(analysis::SetPriorCreation(&fake)), nullptr);
  analysis::CurrentPriorCreation().CreateANewPrior();
  EXPECT_EQ(fake.creations, 1);
  EXPECT_EQ(analysis::SetPriorCreation(nullptr), &fake);
  EXPECT_NE(dynamic_cast<analysis::PriorCreationStandIn *>(&analysis::CurrentPriorCreation()), nullptr);
}

} // namespace
