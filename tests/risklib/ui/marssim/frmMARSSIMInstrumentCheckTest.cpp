/*
 * Drives the survey design window through its steps: sample size, area factor, MDC, instrument
 * check and hit probability. The fixture prepares one window with a scripted responder that
 * records prompts and a statistics fake that supplies the sample size, and scripts passed to Run
 * click and type while the window is shown. Expected probabilities come from closed-form circle
 * geometry worked out here, so they do not depend on the library being checked. Values are read
 * from the window during the script, or afterwards to see what a finished or cancelled design
 * leaves behind.
 */
#include "risklib/ui/marssim/frmMARSSIMInstrumentCheck.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/marssim/StepIndicator.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

using kova::test::ScopedStatisticsFake;

// The hot-spot probabilities of a circle on a grid, from the circle's closed form (the
// part of a cell within R of its nearest point), independent of the grid library's
// integration. R: seg <- function(R, d) R^2*acos(d/R) - d*sqrt(R^2-d^2)
double Segment(double r, double d) {
  // This is the area of the cap that a line at distance d from the centre cuts off a circle of
  // radius r. When the line misses the circle there is no cap, and the early 0 also keeps acos
  // from an argument above 1, which would give NaN.
  return d >= r ? 0 : r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d);
}
// A circle of area h on the square grid of cell area g: (pi R^2 - 4 seg(R, L/2)) / L^2.
double SquareGridHit(double h, double g) {
  // With h = 4 and g = 4, r is 1.128 and half the spacing is 1, so each of four caps of about
  // 0.0906 sticks out of the cell: (4 - 0.362) / 4 = 0.9095. The formula holds while r is at most
  // spacing / sqrt(2); beyond that the caps overlap at the corners and would be subtracted twice.
  const double pi = 4 * std::atan(1.0), r = std::sqrt(h / pi), spacing = std::sqrt(g);
  return (pi * r * r - 4 * Segment(r, spacing / 2)) / g;
}
// The same on the triangular grid whose points stand for g each: (pi R^2 - 6 seg(R, L/2)) / g.
double TriangularGridHit(double h, double g) {
  // A point of a triangular grid with spacing L stands for L^2 * sqrt(3) / 2, and solving that for
  // g gives the fourth root: g = 4 makes L about 2.149. Six caps are taken off, one for each side
  // of the hexagonal cell, which is right only while r is at most L / sqrt(3), here 1.241 against
  // an r of 1.128.
  const double pi = 4 * std::atan(1.0), r = std::sqrt(h / pi), spacing = std::pow(4.0 / 3.0 * g * g, 0.25);
  return (pi * r * r - 6 * Segment(r, spacing / 2)) / g;
}

// Both sizes are set alike, which suits the Sign test; the rank sum test overrides them to tell
// the total from the survey unit's share.
StatisticsFake::Answer SampleSizeOf(long size) {
  StatisticsFake::Answer answer;
  answer.alpha = 0.05;
  answer.beta = 0.05;
  answer.criterion = 1;
  answer.standardDeviation = 0.2;
  answer.lbgr = 0.8;
  answer.size = size;
  answer.surveySize = size;
  return answer;
}

class SurveyDesignWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The window gets a plain pointer, so the fixture's shared_ptr must keep the database alive as
    // long as the window.
    window.setDatabase(db.get());
    window.setContaminantName("Default");
    window.setTestType(1);
    // An area of 100 with the fake's 25 samples gives the grid area of 4 on which most expected
    // texts rest.
    window.setSurveyArea(100);
    window.setDCGLw(1);
    window.setElipGridShape(1);
    window.setElipGridAngle(0);
    window.setElipGridGridType(0);
    // A ratio of 1 makes the ellipse a circle, without which SquareGridHit and TriangularGridHit
    // would not apply.
    window.setElipGridRatio(1);
  }
  // Runs the script inside the shown window; a window still open afterwards is cancelled.
  void Run(const std::function<void()> &script) {
    // Because a window left open is cancelled, a test whose script stops early sees Proceed false
    // afterwards. The same window can be run again, and each run begins at step 1 with the values
    // the last one left.
    kova::test::WhileShown(
        window,
        [&] {
          script();
          if (window.isVisible())
            window.cmdExit->click();
        },
        [&] { window.ShowTheForm(); });
  }
  void Next() { window.cmdNext->click(); }
  // Steps 1 to 3 with the area factor and MDC typed.
  void ThroughStepThree(const QString &areaFactor, const QString &mdc) {
    // Nothing is asserted between the clicks, so a refused step would go unnoticed here; callers
    // check CurrentStep or the prompts afterwards.
    Next();
    window.txtAF->setText(areaFactor);
    Next();
    window.txtMDC->setText(mdc);
    Next();
  }
  QStringList Prompts() const { return responder.promptTexts(); }

  // Members are built in this order and destroyed in reverse: the responder must exist before the
  // scope that refers to it, and the window comes last so that it goes before the database it
  // points to.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ScopedStatisticsFake statistics{SampleSizeOf(25)};
  std::shared_ptr<dao::Database> db = kova::test::ScratchProject("survey");
  frmMARSSIMInstrumentCheck window;
};

TEST_F(SurveyDesignWindowTest, StepOneTakesTheSampleSizeAndShowsTheGridArea) {
  Run([&] {
    EXPECT_EQ(window.lblTestType->text(), "Sign Test");
    EXPECT_EQ(window.lblSampleN->text(), "") << "empty while step 1 is current";
    // The sample size is still 0 before step 1 is done, so the window shows the division it could
    // not make instead of a number.
    EXPECT_EQ(window.lbltxtGridArea->text(), "Could not calculate grid area (100/0)");
    // Yellow marks the current step, red one still to come and green one completed, so a single
    // Next changes both shapes.
    EXPECT_EQ(window.Shape[0]->FillColor(), QColor(Qt::yellow));
    EXPECT_EQ(window.Shape[1]->FillColor(), QColor(Qt::red));
    Next();
    EXPECT_EQ(window.CurrentStep(), 2);
    EXPECT_EQ(window.lbltxtGridArea->text(), "4 (100/25)");
    EXPECT_EQ(window.lblSampleN->text(), "25");
    EXPECT_EQ(window.Shape[0]->FillColor(), QColor(Qt::green));
    EXPECT_EQ(window.Shape[1]->FillColor(), QColor(Qt::yellow));
    EXPECT_TRUE(window.cmdRetrieveAreaFactor->isVisible() && window.cmdRetrieveAreaFactor->isEnabled());
  });
  EXPECT_DOUBLE_EQ(window.GridArea(), 4);
  // Exactly one calculation may run for step 1; a second would put the analyst through the sample
  // size window twice.
  ASSERT_EQ(statistics.calls.size(), 1u);
  EXPECT_EQ(statistics.calls[0].analyte, "Default");
  EXPECT_EQ(statistics.calls[0].criterionDescription, "DCGL");
  EXPECT_EQ(statistics.calls[0].analysisType, 1);
  EXPECT_FALSE(statistics.calls[0].emptyFile);
  EXPECT_FALSE(window.Proceed());
}

TEST_F(SurveyDesignWindowTest, TheAreaFactorMustBeANumberOfAtLeastOne) {
  const struct {
    const char *typed;
    long step;
    const char *message;
  } cases[] = {{"1", 3, nullptr},
               {"0.99", 2, "Enter a value greater than 1 for the area factor."},
               {"x", 2, "Enter a numeric value for the area factor."}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    // The responder is shared by all cases, so prompts of the previous one must go before this
    // one's are compared.
    responder.clear();
    Run([&] {
      Next();
      window.txtAF->setText(c.typed);
      Next();
      EXPECT_EQ(window.CurrentStep(), c.step);
      if (c.message) {
        EXPECT_EQ(window.txtAF->text(), "") << "a refused area factor empties the box";
      }
    });
    EXPECT_EQ(Prompts(), c.message ? QStringList{c.message} : QStringList{});
    for (const auto &prompt : responder.prompts())
      EXPECT_EQ(prompt.title, "KOVA");
  }
}

