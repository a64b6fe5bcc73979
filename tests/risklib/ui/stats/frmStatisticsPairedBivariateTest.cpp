/*
 * Checks the Kendall worksheet twice: as the window fills its two grids from a pair of series, and
 * as modStats::KendallWorksheetOf returns it without a window. The window test sets names and
 * values first and then calls FormLoad, which fills the grids it reads back. The two worksheet
 * tests compare the columns with ranks worked by hand and with a slower count of all pairs.
 */
#include "risklib/ui/stats/frmStatisticsPairedBivariate.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/HelpViewer.h"

namespace {

using Doubles = std::vector<double>;

// Row 0 of the model is the heading, so pair i, counted from 0, stands in row i + 1. A cell
// without a value reads as empty text.
std::string Sheet(const frmStatisticsPairedBivariate &window, int row, int column) {
  const QAbstractItemModel *model = window.msKendall->model();
  return model->data(model->index(row, column)).toString().toStdString();
}

TEST(PairedBivariateWindow, StatisticsGridAndKendallWorksheet) {
  frmStatisticsPairedBivariate window;
  window.setContaminantOne("Arsenic");
  window.setContaminantTwo("Lead");
  window.setDataValuesContaminantOne({1, 2, 3, 4, 5});
  window.setDataValuesContaminantTwo({2, 4, 6, 8, 10});
  window.FormLoad();
  EXPECT_EQ(forms::HelpViewer::HelpContextID(window.MSFlexGrid1), 1023);
  // The covariance of 5 shows the divisor n - 1: the products of the deviations add up to 20, and
  // 20 / 4 = 5, where dividing by n would give 4. The last row has a label and no value.
  const char *expected[7][2] = {{"Statistic", "Arsenic - Lead Value"},
                                {"N", "5"},
                                {"Covariance", "5"}, // cov(1:5, 2 * (1:5))
                                {"Pearson r", "1"},
                                {"Spearman Rho", "1"},
                                {"Kendall tau-b", "1"},
                                {"R^2", ""}};
  ASSERT_EQ(window.MSFlexGrid1->Rows(), 7);
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 2; ++c)
      EXPECT_EQ(window.MSFlexGrid1->TextMatrix(r, c).toStdString(), expected[r][c]) << r << " " << c;
  // Seven rows are the heading, the five pairs and a closing row with the sum.
  ASSERT_EQ(window.msKendall->model()->rowCount(), 7);
  ASSERT_EQ(window.msKendall->model()->columnCount(), 9);
  EXPECT_EQ(Sheet(window, 0, 8), "Rank Score");
  // A score counts the later pairs with a larger second value. In a rising series the first pair
  // has 4 of them and the last none, 10 in all.
  const char *scores[] = {"4", "3", "2", "1", "0"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Sheet(window, i + 1, 8), scores[i]);
  EXPECT_EQ(Sheet(window, 6, 8), "10");
  EXPECT_EQ(Sheet(window, 6, 0), "");
}

TEST(PairedBivariateWindow, WorksheetOfTiedSeries) {
  // Mid-ranks of X 1, 2.5, 2.5, 4; re-ranks of Y in the order of X 1, 3, 2, 4; P = 5, and
  // (4 P - n (n - 1)) / (n (n - 1)) = 2/3 as the worksheet's statistic.
  modStats::KendallWorksheet sheet = modStats::KendallWorksheetOf({1, 2, 2, 3}, {1, 3, 2, 4});
  EXPECT_EQ(sheet.rank1, (Doubles{1, 2.5, 2.5, 4}));
  EXPECT_EQ(sheet.reRank1, (Doubles{1, 2.5, 2.5, 4}));
  EXPECT_EQ(sheet.reRank2, (Doubles{1, 3, 2, 4}));
  // In 1, 3, 2, 4 the numbers of larger values further on are 3, 1, 1 and 0.
  EXPECT_EQ(sheet.scoreSum, 5);
  // Ties in Y count a half: mid-ranks 1.5, 1.5, 3; scores 1.5, 1, 0.
  sheet = modStats::KendallWorksheetOf({1, 2, 3}, {1, 1, 2});
  EXPECT_EQ(sheet.rank2, (Doubles{1.5, 1.5, 3}));
  EXPECT_EQ(sheet.score, (Doubles{1.5, 1, 0}));
  EXPECT_EQ(sheet.scoreSum, 2.5);
  EXPECT_EQ(sheet.sort1, (Doubles{1, 2, 3}));
}

TEST(PairedBivariateWindow, WorksheetScoresAgreeWithCountingEveryPair) {
  // A second method: the quadratic count of the later re-ranks above and equal.
  Doubles x, y;
  // The first series repeats after 41 values and the second after 29, so 300 pairs hold many ties
  // in both.
  for (int i = 0; i < 300; ++i) {
    x.push_back((i * 37) % 41);
    y.push_back((i * 53) % 29);
  }
  const modStats::KendallWorksheet sheet = modStats::KendallWorksheetOf(x, y);
  double sum = 0;
  for (size_t i = 0; i < sheet.reRank2.size(); ++i) {
    double score = 0;
    for (size_t j = i + 1; j < sheet.reRank2.size(); ++j)
      score += sheet.reRank2[j] > sheet.reRank2[i] ? 1 : sheet.reRank2[j] == sheet.reRank2[i] ? 0.5 : 0;
    // Scores are sums of ones and halves, which a double holds exactly, so no tolerance is needed.
    EXPECT_EQ(sheet.score[i], score) << i;
    sum += score;
  }
  EXPECT_EQ(sheet.scoreSum, sum);
}

} // namespace
