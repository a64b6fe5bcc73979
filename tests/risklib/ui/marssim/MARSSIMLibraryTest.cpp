/*
 * Each test calls MARSSIMLibrary as a main program would and checks what comes back through its
 * reference arguments. The library's windows are real and modal, so a script is queued with
 * WhenAWindowOpens before the blocking call and presses the buttons while that call runs. Sample
 * sizes come from a statistics fake that gives one canned answer, and in some tests the analysis
 * windows are replaced by a fake that records its input. The starting values differ from the
 * answers, so an argument that was written can be told from one that was left alone.
 */
#include "risklib/ui/marssim/MARSSIMLibrary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/marssim/MARSSIMAnalysisWindows.h"
#include "risklib/ui/marssim/MARSSIMAnalysisForm.h"
#include "risklib/ui/marssim/frmMARSSIMElipgridFail.h"
#include "risklib/ui/marssim/frmMARSSIMElipgridPass.h"
#include "risklib/ui/marssim/frmMARSSIMInstrumentCheck.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

using kova::test::ScopedMaker;
using kova::test::ScopedStatisticsFake;

// The analysis windows record what they were given.
class AnalysisWindowsFake : public MARSSIMAnalysisWindows {
public:
  // Holds its own copy of the analysis and the report, so a test can read an entry after the
  // library call that supplied it has returned.
  struct Shown {
    std::string test;
    Analysis analysis;
    Report report;
  };
  // The library makes the fake itself through the maker, out of the test's reach, so the record
  // goes into a vector the test owns. That vector must outlive the fake.
  explicit AnalysisWindowsFake(std::vector<Shown> &log) : mLog(log) {}
  bool SignTest(dao::Database &, const Analysis &analysis, const Report &report) override {
    mLog.push_back({"sign", analysis, report});
    return true;
  }
  bool WRSTest(dao::Database &, const Analysis &analysis, const Report &report) override {
    mLog.push_back({"rank sum", analysis, report});
    return true;
  }

private:
  std::vector<Shown> &mLog;
};

// The one modal window of the library that opens next is handled by `script`.
void WhenAWindowOpens(const std::function<void(QWidget &)> &script) {
  // A zero timer fires once an event loop runs, here the loop of the modal window, so this must be
  // called before the library call that blocks. The lambda copies the script because it runs after
  // this function has returned. If no modal window is visible at that moment, the script is
  // dropped without a failure of its own.
  QTimer::singleShot(0, [script] {
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->isModal()) {
        // One window per queued script. Leaving the loop at once also matters because the script
        // may have closed a window that is still in the list.
        script(*window);
        return;
      }
  });
}

// Every argument of ShowMeTheMARSSIM, as the main program holds them.
struct DesignArguments {
  // The library takes these by reference, so after Call the members hold whatever came back. A
  // test sets only the ones its case depends on.
  std::string contaminant = "Default";
  // The class is coded from 0, so 0 is class one and 2 is class three. The test is coded from 1: 1
  // is the sign test and 2 the rank sum test.
  long test = 1, klass = 0;
  double surveyArea = 100, dcgl = 0, areaFactor = 0, dcglEmc = 0, lbgr = 0, sigma = 0, alpha = 0, beta = 0;
  bool passed = false;
  std::string units = "pCi/g", instrumentType = "NaI", instrumentRad = "gamma";
  double mdc = 0, gridArea = 0, gridAreaRevised = 0, gridAreaUsed = 0;
  // Three different numbers, so a test can see which of the sizes was written and that the others
  // were kept.
  long sampleN = 7, sampleNAlternative = 8, sampleNUsed = 9;
  double axis = 0, shape = 1, angle = 0, spacing = 0, gridType = 0, ratio = 1, probability = 0;
  bool ok = false;

  void Call(MARSSIM &marssim, dao::Database &db) {
    marssim.ShowMeTheMARSSIM(db, contaminant, test, klass, surveyArea, dcgl, areaFactor, dcglEmc, lbgr, sigma,
                             alpha, beta, passed, units, instrumentType, instrumentRad, mdc, gridArea,
                             gridAreaRevised, gridAreaUsed, sampleN, sampleNAlternative, sampleNUsed, axis,
                             shape, angle, spacing, gridType, ratio, probability, "/reports",
                             "/reports/tempA.htm", ok);
  }
};

