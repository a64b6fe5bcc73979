#include "main/ui/analysis/frmSummedRiskReport.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Twips.h"

frmSummedRiskReport::frmSummedRiskReport(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmSummedRiskReport");
  setWindowTitle("Summed Zida Report Summary");
  setClosePolicy(ClosePolicy::Hide);
  resize(forms::Twips::ToPixels(10905), forms::Twips::ToPixels(2670));
  Grid1 = new forms::FlexGrid(this);
  Grid1->setObjectName("Grid1");
  Grid1->setGeometry(rect());
}

void frmSummedRiskReport::SetSummedRiskResultsArraySize(long lines) {
  mLines.assign(static_cast<size_t>(std::max(0L, lines)), {});
}

void frmSummedRiskReport::SetSummedRiskResultsArray(long line, long column, const std::string &text) {
  if (line < 1 || column < 1 || column > 3)
    return;
  if (mLines.size() < static_cast<size_t>(line))
    mLines.resize(static_cast<size_t>(line));
  mLines[static_cast<size_t>(line) - 1][static_cast<size_t>(column) - 1] = text;
}

void frmSummedRiskReport::SetupRiskReport() {
  const int n = static_cast<int>(mLines.size());
  Grid1->SetFixedRows(0);
  Grid1->SetFixedCols(0);
  Grid1->SetRows(std::max(1, n + 1));
  Grid1->SetCols(3);
  if (Grid1->Rows() > 1)
    Grid1->SetFixedRows(1);
  const char *headers[] = {"Name", "Number of Unestimated Blocks",
                           "All zero blocks (risk may not be available)"};
  const int width = static_cast<int>(std::lround(0.3 * forms::Twips::FromPixels(Grid1->width())));
  for (int c = 0; c < 3; ++c) {
    Grid1->SetTextMatrix(0, c, headers[c]);
    Grid1->SetColWidth(c, width);
  }
  for (int r = 1; r <= n; ++r)
    for (int c = 0; c < 3; ++c)
      Grid1->SetTextMatrix(
          r, c, QString::fromStdString(mLines[static_cast<size_t>(r) - 1][static_cast<size_t>(c)]));
}

void frmSummedRiskReport::ShowLines(const std::vector<std::array<std::string, 3>> &lines) {
  SetSummedRiskResultsArraySize(static_cast<long>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i)
    for (long c = 1; c <= 3; ++c)
      SetSummedRiskResultsArray(static_cast<long>(i) + 1, c, lines[i][static_cast<size_t>(c) - 1]);
  modMiscellaneousCode::CenterForm(*this);
  SetupRiskReport();
  ShowModal();
}

void frmSummedRiskReport::resizeEvent(QResizeEvent *event) {
  DialogBase::resizeEvent(event);
  if (!isMinimized())
    Grid1->setGeometry(rect());
}
