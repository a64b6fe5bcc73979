#include "risklib/ui/stats/frmStatisticsQuantileTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Format.h"
#include "tests/risklib/stats/ReferenceTable.h"
#include "tests/risklib/ui/stats/ResultTextsTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

std::string Shown(const QLabel *label) {
  return label->text().toStdString();
}

std::vector<double> Consecutive(double from, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i)
    values.push_back(from + i);
  return values;
}

// The r and k tables of the level 0.05 only, with r = 10 and k = 8 for 20 against 20.
class QuantileTestWindow : public ::testing::Test {
protected:
  void SetUp() override {
    database =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("quantile") + "/p.kvd");
    database->Execute("CREATE TABLE [Statistics Quantile 05 r] ([m] TEXT, [n20] TEXT)");
    database->Execute("INSERT INTO [Statistics Quantile 05 r] VALUES ('20', '10')");
    database->Execute("CREATE TABLE [Statistics Quantile 05 k] ([m] TEXT, [n20] TEXT)");
    database->Execute("INSERT INTO [Statistics Quantile 05 k] VALUES ('20', '8')");
    window.setDatabase(database.get());
    window.setContaminantOne("Arsenic (Soil)");
    window.setContaminantTwo("Arsenic (Background)");
  }
  std::shared_ptr<dao::Database> database;
  frmStatisticsQuantileTest window;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(QuantileTestWindow, ActualLevelOfRAndKAndTheVerdict) {
  window.setDataValuesContaminantOne(Consecutive(1, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  window.FormLoad();
  EXPECT_EQ(window.cmbAlpha->List(0), "0.01");
  EXPECT_EQ(window.cmbAlpha->ListCount(), 4);
  EXPECT_EQ(forms::HelpViewer::HelpContextID(window.cmbAlpha), 1023);
  responder.clear();
  window.cmbAlpha->SetListIndex(2);
  EXPECT_EQ(window.Alpha(), 0.05);
  // Each data set is named in its role, as the caption names both.
  EXPECT_EQ(window.Frame1->title(), "Arsenic (Soil) - Arsenic (Background)");
  EXPECT_EQ(Shown(window.lblSurveySamples), "Survey unit: Arsenic (Soil). Number of survey samples = 20.");
  EXPECT_EQ(Shown(window.lblReferenceSamples),
            "Reference area: Arsenic (Background). Number of reference samples = 20.");
  // phyper(7, 20, 20, 10, lower.tail = FALSE) = 0.032416580803677535
  EXPECT_NEAR(window.Outcome().actualAlpha, 0.032416580803677535, 1e-15);
  EXPECT_EQ(Shown(window.lblAlpha).rfind("Actual Alpha = 0.03241658080367", 0), 0u) << Shown(window.lblAlpha);
  EXPECT_NE(Shown(window.lblAlpha).find("  r= 10  k= 8"), std::string::npos);
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean),
            "At alpha = 0.05, Ho is accepted and Ha is rejected.  There are no concentrations above the "
            "decision criterion in any part of the survey unit, Arsenic (Soil), against the reference area, "
            "Arsenic (Background).");
  // The survey values above all reference values: all 10 largest are survey values.
  window.setDataValuesContaminantOne(Consecutive(101, 20));
  window.PopulateForm();
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean),
            "At alpha = 0.05, Ho is rejected and Ha is accepted. There are concentrations above the decision "
            "criterion in a fraction of the survey unit, Arsenic (Soil), against the reference area, Arsenic "
            "(Background).");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Every non-detect choice of the project is named as the ranking's value of a non-detect;
