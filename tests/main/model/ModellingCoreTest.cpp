#include "main/model/ModellingCore.h"

#include <gtest/gtest.h>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/model/GeneralModellingCore.h"
#include "main/model/ModellingCoreStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/NotAvailable.h"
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

TEST(ModellingCore, StandInStatisticsWindowsAreRefusedAsNotAvailable) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  model::ModellingCoreStandIn core;
  const CurrentAnalyteData samples;
  const colHTMLReports reports;
  clsErrorReport modelValues, data, selected;
  core.ReportModelValueStatistics({0, 1.5}, nullptr, nullptr, {false, true}, "Zinc", reports, modelValues);
  core.ReportDataStatistics(samples, clsMediaData(), {false, true}, reports, data);
  core.ReportSelectedDataStatistics(samples, {false}, "Zinc", reports, selected);
  for (const clsErrorReport *e : {&modelValues, &data, &selected}) {
    EXPECT_EQ(e->ErrorID(), plova::kNotAvailableErrorID);
    EXPECT_EQ(e->ErrorDescription(), "Showing univariate statistics is not available yet.");
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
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
