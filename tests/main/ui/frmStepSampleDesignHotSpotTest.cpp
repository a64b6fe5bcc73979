/*
 * Checks how SetEnableDisableForHotSpotSearchDesigns switches and colours five hot-spot boxes
 * according to the chosen design and the grid type. The fixture fills a global list of design
 * codes and a combo box in the same order, so a position in the combo box leads to a code. Each
 * test picks a position, calls the method and reads the boxes' state or palette.
 */
#include "main/ui/StepForms.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <gtest/gtest.h>
#include <optional>

#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"

namespace {

// The order matches the expected values x, y, ratio, area and axis, which are compared by index.
const char *const kBoxes[] = {"txtbxXlength", "txtbxYLength", "txtbxRatio", "txtbxHotSpotArea",
                              "txtbxHotSpotAxisLength"};

class HotSpotBoxesTest : public ::testing::Test {
protected:
  void SetUp() override {
    modGlobalVariables::galDesignTypeOfComboIndex = {7, 10, 18, 11, 12};
    auto *list = form.ctlAs<QComboBox>("cmbSampleDesigns");
    for (long code : modGlobalVariables::galDesignTypeOfComboIndex)
      list->addItem(QString::number(code));
  }
  // The list is global and outlives the fixture, so it is emptied for the tests that follow.
  void TearDown() override { modGlobalVariables::galDesignTypeOfComboIndex.clear(); }
  void Choose(int position) { form.ctlAs<QComboBox>("cmbSampleDesigns")->setCurrentIndex(position); }
  // Reads the box's own disabled mark. isEnabled would also report false when only a parent is
  // disabled.
  bool Enabled(const char *box) { return !form.ctl(box)->testAttribute(Qt::WA_ForceDisabled); }

  // The form is on its own: its design choices reach no step panel.
  SampleDesignWindowsFake windows;
  frmStepSampleDesign form;
};

TEST_F(HotSpotBoxesTest, BoxesFollowTheDesignAndTheGridType) {
  using O = std::optional<bool>;
  struct Case {
    int position; // in the list 7, 10, 18, 11, 12
    double gridType;
    O x, y, ratio, area, axis; // none: left as it was
  };
  // Position 3 is design 11: with grid type 1 only the X box is on, and with 3 the Y and ratio
  // boxes join it. Position 0 is design 7, which leaves all five boxes alone.
  const std::vector<Case> cases = {
      {0, 3, {}, {}, {}, {}, {}},
      {1, 1, false, false, false, {}, {}},
      {1, 3, false, false, true, {}, {}},
      {2, 2, false, false, false, true, true},
      {2, 3, false, false, true, true, true},
      {3, 1, true, false, false, false, false},
      {3, 3, true, true, true, false, false},
      {4, 1, true, false, false, true, true},
      {4, 3, true, true, true, true, true},
  };
  // Starting from both states tells a box that was left alone from one that was set to the value
  // it already had.
  for (const Case &c : cases)
    for (bool before : {false, true}) {
      for (const char *box : kBoxes)
        form.ctl(box)->setEnabled(before);
      form.mclsElipGrid->GridType = c.gridType;
      Choose(c.position);
      bool flag = false;
      form.SetEnableDisableForHotSpotSearchDesigns(flag);
      const O expected[] = {c.x, c.y, c.ratio, c.area, c.axis};
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Enabled(kBoxes[i]), expected[i].value_or(before))
            << kBoxes[i] << " position " << c.position << " grid " << c.gridType << " before " << before;
      EXPECT_FALSE(flag);
    }
}

// The same X box is followed through both states: position 1 with grid type 1 disables it, then
// position 4 enables it.
TEST_F(HotSpotBoxesTest, DisabledBoxesTurnGreyAndEnabledOnesShowTheWindowBackground) {
  form.mclsElipGrid->GridType = 1;
  Choose(1);
  bool flag = true;
  form.SetEnableDisableForHotSpotSearchDesigns(flag);
  const QPalette standard = QApplication::palette();
  EXPECT_EQ(form.ctl("txtbxXlength")->palette().color(QPalette::Active, QPalette::Base),
            standard.color(QPalette::Disabled, QPalette::Text));
  Choose(4);
  form.SetEnableDisableForHotSpotSearchDesigns(flag);
  EXPECT_EQ(form.ctl("txtbxXlength")->palette().color(QPalette::Active, QPalette::Base),
            standard.color(QPalette::Active, QPalette::Base));
  EXPECT_TRUE(flag);
}

TEST_F(HotSpotBoxesTest, NoChosenDesignRaisesAndChangesNothing) {
  Choose(-1);
  // Disabled beforehand, so that a call which enabled the box before raising would be noticed.
  form.ctl("txtbxXlength")->setEnabled(false);
  bool flag = true;
  try {
    form.SetEnableDisableForHotSpotSearchDesigns(flag);
    FAIL() << "no error raised";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 9);
  }
  EXPECT_FALSE(Enabled("txtbxXlength"));
}

} // namespace
