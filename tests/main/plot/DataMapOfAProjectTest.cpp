// The sample data map of a project made from the shipped QuickStart sample file, filled by
// the data map filler and drawn on an image: every sample symbol in its legend colour, the
// colour legend's bands and the title.
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QWidget>
#include <fstream>
#include <sstream>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsLegend.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/clsSpatialMapper.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/ImageCanvas.h"
#include "tests/main/plot/QuickStartDataMap.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// Adds nothing to the shared fixture; it only gives this test a suite name of its own.
class DataMapOfAProjectTest : public QuickStartDataMapTest {};

TEST_F(DataMapOfAProjectTest, QuickStartLeadSamplesDrawnInTheirLegendColours) {
  // The row count returned here is what both the session and the filled map must agree with, so
  // that a sample lost on the way to the map is noticed.
  const long leadRows = OpenTheLeadSamples();
  ASSERT_GT(lead, 0);
  ASSERT_EQ(kova::CurrentSession().NumberOfData(), leadRows);
  forms::ImageCanvas canvas(800, 600);
  const lib::MapFillerInputs in = LeadMapInputs(canvas);
  clsMapStructure map;
  lib::RenderPointDataMap(map, in);
  ASSERT_EQ(map.NumberOfData(), leadRows);
  EXPECT_NE(map.Maintitle.find("Lead"), std::string::npos) << map.Maintitle;
  EXPECT_EQ(map.XAxisTitle, "Easting");
  ASSERT_TRUE(map.Legend);
  ASSERT_TRUE(clsSpatialMapper().DrawDataMap(map, nullptr));

  // Taken after DrawDataMap, since the pixels read below have to be those of the finished picture.
  const QImage image = canvas.Image();
  long checked = 0;
  for (long k = 1; k <= map.NumberOfData(); ++k) {
    if (map.DataClusterIndex(k) != 0)
      continue; // overlapping symbols cover each other
    const double value = map.DataStructure(k, 4);
    // The expected colour comes from the map's own legend and value limits, so the check is on
    // what was painted and where, not on how the legend chooses its colours.
    const long expected =
        map.Legend->InterpretColorLegendAsColor(value, map.DataPlotMinimum(), map.DataPlotMaximum());
    // Columns 1 and 2 hold the position in picture units; Point looks it up through the scale the
    // drawing left on the canvas.
    EXPECT_EQ(canvas.Point(map.DataStructure(k, 1), map.DataStructure(k, 2)), expected)
        << "sample " << k << " of value " << value;
    ++checked;
  }
  // Guards against an empty check: if nearly all samples were skipped as overlapping, the loop
  // would pass without having looked at much.
  EXPECT_GE(checked, leadRows / 2) << "radius " << map.PlotRadius() << ", scale width " << map.ScaleWidth();

  // One column a quarter of the way across the legend is read from top to bottom; the set keeps
  // each colour once, so its size is the number of different colours met.
  QSet<QRgb> bands;
  const QImage legend = window.legendBox.Image();
  for (int y = 0; y < legend.height(); ++y)
    bands.insert(legend.pixel(legend.width() / 4, y));
  EXPECT_GT(bands.size(), 50) << "the continuous legend's colour bands";

  // The upper left corner of the plot gives the pixel row where the plot begins. Rows are counted
  // only to 2 pixels short of it, so the plot's upper edge is not taken for title text.
  const QPointF titleLine = canvas.ToDevice(map.HorizontalPlotMinimum, map.VerticalPlotMaximum);
  long dark = 0;
  for (int y = 0; y < static_cast<int>(titleLine.y()) - 2; ++y)
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 100;
  EXPECT_GT(dark, 30) << "the main title above the plot";
}

} // namespace
