// The control's picture going out as the tool bar sends it: to the clipboard, to a JPEG
// file and to the printer (the PDF printer here, read back with poppler), always the full
// picture with its titles; the overview picture and the axes' numbers picked on and off.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>

#include <cmath>

#include "platform/forms/AppPaths.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/support/TestHome.h"
#include "tests/viewer3d/control/ControlHostTestSupport.h"
#include "viewer3d/grid/CDataPoint.h"
#include "viewer3d/scene/clsAxesForCube.h"
#include "viewer3d/scene/clsaxis.h"

using namespace oxel;
using namespace oxel::controltest;

namespace {

// Peak signal to noise ratio of two pictures of one size, in decibels.
double psnr(const QImage &a, const QImage &b) {
  double squares = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      for (int d : {p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue()})
        squares += double(d) * d;
    }
  const double mse = squares / (3.0 * a.width() * a.height());
  return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// The bright pixels where the main title lies (white on the black background).
int titlePixels(const QImage &picture, const QRect &title) {
  int count = 0;
  for (int y = title.top(); y <= title.bottom(); ++y)
    for (int x = title.left(); x <= title.right(); ++x)
      count += picture.valid(x, y) && picture.pixelColor(x, y).lightness() > 160;
  return count;
}

// Where a printed picture lies on its page: the dark pixels of its black background.
QRect printedPicture(const QImage &page) {
  QRect printed;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixelColor(x, y).lightness() < 40)
        printed |= QRect(x, y, 1, 1);
  return printed;
}

struct OutputHost : Host {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  OutputHost() {
    showBlocksUnlit();
    control->setMaintitle("Arsenic Estimates");
  }
  // The tool bar's save command, the analyst naming the file.
  void saveAs(const QString &path) {
    forms::FileDialogAnswer answer;
    answer.accepted = true;
    answer.fileName = path;
    responder.queueDialog(answer);
    control->saveImageToFile();
  }
  // The tool bar's print command, the analyst accepting the print dialog.
  void print() {
    forms::FileDialogAnswer answer;
    answer.accepted = true;
    responder.queueDialog(answer);
    control->printImage();
  }
};

// Prints the picture through the tool bar into the PDF printer's file and finds it on the
// page (read at 72 dpi): at the top left of the printable area at its natural size (a pixel
// is 15 twips, 1/96 inch: three quarters of its screen size), blocks and all.
QRect printAndFind(OutputHost &host, const QString &pdf, QImage &page) {
  forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(pdf);
  host.print();
  page = pdfpage::Render(pdf, 72);
  const QRect printed = printedPicture(page);
  const QSize box = host.box()->size();
  EXPECT_NEAR(printed.width(), box.width() * 0.75, 2);
  EXPECT_NEAR(printed.height(), box.height() * 0.75, 2);
  EXPECT_LT(printed.left(), 30) << "at the top left of the printable area";
  EXPECT_LT(printed.top(), 30);
  EXPECT_GT(redPixels(page.copy(printed)), 30) << "the blocks are on the page";
  return printed;
}

} // namespace

TEST(Oxel3DOutput, CopyPutsTheWholePictureWithItsTitleOnTheClipboard) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  forms::Clipboard::Clear();
  host.control->copyImageToClipboard();
  const QImage copied = forms::Clipboard::GetImage();
  const QImage shown = host.control->currentPicture();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), host.control->outputPicture().size());
  EXPECT_GT(psnr(copied.copy(QRect(QPoint(0, 0), shown.size())).convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32)),
            40);
  EXPECT_GT(redPixels(copied), 100);
  EXPECT_GT(titlePixels(copied, host.control->mainTitleLabel()->geometry()), 20);
}

TEST(Oxel3DOutput, SaveWritesTheFileChosenAsAJpegOfThePicture) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  const QString path = QString::fromStdString(kova::test::MakeScratchFolder("jpeg") + "/picture.jpg");
  host.saveAs(path);
  const auto dialogs = host.responder.dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, forms::FileDialogRequest::Kind::Save);
  EXPECT_EQ(dialogs[0].dialogTitle, "Save Image to File");
  EXPECT_EQ(dialogs[0].filter, "JPEG Image files (*.jpg)|*.jpg");
  EXPECT_EQ(dialogs[0].initDir, forms::AppPaths::programFolder());
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage written = reader.read();
  const QImage shown = host.control->currentPicture().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(written.size(), host.control->outputPicture().size());
  EXPECT_GT(
      psnr(written.copy(QRect(QPoint(0, 0), shown.size())).convertToFormat(QImage::Format_RGB32), shown), 30);
  EXPECT_GT(titlePixels(written, host.control->mainTitleLabel()->geometry()), 20);

  // A cancelled dialog writes nothing.
  QFile::remove(path);
  host.responder.queueDialogCancel();
  host.control->saveImageToFile();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(host.responder.promptTexts().isEmpty());
}

