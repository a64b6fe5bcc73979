#include "main/plot/clsSpatialMapper.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/PrinterCanvas.h"
#include "tests/main/plot/MapRenderTestSupport.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/support/TestHome.h"
#include "viewer3d/view/modImageOutput.h"

namespace {

// Pixels of exactly one colour on a rendered page.
int CountColour(const QImage &page, long colour) {
  const QRgb wanted = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                           static_cast<int>((colour >> 16) & 0xFF));
  int count = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      count += page.pixel(x, y) == wanted;
  return count;
}

class PrintedMapTest : public ::testing::Test, protected MapRenderFixture {
protected:
  PrintedMapTest() {
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().count = 3;
    printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
    printer.SetOutputFileName(file);
    map.PictureBox = &printer;
    map.ColorLegendPictureBox = &printer;
    map.PictureContent = 8;
    map.XAxisTitle = "Easting";
    map.YAxisTitle = "N";
  }
  // Two blocks side by side, one low and one high, over the given vertical span.
  void TwoBlocks(double bottom, double top) {
    map.setScaleHeight(-(top - bottom) * 1.25);
    map.setScaleWidth(100);
    map.setScaleLeft(0);
    map.setScaletop(top + (top - bottom) * 0.125);
    map.VerticalPlotMinimum = bottom;
    map.VerticalPlotMaximum = top;
    map.SiteBoundary->setNorthingMinimum(bottom);
    map.SiteBoundary->setNorthingMaximum(top);
    SetBlocks(2, 1, 10, bottom, 35, top - bottom);
    map.setBlockValue(1, 10);
    map.setBlockValue(2, 90);
    map.LegendLeft = 92;
    map.LegendWidth = 3;
    map.LegendTop = map.FixedContinuousLegendTop = top;
    map.LegendHeight = map.FixedContinuousLegendHeight = -(top - bottom);
  }
  long LegendColor(double v) { return map.Legend->InterpretColorLegendAsColor(v, 0, 100); }
  // The page of the two blocks' map over the given vertical span, printed at `dpi`.
  QImage PrintedBlockMap(double bottom, double top, int dpi) {
    TwoBlocks(bottom, top);
    EXPECT_TRUE(mapper.DrawBlockMap(map, nullptr));
    printer.EndDoc();
    return pdfpage::Render(file, dpi);
  }
  // The words of the printed page (the map drawn and the document ended).
  QStringList PrintedWords() {
    EXPECT_TRUE(mapper.DrawSiteMap(map, nullptr));
    printer.EndDoc();
    return pdfpage::Text(file).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  }
  // The tick label texts first, first + step, ... of 41 ticks.
  static QStringList Ticks(double first, double step) {
    QStringList ticks;
    for (long i = 0; i <= 40; ++i)
      ticks << QString::number(first + step * static_cast<double>(i), 'g', 10);
    return ticks;
  }

  std::string folder = kova::test::MakeScratchFolder("printedmap");
  QString file = QString::fromStdString(folder) + "/map.pdf";
  forms::PrinterCanvas printer;
  clsSpatialMapper mapper;
};

TEST_F(PrintedMapTest, PrintedBlockMapShowsItsBlocksTitlesAndTickLabels) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  const QImage page = PrintedBlockMap(0, 100, 50);
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(CountColour(page, LegendColor(10)), 1000);
  EXPECT_GT(CountColour(page, LegendColor(90)), 1000);
  const QString text = pdfpage::Text(file);
  for (const char *expected : {"Lead", "Easting", "10", "26", "90"})
    EXPECT_TRUE(text.contains(expected)) << expected << " in " << text.toStdString();
  EXPECT_TRUE(responder.records().empty());
}

// The y title stands as a column of upright letters; an underscore in a column name shows
// as a gap there, not as a bar over the next letter.
TEST_F(PrintedMapTest, AnUnderscoreInTheYTitleIsAGapNotABar) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  TwoBlocks(0, 100);
  map.YAxisTitle = "Y_UTM";
  EXPECT_TRUE(mapper.DrawBlockMap(map, nullptr));
  printer.EndDoc();
  const QString text = pdfpage::Text(file);
  EXPECT_FALSE(text.contains('_')) << text.toStdString();
  QString column;
  for (const QString &line : text.split('\n'))
    if (line.trimmed().size() == 1)
      column += line.trimmed();
  EXPECT_TRUE(column.contains("YUTM")) << column.toStdString();
}

