/*
 * Reads page 1 of a PDF back through Poppler, as pixels or as text, when KOVA_HAVE_POPPLER is
 * defined. Render and Text each open the file anew and give an empty result when that fails.
 * Without the define they are stubs with the same empty results, so only Available tells a missing
 * reader from an unreadable file.
 */
#include "tests/main/plot/PdfPageTestSupport.h"

#ifdef KOVA_HAVE_POPPLER
#include <GlobalParams.h>
#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <TextOutputDev.h>
#include <goo/GooString.h>
#include <memory>
#include <splash/SplashBitmap.h>
#endif

namespace pdfpage {

#ifdef KOVA_HAVE_POPPLER

namespace {

std::unique_ptr<PDFDoc> Open(const QString &path) {
  // Poppler reads its settings from this global, so it has to exist before a document is opened.
  if (!globalParams)
    globalParams = std::make_unique<GlobalParams>();
  auto doc = std::make_unique<PDFDoc>(std::make_unique<GooString>(path.toStdString()));
  return doc->isOk() && doc->getNumPages() >= 1 ? std::move(doc) : nullptr;
}

} // namespace

bool Available() {
  return true;
}

QImage Render(const QString &path, double dpi) {
  auto doc = Open(path);
  if (!doc)
    return {};
  SplashColor paper = {255, 255, 255};
  SplashOutputDev out(splashModeRGB8, 4, false, paper);
  out.startDoc(doc.get());
  doc->displayPage(&out, 1, dpi, dpi, 0, false, true, false);
  SplashBitmap *bitmap = out.getBitmap();
  QImage image(bitmap->getWidth(), bitmap->getHeight(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap->getHeight(); ++y) {
    // Rows are padded to 4 bytes, the second argument of out: 5 pixels take 15 bytes but the next
    // row starts at 16.
    const unsigned char *row = bitmap->getDataPtr() + y * bitmap->getRowSize();
    for (int x = 0; x < bitmap->getWidth(); ++x)
      image.setPixel(x, y, qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
  }
  return image;
}

QString Text(const QString &path) {
  auto doc = Open(path);
  if (!doc)
    return {};
  TextOutputDev out(nullptr, true, 0, false, false);
  doc->displayPage(&out, 1, 72, 72, 0, false, true, false);
  TextPage *page = out.takeText();
  std::unique_ptr<GooString> text(page->getText(-1e6, -1e6, 1e6, 1e6, eolUnix));
  // takeText handed over a reference, which is given back here.
  page->decRefCnt();
  return QString::fromStdString(text->toStr());
}

#else

bool Available() {
  return false;
}
QImage Render(const QString &, double) {
  return {};
}
QString Text(const QString &) {
  return {};
}

#endif

} // namespace pdfpage
