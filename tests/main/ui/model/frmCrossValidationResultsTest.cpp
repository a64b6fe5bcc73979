#include "main/ui/model/frmCrossValidationResults.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/clsCrossValidationInformation.h"

namespace {

TEST(CrossValidationSummariesWindow, ShowsTheFourSummariesUntilOk) {
  clsCrossValidationInformation information;
  information.CalculateErrorSummaries({0, 1, -1e20, -2, 4});
  frmCrossValidationResults window;
  QStringList shown;
  QTimer::singleShot(0, &window, [&] {
    for (QLabel *l : {window.lblMeanError, window.lblAbsoluteMeanError, window.lblMeanSquaredError,
                      window.lblUnestimated})
      shown << l->text();
    window.cmdOK->click();
  });
  window.ShowTheForm(information);
  EXPECT_EQ(shown, (QStringList{"Mean Error: 1", "Absolute Mean Error: 2.3333333333", "Mean Squared Error: 7",
                                "Number Of Unestimated Points: 1"}));
  EXPECT_EQ(window.windowTitle(), "Cross Validation Summaries");
  EXPECT_FALSE(window.isVisible());
}

// Summed errors carry the noise of their last bits: the errors 0.1, -0.45, 0.26 and 0.05 of
// the estimated points sum to -0.03999999999999997, whose mean the general form writes
// -0.00999999999999999. The window gives the mean as the errors hold it, -0.04 / 4.
TEST(CrossValidationSummariesWindow, ShowsTheDigitsTheSummariesHold) {
  clsCrossValidationInformation information;
  information.CalculateErrorSummaries({0, 0.1, -0.45, 0.26, -1e20, 0.05});
  frmCrossValidationResults window;
  QStringList shown;
  QTimer::singleShot(0, &window, [&] {
    for (QLabel *l : {window.lblMeanError, window.lblAbsoluteMeanError, window.lblMeanSquaredError})
      shown << l->text();
    window.cmdOK->click();
  });
  window.ShowTheForm(information);
  // 0.86 / 4 and (0.01 + 0.2025 + 0.0676 + 0.0025) / 4.
  EXPECT_EQ(shown,
            (QStringList{"Mean Error: -0.01", "Absolute Mean Error: 0.215", "Mean Squared Error: 0.07065"}));
}

} // namespace