TEST_F(SurveyDesignWindowTest, AnMDCEqualToTheDCGLemcPassesAndStepFiveShowsTheHitProbability) {
  // DCGLemc is DCGLw times the area factor, 1 * 2 = 2, so an MDC of 2 sits exactly on the limit
  // and must pass.
  window.setAF(2);
  window.setMDC(2);
  Run([&] {
    ThroughStepThree("2", "2");
    ASSERT_EQ(window.CurrentStep(), 4);
    EXPECT_EQ(
        window.lblInstrumentCheck->text(),
        "Current check of instrumentation has passed.  The Minimum Detectable Concentration of 2 is less "
        "than or equal to the DCGLemc of 2.");
    EXPECT_EQ(window.lblInstrumentCheck->palette().color(QPalette::WindowText),
              frmMARSSIMInstrumentCheck::PassedColor());
    EXPECT_EQ(frmMARSSIMInstrumentCheck::PassedColor(), QColor(0, 187, 0));
    EXPECT_FALSE(window.txtGridAreaAF->isVisible()) << "no revised grid area after a pass";
    Next();
    ASSERT_EQ(window.CurrentStep(), 5);
    EXPECT_EQ(window.cmdNext->text(), "Show Design");
    EXPECT_TRUE(window.lblOriginalSampleSize->isVisible());
    EXPECT_FALSE(window.optAlternativeSampleSize->isVisible());
    // A circle the size of the grid cell on a square grid: 0.909454 (closed form below).
    EXPECT_EQ(window.lblOriginalSampleSize->text(),
              "The probability of hitting a hot spot of size 4 is 90.95% for 25 samples.");
    // The tolerance leaves room for the library's numerical integration, while the closed form is
    // exact up to rounding.
    EXPECT_NEAR(window.OriginalProbability(), SquareGridHit(4, 4), 1e-4);
    // Next in step 5 finishes the design: it moves the step to 6 and is what makes Proceed true.
    Next();
  });
  EXPECT_TRUE(window.Proceed());
  EXPECT_EQ(window.CurrentStep(), 6);
  EXPECT_DOUBLE_EQ(window.DCGLemc(), 2);
  EXPECT_DOUBLE_EQ(window.GridAreaUsed(), 4) << "a passed check records the original grid";
  EXPECT_EQ(window.SampleNUsed(), 25);
  // The fixture never sets units or instrument, and a finished design records this text for them
  // instead of leaving them blank.
  EXPECT_EQ(window.Units(), "not specified");
  EXPECT_EQ(window.InstrumentType(), "not specified");
  EXPECT_EQ(window.InstrumentRad(), "not specified");
  EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join("|").toStdString();
}

TEST_F(SurveyDesignWindowTest, ATriangularGridGivesEachSampleTheGridArea) {
  window.setElipGridGridType(1);
  Run([&] {
    ThroughStepThree("1", "0.5");
    Next();
    EXPECT_EQ(window.lblOriginalSampleSize->text(),
              "The probability of hitting a hot spot of size 4 is 96.28% for 25 samples.");
  });
  // R: (pi*R^2 - 6*seg(R, L/2))/G with L = (4*G^2/3)^0.25, G = 4: 0.9627671
  EXPECT_NEAR(window.OriginalProbability(), TriangularGridHit(4, 4), 1e-4);
  // The literal was worked out separately from TriangularGridHit, so an error in that helper
  // cannot hide a matching one in the window.
  EXPECT_NEAR(window.OriginalProbability(), 0.962767, 1e-4);
}

