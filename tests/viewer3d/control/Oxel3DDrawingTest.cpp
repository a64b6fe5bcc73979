// The control drawing its blocks on a display that can show OpenGL (run under xvfb-run
// with QT_QPA_PLATFORM=xcb; skipped on the window-less platforms).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineF>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

#include "tests/viewer3d/control/ControlHostTestSupport.h"
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/grid/RecordingStatusTestSupport.h"
#include "viewer3d/grid/CMorvelGrid.h"

using namespace oxel;
using namespace oxel::controltest;

namespace {
// The window messages of the last second handled: a resizing of the host's window that was
// under way has ended and been drawn.
void settle() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 800)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

TEST(Oxel3DDrawing, APictureAsksForValueBlocksThenRemediationBlocksAndDrawsThem) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  ASSERT_TRUE(host.box()->isValid());
  EXPECT_EQ(host.control->size(), QSize(400, 300)) << "the control fills its container";
  host.control->setbDrawRemediationBlocks(true);
  host.requests.clear();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_EQ(host.requests, (std::vector<std::string>{"values", "remediation"}));
  host.control->setbDrawRemediationBlocks(false);
  host.requests.clear();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_EQ(host.requests, std::vector<std::string>{"values"});
  EXPECT_GT(redPixels(host.box()->outputPicture()), 100);
}

TEST(Oxel3DDrawing, WithoutAnAnswerNoBlocksAreDrawn) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  host.answer = false;
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_EQ(redPixels(host.box()->outputPicture()), 0);
  EXPECT_GT(whitePixels(host.box()->outputPicture()), 50) << "the rest of the scene is drawn";
}

TEST(Oxel3DDrawing, ALeftDragTurnsTheScene) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  CDrawBox *box = host.box();
  const auto before = host.control->view().Rotation().quaternion();
  const QImage first = box->outputPicture();
  dragLeft(box, {100, 100}, {160, 120});
  EXPECT_NE(host.control->view().Rotation().quaternion(), before);
  EXPECT_NE(box->outputPicture(), first);
  EXPECT_GT(redPixels(box->outputPicture()), 100) << "the full picture follows the release";
}

TEST(Oxel3DDrawing, AZoomStepRedrawsTheSceneCloser) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  CDrawBox *box = host.box();
  const double before = host.control->view().Translation().Z().Value();
  // The near and far planes follow the camera inside the picture; their change must not
  // start a second picture into the same frame buffer.
  QWheelEvent wheel(QPointF(100, 100), box->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &wheel);
  EXPECT_GT(host.control->view().Translation().Z().Value(), before);
  EXPECT_GT(redPixels(box->outputPicture()), 100);
  EXPECT_GT(whitePixels(box->outputPicture()), 50);
}

TEST(Oxel3DDrawing, TheFirstPictureShowsTheBlocksAndTheIsosurfaceIsAtTheMiddleOfTheValueRange) {
  REQUIRE_GL_WIDGETS();
  Host host;
  // Values rising with x: the surface at the middle level 5 is the plane through x = 5.
  for (long k = 0; k < 3; ++k)
    for (long j = 0; j < 10; ++j)
      for (long i = 0; i < 10; ++i)
        host.values[static_cast<size_t>(1 + i + 10 * j + 100 * k)] = static_cast<double>(i);
  host.setupGrid();
  host.control->setbUseLighting(false);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_FALSE(host.control->view().bDrawIsoSurface());
  EXPECT_GT(bluePixels(host.box()->outputPicture()), 100)
      << "the blocks of the lower values show in the lower band's blue";
  EXPECT_GT(redPixels(host.box()->outputPicture()), 100) << "and those of the upper values in red";
  host.control->setModeDrawIsosurface(true);
  EXPECT_TRUE(host.control->view().bDrawIsoSurface());
  EXPECT_DOUBLE_EQ(host.control->view().dLevelToHitIfDrawingIsoSurface(), 5);
  // The level's colour is red (the upper band of the legend starts at the middle).
  EXPECT_GT(redPixels(host.box()->outputPicture()), 50);
  EXPECT_EQ(bluePixels(host.box()->outputPicture()), 0) << "no blocks are drawn with the isosurface";
}

