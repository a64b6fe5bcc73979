// The statistics histogram window: the chart it draws for the QuickStart samples, for few
// and for tied values, and each output of its statistics grid read back.
#include "risklib/ui/marssim/frmStatisticsHistogram.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>

#include <cmath>
#include <fstream>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/marssim/OutputReadBack.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

namespace {

using kova::test::TextRows;

// The Arsenic values of the QuickStart samples, with their detect flags.
void QuickStartArsenic(std::vector<double> &values, std::vector<long> &flags) {
  // In the data file the analyte name is in column 4, the value in column 5 and the detect flag in
  // column 6, counting from 0.
  QFile file(QString::fromStdString(kova::test::SourceDir() + "/data/QuickStartSamples.csv"));
  // A fatal assertion in a helper returns only from the helper, so a caller runs on with empty
  // vectors; the drawing test therefore checks the number of values itself.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  // The first line holds the headings and would otherwise be parsed as a sample.
  file.readLine();
  while (!file.atEnd()) {
    const QStringList cells = QString::fromUtf8(file.readLine()).trimmed().split(',');
    // The length test comes first because a short or blank line has no cell 4 to 6 to index.
    if (cells.size() > 6 && cells[4] == "Arsenic") {
      values.push_back(cells[5].toDouble());
      flags.push_back(cells[6].toLong());
    }
  }
}

// Gives null when there is no chart, no series, or a first series of another kind. The chart keeps
// ownership, so callers must not delete the result.
QBarSeries *SeriesOf(frmStatisticsHistogram &window) {
  QChart *chart = window.MSChart1->chart();
  return chart && !chart->series().isEmpty() ? qobject_cast<QBarSeries *>(chart->series().front()) : nullptr;
}

// Heading rows are included, so the result can be compared whole with the grid the window computes
// and with each exported copy.
TextRows GridTexts(const forms::FlexGrid &grid) {
  TextRows rows;
  for (int r = 0; r < grid.Rows(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < grid.Cols(); ++c)
      rows.back().push_back(grid.TextMatrix(r, c).toStdString());
  }
  return rows;
}

class HistogramWindowTest : public ::testing::Test {
protected:
  // The scope refers to the responder and so is declared after it, which also makes it end first.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(HistogramWindowTest, TheQuickStartArsenicIsDrawnAsItsBins) {
  std::vector<double> values;
  std::vector<long> flags;
  QuickStartArsenic(values, flags);
  ASSERT_GE(values.size(), 10u);
  frmStatisticsHistogram window;
  // The last two arguments are the report folder and file; left empty, they keep the AddToReport
  // button disabled.
  window.PrepareTheForm(values, flags, "Arsenic", "Soil samples", "", "");
  ASSERT_TRUE(window.Ok());
  EXPECT_EQ(window.windowTitle(), "Histogram for Arsenic");
  QChart *chart = window.MSChart1->chart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->title(), "Arsenic");
  EXPECT_EQ(window.lblFootnote->text(), "Soil samples");
  QBarSeries *series = SeriesOf(window);
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->count(), 1);
  QBarSet *bars = series->barSets().front();
  ASSERT_EQ(static_cast<size_t>(bars->count()), window.Bins().counts.size());
  double total = 0;
  for (int i = 0; i < bars->count(); ++i) {
    EXPECT_EQ(bars->at(i), window.Bins().counts[static_cast<size_t>(i)]);
    total += bars->at(i);
  }
  // The bars together must account for each value once; a maximum falling outside the last bin, or
  // a value on an edge counted twice, would change the sum.
  EXPECT_EQ(total, static_cast<double>(values.size()));
  EXPECT_EQ(bars->color(), QColor(105, 167, 102));
  const auto x = chart->axes(Qt::Horizontal), y = chart->axes(Qt::Vertical);
  ASSERT_EQ(x.size(), 1);
  ASSERT_EQ(y.size(), 1);
  EXPECT_EQ(x.front()->titleText(), "Concentration");
  EXPECT_EQ(y.front()->titleText(), "Frequency");
  EXPECT_EQ(qobject_cast<QBarCategoryAxis *>(x.front())->count(), bars->count());
  EXPECT_EQ(chart->backgroundBrush().color(), QColor(Qt::white));
  EXPECT_EQ(GridTexts(*window.MSFlexGrid1), window.StatisticsGrid());
  EXPECT_EQ(window.MSFlexGrid1->Rows(), 17);
  EXPECT_EQ(window.MSFlexGrid2->Rows(), 15);
  // Row 2 holds the number of values and row 1 the number of detects, as the three-value case
  // below shows.
  EXPECT_EQ(window.MSFlexGrid1->TextMatrix(2, 1).toStdString(), std::to_string(values.size()));
  EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled()) << "no report is open";
  EXPECT_EQ(forms::HelpViewer::HelpContextID(window.MSFlexGrid2), 1023);
  // The chart is painted: some of its pixels carry the bars' colour.
  const QImage painted = window.MSChart1->grab().toImage();
  bool barColour = false;
  for (int py = 0; py < painted.height() && !barColour; ++py)
    for (int px = 0; px < painted.width() && !barColour; ++px)
      barColour = painted.pixelColor(px, py) == QColor(105, 167, 102);
  EXPECT_TRUE(barColour);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(HistogramWindowTest, ThreeValuesAndAThousandMostlyTiedValuesDraw) {
  frmStatisticsHistogram few;
  // Three values are enough for two bins, and the flags 1, 1, 0 make the detect count 2.
  few.PrepareTheForm({1, 2, 5}, {1, 1, 0}, "Lead", "", "", "");
  ASSERT_TRUE(few.Ok());
  EXPECT_EQ(SeriesOf(few)->barSets().front()->count(), 2);
  EXPECT_EQ(few.MSFlexGrid1->TextMatrix(1, 1), "2") << "two detects";
  // With 990 of 1000 values at 0.5 both quartiles are 0.5, so a bin width based on the
  // interquartile range alone would be zero.
  std::vector<double> tied(990, 0.5);
  for (int i = 1; i <= 10; ++i)
    tied.push_back(i);
  frmStatisticsHistogram many;
  // All flags are 0, so this also shows that a set without a single detect is drawn.
  many.PrepareTheForm(tied, std::vector<long>(tied.size(), 0), "Zinc", "", "", "");
  ASSERT_TRUE(many.Ok());
  EXPECT_GT(SeriesOf(many)->barSets().front()->count(), 1);
  // Exactly 990 means the first bin holds the tied values and nothing else; had it reached the
  // value 1, it would hold 991.
  EXPECT_EQ(SeriesOf(many)->barSets().front()->at(0), 990);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Each cell of a grid lies inside its view and is wide enough for its text.
void ExpectEveryCellInView(forms::FlexGrid &grid) {
  // The viewport is the part visible without scrolling, so a cell that needs a scroll bar falls
  // outside this rectangle.
  const QRect view = grid.viewport()->rect();
  const QFontMetrics metrics(grid.font());
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) {
      SCOPED_TRACE(grid.TextMatrix(r, c).toStdString());
      const QRect cell = grid.visualRect(grid.model()->index(r, c));
      EXPECT_TRUE(view.contains(cell)) << r << "," << c;
      // Cell texts may carry padding, which is trimmed because only the visible characters have to
      // fit.
      EXPECT_LE(metrics.horizontalAdvance(grid.TextMatrix(r, c).trimmed()), cell.width());
    }
}

