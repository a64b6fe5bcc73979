/*
 * Drives the sign test and rank sum sample size windows through their controls and compares the
 * texts they show with worked numbers. Load hands a window its inputs and calls FormLoad; a test
 * then changes a list or a box, clicks cmdUpdate or Command1, and reads the labels, Ok() and the
 * messages. The fixture's responder collects the messages and keeps them until clear(), so a test
 * clears it before a step whose messages it compares. Method 0 reads a database table, while
 * methods 1 and 2 calculate.
 */
#include "risklib/ui/stats/frmStatisticsSampleSizeMethods.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsSlider.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/stats/frmStatisticsSignTestSampleSize.h"
#include "risklib/ui/stats/frmStatisticsWilcoxonRankSumSampleSize.h"
#include "tests/support/TestHome.h"

namespace {

// Serves both windows, which share these setters. FormLoad comes last because it builds the lists
// and labels from the values set before it. A property that only one window has, such as the
// survey unit's proportion or the database, must be set before this call.
template <class Window> void Load(Window &window, double criterion, double lbgr, double sd) {
  window.setAlpha(0.05);
  window.setBeta(0.05);
  window.setDecisionCriterion(criterion);
  window.setLBGR(lbgr);
  window.setStandardDeviation(sd);
  window.setAnalyte("Cs-137");
  window.setDecisionCriterionDescription("DCGLw");
  window.FormLoad();
}

class SampleSizeMethodsWindow : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  // Declared after the responder and so destroyed before it, which means the scope never refers to
  // a responder that is gone.
  forms::ScopedResponder scope{responder};
};

TEST_F(SampleSizeMethodsWindow, LoadingShowsTheMembersWithAWholeLBGR) {
  frmStatisticsSignTestSampleSize window;
  Load(window, 1, 0.8, 0.2);
  EXPECT_EQ(window.windowTitle(), "Sign Test Sample Size");
  EXPECT_EQ(forms::HelpViewer::HelpContextID(window.cmdUpdate), 1023);
  EXPECT_EQ(window.Method(), 1) << "filling the ratio lists ends on the approximation";
  EXPECT_EQ(window.cmbAlpha->List(4), "0.25") << "method 0 was selected when the lists were filled";
  // The slider holds whole numbers. An LBGR of 0.8 becomes 1, which equals the criterion, so delta
  // and the ratio are 0. In the second window the criterion 0.4 and the LBGR 0.3 both become 0.
  EXPECT_EQ(window.sldLBGR->maximum(), 1);
  EXPECT_EQ(window.LBGR(), 1);
  EXPECT_EQ(window.lblDelta->text(), "Delta (Decision Criterion - LBGR)= 0");
  EXPECT_EQ(window.lblDelta_SDRatio->text(), "Delta / Standard Deviation Ratio = 0");
  EXPECT_EQ(window.lblDecisionCriterion->text(), "Decision Criterion = 1");
  EXPECT_EQ(window.Frame1->title(), "Cs-137");
  EXPECT_EQ(window.cmbDelta_SDRatios->ListCount(), 22);
  EXPECT_EQ(window.cmbDelta_SDRatiosApproximations->ListCount(), 37);
  frmStatisticsSignTestSampleSize small;
  Load(small, 0.4, 0.3, 0.2);
  EXPECT_EQ(small.sldLBGR->maximum(), 0);
  EXPECT_EQ(small.LBGR(), 0);
}

