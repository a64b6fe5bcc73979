// The canvas's lightweight item arrays: loading as copies of a hidden template, gaps,
// the errors of the control arrays, and shapes that keep their screen size under a new
// scale while their geometry reads back in user units.
#include "main/ui/plot/PlotOverlayArray.h"

#include <gtest/gtest.h>

#include "main/ui/plot/PlotCanvas.h"
#include "platform/vbrt/RtError.h"

namespace {

// Gives 0 when the statement raises nothing, which matches none of the codes expected below.
// Exceptions of other types pass through and fail the test.
int ErrorOf(const std::function<void()> &statement) {
  try {
    statement();
  } catch (const vbrt::RtError &e) {
    return e.Number();
  }
  return 0;
}

} // namespace

TEST(PlotOverlayArray, CopiesTheHiddenTemplateAndAllowsGaps) {
  PlotCanvas canvas;
  canvas.resize(200, 100);
  PlotOverlayItem templ;
  templ.borderColor = 0xFF0000;
  templ.pixelWidth = templ.pixelHeight = 8;
  PlotOverlayArray items(canvas, templ);
  items.Load(1);
  items.Load(3);
  // Count takes in the template at index 0 and the copies 1 and 3, but not the gap at 2. UBound is
  // the highest loaded index, so the two agree here by coincidence.
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(items.UBound(), 3);
  EXPECT_FALSE(items.Exists(2));
  EXPECT_EQ(items.Item(3).borderColor, 0xFF0000);
  EXPECT_FALSE(items.Item(3).visible) << "a copy is hidden until shown";
  // The statements run one after another on the same array, and a refused one must leave it
  // unchanged, because the checks after the loop go on from copies 1 and 3. Error 360 is for an
  // index already loaded, 340 for a gap and 362 for the template.
  struct Case {
    const char *what;
    std::function<void()> statement;
    int error;
  } cases[] = {{"load twice", [&] { items.Load(1); }, 360},
               {"unload a gap", [&] { items.Unload(2); }, 340},
               {"unload the template", [&] { items.Unload(0); }, 362},
               {"read a gap", [&] { items.Item(2); }, 340}};
  for (const Case &c : cases)
    EXPECT_EQ(ErrorOf(c.statement), c.error) << c.what;
  // With 3 gone the highest index drops past the gap at 2 to 1.
  items.Unload(3);
  EXPECT_EQ(items.UBound(), 1);
  items.UnloadAll();
  EXPECT_EQ(items.Count(), 1);
  EXPECT_TRUE(items.Exists(0));
}

TEST(PlotOverlayArray, ShapesKeepTheirScreenSizeAndCentreOnNorthUpMaps) {
  PlotCanvas canvas;
  canvas.resize(200, 100);
  canvas.Scale(0, 100, 200, 0); // 1 unit per pixel, north up
  PlotOverlayItem templ;
  PlotOverlayArray items(canvas, templ);
  items.Load(1);
  // The size is given in pixels and the centre in user units. At 1 unit per pixel half the size is
  // 4, so left is 50 - 4 = 46 and, with north up, top is 40 + 4 = 44.
  items.SetSize(1, 8, 8);
  items.Centre(1, 50, 40);
  EXPECT_DOUBLE_EQ(items.Left(1), 46);
  EXPECT_DOUBLE_EQ(items.Top(1), 44) << "the top is the northern edge";
  EXPECT_DOUBLE_EQ(items.CentreX(1), 50);
  EXPECT_DOUBLE_EQ(items.CentreY(1), 40);
  // Zoomed in twice: the item is still 8 pixels, now 4 map units.
  canvas.Scale(0, 50, 100, 0);
  EXPECT_DOUBLE_EQ(items.Width(1), 4);
  EXPECT_DOUBLE_EQ(items.Height(1), 4);
  // On a scale whose y runs down the top is the smaller y.
  canvas.Scale(0, 0, 200, 100);
  // With y running down, half the height is taken off instead: 40 - 4 = 36.
  items.Centre(1, 50, 40);
  EXPECT_DOUBLE_EQ(items.Top(1), 36);
  EXPECT_DOUBLE_EQ(items.CentreY(1), 40);
}

