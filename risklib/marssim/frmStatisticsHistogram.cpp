/*
 * Draws a histogram of a list of values and sets two grids beside it, one of statistics and one of
 * percentiles. PrepareTheForm stores the data, makes the bins and the chart, and fills the grids
 * only if the bins could be made; ShowTheForm opens the window on the same condition. The
 * statistics cells are kept after that, because the toolbar sends them, not the chart or the
 * percentiles, to its outputs.
 */
#include "risklib/marssim/frmStatisticsHistogram.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryWindow.h"

namespace {

using forms::Twips;

const QColor kBarColour(105, 167, 102);
// Category labels stand upright once they would crowd each other side by side.
constexpr int kMostLevelLabels = 12;

// The bins' labels as the chart's categories, which must differ: a label that rounding
// made equal to the one before shows its centre in full.
QStringList CategoryLabels(const HistogramStatistics::Bins &bins) {
  QStringList labels;
  for (size_t i = 0; i < bins.labels.size(); ++i) {
    QString label = QString::fromStdString(bins.labels[i]);
    // The label is compared with all the earlier ones, not just its neighbour. A repeated label
    // becomes the bin's centre with its number: the third bin, with upper edge 5 and width 2,
    // shows "4 (3)". The number keeps two such labels apart even when their centres print alike.
    if (labels.contains(label))
      label = QString::fromStdString(vbrt::GeneralNumber(bins.upperEdges[i] - bins.width / 2)) + " (" +
              QString::number(i + 1) + ")";
    labels << label;
  }
  return labels;
}

} // namespace

frmStatisticsHistogram::frmStatisticsHistogram(QWidget *parent) : QDialog(parent) {
  setObjectName("frmStatisticsHistogram");
  setWindowTitle(QStringLiteral("Dose Histogram for ..."));
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->addWidget(Toolbar1);
  auto *body = new QHBoxLayout;
  auto *left = new QVBoxLayout;
  // The view, the label and the grids are made without a parent; the window becomes their owner
  // through the layouts they are added to.
  MSChart1 = new QChartView;
  MSChart1->setObjectName("MSChart1");
  MSChart1->setRenderHint(QPainter::Antialiasing);
  MSChart1->setFixedSize(Twips::ToPixels(9495), Twips::ToPixels(8055));
  left->addWidget(MSChart1);
  lblFootnote = new QLabel;
  lblFootnote->setObjectName("lblFootnote");
  lblFootnote->setWordWrap(true);
  lblFootnote->setFixedWidth(Twips::ToPixels(9495));
  left->addWidget(lblFootnote);
  body->addLayout(left);
  auto *right = new QVBoxLayout;
  MSFlexGrid1 = new forms::FlexGrid;
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setFixedSize(Twips::ToPixels(3135), Twips::ToPixels(4695));
  MSFlexGrid2 = new forms::FlexGrid;
  MSFlexGrid2->setObjectName("MSFlexGrid2");
  MSFlexGrid2->setFixedSize(Twips::ToPixels(3135), Twips::ToPixels(3735));
  right->addWidget(MSFlexGrid1);
  right->addWidget(MSFlexGrid2);
  right->addStretch();
  body->addLayout(right);
  layout->addLayout(body);
  layout->addLayout(plova::OkAndHelpRow(Command1, cmdHelp));
  Command1->setObjectName("Command1");

  // Hiding a dialog that runs in exec() also ends its loop, so ShowTheForm returns to its caller
  // here.
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key.toStdString()); });
}

frmStatisticsHistogram::~frmStatisticsHistogram() = default;

void frmStatisticsHistogram::PrepareTheForm(const std::vector<double> &adDataValues,
                                            const std::vector<long> &alDetectFlags,
                                            const std::string &asAnalyte, const std::string &asFootnoteText,
                                            const std::string &asHTMLReportDirectory,
                                            const std::string &asHTMLReportName) {
  mHTMLReportDirectory = asHTMLReportDirectory;
  mHTMLReportName = asHTMLReportName;
  Toolbar1->show();
  // Without a report name there is nothing to add to, so the button is disabled; the click handler
  // tests the name again.
  Toolbar1->Button("AddToReport")->setEnabled(!mHTMLReportName.empty());
  mRiskHelpContextID = 1023;
  setWindowTitle(QString::fromStdString("Histogram for " + asAnalyte));
  mDataValues = adDataValues;
  mDetectFlags = alDetectFlags;
  mTitle = asAnalyte;
  mFootnoteText = asFootnoteText;
  // The data, title and footnote must be stored before this call, since the bins and the chart are
  // made from the members and not from the arguments.
  mOk = SetupHistogram();
  // After a failure the grids are not refilled and the window is not sized; mOk keeps ShowTheForm
  // from opening it.
  if (!mOk)
    return;
  SetupFlexGrid();
  // The size is fixed only after the grids are filled and the layout has settled.
  adjustSize();
  setFixedSize(sizeHint());
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
}

