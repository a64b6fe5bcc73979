#include "main/analysis/RiskLibrary.h"

#include <gtest/gtest.h>

#include "main/analysis/RiskLibraryStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/analysis/RiskLibraryFake.h"

namespace {

TEST(RiskLibrary, StandInSaysEachServiceIsNotAvailableYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  analysis::RiskLibrary &library = analysis::CurrentRiskLibrary();
  ASSERT_NE(dynamic_cast<analysis::RiskLibraryStandIn *>(&library), nullptr);
  library.PerformMARSSIMDataAnalysis();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  for (const QString &text : responder.promptTexts())
    EXPECT_TRUE(text.contains("not available yet")) << text.toStdString();
}

TEST(RiskLibrary, StandInNeverSetsUpTheMARSSIMDataAnalysis) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  analysis::RiskLibrary &library = analysis::CurrentRiskLibrary();
  bool ok = true;
  library.SetupMARSSIMDataAnalysis(ok);
  EXPECT_FALSE(ok);
  library.RefreshAnalysisState();
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"The MARSSIM data analysis set-up is not available yet.",
                         "Bringing the program up to date with the analysis types is not available yet."}));
}

TEST(RiskLibrary, InstalledLibraryServesUntilTheDefaultIsRestored) {
  RiskLibraryFake fake;
  EXPECT_NE(dynamic_cast<analysis::RiskLibraryStandIn *>(analysis::SetRiskLibrary(&fake)), nullptr);
  analysis::CurrentRiskLibrary().PerformMARSSIMDataAnalysis();
  EXPECT_EQ(fake.marssimAnalyses, 1);
  EXPECT_EQ(analysis::SetRiskLibrary(nullptr), &fake);
  EXPECT_NE(dynamic_cast<analysis::RiskLibraryStandIn *>(&analysis::CurrentRiskLibrary()), nullptr);
}

} // namespace
