// The summed risk report window of a pooled risk map: its header row, the table it shows
// and the table's growth.
#include "main/ui/analysis/frmSummedRiskReport.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/FlexGrid.h"

namespace {

// Row 0 is the header, so a contaminant's line number is also its grid row, while columns count
// from 0 here and from 1 in SetSummedRiskResultsArray.
QString Cell(const frmSummedRiskReport &window, int row, int column) {
  return window.Grid1->TextMatrix(row, column);
}

TEST(SummedRiskReportTest, HeadersAndOneRowPerContaminant) {
  frmSummedRiskReport window;
  window.SetSummedRiskResultsArraySize(3);
  for (long r = 1; r <= 3; ++r) {
    window.SetSummedRiskResultsArray(r, 1, "Lead " + std::to_string(r));
    window.SetSummedRiskResultsArray(r, 2, std::to_string(10 * r));
    window.SetSummedRiskResultsArray(r, 3, r == 2 ? "Yes" : "");
  }
  // Fills the grid from the array, so it has to come after the cells are set. Three lines and the
  // header give 4 rows.
  window.SetupRiskReport();
  EXPECT_EQ(window.Grid1->Rows(), 4);
  EXPECT_EQ(window.Grid1->Cols(), 3);
  EXPECT_EQ(Cell(window, 0, 0), "Name");
  EXPECT_EQ(Cell(window, 0, 1), "Number of Unestimated Blocks");
  EXPECT_EQ(Cell(window, 0, 2), "All zero blocks (risk may not be available)");
  EXPECT_EQ(Cell(window, 3, 0), "Lead 3");
  EXPECT_EQ(Cell(window, 2, 1), "20");
  EXPECT_EQ(Cell(window, 2, 2), "Yes");
  EXPECT_EQ(Cell(window, 1, 2), "");
}

TEST(SummedRiskReportTest, ACellBeyondTheLastLineGrowsTheTableAndKeepsEarlierCells) {
  frmSummedRiskReport window;
  window.SetSummedRiskResultsArraySize(1);
  window.SetSummedRiskResultsArray(1, 1, "Lead");
  window.SetSummedRiskResultsArray(3, 2, "7");
  window.SetupRiskReport();
  EXPECT_EQ(window.Grid1->Rows(), 4);
  EXPECT_EQ(Cell(window, 1, 0), "Lead");
  EXPECT_EQ(Cell(window, 3, 1), "7");
  window.SetSummedRiskResultsArraySize(1); // a new size empties the table
  window.SetupRiskReport();
  EXPECT_EQ(Cell(window, 1, 0), "");
}

TEST(SummedRiskReportTest, ShowLinesShowsThePooledRunsLinesModally) {
  frmSummedRiskReport window;
  QStringList shown;
  // ShowLines blocks while the window is open, so the timer reads the cells from inside and then
  // closes it. The texts are compared afterwards, in one list.
  QTimer::singleShot(0, [&] {
    shown << window.windowTitle() << Cell(window, 1, 0) << Cell(window, 1, 1) << Cell(window, 1, 2)
          << (window.isModal() ? "modal" : "not modal");
    window.close();
  });
  window.ShowLines({{"Arsenic", "4", "Yes"}});
  EXPECT_EQ(shown, (QStringList{"Summed Zida Report Summary", "Arsenic", "4", "Yes", "modal"}));
}

} // namespace
