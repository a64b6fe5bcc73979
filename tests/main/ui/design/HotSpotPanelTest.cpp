// The 2D hot-spot and cost panel of the sampling step: its lists and orientation at start,
// the boxes that keep the working hot-spot record in step as the analyst leaves them, the
// unit lists, and the reading of the boxes that lets each of the four hot-spot designs run.
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>

#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/HotSpotGridDesign.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/design/HotSpotPanel.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"

using namespace modGlobalVariables;

namespace {

const double kPi = 3.14159265358979323846;
// Metres in a foot. The record keeps lengths in metres whichever unit its lists show.
constexpr double kFoot = 0.3048;

class HotSpotPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    CreateGlobalObjects();
    // This global flag outlives a single test, so it is set here instead of relying on what ran
    // before.
    modGlobalizedRoutines::gbProjectIsLoading = false;
    // Clearing gives the numbers the value -999, which the tests also pass to the panel as the
    // mark of a missing value.
    form.mclsElipGrid->SetToClearedValues();
  }
  void TearDown() override { ReleaseGlobalObjects(); }

  design::HotSpotPanel &Panel() { return design::HotSpotPanel::Of(form); }
  clsElipGrid &Record() { return *form.mclsElipGrid; }
  QLineEdit &Box(const char *name) { return *form.ctlAs<QLineEdit>(name); }
  // An index picks one of several lists that share a name: among the unit lists, 0 serves the grid
  // sides and 1 the hot spot's axis. The default -1 is for a name used without an index.
  forms::FormsComboBox &List(const char *name, int index = -1) {
    return *form.ctlAs<forms::FormsComboBox>(name, index);
  }
  // Types the text and leaves the box for another one.
  void TypeAndLeave(const char *box, const QString &text) {
    Box(box).setText(text);
    Panel().LeaveBox(box);
  }
  QStringList Items(const char *name, int index = -1) {
    QStringList items;
    for (int i = 0; i < List(name, index).ListCount(); ++i)
      items << List(name, index).List(i);
    return items;
  }
  // The design list of a site, with the hot-spot design of the code chosen.
  void ChooseDesign(long code) {
    // Filling the list also fills galDesignTypeOfComboIndex, so this call has to come before the
    // search. The position found there is the row to choose, since codes and rows differ. A code
    // that is not offered leaves the choice as it was.
    form.PopulateSampleDesignComboBox(false, galDesignTypeOfComboIndex, 2, false, 0, false, 0);
    for (size_t i = 0; i < galDesignTypeOfComboIndex.size(); ++i)
      if (galDesignTypeOfComboIndex[i] == code)
        List("cmbSampleDesigns").SetListIndex(static_cast<int>(i));
    bool flag = true;
    form.SetEnableDisableForHotSpotSearchDesigns(flag);
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  SampleDesignWindowsFake windows;
  frmStepSampleDesign form;
};

TEST_F(HotSpotPanelTest, TheListsOfferGridTypesAndUnitsAndTheOrientationStartsRandom) {
  EXPECT_EQ(Items("cmbxGridType"), (QStringList{"Square", "Triangle", "Rectangle"}));
  EXPECT_EQ(Items("cmbxUnits", 0), (QStringList{"Meters", "Feet", "Inches"}));
  EXPECT_EQ(Items("cmbxUnits", 1), (QStringList{"Meters", "Feet", "Inches"}));
  EXPECT_EQ(Items("cmbxUnitsSquared", 1), (QStringList{"Meters^2", "Feet^2", "Inches^2"}));
  for (auto *list :
       {&List("cmbxGridType"), &List("cmbxUnits", 0), &List("cmbxUnits", 1), &List("cmbxUnitsSquared", 1)})
    EXPECT_EQ(list->ListIndex(), 0);
  // Random orientation needs no angle, so the degrees box starts disabled.
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("rbtnRandom")->isChecked());
  EXPECT_FALSE(Box("txtbxDegrees").isEnabled());
  EXPECT_EQ(Box("txtbxHotSpotShape").text(), "1.0000000");
}