TEST(PlotOverlayArray, PaintsVisibleItemsAboveThePictureOnly) {
  PlotCanvas canvas;
  canvas.resize(200, 100);
  canvas.Scale(0, 100, 200, 0);
  PlotOverlayItem line;
  line.kind = PlotOverlayItem::Line;
  line.borderColor = 0xFF0000; // blue as &HBBGGRR
  line.borderWidth = 1;
  PlotOverlayArray lines(canvas, line);
  // The canvas paints the array only after it is added as a layer; tests that merely read geometry
  // back leave this out.
  canvas.AddItemLayer(&lines);
  lines.Load(1);
  // At 1 unit per pixel with north up, y 50 falls on pixel row 50, so the probe at (100, 50) lies
  // in the middle of the line.
  lines.SetStart(1, 10, 50);
  lines.SetEnd(1, 190, 50);
  QImage shown = canvas.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(100, 50)), QColor(Qt::white)) << "hidden until shown";
  lines.SetVisible(1, true);
  shown = canvas.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(100, 50)), QColor(Qt::blue));
  EXPECT_EQ(QColor(canvas.Image().pixel(100, 50)), QColor(Qt::white)) << "not drawn into the picture";
}

TEST(PlotOverlayArray, AReloadLeavesFreshHiddenCopiesOfTheTemplateUpToTheCount) {
  PlotCanvas canvas;
  canvas.resize(200, 100);
  PlotOverlayItem templ;
  templ.borderColor = 0xFF0000;
  PlotOverlayArray items(canvas, templ);
  items.Load(2);
  items.Load(7);
  // Copy 2 is changed in colour, visibility and position, so a reload that kept the old copy would
  // show in the checks below.
  items.SetBorderColor(2, 0x0000FF);
  items.SetVisible(2, true);
  items.SetStart(2, 5, 6);
  items.Reload(3);
  EXPECT_EQ(items.Count(), 4);
  EXPECT_EQ(items.UBound(), 3);
  for (long i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Asserted because reading a gap raises error 340, which would end the test without naming the
    // index.
    ASSERT_TRUE(items.Exists(i)) << "gaps below the count are filled";
    EXPECT_EQ(items.Item(i).borderColor, 0xFF0000);
    EXPECT_FALSE(items.Item(i).visible);
    EXPECT_EQ(items.Item(i).x1, 0);
  }
  EXPECT_FALSE(items.Exists(7)) << "copies above the count are gone";
  // A count of 0 leaves the template alone, the same end state as UnloadAll.
  items.Reload(0);
  EXPECT_EQ(items.Count(), 1);
  EXPECT_TRUE(items.Exists(0));
}

TEST(PlotOverlayArray, TranslateMovesEveryCopyButNotTheTemplate) {
  PlotCanvas canvas;
  canvas.resize(200, 100);
  canvas.Scale(0, 100, 200, 0);
  PlotOverlayItem templ;
  PlotOverlayArray items(canvas, templ);
  items.Load(1);
  items.Load(3);
  items.SetStart(1, 10, 20);
  items.SetEnd(1, 30, 40);
  items.SetLeft(3, 50);
  items.SetTop(3, 60);
  // Both ends of copy 1 and the left and top of copy 3 move by the same step: 10 becomes 12.5 and
  // 60 becomes 59. Index 2 is a gap that must be passed over. The template stays at 0, so copies
  // loaded later do not start displaced.
  items.Translate(2.5, -1);
  EXPECT_DOUBLE_EQ(items.Item(1).x1, 12.5);
  EXPECT_DOUBLE_EQ(items.Item(1).y1, 19);
  EXPECT_DOUBLE_EQ(items.Item(1).x2, 32.5);
  EXPECT_DOUBLE_EQ(items.Item(1).y2, 39);
  EXPECT_DOUBLE_EQ(items.Left(3), 52.5);
  EXPECT_DOUBLE_EQ(items.Top(3), 59);
  EXPECT_EQ(items.Item(0).x1, 0);
  EXPECT_EQ(items.Item(0).left, 0);
}
