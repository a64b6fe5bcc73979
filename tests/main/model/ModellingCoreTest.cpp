#include "main/model/ModellingCore.h"

#include <gtest/gtest.h>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/model/GeneralModellingCore.h"
#include "main/model/ModellingCoreStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ModellingCoreFake.h"

namespace {

TEST(ModellingCore, StandInInclusionFailsSayingItIsNotAvailableYet) {
  model::ModellingCoreStandIn core;
  clsErrorReport errors;
  core.ConfigureSpatialInclusions(8, nullptr, nullptr, errors, clsMediaData());
  EXPECT_NE(errors.ErrorID(), 0);
  EXPECT_NE(errors.ErrorDescription().find("not available yet"), std::string::npos);
}

TEST(ModellingCore, StandInTakesNoContaminantIntoAPooledComputationAndSaysItIsNotAvailableYet) {
  const std::vector<std::vector<long>> contaminantsOfMedium = {{0}, {0}, {0, 1, 2, 3}};
  long count = -1;
  std::vector<long> list{0, 7, 8};
  clsErrorReport errors;
  model::ModellingCoreStandIn().SelectPooledContaminantsByRiskType(1, 1, 2, contaminantsOfMedium, count, list,
                                                                   errors);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list, std::vector<long>{0});
  EXPECT_NE(errors.ErrorID(), 0);
  EXPECT_NE(errors.ErrorDescription().find("not available yet"), std::string::npos);
}

TEST(ModellingCore, StandInDecisionGoalFailsAndSaysItIsNotAvailableYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  clsErrorReport errors;
  model::ModellingCoreStandIn().DetermineDecisionGoal(errors, true);
  EXPECT_NE(errors.ErrorID(), 0);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Working out the decision goal is not available yet."});
}

TEST(ModellingCore, StandInStatisticsWindowsSayTheyAreNotAvailableAndGatherNothing) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  model::ModellingCoreStandIn core;
  const CurrentAnalyteData samples;
  const colHTMLReports reports;
  core.ReportModelValueStatistics({0, 1.5}, nullptr, nullptr, {false, true}, "Zinc", reports);
  bool ok = true;
  core.ReportDataStatistics(samples, clsMediaData(), {false, true}, reports, ok);
  EXPECT_FALSE(ok);
  core.ReportSelectedDataStatistics(samples, {false}, "Zinc", reports);
  EXPECT_EQ(responder.promptTexts(), QStringList(3, "Showing univariate statistics is not available yet."));
}

TEST(ModellingCore, InstalledCoreServesUntilTheDefaultIsRestored) {
  ModellingCoreFake fake;
  EXPECT_NE(dynamic_cast<model::GeneralModellingCore *>(model::SetModellingCore(&fake)), nullptr);
  clsErrorReport errors;
  model::CurrentModellingCore().ConfigureSpatialInclusions(13, nullptr, nullptr, errors, clsMediaData());
  EXPECT_EQ(fake.inclusionRuns, 1);
  EXPECT_EQ(model::SetModellingCore(nullptr), &fake);
  EXPECT_NE(dynamic_cast<model::GeneralModellingCore *>(&model::CurrentModellingCore()), nullptr);
}

} // namespace