// Builds the answer the fake gives to a sample size question. The survey unit's share is half the
// size in whole numbers: 64 gives 32, and 25 gives 12.
StatisticsFake::Answer SampleSize(long size) {
  StatisticsFake::Answer answer;
  answer.alpha = 0.05;
  answer.beta = 0.1;
  // Comes back to the caller as the DCGLw. The tests start from 1 or 0, so a 2 shows that the
  // answer was taken.
  answer.criterion = 2;
  answer.standardDeviation = 0.3;
  answer.lbgr = 1.2;
  answer.size = size;
  answer.surveySize = size / 2;
  return answer;
}

// The order of the members matters: the scope refers to the responder, so it is made after it and
// destroyed before it.
class MARSSIMClassTest : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  std::shared_ptr<dao::Database> db = kova::test::ScratchProject("marssim");
  MARSSIMLibrary marssim;
};

TEST_F(MARSSIMClassTest, ClassOneRunsTheSurveyDesignWindowAndGivesBackTheDesign) {
  ScopedStatisticsFake statistics(SampleSize(25));
  DesignArguments design;
  design.dcgl = 1;
  // Five presses of Next lead through to the end of the design. The area factor and the MDC are
  // typed in between, each before the Next that follows it.
  WhenAWindowOpens([](QWidget &window) {
    auto &wizard = dynamic_cast<frmMARSSIMInstrumentCheck &>(window);
    wizard.cmdNext->click();
    wizard.txtAF->setText("3");
    wizard.cmdNext->click();
    wizard.txtMDC->setText("1.5");
    wizard.cmdNext->click();
    wizard.cmdNext->click();
    wizard.cmdNext->click();
  });
  design.Call(marssim, *db);
  EXPECT_TRUE(design.ok);
  EXPECT_DOUBLE_EQ(design.dcgl, 2) << "the sample size window's DCGLw comes back";
  EXPECT_DOUBLE_EQ(design.alpha, 0.05);
  EXPECT_DOUBLE_EQ(design.beta, 0.1);
  EXPECT_DOUBLE_EQ(design.sigma, 0.3);
  EXPECT_DOUBLE_EQ(design.lbgr, 1.2);
  EXPECT_DOUBLE_EQ(design.areaFactor, 3);
  // Area factor times the DCGLw that came back, 3 * 2 = 6. With the DCGLw of 1 that was passed in
  // it would be 3.
  EXPECT_DOUBLE_EQ(design.dcglEmc, 6);
  EXPECT_DOUBLE_EQ(design.mdc, 1.5);
  // The MDC of 1.5 lies below the DCGLw of 2 as well as the DCGLemc of 6.
  EXPECT_TRUE(design.passed);
  EXPECT_EQ(design.sampleN, 25);
  EXPECT_EQ(design.sampleNUsed, 25);
  // The survey area of 100 divided among 25 samples gives 4 for each.
  EXPECT_DOUBLE_EQ(design.gridArea, 4);
  EXPECT_DOUBLE_EQ(design.gridAreaUsed, 4);
  // The three texts passed in are overwritten even though the script enters none of them.
  EXPECT_EQ(design.units, "not specified");
  EXPECT_EQ(design.instrumentType, "not specified");
  EXPECT_EQ(design.instrumentRad, "not specified");
  EXPECT_DOUBLE_EQ(design.axis, 0) << "the hot-spot values are not copied back";
  // Five presses of Next ask for the sample size only once.
  ASSERT_EQ(statistics.calls.size(), 1u);
  EXPECT_EQ(statistics.calls[0].reportDirectory, "") << "the window hands no report on";
}

// Class code 1 opens the same window as code 0. The script leaves it after one Next, and the DCGLw
// must still be the caller's 1, not the 2 that the statistics would answer.
TEST_F(MARSSIMClassTest, ACancelledDesignLeavesEveryArgumentAsItWas) {
  ScopedStatisticsFake statistics(SampleSize(25));
  DesignArguments design;
  design.klass = 1;
  design.dcgl = 1;
  WhenAWindowOpens([](QWidget &window) {
    auto &wizard = dynamic_cast<frmMARSSIMInstrumentCheck &>(window);
    wizard.cmdNext->click();
    wizard.cmdExit->click();
  });
  design.Call(marssim, *db);
  EXPECT_FALSE(design.ok);
  EXPECT_DOUBLE_EQ(design.dcgl, 1);
  EXPECT_EQ(design.sampleN, 7);
  EXPECT_EQ(design.units, "pCi/g");
}

