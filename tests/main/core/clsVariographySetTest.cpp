// The variography set's cutoff order (add, change, delete), its reset and copies, and the
// completeness rules of cutoffs, structures and directions.
#include "main/core/clsVariographySet.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An indicator cutoff of the value whose nugget tells it apart.
clsVariographyCutoff Indicator(double value, double nugget) {
  // The reset comes first because it puts the missing value into the fields; values assigned
  // before it would be lost.
  clsVariographyCutoff c;
  c.ReSetClass(-999, true);
  c.Cutoff = value;
  c.Nugget = nugget;
  // The nugget number is repeated in the first structure and both directions: nugget 2 gives a
  // major range of 20, the caption "major 2.000000" and minor lag number 2. A cutoff that moves
  // without one of its parts can thus be noticed.
  c.CorrelationFirst.MajorRange = nugget * 10;
  c.Major.Caption = "major " + std::to_string(nugget);
  c.Minor.LagNumber = static_cast<long>(nugget);
  return c;
}

// Reads all ten indicator positions, free ones included, so a set with two cutoffs gives two
// values and eight times -999. Position 0 is left out.
std::vector<double> Values(const clsVariographySet &set) {
  std::vector<double> values;
  for (long i = 1; i <= 10; ++i)
    values.push_back(set.Cutoff(i).Cutoff);
  return values;
}

// The nuggets tell which cutoff stands where, even when two cutoffs have the same value. The
// caller passes the number of positions in use.
std::vector<double> Nuggets(const clsVariographySet &set, long n) {
  std::vector<double> values;
  for (long i = 1; i <= n; ++i)
    values.push_back(set.Cutoff(i).Nugget);
  return values;
}

// The nugget is the order of adding, counted from 1: {5, 2, 9} gives 5 the nugget 1, 2 the nugget
// 2 and 9 the nugget 3, wherever the set then places them. A refused cutoff is reported but does
// not stop the test, since an ASSERT cannot be used in a function that returns a value.
clsVariographySet WithCutoffs(const std::vector<double> &values) {
  clsVariographySet set;
  for (size_t k = 0; k < values.size(); ++k)
    EXPECT_TRUE(set.AddCutoff(Indicator(values[k], static_cast<double>(k + 1))));
  return set;
}

TEST(clsVariographySet, AResetSetHasTheDataCutoffAndTenFreeIndicatorCutoffs) {
  clsVariographySet set = WithCutoffs({4, 2});
  // WithCutoffs fills indicator positions only, so position 0 is changed by hand to show that the
  // reset reaches it too.
  set.Cutoff(0).Nugget = 3;
  set.ReSetClass(-999);
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(set.NumberOfIndicatorCutoffs(), 0);
  EXPECT_EQ(set.Cutoff(0).Cutoff, 0);
  EXPECT_EQ(set.Cutoff(0).Nugget, -999);
  EXPECT_FALSE(set.Cutoff(0).IndicatorVariogram());
  for (long i = 1; i <= 10; ++i) {
    EXPECT_EQ(set.Cutoff(i).Cutoff, -999) << i;
    EXPECT_TRUE(set.Cutoff(i).IndicatorVariogram()) << i;
    EXPECT_EQ(set.Cutoff(i).Major.LagNumber, -999) << i;
    // A reset model number is 0, not the missing value as in the fields around it.
    EXPECT_EQ(set.Cutoff(i).CorrelationSecond.StructureID, 0) << i;
  }
  // Free positions give no entry, which leaves the 0 of position 0 alone.
  EXPECT_EQ(set.ReturnArrayOfCutoffValues(), std::vector<double>{0.0});
}

TEST(clsVariographySet, AddedCutoffsStandInAscendingOrderWithTheirOwnValues) {
  clsVariographySet set = WithCutoffs({5, 2, 9});
  EXPECT_EQ(set.Count(), 3);
  // The array begins with the value of position 0, so it is one longer than Count.
  EXPECT_EQ(set.ReturnArrayOfCutoffValues(), (std::vector<double>{0, 2, 5, 9}));
  // Nugget k was added k-th: 2 came second, 5 first, 9 third.
  EXPECT_EQ(Nuggets(set, 3), (std::vector<double>{2, 1, 3}));
  EXPECT_EQ(set.Cutoff(1).Major.Caption, "major 2.000000");
  // An equal value goes before the one that is there.
  ASSERT_TRUE(set.AddCutoff(Indicator(5, 7)));
  EXPECT_EQ(Nuggets(set, 4), (std::vector<double>{2, 7, 1, 3}));
  EXPECT_EQ(set.Cutoff(0).Cutoff, 0); // position 0 untouched
}