TEST(Oxel3DDrawing, ARightClickOnABlockShowsItsValue) {
  REQUIRE_GL_WIDGETS();
  Host host;
  for (size_t b = 1; b < host.values.size(); ++b)
    host.values[b] = static_cast<double>(b) / 30.0; // 0.03 .. 10, distinct per block
  host.setupGrid();
  host.showBlocksUnlit();
  CDrawBox *box = host.box();
  const QImage picture = box->outputPicture();
  ASSERT_FALSE(picture.isNull());
  // The middle of the blocks' silhouette on the screen.
  long sumX = 0, sumY = 0, count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if ((c.red() > 150 || c.blue() > 150) && c.green() < 80) {
        sumX += x;
        sumY += y;
        ++count;
      }
    }
  ASSERT_GT(count, 100);
  const QPointF middle(double(sumX) / count, double(sumY) / count);
  EXPECT_FALSE(host.control->SeeIfDataPointPicked(middle.x(), middle.y()));
  const QString picked = host.control->pickedText();
  ASSERT_TRUE(picked.startsWith("Block (")) << picked.toStdString();
  // The value shown is the one of the block named, as the host's array holds it.
  const QStringList parts = picked.mid(7).split(QRegularExpression("[,):]\\s*"), Qt::SkipEmptyParts);
  ASSERT_EQ(parts.size(), 4) << picked.toStdString();
  const long i = parts[0].toLong(), j = parts[1].toLong(), k = parts[2].toLong();
  // Shown with six significant digits.
  const double value = host.values[static_cast<size_t>(i + 10 * (j - 1) + 100 * (k - 1))];
  EXPECT_NEAR(parts[3].toDouble(), value, 1e-5 * value);
  // The top layer is the one seen from above.
  EXPECT_EQ(k, 3);
}

namespace {
// The pixels of a colour in a picture.
std::vector<QPoint> pixelsOf(const QImage &picture, const std::function<bool(const QColor &)> &colour) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (colour(picture.pixelColor(x, y)))
        pixels.emplace_back(x, y);
  return pixels;
}

// Of the pixels at least `apart` from a place, the one nearest it; none without any.
std::optional<QPoint> nearest(const std::vector<QPoint> &pixels, QPointF place, double apart = 0) {
  std::optional<QPoint> best;
  double bestDistance = 0;
  for (const QPoint &p : pixels)
    if (const double d = QLineF(QPointF(p), place).length(); d >= apart && (!best || d < bestDistance)) {
      best = p;
      bestDistance = d;
    }
  return best;
}

// The pixel of a colour nearest the middle of all pixels of that colour.
std::optional<QPoint> middleOf(const std::vector<QPoint> &pixels) {
  if (pixels.size() < 20)
    return std::nullopt;
  QPointF sum;
  for (const QPoint &p : pixels)
    sum += QPointF(p);
  return nearest(pixels, sum / double(pixels.size()));
}

} // namespace

