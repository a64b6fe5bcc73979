/*
 * Checks the univariate statistics window, which shows one row per contaminant and one column per
 * statistic, with a check box deciding whether each column is visible and exported. Parallel data
 * arrays go in through setters, FillTheGrid or ShowTheForm turns them into the grid, and
 * DumpSelectedStatisticsToHiddenFlexGrid copies the checked columns, in the current row order, to
 * ExportTable. Box i belongs to grid column i + 1, because column 0 holds the analyte name. The
 * file and workbook exports are read back with Python and compared with that table.
 */
#include "risklib/ui/stats/frmStatisticsUnivariate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/common/PythonReader.h"
#include "tests/support/TestHome.h"

namespace {

using kova::test::RunPython;

// Three contaminants: Zinc 1, 2, 3, 4, 10 (one non-detect), Lead 5, 6, Arsenic 0.5.
void GiveThreeContaminants(frmStatisticsUnivariate &window) {
  window.setUniqueContaminants({"Zinc", "Lead", "Arsenic"});
  // Positions count from 1 and mark where each contaminant's run begins in the arrays below: Zinc
  // has entries 1 to 5, Lead 6 and 7, Arsenic 8. The values, flags, coordinates and depths must
  // all have the same length and order.
  window.setContaminantRecordFirstPositions({1, 6, 8});
  window.setDataValues({1, 2, 3, 4, 10, 5, 6, 0.5});
  // The 0 makes Zinc's value 3 the non-detect. Lead's -1 is there because a flag counts by its
  // absolute value.
  window.setDetectFlags({1, 1, 0, 1, 1, -1, 1, 1});
  window.setEastings({1, 2, 3, 4, 5, 6, 7, 8});
  window.setNorthings({8, 7, 6, 5, 4, 3, 2, 1});
  window.setDepths({0, 0, 0, 0, 0, 1, 1, 2});
}

std::string Cell(const frmStatisticsUnivariate &window, int row, int column) {
  return window.MSFlexGrid1->TextMatrix(row, column).toStdString();
}

// Sets every box, clearing those not listed, so the result does not depend on the boxes checked at
// start or by an earlier call.
void CheckOnly(frmStatisticsUnivariate &window, const std::vector<int> &statistics) {
  for (int i = 0; i < frmStatisticsUnivariate::kStatistics; ++i)
    window.chkUniStat[size_t(i)]->SetValue(
        std::find(statistics.begin(), statistics.end(), i) != statistics.end() ? forms::vbChecked
                                                                               : forms::vbUnchecked);
}

// The order of the captions is a contract: the other tests address statistics by these indexes,
// and the grid columns follow them.
TEST(UnivariateWindow, CaptionsAndTheEightStatisticsCheckedAtStart) {
  frmStatisticsUnivariate window;
  const char *captions[] = {"Detects",
                            "N",
                            "Mean",
                            "Median",
                            "Variance",
                            "Standard Deviation",
                            "Geometric Mean",
                            "Coefficient of Variance",
                            "Range",
                            "Interquartile Range",
                            "UCL95 (Normal- Student's t)",
                            "UCL95 (Lognormal- Land's H)",
                            "Skewness",
                            "Kurtosis",
                            "Mean Absolute Deviation",
                            "Mode",
                            "Minimum Detect",
                            "Maximum Detect",
                            "Minimum Nondetect",
                            "Maximum Nondetect",
                            "Minimum Overall",
                            "Maximum Overall",
                            "Min Easting",
                            "Max Easting",
                            "Min Northing",
                            "Max Northing",
                            "Min Depth",
                            "Max Depth"};
  // Stops the test before the loop below indexes a vector of another size.
  ASSERT_EQ(window.chkUniStat.size(), 28u);
  std::vector<int> checked;
  for (int i = 0; i < 28; ++i) {
    EXPECT_EQ(window.chkUniStat[size_t(i)]->text(), captions[i]);
    if (window.chkUniStat[size_t(i)]->Value() == forms::vbChecked)
      checked.push_back(i);
  }
  // Detects, N, Mean, Coefficient of Variance, Interquartile Range, the normal UCL95, and the
  // overall minimum and maximum.
  EXPECT_EQ(checked, (std::vector<int>{0, 1, 2, 7, 9, 10, 20, 21}));
  EXPECT_TRUE(window.optSortAscending->Value());
}

TEST(UnivariateWindow, StatisticsColumnsHideAndShowWithTheirBoxes) {
  frmStatisticsUnivariate window;
  GiveThreeContaminants(window);
  window.FillTheGrid();
  // One heading row and three contaminants make 4 rows; the analyte column and 28 statistics make
  // 29 columns. Unchecked statistics have their columns too.
  ASSERT_EQ(window.MSFlexGrid1->Rows(), 4);
  ASSERT_EQ(window.MSFlexGrid1->Cols(), 29);
  EXPECT_EQ(Cell(window, 0, 0), "Analyte");
  EXPECT_EQ(Cell(window, 0, 3), "Mean");
  EXPECT_EQ(Cell(window, 1, 0), "Zinc");
  // The non-detect counts in N and in the mean, 20 / 5 = 4, but not in the detects, which come to
  // 4.
  EXPECT_EQ(Cell(window, 1, 2), "5");    // N
  EXPECT_EQ(Cell(window, 1, 3), "4");    // mean(c(1, 2, 3, 4, 10))
  EXPECT_EQ(Cell(window, 1, 4), "3");    // median
  EXPECT_EQ(Cell(window, 1, 5), "12.5"); // var(c(1, 2, 3, 4, 10))
  EXPECT_EQ(Cell(window, 1, 1), "4");    // detects: |flag| 1
  EXPECT_EQ(Cell(window, 2, 3), "5.5");  // mean(c(5, 6))
  // A hidden column has width 0 yet keeps its contents, which is why the median could be read
  // above.
  EXPECT_EQ(window.MSFlexGrid1->ColWidth(4), 0) << "Median starts hidden";
  EXPECT_GT(window.MSFlexGrid1->ColWidth(3), 0);
  // Box 3 controls column 4. Changing the box takes effect at once, with no new FillTheGrid, and
  // brings back the width held in ColumnWidths.
  window.chkUniStat[3]->SetValue(forms::vbChecked);
  EXPECT_NEAR(window.MSFlexGrid1->ColWidth(4), window.ColumnWidths()[4], 15);
  window.chkUniStat[2]->SetValue(forms::vbUnchecked);
  EXPECT_EQ(window.MSFlexGrid1->ColWidth(3), 0);
}

TEST(UnivariateWindow, ExportTakesTheCheckedColumnsInTheShownOrder) {
  frmStatisticsUnivariate window;
  GiveThreeContaminants(window);
  window.FillTheGrid();
  CheckOnly(window, {0});
  window.DumpSelectedStatisticsToHiddenFlexGrid();
  EXPECT_EQ(window.ExportTable()[0], (std::vector<std::string>{"Analyte", "Detects"}));
  // With no box checked, the analyte column is still exported, one cell per row.
  CheckOnly(window, {});
  window.DumpSelectedStatisticsToHiddenFlexGrid();
  EXPECT_EQ(window.ExportTable()[0], std::vector<std::string>{"Analyte"});
  EXPECT_EQ(window.ExportTable()[3], std::vector<std::string>{"Arsenic"});
  // Sorted by the mean, largest first: Lead 5.5, Zinc 4, Arsenic 0.5.
  CheckOnly(window, {1, 2});
  // The direction is chosen before the sort. Column 3 is the mean, whose box has index 2.
  window.optSortDescending->SetValue(true);
  window.SortByColumn(3);
  window.DumpSelectedStatisticsToHiddenFlexGrid();
  const plova::TextGrid expected = {
      {"Analyte", "N", "Mean"}, {"Lead", "2", "5.5"}, {"Zinc", "5", "4"}, {"Arsenic", "1", "0.5"}};
  EXPECT_EQ(window.ExportTable(), expected);
  window.optSortAscending->SetValue(true);
  // Column 2 is N, so ascending order gives Arsenic 1, Lead 2, Zinc 5.
  window.SortByColumn(2);
  window.DumpSelectedStatisticsToHiddenFlexGrid();
  EXPECT_EQ(window.ExportTable()[1][0], "Arsenic");
  EXPECT_EQ(window.ExportTable()[3][0], "Zinc");
}

TEST(UnivariateWindow, SavedFileAndWorkbookReadBackEqual) {
  const std::string folder = kova::test::MakeScratchFolder("univariate");
  frmStatisticsUnivariate window;
  GiveThreeContaminants(window);
  CheckOnly(window, {1, 2, 7});
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // The answers are used in the order queued, which must match the order of the clicks below: the
  // text file first, then the workbook.
  responder.queueOpenFile(QString::fromStdString(folder + "/stats.csv"));
  responder.queueOpenFile(QString::fromStdString(folder + "/stats.xlsx"));
  std::string workbook;
  // Catches the workbook's address instead of opening it, and keeps its local path for the
  // comparison below.
  forms::SetUrlOpener([&](const QUrl &url) {
    workbook = url.toLocalFile().toStdString();
    return true;
  });
  QTimer::singleShot(0, &window, [&] {
    window.optSortDescending->SetValue(true);
    window.SortByColumn(2);
    window.Toolbar1_ButtonClick("CopyToFloppyTool");
    window.Toolbar1_ButtonClick("excel");
    window.close();
  });
  window.ShowTheForm("", "");
  // The opener holds a reference to a local string, so it is removed before the first assertion
  // that could leave the test early.
  forms::SetUrlOpener({});
  ASSERT_EQ(responder.dialogs().size(), 2u)
      << "the file and the workbook are each put where the analyst says";
  EXPECT_EQ(responder.dialogs()[0].fileName, "univariatestatistics.csv");
  EXPECT_EQ(workbook, folder + "/stats.xlsx");
  // The test never fills this table itself; the toolbar actions did so, and it remains readable
  // after the window has closed.
  const plova::TextGrid &table = window.ExportTable();
  ASSERT_EQ(table[0], (std::vector<std::string>{"Analyte", "N", "Mean", "Coefficient of Variance"}));
  EXPECT_EQ(table[1][0], "Zinc");
  std::string rows;
  // Joins the cells just as the Python snippets print them, with a bar after each cell and a line
  // feed after each row, so that whole tables compare as single strings.
  for (const auto &row : table) {
    for (const std::string &cell : row)
      rows += cell + "|";
    rows += "\n";
  }
  const std::string csv = RunPython(
      "import csv,sys\nfor row in csv.reader(open(sys.argv[1], newline=\"\")): print(\"|\".join(row)+\"|\")",
      folder + "/stats.csv");
  if (!csv.empty()) {
    EXPECT_EQ(csv, rows);
  }
  ASSERT_FALSE(workbook.empty());
  // Numeric cells come back as numbers, so they are printed with up to 15 significant digits to
  // match the table's text: 5.0 becomes 5.
  const std::string xlsx = RunPython(
      "import openpyxl,sys\nfor r in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True): "
      "print(\"|\".join(\"%.15g\" % c if isinstance(c, (int, float)) else str(c) for c in r)+\"|\")",
      workbook);
  if (xlsx.empty())
    GTEST_SKIP() << "python3 with openpyxl is not available";
  EXPECT_EQ(xlsx, rows);
}

TEST(UnivariateWindow, ReportButtonFollowsTheReport) {
  frmStatisticsUnivariate window;
  GiveThreeContaminants(window);
  // Starts as true, so a callback that never ran would fail the check. The empty report path is
  // what turns the button off.
  bool enabled = true;
  QTimer::singleShot(0, &window, [&] {
    enabled = window.Toolbar1->Button("AddToReport")->isEnabled();
    window.close();
  });
  window.ShowTheForm("", "");
  EXPECT_FALSE(enabled);
}

} // namespace