TEST(clsVariographySet, AnEleventhIndicatorCutoffIsRefusedAndChangesNothing) {
  clsVariographySet set = WithCutoffs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const std::vector<double> before = Values(set);
  // 0.5 would sort to the front, so a set that moved its cutoffs up before looking for room would
  // show in the comparison below.
  EXPECT_FALSE(set.AddCutoff(Indicator(0.5, 99)));
  EXPECT_EQ(Values(set), before);
  EXPECT_EQ(set.NumberOfIndicatorCutoffs(), 10);
}

TEST(clsVariographySet, ACopiedCutoffKeepsThePositionsFlags) {
  clsVariographySet set;
  set.Cutoff(1).LogNormal = true;
  clsVariographyCutoff source = Indicator(3, 1);
  source.setIndicatorVariogram(false);
  source.LogNormal = false;
  source.DirectionIndex = 2;
  // The position is a log-normal indicator and the source is neither. AddCutoff must leave these
  // two flags of the position alone, while the direction index comes over with the other values.
  ASSERT_TRUE(set.AddCutoff(source));
  EXPECT_TRUE(set.Cutoff(1).IndicatorVariogram());
  EXPECT_TRUE(set.Cutoff(1).LogNormal);
  EXPECT_EQ(set.Cutoff(1).DirectionIndex, 2);
}

TEST(clsVariographySet, ChangingACutoffValue) {
  // A change is refused when the old value is not in the set, when the new one is the missing
  // value, or when another cutoff has it already (5 to 9), although AddCutoff accepts an equal
  // value. An accepted change sorts again: 5 to 1 turns 2, 5, 9 into 1, 2, 9 with the nuggets 2,
  // 1, 3.
  struct Case {
    double from, to;
    bool changed;
    std::vector<double> values, nuggets;
  } cases[] = {
      // The moved cutoff takes its nugget (and all else) along.
      {5, 1, true, {1, 2, 9}, {2, 1, 3}},   {5, 9, false, {2, 5, 9}, {1, 2, 3}},
      {7, 8, false, {2, 5, 9}, {1, 2, 3}},  {5, -999, false, {2, 5, 9}, {1, 2, 3}},
      {2, 10, true, {5, 9, 10}, {2, 3, 1}},
  };
  for (const Case &c : cases) {
    clsVariographySet set = WithCutoffs({2, 5, 9});
    EXPECT_EQ(set.ChangeCutoffValue(c.from, c.to), c.changed) << c.from << "->" << c.to;
    std::vector<double> values = set.ReturnArrayOfCutoffValues();
    // Drops the 0 of position 0, as the table lists indicator values only.
    values.erase(values.begin());
    EXPECT_EQ(values, c.values) << c.from << "->" << c.to;
    EXPECT_EQ(Nuggets(set, 3), c.nuggets) << c.from << "->" << c.to;
  }
}

TEST(clsVariographySet, DeletingACutoffClosesTheGap) {
  clsVariographySet set = WithCutoffs({2, 5, 9});
  // The argument is a cutoff value, not a position: 3 is refused although position 3 is in use,
  // and 2 removes the first cutoff, which has nugget 1.
  EXPECT_FALSE(set.DeleteCutoff(3));
  ASSERT_TRUE(set.DeleteCutoff(2));
  EXPECT_EQ(set.Count(), 2);
  EXPECT_EQ(set.NumberOfIndicatorCutoffs(), 2);
  EXPECT_EQ(Nuggets(set, 2), (std::vector<double>{2, 3}));
  // The last position, freed by the shift, must be reset, or the cutoff 9 would stand in the set
  // twice.
  EXPECT_EQ(set.Cutoff(3).Cutoff, -999);
  EXPECT_EQ(set.Cutoff(3).Nugget, -999);
  EXPECT_TRUE(set.Cutoff(3).IndicatorVariogram());
}

TEST(clsVariographySet, APositionOutsideZeroToTenRaisesError9) {
  clsVariographySet set;
  for (long position : {-1L, 11L}) {
    try {
      set.Cutoff(position);
      // Reached only when no error was raised. The try block is used because EXPECT_THROW would
      // not look at the error number.
      ADD_FAILURE() << position;
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), 9) << position;
    }
  }
}