TEST_F(HotSpotPanelTest, AreaAndAxisFollowEachOtherThroughTheShape) {
  ChooseDesign(12);
  TypeAndLeave("txtbxHotSpotShape", "1");
  TypeAndLeave("txtbxHotSpotAxisLength", "10");
  // The area is pi times the squared semi-major axis times the shape: 3.14159 * 100 * 1 = 314.159.
  EXPECT_DOUBLE_EQ(Record().HotSpotArea, kPi * 100);
  EXPECT_EQ(Box("txtbxHotSpotArea").text().left(9), "314.15926");

  // A new shape keeps the axis and recomputes the area, here to half. Typing an area goes the
  // other way and solves for the axis, with the shape still 0.5.
  TypeAndLeave("txtbxHotSpotShape", "0.5");
  EXPECT_DOUBLE_EQ(Record().HotSpotArea, kPi * 100 * 0.5);
  TypeAndLeave("txtbxHotSpotArea", "100");
  EXPECT_NEAR(Record().AxisLength, 7.978845608028654, 1e-12); // sqrt(200 / pi)
  EXPECT_EQ(Box("txtbxHotSpotAxisLength").text().left(8), "7.978845");
}

TEST_F(HotSpotPanelTest, SizesNotAboveZeroAreRefusedAndTheStoredValueShownAgain) {
  ChooseDesign(12);
  TypeAndLeave("txtbxHotSpotAxisLength", "4");
  const double area = Record().HotSpotArea;
  struct Case {
    const char *box, *typed, *message;
  };
  for (const Case &c : {Case{"txtbxHotSpotArea", "0", "Hot Spot Area must be greater than 0."},
                        Case{"txtbxHotSpotAxisLength", "-2", "Semi-Major Axis must be greater then 0"}}) {
    // Earlier prompts are dropped so that the list compared below holds this refusal alone.
    responder.clear();
    TypeAndLeave(c.box, c.typed);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
    // Area and axis are both checked after each refusal, because either box normally updates both
    // values.
    EXPECT_DOUBLE_EQ(Record().AxisLength, 4);
    EXPECT_DOUBLE_EQ(Record().HotSpotArea, area);
  }
  EXPECT_EQ(Box("txtbxHotSpotAxisLength").text(), "4");
}

TEST_F(HotSpotPanelTest, TheShapeIsKeptFromAFifthToOne) {
  // Values outside the range move to the nearer end, 0.1 to 0.2 and 1.5 to 1. Text that is not a
  // number gives 1, and both ends are themselves allowed.
  const std::pair<const char *, double> cases[] = {{"0.1", 0.2}, {"1.5", 1}, {"shape", 1},
                                                   {"0.2", 0.2}, {"1", 1},   {"0.35", 0.35}};
  for (const auto &[typed, kept] : cases) {
    TypeAndLeave("txtbxHotSpotShape", typed);
    EXPECT_DOUBLE_EQ(Record().Shape, kept) << typed;
    EXPECT_DOUBLE_EQ(Box("txtbxHotSpotShape").text().toDouble(), kept) << typed;
  }
}

TEST_F(HotSpotPanelTest, AnglesAreKeptFromZeroToNinetyAndRandomStoresNinetyNine) {
  form.ctlAs<forms::FormsOptionButton>("rbtnDegree")->SetValue(true);
  EXPECT_TRUE(Box("txtbxDegrees").isEnabled());
  // Angles are clamped without a prompt being expected, 120 to 90 and -5 to 0, and an empty box
  // counts as 0.
  const std::pair<const char *, double> cases[] = {{"120", 90}, {"-5", 0}, {"30", 30}, {"", 0}};
  for (const auto &[typed, kept] : cases) {
    TypeAndLeave("txtbxDegrees", typed);
    EXPECT_DOUBLE_EQ(Record().Angle, kept) << typed;
    EXPECT_DOUBLE_EQ(Box("txtbxDegrees").text().toDouble(), kept) << typed;
  }

  form.ctlAs<forms::FormsOptionButton>("rbtnRandom")->SetValue(true);
  // 99 lies outside the 0 to 90 that can be typed, so it cannot be confused with a real angle. The
  // box shows 0 instead of this mark.
  EXPECT_DOUBLE_EQ(Record().Angle, 99);
  EXPECT_EQ(Box("txtbxDegrees").text(), "0");
  EXPECT_FALSE(Box("txtbxDegrees").isEnabled());

  // The mark is put into the box without leaving it. Switching to degrees must then start from 0,
  // and neither keep 99 nor clamp it to 90.
  Box("txtbxDegrees").setText("99");
  form.ctlAs<forms::FormsOptionButton>("rbtnDegree")->SetValue(true);
  EXPECT_DOUBLE_EQ(Record().Angle, 0);
  EXPECT_EQ(Box("txtbxDegrees").text(), "0");
}

