/*
 * Plots benchmark values as bars and keeps the same values in a hidden grid for printing, export
 * and the report. A caller first sets the title, medium, site conditions and benchmarks;
 * SetupHistogram then checks the lists, builds the chart, chooses the linear scale, fills the grid
 * and shows the window. Changing the scale replaces the value axis and rewrites the bars from
 * BenchmarkValues, which stays unchanged as the source for both chart and grid. The toolbar
 * commands work on the chart as it is shown or on the grid, so they need that setup to have run.
 */
#include "risklib/ui/ecological/frmEcoHistogramChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QLogValueAxis>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "platform/forms/Clipboard.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FontMap.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ImageFile.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/HTMLOutput.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMain.h"
#include "risklib/common/modMath.h"
#include "risklib/common/modOutputFunctions.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/common/modOutputChoice.h"

using forms::Twips;
using plova::PlaceInTwips;

namespace {

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

// A picture name of the report folder that no file holds yet: "hist", the date-time stamp
// and ".bmp", with "_2", "_3" ... before ".bmp" when charts were added within a second.
std::string NewPictureName(const std::string &folder) {
  const std::string stem = "hist" + modMain::DateTimeStamp();
  std::string name = stem + ".bmp";
  for (int k = 2; QFileInfo::exists(Q(folder + name)); ++k)
    name = stem + "_" + std::to_string(k) + ".bmp";
  return name;
}

// Adds a slash unless the folder already ends in either kind of separator. An empty folder stays
// empty, since a lone slash would point to the root.
std::string InFolder(const std::string &folder) {
  return folder.empty() || folder.back() == '/' || folder.back() == '\\' ? folder : folder + "/";
}

} // namespace

frmEcoHistogramChart::frmEcoHistogramChart(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoHistogramChart");
  setWindowTitle("HistogramChart");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  resize(Twips::ToPixels(9645), Twips::ToPixels(7155));
  setClosePolicy(ClosePolicy::Hide);
  Toolbar1 = plova::AddResultToolBar(*this);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolBarClicked(key); });
  // The list is still empty here; SetupHistogram fills it once there is a chart for a scale to act
  // on.
  cmbScale = new QComboBox;
  cmbScale->setObjectName("cmbScale");
  cmbScale->setFixedWidth(Twips::ToPixels(2772));
  Toolbar1->addSeparator();
  Toolbar1->addWidget(cmbScale);
  connect(cmbScale, &QComboBox::currentTextChanged, this,
          [this](const QString &scale) { ChooseScale(scale); });
  cmdHelp = new QPushButton("Help");
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setFixedWidth(Twips::ToPixels(1335));
  Toolbar1->addSeparator();
  Toolbar1->addWidget(cmdHelp);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  // The text buttons, the scale list and Help fit in one row of the tool bar.
  resize(std::max(width(), Toolbar1->sizeHint().width() + 8), height());
  MSChart1 = new QChartView(this);
  MSChart1->setObjectName("MSChart1");
  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setVisible(false);
}

frmEcoHistogramChart::~frmEcoHistogramChart() = default;

// Replaces both lists together so that a name and its value share an index. The placeholder at
// entry 0 is written even when no source has a value, which leaves one entry and makes
// SetupHistogram report that there is nothing to plot. Sources with an empty name are passed over
// without asking for a value.
void frmEcoHistogramChart::SetBenchmarks(
    const std::vector<std::string> &sources,
    const std::function<bool(const std::string &source, double &value)> &valueOf) {
  BenchmarkNames = {std::string()};
  BenchmarkValues = {0.0};
  for (const std::string &source : sources) {
    if (source.empty())
      continue;
    double value = 0;
    if (valueOf(source, value)) {
      BenchmarkNames.push_back(source);
      BenchmarkValues.push_back(value);
    }
  }
}

void frmEcoHistogramChart::setWaterType(long waterType) {
  mWaterType = modMath::CheckWaterType(static_cast<std::int32_t>(waterType));
}
void frmEcoHistogramChart::setHardness(double hardness) {
  mHardness = modMath::CheckHardness(hardness);
}
void frmEcoHistogramChart::setpH(double pH) {
  mPH = modMath::CheckPH(pH);
}
void frmEcoHistogramChart::setOrganicCarbonSediment(double fraction) {
  mOrganicCarbon = modMath::CheckOrganicCarbon(fraction);
}

