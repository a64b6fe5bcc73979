// Turns the QuickStart guide's text (Markdown) into the PDF the program ships:
//   quickstart_pdf <guide.md> <guide.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char **argv) {
  // Qt takes the options it knows out of argc and argv here, so the count is tested afterwards:
  // with "-platform offscreen" and two paths, argc goes from 5 to 3.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: quickstart_pdf <guide.md> <guide.pdf>\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "quickstart_pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  QTextDocument guide;
  guide.setMarkdown(QString::fromUtf8(source.readAll()));
  QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
  pdf.setTitle(QStringLiteral("KOVA QuickStart"));
  pdf.setCreator(QStringLiteral("KOVA build"));
  // The page layout is set before printing because print breaks the unpaginated guide into pages
  // by the writer's page size.
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
  guide.print(&pdf);
  // print returns no status, so a missing file is the sign of failure here.
  if (!QFile::exists(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "quickstart_pdf: %s was not written\n", argv[2]);
    return 1;
  }
  return 0;
}