TEST(Oxel3DOutput, PrintingPutsThePictureAndItsTitleOnThePdfPage) {
  REQUIRE_GL_WIDGETS();
  if (!pdfpage::Available())
    GTEST_SKIP() << "this build cannot read PDF files back";
  OutputHost host;
  const QString pdf = QString::fromStdString(kova::test::MakeScratchFolder("print") + "/picture.pdf");
  QImage page;
  const QRect printed = printAndFind(host, pdf, page);
  ASSERT_EQ(host.responder.dialogs().size(), 1u);
  EXPECT_EQ(host.responder.dialogs()[0].kind, forms::FileDialogRequest::Kind::Printer);
  const QRect title = host.control->mainTitleLabel()->geometry();
  EXPECT_GT(titlePixels(page, QRect(printed.topLeft() + title.topLeft() * 3 / 4, title.size() * 3 / 4)), 5);
  EXPECT_TRUE(host.responder.promptTexts().isEmpty()) << host.responder.promptTexts().join("|").toStdString();

  // A cancelled dialog prints nothing.
  QFile::remove(pdf);
  host.responder.queueDialogCancel();
  host.control->printImage();
  EXPECT_FALSE(QFile::exists(pdf));
}

// The colour legend shown beside the picture goes out with it, where it stands beside it:
// the JPEG file holds the legend box's drawing to the right of the picture, and so do the
// clipboard's picture and the printed page; without the legend box (the options frame
// hidden) the picture goes out alone.
TEST(Oxel3DOutput, ThePictureGoesOutWithTheLegendShownBesideIt) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  // The viewer's own continuous legend, drawn in the legend box, with room below the
  // options frame.
  host.window.resize(600, 700);
  waitFor([&] { return host.control->height() == 700; });
  host.control->setLegendTypeToDefault();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  auto *legendBox = dynamic_cast<forms::PictureBox *>(host.control->pbxLegend());
  ASSERT_NE(legendBox, nullptr);
  ASSERT_TRUE(legendBox->isVisible()) << "the options frame and the legend under it are shown";
  const QImage legend = legendBox->Image().convertToFormat(QImage::Format_RGB32);
  const QPoint at = legendBox->geometry().topLeft() - host.box()->geometry().topLeft();
  ASSERT_EQ(at.x(), host.box()->width()) << "the legend stands to the right of the picture";
  // The legend's drawing is more than its background.
  int drawn = 0;
  for (int y = 0; y < legend.height(); ++y)
    for (int x = 0; x < legend.width(); ++x)
      drawn += legend.pixel(x, y) != legend.pixel(0, 0);
  ASSERT_GT(drawn, 200);

  const QString path = QString::fromStdString(kova::test::MakeScratchFolder("jpeglegend") + "/picture.jpg");
  host.saveAs(path);
  const QImage written = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(written.width(), host.box()->width() + legendBox->width());
  ASSERT_GE(written.height(), host.box()->height());
  EXPECT_GT(psnr(written.copy(QRect(at, legend.size())), legend), 30);
  EXPECT_GT(psnr(written.copy(host.box()->rect()),
                 host.control->currentPicture().convertToFormat(QImage::Format_RGB32)),
            30);

  forms::Clipboard::Clear();
  host.control->copyImageToClipboard();
  const QImage copied = forms::Clipboard::GetImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copied.size(), written.size());
  EXPECT_GT(psnr(copied.copy(QRect(at, legend.size())), legend), 40);

  host.control->setAllowShowBasicOptionsFrame(false);
  EXPECT_EQ(host.control->outputPicture().size(), host.box()->size());
}

