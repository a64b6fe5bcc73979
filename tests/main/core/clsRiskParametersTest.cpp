/*
 * Checks the start values and index rules of two risk parameter records. The component pathway
 * list of clsRiskParameters exists only once its size is set, and ignores indexes outside it; the
 * pathway flags of clsEcologicalRiskParameters have fixed bounds and throw outside them.
 */
#include <gtest/gtest.h>

#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsRiskParameters.h"
#include "platform/vbrt/RtError.h"

TEST(clsRiskParameters, NewRecordReadsZero) {
  clsRiskParameters risk;
  EXPECT_EQ(risk.ScenarioId(), 0);
  EXPECT_EQ(risk.PathwayId(), 0);
  EXPECT_EQ(risk.TargetRisk(), 0);
  EXPECT_EQ(risk.ComponentPathways(1), 0);
  risk.setComponentPathways(1, 4); // no list yet: nothing happens
  EXPECT_EQ(risk.ComponentPathways(1), 0);
}

TEST(clsRiskParameters, SettingTheNumberOfComponentsRecreatesTheList) {
  clsRiskParameters risk;
  risk.setNumberOfComponentPathways(3);
  for (long i = 1; i <= 3; ++i)
    risk.setComponentPathways(i, i);
  EXPECT_EQ(risk.ComponentPathways(3), 3);
  EXPECT_EQ(risk.ComponentPathways(7), 0);
  risk.setComponentPathways(7, 9);
  EXPECT_EQ(risk.ComponentPathways(7), 0);
  // Setting the size discards the old values even when the list shrinks: 1 and 2 would still fit,
  // yet they read 0.
  risk.setNumberOfComponentPathways(2);
  for (long i = 0; i <= 3; ++i)
    EXPECT_EQ(risk.ComponentPathways(i), 0) << i;
  EXPECT_THROW(risk.setNumberOfComponentPathways(-1), vbrt::RtError);
  // The number is stored before the list is made, so a failed call still leaves -1 behind.
  EXPECT_EQ(risk.NumberOfComponentPathways(), -1);
}

TEST(clsEcologicalRiskParameters, NewRecordAndPathwayBounds) {
  clsEcologicalRiskParameters eco;
  EXPECT_EQ(eco.DecisionBasis(), 0);
  EXPECT_EQ(eco.BenchmarkChoice(), "");
  // Indexes 0 to 4 are valid, five flags in all.
  for (long i = 0; i <= 4; ++i)
    EXPECT_FALSE(eco.PathwaysSelected(i));
  eco.setPathwaysSelected(4, true);
  EXPECT_TRUE(eco.PathwaysSelected(4));
  EXPECT_THROW((void)eco.PathwaysSelected(5), vbrt::RtError);
  EXPECT_THROW(eco.setPathwaysSelected(-1, true), vbrt::RtError);
}