TEST_F(SurveyDesignWindowTest, AFailedCheckAsksForARevisedGridAreaAndOffersTheAlternativeSize) {
  Run([&] {
    // DCGLemc is 1 * 1 = 1 and the MDC is 2, so the check fails and the area factor needed is 2 /
    // 1 = 2.
    ThroughStepThree("1", "2");
    ASSERT_EQ(window.CurrentStep(), 4);
    EXPECT_EQ(
        window.lblInstrumentCheck->text(),
        "Current check of instrumentation has failed. The Minimum Detectable Concentration of 2 is greater "
        "than the DCGLemc of 1.  Please enter a revised grid area.");
    EXPECT_EQ(window.lblInstrumentCheck->palette().color(QPalette::WindowText), QColor(0, 0, 188));
    EXPECT_EQ(window.lblGridAreaAF->text(), "Grid Area for needed Area Factor (AF= MDC/DCGLw = 2)");
    EXPECT_EQ(window.lblRevisedGridArea->text(), "0 < New Grid Area < 4");
    EXPECT_TRUE(window.txtGridAreaAF->isVisible() && window.txtGridAreaAF->isEnabled());
    // Both ends of the allowed range are excluded: 0 is refused as not positive, and 4 because an
    // area equal to the original would add no samples.
    const struct {
      const char *typed;
      const char *message;
    } refusals[] = {
        {"", "Grid area must be numeric."},
        {"0", "Grid area must be positive."},
        {"4", "Grid area corresponding to area factor must be less than the original grid area (4)."}};
    for (const auto &r : refusals) {
      SCOPED_TRACE(r.typed);
      responder.clear();
      window.txtGridAreaAF->setText(r.typed);
      Next();
      EXPECT_EQ(window.CurrentStep(), 4);
      ASSERT_EQ(Prompts(), QStringList{r.message});
      EXPECT_EQ(responder.prompts()[0].title, "KOVA 4");
      EXPECT_EQ(responder.prompts()[0].icon, 0);
    }
    responder.clear();
    window.txtGridAreaAF->setText("3");
    Next();
    ASSERT_EQ(window.CurrentStep(), 5);
    // 100 / 3 is 33.3, and a part of a sample counts as a whole one; rounding down would leave
    // cells larger than the area asked for.
    EXPECT_EQ(window.lbltxtSampleNAlternative->text(), "34") << "RoundUp(100 / 3)";
    EXPECT_TRUE(window.optAlternativeSampleSize->isChecked());
    EXPECT_FALSE(window.lblOriginalSampleSize->isVisible());
    // A hot spot of 3 on the cells of 4: pi R^2 / L^2 = 3/4 exactly (no overlap).
    EXPECT_EQ(window.optOriginalSampleSize->text(),
              "Original Sample Size = 25 The probability of hitting a hot spot of size 3 is 75%.");
    EXPECT_EQ(
        window.optAlternativeSampleSize->text(),
        "Alternative Sample Size = 34 The probability of hitting a hot spot of size 3 is 90.95%. (MARSSIM "
        "recommendation)");
    Next();
  });
  // The circle of area 3 has a radius of 0.977, below half the spacing of 1, so nothing is cut off
  // and the much tighter tolerance holds.
  EXPECT_NEAR(window.OriginalProbability(), SquareGridHit(3, 4), 1e-9);
  // The cell is the typed area of 3, not 100 / 34 = 2.94, which would give about 0.917. Hot spot
  // and cell are equal again, so the result is the same 0.9095 as for 4 on 4.
  EXPECT_NEAR(window.AlternativeProbability(), SquareGridHit(3, 3), 1e-4);
  EXPECT_TRUE(window.Proceed());
  EXPECT_DOUBLE_EQ(window.GridAreaUsed(), 3);
  EXPECT_EQ(window.SampleNUsed(), 34);
  EXPECT_EQ(window.SampleNAlternative(), 34);
  EXPECT_FALSE(window.InstrumentCheckPassed());
}