// A 2D map printed before, in its site coordinates and clipped to its frame, leaves the
// printer as the page has it: the 3D picture lands at the top left of its own page.
TEST(Oxel3DOutput, ThePicturePrintedAfterAMapLiesOnItsPage) {
  REQUIRE_GL_WIDGETS();
  if (!pdfpage::Available())
    GTEST_SKIP() << "this build cannot read PDF files back";
  OutputHost host;
  forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
  const std::string folder = kova::test::MakeScratchFolder("printafter");
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(QString::fromStdString(folder + "/map.pdf"));
  printer.Scale(512000, 4201300, 513000, 4200000);
  printer.SetClip(512050, 4201250, 512950, 4200050);
  printer.Line(512000, 4200000, 513000, 4201300, 0xFF0000);
  printer.EndDoc();
  QImage page;
  printAndFind(host, QString::fromStdString(folder + "/picture.pdf"), page);
}

TEST(Oxel3DOutput, TheOverviewPictureShowsTheSceneFromOutsideInTheTopLeftCorner) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  EXPECT_FALSE(host.control->bViewofViewVisible()) << "hidden when the control is made";
  host.control->setViewofViewVisible(true);
  ASSERT_TRUE(host.control->bViewofViewVisible());
  auto *overview = host.box()->findChild<CDrawBox *>("pbxYouAreHere");
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->geometry(),
            QRect(0, 0, int(host.control->width() / 3.5), int(host.control->height() / 3.5)));
  waitFor([overview] { return overview->isValid(); });
  overview->repaintNow(true);
  const QImage small = overview->outputPicture();
  ASSERT_FALSE(small.isNull());
  // Its background is the contrast of the main picture's black; the blocks show in it.
  EXPECT_EQ(small.pixelColor(1, 1), QColor(255, 255, 255));
  EXPECT_GT(redPixels(small), 50);
  host.control->setViewofViewVisible(false);
  EXPECT_FALSE(overview->isVisible());
}

TEST(Oxel3DOutput, ARightClickOnAnAxisWithNumbersHidesThemAndASecondShowsThemAgain) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  CView3D &view = host.control->view();
  clsAxesForCube &axes = view.clsAxesforCube();
  // Find a point on an axis that shows its numbers: pick along the picture's edges of the
  // blocks until the axis pick answers.
  const QImage picture = host.control->currentPicture();
  std::optional<QPointF> onAxis;
  for (int y = 0; y < picture.height() && !onAxis; y += 3)
    for (int x = 0; x < picture.width() && !onAxis; x += 3)
      if (picture.pixelColor(x, y).lightness() > 200 && y > picture.height() / 4 &&
          host.control->SeeIfAxisPicked(x, y))
        onAxis = QPointF(x, y);
  ASSERT_TRUE(onAxis) << "no axis under any white pixel";
  // The first pick switched that axis's numbers; count the axes showing numbers now and
  // after a second pick at the same place.
  const auto shown = [&axes] {
    int count = 0;
    for (int d = 1; d <= 3; ++d)
      for (int e = 1; e <= 4; ++e)
        count += axes.getAxis(d, e).bDrawNumbers();
    return count;
  };
  const int afterFirst = shown();
  EXPECT_FALSE(axes.bShowClosestAxesOnly()) << "the closest-axes-only mode is left";
  EXPECT_TRUE(host.control->SeeIfAxisPicked(onAxis->x(), onAxis->y()));
  EXPECT_EQ(std::abs(shown() - afterFirst), 1) << "the second pick switches the same axis back";
  EXPECT_FALSE(host.control->SeeIfAxisPicked(2, 2)) << "empty space is no axis";
}