void frmStatisticsHistogram::ShowTheForm(const std::vector<double> &adDataValues,
                                         const std::vector<long> &alDetectFlags, const std::string &asAnalyte,
                                         const std::string &asFootnoteText,
                                         const std::string &asHTMLReportDirectory,
                                         const std::string &asHTMLReportName) {
  PrepareTheForm(adDataValues, alDetectFlags, asAnalyte, asFootnoteText, asHTMLReportDirectory,
                 asHTMLReportName);
  if (mOk)
    exec();
}

bool frmStatisticsHistogram::SetupHistogram() {
  // Equal smallest and largest values leave no range to divide into bins. The user is told, and
  // false stops the rest of the preparation.
  if (!HistogramStatistics::MakeBins(mDataValues, mBins)) {
    plova::Inform(" Maximum value = minimum value so histogram cannot be plotted, exiting histogram.");
    return false;
  }
  DrawChart();
  return true;
}

void frmStatisticsHistogram::DrawChart() {
  // The chart has no owner until setChart at the end hands it to the view. The series and the axes
  // belong to the chart once they are added to it.
  auto *chart = new QChart;
  chart->setTitle(QString::fromStdString(mTitle));
  chart->legend()->hide();
  chart->setBackgroundBrush(Qt::white);
  // The set must have a name, but it is not seen because the legend is hidden.
  auto *bars = new QBarSet(QStringLiteral("blah"));
  bars->setColor(kBarColour);
  bars->setBorderColor(kBarColour.darker(130));
  for (double count : mBins.counts)
    bars->append(count);
  auto *series = new QBarSeries;
  series->append(bars);
  // A width of 1 fills the whole category, so that neighbouring bars touch as a histogram's
  // should.
  series->setBarWidth(1.0);
  chart->addSeries(series);
  auto *x = new QBarCategoryAxis;
  x->append(CategoryLabels(mBins));
  x->setTitleText(QStringLiteral("Concentration"));
  // Twelve labels still lie level; from thirteen on they are turned upright.
  if (mBins.labels.size() > kMostLevelLabels)
    x->setLabelsAngle(-90);
  // An axis has to be added to the chart before a series can be attached to it, and the series
  // must be in the chart too.
  chart->addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);
  auto *y = new QValueAxis;
  y->setTitleText(QStringLiteral("Frequency"));
  // max_element is dereferenced, so there must be at least one bin. The range starts at 0 to keep
  // bar heights in proportion, and applyNiceNumbers may then widen it to round tick values.
  y->setRange(0, *std::max_element(mBins.counts.begin(), mBins.counts.end()));
  y->applyNiceNumbers();
  // The bars are counts, so the ticks are written without decimals.
  y->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  MSChart1->setChart(chart);
  lblFootnote->setText(QString::fromStdString(mFootnoteText));
}

void frmStatisticsHistogram::SetupFlexGrid() {
  // These cells are kept for the toolbar; the percentiles go straight into their grid.
  mStatistics = HistogramStatistics::StatisticsGrid(mDataValues, mDetectFlags);
  FillGrid(*MSFlexGrid1, mStatistics);
  FillGrid(*MSFlexGrid2, HistogramStatistics::PercentileGrid(mDataValues));
}

// Expects a heading row at index 0 and at least two cells in each row. The grid is hidden while it
// is filled, so it is not repainted for each cell.
void frmStatisticsHistogram::FillGrid(forms::FlexGrid &grid, const plova::TextGrid &cells) {
  grid.hide();
  grid.SetRows(static_cast<int>(cells.size()));
  grid.SetCols(2);
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  const QFontMetrics metrics(grid.font());
  // Column widths are in twips and follow the heading alone, with a quarter added: a heading of 80
  // pixels is 1200 twips at 96 dots per inch and gives a width of 1500. Longer text further down
  // does not widen the column.
  for (int c = 0; c < 2; ++c)
    grid.SetColWidth(c,
                     static_cast<int>(1.25 * Twips::FromPixels(metrics.horizontalAdvance(
                                                 QString::fromStdString(cells[0][static_cast<size_t>(c)])))));
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t c = 0; c < 2; ++c)
      grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), QString::fromStdString(cells[r][c]));
  grid.show();
}

void frmStatisticsHistogram::Toolbar1_ButtonClick(const std::string &key) {
  const modOutputFunctions::GridCells cells = plova::CellsOf(mStatistics);
  // Every key but the report's goes to the shared output routine.
  if (key != "AddToReport") {
    plova::RunGridOutput(key, cells, 1, "histogram.csv");
    return;
  }
  // The empty name is tested first, so no report is touched without one, and the message appears
  // only after the grid was really added.
  if (!mHTMLReportName.empty() &&
      plova::AddResultGridToReport(mHTMLReportName, "Histogram Statistics", cells))
    plova::SayReportUpdated();
}
