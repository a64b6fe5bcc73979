// The summed risk report window of a pooled risk map: its header row, the table it shows
// and the table's growth.
#include "main/ui/analysis/frmSummedRiskReport.h"

#include <QApplication>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/analysis/HumanHealthRiskServices.h"

namespace {

QString Cell(const frmSummedRiskReport &window, int row, int column) {
  const QTableWidgetItem *item = window.Grid1->item(row, column);
  return item ? item->text() : QString();
}

TEST(SummedRiskReportTest, HeadersAndOneRowPerContaminantUnderAFixedHeader) {
  for (const long n : {0L, 3L}) {
    frmSummedRiskReport window;
    window.setSummedRiskResultsArraySize(n);
    for (long r = 1; r <= n; ++r) {
      window.setSummedRiskResultsArray(r, 1, "Lead " + std::to_string(r));
      window.setSummedRiskResultsArray(r, 2, std::to_string(10 * r));
      window.setSummedRiskResultsArray(r, 3, r == 2 ? "Yes" : "");
    }
    window.SetupRiskReport();
    EXPECT_EQ(window.Grid1->rowCount(), n == 0 ? 1 : 4);
    EXPECT_EQ(window.FixedRows(), n == 0 ? 0 : 1);
    EXPECT_EQ(window.Grid1->columnCount(), 3);
    EXPECT_EQ(Cell(window, 0, 0), "Name");
    EXPECT_EQ(Cell(window, 0, 1), "Number of Unestimated Blocks");
    EXPECT_EQ(Cell(window, 0, 2), "All zero blocks (risk may not be available)");
    if (n == 3) {
      EXPECT_EQ(Cell(window, 3, 0), "Lead 3");
      EXPECT_EQ(Cell(window, 2, 1), "20");
      EXPECT_EQ(Cell(window, 2, 2), "Yes");
      EXPECT_EQ(Cell(window, 1, 2), "");
    }
  }
}

TEST(SummedRiskReportTest, ACellBeyondTheLastRowGrowsTheTableAndKeepsEarlierCells) {
  frmSummedRiskReport window;
  window.setSummedRiskResultsArraySize(1);
  window.setSummedRiskResultsArray(1, 1, "Lead");
  window.setSummedRiskResultsArray(3, 2, "7");
  window.SetupRiskReport();
  EXPECT_EQ(window.Grid1->rowCount(), 4);
  EXPECT_EQ(Cell(window, 1, 0), "Lead");
  EXPECT_EQ(Cell(window, 3, 1), "7");
  window.setSummedRiskResultsArraySize(1); // a new size empties the table
  window.SetupRiskReport();
  EXPECT_EQ(Cell(window, 1, 0), "");
}

TEST(SummedRiskReportTest, TheProgramsWindowShowsThePooledRunsLinesModally) {
  analysis::SetSummedRiskReportWindow(&frmSummedRiskReport::ShowReport);
  QStringList shown;
  QTimer::singleShot(0, [&] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *report = qobject_cast<frmSummedRiskReport *>(w); report && report->isVisible()) {
        shown << report->windowTitle() << Cell(*report, 1, 0) << Cell(*report, 1, 1) << Cell(*report, 1, 2);
        report->close();
      }
  });
  analysis::CurrentHumanHealthRiskServices().ShowSummedRiskReport({{"Arsenic", "4", "Yes"}});
  analysis::SetSummedRiskReportWindow(nullptr);
  EXPECT_EQ(shown, (QStringList{"Summed Zida Report Summary", "Arsenic", "4", "Yes"}));
}

} // namespace