TEST_F(SurveyDesignWindowTest, TheOriginalSizeCanBeKeptAfterAFailedCheck) {
  // An area set beforehand that lies between 0 and 4 is kept, so step 4 is passed below without
  // typing one.
  window.setGridAreaAF(3);
  Run([&] {
    ThroughStepThree("1", "2");
    Next();
    ASSERT_EQ(window.CurrentStep(), 5);
    window.optOriginalSampleSize->setChecked(true);
    Next();
  });
  EXPECT_DOUBLE_EQ(window.GridAreaUsed(), 4);
  EXPECT_EQ(window.SampleNUsed(), 25);
}

// A revised grid area kept from an earlier design whose sample size has since grown used
// to stop step 3 with a message about a box the analyst cannot see there.
TEST_F(SurveyDesignWindowTest, AStaleRevisedGridAreaNoLongerBlocksStepThree) {
  // 5 is not less than the current grid area of 4, so it cannot be a valid revision of this
  // design.
  window.setGridAreaAF(5);
  Run([&] {
    ThroughStepThree("1", "2");
    EXPECT_EQ(window.CurrentStep(), 4);
    EXPECT_EQ(window.txtGridAreaAF->text(), "") << "the stale area is cleared, to be typed in step 4";
  });
  EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join("|").toStdString();
}

TEST_F(SurveyDesignWindowTest, AZeroSurveyAreaIsRefusedBeforeAGridAreaIsWorkedOut) {
  // Taken further, a zero area would give a grid area of 0 / 25 = 0, so step 1 itself has to stop
  // it.
  window.setSurveyArea(0);
  Run([&] {
    Next();
    EXPECT_EQ(window.CurrentStep(), 1);
  });
  ASSERT_EQ(Prompts().size(), 1);
  EXPECT_TRUE(Prompts()[0].startsWith("The survey area is 0."));
}

TEST_F(SurveyDesignWindowTest, ARevisedGridAreaTooSmallToCountIsRefused) {
  Run([&] {
    ThroughStepThree("1", "2");
    // This value is positive and below 4, so it passes the range checks and fails only on the
    // count: 100 / 1E-08 is 1E10 samples, more than a 32-bit signed integer holds.
    window.txtGridAreaAF->setText("1E-08");
    Next();
    EXPECT_EQ(window.CurrentStep(), 4) << "100 / 1E-08 samples cannot be counted";
    EXPECT_EQ(window.txtGridAreaAF->text(), "");
  });
  ASSERT_EQ(Prompts().size(), 1);
  EXPECT_TRUE(Prompts()[0].contains("would need more than 2147483647 samples"));
}

TEST_F(SurveyDesignWindowTest, CancelInTheSampleSizeWindowLeavesEveryValueAsItWas) {
  // The cancelled answer still carries an alpha of 0.05 and an LBGR of 0.8. Values that differ
  // from these are set first, so copying any part of the answer would show.
  statistics.answer.ok = false;
  window.setAlpha(0.025);
  window.setLBGR(0.5);
  Run([&] {
    Next();
    EXPECT_EQ(window.CurrentStep(), 1);
    EXPECT_EQ(window.lbltxtalpha->text(), "0.025");
  });
  EXPECT_DOUBLE_EQ(window.Alpha(), 0.025);
  EXPECT_DOUBLE_EQ(window.LBGR(), 0.5);
  EXPECT_DOUBLE_EQ(window.DCGLw(), 1);
  EXPECT_EQ(window.SampleN(), 0);
}

TEST_F(SurveyDesignWindowTest, TheRankSumTestGivesTheSurveyUnitsShare) {
  window.setTestType(2);
  // Different numbers are needed here: with equal ones the test could not tell whether the window
  // took the total or the survey unit's share.
  statistics.answer.size = 64;
  statistics.answer.surveySize = 32;
  Run([&] {
    EXPECT_EQ(window.lblTestType->text(), "Wilcoxon Rank Sum Test");
    Next();
  });
  EXPECT_EQ(window.SampleN(), 32);
  ASSERT_EQ(statistics.log, (std::vector<std::string>{"rank sum sample size"}));
}

