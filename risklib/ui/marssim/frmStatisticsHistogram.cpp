/*
 * Shows a modal window with a histogram of one analyte's values beside a grid of statistics and a
 * grid of percentiles. ShowTheForm hands its arguments to PrepareTheForm, which stores them in
 * members, bins the values, draws the chart and then fills the grids. If no bins can be made, the
 * preparation stops there and the window is not shown. The statistics grid is kept after drawing,
 * since the toolbar's output and the report entry are both made from it.
 */
#include "risklib/ui/marssim/frmStatisticsHistogram.h"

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
#include <cmath>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/LibraryWindow.h"

namespace {

using forms::Twips;

const QColor kBarColour(105, 167, 102);
// Bins beyond this many share a scale of concentration instead of a label each.
constexpr long kMostLabelledBins = 12;
// Eleven ticks divide the concentration scale into ten equal intervals.
constexpr int kScaleTicks = 11;
constexpr double kCountTicks = 5;

// The bins' labels as the chart's categories, which must differ: a label that rounding
// made equal to the one before shows its centre in full.
QStringList CategoryLabels(const HistogramStatistics::Bins &bins) {
  QStringList labels;
  // The axis drops a category it already holds, which would shift the later labels onto the wrong
  // bars. The bin number in brackets keeps the replacement distinct: for a fourth bin with upper
  // edge 2 and width 0.5 it reads "1.75 (4)".
  for (size_t i = 0; i < bins.labels.size(); ++i) {
    QString label = QString::fromStdString(bins.labels[i]);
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
  MSChart1 = new QChartView;
  MSChart1->setObjectName("MSChart1");
  MSChart1->setRenderHint(QPainter::Antialiasing);
  MSChart1->setFixedSize(Twips::ToPixels(9495), Twips::ToPixels(8055));
  left->addWidget(MSChart1);
  lblFootnote = new QLabel;
  lblFootnote->setObjectName("lblFootnote");
  lblFootnote->setWordWrap(true);
  // Same width as the chart, so a long footnote wraps beneath it instead of widening the window.
  lblFootnote->setFixedWidth(Twips::ToPixels(9495));
  left->addWidget(lblFootnote);
  body->addLayout(left);
  auto *right = new QVBoxLayout;
  MSFlexGrid1 = new forms::FlexGrid;
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid2 = new forms::FlexGrid;
  MSFlexGrid2->setObjectName("MSFlexGrid2");
  right->addWidget(MSFlexGrid1);
  right->addWidget(MSFlexGrid2);
  right->addStretch();
  body->addLayout(right);
  layout->addLayout(body);
  // OkAndHelpRow sets Command1, so the button can be named and connected only after this call.
  layout->addLayout(plova::OkAndHelpRow(Command1, cmdHelp));
  Command1->setObjectName("Command1");

  // Hiding a dialog ends its exec loop, so this is what lets ShowTheForm return.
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
  Toolbar1->Button("AddToReport")->setEnabled(!mHTMLReportName.empty());
  mRiskHelpContextID = 1023;
  setWindowTitle(QString::fromStdString("Histogram for " + asAnalyte));
  // SetupHistogram and SetupFlexGrid read these members, not the arguments, so they must be set
  // first.
  mDataValues = adDataValues;
  mDetectFlags = alDetectFlags;
  mTitle = asAnalyte;
  mFootnoteText = asFootnoteText;
  mOk = SetupHistogram();
  if (!mOk)
    return;
  SetupFlexGrid();
  adjustSize();
  // The size hint is right only once SetupFlexGrid has fixed the sizes of both grids.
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
  // DrawChart reads the largest count and, for many bins, the first and last edges, so it must not
  // run without bins.
  if (!HistogramStatistics::MakeBins(mDataValues, mBins)) {
    plova::Inform(" Maximum value = minimum value so histogram cannot be plotted, exiting histogram.");
    return false;
  }
  DrawChart();
  return true;
}

void frmStatisticsHistogram::DrawChart() {
  auto *chart = new QChart;
  chart->setTitle(QString::fromStdString(mTitle));
  chart->legend()->hide();
  chart->setBackgroundBrush(Qt::white);
  // The name of the set stays unseen because the legend is hidden.
  auto *bars = new QBarSet(QStringLiteral("blah"));
  bars->setColor(kBarColour);
  bars->setBorderColor(kBarColour.darker(130));
  for (double count : mBins.counts)
    bars->append(count);
  auto *series = new QBarSeries;
  series->append(bars);
  // A width of 1 fills the whole category, so neighbouring bars touch as a histogram's should.
  series->setBarWidth(1.0);
  chart->addSeries(series);
  const long k = static_cast<long>(mBins.counts.size());
  if (k <= kMostLabelledBins) {
    auto *x = new QBarCategoryAxis;
    x->append(CategoryLabels(mBins));
    x->setTitleText(QStringLiteral("Concentration"));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
  } else {
    // Too many bins to label each: the bars stand on their positions, under a scale of
    // concentration from the smallest to the largest value.
    auto *positions = new QValueAxis;
    // Bar i is centred on position i and is one wide, so 20 bars cover exactly -0.5 to 19.5.
    positions->setRange(-0.5, static_cast<double>(k) - 0.5);
    positions->setVisible(false);
    chart->addAxis(positions, Qt::AlignBottom);
    series->attachAxis(positions);
    auto *x = new QValueAxis;
    // The first upper edge less one width is the lower edge of the first bin. This axis is not
    // attached to the series; it matches the bars because both axes span the full plot width.
    x->setRange(mBins.upperEdges.front() - mBins.width, mBins.upperEdges.back());
    x->setTickCount(kScaleTicks);
    x->setTitleText(QStringLiteral("Concentration"));
    chart->addAxis(x, Qt::AlignBottom);
  }
  auto *y = new QValueAxis;
  y->setTitleText(QStringLiteral("Frequency"));
  // Counts are whole numbers: the ticks stand a whole number of values apart.
  const double highest = *std::max_element(mBins.counts.begin(), mBins.counts.end());
  // A highest count of 23 gives 23 / 5 = 4.6, so the step is 5 and the axis ends at 25. With a
  // highest count of 3 the step is held at 1 and the axis ends at 3.
  const double step = std::max(1.0, std::ceil(highest / kCountTicks));
  y->setTickType(QValueAxis::TicksDynamic);
  y->setTickAnchor(0);
  y->setTickInterval(step);
  y->setRange(0, step * std::ceil(highest / step));
  y->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  MSChart1->setChart(chart);
  lblFootnote->setText(QString::fromStdString(mFootnoteText));
}

void frmStatisticsHistogram::SetupFlexGrid() {
  // Kept in a member for Toolbar1_ButtonClick; the percentile grid is only displayed.
  mStatistics = HistogramStatistics::StatisticsGrid(mDataValues, mDetectFlags);
  FillGrid(*MSFlexGrid1, mStatistics);
  FillGrid(*MSFlexGrid2, HistogramStatistics::PercentileGrid(mDataValues));
}

// Needs at least the header row, and two texts in every row, because cells are read by index
// without a check.
void frmStatisticsHistogram::FillGrid(forms::FlexGrid &grid, const plova::TextGrid &cells) {
  grid.hide();
  grid.SetRows(static_cast<int>(cells.size()));
  grid.SetCols(2);
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  // Each column is a quarter wider than its header, and never narrower than its texts.
  const QFontMetrics metrics(grid.font());
  // Measured in twips, the unit SetColWidth is given.
  const auto width = [&metrics](const std::string &text) {
    return Twips::FromPixels(metrics.horizontalAdvance(QString::fromStdString(text)));
  };
  for (size_t c = 0; c < 2; ++c) {
    // The loop below includes the header row, so a header 40 pixels wide gets 52 (40 + 12) rather
    // than 50, while one of 80 pixels gets 100. A longer entry widens the column further.
    double widest = 1.25 * width(cells[0][c]);
    for (const auto &row : cells)
      widest = std::max(widest, width(row[c]) + Twips::FromPixels(12));
    grid.SetColWidth(static_cast<int>(c), static_cast<int>(widest));
  }
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t c = 0; c < 2; ++c)
      grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), QString::fromStdString(cells[r][c]));
  // The grid shows all of its cells without scrolling.
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int last = grid.Rows() - 1;
  // The right edge of the second column and the bottom of the last row give the content's size;
  // the frame on both sides and two spare pixels are added. Column widths and rows must therefore
  // be set before this.
  grid.setFixedSize(Twips::ToPixels(grid.ColPos(1) + grid.ColWidth(1)) + 2 * grid.frameWidth() + 2,
                    Twips::ToPixels(grid.RowPos(last) + grid.RowHeight(last)) + 2 * grid.frameWidth() + 2);
  grid.show();
}

void frmStatisticsHistogram::Toolbar1_ButtonClick(const std::string &key) {
  // Every toolbar action works on the statistics grid alone, without the percentiles or the chart.
  const modOutputFunctions::GridCells cells = plova::CellsOf(mStatistics);
  if (key != "AddToReport") {
    plova::RunGridOutput(key, cells, 1, "histogram.csv");
    return;
  }
  // The update message appears only if a report is named and the grid was added to it.
  if (!mHTMLReportName.empty() &&
      plova::AddResultGridToReport(mHTMLReportName, "Histogram Statistics", cells))
    plova::SayReportUpdated();
}
