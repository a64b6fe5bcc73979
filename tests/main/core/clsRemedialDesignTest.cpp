/*
 * Checks a remedial design record: its start values, the mass worked out from volume and density,
 * and its numbered lists. Reading past the end of a list gives -999, while writing there lengthens
 * the list. Clone builds a separate record, but the length of the goal list decides how much of
 * the post-remediation list comes along.
 */
#include <gtest/gtest.h>

#include "main/core/clsRemedialDesign.h"

TEST(clsRemedialDesign, NewRecord) {
  clsRemedialDesign design;
  EXPECT_EQ(design.Density(), 1.0);
  EXPECT_EQ(design.Mass(), 0);
  EXPECT_EQ(design.ConcentrationBasedGoal(1), -999);
  EXPECT_EQ(design.SelectedCustomCriteria(6), -999);
  EXPECT_EQ(design.PostRemediationConcentration(0), -999);
}

// The density starts at 1, so a volume of 250 first gives a mass of 250. Mass follows a later
// change of density: 250 * 1.6 = 400, compared with a tolerance because 1.6 has no exact binary
// form.
TEST(clsRemedialDesign, MassIsVolumeTimesDensity) {
  clsRemedialDesign design;
  design.setVolumeToClean(250);
  EXPECT_EQ(design.Mass(), 250);
  design.setDensity(1.6);
  EXPECT_DOUBLE_EQ(design.Mass(), 400);
}

TEST(clsRemedialDesign, ListsGrowOnWriteAndReadMinus999Beyond) {
  clsRemedialDesign design;
  // Writing element 4 of an empty list fills the gap below it with 0, so 0 marks a skipped element
  // and -999 one outside the list. A negative index reads as -999 too.
  design.setPostRemediationConcentration(4, 2.5);
  EXPECT_EQ(design.PostRemediationConcentration(4), 2.5);
  for (long i = 1; i <= 3; ++i)
    EXPECT_EQ(design.PostRemediationConcentration(i), 0) << i;
  EXPECT_EQ(design.PostRemediationConcentration(5), -999);
  EXPECT_EQ(design.PostRemediationConcentration(-1), -999);
  design.setPostRemediationConcentration(-2, 7); // ignored
  EXPECT_EQ(design.PostRemediationConcentration(4), 2.5);
}

TEST(clsRemedialDesign, CloneCopiesPostRemediationOnlyAsFarAsTheGoalList) {
  clsRemedialDesign design;
  for (long i = 1; i <= 3; ++i)
    design.setConcentrationBasedGoal(i, 10.0 * i);
  for (long i = 1; i <= 5; ++i)
    design.setPostRemediationConcentration(i, 1.0 * i);
  // The criteria list is copied at its own length: element 6 keeps its 2 and the gap at 5 stays 0.
  design.setSelectedCustomCriteria(6, 2);
  design.setDecisionFrameworkScale(2);
  design.setDensity(1.6);
  design.setVolumeToClean(10);
  design.setDecisionGoalDescription("User defined decision goal");
  auto copy = design.Clone();
  EXPECT_EQ(copy->ConcentrationBasedGoal(3), 30);
  EXPECT_EQ(copy->PostRemediationConcentration(3), 3);
  // Three goals and five concentrations: elements 1 to 3 are copied, 4 and 5 are not.
  EXPECT_EQ(copy->PostRemediationConcentration(5), -999);
  EXPECT_EQ(copy->SelectedCustomCriteria(6), 2);
  EXPECT_EQ(copy->SelectedCustomCriteria(5), 0);
  EXPECT_EQ(copy->DecisionFrameworkScale(), 2);
  EXPECT_DOUBLE_EQ(copy->Mass(), 16);
  EXPECT_EQ(copy->DecisionGoalDescription(), "User defined decision goal");
  copy->setConcentrationBasedGoal(1, -5);
  EXPECT_EQ(design.ConcentrationBasedGoal(1), 10);
}

TEST(clsRemedialDesign, CloneOfAGoalLongerThanThePostListStoresMinus999) {
  clsRemedialDesign design;
  design.setConcentrationBasedGoal(3, 1);
  design.setPostRemediationConcentration(1, 4);
  auto copy = design.Clone();
  EXPECT_EQ(copy->PostRemediationConcentration(1), 4);
  EXPECT_EQ(copy->PostRemediationConcentration(2), -999);
  EXPECT_EQ(copy->PostRemediationConcentration(3), -999);
  // The source is a temporary that is gone after this statement, so the clone must own all it
  // holds.
  auto empty = clsRemedialDesign().Clone();
  EXPECT_EQ(empty->ConcentrationBasedGoal(1), -999);
  EXPECT_EQ(empty->Density(), 1.0);
}