// without non-detects the note only says there are none.
TEST_F(QuantileTestWindow, TheResultTellsTheNonDetectsAndHowTheyWereRanked) {
  window.setDataValuesContaminantOne(Consecutive(1, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  struct Case {
    modStats::NonDetects nonDetects;
    const char *note;
  } cases[] = {
      {{0, 0, 1},
       "Non-detects: none of the 20 Arsenic (Soil) values, none of the 20 Arsenic (Background) values."},
      {{3, 0, 0},
       "Non-detects: 3 of the 20 Arsenic (Soil) values, none of the 20 Arsenic (Background) values; each "
       "non-detect is ranked at zero like any other value. Where equal values meet at the r-th largest, the "
       "reference area's are counted among the r largest before the survey unit's."},
      {{0, 2, 2},
       "Non-detects: none of the 20 Arsenic (Soil) values, 2 of the 20 Arsenic (Background) values; each "
       "non-detect is ranked at its detection limit like any other value. Where equal values meet at the "
       "r-th "
       "largest, the reference area's are counted among the r largest before the survey unit's."},
  };
  window.FormLoad();
  window.cmbAlpha->SetListIndex(2);
  const std::string verdict = Shown(window.lblTwoPopulationsHaveSameMean);
  ASSERT_EQ(verdict.rfind("At alpha = 0.05, Ho is accepted", 0), 0u) << verdict;
  for (const Case &c : cases) {
    window.setNonDetects(c.nonDetects);
    window.PopulateForm();
    EXPECT_EQ(Shown(window.lblNonDetects), c.note);
    EXPECT_EQ(window.lblNonDetects->parentWidget(), window.Frame1);
    // The verdict's words stay as they are.
    EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean), verdict);
  }
}