TEST_F(HotSpotPanelTest, TheGoalIsAPercentageStoredAsAFraction) {
  // The 5 comes last on purpose of the order: its fraction 0.05 is the stored value that the
  // refused entries below must leave alone.
  const std::pair<const char *, double> accepted[] = {{"50", 0.5}, {"100", 1}, {"5", 0.05}};
  for (const auto &[typed, fraction] : accepted) {
    TypeAndLeave("txtbxProbabilityGoal", typed);
    EXPECT_DOUBLE_EQ(Record().Probability, fraction) << typed;
  }
  // 0 is refused although 100 is accepted, so the lower end of the range is open and the upper end
  // closed.
  for (const char *typed : {"0", "101"}) {
    responder.clear();
    TypeAndLeave("txtbxProbabilityGoal", typed);
    EXPECT_EQ(responder.promptTexts(),
              QStringList{"The probability goal percentage\r must be between 0 and 100."});
    EXPECT_DOUBLE_EQ(Record().Probability, 0.05) << typed;
    EXPECT_EQ(Box("txtbxProbabilityGoal").text(), "5") << typed;
  }
}

TEST_F(HotSpotPanelTest, CostsKeepTwoDecimalsWithHalvesToTheEvenDigit) {
  // 7.125 is held exactly in binary, so it is a true half between 7.12 and 7.13 and goes to the
  // even digit 2. Whole numbers are padded to "12.00", while "12.5" is shown without a second
  // decimal.
  const struct {
    const char *typed, *shown;
    double stored;
  } cases[] = {{"7.125", "7.12", 7.12}, {"12", "12.00", 12}, {"12.5", "12.5", 12.5}};
  for (const auto &c : cases)
    for (const char *box : {"txtbxValidationCost", "txtbxCollectionCost", "txtbxAnalysisCost"}) {
      TypeAndLeave(box, c.typed);
      EXPECT_EQ(Box(box).text(), c.shown) << box;
      EXPECT_DOUBLE_EQ(Record().Entry(box), c.stored) << box;
    }
  // A negative cost is not stored, so the 12.5 from the last case remains.
  TypeAndLeave("txtbxAnalysisCost", "-3");
  EXPECT_DOUBLE_EQ(Record().AnalysisCost, 12.5);
}

TEST_F(HotSpotPanelTest, ABudgetMustPayForOneSample) {
  // The three costs are entered first because the smallest budget is their sum, 100 + 20 + 30 =
  // 150. So 149 is refused and the stored 1000 shown again, while exactly 150 is accepted.
  TypeAndLeave("txtbxValidationCost", "100");
  TypeAndLeave("txtbxCollectionCost", "20");
  TypeAndLeave("txtbxAnalysisCost", "30");
  TypeAndLeave("txtbxBudget", "1000");
  responder.clear();
  TypeAndLeave("txtbxBudget", "149");
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"The Budget is not larger enough to cover the costs of taking a single sample.\r  You need "
                  "at least 150 dollars."});
  EXPECT_DOUBLE_EQ(Record().Budget, 1000);
  EXPECT_EQ(Box("txtbxBudget").text(), "1000.00");
  TypeAndLeave("txtbxBudget", "150");
  EXPECT_DOUBLE_EQ(Record().Budget, 150);
  EXPECT_EQ(Box("txtbxBudget").text(), "150.00");
}

