#include "main/model/modRoseDiagramDrawing.h"

#include <QImage>
#include <gtest/gtest.h>

#include "main/core/clsErrorReport.h"
#include "platform/forms/ImageCanvas.h"
#include "tests/main/model/RoseLegendColour.h"

namespace {

using modRoseDiagram::RoseTable;

TEST(RoseDrawing, RangeLeavesOutEntriesBeyondTheLags) {
  struct Case {
    RoseTable table;
    double minimum, maximum;
  } cases[] = {{{{0, 0}, {0, -1}}, 0, 1}, {{{5, 5}, {-1, 5}}, 5, 5.05}, {{{0, 2}, {-1, 7}}, 0, 7}};
  for (const Case &c : cases) {
    double minimum = 0, maximum = 0;
    modRoseDiagram::RoseRange(c.table, minimum, maximum);
    EXPECT_DOUBLE_EQ(minimum, c.minimum);
    EXPECT_DOUBLE_EQ(maximum, c.maximum);
  }
}

class RoseDrawingTest : public ::testing::Test {
protected:
  RoseDrawingTest() : canvas(400, 400) { canvas.Scale(-1.1, 1.1, 1.1, -1.1); }
  // The pixel of a point of the drawing space.
  QRgb At(double x, double y) {
    return canvas.Image().pixel(int((x + 1.1) / 2.2 * 400), int((1.1 - y) / 2.2 * 400));
  }
  forms::ImageCanvas canvas;
  clsErrorReport errors;
  std::vector<std::string> labels;
};

TEST_F(RoseDrawingTest, TheFanIsTwoSidedWithGreyBeyondTheLags) {
  // Four increments; values grow with the lag; azimuth 2 (90 degrees) ends at column 50.
  RoseTable table(5, std::vector<double>(76, 0.0));
  for (size_t d = 0; d <= 4; ++d)
    for (size_t k = 1; k <= 75; ++k)
      table[d][k] = d == 2 && k > 50 ? -1 : double(k) / 10;
  int repaints = 0;
  modRoseDiagram::DrawRoseDiagram(
      canvas, false, [&](const std::string &text) { labels.push_back(text); }, errors, table,
      [&] { ++repaints; });
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(labels, (std::vector<std::string>{"Angle: 45", "Angle: 90", "Angle: 135", "Angle: 180"}));
  EXPECT_EQ(repaints, 301 + 4);
  // Beyond azimuth 90's largest lag, on both sides: grey.
  EXPECT_EQ(At(0.9, 0.03), qRgb(128, 128, 128));
  EXPECT_EQ(At(-0.9, -0.03), qRgb(128, 128, 128));
  // Every fan point equals its mirror through the centre.
  for (const auto &[x, y] :
       std::vector<std::pair<double, double>>{{0.3, 0.4}, {0.6, -0.2}, {0.1, 0.8}, {-0.5, 0.5}})
    EXPECT_EQ(At(x, y), At(-x, -y)) << x << "," << y;
  // The centre takes the colour of the first lag column (0); the outer part is redder.
  EXPECT_EQ(At(0.001, 0.001), rosetest::LegendColour(0, 0, 7.5));
}

TEST_F(RoseDrawingTest, OnThePrinterNothingIsClearedOrRepainted) {
  RoseTable table(73, std::vector<double>(76, 1.0));
  int repaints = 0;
  canvas.Line(-1.1, 1.05, 1.1, 1.05, 0x0000FF);
  modRoseDiagram::DrawRoseDiagram(
      canvas, true, [&](const std::string &text) { labels.push_back(text); }, errors, table,
      [&] { ++repaints; });
  EXPECT_EQ(repaints, 0);
  EXPECT_EQ(labels.back(), "Angle: 180");
  EXPECT_EQ(At(0, 1.05), qRgb(255, 0, 0)); // the line drawn before stays
}

TEST_F(RoseDrawingTest, AFailureIsReportedWithItsMessage) {
  modRoseDiagram::DrawRoseDiagram(canvas, false, {}, errors, RoseTable{}, {});
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(
      modRoseDiagram::RoseDrawingFailureMessage(errors),
      "An Error occurred during the creation of the rose diagram.  Error:  Error Drawing the Rose Diagram.");
}

} // namespace
