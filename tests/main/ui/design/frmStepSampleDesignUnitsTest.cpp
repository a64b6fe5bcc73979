// The hot-spot boxes of the sampling step in the units their lists show: what is typed in a
// unit is stored as that length in site units, shown again in the unit, and a change of
// unit shows the same length in the new unit.
#include <QLineEdit>

#include <gtest/gtest.h>

#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"

namespace {

// Metres in a foot. Unit 0 is the metre in these tests, so values in site units can be worked out
// with this factor alone.
constexpr double kFoot = 0.3048;

class SampleDesignUnitsTest : public ::testing::Test {
protected:
  // Gives the form a cleared grid with every unit on entry 0, so that a test changes only the
  // units it names.
  void SetUp() override {
    grid.SetToClearedValues();
    grid.UnitsXY = grid.UnitsAxis = grid.UnitsArea = 0;
    *form.mclsElipGrid = grid;
  }
  // The index picks one list of a group sharing a name: in cmbxUnits 0 belongs to the X and Y
  // lengths and 1 to the hot-spot axis, while cmbxUnitsSquared 1 belongs to the area.
  forms::FormsComboBox &Units(const char *list, int index) {
    return *form.ctlAs<forms::FormsComboBox>(list, index);
  }
  QLineEdit &Box(const char *name) { return *form.ctlAs<QLineEdit>(name); }
  // Works on a copy of the form's grid, which the check fills from the boxes, and hands that copy
  // back for comparison.
  clsElipGrid Checked() {
    clsElipGrid checked = *form.mclsElipGrid;
    form.CheckTwoDEllipGridParameters(checked, -999);
    return checked;
  }