// One red block among blue ones: wherever the picture shows it, turned and zoomed, a right
// click on its red names it with its value, and a click on blue names a blue block. A map of
// one layer "0-0" reaches the viewer as two equal depths, a flat layer; the layered grids are
// given in heights and in depths.
TEST(Oxel3DDrawing, ARightClickNamesTheBlockShownUnderThePointerOnFlatAndLayeredGrids) {
  REQUIRE_GL_WIDGETS();
  struct Case {
    const char *what;
    std::vector<double> levels;
    bool depths;
    long redLayer; // the top layer, seen from above
  };
  const Case cases[] = {
      {"one flat layer 0-0", {0, 0, 0}, true, 1},
      {"three layers of depth", {0, 0, 1, 2, 3}, true, 1},
      {"three layers of height", {0, 0, 1, 2, 3}, false, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Host host;
    const long layers = static_cast<long>(c.levels.size()) - 2;
    const auto index = [](long i, long j, long k) {
      return static_cast<size_t>(i + 10 * (j - 1) + 100 * (k - 1));
    };
    // One value and include flag per block, from index 1, as the host hands them over.
    host.values.assign(static_cast<size_t>(100 * layers + 1), 0.0);
    host.include.assign(host.values.size(), true);
    for (long k = 1; k <= layers; ++k)
      for (long j = 1; j <= 10; ++j)
        for (long i = 1; i <= 10; ++i)
          host.values[index(i, j, k)] = 2.0 + 0.01 * static_cast<double>(i + 10 * j);
    host.values[index(4, 7, c.redLayer)] = 8.0;
    host.control->setupGrid(11, 11, 0, 0, 1, 1, c.levels, 0, 10, c.depths);
    // Opaque: the colour under the pointer is the colour of the block nearest the eye.
    host.control->view().setAlpha_for_Transparency(1.0);
    host.showBlocksUnlit();
    CDrawBox *box = host.box();
    const auto expectPicks = [&](const char *view) {
      SCOPED_TRACE(view);
      const QImage picture = box->outputPicture();
      const auto red = middleOf(pixelsOf(picture, isRed));
      ASSERT_TRUE(red) << "the red block is in the picture";
      clickAt(box, *red, Qt::RightButton);
      EXPECT_EQ(host.control->pickedText().toStdString(),
                "Block (4, 7, " + std::to_string(c.redLayer) + "): 8");
      // A blue block a little away from the red one, on the top face of the blocks: its own
      // value, as the host's array holds it.
      const auto blue = nearest(pixelsOf(picture, isBlue), QPointF(*red), 15);
      ASSERT_TRUE(blue);
      clickAt(box, *blue, Qt::RightButton);
      const QString picked = host.control->pickedText();
      const QStringList parts = picked.mid(7).split(QRegularExpression("[,):]\\s*"), Qt::SkipEmptyParts);
      ASSERT_EQ(parts.size(), 4) << picked.toStdString();
      const double value = host.values[index(parts[0].toLong(), parts[1].toLong(), parts[2].toLong())];
      EXPECT_LT(value, 5) << "a blue block";
      EXPECT_NEAR(parts[3].toDouble(), value, 1e-9);
    };
    expectPicks("the first view");
    dragLeft(box, {200, 150}, {250, 120});
    expectPicks("turned");
    for (int step = 0; step < 2; ++step) {
      QWheelEvent wheel(QPointF(200, 150), box->mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(box, &wheel);
    }
    expectPicks("turned and zoomed");
  }
}

TEST(Oxel3DDrawing, ResizingTheContainerRepaintsOnceWhenTheResizingEnds) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  host.requests.clear();
  // The steps of a drag come one after the other, sooner than the settling time.
  for (int step = 1; step <= 5; ++step)
    host.window.resize(400 + 10 * step, 300 + 5 * step);
  EXPECT_TRUE(host.requests.empty()) << "no picture while the window is being resized";
  EXPECT_EQ(host.control->size(), QSize(450, 325)) << "the control follows its container at once";
  waitFor([&host] { return !host.requests.empty(); }, 2000);
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 400)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(host.requests, std::vector<std::string>{"values"}) << "one picture after the resizing";
  EXPECT_EQ(host.box()->outputPicture().width(), host.box()->width());
}

