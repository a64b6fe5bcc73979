#include "risklib/ui/ecological/frmEcoHistogramChart.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QRegularExpression>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <fstream>
#include <iterator>
#include <map>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using kova::test::ModalScript;

std::string Text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bars along one row of the picture: runs of the most frequent colour that is neither
// white nor grey (the series' colour).
int BarsAlongRow(const QImage &picture, int y) {
  std::map<QRgb, int> counts;
  for (int yy = 0; yy < picture.height(); ++yy)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, yy);
      if (c.saturation() > 60)
        ++counts[c.rgb()];
    }
  QRgb series = 0;
  int most = 0;
  for (const auto &[rgb, n] : counts)
    if (n > most) {
      most = n;
      series = rgb;
    }
  int runs = 0;
  bool inside = false;
  for (int x = 0; x < picture.width(); ++x) {
    const bool here = picture.pixel(x, y) == series;
    runs += here && !inside;
    inside = here;
  }
  return runs;
}

class HistogramChartTest : public ::testing::Test {
protected:
  void Fill(long medium, const std::vector<std::string> &names, const std::vector<double> &values) {
    chart.Title = "Surface Water Benchmarks for Copper";
    chart.YAxisText = "mg/L";
    chart.MediaType = medium;
    chart.BenchmarkNames = names;
    chart.BenchmarkValues = values;
  }
  frmEcoHistogramChart chart;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ModalScript script;
  std::string folder = kova::test::MakeScratchFolder("eco-histogram") + "/";
};

TEST_F(HistogramChartTest, InputThatCannotBeDrawnIsRefusedWithoutAWindow) {
  script.On("frmEcoHistogramChart", [](QWidget &w) {
    ADD_FAILURE() << "no window for refused input";
    w.hide();
  });
  Fill(1, {"", "a", "b", "c", "d", "e"}, {0, 1, 2, 3, 4});
  chart.SetupHistogram(folder, folder + "report.htm");
  Fill(1, {""}, {0});
  chart.SetupHistogram(folder, folder + "report.htm");
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"Inconsistent number of values and labels.", "No benchmarks available to plot."}));
}

TEST_F(HistogramChartTest, FootnoteNamesTheConditionsOfTheMedium) {
  chart.MediaType = 1;
  EXPECT_EQ(chart.Footnote(), "Water Type = Total, Hardness = 100 mg/L CaCO3, pH = 7.8");
  chart.MediaType = 4;
  EXPECT_EQ(chart.Footnote(), "Organic Carbon = 0.01");
  chart.MediaType = 2;
  EXPECT_EQ(chart.Footnote(), "");
}

TEST_F(HistogramChartTest, TwoAdditionsToTheReportKeepTwoPicturesOfNBars) {
  const std::string report = folder + "report.htm";
  QFile(QString::fromStdString(report)).open(QIODevice::WriteOnly);
  Fill(1, {"", "NAWQC- Acute", "NAWQC- Chronic", "EC20 Daphnids"}, {0, 0.013, 0.009, 0.004});
  script.On("frmEcoHistogramChart", [](QWidget &w) {
    auto &c = dynamic_cast<frmEcoHistogramChart &>(w);
    EXPECT_TRUE(c.Toolbar1->Button("AddToReport")->isEnabled());
    EXPECT_EQ(c.MSFlexGrid1->Rows(), 4);
    EXPECT_EQ(c.MSFlexGrid1->TextMatrix(0, 0), "Benchmark");
    EXPECT_EQ(c.MSFlexGrid1->TextMatrix(0, 1), "Value");
    EXPECT_EQ(c.MSFlexGrid1->TextMatrix(2, 1), "0.009");
    c.AddToReport();
    c.AddToReport();
    c.hide();
  });
  chart.SetupHistogram(folder, report);
  ASSERT_EQ(script.handled.size(), 1);
  const std::string html = Text(report);
  EXPECT_NE(html.find("<b>Surface Water Benchmarks for Copper Values</b>"), std::string::npos) << html;
  const QRegularExpression image("<img src = \"(hist[^\"]+\\.bmp)\">");
  QStringList pictures;
  for (auto m = image.globalMatch(QString::fromStdString(html)); m.hasNext();)
    pictures << m.next().captured(1);
  ASSERT_EQ(pictures.size(), 2) << html;
  EXPECT_NE(pictures[0], pictures[1]) << "the second picture does not overwrite the first";
  for (const QString &name : pictures) {
    const QImage picture(QString::fromStdString(folder) + name);
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    // A row just above the category axis crosses every bar.
    int bars = 0;
    for (int y = picture.height() / 2; y < picture.height() && bars < 3; ++y)
      bars = std::max(bars, BarsAlongRow(picture, y));
    EXPECT_EQ(bars, 3) << name.toStdString();
  }
}

TEST_F(HistogramChartTest, AddToReportNeedsTheReportFileAsWellAsItsFolder) {
  Fill(2, {"", "Eco-SSL Plants"}, {0, 70});
  bool enabled = true;
  script.On("frmEcoHistogramChart", [&](QWidget &w) {
    enabled = dynamic_cast<frmEcoHistogramChart &>(w).Toolbar1->Button("AddToReport")->isEnabled();
    w.hide();
  });
  chart.SetupHistogram(folder, "");
  EXPECT_FALSE(enabled);
}

TEST_F(HistogramChartTest, ALogarithmicScaleLeavesOutValuesOfZeroOrBelowAndSaysHowMany) {
  Fill(2, {"", "Eco-SSL Plants", "Dutch Target", "Tolvan R4"}, {0, 70, 0, -1});
  QString shown;
  script.On("frmEcoHistogramChart", [&](QWidget &w) {
    auto &c = dynamic_cast<frmEcoHistogramChart &>(w);
    c.cmbScale->setCurrentText("Log(10)");
    EXPECT_FALSE(c.Picture().isNull());
    for (QGraphicsItem *item : c.MSChart1->chart()->childItems())
      if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
        shown += text->text() + "|";
    c.hide();
  });
  chart.SetupHistogram(folder, "");
  EXPECT_TRUE(shown.contains("2 values of 0 or below not shown on the logarithmic scale."))
      << shown.toStdString();
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
