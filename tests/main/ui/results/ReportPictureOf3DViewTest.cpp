// The report's "Picture" item documents the view the analyst sees: with the 3D viewer shown in
// the plot window, the picture file written into the report is the viewer's frame.
#include <QImage>
#include <QWidget>
#include <filesystem>

#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/ui/plot/PlotWindowReportPicture.h"
#include "main/ui/plot/frmMap.h"
#include "tests/main/ui/results/ReportsUiTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

using namespace reportsuitest;

namespace {

// A stand-in for the 3D viewer's widget: one plain colour.
class FakeViewer : public QWidget {
public:
  // The filled background makes a picture of the widget one even colour. Its width of 160 differs
  // from the canvas's 200, which is how the test tells the two files apart.
  FakeViewer(QWidget *parent, Qt::GlobalColor colour) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    resize(160, 120);
  }
};

// JPEG does not keep colours exactly, so each channel may be off by up to 39: a pixel of (10, 240,
// 5) still passes for pure green (0, 255, 0).
bool IsAbout(QRgb pixel, QColor expected) {
  const QColor c(pixel);
  return std::abs(c.red() - expected.red()) < 40 && std::abs(c.green() - expected.green()) < 40 &&
         std::abs(c.blue() - expected.blue()) < 40;
}

TEST(ReportPictureOf3DView, ThePictureFileIsTheShownViewersFrameElseTheCanvas) {
  const auto folder = ScratchFolder();
  const auto report = MakeReport(folder, "Site", "<html><body>\r\n");
  kova::test::FakeAnalystPrompts prompts;
  frmMap window;
  window.resize(400, 300);
  window.GraphicsPictureBox->resize(200, 100);
  window.GraphicsPictureBox->SetPicture(QImage());
  window.GraphicsPictureBox->Cls();
  FakeViewer viewer(&window, Qt::green);
  // The window gets a plain pointer to a local object. It is cleared at the end, before the viewer
  // goes out of scope ahead of the window.
  window.Oxel3D1 = &viewer;
  PlotWindowReportPicture picture(window);

  // The test never shows the window itself, and isVisible() is false for the children of a window
  // that is not shown. The choice of picture therefore has to follow which of the two children is
  // hidden.
  viewer.show();
  window.GraphicsPictureBox->hide();
  ASSERT_TRUE(modAutoDocumentationHTML::DocumentPicture(picture, *report))
      << ::testing::PrintToString(prompts.told);
  viewer.hide();
  window.GraphicsPictureBox->show();
  ASSERT_TRUE(modAutoDocumentationHTML::DocumentPicture(picture, *report))
      << ::testing::PrintToString(prompts.told);

  std::vector<QImage> written;
  // The folder also holds the report's own files, so only the pictures are gathered.
  for (const auto &entry : std::filesystem::directory_iterator(folder / "Site"))
    if (entry.path().extension() == ".jpg")
      written.emplace_back(QString::fromStdString(entry.path().string()));
  ASSERT_EQ(written.size(), 2u);
  // A directory is listed in no particular order; sorted by width, the viewer's frame comes first.
  std::sort(written.begin(), written.end(),
            [](const QImage &a, const QImage &b) { return a.width() < b.width(); });
  EXPECT_EQ(written[0].size(), QSize(160, 120));
  EXPECT_TRUE(IsAbout(written[0].pixel(80, 60), Qt::green)) << "the 3D viewer's frame";
  EXPECT_EQ(written[1].size(), window.GraphicsPictureBox->Image().size());
  EXPECT_TRUE(IsAbout(written[1].pixel(10, 10), QColor(window.GraphicsPictureBox->Image().pixel(10, 10))))
      << "the canvas's drawing";
  window.Oxel3D1 = nullptr;
  std::filesystem::remove_all(folder);
}

} // namespace