// The pick of an axis draws no blocks: where a block lies between the eye and an axis, a
// right click names the block and leaves every axis as it was; an axis drawn over the
// blocks is still picked.
TEST(Oxel3DOutput, ARightClickOnABlockInFrontOfAnAxisNamesTheBlockAndLeavesTheAxis) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  // Opaque: a block's colour under the pointer means no axis is drawn in front of it there.
  host.control->view().setAlpha_for_Transparency(1.0);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  const QImage picture = host.control->currentPicture();
  clsAxesForCube &axes = host.control->view().clsAxesforCube();
  const auto numbersShown = [&axes] {
    std::vector<bool> shown;
    for (int d = 1; d <= 3; ++d)
      for (int e = 1; e <= 4; ++e)
        shown.push_back(axes.getAxis(d, e).bDrawNumbers());
    return shown;
  };
  const auto isWhite = [](const QColor &c) { return c.lightness() > 200; };
  // Only blocks, and no edge of theirs, within the pick's square around a pixel and a little more.
  const auto onlyBlocksAround = [&picture](int x, int y) {
    for (int dy = -8; dy <= 8; ++dy)
      for (int dx = -8; dx <= 8; ++dx)
        if (!picture.valid(x + dx, y + dy) || !isRed(picture.pixelColor(x + dx, y + dy)))
          return false;
    return true;
  };
  const std::vector<bool> before = numbersShown();
  int blocks = 0;
  for (int y = 0; y < picture.height(); y += 5)
    for (int x = 0; x < picture.width(); x += 5) {
      if (!onlyBlocksAround(x, y))
        continue;
      ++blocks;
      clickAt(host.box(), QPoint(x, y), Qt::RightButton);
      ASSERT_TRUE(host.control->pickedText().startsWith("Block (")) << x << "," << y;
      ASSERT_EQ(numbersShown(), before) << "an axis behind the block at " << x << "," << y;
    }
  EXPECT_GT(blocks, 100);
  // White inside the blocks' red is an axis drawn in front of them.
  bool frontAxisPicked = false;
  for (int y = 0; y < picture.height() && !frontAxisPicked; ++y)
    for (int x = 6; x + 6 < picture.width() && !frontAxisPicked; ++x)
      if (isWhite(picture.pixelColor(x, y)) && isRed(picture.pixelColor(x - 6, y)) &&
          isRed(picture.pixelColor(x + 6, y)))
        frontAxisPicked = host.control->SeeIfAxisPicked(x, y);
  EXPECT_TRUE(frontAxisPicked);
  EXPECT_NE(numbersShown(), before);
}

// The pick's square reaches a few pixels beyond the pointer. A right click on a block two or
// three pixels beside an axis drawn along the blocks names the block and leaves every axis as
// it was; the same few pixels beside an axis on the background still pick the axis.
TEST(Oxel3DOutput, ARightClickOnABlockBesideAnAxisNamesTheBlock) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  host.control->view().setAlpha_for_Transparency(1.0);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  const QImage picture = host.control->currentPicture();
  clsAxesForCube &axes = host.control->view().clsAxesforCube();
  const auto numbersShown = [&axes] {
    std::vector<bool> shown;
    for (int d = 1; d <= 3; ++d)
      for (int e = 1; e <= 4; ++e)
        shown.push_back(axes.getAxis(d, e).bDrawNumbers());
    return shown;
  };
  const auto isWhite = [](const QColor &c) { return c.lightness() > 200; };
  const auto isBlack = [](const QColor &c) { return c.lightness() < 40; };
  const auto colourAt = [&picture](int x, int y) {
    return picture.valid(x, y) ? picture.pixelColor(x, y) : QColor(Qt::gray);
  };
  // How far (in whole pixels, either way) the nearest pixel of a colour lies; 99 beyond `reach`.
  const auto distanceTo = [&](int x, int y, int reach, const auto &colour) {
    for (int d = 0; d <= reach; ++d)
      for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
          if ((std::abs(dx) == d || std::abs(dy) == d) && colour(colourAt(x + dx, y + dy)))
            return d;
    return 99;
  };
  const std::vector<bool> before = numbersShown();
  int besideOnBlocks = 0;
  for (int y = picture.height() / 4; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      // A block's red, an axis two or three pixels away and nothing else but red and the
      // axis's white within the pick's square.
      const int axis = distanceTo(x, y, 3, isWhite);
      if (!isRed(colourAt(x, y)) || axis < 2 || axis > 3)
        continue;
      bool onlyBlockAndAxis = true;
      for (int dy = -6; dy <= 6 && onlyBlockAndAxis; ++dy)
        for (int dx = -6; dx <= 6 && onlyBlockAndAxis; ++dx)
          onlyBlockAndAxis = isRed(colourAt(x + dx, y + dy)) || isWhite(colourAt(x + dx, y + dy));
      if (!onlyBlockAndAxis || (x + y) % 7 != 0)
        continue;
      ++besideOnBlocks;
      clickAt(host.box(), QPoint(x, y), Qt::RightButton);
      ASSERT_TRUE(host.control->pickedText().startsWith("Block (")) << x << "," << y;
      ASSERT_EQ(numbersShown(), before) << "the axis beside the block at " << x << "," << y;
    }
  EXPECT_GT(besideOnBlocks, 10);

  // On the background three pixels from an axis, with no block within the pick's square.
  bool besideOnBackground = false;
  for (int y = picture.height() / 4; y < picture.height() && !besideOnBackground; ++y)
    for (int x = 0; x < picture.width() && !besideOnBackground; ++x)
      if (isBlack(colourAt(x, y)) && distanceTo(x, y, 3, isWhite) == 3 && distanceTo(x, y, 8, isRed) == 99)
        besideOnBackground = host.control->SeeIfAxisPicked(x, y);
  EXPECT_TRUE(besideOnBackground);
  EXPECT_NE(numbersShown(), before);
}