TEST_F(HistogramWindowTest, BothGridsShowEveryCellWithoutScrolling) {
  std::vector<double> values;
  std::vector<long> flags;
  QuickStartArsenic(values, flags);
  // A long value in every statistic: the columns widen to it.
  for (double &v : values)
    v *= 1234567.891;
  frmStatisticsHistogram window;
  window.PrepareTheForm(values, flags, "Arsenic", "", "", "");
  ASSERT_TRUE(window.Ok());
  // The grids need a real layout before cell rectangles are measured, so the window is shown,
  // without a modal loop to leave afterwards.
  window.show();
  ExpectEveryCellInView(*window.MSFlexGrid1);
  ExpectEveryCellInView(*window.MSFlexGrid2);
  window.hide();
}

TEST_F(HistogramWindowTest, ManyBinsStandOnAScaleOfConcentration) {
  // Two hundred values of a long tail: more bins than can each carry a label.
  std::vector<double> values;
  // The values run from exp(0) = 1 to exp(9.95), about 20952, which are the ends expected of the
  // scale.
  for (int i = 0; i < 200; ++i)
    values.push_back(std::exp(i * 0.05));
  frmStatisticsHistogram window;
  window.PrepareTheForm(values, std::vector<long>(values.size(), 1), "Lead", "", "", "");
  ASSERT_TRUE(window.Ok());
  // The scale is looked for only if there really are many bins; with few, the bars stand on
  // labelled categories as in the Arsenic test.
  ASSERT_GT(window.Bins().counts.size(), 12u);
  QChart *chart = window.MSChart1->chart();
  QValueAxis *scale = nullptr;
  // The chart may hold more than one horizontal axis, so the visible one is taken; the cast gives
  // null, and the test fails, if that is still a category axis.
  for (QAbstractAxis *axis : chart->axes(Qt::Horizontal))
    if (axis->isVisible())
      scale = qobject_cast<QValueAxis *>(axis);
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->titleText(), "Concentration");
  EXPECT_NEAR(scale->min(), 1, 1e-9);
  EXPECT_NEAR(scale->max(), std::exp(199 * 0.05), 1e-6);
}