TEST_F(HotSpotPanelTest, GridTypesSetTheRecordAndTheRectangleCopiesTheXSide) {
  ChooseDesign(12);
  // X is typed under the rectangle, then the square empties and disables the Y side. This makes
  // the Y value seen after the return to the rectangle a copy of X, not a leftover.
  List("cmbxGridType").SetListIndex(2);
  TypeAndLeave("txtbxXlength", "8");
  List("cmbxGridType").SetListIndex(0);
  // The record counts grid types from 1 and the list rows from 0, so row 0 is stored as 1 and row
  // 2 as 3.
  EXPECT_DOUBLE_EQ(Record().GridType, 1);
  EXPECT_EQ(Box("txtbxYLength").text(), "");
  EXPECT_FALSE(Box("txtbxYLength").isEnabled());
  EXPECT_FALSE(Box("txtbxRatio").isEnabled());

  List("cmbxGridType").SetListIndex(2);
  EXPECT_DOUBLE_EQ(Record().GridType, 3);
  EXPECT_EQ(Box("txtbxYLength").text(), "8");
  EXPECT_DOUBLE_EQ(Record().YLength, 8);
  EXPECT_EQ(Box("txtbxRatio").text(), "1");
  EXPECT_TRUE(Box("txtbxYLength").isEnabled());

  // The ratio is X over Y: with X at 8, a Y of 4 gives 2. Typing the ratio 4 solves for Y instead,
  // 8 / 4 = 2, and X stays fixed in both directions.
  TypeAndLeave("txtbxYLength", "4");
  EXPECT_DOUBLE_EQ(Record().Ratio, 2);
  EXPECT_EQ(Box("txtbxRatio").text(), "2");
  TypeAndLeave("txtbxRatio", "4");
  EXPECT_DOUBLE_EQ(Record().YLength, 2);
  EXPECT_EQ(Box("txtbxYLength").text(), "2");
  // A ratio of 0 would divide by 0 for the Y side: the stored ratio is shown again.
  TypeAndLeave("txtbxRatio", "0");
  EXPECT_DOUBLE_EQ(Record().Ratio, 4);
  EXPECT_EQ(Box("txtbxRatio").text(), "4");

  // Leaving the rectangle resets the ratio to 1, so the 4 does not carry over to the triangle.
  List("cmbxGridType").SetListIndex(1);
  EXPECT_DOUBLE_EQ(Record().GridType, 2);
  EXPECT_DOUBLE_EQ(Record().Ratio, 1);
}

TEST_F(HotSpotPanelTest, AUnitChoiceShowsTheStoredLengthInThatUnit) {
  ChooseDesign(12);
  TypeAndLeave("txtbxHotSpotAxisLength", "10");
  // 10 metres are 32.808 feet, shown as 32.81. Only the display changes: the record keeps exactly
  // 10, so changing units back and forth cannot build up rounding errors.
  List("cmbxUnits", 1).SetListIndex(1);
  EXPECT_EQ(Box("txtbxHotSpotAxisLength").text(), "32.81");
  EXPECT_DOUBLE_EQ(Record().AxisLength, 10);
  EXPECT_EQ(Record().UnitsAxis, 1);

  List("cmbxUnitsSquared", 1).SetListIndex(1);
  EXPECT_EQ(Record().UnitsArea, 1);
  // The expected area uses the unrounded axis in feet. Computing from the displayed 32.81 would
  // give about 3381.9 instead of 3381.6 square feet.
  const double axisFeet = 10 / kFoot;
  EXPECT_DOUBLE_EQ(Box("txtbxHotSpotArea").text().toDouble(),
                   std::round(kPi * axisFeet * axisFeet * 100) / 100);
}

