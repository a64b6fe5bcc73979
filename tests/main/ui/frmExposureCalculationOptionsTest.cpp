/*
 * Tests the exposure and screening dialogs through the StatisticalOptionsDialog interface they
 * share. Radio buttons are looked up by statistic code, and ShowStatisticalOptions takes the
 * stored code, a flag telling whether the data has a detect column, and references for the chosen
 * code and the cancel state. Timer lambdas click inside the modal loop, and the checks after the
 * call read what was written back.
 */
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "main/ui/frmCalculationOptions.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Returns the base type so that one test body can run against both dialogs.
std::unique_ptr<StatisticalOptionsDialog> MakeDialog(bool exposure) {
  if (exposure)
    return std::make_unique<frmExposureCalculationOptions>();
  return std::make_unique<frmScreeningCalculationOptions>();
}

TEST(StatisticalOptionsTest, CaptionsAndTopLabelOfBothDialogs) {
  frmExposureCalculationOptions exposure;
  frmScreeningCalculationOptions screening;
  EXPECT_EQ(exposure.windowTitle(), "Exposure Calculation Options");
  EXPECT_EQ(screening.windowTitle(), "Screening Calculation Options");
  EXPECT_EQ(exposure.Label2->text(),
            "Select a statistical approach for calculating exposure concentrations.");
  EXPECT_EQ(screening.Label2->text(),
            "Select a statistical approach for calculating representative screening values.");
  EXPECT_EQ(exposure.optStatisticalOptions.at(20)->text(), "Minimum of Max Detect and UCL95**");
}

// A stored code that needs a detect column, on data without one, is offered as 6.
TEST(StatisticalOptionsTest, CodeNeedingDetectColumnFallsBackToMaximumValue) {
  for (bool exposure : {true, false}) {
    SCOPED_TRACE(exposure);
    auto dialog = MakeDialog(exposure);
    int current = 16, chosen = 16;
    bool cancelled = false;
    QTimer::singleShot(0, dialog.get(), [&] {
      EXPECT_TRUE(dialog->optStatisticalOptions.at(6)->isChecked());
      EXPECT_FALSE(dialog->optStatisticalOptions.at(16)->isEnabled());
      EXPECT_FALSE(dialog->optStatisticalOptions.at(20)->isEnabled());
      EXPECT_TRUE(dialog->optStatisticalOptions.at(18)->isEnabled());
      EXPECT_TRUE(dialog->optStatisticalOptions.at(17)->isEnabled());
      dialog->cmdCancel_Click();
    });
    // With false for the detect column, codes 16 and 20 are disabled while 17 and 18 stay enabled.
    // The stored 16 therefore cannot be kept, and both current and chosen come back as 6, even on
    // Cancel.
    dialog->ShowStatisticalOptions(current, chosen, false, cancelled);
    EXPECT_TRUE(cancelled);
    // The caller keeps its stored code on Cancel; the dialog reports the fallback.
    EXPECT_EQ(current, 6);
    EXPECT_EQ(chosen, 6);

    // Set again because the first call overwrote it with 6; the fallback has to happen anew when
    // the same dialog is shown a second time.
    current = 16;
    QTimer::singleShot(0, dialog.get(), [&] { dialog->cmdOK_Click(); });
    dialog->ShowStatisticalOptions(current, chosen, false, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(chosen, 6);
  }
}

TEST(StatisticalOptionsTest, WithDetectColumnStoredCodeIsSelectedAndClickedCodeReturned) {
  const int codes[] = {6, 16, 18, 20, 17};
  for (int stored : codes) {
    SCOPED_TRACE(stored);
    frmExposureCalculationOptions dialog;
    // Both start at values that OK must overwrite: -1 is none of the codes, and cancelled has to
    // turn false.
    int current = stored, chosen = -1;
    bool cancelled = true;
    QTimer::singleShot(0, &dialog, [&] {
      for (int code : codes) {
        EXPECT_TRUE(dialog.optStatisticalOptions.at(code)->isEnabled());
        // Exactly one of the five may be checked. For a stored 16, button 16 is on and 6, 18, 20
        // and 17 are off.
        EXPECT_EQ(dialog.optStatisticalOptions.at(code)->isChecked(), code == stored);
      }
      dialog.optStatisticalOptions.at(18)->click();
      dialog.cmdOK_Click();
    });
    dialog.ShowStatisticalOptions(current, chosen, true, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(current, stored);
    EXPECT_EQ(chosen, 18);
  }
}

TEST(StatisticalOptionsTest, CloseBoxCountsAsCancel) {
  frmScreeningCalculationOptions dialog;
  // 99 marks an untouched result. Code 17 is usable here, so no fallback is written, and the click
  // on 6 must be lost when the window closes.
  int current = 17, chosen = 99;
  bool cancelled = false;
  QTimer::singleShot(0, &dialog, [&] {
    dialog.optStatisticalOptions.at(6)->click();
    dialog.close();
  });
  dialog.ShowStatisticalOptions(current, chosen, true, cancelled);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(chosen, 99);
  EXPECT_EQ(current, 17);
}

} // namespace
