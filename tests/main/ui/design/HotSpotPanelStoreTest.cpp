// What the hot-spot panel reads survives the project file: stored whole or, when a write
// fails, not at all, and shown again the same after a reopen.
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "main/core/clsSampleDesignParameters.h"
#include "main/project/TwoDEllipGridTable.h"
#include "main/ui/StepForms.h"
#include "main/ui/design/HotSpotPanel.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"

using namespace modDatabaseOperations;

namespace {

// The form is built after the base class has set up and is released before the base class tears
// down, so it never outlives the project environment it was made in.
class HotSpotPanelStoreTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    form = std::make_unique<frmStepSampleDesign>();
    form->mclsElipGrid->SetToClearedValues();
  }
  void TearDown() override {
    form.reset();
    ProjectTest::TearDown();
  }
  void TypeAndLeave(const char *box, const QString &text) {
    form->ctlAs<QLineEdit>(box)->setText(text);
    // Setting the text moves no focus, so the leave handler that stores the value is called
    // directly.
    design::HotSpotPanel::Of(*form).LeaveBox(box);
  }
  // A rectangular grid in feet, a hot spot at 30 degrees, a goal and a cost plan.
  clsElipGrid Typed() {
    // The choices come before the typing: the unit list decides how the lengths are read, and the
    // degrees box is disabled while the orientation is random. The costs come before the budget,
    // which is checked against their sum, here 500 + 25 + 75.5 = 600.5.
    form->ctlAs<forms::FormsComboBox>("cmbxGridType")->SetListIndex(2);
    form->ctlAs<forms::FormsComboBox>("cmbxUnits", 0)->SetListIndex(1);
    form->ctlAs<forms::FormsOptionButton>("rbtnDegree")->SetValue(true);
    for (const auto &[box, text] : {std::pair{"txtbxXlength", "30"},
                                    {"txtbxYLength", "20"},
                                    {"txtbxHotSpotShape", "0.5"},
                                    {"txtbxDegrees", "30"},
                                    {"txtbxHotSpotAxisLength", "6"},
                                    {"txtbxProbabilityGoal", "95"},
                                    {"txtbxValidationCost", "500"},
                                    {"txtbxCollectionCost", "25"},
                                    {"txtbxAnalysisCost", "75.5"},
                                    {"txtbxBudget", "5000"}})
      TypeAndLeave(box, text);
    // The check works on a copy, so the form's own record stays as the leave handlers left it.
    clsElipGrid read = *form->mclsElipGrid;
    form->CheckTwoDEllipGridParameters(read, -999);
    return read;
  }

  SampleDesignWindowsFake windows;
  std::unique_ptr<frmStepSampleDesign> form;
};

TEST_F(HotSpotPanelStoreTest, EveryFailedWriteKeepsThePreviousSettings) {
  const clsElipGrid read = Typed();
  // The settings only test the whole save if all four groups were read as complete.
  ASSERT_TRUE(read.GridDef && read.HotSpotDef && read.ProbabilityGoal && read.Cost);
  // The first function stores cleared settings as the previous state, and the second makes the
  // writes that are to fail.
  ExpectEachFailedWriteKeepsTheDatabase(
      [](dao::Database &db) {
        clsElipGrid cleared;
        cleared.SetToClearedValues();
        bool ok = false;
        SaveTwoDEllipGridParameters(db, cleared, ok);
      },
      [&](dao::Database &db) {
        bool ok = false;
        SaveTwoDEllipGridParameters(db, read, ok);
      });
}

TEST_F(HotSpotPanelStoreTest, TheSettingsReopenAsTheyWereTyped) {
  const clsElipGrid read = Typed();
  auto db = NewDatabase("hotspot.kvd");
  bool ok = false;
  SaveTwoDEllipGridParameters(*db, read, ok);
  ASSERT_TRUE(ok);
  clsElipGrid reopened;
  ReadTwoDEllipGridParameters(*db, reopened, ok);
  ASSERT_TRUE(ok);
  // The length comes back in metres, 30 feet being 9.144. The ratio is X over Y, 30 / 20 = 1.5,
  // and the goal of 95 percent is kept as 0.95.
  EXPECT_DOUBLE_EQ(reopened.XLength, 30 * 0.3048);
  EXPECT_DOUBLE_EQ(reopened.Ratio, 1.5);
  EXPECT_DOUBLE_EQ(reopened.Angle, 30);
  EXPECT_DOUBLE_EQ(reopened.Probability, 0.95);
  EXPECT_DOUBLE_EQ(reopened.AnalysisCost, 75.5);
  EXPECT_TRUE(reopened.GridDef && reopened.HotSpotDef && reopened.ProbabilityGoal && reopened.Cost);

  frmStepSampleDesign shown;
  // The second form gets its own clone, so nothing it shows can come from the first form's record.
  shown.mclsElipGrid = reopened.Clone();
  shown.LoadElipGrid(reopened, -999);
  for (const char *box : kTwoDHotSpotBoxes)
    EXPECT_EQ(shown.ctlAs<QLineEdit>(box)->text(), form->ctlAs<QLineEdit>(box)->text()) << box;
  EXPECT_EQ(shown.ctlAs<QComboBox>("cmbxUnits", 0)->currentIndex(), 1);
  EXPECT_EQ(shown.ctlAs<QComboBox>("cmbxGridType")->currentIndex(), 2);
}

} // namespace