TEST_F(HotSpotPanelTest, LengthsTypedInFeetAreStoredCheckedAndShownAsOneLength) {
  ChooseDesign(12);
  // The units are chosen before the typing, so the numbers are read as feet and not converted from
  // metres for display.
  List("cmbxUnits", 0).SetListIndex(1);
  List("cmbxUnits", 1).SetListIndex(1);
  List("cmbxUnitsSquared", 1).SetListIndex(1);
  TypeAndLeave("txtbxXlength", "10");
  TypeAndLeave("txtbxHotSpotAxisLength", "20");
  EXPECT_DOUBLE_EQ(Record().XLength, 10 * kFoot);
  EXPECT_DOUBLE_EQ(Record().AxisLength, 20 * kFoot);
  EXPECT_NEAR(Box("txtbxHotSpotArea").text().toDouble(), kPi * 400, 1e-6); // shown to 12 digits

  // Reading the boxes again must give the same metres as the record: 10 feet are 3.048, not
  // converted a second time.
  clsElipGrid read = Record();
  form.CheckTwoDEllipGridParameters(read, -999);
  EXPECT_DOUBLE_EQ(read.XLength, 10 * kFoot);
  EXPECT_DOUBLE_EQ(read.AxisLength, 20 * kFoot);
  EXPECT_NEAR(read.HotSpotArea, kPi * 400 * kFoot * kFoot, 1e-9);

  // Typed over without leaving the box, the check converts the same way.
  Box("txtbxXlength").setText("5");
  form.CheckTwoDEllipGridParameters(read, -999);
  EXPECT_DOUBLE_EQ(read.XLength, 5 * kFoot);

  // The chosen units travel in the record with the lengths, so a fresh form shows 5 and 20 feet
  // again and not their values in metres.
  frmStepSampleDesign other;
  other.mclsElipGrid = read.Clone();
  other.LoadElipGrid(read, -999);
  EXPECT_EQ(other.ctlAs<QLineEdit>("txtbxXlength")->text(), "5");
  EXPECT_EQ(other.ctlAs<QLineEdit>("txtbxHotSpotAxisLength")->text(), "20");
  EXPECT_EQ(other.ctlAs<QComboBox>("cmbxUnits", 0)->currentIndex(), 1);
}

TEST_F(HotSpotPanelTest, LeavingABoxForAnotherControlRunsItsHandlerButLeavingTheWindowDoesNot) {
  Box("txtbxProbabilityGoal").setText("40");
  // Switching to another window also sends a focus-out event, but with this reason, and the
  // unfinished entry must then stay unread. The record still holds its cleared -999.
  QFocusEvent toWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(&Box("txtbxProbabilityGoal"), &toWindow);
  EXPECT_DOUBLE_EQ(Record().Probability, -999);
  // Moving on with Tab is a real departure from the box, so the 40 is now stored as 0.4.
  QFocusEvent toBox(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&Box("txtbxProbabilityGoal"), &toBox);
  EXPECT_DOUBLE_EQ(Record().Probability, 0.4);
}

TEST_F(HotSpotPanelTest, AStoredRecordIsShownInItsBoxesAndOptions) {
  clsElipGrid stored;
  stored.SetToClearedValues();
  stored.GridType = 3;
  stored.XLength = 6;
  stored.YLength = 3;
  stored.Ratio = 2;
  stored.Angle = 20;
  stored.Shape = 0.5;
  stored.Probability = 0.9;
  stored.Budget = 500;
  // Unit 0 is metres, so the boxes show the stored lengths unchanged.
  stored.UnitsXY = stored.UnitsAxis = stored.UnitsArea = 0;
  form.LoadElipGrid(stored, -999);
  EXPECT_EQ(List("cmbxGridType").ListIndex(), 2);
  EXPECT_EQ(Box("txtbxYLength").text(), "3");
  EXPECT_EQ(Box("txtbxRatio").text(), "2");
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("rbtnDegree")->isChecked());
  EXPECT_EQ(Box("txtbxDegrees").text(), "20");
  EXPECT_EQ(Box("txtbxProbabilityGoal").text(), "90");
  EXPECT_EQ(Box("txtbxBudget").text(), "500.00");
  // The area was never set, so its box stays empty instead of showing -999. The check at the end
  // reads the empty box back as -999, which keeps a missing value missing.
  EXPECT_EQ(Box("txtbxHotSpotArea").text(), "");

  clsElipGrid read = stored;
  form.CheckTwoDEllipGridParameters(read, -999);
  EXPECT_DOUBLE_EQ(read.Probability, 0.9);
  EXPECT_DOUBLE_EQ(read.Angle, 20);
  EXPECT_DOUBLE_EQ(read.Ratio, 2);
  EXPECT_DOUBLE_EQ(read.HotSpotArea, -999);
}

