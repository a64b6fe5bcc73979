#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/model/AnalystMessages.h"
#include "main/model/estimation/modGeneralModelingEstimation.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

constexpr double kMissing = -1e20;

// Records what the modelling chain tells the analyst, in place of the program's message box.
class RecordedTeller : public ::testing::Test {
protected:
  void SetUp() override {
    previous = model::SetAnalystTeller([this](const std::string &text) { told.push_back(text); });
  }
  void TearDown() override { model::SetAnalystTeller(previous); }

  model::AnalystTeller previous;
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
    told.clear();
    c.run();
    EXPECT_EQ(told, c.expected) << c.name;
  }
}

TEST(AnalystTeller, WithoutTheProgramsWindowsNoMessageBoxOpens) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const model::AnalystTeller installed = model::SetAnalystTeller({});
  testing::internal::CaptureStderr();
  model::TellAnalyst("Some of the data lie outside.");
  const std::string written = testing::internal::GetCapturedStderr();
  model::SetAnalystTeller(installed);
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_EQ(written, "Some of the data lie outside.\n");
}

TEST(AnalystTeller, InstallingGivesBackThePreviousTeller) {
  std::vector<std::string> first, second;
  const model::AnalystTeller installed =
      model::SetAnalystTeller([&](const std::string &t) { first.push_back(t); });
  const model::AnalystTeller mine =
      model::SetAnalystTeller([&](const std::string &t) { second.push_back(t); });
  model::TellAnalyst("b");
  mine("a");
  model::SetAnalystTeller(installed);
  EXPECT_EQ(first, std::vector<std::string>{"a"});
  EXPECT_EQ(second, std::vector<std::string>{"b"});
}

} // namespace