// Three reference values and one survey value equal 50 where the 10 largest end: the count
// takes the three reference values first (7 survey values among the 10 largest, below k = 8,
// accepted; taking the survey value first would have made it 8 and rejected), and the note says
// so, without non-detects too.
TEST_F(QuantileTestWindow, TheNoteSaysHowEqualValuesAtTheRthLargestWereCounted) {
  std::vector<double> survey = Consecutive(101, 7), reference = Consecutive(13, 17);
  survey.push_back(50);
  for (const double low : Consecutive(1, 12))
    survey.push_back(low);
  reference.insert(reference.end(), {50, 50, 50});
  window.setDataValuesContaminantOne(survey);
  window.setDataValuesContaminantTwo(reference);
  window.FormLoad();
  window.cmbAlpha->SetListIndex(2);
  ASSERT_TRUE(window.Outcome().ok);
  EXPECT_EQ(window.Outcome().count, 7);
  EXPECT_TRUE(window.Outcome().tieAtTheCut);
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean).rfind("At alpha = 0.05, Ho is accepted", 0), 0u);
  EXPECT_EQ(
      Shown(window.lblNonDetects),
      "Non-detects: none of the 20 Arsenic (Soil) values, none of the 20 Arsenic (Background) values. Where "
      "equal values meet at the r-th largest, the reference area's are counted among the r largest before "
      "the survey unit's.");
  // Without equal values at the cut nothing is said of them.
  window.setDataValuesContaminantOne(Consecutive(1, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  window.PopulateForm();
  EXPECT_FALSE(window.Outcome().tieAtTheCut);
  EXPECT_EQ(Shown(window.lblNonDetects),
            "Non-detects: none of the 20 Arsenic (Soil) values, none of the 20 Arsenic (Background) values.");
}

TEST_F(QuantileTestWindow, AFailedTableLookupStatesNoVerdict) {
  window.setDataValuesContaminantOne(Consecutive(101, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  // The tables of 0.01 are missing: the lookups say so and no verdict is shown.
  window.FormLoad();
  EXPECT_EQ(window.Alpha(), 0.01);
  EXPECT_FALSE(window.Outcome().ok);
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean), "");
  EXPECT_EQ(Shown(window.lblAlpha), "Actual Alpha: no r and k were chosen.");
  EXPECT_FALSE(responder.promptTexts().isEmpty());
  // Choosing the level in use again runs nothing.
  responder.clear();
  window.cmbAlpha->SetListIndex(0);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(QuantileTestWindow, OKHidesTheWindow) {
  window.setDataValuesContaminantOne(Consecutive(1, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  responder.queueMessage(1);
  QTimer::singleShot(0, &window, [&] { window.cmdOK->click(); });
  window.ShowTheForm();
  EXPECT_FALSE(window.isVisible());
}

// m survey and n reference values of which exactly count survey values lie among the
// largest: reference values 1 .. n, count survey values above them all, the others below.
void SurveyAmongTheLargest(frmStatisticsQuantileTest &window, long m, long n, long count) {
  std::vector<double> survey, reference;
  for (long i = 1; i <= n; ++i)
    reference.push_back(static_cast<double>(i));
  for (long i = 0; i < m; ++i)
    survey.push_back(i < count ? n + 1.0 + i : -1.0 - i);
  window.setDataValuesContaminantOne(survey);
  window.setDataValuesContaminantTwo(reference);
}

// The window's verdict at each level for sizes the tables do not hold and for a cell of the
// tables, with the cells R computes (quantile_off_table_cells.csv, quantile_cells.csv): each
// verdict is at a level its r and k hold for those sizes, and rejects exactly when k survey
// values are among the r largest. The project's tables hold the 100 against 100 cells, and
// poisoned cells where the sizes off the tables were once rounded to.
TEST_F(QuantileTestWindow, EveryVerdictIsAtALevelItsCellHoldsForTheSizesTested) {
  const std::pair<const char *, double> levels[] = {{"01", 0.01}, {"025", 0.025}, {"05", 0.05}, {"1", 0.1}};
  const auto cells = kova::test::ReadStatsReference("quantile_cells.csv");
  for (const auto &[suffix, alpha] : levels)
    for (const char *kind : {"r", "k"}) {
      const std::string table = std::string("[Statistics Quantile ") + suffix + " " + kind + "]";
      if (std::string(suffix) != "05")
        database->Execute("CREATE TABLE " + table + " ([m] TEXT, [n20] TEXT)");
      database->Execute("ALTER TABLE " + table + " ADD COLUMN [n15] TEXT");
      database->Execute("ALTER TABLE " + table + " ADD COLUMN [n40] TEXT");
      database->Execute("ALTER TABLE " + table + " ADD COLUMN [n100] TEXT");
      for (size_t i = 0; i < cells.rows.size(); ++i)
        if (cells.At(i, "alpha") == alpha && cells.At(i, "m") == 100 && cells.At(i, "n") == 100)
          database->Execute("INSERT INTO " + table + " ([m], [n100]) VALUES ('100', ?)",
                            {dao::Value(std::to_string(static_cast<long>(cells.At(i, kind))))});
      database->Execute("INSERT INTO " + table + " ([m], [n15], [n40], [n100]) VALUES ('5', '1', '1', '1')");
      database->Execute("UPDATE " + table + " SET [n40] = '13' WHERE [m] = '100'");
      database->Execute("INSERT INTO " + table + " ([m], [n100]) VALUES ('10', '1')");
    }
  auto expected = kova::test::ReadStatsReference("quantile_off_table_cells.csv");
  for (size_t i = 0; i < cells.rows.size(); ++i)
    if (cells.At(i, "m") == 100 && cells.At(i, "n") == 100)
      expected.rows.push_back(cells.rows[i]);
  window.FormLoad();
  size_t verdicts = 0;
  for (size_t i = 0; i < expected.rows.size(); ++i) {
    const long m = static_cast<long>(expected.At(i, "m")), n = static_cast<long>(expected.At(i, "n"));
    const double alpha = expected.At(i, "alpha");
    const long r = static_cast<long>(expected.At(i, "r")), k = static_cast<long>(expected.At(i, "k"));
    if (m < 5)
      continue;
    SCOPED_TRACE(std::to_string(m) + " " + std::to_string(n) + " " + std::to_string(alpha));
    const int level = static_cast<int>(
        std::find_if(std::begin(levels), std::end(levels), [&](const auto &l) { return l.second == alpha; }) -
        std::begin(levels));
    for (const long count : {k - 1, k}) {
      SurveyAmongTheLargest(window, m, n, count);
      window.cmbAlpha->SetListIndex(level == 0 ? 1 : 0);
      window.cmbAlpha->SetListIndex(level);
      ASSERT_EQ(window.Alpha(), alpha);
      EXPECT_EQ(Shown(window.lblSurveySamples),
                "Survey unit: Arsenic (Soil). Number of survey samples = " + std::to_string(m) + ".");
      EXPECT_EQ(Shown(window.lblAlpha),
                "Actual Alpha = " + vbrt::GeneralNumber(window.Outcome().actualAlpha) +
                    "  r= " + std::to_string(r) + "  k= " + std::to_string(k));
      EXPECT_NEAR(window.Outcome().actualAlpha, expected.At(i, "chance"), 1e-12);
      EXPECT_LE(window.Outcome().actualAlpha, alpha * (1 + 1e-9));
      const std::string shown = vbrt::GeneralNumber(alpha);
      EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean)
                    .rfind("At alpha = " + shown + ", Ho is " + (count < k ? "accepted" : "rejected"), 0),
                0u)
          << Shown(window.lblTwoPopulationsHaveSameMean);
      ++verdicts;
    }
  }
  EXPECT_EQ(verdicts, 2u * 4 * 5);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Where no r and k hold the level, the window says so instead of a verdict.
TEST_F(QuantileTestWindow, WithoutACellThatHoldsTheLevelItSaysWhyThereIsNoVerdict) {
  // The stored 20 against 20 cell r 10, k 5 holds only phyper(4, 20, 20, 10, lower.tail =
  // FALSE) = 0.64178672243188395, not 0.05.
  database->Execute("UPDATE [Statistics Quantile 05 k] SET [n20] = '5'");
  window.setDataValuesContaminantOne(Consecutive(101, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  window.FormLoad();
  responder.clear();
  window.cmbAlpha->SetListIndex(2);
  EXPECT_FALSE(window.Outcome().ok);
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean),
            "No verdict at alpha = 0.05: r and k hold alpha = " +
                vbrt::GeneralNumber(window.Outcome().actualAlpha) + " only for these sample numbers.");
  EXPECT_NEAR(window.Outcome().actualAlpha, 0.64178672243188395, 1e-12);
  // 2 survey against 3 reference values: even both survey values as the two largest has the
  // chance 1 / C(5, 2) = 0.1, above 0.05.
  window.setDataValuesContaminantOne({10, 11});
  window.setDataValuesContaminantTwo({1, 2, 3});
  window.PopulateForm();
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean),
            "No verdict: no r and k hold alpha = 0.05 for 2 survey and 3 reference samples.");
  // No r and k were chosen, so no level of them is shown as if a test had been made.
  EXPECT_EQ(Shown(window.lblAlpha), "Actual Alpha: no r and k were chosen.");
  window.setDataValuesContaminantOne(std::vector<double>(modStats::kQuantileLargestComputedSize, 1.0));
  window.setDataValuesContaminantTwo({1});
  window.PopulateForm();
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean),
            "No verdict: r and k are computed for at most 20000 survey and reference samples in all.");
  EXPECT_EQ(Shown(window.lblAlpha), "Actual Alpha: no r and k were chosen.");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Long data set names wrap the counts, the verdict and the note onto many lines: each keeps the
