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
  EXPECT_EQ(shown, (QStringList{"Mean Error: 1", "Absolute Mean Error: 2.33333333333333",
                                "Mean Squared Error: 7", "Number Of Unestimated Points: 1"}));
  EXPECT_EQ(window.windowTitle(), "Cross Validation Summaries");
  EXPECT_FALSE(window.isVisible());
}

} // namespace