TEST(clsVariographySet, SelectedDataReachesTheCutoffsInUseOnly) {
  clsVariographySet set = WithCutoffs({2});
  set.UseOnlySelectedData(true);
  EXPECT_TRUE(set.Cutoff(0).Major.UseOnlySelectedData);
  EXPECT_TRUE(set.Cutoff(1).Minor.UseOnlySelectedData);
  // One cutoff is in use, so the call stops after position 1 and the free position 2 keeps its
  // start value.
  EXPECT_FALSE(set.Cutoff(2).Major.UseOnlySelectedData);
}

TEST(clsVariographySet, TheCutoffOfAValueComesBackAsACopy) {
  clsVariographySet set = WithCutoffs({2, 5});
  EXPECT_EQ(set.ReturnCutoffAssociatedWithCutoffValue(5).Nugget, 2);
  // A value that is not in the set raises no error; the answer is a cutoff whose value is the
  // missing value.
  EXPECT_EQ(set.ReturnCutoffAssociatedWithCutoffValue(6).Cutoff, -999);
}

TEST(clsVariographyCutoff, Completeness) {
  // In these rows a cutoff is complete when its nugget is set, at least one structure has a model
  // number, and a structure so chosen has its own values.
  struct Case {
    const char *what;
    double nugget, first, second;
    bool firstComplete, complete;
    // Last and with a default, so that rows with an empty second structure can leave it out.
    bool secondComplete = false;
  } cases[] = {
      {"nugget, first complete, second unused", 0.1, 1, -999, true, true},
      {"nugget unset", -999, 1, -999, true, false},
      {"both structures unused", 0.1, -999, -999, true, false},
      {"second used, first incomplete", 0.1, -999, 2, false, false},
      // A chosen second structure needs its own values, not the first one's.
      {"second used and empty, first complete", 0.1, 1, 2, true, false},
      {"second used and complete, first unused", 0.1, -999, 2, false, true, true},
      {"both used and complete", 0.1, 3, 2, true, true, true},
      // Model number 0 (a reset, or a one-structure fit) is not a model.
      {"reset codes (0) are unused", 0.1, 0, 0, true, false},
      {"first complete, second left at 0 by a fit", 0.1, 1, 0, true, true},
  };
  for (const Case &c : cases) {
    clsVariographyCutoff cutoff;
    cutoff.ReSetClass(-999, false);
    cutoff.Nugget = c.nugget;
    cutoff.CorrelationFirst.StructureID = c.first;
    cutoff.CorrelationSecond.StructureID = c.second;
    if (c.firstComplete) {
      cutoff.CorrelationFirst.MajorRange = 50;
      cutoff.CorrelationFirst.MinorRange = 30;
      // An angle of 0 is a given value; only the missing value counts as unset.
      cutoff.CorrelationFirst.HorizontalAngle = 0;
      cutoff.CorrelationFirst.Contribution = 1;
    }
    if (c.secondComplete) {
      cutoff.CorrelationSecond.MajorRange = 80;
      cutoff.CorrelationSecond.MinorRange = 80;
      cutoff.CorrelationSecond.HorizontalAngle = 0;
      cutoff.CorrelationSecond.Contribution = 2;
    }
    EXPECT_EQ(cutoff.IsComplete(), c.complete) << c.what;
  }
}

TEST(clsCorrelationStructure, ComputedValuesAndNames) {
  clsCorrelationStructure s;
  s.ReSetClass(-999);
  EXPECT_EQ(s.StructureID, 0);
  EXPECT_EQ(s.Anisotropy(), 1); // two unset ranges
  s.MajorRange = 100;
  s.MinorRange = 50;
  s.ZRange = 10;
  // Minor over major range, 50 / 100. The vertical ratio below is 10 / 100.
  EXPECT_EQ(s.Anisotropy(), 0.5);
  EXPECT_EQ(s.ZAnisotropy(), 0.1);
  s.MinorRange = 0;
  // A minor range of 0 gives 1, not the quotient 0.
  EXPECT_EQ(s.Anisotropy(), 1);
  s.MajorRange = 0;
  // With a major range of 0 there is nothing to divide by, and the missing value comes back.
  EXPECT_EQ(s.ZAnisotropy(), -999);
  // The model number is a double, and 2.5 must name the same model as 2, so rounding a half up to
  // 3 would fail here. Numbers that are no model give an empty name.
  const std::pair<double, const char *> names[] = {
      {1, "Spherical"}, {2, "Exponential"}, {3, "Gaussian"}, {2.5, "Exponential"}, {0, ""}, {-999, ""}};
  for (const auto &[id, name] : names) {
    s.StructureID = id;
    EXPECT_EQ(s.StructureName(), name) << id;
  }
}