// This path opens no window of the library, so no script is queued; the statistics fake answers
// directly.
TEST_F(MARSSIMClassTest, ClassThreeAsksOnlyTheSampleSizeOfItsTest) {
  const struct {
    long test;
    const char *window;
    // The sign test uses the whole answer, 29. The rank sum test uses the survey unit's half of
    // it, 64 / 2 = 32.
    long answered, expectedUsed;
  } cases[] = {{1, "sign test sample size", 29, 29}, {2, "rank sum sample size", 64, 32}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.window);
    // Made anew for each case, so that the log and the calls hold this case alone.
    ScopedStatisticsFake statistics(SampleSize(c.answered));
    DesignArguments design;
    design.klass = 2;
    design.test = c.test;
    design.Call(marssim, *db);
    EXPECT_TRUE(design.ok);
    EXPECT_EQ(statistics.log, std::vector<std::string>{c.window});
    ASSERT_EQ(statistics.calls.size(), 1u);
    EXPECT_EQ(statistics.calls[0].criterionDescription, "DCGLw");
    EXPECT_TRUE(statistics.calls[0].emptyFile);
    // Here the caller's report file is handed on, unlike in the design window, where the report
    // directory stays empty.
    EXPECT_EQ(statistics.calls[0].reportName, "/reports/tempA.htm");
    EXPECT_EQ(design.sampleNUsed, c.expectedUsed);
    EXPECT_EQ(design.sampleN, 7) << "only the number used comes back";
    EXPECT_EQ(design.sampleNAlternative, 8);
    EXPECT_DOUBLE_EQ(design.alpha, 0.05);
    EXPECT_DOUBLE_EQ(design.dcgl, 2);
  }
}

// The cancelled answer still carries an alpha of 0.05 and a size of 29, so the test fails if the
// library copies the values without looking at the flag.
TEST_F(MARSSIMClassTest, ClassThreeCancelledKeepsTheCallersValues) {
  StatisticsFake::Answer cancel = SampleSize(29);
  cancel.ok = false;
  ScopedStatisticsFake statistics(cancel);
  DesignArguments design;
  design.klass = 2;
  design.Call(marssim, *db);
  EXPECT_FALSE(design.ok);
  EXPECT_DOUBLE_EQ(design.alpha, 0);
  EXPECT_EQ(design.sampleNUsed, 9);
}

TEST_F(MARSSIMClassTest, CodesNoPathHandlesChangeNothing) {
  ScopedStatisticsFake statistics(SampleSize(29));
  // One code is wrong in each case: a class above the range, class three with test 0, and a class
  // below the range.
  const struct { long klass, test; } cases[] = {{3, 1}, {2, 0}, {-1, 2}};
  for (const auto &c : cases) {
    DesignArguments design;
    design.klass = c.klass;
    design.test = c.test;
    // Starts as true because a false written by the library would otherwise look the same as a
    // flag left alone.
    design.ok = true;
    design.Call(marssim, *db);
    EXPECT_TRUE(design.ok) << "abOK keeps the caller's value";
    EXPECT_EQ(design.sampleNUsed, 9);
  }
  EXPECT_TRUE(statistics.log.empty());
}

TEST_F(MARSSIMClassTest, GetMARSSIMParametersLeavesProceedAsGiven) {
  double dcgl = 1, emc = 2, lbgr = 3, sigma = 4, alpha = 5, beta = 6;
  // Run with both values, since a result fixed at either one would pass a single run.
  for (bool given : {false, true}) {
    bool proceed = given;
    marssim.GetMARSSIMParameters(*db, "Cs-137", dcgl, emc, lbgr, sigma, alpha, beta, proceed);
    EXPECT_EQ(proceed, given);
  }
  EXPECT_DOUBLE_EQ(dcgl, 1);
  EXPECT_TRUE(responder.records().empty());
}

