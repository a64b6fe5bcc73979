/*
 * Checks how the modelling core is swapped: installing one hands back the one it replaces, and
 * installing null brings the default back.
 */
#include "main/model/ModellingCore.h"

#include <gtest/gtest.h>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/model/GeneralModellingCore.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/NotAvailable.h"
#include "tests/main/model/ModellingCoreFake.h"

namespace {

TEST(ModellingCore, InstalledCoreServesUntilTheDefaultIsRestored) {
  ModellingCoreFake fake;
  EXPECT_NE(dynamic_cast<model::GeneralModellingCore *>(model::SetModellingCore(&fake)), nullptr);
  clsErrorReport errors;
  model::CurrentModellingCore().ConfigureSpatialInclusions(13, nullptr, nullptr, errors, clsMediaData());
  EXPECT_EQ(fake.inclusionRuns, 1);
  // The fake lives on this test's stack, so it has to be uninstalled before the test ends, or
  // later callers would reach a destroyed object.
  EXPECT_EQ(model::SetModellingCore(nullptr), &fake);
  EXPECT_NE(dynamic_cast<model::GeneralModellingCore *>(&model::CurrentModellingCore()), nullptr);
}

} // namespace
