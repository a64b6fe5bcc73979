#include "main/plot/PictureDispatcher.h"

#include <gtest/gtest.h>

#include "main/plot/PictureDispatcherStandIn.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"

namespace {

TEST(PictureDispatcher, StandInTellsTheAnalystThatThePictureCannotBeDrawnYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  plot::PictureDispatcher &dispatcher = plot::CurrentPictureDispatcher();
  ASSERT_NE(dynamic_cast<plot::PictureDispatcherStandIn *>(&dispatcher), nullptr);
  dispatcher.InitiateMajorMappingFunctions(8);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
  // A redraw has no picture to draw and asks nothing.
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
