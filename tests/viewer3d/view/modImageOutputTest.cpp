/*
 * Exercises modImageOutput's two ways out for a picture, a JPEG file and a printed page, on
 * success and on failure. A synthetic picture goes in, and the result is judged from outside: the
 * file is decoded and compared by noise ratio, or its bytes, times, mode and folder are inspected.
 * Failures are provoked for real, by a process-wide file size limit for the JPEG and by a missing
 * folder for the PDF.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"
#include "viewer3d/view/modImageOutput.h"

using namespace oxel;
namespace fs = std::filesystem;

namespace {
// A shaded background with a light block: what a lit 3D scene looks like to an encoder
// that halves the colour resolution.
QImage testPicture(int width, int height) {
  // Red rises with x and green with y; multiplying before dividing keeps the integer steps fine.
  // At width 320 the last column has red 40 + 150 * 319 / 320 = 189.
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setPixelColor(x, y, QColor(40 + 150 * x / width, 60 + 120 * y / height, 140));
  QPainter painter(&picture);
  painter.fillRect(width / 4, height / 4, width / 2, height / 2, QColor(200, 200, 200));
  return picture;
}

// Peak signal-to-noise ratio over all three channels, in dB.
double psnr(const QImage &a, const QImage &b) {
  // The loops follow a's size, so b must be at least as large.
  double squares = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      for (const double d : {p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue()})
        squares += d * d;
    }
  const double mse = squares / (3.0 * a.width() * a.height());
  // Equal pictures would divide by zero, so they score a fixed 99. A mean square error of 6.5
  // gives about 40 dB.
  return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Makes every write past 16 bytes fail (as a full disk does), also for the superuser.
class FileSizeLimit {
public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &mBefore);
    // SIGXFSZ ends the process by default. It is ignored before the limit drops, so that an
    // oversized write returns an error instead.
    mHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = mBefore;
    // Only the soft limit is lowered; the untouched hard limit lets the destructor raise it again
    // without privileges.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &mBefore);
    std::signal(SIGXFSZ, mHandler);
  }

private:
  rlimit mBefore{};
  void (*mHandler)(int) = nullptr;
};
} // namespace

TEST(modImageOutput, JpegHasThePicturesSizeAndPixels) {
  const std::string path = kova::test::MakeScratchFolder("jpeg") + "/view.jpg";
  const QImage picture = testPicture(320, 200);
  EXPECT_EQ(modImageOutput::SavePictureToJPEGFile(picture, path), "");
  const QImage back(QString::fromStdString(path), "JPEG");
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), picture.size());
  // 40 dB allows a typical error of about 2.5 levels out of 255 per channel.
  EXPECT_GT(psnr(picture, back), 40.0);
}

TEST(modImageOutput, ReplacingAFileKeepsItsTimesAndPermissions) {
  const std::string path = kova::test::MakeScratchFolder("jpeg") + "/view.jpg";
  std::ofstream(path) << "old";
  ::chmod(path.c_str(), 0640);
  // A time 30 days back cannot be mistaken for the moment of the save.
  const auto old = fs::last_write_time(path) - std::chrono::hours(24 * 30);
  fs::last_write_time(path, old);
  EXPECT_EQ(modImageOutput::SavePictureToJPEGFile(testPicture(64, 64), path), "");
  EXPECT_EQ(fs::last_write_time(path), old);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0640));
  EXPECT_FALSE(QImage(QString::fromStdString(path), "JPEG").isNull());
}

TEST(modImageOutput, AFailedSaveKeepsTheOldFileAndSaysSo) {
  // The old file was deleted before the new one was written.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  const std::string folder = kova::test::MakeScratchFolder("jpeg");
  const std::string path = folder + "/view.jpg";
  std::ofstream(path) << "old picture";
  std::string error;
  {
    // The inner scope lifts the limit before the checks, since it applies to any file this process
    // writes.
    FileSizeLimit limit;
    error = modImageOutput::SavePictureToJPEGFile(testPicture(200, 200), path);
  }
  EXPECT_EQ(error, "Failed to save the picture to the file: '" + path + "'");
  std::ifstream file(path);
  std::string content;
  std::getline(file, content);
  EXPECT_EQ(content, "old picture");
  // A single entry means that no partial or temporary file stays beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(modImageOutput, PrintedSizeIsNaturalWhenItFitsTheWidthElsePageWide) {
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.ScaleDefault(); // twips
  const double pageWidth = printer.ScaleWidth();
  struct Case {
    int width, height;
    double expectedWidth, expectedHeight;
    bool natural;
  };
  // A pixel counts as 15 twips: 600 * 15 = 9000, and at 1440 twips to the inch that is 6.25 in.
  // The last case is too wide, so it takes the page width and keeps its 2:1 shape.
  const Case cases[] = {
      {600, 400, 9000, 6000, true},   // 6.25 in wide
      {600, 4000, 9000, 60000, true}, // taller than the page: only the width counts
      {2000, 1000, std::round(pageWidth), std::round(pageWidth / 2), false},
  };
  // Guards the last case: 2000 px need 30000 twips, which must exceed the page width for the
  // picture to be scaled down.
  ASSERT_LT(pageWidth, 2000 * 15);
  for (const Case &c : cases) {
    const auto size = modImageOutput::DestinationSize(c.width, c.height, printer);
    EXPECT_EQ(size.width, c.expectedWidth) << c.width;
    EXPECT_EQ(size.height, c.expectedHeight) << c.width;
    EXPECT_EQ(size.natural, c.natural) << c.width;
  }
  printer.SetScaleMode(forms::vbInches);
  // The size follows the printer's current scale unit and is rounded in it, so 6.25 in becomes 6.
  EXPECT_EQ(modImageOutput::DestinationSize(600, 400, printer).width, std::round(6.25));
}

TEST(modImageOutput, PrintingWritesThePictureToThePdfPrinter) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  const std::string pdf = kova::test::MakeScratchFolder("print") + "/view.pdf";
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(QString::fromStdString(pdf));
  std::string message;
  ASSERT_TRUE(modImageOutput::PrintImageToFitPage(testPicture(600, 400), printer, message)) << message;
  QFile file(QString::fromStdString(pdf));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/Width 600")) << "the picture is placed as a 600 px image";
  EXPECT_TRUE(bytes.contains("/Height 400"));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(modImageOutput, AFailedPrintIsReportedOnce) {
  // Every error from the page start to the end of the job was ignored: a failed print
  // looked printed.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  // The folder "none" is never created, so the PDF cannot be opened for writing.
  printer.SetOutputFileName(
      QString::fromStdString(kova::test::MakeScratchFolder("print") + "/none/view.pdf"));
  std::string message;
  EXPECT_FALSE(modImageOutput::PrintImageToFitPage(testPicture(600, 400), printer, message));
  // rfind from position 0 matches only at the start, which leaves the rest of the message free.
  EXPECT_EQ(message.rfind("The picture could not be printed", 0), 0u);
  EXPECT_EQ(responder.promptTexts().size(), 1);
  // The job must not stay open after the failure.
  EXPECT_FALSE(printer.Printing());
}