TEST(Oxel3DOutput, TranslucentBlocksOnAWhiteBackgroundGoOutInTheColoursShown) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  // Blocks a little translucent leave an alpha below one in the frame; over white their
  // colour is brighter than that alpha, which read as premultiplied colours gave garbage.
  host.control->view().setAlpha_for_Transparency(0.8);
  host.control->applyBackgroundColor(0xFFFFFF, true);
  const QImage out = host.control->currentPicture();
  EXPECT_EQ(out.pixelColor(1, 1), QColor(255, 255, 255));
  const int pinkish = countPixels(out, [](const QColor &c) {
    return c.red() > 240 && c.green() > 20 && c.green() < 90 && c.blue() > 20 && c.blue() < 90;
  });
  EXPECT_GT(pinkish, 100) << "red at 0.8 over white is (255, 51, 51)";
}

TEST(Oxel3DOutput, ARightPressOnASampleTellsTheHostOnceAndEmptySpaceTellsNothing) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  // Only the sample is drawn: no blocks, nothing else coloured.
  host.control->setBlocksAndIsosurfaceEnabled(false, false);
  host.control->deletePointGroups();
  AddPointOptions named;
  named.pointName = "MW-7";
  host.control->addPoint(5, 5, 1.5, 9.0, named);
  std::vector<std::shared_ptr<CDataPoint>> told;
  host.control->dataPointPicked = [&told](const std::shared_ptr<CDataPoint> &point) {
    told.push_back(point);
  };
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  const QImage picture = host.control->currentPicture();
  const std::optional<QPoint> sample = firstRedPixel(picture);
  ASSERT_TRUE(sample) << "the red sample is drawn";
  const auto press = [&host](QPoint at, Qt::MouseButton button) { clickAt(host.box(), at, button); };
  press(*sample + QPoint(1, 1), Qt::RightButton);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0]->pointName(), "MW-7");
  EXPECT_DOUBLE_EQ(told[0]->dValue(), 9.0);
  EXPECT_TRUE(host.control->pickedText().contains("MW-7"));
  press(QPoint(3, picture.height() - 3), Qt::RightButton);
  EXPECT_EQ(told.size(), 1u) << "nothing under the pointer: nothing told";
  press(*sample + QPoint(1, 1), Qt::LeftButton);
  EXPECT_EQ(told.size(), 1u) << "the left button only turns the scene";
}

// The program hands over depths (the grid's levels as depths, each sample at minus its
// depth): the tip of a sample at depth 2 says 2, as the depth axis and the data do.
TEST(Oxel3DOutput, ASamplesTipGivesItsDepthAsTheDepthAxisShowsIt) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  host.control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, true);
  host.control->setBlocksAndIsosurfaceEnabled(false, false);
  host.control->deletePointGroups();
  AddPointOptions named;
  named.pointName = "MW-7";
  host.control->addPoint(5, 5, -2, 9.0, named);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  const std::optional<QPoint> sample = firstRedPixel(host.control->currentPicture());
  ASSERT_TRUE(sample) << "the red sample is drawn";
  host.control->SeeIfDataPointPicked(sample->x() + 1, sample->y() + 1);
  EXPECT_TRUE(host.control->pickedText().contains("(x,y,z): (5,5,2)"))
      << host.control->pickedText().toStdString();
}

TEST(Oxel3DOutput, ASavedViewGivesBackTheSamePicture) {
  REQUIRE_GL_WIDGETS();
  OutputHost host;
  CView3D &view = host.control->view();
  view.Rotation().setXAngle_Degrees(30);
  view.Rotation().setZAngle_Degrees(-40);
  view.Scaling().Z().setValue(2);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  const QImage turned = host.control->currentPicture();
  const std::string path = kova::test::MakeScratchFolder("views") + "/turned.oxv";
  std::string message;
  ASSERT_TRUE(host.control->saveViewToFile(path, "", message)) << message;
  host.control->UpdateViewToDefault();
  const QImage reset = host.control->currentPicture();
  ASSERT_LT(psnr(reset, turned), 25) << "the default view is another picture";
  host.control->loadViewFromFile(path);
  EXPECT_EQ(host.control->currentPicture(), turned);
}
