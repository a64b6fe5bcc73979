// The plot window of the program at 1024 x 700 on a project of the shipped QuickStart samples,
// its data map drawn: whatever road of resizes the main window takes and back to its size, the
// window shows the same map with its colour legend beside it, as it showed before the road.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "main/app/modGeneralModelingMain.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/NullPictureMessage.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

using namespace modGlobalVariables;

const QSize kMainWindow(1024, 700);
const QSize kSmaller(900, 600);

class PlotWindowResizeTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    long leadRows = 0;
    CreateProjectWithData(dir + "/quickstart.kvd", QuickStartRows(leadRows));
    frmTheMainForm &frame = Frame();
    frame.resize(kMainWindow);
    frame.show();
    QApplication::processEvents();
    modGeneralModeling::LayOutStandingWindows(frame);
    frame.ControlPanel().ReturnToBasePicture();
    before = Shown();
  }
  void TearDown() override {
    Show3DView(false);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static frmMap &Map() { return Frame().Map(); }
  static void ResizeTo(QSize size) {
    Frame().resize(size);
    QApplication::processEvents();
  }
  static void Show3DView(bool shown) {
    QAction *item = Frame().MenuItem("mnuViewMorvel");
    if (item->isChecked() != shown)
      item->trigger();
    QApplication::processEvents();
  }
  // What the plot window shows.
  static QImage Shown() {
    QApplication::processEvents();
    return Map().grab().toImage();
  }
  // The legend box where it stands in the plot window, and a rectangle as text.
  static QRect LegendBox() {
    const QWidget &box = *Map().pbxColorLegend;
    return {box.mapTo(&Map(), QPoint(0, 0)), box.size()};
  }
  static std::string Text(const QRect &r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  }
  // The pixels of the box's place that are shown in a colour (the legend's bar, not its white
  // ground, its black labels or a grey window ground).
  static long ColouredPixels(const QImage &shown, const QRect &box) {
    long coloured = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        coloured += shown.rect().contains(x, y) && shown.pixelColor(x, y).saturation() > 100;
    return coloured;
  }
  static long PixelsApart(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
      return static_cast<long>(a.width()) * a.height();
    long apart = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
  }

  QImage before;
};

TEST_F(PlotWindowResizeTest, AfterEveryRoadTheWindowShowsTheMapAndItsLegendAsDrawnAtItsSize) {
  // The map as drawn at each size, the legend's bar whole in the window.
  std::map<int, QImage> drawn;
  std::map<int, QRect> legendAt;
  for (const QSize size : {kSmaller, kMainWindow}) {
    ResizeTo(size);
    const QRect legend = LegendBox();
    drawn[size.width()] = Shown();
    legendAt[size.width()] = legend;
    ASSERT_TRUE(Map().pbxColorLegend->isVisible());
    ASSERT_TRUE(Map().rect().contains(legend)) << Text(legend);
    ASSERT_GT(ColouredPixels(drawn[size.width()], legend), legend.width() * legend.height() / 20);
  }
  ASSERT_EQ(PixelsApart(drawn[kMainWindow.width()], before), 0);

  const auto errorScreen = [] {
    Frame().SetupANullPicture(gbNullPictureShown, plot::NullPictureMessage("The picture failed."));
  };
  const struct Road {
    const char *name;
    std::function<void()> run;
    QSize ends;
  } roads[] = {
      {"made smaller and larger again",
       [] {
         ResizeTo(kSmaller);
         ResizeTo(kMainWindow);
       },
       kMainWindow},
      {"made too flat for the canvas and high again",
       [] {
         ResizeTo(QSize(kMainWindow.width(), 100));
         ResizeTo(kMainWindow);
       },
       kMainWindow},
      {"made smaller while the plot window is minimised in the work area, then restored",
       [] {
         QMdiSubWindow *plot = Frame().MdiFrameOf(&Map());
         plot->showMinimized();
         ResizeTo(kSmaller);
         plot->showNormal();
       },
       kSmaller},
      {"made larger under the error screen, which the hyperlink then replaces",
       [&] {
         ResizeTo(kSmaller);
         errorScreen();
         ResizeTo(kMainWindow);
         Map().lblErrorScreenHyperlink_Click();
       },
       kMainWindow},
      {"made smaller under the error screen, which the hyperlink then replaces",
       [&] {
         errorScreen();
         ResizeTo(kSmaller);
         Map().lblErrorScreenHyperlink_Click();
       },
       kSmaller},
      {"made larger while the 3D view is shown, which is then left",
       [] {
         ResizeTo(kSmaller);
         Show3DView(true);
         ResizeTo(kMainWindow);
         Show3DView(false);
       },
       kMainWindow},
      {"made smaller while the 3D view is shown, which is then left",
       [] {
         Show3DView(true);
         ResizeTo(kSmaller);
         Show3DView(false);
       },
       kSmaller},
  };
  for (const Road &road : roads) {
    SCOPED_TRACE(road.name);
    // Each road starts from the map drawn at the main window's size.
    ResizeTo(kMainWindow - QSize(10, 10));
    ResizeTo(kMainWindow);
    ASSERT_EQ(PixelsApart(Shown(), before), 0);
    road.run();
    const QImage after = Shown();
    EXPECT_FALSE(gbNullPictureShown);
    EXPECT_EQ(Text(Map().GraphicsPictureBox->geometry()), Text(Map().rect()))
        << "the canvas fills the window";
    EXPECT_TRUE(Map().pbxColorLegend->isVisible());
    EXPECT_EQ(Text(LegendBox()), Text(legendAt[road.ends.width()]));
    EXPECT_EQ(ColouredPixels(after, LegendBox()), ColouredPixels(drawn[road.ends.width()], LegendBox()));
    EXPECT_EQ(PixelsApart(after, drawn[road.ends.width()]), 0);
  }
}

} // namespace
