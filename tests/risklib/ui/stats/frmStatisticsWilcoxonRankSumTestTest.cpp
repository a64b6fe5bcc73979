#include "risklib/ui/stats/frmStatisticsWilcoxonRankSumTest.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include <fstream>
#include <sstream>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/stats/ReferenceTable.h"
#include "tests/risklib/ui/stats/ResultTextsTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

using Doubles = std::vector<double>;

std::string Shown(const QLabel *label) {
  return label->text().toStdString();
}

std::string Cell(const frmStatisticsWilcoxonRankSumTest &window, int row, int column) {
  const QAbstractItemModel *model = window.msflexWRS->model();
  return model->data(model->index(row, column)).toString().toStdString();
}

void Give(frmStatisticsWilcoxonRankSumTest &window, const Doubles &first, const Doubles &second) {
  window.setContaminantOne("A");
  window.setContaminantTwo("B");
  window.setDataValuesContaminantOne(first);
  window.setDataValuesContaminantTwo(second);
}

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(RankSumTestWindow, TiedWorkedCaseShowsRanksStatisticsAndAcceptance) {
  frmStatisticsWilcoxonRankSumTest window;
  Give(window, {1, 2}, {2, 3});
  window.PopulateComboBox();
  EXPECT_EQ(window.Alpha(), 0.1) << "the first level";
  EXPECT_EQ(window.cmbAlpha->ListCount(), 6);
  const std::string grid[5][4] = {{"Value", "DataSet", "Rank", "Tied?"},
                                  {"1", "A", "1", "False"},
                                  {"2", "A", "2.5", "True"},
                                  // The last of a group of equal values shows False.
                                  {"2", "B", "2.5", "False"},
                                  {"3", "B", "4", "False"}};
  ASSERT_EQ(window.msflexWRS->model()->rowCount(), 5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(Cell(window, r, c), grid[r][c]) << r << " " << c;
  EXPECT_EQ(Shown(window.lblmn), "m = 2   n = 2");
  EXPECT_EQ(Shown(window.lblContaminantOneStats), "A Mean = 1.5 Variance = 0.5");
  EXPECT_EQ(Shown(window.lblContaminantTwoStats), "B Mean = 2.5 Variance = 0.5");
  EXPECT_EQ(Shown(window.lblSumofRanksContaminantOne), "Sum of Ranks for A = 3.5");
  EXPECT_EQ(Shown(window.lblSumofRanksContaminantTwo), "Sum of Ranks for B = 6.5");
  // Two-sided at 0.1: each tail at 0.05, 3 + which(pwilcox(0:4, 2, 2) > 0.95)[1] - 1 = 7.
  EXPECT_EQ(Shown(window.lblCriticalValue), "WRS Critical Value = 7");
  EXPECT_EQ(window.Ranking()->accepted, std::optional<bool>(true));
  EXPECT_EQ(Shown(window.lblConclusion)
                .rfind("A(1) does not exceed B(2) (or vice-versa).\n\nNeither the sum of "
                       "ranks for A (3.5) nor the sum of ranks for B (6.5) exceeds the "
                       "critical value (7). Therefore, the null hypothesis is accepted.",
                       0),
            0u)
      << Shown(window.lblConclusion);
  ASSERT_EQ(window.ExportGrid().size(), 12u);
  EXPECT_EQ(window.ExportGrid()[0][0], "A - B");
  EXPECT_EQ(window.ExportGrid()[1][0], "alpha = 0.1");
  EXPECT_EQ(window.ExportGrid()[7][0], "WRS Critical Value = 7");
  EXPECT_EQ(window.ExportGrid()[11][0], "Non-detects: none of the 2 A values, none of the 2 B values.");
}

// The non-detects the window was told of are named beside the conclusion and in what the
// report takes; the ranks are the ones of the values as given (the worked case above).
TEST(RankSumTestWindow, TheResultTellsTheNonDetectsAndHowTheyWereRanked) {
  frmStatisticsWilcoxonRankSumTest window;
  Give(window, {1, 2}, {2, 3});
  window.setNonDetects({1, 0, 1});
  window.PopulateComboBox();
  window.PopulateForm();
  const std::string note = "Non-detects: 1 of the 2 A values, none of the 2 B values; each non-detect is "
                           "ranked at half its detection limit like any other value, tied values at their "
                           "mean rank.";
  EXPECT_EQ(Shown(window.lblNonDetects), note);
  EXPECT_EQ(window.lblNonDetects->parentWidget(), window.lblConclusion->parentWidget());
  EXPECT_EQ(Shown(window.lblSumofRanksContaminantOne), "Sum of Ranks for A = 3.5");
  ASSERT_EQ(window.ExportGrid().size(), 12u);
  EXPECT_EQ(window.ExportGrid()[11][0], note);
}

TEST(RankSumTestWindow, SeparatedDataSetsAreRejectedNamingTheExceedingRankSum) {
  frmStatisticsWilcoxonRankSumTest window;
  Doubles low, high;
  for (int i = 1; i <= 10; ++i) {
    low.push_back(i);
    high.push_back(i + 10);
  }
  Give(window, low, high);
  window.PopulateComboBox();
  window.cmbAlpha->SetListIndex(1);
  EXPECT_EQ(window.Alpha(), 0.05);
  // 55 + which(pwilcox(0:100, 10, 10) > 0.975)[1] - 1 = 131 at 0.025 per tail.
  EXPECT_EQ(Shown(window.lblCriticalValue), "WRS Critical Value = 131");
  EXPECT_EQ(Shown(window.lblSumofRanksContaminantTwo), "Sum of Ranks for B = 155");
  const std::string conclusion = Shown(window.lblConclusion);
  EXPECT_EQ(conclusion.rfind(
                "B(2) exceeds A(1).\n\nThe sum of ranks for B (155) exceeds the critical value (131).", 0),
            0u)
      << conclusion;
  EXPECT_EQ(window.lblConclusion->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(RankSumTestWindow, UnequalSizesJudgeEachRankSumByItsOwnCriticalValue) {
  // 3 against 7 at 0.1 (0.05 per tail): 6 + 18 = 24 for the first rank sum, 28 + 18 = 46
  // for the second. Interleaved data (W1 = 3 + 6 + 9 = 18, W2 = 55 - 18 = 37) accept: with the first set's
  // value the second rank sum (always at least 28) would reject every data set.
  frmStatisticsWilcoxonRankSumTest window;
  Give(window, {3, 6, 9}, {1, 2, 4, 5, 7, 8, 10});
  window.PopulateComboBox();
  EXPECT_EQ(window.Ranking()->criticalValue, 24);
  EXPECT_EQ(window.Ranking()->criticalValue2, 46);
  EXPECT_EQ(window.Ranking()->accepted, std::optional<bool>(true));
  EXPECT_EQ(Shown(window.lblCriticalValue), "WRS Critical Value = 24 (A), 46 (B)");
  EXPECT_NE(
      Shown(window.lblConclusion)
          .find("Neither the sum of ranks for A (18) nor the sum of ranks for B (37) exceeds its critical "
                "value (24 for A, 46 for B)."),
      std::string::npos)
      << Shown(window.lblConclusion);
}

// The verdict names the data sets and calls the number it compares with what the window
// labels it: the critical value.
TEST(RankSumTestWindow, TheVerdictNamesTheDataSetsTheRankSumAndTheCriticalValue) {
  frmStatisticsWilcoxonRankSumTest window;
  Doubles soil, background;
  for (int i = 1; i <= 10; ++i) {
    soil.push_back(i + 10);
    background.push_back(i);
  }
  window.setContaminantOne("Arsenic (Soil)");
  window.setContaminantTwo("Arsenic (Background)");
  window.setDataValuesContaminantOne(soil);
  window.setDataValuesContaminantTwo(background);
  window.PopulateComboBox();
  const std::string conclusion = Shown(window.lblConclusion);
  EXPECT_EQ(
      conclusion.rfind("Arsenic (Soil)(1) exceeds Arsenic (Background)(2).\n\nThe sum of ranks for Arsenic "
                       "(Soil) (155) exceeds the critical value (127).  Therefore, the null hypothesis is "
                       "rejected.",
                       0),
      0u)
      << conclusion;
  for (const char *misnamed : {"contaminant one", "contaminant two", "test statistic"})
    EXPECT_EQ(conclusion.find(misnamed), std::string::npos) << misnamed;
}

TEST(RankSumTestWindow, TheRejectionNamesTheRankSumThatExceededEvenAgainstTheMeans) {
  // A's mean is pulled up by one outlier while B's values rank above most of A's: B's rank
  // sum exceeds its critical value and the text says so, though A's mean is greater.
  frmStatisticsWilcoxonRankSumTest window;
  Give(window, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1000}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  window.PopulateComboBox();
  ASSERT_EQ(window.Ranking()->accepted, std::optional<bool>(false));
  EXPECT_GT(window.Ranking()->rankSum2, window.Ranking()->criticalValue2);
  EXPECT_EQ(Shown(window.lblConclusion).rfind("B(2) exceeds A(1).", 0), 0u);
}

TEST(RankSumTestWindow, TwoSidedVerdictIsRsWilcoxTestAtTheLevelShown) {
  // wilcox.test(x, y, exact = TRUE)$p.value <= alpha for every count U of pairs with the
  // first value above the second, as the tails U <= lo and U >= hi
  // (make_verdict_reference.R); sizes up to 20 in steps, six levels.
  const auto table = kova::test::ReadStatsReference("wrs_two_sided_verdicts.csv");
  ASSERT_EQ(table.rows.size(), 2400u);
  const std::vector<long> sizes = {1, 3, 7, 13, 20};
  frmStatisticsWilcoxonRankSumTest window;
  long checked = 0;
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const long m = static_cast<long>(table.At(i, "m")), n = static_cast<long>(table.At(i, "n"));
    if (std::find(sizes.begin(), sizes.end(), m) == sizes.end() ||
        std::find(sizes.begin(), sizes.end(), n) == sizes.end())
      continue;
    const double alpha = table.At(i, "alpha"), lo = table.At(i, "lo"), hi = table.At(i, "hi");
    for (long u = 0; u <= m * n; u += std::max(1L, m * n / 25)) {
      // y = 1 .. n; each x sits above as many y as its share of u.
      Doubles x, y;
      for (long j = 1; j <= n; ++j)
        y.push_back(j);
      long left = u;
      for (long k = 0; k < m; ++k) {
        const long below = std::min(n, left);
        left -= below;
        x.push_back(below + 0.5 + k / 1000.0);
      }
      Give(window, x, y);
      window.setAlpha(alpha);
      window.PopulateForm();
      ASSERT_TRUE(window.Ranking()->accepted.has_value());
      EXPECT_EQ(!*window.Ranking()->accepted, u <= lo || u >= hi)
          << m << " " << n << " U " << u << " at " << alpha;
      ++checked;
    }
  }
  EXPECT_GT(checked, 2000);
}

TEST(RankSumTestWindow, ANewLevelKeepsTheRankingAndTakesNewCriticalValues) {
  frmStatisticsWilcoxonRankSumTest window;
  Give(window, {1, 4, 5, 9}, {2, 3, 6, 7, 8});
  window.PopulateComboBox();
  const modStats::Ranking *ranked = window.Ranking();
  const long atTenPercent = ranked->criticalValue;
  window.cmbAlpha->SetListIndex(5);
  EXPECT_EQ(window.Alpha(), 0.001);
  EXPECT_EQ(window.Ranking(), ranked) << "not ranked again";
  EXPECT_GT(window.Ranking()->criticalValue, atTenPercent);
  // New data are ranked afresh.
  Give(window, {1, 2}, {3, 4});
  window.PopulateForm();
  EXPECT_EQ(window.Ranking()->rankSum1, 3);
}

TEST(RankSumTestWindow, CopyToFileWritesBothGridsThatReadBackEqual) {
  const std::string folder = kova::test::MakeScratchFolder("wrstest");
  frmStatisticsWilcoxonRankSumTest window;
  Give(window, {1, 2}, {2, 3});
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueOpenFile(QString::fromStdString(folder + "/summary.csv"));
  responder.queueOpenFile(QString::fromStdString(folder + "/ranking.csv"));
  QTimer::singleShot(0, &window, [&] {
    window.Toolbar1_ButtonClick("CopyToFloppyTool");
    window.hide();
  });
  window.ShowTheForm("", "");
  ASSERT_EQ(responder.dialogs().size(), 2u);
  EXPECT_EQ(responder.dialogs()[0].fileName, "wrstest.csv");
  EXPECT_EQ(responder.dialogs()[1].fileName, "wrstest2.csv");
  EXPECT_EQ(responder.promptTexts().front(), "There are two files to export for the WRS Test results.");
  EXPECT_EQ(ReadFile(folder + "/ranking.csv"),
            "\"Value\",DataSet,Rank,Tied?\r\n\"1\",A,1,False\r\n\"2\",A,2.5,True\r\n\"2\",B,2.5,False\r\n"
            "\"3\",B,4,False\r\n");
  EXPECT_EQ(
      ReadFile(folder + "/summary.csv").rfind("\"A - B\"\r\n\"alpha = 0.1\"\r\n\"m = 2   n = 2\"\r\n", 0),
      0u);
}

// Copy To Clipboard copies what the window shows: the summary, its conclusion one cell
// whose line breaks end no row, and then the pooled ranking.
TEST(RankSumTestWindow, CopyToClipboardCopiesTheSummaryAndThePooledRanking) {
  frmStatisticsWilcoxonRankSumTest window;
  Give(window, {1, 2}, {2, 3});
  window.PopulateComboBox();
  QGuiApplication::clipboard()->clear();
  window.Toolbar1_ButtonClick("copy");
  const QString copied = QGuiApplication::clipboard()->text();
  const QStringList rows = copied.split("\r\n");
  ASSERT_EQ(rows.size(), 12 + 1 + 5 + 1) << copied.toStdString();
  EXPECT_EQ(rows[0], "A - B");
  EXPECT_EQ(rows[7], "WRS Critical Value = 7");
  EXPECT_TRUE(rows[10].startsWith("\"A(1) does not exceed B(2) (or vice-versa).\n\nNeither"))
      << rows[10].toStdString();
  EXPECT_FALSE(rows[10].contains('\r'));
  EXPECT_EQ(rows[11], "Non-detects: none of the 2 A values, none of the 2 B values.");
  EXPECT_EQ(rows[12], "");
  EXPECT_EQ(rows[13], "Value\tDataSet\tRank\tTied?");
  EXPECT_EQ(rows[15], "2\tA\t2.5\tTrue");
  EXPECT_EQ(rows[17], "3\tB\t4\tFalse");
  EXPECT_EQ(rows[18], "") << "every row ends with CR LF";
}

// Long data set names wrap the statistics, the verdict and the note onto many lines: each text
// keeps the height it needs and none lies over another (the verdict used to be drawn over the
// note), and the window grows for them within the screen, beyond which the frame scrolls.
TEST(RankSumTestWindow, LongNamesLeaveEveryTextWholeAndApart) {
  frmStatisticsWilcoxonRankSumTest window;
  window.setContaminantOne("Polychlorinated biphenyls Aroclor 1260 in the northern survey unit soil");
  window.setContaminantTwo("Polychlorinated biphenyls Aroclor 1260 in the background reference area");
  Doubles first, second;
  for (int i = 1; i <= 20; ++i) {
    first.push_back(i);
    second.push_back(i + 15);
  }
  window.setDataValuesContaminantOne(first);
  window.setDataValuesContaminantTwo(second);
  window.setNonDetects({4, 3, 1});
  bool looked = false;
  QTimer::singleShot(0, &window, [&] {
    const std::vector<QLabel *> texts{window.lblmn,
                                      window.lblContaminantOneStats,
                                      window.lblSumofRanksContaminantOne,
                                      window.lblContaminantTwoStats,
                                      window.lblSumofRanksContaminantTwo,
                                      window.lblCriticalValue,
                                      window.lblConclusion,
                                      window.lblNonDetects};
    kova::test::ExpectTextsWholeAndApart(window, texts, *window.scrWRS, 560);
    looked = true;
    window.hide();
  });
  window.ShowTheForm("", "");
  EXPECT_TRUE(looked);
}

} // namespace
