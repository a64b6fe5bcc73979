/*
 * Checks which messages an estimation sends to the analyst and where they go. The fixture is
 * itself the installed receiver and collects the texts, which each table row compares with its
 * expected list. The last test installs no receiver and expects the text on standard error, with
 * nothing reaching the scripted responder. Both put the earlier receiver back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/core/AnalystPrompts.h"
#include "main/model/AnalystMessages.h"
#include "main/model/estimation/modGeneralModelingEstimation.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// The first case below counts this value as unestimated, just like -999.
constexpr double kMissing = -1e20;

// Records what the modelling chain tells the analyst, in place of the program's message box.
class RecordedTeller : public ::testing::Test, public kova::AnalystPrompts {
protected:
  void SetUp() override { previous = kova::InstallAnalystPrompts(this); }
  // GoogleTest calls this even after a failed assertion, so the installed pointer never outlives
  // the fixture.
  void TearDown() override { kova::InstallAnalystPrompts(previous); }
  void Tell(const std::string &text) override { told.push_back(text); }

  kova::AnalystPrompts *previous = nullptr;
  std::vector<std::string> told;
};

struct ToldCase {
  const char *name;
  std::function<void()> run;
  std::vector<std::string> expected;
};

TEST_F(RecordedTeller, AnEstimationRunTellsWhatItCouldNotEstimateAndGoesOn) {
  const std::vector<ToldCase> cases = {
      {"no estimate possible",
       [] {
         modGeneralModeling::ReportUnestimatedValues({0, -999, kMissing}, {false, true, true}, true);
       },
       {"None of the estimates were possible.  Check the parameters and try again."}},
      {"some blocks unestimated",
       [] {
         // Entry 0 is not a block. Of the three included blocks only the one at -999 lacks an
         // estimate, hence the 1 in the text.
         modGeneralModeling::ReportUnestimatedValues({0, -999, 4.5, 2}, {false, true, true, true}, true);
       },
       {"There were 1 unestimated point(s) that will not be included in the analysis. You may want to check "
        "the parameters and try again if this is an unexpected result.  Continuing . . ."}},
      {"messages off",
       [] {
         modGeneralModeling::ReportUnestimatedValues({0, -999}, {false, true}, false);
       },
       {}},
  };
  for (const auto &c : cases) {
    // One fixture serves all rows, so texts of an earlier row would otherwise be compared again.
    told.clear();
    c.run();
    EXPECT_EQ(told, c.expected) << c.name;
  }
}

TEST(AnalystTeller, WithoutTheProgramsWindowsNoMessageBoxOpens) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  kova::AnalystPrompts *const installed = kova::InstallAnalystPrompts(nullptr);
  testing::internal::CaptureStderr();
  model::TellAnalyst("Some of the data lie outside.");
  const std::string written = testing::internal::GetCapturedStderr();
  kova::InstallAnalystPrompts(installed);
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_EQ(written, "Some of the data lie outside.\n");
}

} // namespace