// On a picture too narrow for every tick label along the bottom, labels that would run into
// one another are left out: every number read back is one of the ticks, none run together.
TEST_F(PrintedMapTest, BottomTickLabelsThatWouldOverlapAreLeftOut) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  TwoBlocks(0, 100);
  map.HorizontalPlotMinimum = 1000000;
  map.HorizontalPlotMaximum = 1000040;
  map.setScaleLeft(999990);
  map.setScaleWidth(60);
  map.NumberOfTickMarks = 40;
  map.XAxisFontSize = 14;
  const QStringList ticks = Ticks(1000000, 1);
  int shown = 0;
  for (const QString &word : PrintedWords()) {
    if (!word.startsWith("100") || word.size() < 7)
      continue;
    EXPECT_TRUE(ticks.contains(word)) << word.toStdString();
    ++shown;
  }
  EXPECT_GE(shown, 2);
  EXPECT_LT(shown, 41);
}

// The same up the left axis: labels that would stand on one another are left out.
TEST_F(PrintedMapTest, LeftTickLabelsThatWouldOverlapAreLeftOut) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  TwoBlocks(0, 100);
  map.NumberOfTickMarks = 40;
  map.YAxisFontSize = 40;
  map.XAxisTitle = map.YAxisTitle = map.Maintitle = "";
  const QStringList ticks = Ticks(0, 2.5);
  int shown = 0;
  for (const QString &word : PrintedWords())
    shown += ticks.contains(word);
  EXPECT_GE(shown, 2);
  EXPECT_LT(shown, 30) << "40 tick labels of 40 points cannot stand on one page height";
}

// A map whose vertical span is under one map unit (degrees, kilometres) keeps its blocks
// on the printout: the printer clip is scaled before it is rounded.
TEST_F(PrintedMapTest, SmallVerticalSpanStillPrintsTheBlocks) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  TwoBlocks(45.1, 45.4);
  EXPECT_TRUE(mapper.DrawBlockMapWithoutData(map, nullptr));
  printer.EndDoc();
  const QImage page = pdfpage::Render(file, 50);
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(CountColour(page, LegendColor(10)), 1000);
  EXPECT_GT(CountColour(page, LegendColor(90)), 1000);
}

// On paper nothing else marks the judgmental samples of the shown layer, so they get the
// rings of the shown layer.
TEST_F(PrintedMapTest, PrintedNewSampleMapRingsTheJudgmentalSamples) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  TwoBlocks(0, 100);
  map.setNumberOfNewSamples(1);
  map.setNewDataStructure(1, 1, 50);
  map.setNewDataStructure(1, 2, 50);
  map.setNewDataStructure(1, 4, 2);
  map.RadiusMultiplier = 8;
  map.PictureContent = 13;
  EXPECT_TRUE(mapper.DrawNewSampleMap(map, nullptr, false));
  printer.EndDoc();
  EXPECT_GT(CountColour(pdfpage::Render(file, 50), Rgb(200, 200, 200)), 20);
}

// A block map printed in site coordinates, then the 3D view's picture on the same printer:
// the picture lies at the top left of its page at its natural size (a pixel is 15 twips: at
// 72 dpi, three quarters of a pixel).
TEST_F(PrintedMapTest, TheThreeDPicturePrintedAfterAMapLiesOnItsPage) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  ASSERT_FALSE(PrintedBlockMap(4200000, 4201300, 50).isNull());
  const QString pictureFile = QString::fromStdString(folder) + "/picture.pdf";
  printer.SetOutputFileName(pictureFile);
  QImage picture(200, 120, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 255));
  std::string message;
  ASSERT_TRUE(oxel::modImageOutput::PrintImageToFitPage(picture, printer, message)) << message;
  const QImage page = pdfpage::Render(pictureFile, 72);
  ASSERT_FALSE(page.isNull());
  QRect printed;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (const QColor c = page.pixelColor(x, y); c.blue() > 200 && c.red() < 60 && c.green() < 60)
        printed |= QRect(x, y, 1, 1);
  EXPECT_NEAR(printed.width(), 150, 2);
  EXPECT_NEAR(printed.height(), 90, 2);
  EXPECT_LT(printed.left(), 30);
  EXPECT_LT(printed.top(), 30);
}

// A block drawing that fails gives the printer back its drawing state: what is drawn after
// it is not clipped.
TEST_F(PrintedMapTest, FailedBlockDrawingRestoresThePrinter) {
  TwoBlocks(0, 100);
  map.Legend.reset();
  EXPECT_FALSE(mapper.DrawBlockMapWithoutData(map, nullptr));
  EXPECT_FALSE(printer.HasClip());
  printer.KillDoc();
}

} // namespace