  // Members are built in this order, so the scripted answers and the fake windows are in place
  // before the form is constructed and outlive it.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  SampleDesignWindowsFake windows;
  frmStepSampleDesign form;
  clsElipGrid grid;
};

// The order of the entries is the unit code stored in the grid: 0 metres, 1 feet, 2 inches.
TEST_F(SampleDesignUnitsTest, TheUnitListsOfferTheThreeUnits) {
  for (int index : {0, 1}) {
    ASSERT_EQ(Units("cmbxUnits", index).ListCount(), 3);
    EXPECT_EQ(Units("cmbxUnits", index).List(1), "Feet");
  }
  ASSERT_EQ(Units("cmbxUnitsSquared", 1).ListCount(), 3);
  EXPECT_EQ(Units("cmbxUnitsSquared", 1).List(2), "Inches^2");
}

TEST_F(SampleDesignUnitsTest, LengthsTypedInAUnitAreStoredInSiteUnitsWithTheirUnit) {
  // The units are picked before anything is typed, because a later change of unit would convert
  // the number shown.
  Units("cmbxUnits", 0).SetListIndex(1);
  Units("cmbxUnits", 1).SetListIndex(2);
  Units("cmbxUnitsSquared", 1).SetListIndex(1);
  Box("txtbxXlength").setText("100");
  Box("txtbxYLength").setText("50");
  Box("txtbxHotSpotAxisLength").setText("39.3700787401574");
  Box("txtbxHotSpotArea").setText("1");
  Box("txtbxRatio").setText("2");
  Box("txtbxBudget").setText("1000");
  const clsElipGrid stored = Checked();
  // 100 feet are 30.48 m, 39.3700787401574 inches are 1 m, and one square foot is 0.3048 * 0.3048
  // = 0.09290304 square metres: an area takes the factor twice.
  EXPECT_NEAR(stored.XLength, 100 * kFoot, 1e-12);
  EXPECT_NEAR(stored.YLength, 50 * kFoot, 1e-12);
  EXPECT_NEAR(stored.AxisLength, 1, 1e-12);
  EXPECT_NEAR(stored.HotSpotArea, kFoot * kFoot, 1e-12);
  // Ratio and budget carry no unit and come back exactly as typed.
  EXPECT_EQ(stored.Ratio, 2);
  EXPECT_EQ(stored.Budget, 1000);
  EXPECT_EQ(stored.UnitsXY, 1);
  EXPECT_EQ(stored.UnitsAxis, 2);
  EXPECT_EQ(stored.UnitsArea, 1);
}

TEST_F(SampleDesignUnitsTest, AStoredDesignIsShownInItsUnitsAndStoredBackUnchanged) {
  // The grid holds metres whatever its unit codes say: 30.48 is to be shown as 100 feet and the
  // axis of 10 as 32.8083989501312 feet.
  grid.XLength = 30.48;
  grid.AxisLength = 10;
  grid.HotSpotArea = 314.159265358979;
  grid.UnitsXY = 1;
  grid.UnitsAxis = 1;
  grid.UnitsArea = 0;
  *form.mclsElipGrid = grid;
  form.LoadElipGrid(grid, -999);
  EXPECT_EQ(Units("cmbxUnits", 0).Text(), "Feet");
  EXPECT_EQ(Units("cmbxUnitsSquared", 1).Text(), "Meters^2");
  EXPECT_NEAR(Box("txtbxXlength").text().toDouble(), 30.48 / kFoot, 1e-9);
  EXPECT_EQ(Box("txtbxHotSpotAxisLength").text(), "32.8083989501312");
  EXPECT_EQ(Box("txtbxHotSpotArea").text(), "314.159265358979");
  const clsElipGrid stored = Checked();
  // Compared exactly on purpose. An untouched box has to give back the stored length itself, since
  // converting the shown text again could change its last digits.
  EXPECT_EQ(stored.XLength, 30.48);
  EXPECT_EQ(stored.AxisLength, 10);
  EXPECT_EQ(stored.HotSpotArea, 314.159265358979);
}

TEST_F(SampleDesignUnitsTest, AChangeOfUnitShowsTheSameLengthInTheNewUnit) {
  Box("txtbxHotSpotAxisLength").setText("10");
  Box("txtbxHotSpotArea").setText("1");
  Box("txtbxXlength").setText("3");
  // Puts the three lists on metres, so that the numbers typed above stand for 10 m, 1 square metre
  // and 3 m.
  Units("cmbxUnits", 1).SetListIndex(0);
  Units("cmbxUnitsSquared", 1).SetListIndex(0);
  Units("cmbxUnits", 0).SetListIndex(0);
  // The shown texts are rounded: 10 m are 32.808 feet, shown as 32.81, and 3 m are 9.8425 feet,
  // shown as 9.84. The axis cases build on each other and end back at metres.
  struct Case {
    const char *list;
    int index, unit;
    const char *box, *shown;
  } cases[] = {{"cmbxUnits", 1, 1, "txtbxHotSpotAxisLength", "32.81"},
               {"cmbxUnits", 1, 2, "txtbxHotSpotAxisLength", "393.7"},
               {"cmbxUnits", 1, 0, "txtbxHotSpotAxisLength", "10"},
               {"cmbxUnitsSquared", 1, 1, "txtbxHotSpotArea", "10.76"},
               {"cmbxUnits", 0, 1, "txtbxXlength", "9.84"}};
  for (const Case &c : cases) {
    Units(c.list, c.index).SetListIndex(c.unit);
    EXPECT_EQ(Box(c.box).text(), c.shown) << c.list << c.unit;
  }
  // Every length shown in its new unit still stands for what was typed: the axis went
  // through feet and inches and came back.
  clsElipGrid stored = Checked();
  // Exact values show that the length is not read back from the rounded text: 393.7 inches would
  // give 9.99998 m and 9.84 feet about 2.9992 m.
  EXPECT_EQ(stored.AxisLength, 10);
  EXPECT_EQ(stored.HotSpotArea, 1);
  EXPECT_EQ(stored.XLength, 3);
  EXPECT_EQ(stored.UnitsArea, 1);
  EXPECT_EQ(stored.UnitsXY, 1);
  // A length typed over the shown one is taken in the unit shown.
  Box("txtbxXlength").setText("10");
  stored = Checked();
  // Typing replaces the remembered 3 m, and the list still stands on feet, so 10 now means 3.048
  // m.
  EXPECT_NEAR(stored.XLength, 10 * kFoot, 1e-12);
}

} // namespace
