#include "main/plot/PictureDispatcher.h"

#include <gtest/gtest.h>

#include "main/plot/PictureDispatcherStandIn.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"

namespace {

TEST(PictureDispatcher, StandInTellsTheAnalystOnceThatPicturesCannotBeDrawnYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  ASSERT_NE(dynamic_cast<plot::PictureDispatcherStandIn *>(&plot::CurrentPictureDispatcher()), nullptr);
  plot::PictureDispatcherStandIn dispatcher;
  dispatcher.InitiateMajorMappingFunctions(8);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
  // Later requests (every goal change asks for its base picture) and redraws ask nothing.
  dispatcher.InitiateMajorMappingFunctions(12);
  dispatcher.MasterGraphControl();
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

TEST(PictureDispatcher, InstalledDispatcherServesUntilTheDefaultIsRestored) {
  PictureDispatcherFake fake;
  plot::PictureDispatcher *previous = plot::SetPictureDispatcher(&fake);
  EXPECT_NE(dynamic_cast<plot::PictureDispatcherStandIn *>(previous), nullptr);
  plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(12);
  plot::CurrentPictureDispatcher().MasterGraphControl();
  EXPECT_EQ(fake.requestedContents, std::vector<long>{12});
  EXPECT_EQ(fake.redraws, 1);
  EXPECT_EQ(plot::SetPictureDispatcher(nullptr), &fake);
  EXPECT_NE(dynamic_cast<plot::PictureDispatcherStandIn *>(&plot::CurrentPictureDispatcher()), nullptr);
}

} // namespace