TEST_F(SurveyDesignWindowTest, AnotherTestTypeMovesNowhereAndBackStaysInStepOne) {
  // Type 3 is neither of the two tests, so Next has no calculation to run; the empty log below
  // proves that none was tried.
  window.setTestType(3);
  Run([&] {
    EXPECT_EQ(window.lblTestType->text(), "Test Type");
    Next();
    EXPECT_EQ(window.CurrentStep(), 1);
    window.cmdBack->click();
    EXPECT_EQ(window.CurrentStep(), 1);
  });
  EXPECT_TRUE(statistics.log.empty());
  EXPECT_FALSE(window.Proceed());
}

TEST_F(SurveyDesignWindowTest, BackKeepsTheValuesAndCancelEndsWithoutProceed) {
  Run([&] {
    ThroughStepThree("1.5", "0.5");
    EXPECT_EQ(window.CurrentStep(), 4);
    // The 7 is typed after step 3 has accepted 0.5, so going back has to fill the box from the
    // stored value, not from what the box last held.
    window.txtMDC->setText("7");
    window.cmdBack->click();
    EXPECT_EQ(window.CurrentStep(), 3);
    EXPECT_EQ(window.txtMDC->text(), "0.5") << "an MDC not accepted by Next is replaced";
    EXPECT_EQ(window.txtAF->text(), "1.5");
    window.cmdExit->click();
  });
  EXPECT_FALSE(window.Proceed());
}

TEST_F(SurveyDesignWindowTest, TheInstrumentCheckRefusesWhatItCannotCheck) {
  const struct {
    const char *af, *mdc;
    QStringList messages;
  } cases[] = {{"0.5", "1", {"AF must be greater than or equal to 1."}},
               {"1", "0", {"MDC must be positive."}},
               {"a",
                "b",
                {"Numeric values must be entered for the Area Factor and MDC.",
                 "Numeric values must be entered for the MDC."}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.af);
    responder.clear();
    Run([&] {
      Next();
      // A valid factor is needed to get through step 2. It is changed only in step 3, which
      // therefore has to check the area factor again along with the MDC.
      window.txtAF->setText("1");
      Next();
      window.txtAF->setText(c.af);
      window.txtMDC->setText(c.mdc);
      Next();
      EXPECT_EQ(window.CurrentStep(), 3);
    });
    EXPECT_EQ(Prompts(), c.messages);
  }
}

TEST_F(SurveyDesignWindowTest, AHotSpotThatCannotBeSearchedShowsNoProbability) {
  window.setElipGridShape(0); // no ellipse: the geometry refuses it
  // The 0.5 is a marker: it would be replaced if a failed search still stored a result.
  window.setOriginalProbability(0.5);
  Run([&] {
    ThroughStepThree("1", "0.5");
    Next();
    // The failure does not stop the design, as step 5 is reached with the prompt alone telling the
    // analyst.
    EXPECT_EQ(window.CurrentStep(), 5);
  });
  EXPECT_EQ(Prompts(), QStringList{"Could not complete hot spot probability calculation."});
  EXPECT_DOUBLE_EQ(window.OriginalProbability(), 0.5) << "the failed computation leaves the value";
}

TEST(SurveyDesignWindowUnprepared, AWindowNotShownByShowTheFormHandlesNoStep) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmMARSSIMInstrumentCheck window;
  kova::test::WhileShown(
      window,
      [&] {
        window.cmdNext->click();
        window.cmdBack->click();
        window.cmdExit->click();
      },
      [&] { window.ShowModal(); });
  EXPECT_EQ(responder.promptTexts(), (QStringList{"Step Number not handled.", "Step Number not handled."}));
  EXPECT_FALSE(responder.prompts()[0].hasTitle);
  EXPECT_EQ(responder.prompts()[0].icon, 0);
}

} // namespace