TEST_F(HistogramWindowTest, AThousandEqualValuesSaySoAndShowNoWindow) {
  frmStatisticsHistogram window;
  QString shown;
  // The timer fires only if an event loop runs. Should ShowTheForm open a window after all, this
  // notes its name and hides it, so the test fails instead of waiting for ever.
  QTimer::singleShot(0, [&] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      shown = modal->objectName();
      modal->hide();
    }
  });
  window.ShowTheForm(std::vector<double>(1000, 2.5), std::vector<long>(1000, 1), "Zinc", "", "", "");
  EXPECT_FALSE(window.Ok());
  EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{" Maximum value = minimum value so histogram cannot be plotted, exiting histogram."});
}

TEST_F(HistogramWindowTest, EachOutputOfTheStatisticsIsReadBackEqual) {
  const std::string folder = kova::test::MakeScratchFolder("histogram");
  const std::string report = folder + "/tempSite.htm";
  // The report must exist before the window adds to it. The unnamed stream closes at the end of
  // this statement, so the text is on disk by then.
  std::ofstream(report) << "<html>\n";
  std::vector<double> values(20);
  for (size_t i = 0; i < 20; ++i)
    values[i] = static_cast<double>(i + 1);
  frmStatisticsHistogram window;
  window.PrepareTheForm(values, std::vector<long>(20, 1), "Lead <Pb>", "", folder, report);
  ASSERT_TRUE(window.Toolbar1->Button("AddToReport")->isEnabled());
  // This copy of the grid is the reference for the file, clipboard, workbook and PDF comparisons
  // below.
  const TextRows shown = GridTexts(*window.MSFlexGrid1);

  // The answer to the file dialog has to be queued before the click that opens the dialog.
  responder.queueOpenFile(QString::fromStdString(folder + "/stats.csv"));
  window.Toolbar1_ButtonClick("CopyToFloppyTool");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].fileName, "histogram.csv");
  EXPECT_EQ(kova::test::ReadCsvCells(folder + "/stats.csv"), shown);

  window.Toolbar1_ButtonClick("copy");
  std::string clipboard;
  // The clipboard text has a tab between the two columns and a carriage return with line feed
  // after each row, the last one included.
  for (size_t r = 0; r < shown.size(); ++r)
    clipboard += shown[r][0] + "\t" + shown[r][1] + "\r\n";
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), clipboard);

  QString opened;
  // The opener is replaced so that no spreadsheet program starts and the path can be caught. It
  // refers to a local variable, so it is reset right after the click.
  forms::SetUrlOpener([&](const QUrl &url) {
    opened = url.toLocalFile();
    return true;
  });
  responder.queueOpenFile(QString::fromStdString(folder + "/stats.xlsx"));
  window.Toolbar1_ButtonClick("excel");
  forms::SetUrlOpener({});
  ASSERT_EQ(opened.toStdString(), folder + "/stats.xlsx") << "written where the analyst said";
  // The workbook holds the numbers as numbers; read back as texts they are the grid's. Its
  // header cells keep their padding.
  EXPECT_EQ(kova::test::ReadSheetCells(opened.toStdString(), shown.size(), 2), shown);

  window.Toolbar1_ButtonClick("AddToReport");
  const std::string html = kova::test::ReadWholeFile(report);
  EXPECT_NE(html.find("<br><b>Histogram Statistics</b>"), std::string::npos);
  EXPECT_NE(html.find("<td>Standard Deviation</td>"), std::string::npos);
  // For 1 to 20 the sample variance is 20 * 21 / 12 = 35, and its root is 5.9160798; dividing by n
  // instead of n - 1 would give about 5.766.
  EXPECT_NE(html.find("<td>5.9160798</td>"), std::string::npos);
  EXPECT_EQ(responder.promptTexts().back(), "Autodocumentation file updated.");

  // The printed copy is compared only where a PDF reader is installed; elsewhere this part is
  // skipped without failing the test.
  if (kova::test::PdfReaderInstalled()) {
    forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
    // The printer is one shared instance, so the device chosen here would carry over into later
    // tests unless the earlier name is put back.
    const QString previous = printer.DeviceName();
    printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
    printer.SetOutputFileName(QString::fromStdString(folder + "/stats.pdf"));
    window.Toolbar1_ButtonClick("PrintTool");
    printer.SetDeviceName(previous);
    // Only the words and their order are compared, since text read from a PDF does not keep the
    // grid's cells.
    EXPECT_EQ(kova::test::PdfWords(folder + "/stats.pdf").join(" ").toStdString(),
              kova::test::GridWords(shown).join(" ").toStdString());
  }
}

} // namespace
