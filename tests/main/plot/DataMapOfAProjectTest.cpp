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
#include "tests/main/plot/PlotWindowForFillersFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

using namespace modGlobalVariables;
namespace lib = modGraphicFunctionsLibrary;

class DataMapOfAProjectTest : public projecttest::ProjectTest {};

TEST_F(DataMapOfAProjectTest, QuickStartLeadSamplesDrawnInTheirLegendColours) {
  long leadRows = 0;
  CreateProjectWithData(dir + "/quick.kvd", QuickStartRows(leadRows));
  long lead = 0;
  for (long i = 1; i <= glNumberOfContaminants; ++i)
    if (gasContaminantNames[static_cast<size_t>(i)] == "Lead")
      lead = i;
  ASSERT_GT(lead, 0);
  glChemicalId = lead;
  kova::Feedback feedback;
  modDatabaseOperations::RetrieveCurrentAnalyteSamples(lead, feedback);
  ASSERT_EQ(glNumberOfData, leadRows);

  gclsPictureProperties->setShowingXY(true); // as the step panel does when a project opens
  gclsPictureProperties->setPlotDataAsCircles_BlocksIfFalse(true); // as the draw dispatcher does
  QWidget statusBar;
  for (int i = 0; i < 3; ++i)
    new QLabel(&statusBar);
  PlotWindowForFillersFake window;
  forms::ImageCanvas canvas(800, 600);
  lib::MapFillerInputs in;
  in.projectKind = glKOVAFileType;
  in.projectHasHardData = true;
  in.pictureContent = 1;
  in.currentAnalyteIndex = lead;
  in.numberOfContaminants = glNumberOfContaminants;
  in.analyteName = "Lead";
  in.columnHeaders = &modGlobalizedRoutines::gasDataColumnNames;
  in.columnIndexOfRole = &modGlobalizedRoutines::galPrimaryDataColumns;
  in.siteBoundaries = gclsSiteBoundaries;
  in.dataExtent = gclsDataExtent;
  in.media = gclsMediaData;
  in.numberOfSamples = glNumberOfData;
  in.pictureProperties = gclsPictureProperties;
  in.estimation = gcolGeospatialParameters->Item(std::to_string(lead));
  in.gisOverlays = &gaclsGISDraw;
  in.legends = gcolLegends;
  in.legendKey = gasLegendKeys[1];
  in.sampleValues = &gCurrentAnalyte.sampleValues;
  in.sampleIncludeFlags = &gCurrentAnalyte.dataIncluded;
  in.layers = gcolLayer;
  in.axisFormats = gcolAxisFormats;
  in.titles = gcolTitles;
  in.analysisTypes = gclsAnalysisTypes;
  in.numberOfLabelColumns = modGlobalizedRoutines::glDataColumnCount;
  in.labelChoice = in.numberOfLabelColumns + 2; // "(None)"
  in.dataAre3D = modGlobalizedRoutines::gbDataAre3D;
  in.eastings = &gCurrentAnalyte.sampleEastings;
  in.northings = &gCurrentAnalyte.sampleNorthings;
  in.depths = &gCurrentAnalyte.sampleDepths;
  in.labels = &gCurrentAnalyte.sampleLabels;
  in.mainStatusBar = &statusBar;
  in.plotWindow = &window;
  in.target = &canvas;
  in.rendererStatusBar = &statusBar;
  clsMapStructure map;
  lib::RenderPointDataMap(map, in);
  ASSERT_EQ(map.NumberOfData(), leadRows);
  EXPECT_NE(map.Maintitle.find("Lead"), std::string::npos) << map.Maintitle;
  EXPECT_EQ(map.XAxisTitle, "Easting");
  ASSERT_TRUE(map.Legend);
  ASSERT_TRUE(clsSpatialMapper().DrawDataMap(map, nullptr));

  const QImage image = canvas.Image();
  long checked = 0;
  for (long k = 1; k <= map.NumberOfData(); ++k) {
    if (map.DataClusterIndex(k) != 0)
      continue; // overlapping symbols cover each other
    const double value = map.DataStructure(k, 4);
    const long expected =
        map.Legend->InterpretColorLegendAsColor(value, map.DataPlotMinimum(), map.DataPlotMaximum());
    EXPECT_EQ(canvas.Point(map.DataStructure(k, 1), map.DataStructure(k, 2)), expected)
        << "sample " << k << " of value " << value;
    ++checked;
  }
  EXPECT_GE(checked, leadRows / 2) << "radius " << map.PlotRadius() << ", scale width " << map.ScaleWidth();

  QSet<QRgb> bands;
  const QImage legend = window.legendBox.Image();
  for (int y = 0; y < legend.height(); ++y)
    bands.insert(legend.pixel(legend.width() / 4, y));
  EXPECT_GT(bands.size(), 50) << "the continuous legend's colour bands";

  const QPointF titleLine = canvas.ToDevice(map.HorizontalPlotMinimum, map.VerticalPlotMaximum);
  long dark = 0;
  for (int y = 0; y < static_cast<int>(titleLine.y()) - 2; ++y)
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 100;
  EXPECT_GT(dark, 30) << "the main title above the plot";
}

} // namespace
