/*
 * Shows a grid of univariate statistics, with a row for each contaminant, and lets the user pick
 * columns, sort rows and export the result. FillTheGrid has modStats compute the whole table,
 * stores it in the grid and measures every column. After that, the check boxes only change column
 * widths and sorting only moves rows, so nothing is computed again. An export first copies the
 * checked columns back out of the grid, which is how it picks up the current row order. Check box
 * i belongs to grid column i + 1 throughout, since column 0 holds the analyte.
 */
#include "risklib/ui/stats/frmStatisticsUnivariate.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/stats/modStats.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/frmTableProgress.h"

namespace {

// The position in this list ties together a check box, a column header and a column of the
// computed table. The array has kStatistics places: a longer list does not compile, and a shorter
// one leaves null pointers that cannot be turned into header strings. A new statistic therefore
// needs a new count, a caption and a matching table column.
const char *const kCaptions[frmStatisticsUnivariate::kStatistics] = {"Detects",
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
// These are positions in kCaptions: Detects, N, Mean, Coefficient of Variance, Interquartile
// Range, the normal UCL95, Minimum Overall and Maximum Overall. Inserting a caption shifts the
// numbers after it.
const int kCheckedAtStart[] = {0, 1, 2, 7, 9, 10, 20, 21};
// A width in twips, used as the lower limit for each column's natural width.
constexpr double kNarrowestColumn = 680;

} // namespace

frmStatisticsUnivariate::frmStatisticsUnivariate(QWidget *parent) : QDialog(parent) {
  setObjectName("frmStatisticsUnivariate");
  setWindowTitle(QStringLiteral("Univariate Statistics"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->addWidget(Toolbar1);
  auto *body = new QHBoxLayout;

  auto *statistics = new QGroupBox(QStringLiteral("Univariate Statistics"));
  statistics->setObjectName("fraUnivariateStatistics");
  auto *checks = new QGridLayout(statistics);
  for (int i = 0; i < kStatistics; ++i) {
    auto *box = new forms::FormsCheckBox(QString::fromLatin1(kCaptions[i]));
    box->setObjectName(QStringLiteral("chkUniStat_%1").arg(i));
    // The boxes run down two columns of 14: box 3 is in row 3 of the first, box 17 in row 3 of the
    // second. The Help button takes row 14, just below them.
    checks->addWidget(box, i % 14, i / 14);
    chkUniStat.push_back(box);
  }
  // The boxes are set before their Click signal is connected. The handler works on MSFlexGrid1,
  // which does not exist yet at this point.
  for (int i : kCheckedAtStart)
    chkUniStat[size_t(i)]->SetValue(forms::vbChecked);
  cmdHelp = new QPushButton(QStringLiteral("Help"));
  cmdHelp->setObjectName("cmdHelp");
  checks->addWidget(cmdHelp, 14, 0);
  auto *left = new QVBoxLayout;
  left->addWidget(statistics);
  auto *sort = new QGroupBox(QStringLiteral("Sort (Click on column header)"));
  auto *sortLayout = new QHBoxLayout(sort);
  optSortAscending = new forms::FormsOptionButton(QStringLiteral("Ascending"), sort);
  optSortAscending->setObjectName("optSort_0");
  optSortDescending = new forms::FormsOptionButton(QStringLiteral("Descending"), sort);
  optSortDescending->setObjectName("optSort_1");
  sortLayout->addWidget(optSortAscending);
  sortLayout->addWidget(optSortDescending);
  optSortAscending->SetValue(true);
  left->addWidget(sort);
  left->addStretch();
  body->addLayout(left);

  MSFlexGrid1 = new forms::FlexGrid;
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setMinimumWidth(forms::Twips::ToPixels(7000));
  body->addWidget(MSFlexGrid1, 1);
  layout->addLayout(body);
  resize(forms::Twips::ToPixels(17500), forms::Twips::ToPixels(7600));

  for (forms::FormsCheckBox *box : chkUniStat)
    connect(box, &forms::FormsCheckBox::Click, this, [this] { HideShowFlexGridColumns(); });
  connect(MSFlexGrid1, &forms::FlexGrid::Click, this, [this] { MSFlexGrid1_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key.toStdString()); });
}

void frmStatisticsUnivariate::ShowTheForm(const std::string &reportDirectory, const std::string &reportName) {
  mHTMLReportDirectory = reportDirectory;
  mHTMLReportName = reportName;
  Toolbar1->Button("AddToReport")->setEnabled(!mHTMLReportName.empty());
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
  // The table is computed before exec(), because exec() returns only once the window is closed.
  FillTheGrid();
  exec();
}

void frmStatisticsUnivariate::FillTheGrid() {
  std::vector<std::string> headers{"Analyte"};
  // Analyte plus the 28 captions gives 29 headers, which fixes the number of grid columns.
  headers.insert(headers.end(), std::begin(kCaptions), std::end(kCaptions));
  frmTableProgress progress(this);
  progress.ShowTheForm("Univariate Statistics", 0, 100, 0);
  const std::vector<std::vector<std::string>> table = modStats::UnivariateStatisticsTable(
      headers, mNames, mFirstPositions, mEastings, mNorthings, mDepths, mValues, mDetectFlags,
      [&](const std::string &caption, double done) { progress.UpdateTheForm(caption, done, ""); });
  progress.UnloadTheForm();

  // Drawing stays off until the cells and widths are all in place, so the half-filled grid is not
  // painted.
  MSFlexGrid1->SetRedraw(false);
  MSFlexGrid1->Clear();
  MSFlexGrid1->SetCols(static_cast<int>(headers.size()));
  MSFlexGrid1->SetRows(static_cast<int>(table.size()));
  // The header row is fixed only if at least one row follows it.
  MSFlexGrid1->SetFixedRows(table.size() > 1 ? 1 : 0);
  MSFlexGrid1->SetFixedCols(1);
  const QFontMetrics metrics(MSFlexGrid1->font());
  // The widths start again from the minimum on each fill, so long texts of an earlier data set do
  // not keep columns wide.
  mColumnWidths.assign(headers.size(), kNarrowestColumn);
  // The second bound on c drops cells beyond the headers, which would have neither a grid column
  // nor a width; a row that is too short leaves its remaining cells empty.
  for (size_t r = 0; r < table.size(); ++r)
    for (size_t c = 0; c < table[r].size() && c < headers.size(); ++c) {
      const QString text = QString::fromStdString(table[r][c]);
      MSFlexGrid1->SetTextMatrix(static_cast<int>(r), static_cast<int>(c), text);
      // Headers get a little more room than values. At 15 twips to the pixel, a text 60 pixels
      // wide needs 68 * 15 = 1020 twips with its margin, which makes 1173 as a header and 1122 as
      // a value. The widest cell of the column wins.
      const double factor = r == 0 ? 1.15 : 1.1;
      mColumnWidths[c] =
          std::max(mColumnWidths[c], factor * forms::Twips::FromPixels(metrics.horizontalAdvance(text) + 8));
    }
  // The analyte column has no check box, and HideShowFlexGridColumns starts at column 1, so its
  // width is set here.
  MSFlexGrid1->SetColWidth(0, static_cast<int>(std::lround(mColumnWidths[0])));
  HideShowFlexGridColumns();
  MSFlexGrid1->SetRedraw(true);
}

void frmStatisticsUnivariate::HideShowFlexGridColumns() {
  for (int i = 0; i < kStatistics; ++i) {
    const int column = i + 1;
    // Before the first fill mColumnWidths is empty, so a click on a check box then changes nothing
    // instead of reading past the end.
    if (column >= MSFlexGrid1->Cols() || static_cast<size_t>(column) >= mColumnWidths.size())
      continue;
    const bool shown = chkUniStat[size_t(i)]->Value() == forms::vbChecked;
    // A hidden column has width 0 but keeps its texts, so checking the box again restores it from
    // mColumnWidths without a new computation. This also undoes a width that was changed in the
    // grid in the meantime.
    MSFlexGrid1->SetColWidth(column,
                             shown ? static_cast<int>(std::nearbyint(mColumnWidths[size_t(column)])) : 0);
  }
}

int frmStatisticsUnivariate::SortOrder() const {
  return optSortAscending->Value()    ? forms::flexSortGenericAscending
         : optSortDescending->Value() ? forms::flexSortGenericDescending
                                      : forms::flexSortNone;
}

void frmStatisticsUnivariate::SortByColumn(int column) {
  // Row 0 is the header, so with fewer than two rows there is nothing to sort.
  const int order = SortOrder();
  if (order == forms::flexSortNone || MSFlexGrid1->Rows() < 2)
    return;
  // Setting the current cell collapses the selection onto it, so the selection comes last.
  MSFlexGrid1->SetRow(1);
  MSFlexGrid1->SetCol(column);
  // The selection covers the data rows of a single column, which makes that column the sort key.
  // In a grid of 6 rows it runs from row 1 to row 5 and leaves the header in place.
  MSFlexGrid1->SetRowSel(MSFlexGrid1->Rows() - 1);
  MSFlexGrid1->SetColSel(column);
  MSFlexGrid1->SetSort(order);
}

void frmStatisticsUnivariate::MSFlexGrid1_Click() {
  // A click on a header selects its column's rows; a click on a cell sorts the selection.
  const int row = MSFlexGrid1->MouseRow(), column = MSFlexGrid1->MouseCol();
  // Column 0 is accepted too, so a click on the Analyte header sorts by name.
  if (row == 0 && column >= 0) {
    SortByColumn(column);
    return;
  }
  MSFlexGrid1->SetSort(SortOrder());
}

void frmStatisticsUnivariate::DumpSelectedStatisticsToHiddenFlexGrid() {
  const int rows = MSFlexGrid1->Rows(), columns = MSFlexGrid1->Cols();
  // The old export is dropped completely, leaving one empty line for each grid row, header
  // included.
  mExport.assign(static_cast<size_t>(rows), {});
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> &line = mExport[size_t(r)];
    // Column 0 is exported whatever the boxes say, so with no box checked each line still has its
    // analyte.
    line.push_back(r == 0 ? std::string("Analyte") : MSFlexGrid1->TextMatrix(r, 0).toStdString());
    // Grid column j is governed by box j - 1. With only N and Mean checked, columns 2 and 3 pass
    // and each line has three cells. The box decides here, not the column's width.
    for (int j = 1; j < columns && j <= kStatistics; ++j)
      if (chkUniStat[size_t(j - 1)]->Value() == forms::vbChecked)
        line.push_back(MSFlexGrid1->TextMatrix(r, j).toStdString());
  }
}

void frmStatisticsUnivariate::Toolbar1_ButtonClick(const std::string &key) {
  // The copy is made on each button press, because sorting and check boxes may have changed the
  // grid since the last one and neither updates mExport.
  DumpSelectedStatisticsToHiddenFlexGrid();
  const modOutputFunctions::GridCells cells = plova::CellsOf(mExport);
  if (!plova::RunGridOutput(key, cells, 1, "univariatestatistics.csv") && key == "AddToReport" &&
      !mHTMLReportName.empty() &&
      plova::AddResultGridToReport(mHTMLReportName, "Univariate Statistics", cells))
    plova::SayReportUpdated();
}