// Only media 1 and 4 have conditions to state; for others the text is empty and PlaceTexts shows
// the scale note alone. A water type other than 1 reads as "Total".
std::string frmEcoHistogramChart::Footnote() const {
  if (MediaType == 1)
    return "Water Type = " + std::string(mWaterType == 1 ? "Dissolved" : "Total") +
           ", Hardness = " + vbrt::GeneralNumber(mHardness) + " mg/L CaCO3, pH = " + vbrt::GeneralNumber(mPH);
  if (MediaType == 4)
    return "Organic Carbon = " + vbrt::GeneralNumber(mOrganicCarbon);
  return {};
}

void frmEcoHistogramChart::SetupHistogram(const std::string &reportDirectory, const std::string &reportName) {
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  // A report is written only with both its folder and its working file.
  Toolbar1->Button("AddToReport")->setEnabled(!reportDirectory.empty() && !reportName.empty());
  // Entry 0 is not a bar, so one benchmark needs two entries.
  if (BenchmarkValues.size() < 2) {
    plova::Inform("No benchmarks available to plot.");
    return;
  }
  if (BenchmarkNames.empty()) {
    plova::Inform("No labels.");
    return;
  }
  // Both lists are public and can be filled separately, and the loops below index them in step; a
  // shorter list of names would be read past its end.
  if (BenchmarkNames.size() != BenchmarkValues.size()) {
    plova::Inform("Inconsistent number of values and labels.");
    return;
  }
  const long n = static_cast<long>(BenchmarkValues.size()) - 1;
  BuildChart(n);
  // Signals are held back because filling the empty list selects its first item and would call
  // ChooseScale early. For the same reason setting index 0 afterwards changes nothing and sends no
  // signal, so the linear scale is applied by a direct call.
  cmbScale->blockSignals(true);
  cmbScale->clear();
  cmbScale->addItems({"Linear", "Log(e)", "Log(10)"});
  cmbScale->blockSignals(false);
  cmbScale->setCurrentIndex(0);
  ChooseScale("Linear");
  LoadFlexGrid(n);
  ShowModal();
}

// Builds what does not depend on the scale: bars, source names, title and the two text items. No
// value axis is added here, so ChooseScale has to follow. Entry i of the lists becomes bar i - 1
// of the set, an offset that ChooseScale relies on when it replaces values.
void frmEcoHistogramChart::BuildChart(long n) {
  mChart = new QChart;
  mChart->legend()->hide();
  mChart->setTitle(Q(Title));
  mChart->setBackgroundBrush(Qt::white);
  mChart->setPlotAreaBackgroundVisible(false);
  mChart->setMargins(QMargins(Twips::ToPixels(900), 10, 20, 40));
  auto *set = new QBarSet(QString());
  for (long i = 1; i <= n; ++i)
    *set << BenchmarkValues[static_cast<size_t>(i)];
  auto *series = new QBarSeries;
  series->append(set);
  mChart->addSeries(series);
  auto *categories = new QBarCategoryAxis;
  for (long i = 1; i <= n; ++i)
    categories->append(Q(BenchmarkNames[static_cast<size_t>(i)]));
  categories->setGridLineVisible(false);
  // Source names are shown whole: slanted when they would not fit side by side.
  categories->setTruncateLabels(false);
  const QFontMetrics metrics(categories->labelsFont());
  int widths = 0;
  for (const QString &label : categories->categories())
    widths += metrics.horizontalAdvance(label) + 8;
  // At 96 dots per inch 1200 twips are 80 pixels, so a window 700 wide leaves 620 for labels. Ten
  // names of 55 pixels, each with 8 added, need 630 and are slanted.
  if (widths > width() - Twips::ToPixels(1200))
    categories->setLabelsAngle(-45);
  mChart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);
  MSChart1->setChart(mChart);
  mAxisTitle = new QGraphicsSimpleTextItem(Q(YAxisText), mChart);
  mFootnote = new QGraphicsSimpleTextItem(mChart);
  // Connected only after both text items exist, since PlaceTexts moves them. The plot area changes
  // with the window size and the axis labels, and the texts have to follow it.
  connect(mChart, &QChart::plotAreaChanged, this, [this] { PlaceTexts(); });
}

