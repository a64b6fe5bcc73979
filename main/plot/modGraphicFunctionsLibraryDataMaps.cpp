/*
 * Fills a clsMapStructure for a sample data map, a block design or a bare site from one
 * MapFillerInputs, and sets the plot window's legend box on the way. All three fill the header,
 * formats, titles, extents, picture window, reference shape and layer range, and then write the
 * axis formats back to the picture properties. The two sample data maps share FillPointDataMap,
 * which wraps its stages in Steps. The other two make most calls directly, so an error thrown
 * there leaves the function at once.
 */
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsTitles.h"
#include "main/core/colLayer.h"
#include "main/core/colLegends.h"
#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/SampleMapFrame.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMapSteps.h"
#include "platform/vbrt/Format.h"

// The descriptions of the sample data maps, the block design and the empty site plot.
namespace modGraphicFunctionsLibrary {

using namespace mapsteps;

namespace {

// The legend box, its rectangle and what the picture properties take back, the same for
// the data and block design maps; on screen the steps from the plot-time sizes on are
// skipped when they fail.
void FinishLegendAndProperties(clsMapStructure &map, const MapFillerInputs &in, Steps &steps) {
  IPlotWindowForFillers &window = Required(in.plotWindow);
  clsPictureProperties &properties = Required(in.pictureProperties);
  steps.Run([&] {
    SetLegendFactors(map);
    // With 3 contaminants the box shows for analyte index 3 and is hidden for index 4; project
    // kind 2 hides it for every index.
    window.SetColorLegendBoxVisible(in.projectKind != 2 && in.currentAnalyteIndex <= in.numberOfContaminants);
  });
  FinishTheLegendBox(map, window, steps);
  steps.Run([&] {
    WriteBackAxisFormats(map, properties);
    // Stored on every call, empty for flat data, so that the title of an earlier 3D picture does
    // not remain in the properties.
    properties.setCurrentZAxisTitle(
        in.dataAre3D
            ? VerticalAxisTitle(Required(in.titles), std::to_string(in.pictureContent), in.pictureContent)
            : std::string());
  });
}

// The sample data map over a frame: the program's site boundary, its samples' own extent or
// a survey design's boundary; `drawnBoundary` is the boundary the map draws.
void FillPointDataMap(clsMapStructure &map, const MapFillerInputs &in, const plot::SampleMapFrame &frame,
                      const std::shared_ptr<clsDataSpatialExtent> &drawnBoundary, bool namesAlwaysRead) {
  Steps steps(map.Failures, true);
  const long content = in.pictureContent;
  clsPictureProperties *properties = in.pictureProperties.get();
  // Refers into the frame, which callers pass as a temporary. It lives until this call returns, so
  // nothing here may keep the reference for later.
  const std::shared_ptr<clsDataSpatialExtent> &boundary = frame.extent;
  MapHeader header = HeaderOf(in);
  // The outline drawn and the extent that sets the plot limits may differ: the limits below come
  // from the frame, the outline from this argument.
  header.drawnBoundary = drawnBoundary;
  FillTheHeader(map, header, steps);
  steps.Run(
      [&] { AssignPlotExtentsFromSpatialExtent(map, properties, Required(boundary), in.dataExtent.get()); });
  steps.Run(
      [&] { SetFormatSets(map, Required(in.axisFormats), Required(in.titles), std::to_string(content)); });
  // Declared outside the steps because the titles step reads it. The names remain three empty
  // strings when the headers are not read.
  std::array<std::string, 3> names;
  steps.Run([&] {
    // A header array with a single element counts as having no columns to name, unless the caller
    // asks for the names regardless.
    if (namesAlwaysRead || ArrayOf(in.columnHeaders).size() > 1)
      names = DirectionNames(ArrayOf(in.columnHeaders), ArrayOf(in.columnIndexOfRole));
  });
  steps.Run([&] {
    SetMapTitlesAndFormats(std::to_string(content), content, MapTitleContext(in, in.remedialDesign.get()),
                           Required(in.titles), map, false, in.ecologicalDecisionBasis, names[0], names[1],
                           names[2]);
  });
  steps.Run([&] {
    ApplyPictureWindow(map, Required(properties), properties->ShowingGIS(), Required(boundary),
                       in.plotWindow);
  });
  // Required(properties) comes first in this step, and the plain uses of the pointer after it rely
  // on that; keep them in the same step.
  steps.Run([&] {
    SetReference(map, Required(properties), Required(in.plotWindow));
    map.PlotDataAsCircles_BlocksIfFalse = properties->PlotDataAsCircles_BlocksIfFalse();
    map.DataBlockXSize = properties->DataBlockXSize();
    map.DataBlockYSize = properties->DataBlockYSize();
    SetLayerRange(map, Required(in.layers));
  });
  steps.Run([&] { LoadTheSamples(map, in, Required(properties)); });
  steps.Run([&] {
    // Cleared first, so that no text from an earlier filling of the same map remains when the
    // content is neither 19 nor 20.
    map.StatusBarMessage = "";
    if (content == 19 || content == 20)
      map.StatusBarMessage = "Screening Value: " + vbrt::GeneralNumber(in.screeningValue);
    TellTheFrameOfTheMap(map, frame);
    TellTheOverlappingSamples(map);
  });
  steps.Run([&] {
    if (in.projectKind != 2)
      SetDataPlotRangeFromValues(map, ArrayOf(in.sampleValues));
  });
  FinishLegendAndProperties(map, in, steps);
}

} // namespace

void RenderPointDataMap(clsMapStructure &map, const MapFillerInputs &inputs) {
  FillPointDataMap(map, inputs,
                   FrameOfADataMap(inputs.pictureContent, inputs.siteBoundaries, inputs.eastings,
                                   inputs.northings, inputs.frameTakesInEverySample),
                   plot::SquareOfAFlatSite(inputs.siteBoundaries), false);
}

void RenderMARSSIMPointDataMap(const clsMARSSIMSampleDesign &design, clsMapStructure &map,
                               const MapFillerInputs &inputs) {
  // The design's own boundary serves both as the frame and as the drawn outline, and the direction
  // names are read whatever the number of headers.
  FillPointDataMap(map, inputs, {design.SiteBoundaries(), false}, design.SiteBoundaries(), true);
}

void RenderGridOverlayMap(clsMapStructure &map, const MapFillerInputs &in) {
  IPlotWindowForFillers &window = Required(in.plotWindow);
  clsPictureProperties &properties = Required(in.pictureProperties);
  const clsDataSpatialExtent &site = Required(in.siteBoundaries);
  const clsGeospatialParameters &estimation = Required(in.estimation);
  const long content = in.pictureContent;
  // Kind 1 alone reads the column headers and loads samples. The value range near the end has a
  // wider test, any kind but 2, so the two conditions are not interchangeable.
  const bool hasData = in.projectKind == 1;

  Steps steps(map.Failures, false);
  MapHeader header = HeaderOf(in);
  header.sourcePictureBox = nullptr;
  FillTheHeader(map, header, steps);
  // GIS counts only in the XY view. The same flag decides below whether the limits are widened and
  // how the picture window is applied, so the two stay in agreement.
  const bool gisPlanView = properties.ShowingGIS() && properties.ShowingXY();
  SetFormatSets(map, Required(in.axisFormats), Required(in.titles), std::to_string(content));
  std::array<std::string, 3> names;
  if (hasData)
    names = DirectionNames(ArrayOf(in.columnHeaders), ArrayOf(in.columnIndexOfRole));
  SetMapTitlesAndFormats(
      std::to_string(content), content,
      {.analyteName = in.analyteName, .casNumber = in.casNumber, .media = in.media, .layers = in.layers},
      Required(in.titles), map, false, 0, names[0], names[1], names[2]);
  // Set here because the header's own source box was cleared above; without a source box the
  // assignment is left out.
  if (in.sourcePictureBox)
    map.SourcePictureBox = in.sourcePictureBox;
  SetPlotExtentsFromSpatialExtent(map, &properties, site, in.dataExtent.get(),
                                  estimation.GridDefinition().get());
  // Needs the extents set just before. A zoomed map is left alone, since widening to the grid
  // would undo the zoom.
  if (!map.IsZoomed && !gisPlanView)
    WidenPlotLimitsToGrid(map, Required(estimation.GridDefinition()));
  ApplyPictureWindow(map, properties, gisPlanView, site, &window);
  SetReference(map, properties, window);
  map.PlotDataAsCircles_BlocksIfFalse = properties.PlotDataAsCircles_BlocksIfFalse();
  map.DataBlockXSize = properties.DataBlockXSize();
  map.DataBlockYSize = properties.DataBlockYSize();
  SetLayerRange(map, Required(in.layers));
  if (hasData)
    LoadTheSamples(map, in, properties);
  // The blocks are taken for the current layer, so a change of layer needs the map to be filled
  // again.
  SetBlockInclusionOfMapStructure(map, estimation, Required(in.layers).CurrentLayerID(),
                                  ArrayOf(in.blockIncludeFlags));
  map.StatusBarMessage = "";
  if (in.projectKind != 2)
    SetDataPlotRangeFromValues(map, ArrayOf(in.sampleValues));
  FinishLegendAndProperties(map, in, steps);
}

void RenderSiteMap(clsMapStructure &map, const MapFillerInputs &in) {
  IPlotWindowForFillers &window = Required(in.plotWindow);
  clsPictureProperties &properties = Required(in.pictureProperties);
  const clsDataSpatialExtent &site = Required(in.siteBoundaries);
  const long content = in.pictureContent;

  MapHeader header = HeaderOf(in);
  header.legendFrom = MapHeader::Legend::None;
  header.sourcePictureBox = nullptr;
  Steps strict(map.Failures, false);
  FillTheHeader(map, header, strict);
  SetFormatSets(map, Required(in.axisFormats), Required(in.titles), std::to_string(content));
  // The title context has no analyte name, a CAS number of "0" and a new, empty media object; the
  // direction names are empty too, as no samples are read for this map.
  SetMapTitlesAndFormats(std::to_string(content), content,
                         {.casNumber = "0", .media = std::make_shared<clsMediaData>(), .layers = in.layers},
                         Required(in.titles), map, false, 0, "", "", "");
  if (in.sourcePictureBox)
    map.SourcePictureBox = in.sourcePictureBox;
  // Changes the picture properties themselves, not a copy, so the XY view remains set after the
  // call. It comes before the extents and the picture window, which are both given these
  // properties.
  properties.setShowingXY(true);
  AssignPlotExtentsFromSpatialExtent(map, &properties, site, nullptr);
  ApplyPictureWindow(map, properties, properties.ShowingGIS(), site, &window);
  SetReference(map, properties, window);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  SetLayerRange(map, Required(in.layers));
  map.StatusBarMessage = "";
  // Hidden outright, in place of the test on project kind and analyte that the other maps make in
  // FinishLegendAndProperties.
  window.SetColorLegendBoxVisible(false);
  // A second Steps whose flag depends on the target: false for a printer, true otherwise. The plot
  // time is likewise set only when the target is not a printer.
  Steps steps(map.Failures, !IsPrinter(in.target));
  steps.Run([&] {
    if (!IsPrinter(in.target))
      SetPlotTime(map, window);
  });
  steps.Run([&] { WriteBackAxisFormats(map, properties); });
}

} // namespace modGraphicFunctionsLibrary
