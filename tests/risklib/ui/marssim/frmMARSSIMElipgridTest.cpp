/*
 * Exercises the two windows that state the chance of hitting a hot spot: one with a single
 * statement to accept, the other with two sample sizes to choose from. Each test fills a window
 * through its setters, opens it with ShowTheForm inside WhileShown, and clicks its buttons from
 * the script that runs while it is up. The outcome is read from Proceed and SampleSizeFinal once
 * the window has ended.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/HelpViewer.h"
#include "risklib/ui/marssim/frmMARSSIMElipgridFail.h"
#include "risklib/ui/marssim/frmMARSSIMElipgridPass.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

// Both limits of the number format are covered: 95 and 4 print without a decimal point, and
// 94.123456789 becomes 94.1234568, the seventh decimal rounded up.
TEST(ElipgridPassWindow, TheStatementHasNoTrailingZerosAndRoundsToSevenDecimals) {
  const struct {
    double size, probability;
    long samples;
    const char *text;
  } cases[] = {
      {12.5, 95, 30,
       "The probability of hitting a hot spot of size 12.5 is 95% for 30 samples. Click OK if this is "
       "acceptable."},
      {4, 94.123456789, 25,
       "The probability of hitting a hot spot of size 4 is 94.1234568% for 25 samples. Click OK if this "
       "is acceptable."}};
  for (const auto &c : cases) {
    frmMARSSIMElipgridPass window;
    window.setHotSpotSize(c.size);
    window.setOriginalProbability(c.probability);
    window.setSampleSizeOriginal(c.samples);
    kova::test::WhileShown(
        window,
        [&] {
          EXPECT_EQ(window.lblText->text(), c.text);
          window.Command2->click();
        },
        [&] { window.ShowTheForm(); });
    // Command2 is the declining button here, so the click must leave Proceed false.
    EXPECT_FALSE(window.Proceed());
    EXPECT_EQ(window.windowTitle(), "MARSSIM Elipgrid- Passed Instrumentation Check");
    EXPECT_EQ(window.RiskHelpContextID(), 6519);
    EXPECT_EQ(forms::HelpViewer::HelpContextID(window.Command1), 6519);
  }
}

TEST(ElipgridFailWindow, OkTakesTheChosenSizeAndNothingWhenNoneIsChosen) {
  const struct {
    int chosen; // -1 none
    const char *button;
    bool proceed;
    // OK with nothing chosen gives Proceed true and a final size of 0, so Proceed alone does not
    // tell a caller that a size was picked. Cancel reports 0 even after the 34 was chosen.
    long final;
  } cases[] = {{1, "OK", true, 34}, {0, "OK", true, 25}, {-1, "OK", true, 0}, {1, "Cancel", false, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.chosen) + c.button);
    frmMARSSIMElipgridFail window;
    window.setHotSpotSize(3);
    window.setOriginalProbability(75);
    window.setSampleSizeOriginal(25);
    window.setAlternativeProbability(90.9454031);
    window.setSampleSizeAlternative(34);
    kova::test::WhileShown(
        window,
        [&] {
          EXPECT_FALSE(window.optSampleSize[0]->isChecked() || window.optSampleSize[1]->isChecked())
              << "the window chooses neither itself";
          EXPECT_EQ(window.optSampleSize[0]->text(),
                    "Sample Size = 25 The probability of hitting a hot spot of size 3 is 75%.");
          EXPECT_EQ(window.optSampleSize[1]->text(),
                    "Sample Size = 34 The probability of hitting a hot spot of size 3 is 90.9454031%.");
          // The -1 case must skip this, as it is no index into optSampleSize.
          if (c.chosen >= 0)
            window.optSampleSize[c.chosen]->setChecked(true);
          (QString(c.button) == "OK" ? window.Command1 : window.Command2)->click();
        },
        [&] { window.ShowTheForm(); });
    EXPECT_EQ(window.Proceed(), c.proceed);
    EXPECT_EQ(window.SampleSizeFinal(), c.final);
  }
}

TEST(ElipgridFailWindow, TheCloseBoxLeavesProceedFalse) {
  frmMARSSIMElipgridFail window;
  kova::test::WhileShown(
      window, [&] { window.close(); }, [&] { window.ShowTheForm(); });
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Proceed());
}

} // namespace
