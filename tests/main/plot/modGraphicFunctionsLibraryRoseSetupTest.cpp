// The rose picture as the draw set-up of content 34 makes it with the program's drawer: a
// closed two-sided fan of the table's colours on the -1.1..1.1 drawing space, grey beyond an
// azimuth's lags, the colour bar under it, the angle label, and the message box of a
// drawing that fails.
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "main/core/clsErrorReport.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/RoseLegendColour.h"

namespace {

using RoseTable = std::vector<std::vector<double>>;

constexpr int kSide = 400;

using rosetest::LegendColour;

class RoseSetup : public ::testing::Test {
protected:
  // The pixel of a point of the drawing space.
  QRgb At(double x, double y) {
    const int px = std::clamp(int(std::floor((x + 1.1) / 2.2 * kSide)), 0, kSide - 1);
    const int py = std::clamp(int(std::floor((1.1 - y) / 2.2 * kSide)), 0, kSide - 1);
    return canvas.Image().pixel(px, py);
  }
  // The point at radius r in the compass direction a (degrees clockwise from north).
  QRgb AtCompass(double r, double a) {
    const double t = a * std::numbers::pi / 180;
    return At(r * std::sin(t), r * std::cos(t));
  }
  void Draw(const RoseTable &table) {
    modGraphicFunctionsLibrary::SetupRoseDiagram(canvas, &label, table, errors, failures);
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  forms::ImageCanvas canvas{kSide, kSide};
  QLabel label;
  clsErrorReport errors;
  plot::DrawingFailures failures;
};

TEST_F(RoseSetup, TheFanIsClosedTwoSidedAndGreyBeyondAnAzimuthsLags) {
  // 72 increments of 2.5 degrees. Values step up every 15 lag columns (0.2 of the radius)
  // and every 12 azimuths (30 degrees), so that a pixel a little off its point still reads
  // the same value; azimuths 60 to 90 degrees (rows 24..36) end at column 40.
  RoseTable table(73, std::vector<double>(76, 0.0));
  for (std::size_t d = 0; d <= 72; ++d)
    for (std::size_t k = 1; k <= 75; ++k)
      table[d][k] = d >= 24 && d <= 36 && k > 40 ? -1 : double(k / 15 + 1) * double(d % 72 / 12 + 1);
  Draw(table);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(label.text(), "Angle: 180");
  const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
  double maximum = 0;
  for (const auto &row : table)
    for (double v : row)
      maximum = std::max(maximum, v);
  // The centre takes the colour of 0 (the minimum).
  EXPECT_EQ(At(0.002, 0.002), LegendColour(0, 0, maximum));
  // No gaps: every point inside the unit circle is coloured.
  for (double r = 0.05; r < 0.97; r += 0.05)
    for (double a = 1; a < 360; a += 7)
      EXPECT_NE(AtCompass(r, a), white) << r << " at " << a;
  // Each point equals its mirror through the centre.
  for (double r : {0.1, 0.3, 0.5, 0.7, 0.9})
    for (double a : {15.0, 45.0, 105.0, 165.0})
      EXPECT_EQ(AtCompass(r, a), AtCompass(r, a + 180)) << r << " at " << a;
  // Beyond the lags of 60..90 degrees: grey on both sides; inside them: not grey.
  for (double a : {68.0, 75.0, 82.0}) {
    EXPECT_EQ(AtCompass(0.85, a), grey) << a;
    EXPECT_EQ(AtCompass(0.85, a + 180), grey) << a;
    EXPECT_NE(AtCompass(0.3, a), grey) << a;
  }
  EXPECT_NE(AtCompass(0.85, 120), grey);
  // The colour of a point is that of its table entry: 105 degrees is row 42, radius 0.5
  // column 37.
  EXPECT_EQ(AtCompass(0.5, 105), LegendColour(table[42][37], 0, maximum));
  EXPECT_EQ(AtCompass(0.9, 15), LegendColour(table[6][67], 0, maximum));
  // The colour bar below the rose: colours of the scale from 0 to the maximum, left to right.
  std::vector<QRgb> scale;
  for (int i = 0; i <= 300; ++i)
    scale.push_back(LegendColour(i / 300.0 * maximum, 0, maximum));
  long previous = -1;
  for (double x = -1.0; x <= 1.01; x += 0.25) {
    // Neighbouring values may share a colour of the scale: the run of entries with it.
    const auto first = std::find(scale.begin(), scale.end(), At(x, -1.075));
    ASSERT_NE(first, scale.end()) << x;
    const auto last = std::find_if(first, scale.end(), [&](QRgb c) { return c != *first; });
    const double expectedEntry = (x + 1.1) / 2.2 * 300;
    EXPECT_GE(expectedEntry, double(first - scale.begin()) - 3) << x;
    EXPECT_LE(expectedEntry, double(last - scale.begin()) + 3) << x;
    EXPECT_GE(long(first - scale.begin()), previous) << x;
    previous = long(first - scale.begin());
  }
}

TEST_F(RoseSetup, ADrawingThatFailsKeepsItsMessage) {
  Draw(RoseTable{});
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(failures.Texts(), std::vector<std::string>{"An Error occurred during the creation of the rose "
                                                       "diagram.  Error:  Error Drawing the Rose Diagram."});
  EXPECT_TRUE(responder.prompts().empty());
}

} // namespace