// Does nothing without a chart or for a text that is not one of the three scale names. Otherwise
// it drops the old value axis, finds the range of the values, and attaches a new axis.
void frmEcoHistogramChart::ChooseScale(const QString &scale) {
  if (!mChart || mChart->series().isEmpty())
    return;
  const bool logarithmic = scale == "Log(e)" || scale == "Log(10)";
  if (!logarithmic && scale != "Linear")
    return;
  auto *series = static_cast<QBarSeries *>(mChart->series().front());
  // Removing an axis from the chart hands its ownership back to the caller, so it is deleted here.
  // Without this step each change of scale would add another vertical axis.
  for (QAbstractAxis *axis : mChart->axes(Qt::Vertical)) {
    series->detachAxis(axis);
    mChart->removeAxis(axis);
    delete axis;
  }
  QBarSet *set = series->barSets().front();
  // The lowest value counts positive entries only, because a logarithm needs them; 0 means none
  // was found. The highest value starts from the first entry, so a list of negative values does
  // not report 0.
  double low = 0, high = 0;
  long leftOut = 0;
  for (size_t i = 1; i < BenchmarkValues.size(); ++i) {
    const double v = BenchmarkValues[i];
    high = i == 1 ? v : std::max(high, v);
    if (v > 0)
      low = low > 0 ? std::min(low, v) : v;
    else
      ++leftOut;
  }
  QAbstractAxis *axis = nullptr;
  if (logarithmic) {
    const double base = scale == "Log(e)" ? 2.718281828 : 10.0;
    auto *log = new QLogValueAxis;
    log->setBase(base);
    // The range is widened to whole powers of the base. Values 3 and 250 on base 10 give
    // floor(0.48) = 0 and ceil(2.40) = 3, so the axis runs from 1 to 1000. A single value of 10
    // gives 10 at both ends, and the top is then raised to 100. With no positive value the axis
    // runs from 1 to the base.
    const double bottom = low > 0 ? std::pow(base, std::floor(std::log(low) / std::log(base))) : 1.0;
    const double top = high > 0 ? std::pow(base, std::ceil(std::log(high) / std::log(base))) : base;
    log->setRange(bottom, top > bottom ? top : bottom * base);
    log->setLabelFormat(base == 10.0 ? "%g" : "%.3g");
    // A bar of 0 or below has no place on the axis: it stands at the axis' foot.
    for (size_t i = 1; i < BenchmarkValues.size(); ++i)
      set->replace(static_cast<int>(i) - 1, BenchmarkValues[i] > 0 ? BenchmarkValues[i] : bottom);
    axis = log;
    mScaleNote = leftOut == 0 ? std::string()
                              : std::to_string(leftOut) + (leftOut == 1 ? " value" : " values") +
                                    " of 0 or below not shown on the logarithmic scale.";
  } else {
    auto *linear = new QValueAxis;
    // The bars are written again because a logarithmic scale may have put its axis foot in place
    // of values of 0 or below.
    for (size_t i = 1; i < BenchmarkValues.size(); ++i)
      set->replace(static_cast<int>(i) - 1, BenchmarkValues[i]);
    // Starting from 0 keeps the zero line on the axis when all values are positive. If every value
    // is 0 the range would be empty, so it becomes 0 to 1.
    double lowest = 0;
    for (size_t i = 1; i < BenchmarkValues.size(); ++i)
      lowest = std::min(lowest, BenchmarkValues[i]);
    linear->setRange(lowest, high > lowest ? high : lowest + 1);
    linear->applyNiceNumbers();
    axis = linear;
    mScaleNote.clear();
  }
  axis->setGridLineVisible(false);
  axis->setMinorGridLineVisible(false);
  mChart->addAxis(axis, Qt::AlignLeft);
  series->attachAxis(axis);
  // The scale note may have changed even where the plot area has not, so the texts are refreshed
  // directly.
  PlaceTexts();
}

// Puts the axis title above the plot at the left edge and the footnote at the bottom of the chart.
// The lower limits keep both from sliding off the top or left when the plot area is small.
// Conditions and scale note share one line, parted by spaces when both exist.
void frmEcoHistogramChart::PlaceTexts() {
  if (!mChart || !mAxisTitle)
    return;
  const QRectF plot = mChart->plotArea();
  mAxisTitle->setPos(4, std::max(0.0, plot.top() - mAxisTitle->boundingRect().height() - 2));
  const std::string note = Footnote();
  const std::string shown = note.empty()         ? mScaleNote
                            : mScaleNote.empty() ? note
                                                 : note + "    " + mScaleNote;
  mFootnote->setText(Q(shown));
  mFootnote->setPos(std::max(4.0, plot.left()),
                    mChart->size().height() - mFootnote->boundingRect().height() - 6);
}

