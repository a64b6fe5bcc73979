/*
 * Holds a small table of text rows and shows it in a read-only grid. ShowReport sizes the table,
 * stores each cell and opens the window modally; showing the window then copies the table into the
 * grid. Text stored while the window is already visible therefore appears only after
 * SetupRiskReport runs again.
 */
#include "main/ui/analysis/frmSummedRiskReport.h"

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/Twips.h"

namespace {

const char *const kHeaders[] = {"Name", "Number of Unestimated Blocks",
                                "All zero blocks (risk may not be available)"};

} // namespace

frmSummedRiskReport::frmSummedRiskReport(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmSummedRiskReport");
  setWindowTitle("Summed Zida Report Summary");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Grid1 = new QTableWidget(this);
  Grid1->setObjectName("Grid1");
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->horizontalHeader()->hide();
  Grid1->verticalHeader()->hide();
  layout->addWidget(Grid1);
  resize(forms::Twips::ToPixels(10905), forms::Twips::ToPixels(2670));
  setClosePolicy(ClosePolicy::Hide);
}

void frmSummedRiskReport::setSummedRiskResultsArraySize(long n) {
  // Earlier text is dropped, and a negative n gives an empty table.
  mTable.assign(static_cast<size_t>(std::max(0L, n)), {});
}

void frmSummedRiskReport::setSummedRiskResultsArray(long row, long column, const std::string &text) {
  // Cells outside the three columns, or before row 1, are silently ignored; the fixed-size row
  // array has no room for them.
  if (row < 1 || column < 1 || column > 3)
    return;
  if (static_cast<size_t>(row) > mTable.size())
    mTable.resize(static_cast<size_t>(row));
  mTable[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = text;
}

void frmSummedRiskReport::SetupRiskReport() {
  const int n = static_cast<int>(mTable.size());
  Grid1->clear();
  // One row is kept for the header: 4 lines give 5 rows, of which 1 is fixed, while an empty table
  // gives 1 row and none fixed.
  Grid1->setRowCount(std::max(1, n + 1));
  Grid1->setColumnCount(3);
  mFixedRows = Grid1->rowCount() > 1 ? 1 : 0;
  QFont bold = Grid1->font();
  bold.setBold(true);
  for (int c = 0; c < 3; ++c) {
    auto *header = new QTableWidgetItem(kHeaders[c]);
    if (mFixedRows) {
      header->setFont(bold);
      header->setBackground(palette().button());
    }
    Grid1->setItem(0, c, header);
    // Each column takes 30% of the grid's width at this moment, so a later resize leaves the
    // widths as they are.
    Grid1->setColumnWidth(c, static_cast<int>(std::lround(0.3 * Grid1->width())));
  }
  for (int r = 1; r <= n; ++r)
    for (int c = 0; c < 3; ++c)
      Grid1->setItem(r, c,
                     new QTableWidgetItem(QString::fromStdString(mTable[static_cast<size_t>(r - 1)][c])));
}

void frmSummedRiskReport::showEvent(QShowEvent *event) {
  modMiscellaneousCode::CenterForm(*this);
  forms::DialogBase::showEvent(event);
  SetupRiskReport();
}

void frmSummedRiskReport::ShowReport(const std::vector<std::array<std::string, 3>> &lines) {
  frmSummedRiskReport window;
  window.setSummedRiskResultsArraySize(static_cast<long>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i)
    for (long c = 1; c <= 3; ++c)
      window.setSummedRiskResultsArray(static_cast<long>(i) + 1, c, lines[i][static_cast<size_t>(c - 1)]);
  window.ShowModal();
}