// Each design reads the panel into a record whose ready flags let its calculation run and lay
// its grid over a 100 by 100 site.
TEST_F(HotSpotPanelTest, EachHotSpotDesignComputesFromWhatThePanelRead) {
  struct Case {
    long code;
    modGeneralModeling::HotSpotCalculation kind;
    std::vector<std::pair<const char *, const char *>> typed;
  };
  // Each case types only the inputs its calculation starts from, besides the shape common to all:
  // costs and budget for code 10, axis and goal for 18, the grid side and goal for 11, the grid
  // side and axis for 12.
  const Case cases[] = {
      {10,
       modGeneralModeling::kGridForBudget,
       {{"txtbxValidationCost", "100"},
        {"txtbxCollectionCost", "20"},
        {"txtbxAnalysisCost", "10"},
        {"txtbxBudget", "1000"}}},
      {18,
       modGeneralModeling::kGridForProbability,
       {{"txtbxHotSpotAxisLength", "10"}, {"txtbxProbabilityGoal", "90"}}},
      {11, modGeneralModeling::kSmallestHotSpot, {{"txtbxXlength", "20"}, {"txtbxProbabilityGoal", "90"}}},
      {12, modGeneralModeling::kHitProbability, {{"txtbxXlength", "20"}, {"txtbxHotSpotAxisLength", "10"}}},
  };
  for (const Case &c : cases) {
    // The one form serves all four cases, so the record and the boxes are emptied first. Otherwise
    // a value from an earlier case could stand in for an input that is missing here.
    form.mclsElipGrid->SetToClearedValues();
    for (const char *box : kTwoDHotSpotBoxes)
      Box(box).clear();
    ChooseDesign(c.code);
    // Row 0 may already be chosen, and choosing it again need not count as a change. Going through
    // row 1 makes sure the grid type is written into the cleared record. The two orientation
    // buttons below are switched for the same reason, to store the 99.
    List("cmbxGridType").SetListIndex(1);
    List("cmbxGridType").SetListIndex(0);
    form.ctlAs<forms::FormsOptionButton>("rbtnDegree")->SetValue(true);
    form.ctlAs<forms::FormsOptionButton>("rbtnRandom")->SetValue(true);
    TypeAndLeave("txtbxHotSpotShape", "1");
    for (const auto &[box, text] : c.typed)
      TypeAndLeave(box, text);
    responder.clear();
    bool proceed = true;
    form.CheckFormHotSpot(c.code, proceed);
    ASSERT_TRUE(proceed) << c.code << " " << responder.promptTexts().join("|").toStdString();

    // The calculation gets a copy, so the form's record is not touched by what it may write into
    // the grid.
    clsElipGrid grid = *form.mclsElipGrid;
    form.CheckTwoDEllipGridParameters(grid, -999);
    EXPECT_DOUBLE_EQ(grid.GridType, 1) << c.code;
    EXPECT_DOUBLE_EQ(grid.Angle, 99) << c.code;
    long count = 0;
    std::vector<model::PlanePoint> points;
    std::string message;
    bool ok = false;
    // The site is given by its area of 10000 and its sides of 100, which have to agree: 100 * 100
    // = 10000.
    modGeneralModeling::CalculateHotSpotGridDesign(grid, nullptr, c.kind, {10000, 100, 100, 0, 0}, count,
                                                   points, message, ok);
    EXPECT_TRUE(ok) << c.code << " " << message;
    EXPECT_GT(count, 0) << c.code;
    // The points are numbered from 1.
    EXPECT_EQ(points.size(), static_cast<size_t>(count) + 1) << c.code;
  }
}

} // namespace