void frmEcoHistogramChart::LoadFlexGrid(long n) {
  forms::FlexGrid &grid = *MSFlexGrid1;
  grid.setVisible(false);
  grid.Clear();
  grid.SetCols(2);
  grid.SetRows(static_cast<int>(n) + 1);
  const QFont font = this->font();
  // Widths are measured in twips with a quarter added as room around the text: a text of 800 twips
  // gets a column of 1000. Columns start at the width of their heading and only grow.
  auto width = [&](const QString &text) {
    return static_cast<int>(std::lround(1.25 * forms::FontMap::TextWidthTwips(font, text)));
  };
  grid.SetTextMatrix(0, 0, "Benchmark");
  grid.SetTextMatrix(0, 1, "Value");
  grid.SetColWidth(0, width("Benchmark"));
  grid.SetColWidth(1, width("Value"));
  for (long i = 1; i <= n; ++i) {
    const QString name = Q(BenchmarkNames[static_cast<size_t>(i)]);
    const QString value = Q(vbrt::GeneralNumber(BenchmarkValues[static_cast<size_t>(i)]));
    grid.SetTextMatrix(static_cast<int>(i), 0, name);
    grid.SetTextMatrix(static_cast<int>(i), 1, value);
    grid.SetColWidth(0, std::max(grid.ColWidth(0), width(name)));
    grid.SetColWidth(1, std::max(grid.ColWidth(1), width(value)));
  }
}

QImage frmEcoHistogramChart::Picture() {
  return MSChart1->grab().toImage();
}

bool frmEcoHistogramChart::SaveHistogramPictureToFile(const std::string &path) {
  const QImage picture = Picture();
  // The clipboard is set before the file is written, so it holds the picture even when the write
  // fails.
  forms::Clipboard::SetImage(picture);
  std::string error;
  return forms::WriteImageFile(picture, path, "bmp", -1, error);
}

// Works in three steps: the table, the picture file, then the image tag. If the table is not added
// nothing else is tried; if the picture fails, no tag is written that would point to an absent
// file. The update message appears only after all three.
void frmEcoHistogramChart::AddToReport() {
  const std::string title = Title + " Values";
  if (!plova::AddResultGridToReport(mReportName, title, plova::CellsOf(*MSFlexGrid1)))
    return;
  const std::string folder = InFolder(mReportDirectory);
  const std::string picture = NewPictureName(folder);
  if (!SaveHistogramPictureToFile(folder + picture)) {
    plova::Inform("The chart could not be saved as " + folder + picture +
                  ".  The report holds its table only.");
    return;
  }
  try {
    HTMLOutput writer;
    // The tag holds the bare file name, as the picture lies in the report's own folder and the two
    // can be moved together.
    writer.AddLineOfText(mReportName, "<img src = \"" + picture + "\">", 0, false, false, false, false);
    writer.Close();
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() + ") occurred while adding the chart to the report.");
    return;
  }
  plova::SayReportUpdated();
}

void frmEcoHistogramChart::ToolBarClicked(const QString &key) {
  if (key == "PrintTool") {
    plova::PrintResultGrid(plova::CellsOf(*MSFlexGrid1), plova::PrintLayoutOf(*MSFlexGrid1));
  } else if (key == "CopyToFloppyTool") {
    const std::string path = modOutputFunctions::ChooseOutputFile("histogram.bmp", "bmp");
    // An empty path means there is no file to write, so it passes without a message.
    if (!path.empty() && !SaveHistogramPictureToFile(path))
      plova::Inform("The chart could not be saved as " + path + ".");
  } else if (key == "excel") {
    plova::ExportResultGridToExcel(plova::CellsOf(*MSFlexGrid1));
  } else if (key == "copy") {
    forms::Clipboard::SetImage(Picture());
  } else if (key == "AddToReport") {
    AddToReport();
  }
}

void frmEcoHistogramChart::resizeEvent(QResizeEvent *event) {
  forms::DialogBase::resizeEvent(event);
  // A minimized window has no useful size to lay out; the next resize places the parts again.
  if (isMinimized())
    return;
  const int toolBar = Twips::ToPixels(420);
  Toolbar1->setGeometry(0, 0, width(), toolBar);
  MSChart1->setGeometry(0, toolBar, width(), std::max(0, height() - toolBar));
}