TEST_F(SampleSizeMethodsWindow, UpdateRatiosSnapsBothListsToTheNearestEntries) {
  struct Case {
    double ratio, approximation, table;
  } cases[] = {{1.449, 1.4, 1.4}, {1.45, 1.5, 1.5}, {2.2, 2.2, 2}, {2.3, 2.3, 2.5},
               {3.6, 4, 3},       {4.49, 4, 3},     {4.5, 5, 3},   {0.1, 0.1, 0.1}};
  // The cases sit on both sides of the points where the nearest entry changes: 1.449 goes down and
  // 1.45 up, 4.49 down and 4.5 up. The table list has coarser steps and ends at 3, so 2.2 gives 2
  // there, 2.3 gives 2.5, and 4.5 stays at 3.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.ratio);
    // A fresh window for each case keeps the entry and the method chosen by the case before from
    // deciding the result.
    frmStatisticsSignTestSampleSize window;
    // LBGR 0 and a standard deviation of 1: the ratio is the criterion.
    Load(window, c.ratio, 0, 1);
    window.Command1->click();
    EXPECT_EQ(plova::ListNumber(window.cmbDelta_SDRatiosApproximations->Text()), c.approximation);
    EXPECT_EQ(plova::ListNumber(window.cmbDelta_SDRatios->Text()), c.table);
    // The table list is set last; a change of its entry selects the table method.
    if (c.table != 0.1) {
      EXPECT_EQ(window.Method(), 0);
    }
  }
  // A negative ratio gives 0.1 in both lists, after the standard deviation's message.
  frmStatisticsSignTestSampleSize window;
  Load(window, 3, 0, 1);
  window.txtStandardDeviation->setText("-1");
  responder.clear();
  window.Command1->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"StandardDeviation must be between positive."});
  EXPECT_EQ(window.cmbDelta_SDRatios->Text(), "0.1");
  EXPECT_EQ(window.cmbDelta_SDRatiosApproximations->Text(), "0.1");
  // Text that is no number gets another message than a negative number does.
  window.txtStandardDeviation->setText("abc");
  responder.clear();
  window.Command1->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"Standard Deviation must be positive."});
}

TEST_F(SampleSizeMethodsWindow, SignTestApproximations) {
  frmStatisticsSignTestSampleSize window;
  Load(window, 1, 0.8, 0.2);
  // (1.6452 + 1.6452)^2 / (4 (0.84135 - 0.5)^2)
  window.cmbDelta_SDRatiosApproximations->SetText("1");
  window.cmdUpdate->click();
  // 0.84135 is the normal probability of the ratio 1. 3.2904 squared is 10.8267, and divided by
  // 0.46608 it gives 23.229. The label shows the size unrounded.
  EXPECT_TRUE(window.Ok());
  EXPECT_EQ(window.txtSampleSize->text(), "Number of Samples = 23.2293783317426");
  // (1.6452 + 1.6452)^2 / (4 (0.75 - 0.5)^2)
  window.optMethod[2]->SetValue(true);
  // Method 2 uses the probability typed here in place of one derived from the ratio list.
  window.txtEstimatedProbability->setText("0.75");
  window.cmdUpdate->click();
  EXPECT_EQ(window.txtSampleSize->text(), "Number of Samples = 43.30692864");
  // Ratio 5 stands for the probability 1, which is refused; the label keeps its number.
  window.cmbDelta_SDRatiosApproximations->SetText("5");
  // Choosing a ratio has also left method 2, since the 0.75 still in its box would have been
  // accepted.
  responder.clear();
  window.cmdUpdate->click();
  EXPECT_FALSE(window.Ok());
  EXPECT_EQ(responder.promptTexts(), QStringList{"Estimated probability must be between 0.5 and 1."});
  EXPECT_EQ(window.txtSampleSize->text(), "Number of Samples = 43.30692864");
  // The approximations know no alpha of 0.25.
  window.cmbDelta_SDRatiosApproximations->SetText("1");
  window.cmbAlpha->SetText("0.25");
  responder.clear();
  window.cmdUpdate->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"Alpha value is invalid."});
}