// height it needs and none lies over another (the verdict used to run over the note).
TEST_F(QuantileTestWindow, LongNamesLeaveEveryTextWholeAndApart) {
  window.setContaminantOne("Polychlorinated biphenyls Aroclor 1260 in the northern survey unit soil");
  window.setContaminantTwo("Polychlorinated biphenyls Aroclor 1260 in the background reference area");
  window.setDataValuesContaminantOne(Consecutive(1, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  window.setNonDetects({3, 2, 1});
  bool looked = false;
  int before = 0;
  QTimer::singleShot(0, &window, [&] {
    window.cmbAlpha->SetListIndex(2);
    ASSERT_EQ(Shown(window.lblTwoPopulationsHaveSameMean).rfind("At alpha = 0.05, Ho is accepted", 0), 0u);
    // The texts of the new level are laid out as the window's events are handled.
    QApplication::processEvents();
    kova::test::ExpectTextsWholeAndApart(window,
                                         {window.lblSurveySamples, window.lblReferenceSamples,
                                          window.lblAlpha, window.Label4, window.Label5,
                                          window.lblTwoPopulationsHaveSameMean, window.lblNonDetects},
                                         *window.scrFrame1, before);
    looked = true;
    window.hide();
  });
  before = window.sizeHint().height();
  window.ShowTheForm();
  EXPECT_TRUE(looked);
}

} // namespace