// The project's table of MARSSIM values the analyses read when the caller passes none.
void MakeMARSSIMTable(dao::Database &db) {
  // The columns are TEXT so that a row can hold a word where a number is expected. Cs-137 is
  // usable, Sr-90 has a DCGLw of 0 and the alpha of U-238 is not a number.
  db.Execute("CREATE TABLE MARSSIM (Radionuclide TEXT, DCGLw TEXT, Alpha TEXT)");
  db.Execute("INSERT INTO MARSSIM VALUES ('Cs-137', '4.5', '0.025'), ('Sr-90', '0', '0.05'), "
             "('U-238', '12', 'none')");
}

TEST_F(MARSSIMClassTest, AnAnalysisRefusesWhatItCannotTest) {
  MakeMARSSIMTable(*db);
  std::vector<AnalysisWindowsFake::Shown> shown;
  // While this is in scope the library gets the fake in place of its own window. The lambda refers
  // to the log, which is therefore declared first.
  ScopedMaker<MARSSIMAnalysisWindows> windows([&] { return std::make_unique<AnalysisWindowsFake>(shown); });
  const struct {
    const char *name;
    std::vector<double> data;
    double dcgl;
    // True means that the caller's values count, false that the table's do. Sr-90 shows the
    // difference: the caller passes 9, but the table's 0 is what counts, and the analysis is
    // refused.
    bool passedIn;
    const char *message;
  } cases[] = {{"Cs-137", {}, 1, true, "No data available."},
               {"Cs-137", {1, 2}, 0, true, "No DCGLw available for Cs-137."},
               {"Sr-90", {1, 2}, 9, false, "No DCGLw available for Sr-90."},
               {"Pu-239", {1, 2}, 9, false, "No DCGLw available for Pu-239."},
               {"U-238", {1, 2}, 9, false, "No alpha available for U-238."}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message);
    // Without this the prompts of earlier cases would still be in the list that is compared below.
    responder.clear();
    // Fresh variables for each case, because the library can write the table's values into both.
    double dcgl = c.dcgl, alpha = 0.05;
    bool ok = true;
    marssim.MARSSIMPerformAnalysisSignTest(*db, 1, 0, c.data, c.name, dcgl, 0, 0, 0, alpha, 0.05, 2,
                                           c.passedIn, "Unit 1", "", "", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(MARSSIMClassTest, AnAnalysisTakesTheTablesValuesWhenTheCallerPassesNone) {
  MakeMARSSIMTable(*db);
  std::vector<AnalysisWindowsFake::Shown> shown;
  ScopedMaker<MARSSIMAnalysisWindows> windows([&] { return std::make_unique<AnalysisWindowsFake>(shown); });
  // Both differ from the table's 4.5 and 0.025, so the checks below show that they were
  // overwritten.
  double dcgl = 1, alpha = 0.1;
  bool ok = false;
  marssim.MARSSIMPerformAnalysisWRSTest(*db, 2, 1, {1, 2, 3}, {0.5, 0.7}, "Cs-137", "Background", dcgl, 9,
                                        0.8, 0.2, alpha, 0.05, 3, 4, false, "Unit 1", "/r", "/r/t.htm", ok);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(dcgl, 4.5);
  EXPECT_DOUBLE_EQ(alpha, 0.025);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].test, "rank sum");
  // The library puts the prefix before the name that was passed as \"Background\".
  EXPECT_EQ(shown[0].analysis.backgroundName, "Reference- Background");
  EXPECT_EQ(shown[0].analysis.backgroundData, (std::vector<double>{0.5, 0.7}));
  EXPECT_DOUBLE_EQ(shown[0].analysis.dcglW, 4.5);
  EXPECT_EQ(shown[0].analysis.numberOfReferenceSamples, 4);
  EXPECT_EQ(shown[0].report.lockedDesignName, "Unit 1");
  EXPECT_EQ(shown[0].report.name, "/r/t.htm");
  // Without reference data the rank sum test has nothing to compare with.
  ok = true;
  // The DCGLw is still 4.5 from the first call and now counts as the caller's, so the empty
  // reference data is the only reason left to refuse.
  marssim.MARSSIMPerformAnalysisWRSTest(*db, 2, 1, {1, 2, 3}, {}, "Cs-137", "Background", dcgl, 9, 0.8, 0.2,
                                        alpha, 0.05, 3, 4, true, "Unit 1", "", "", ok);
  EXPECT_FALSE(ok);
  // The count is still that of the first call, so the refusal came before a second window was
  // asked for.
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MARSSIMClassTest, TheLibrarysAnalysisWindowIsShownWithTheCallersValues) {
  double dcgl = 10, alpha = 0.05;
  bool ok = false;
  // The texts are copied out while the window is open, as the test has no hold on it once the call
  // has returned.
  QString caption, stepTwo;
  WhenAWindowOpens([&](QWidget &window) {
    auto &shown = dynamic_cast<MARSSIMAnalysisForm &>(window);
    caption = shown.Frame1->title();
    stepTwo = shown.lblStepText[1]->text();
    shown.Command1->click();
  });
  marssim.MARSSIMPerformAnalysisSignTest(*db, 1, 1, {4, 12}, "Cs-137", dcgl, 20, 5, 2.5, alpha, 0.05, 2, true,
                                         "U", "", "", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(caption, "MARSSIM Analysis for Sign Test- Cs-137 (U)");
  // Of 4 and 12 only 12 lies above 10, which gives the 1 of 2 in the text.
  EXPECT_EQ(stepTwo, "1 of 2 values (max = 12) exceed the DCGLw (10).");
}

TEST_F(MARSSIMClassTest, TheStepwiseDesignChecksTheInstrumentAfterTheSampleSize) {
  ScopedStatisticsFake statistics(SampleSize(20));
  marssim.setDCGLw(1);
  // Each flag starts as the opposite of what is expected, so both must really be written.
  bool passed = true, ok = false;
  WhenAWindowOpens([](QWidget &window) {
    auto &wizard = dynamic_cast<frmMARSSIMInstrumentCheck &>(window);
    EXPECT_EQ(wizard.CurrentStep(), 0) << "shown as it stands, not prepared by ShowTheForm";
    wizard.cmdExit->click();
  });
  marssim.MARSSIMSampleDesignStep1(*db, "Cs-137", 1, 80, passed, "", "", ok);
  // Leaving the instrument window by Exit does not cancel this step; the sample size was already
  // accepted.
  EXPECT_TRUE(ok);
  EXPECT_EQ(marssim.SampleN(), 20);
  EXPECT_DOUBLE_EQ(marssim.SurveyArea(), 80);
  EXPECT_DOUBLE_EQ(marssim.DCGLw(), 2);
  EXPECT_FALSE(passed) << "the unprepared window checked nothing";
}

TEST_F(MARSSIMClassTest, TheFinalSampleSizeIsTheAnalystsChoice) {
  // Passed check: OK confirms the original size.
  long final = 3;
  bool ok = false;
  WhenAWindowOpens([](QWidget &window) {
    auto &pass = dynamic_cast<frmMARSSIMElipgridPass &>(window);
    pass.Command1->click();
  });
  // The original size is 30 and the alternative 40. The final size starts at 3, which matches
  // neither.
  marssim.MARSSIMSampleDesignStep2(*db, true, 12.5, 30, 95, 40, 99, final, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(final, 30);
  // Failed check: the alternative chosen.
  WhenAWindowOpens([](QWidget &window) {
    auto &fail = dynamic_cast<frmMARSSIMElipgridFail &>(window);
    // The second option stands for the alternative size, so 40 is expected in place of the 30.
    fail.optSampleSize[1]->setChecked(true);
    fail.Command1->click();
  });
  marssim.MARSSIMSampleDesignStep2(*db, false, 12.5, 30, 80, 40, 95, final, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(final, 40);
  // Cancel keeps the final size.
  WhenAWindowOpens([](QWidget &window) { dynamic_cast<frmMARSSIMElipgridFail &>(window).Command2->click(); });
  // The alternative is now 41, so that a final size of 40 can only be the one kept from the call
  // before.
  marssim.MARSSIMSampleDesignStep2(*db, false, 12.5, 30, 80, 41, 95, final, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(final, 40);
}

} // namespace