TEST_F(SampleSizeMethodsWindow, RankSumMethodsAndTheProportion) {
  frmStatisticsWilcoxonRankSumSampleSize window;
  window.setProportionSurveyUnit(0);
  Load(window, 1, 0.8, 0.2);
  // Loading shows the caller's proportion as it is; it is checked at the update.
  EXPECT_EQ(window.txtProportionSurveyUnit->text(), "0");
  EXPECT_TRUE(window.txtProportionSurveyUnit->isEnabled());
  EXPECT_EQ(window.lblDecisionCriterionDescription->text(), "DCGLw = 1");
  // The proportion 0 of the caller is refused and 0.5 used.
  window.cmbDelta_SDRatiosApproximations->SetText("1");
  window.cmdUpdate->click();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Proportion of samples in survey unit must be between 0 and 1."});
  // (2 1.6452)^2 / ((0.76025 - 0.5)^2 12 P (1 - P)) at P = 0.5 and 0.6.
  EXPECT_EQ(window.txtSampleSize->text(), "Total number of samples = 53.2837352689583");
  // The survey unit gets the total times the proportion and the reference area the rest, both
  // unrounded.
  EXPECT_EQ(window.txtSurveySampleSize->text(), "Total number of survey unit samples = 26.6418676344792");
  EXPECT_EQ(window.txtReferenceSampleSize->text(),
            "Total number of reference area samples = 26.6418676344792");
  // The factor P (1 - P) is largest at 0.5, so an uneven split needs more samples: 55.5 at 0.6
  // against 53.3. Of these, 0.6 go to the survey unit, 33.3, and 22.2 remain for the reference
  // area.
  window.txtProportionSurveyUnit->setText("0.6");
  window.cmdUpdate->click();
  EXPECT_EQ(window.txtSampleSize->text(), "Total number of samples = 55.5038909051649");
  EXPECT_EQ(window.txtSurveySampleSize->text(), "Total number of survey unit samples = 33.3023345430989");
  EXPECT_EQ(window.txtReferenceSampleSize->text(),
            "Total number of reference area samples = 22.201556362066");
  // Both ends of the range are refused as well, since at 0 or 1 the divisor P (1 - P) would be 0.
  // After each refusal the box holds 0.5, so every round starts from an accepted value.
  for (const char *refused : {"abc", "0", "-0.2", "1", "1.5"}) {
    SCOPED_TRACE(refused);
    window.txtProportionSurveyUnit->setText(refused);
    responder.clear();
    window.cmdUpdate->click();
    EXPECT_EQ(responder.promptTexts(),
              QStringList{"Proportion of samples in survey unit must be between 0 and 1."});
    EXPECT_EQ(window.txtProportionSurveyUnit->text(), "0.5");
  }
}

TEST_F(SampleSizeMethodsWindow, RankSumTableLookupIsPerArea) {
  // Declared before the window, which receives a plain pointer to it, so the database outlives the
  // window.
  auto database =
      dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("wrssize") + "/p.kvd");
  database->Execute("CREATE TABLE [Statistics WRS Test Alpha 05] ([ratio_delta_sd] TEXT, [beta05] TEXT)");
  database->Execute("INSERT INTO [Statistics WRS Test Alpha 05] VALUES ('1', '14')");
  frmStatisticsWilcoxonRankSumSampleSize window;
  window.setDatabase(database.get());
  window.setProportionSurveyUnit(0.5);
  Load(window, 1, 0.8, 0.2);
  window.cmbDelta_SDRatios->SetText("1");
  // Choosing an entry of the table list selects the table method by itself. The proportion box is
  // then disabled, because the table's number counts for each area alike.
  EXPECT_EQ(window.Method(), 0);
  EXPECT_EQ(window.txtProportionSurveyUnit->text(), "0.5");
  EXPECT_FALSE(window.txtProportionSurveyUnit->isEnabled());
  window.cmdUpdate->click();
  EXPECT_TRUE(window.Ok());
  // The cell of 14 is the size of one area, so the total is twice that.
  EXPECT_EQ(window.txtSampleSize->text(), "Total number of samples = 28");
  EXPECT_EQ(window.txtSurveySampleSize->text(), "Total number of survey unit samples = 14");
  EXPECT_EQ(window.txtReferenceSampleSize->text(), "Total number of reference area samples = 14");
  // A ratio without a row fails with 0 samples.
  window.cmbDelta_SDRatios->SetText("2");
  // The update before succeeded with 28 samples, so this one has to replace both the success and
  // the size.
  window.cmdUpdate->click();
  EXPECT_FALSE(window.Ok());
  EXPECT_EQ(window.SampleSize(), 0);
}

} // namespace
