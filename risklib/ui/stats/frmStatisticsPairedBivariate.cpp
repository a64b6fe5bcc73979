/*
 * Shows the correlations of two paired series in a two-column grid, with the worksheet of the
 * Kendall scores below it. Names and values are set first; ShowTheForm then computes both tables
 * while loading and blocks in exec(). The upper grid holds copies of its texts, whereas the lower
 * view fetches each cell from mWorksheet when it needs it.
 */
#include "risklib/ui/stats/frmStatisticsPairedBivariate.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/GridCellsModel.h"
#include "risklib/ui/common/LibraryWindow.h"

// Builds empty widgets only, because the data arrive through the setters after construction.
frmStatisticsPairedBivariate::frmStatisticsPairedBivariate(QWidget *parent) : QDialog(parent) {
  setObjectName("frmStatisticsPairedBivariate");
  setWindowTitle(QStringLiteral("Paired Bivariate Statistics"));
  auto *layout = new QVBoxLayout(this);
  auto *frame = new QGroupBox(QStringLiteral("Paired Bivariate Statistics"));
  auto *inside = new QVBoxLayout(frame);
  MSFlexGrid1 = new forms::FlexGrid;
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setMinimumHeight(forms::Twips::ToPixels(7 * 240 + 120));
  inside->addWidget(MSFlexGrid1);
  layout->addWidget(frame);
  msKendall = new QTableView;
  msKendall->setObjectName("msKendall");
  msKendall->horizontalHeader()->hide();
  msKendall->verticalHeader()->hide();
  msKendall->verticalHeader()->setDefaultSectionSize(forms::Twips::ToPixels(240));
  msKendall->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(msKendall, 1);
  cmdHelp = new QPushButton(QStringLiteral("Help"));
  cmdHelp->setObjectName("cmdHelp");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdHelp);
  layout->addLayout(buttons);
  resize(forms::Twips::ToPixels(10800), forms::Twips::ToPixels(7200));
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

void frmStatisticsPairedBivariate::FormLoad() {
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
  PostTheStatResults();
}

void frmStatisticsPairedBivariate::ShowTheForm() {
  FormLoad();
  exec();
}

// Can be run again after the data change: the grid is cleared and refilled, and the worksheet and
// its model are replaced.
void frmStatisticsPairedBivariate::PostTheStatResults() {
  const std::vector<std::vector<std::string>> table =
      modStats::PairedBivariateTable(mName1, mName2, mData1, mData2);
  MSFlexGrid1->Clear();
  MSFlexGrid1->SetCols(2);
  MSFlexGrid1->SetRows(static_cast<int>(table.size()));
  MSFlexGrid1->SetFixedRows(1);
  MSFlexGrid1->SetFixedCols(1);
  const QFontMetrics metrics(MSFlexGrid1->font());
  // Both columns start at 680 twips and grow to 1.25 times their widest text, so a text of 100
  // pixels asks for 125. Widths are kept in pixels, the unit of the font metrics, and turned back
  // into twips only for SetColWidth.
  int widths[2] = {forms::Twips::ToPixels(680), forms::Twips::ToPixels(680)};
  for (size_t r = 0; r < table.size(); ++r)
    for (int c = 0; c < 2; ++c) {
      const QString text = QString::fromStdString(table[r][size_t(c)]);
      MSFlexGrid1->SetTextMatrix(static_cast<int>(r), c, text);
      widths[c] = std::max(widths[c], static_cast<int>(1.25 * metrics.horizontalAdvance(text)));
    }
  for (int c = 0; c < 2; ++c)
    MSFlexGrid1->SetColWidth(c, static_cast<int>(forms::Twips::FromPixels(widths[c])));

  mWorksheet = modStats::KendallWorksheetOf(mData1, mData2);
  modOutputFunctions::GridCells cells;
  // The worksheet has two rows more than there are pairs: 10 pairs make 12 rows.
  cells.rows = static_cast<long>(mWorksheet.data1.size()) + 2;
  cells.columns = 9;
  // Captures the window and not a copy of the worksheet, so mWorksheet must be filled before the
  // view asks for its first cell.
  cells.text = [this](long row, long column) {
    return modStats::KendallWorksheetText(mWorksheet, row, static_cast<int>(column));
  };
  // setModel does not delete the model it replaces, so the old one is remembered here and deleted
  // once the view has let go of it. On the first run there is none; the parent check spares a
  // model that belongs to somebody else.
  QAbstractItemModel *previous = msKendall->model();
  msKendall->setModel(new GridCellsModel(cells, msKendall));
  if (previous && previous->parent() == msKendall)
    delete previous;
}