TEST(Oxel3DDrawing, BlocksOfASiteInMapCoordinatesDrawAsTheSameBlocksNearZero) {
  REQUIRE_GL_WIDGETS();
  // One-metre blocks in a checkerboard of the two legend colours, once near zero and once
  // at an easting of 500 km and a northing of 4000 km, where single-precision numbers step
  // by a quarter to half a metre.
  const auto picture = [](double xBegin, double yBegin) {
    Host host;
    for (long k = 0; k < 3; ++k)
      for (long j = 0; j < 10; ++j)
        for (long i = 0; i < 10; ++i)
          host.values[static_cast<size_t>(1 + i + 10 * j + 100 * k)] = (i + j + k) % 2 ? 2.0 : 8.0;
    host.control->setupGrid(11, 11, xBegin, yBegin, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
    host.showBlocksUnlit();
    host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
    return host.box()->outputPicture();
  };
  const QImage nearZero = picture(0, 0);
  const QImage mapped = picture(500000, 4000000);
  ASSERT_EQ(nearZero.size(), mapped.size());
  const auto band = [](const QColor &c) {
    return c.red() > 150 && c.green() < 80 && c.blue() < 80 ? 1 : c.blue() > 150 && c.red() < 80 ? 2 : 0;
  };
  long coloured = 0, different = 0;
  for (int y = 0; y < nearZero.height(); ++y)
    for (int x = 0; x < nearZero.width(); ++x) {
      // The axes' numbers differ (0.00E+0 against 500000), and the axes and the cube's frame
      // are drawn in map coordinates (to about half a metre there): only block colours count.
      const int a = band(nearZero.pixelColor(x, y)), b = band(mapped.pixelColor(x, y));
      if (a == 0 || b == 0)
        continue;
      ++coloured;
      different += a != b;
    }
  ASSERT_GT(coloured, 2000);
  EXPECT_LT(double(different) / coloured, 0.01) << different << " of " << coloured << " pixels differ";
}

// A long picture of translucent blocks lets window messages through while it is drawn: a
// click on the status text, made while the faces are being drawn, stops the drawing there
// (the view then shows the isosurface), and a key pressed meanwhile waits for the picture.
TEST(Oxel3DDrawing, AClickOnTheStatusTextStopsALongDrawingWhileItIsDrawn) {
  REQUIRE_GL_WIDGETS();
  Host host;
  // Half a million faces: several batches, between which the messages are let through.
  const long n = 150, layers = 8;
  host.values.assign(std::size_t(n * n * layers + 1), 8.0);
  host.include.assign(host.values.size(), true);
  host.control->setupGrid(n + 1, n + 1, 0, 0, 1, 1, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, 10, false);
  host.control->view().setAlpha_for_Transparency(0.6);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  ASSERT_FALSE(host.control->view().bDrawIsoSurface());
  // The messages are let through after every batch, however fast this machine draws one.
  host.control->grid().pendingEventsInterval = std::chrono::milliseconds(0);
  QLabel *status = host.control->statusLabel();
  const QPointF middle(status->width() / 2.0, status->height() / 2.0);
  QApplication::postEvent(status,
                          new QMouseEvent(QEvent::MouseButtonPress, middle, status->mapToGlobal(middle),
                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QApplication::postEvent(status,
                          new QMouseEvent(QEvent::MouseButtonRelease, middle, status->mapToGlobal(middle),
                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  const double zoom = host.control->view().Translation().Z().Value();
  QApplication::postEvent(host.box(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier));
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_TRUE(host.control->view().bDrawIsoSurface())
      << "the cancelled block drawing switched to the isosurface";
  auto *isosurface = host.control->findChild<QRadioButton *>("optIsosurface");
  ASSERT_NE(isosurface, nullptr);
  EXPECT_TRUE(isosurface->isChecked()) << "and the option panel shows it";
  EXPECT_FALSE(host.control->grid().statusClicked());
  EXPECT_EQ(host.control->view().Translation().Z().Value(), zoom) << "the key waited for the picture";
  QApplication::processEvents();
  EXPECT_NE(host.control->view().Translation().Z().Value(), zoom) << "and took its step after it";
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// The resident memory of this process, in megabytes.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The host closes the view to go back to its own picture, and frees memory while it draws
// that: what it frees goes back to the system once its command has finished, not only what
// the view itself held. (Freed blocks between blocks still in use stay with the allocator
// until it is asked to give them back.)
TEST(Oxel3DDrawing, MemoryTheHostFreesWhileItClosesTheViewGoesBackAfterwards) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  // What earlier views asked to give back has gone back before this one is hidden.
  QElapsedTimer earlier;
  earlier.start();
  while (earlier.elapsed() < 700)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  host.control->hide();
  constexpr int kBlocks = 1000;
  std::vector<std::unique_ptr<char[]>> drawing(kBlocks), kept(kBlocks);
  for (int b = 0; b < kBlocks; ++b) {
    drawing[std::size_t(b)] = std::make_unique<char[]>(64 * 1024);
    std::memset(drawing[std::size_t(b)].get(), 1, 64 * 1024);
    kept[std::size_t(b)] = std::make_unique<char[]>(32);
  }
  drawing.clear();
  const double held = residentMegabytes();
  QElapsedTimer waited;
  waited.start();
  while (residentMegabytes() >= held - 40 && waited.elapsed() < 3000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_LT(residentMegabytes(), held - 40) << "of the 64 MB freed, most went back";
}
#endif

// A new legend recolours the blocks already built without building their faces again: the
// program hands its legend over after the grid's first picture, and building the faces of
// 10^6 blocks a second time doubled the time to the first picture.
TEST(Oxel3DDrawing, ANewLegendRecoloursTheBlocksWithoutBuildingTheirFacesAgain) {
  REQUIRE_GL_WIDGETS();
  oxel::testing::RecordingStatus status;
  Host host;
  host.showBlocksUnlit();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  ASSERT_GT(redPixels(host.box()->outputPicture()), 100);
  ASSERT_EQ(bluePixels(host.box()->outputPicture()), 0);
  host.control->grid().setStatusLogger(&status);
  struct AllBlue : oxel::testing::TwoBandLegend {
    long InterpretColorLegendAsColor(double, double, double) override { return kBlue; }
  };
  host.control->setcLegend(std::make_shared<AllBlue>());
  host.control->Refresh();
  const QImage picture = host.box()->outputPicture();
  EXPECT_EQ(redPixels(picture), 0);
  EXPECT_GT(bluePixels(picture), 100);
  EXPECT_EQ(std::count(status.shown.begin(), status.shown.end(), "Render: 0.0% (Click to cancel)"), 0)
      << "the faces were not built again";
  // A changed value still builds them anew.
  host.values[5] = 2;
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_EQ(std::count(status.shown.begin(), status.shown.end(), "Render: 0.0% (Click to cancel)"), 1);
}

// A new grid is handed over in steps (the grid, then its legend, its titles) and the host
// asks for the picture once it has given everything: the picture is drawn once, in the
// host's legend, not first with the legend the grid found and then again.
TEST(Oxel3DDrawing, ANewGridIsDrawnOnceWhenTheHostHasHandedItOver) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  settle();
  struct AllBlue : oxel::testing::TwoBandLegend {
    long InterpretColorLegendAsColor(double, double, double) override { return kBlue; }
  };
  host.requests.clear();
  host.control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  host.control->setcLegend(std::make_shared<AllBlue>());
  host.control->setZAxisTitle("Depth below the surface");
  host.control->Refresh();
  EXPECT_EQ(host.requests, std::vector<std::string>{"values"});
  const QImage picture = host.box()->outputPicture();
  EXPECT_GT(bluePixels(picture), 100);
  EXPECT_EQ(redPixels(picture), 0);
  settle();
  EXPECT_EQ(host.requests, std::vector<std::string>{"values"}) << "nothing is drawn again afterwards";
}

// A host that sets a grid up and never asks for the picture still gets it once its command
// has finished.
TEST(Oxel3DDrawing, ANewGridIsDrawnAfterTheHostsCommandWithoutARefresh) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  settle();
  host.requests.clear();
  host.control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  EXPECT_TRUE(host.requests.empty()) << "nothing while the grid is being handed over";
  waitFor([&host] { return !host.requests.empty(); }, 2000);
  EXPECT_EQ(host.requests, std::vector<std::string>{"values"});
  EXPECT_GT(redPixels(host.box()->outputPicture()), 100);
}

// The faces and colours a grid's pictures keep between them, and the frame the box keeps,
// go back when the host hides the view, and come again with the next picture.
TEST(Oxel3DDrawing, HidingTheViewGivesThePicturesMemoryBack) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  ASSERT_GT(host.control->grid().blockFaces().quadCount(), 0u);
  ASSERT_FALSE(host.control->grid().blockColours().empty());
  ASSERT_TRUE(host.box()->bHoldsFrame());
  host.control->hide();
  EXPECT_EQ(host.control->grid().blockFaces().quadCount(), 0u);
  EXPECT_TRUE(host.control->grid().blockColours().empty());
  EXPECT_FALSE(host.box()->bHoldsFrame()) << "a hidden view keeps no frame";
  host.control->show();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_GT(host.control->grid().blockFaces().quadCount(), 0u);
  EXPECT_GT(redPixels(host.box()->outputPicture()), 100);
}

namespace {
// The hue of a lit picture's pixel: red or blue where that channel leads, else none (the
// background, the axes, an edge).
enum class Hue { None, Red, Blue };
Hue hueOf(const QColor &c) {
  if (c.red() > 60 && c.red() > c.green() + 40 && c.red() > c.blue() + 40)
    return Hue::Red;
  if (c.blue() > 60 && c.blue() > c.green() + 40 && c.blue() > c.red() + 40)
    return Hue::Blue;
  return Hue::None;
}
} // namespace

// A block shows its own colour wherever the picture shows it: in the default translucent and
// lit blocks, a face never shows a wall inside the block (part of it its neighbour's) through
// an open side, on grids in depths and in heights, seen from above and from below. The block
// under a pixel is the one a right click there names.
TEST(Oxel3DDrawing, TranslucentBlocksShowTheirOwnColourSeenFromAboveAndBelow) {
  REQUIRE_GL_WIDGETS();
  for (const bool depths : {true, false}) {
    SCOPED_TRACE(depths ? "depths" : "heights");
    Host host;
    // A checkerboard of red (8) and blue (2) blocks, 4 x 4 in two layers, the first one thick.
    host.values.assign(33, 0.0);
    host.include.assign(33, true);
    for (long k = 0; k < 2; ++k)
      for (long j = 0; j < 4; ++j)
        for (long i = 0; i < 4; ++i)
          host.values[static_cast<size_t>(1 + i + 4 * j + 16 * k)] = (i + j + k) % 2 ? 8.0 : 2.0;
    host.control->setupGrid(5, 5, 0, 0, 1, 1, {0, 0, 2, 3}, 0, 10, depths);
    waitFor([&] { return host.box()->isValid(); });
    ASSERT_NEAR(host.control->view().getAlpha_for_Transparency(), 0.95, 1e-6) << "as a new view starts";
    ASSERT_TRUE(host.control->bUseLighting());
    for (const char *seen : {"from above", "from below"}) {
      SCOPED_TRACE(seen);
      if (std::strcmp(seen, "from below") == 0)
        dragLeft(host.box(), {200, 220}, {200, 80});
      host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
      const QImage picture = host.box()->outputPicture();
      int checked = 0, otherHue = 0;
      for (int y = 3; y + 3 < picture.height(); y += 4)
        for (int x = 3; x + 3 < picture.width(); x += 4) {
          const Hue hue = hueOf(picture.pixelColor(x, y));
          bool inside = hue != Hue::None;
          for (int dy = -3; dy <= 3 && inside; ++dy)
            for (int dx = -3; dx <= 3 && inside; ++dx)
              inside = hueOf(picture.pixelColor(x + dx, y + dy)) == hue;
          if (!inside)
            continue;
          host.control->SeeIfDataPointPicked(x, y);
          const QString picked = host.control->pickedText();
          if (!picked.startsWith("Block ("))
            continue;
          ++checked;
          const bool red = picked.section(": ", -1).toDouble() > 5;
          otherHue += hue != (red ? Hue::Red : Hue::Blue);
        }
      EXPECT_GT(checked, 100);
      EXPECT_EQ(otherHue, 0) << "of " << checked << " places inside one colour";
    }
  }
}