TEST(clsCorrelationStructure, CompletenessAsksForTheVerticalValuesOnlyIn3D) {
  clsCorrelationStructure s;
  s.ReSetClass(-999);
  EXPECT_FALSE(s.IsComplete());
  s.MajorRange = 60;
  s.MinorRange = 40;
  s.HorizontalAngle = 30;
  s.Contribution = 1;
  EXPECT_TRUE(s.IsComplete());
  s.ThreeDimensionalModel = true;
  EXPECT_FALSE(s.IsComplete());
  s.VerticalAngle = 0;
  s.ZRange = 5;
  EXPECT_TRUE(s.IsComplete());
}

TEST(clsVariographyDirection, ResetLagsAndTheirSpareElements) {
  clsVariographyDirection d;
  d.ReSetClass(-999);
  EXPECT_EQ(d.NumOfLags(), 0);
  EXPECT_FALSE(d.IsParameterized());
  EXPECT_EQ(d.Caption, "");
  EXPECT_EQ(d.LagNumber, -999);
  for (long k = 1; k <= 12; ++k)
    d.setLags(k, k * 1.5);
  EXPECT_EQ(d.NumOfLags(), 12);
  // The count follows setLags: a lag value at position 20 does not raise it.
  d.setLagValues(20, 1);
  EXPECT_EQ(d.NumOfLags(), 12);

  clsVariographyDirection one;
  one.ReSetClass(-999);
  one.setLags(7, 3);
  // Writing lag 7 first makes seven lags at once, with 0 in those skipped. The elements reach four
  // past the last lag, so 11 can be read and 12 raises an error.
  EXPECT_EQ(one.NumOfLags(), 7);
  EXPECT_EQ(one.Lags(6), 0);
  EXPECT_EQ(one.Lags(11), 0); // a spare element
  EXPECT_THROW(one.Lags(12), vbrt::RtError);
}

TEST(clsVariographyDirection, ACopyTakesTheComputedLags) {
  clsVariographyDirection source;
  source.ReSetClass(-999);
  for (long k = 1; k <= 5; ++k) {
    source.setLags(k, k);
    source.setLagValues(k, k * 2.0);
    source.setNumberOfPairs(k, k * 3);
  }
  source.Caption = "Major";
  clsVariographyDirection copy;
  // A missing value other than the source's, to show below that SetClass does not take it over.
  copy.ReSetClass(-1);
  copy.SetClass(source);
  EXPECT_EQ(copy.NumOfLags(), 5);
  EXPECT_EQ(copy.LagValues(5), 10);
  EXPECT_EQ(copy.NumberOfPairs(4), 12);
  // The copy has the source's extent: five lags and four spare elements, so 9 is the last that can
  // be read.
  EXPECT_EQ(copy.Lags(9), 0);
  EXPECT_THROW(copy.Lags(10), vbrt::RtError);
  EXPECT_EQ(copy.Caption, "Major");
  EXPECT_EQ(copy.MissingValue(), -1); // the copy keeps its own missing value
}

TEST(clsVariographyDirection, ParameterisedWithTheHorizontalValuesGiven) {
  clsVariographyDirection d;
  d.ReSetClass(-999);
  d.LagNumber = 10;
  d.LagLength = 5;
  d.LagTolerance = 2.5;
  d.HorizontalAngle = 0;
  d.HorizontalAngleTolerance = 22.5;
  // Only the bandwidth is still unset, and that alone is enough to fail.
  EXPECT_FALSE(d.IsParameterized());
  d.HorizontalBandwidth = 10;
  EXPECT_TRUE(d.IsParameterized()); // the three vertical values stay unset
  d.ThreeDimensional = true;
  EXPECT_FALSE(d.IsParameterized());
}

TEST(colVariographySets, AddMakesANewResetSetUnderItsKey) {
  colVariographySets sets;
  auto set = sets.Add("3");
  // Item hands out the very object that Add returned, so changes through either reach the same
  // set.
  EXPECT_EQ(sets.Item("3"), set);
  EXPECT_EQ(set->Cutoff(1).Cutoff, -999);
  EXPECT_THROW(sets.Item("4"), vbrt::RtError);
  sets.Remove("3");
  EXPECT_EQ(sets.Count(), 0);
}

} // namespace
