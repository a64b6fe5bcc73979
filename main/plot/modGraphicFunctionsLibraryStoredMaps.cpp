/*
 * Fills a map description from a stored gallery result, and fills and draws the prior-data
 * painting map. Both renderers take their steps in a fixed order: the header first, the plot
 * limits before the picture window, the values before the data range, the range before the legend
 * factors, and the legend box after those. The stored map takes its type, extents, grid and totals
 * from the result but its arrays, titles and layers from the inputs, so the two must belong
 * together. For the painting map, a set-up wrapper adds the drawing and decides whether the print
 * document is ended or killed.
 */
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colLegends.h"
#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/clsSpatialMapper.h"
#include "main/plot/modGraphicFunctionsLibraryMapSteps.h"

// The descriptions of a stored result of the results gallery and of the prior-data
// painting map, and the drawing of the latter.
namespace modGraphicFunctionsLibrary {

using namespace mapsteps;

namespace {

// This medium matters only together with result type 13, in the last argument of the data range
// call for a stored picture.
constexpr long kPriorDataMedium = 8;
constexpr long kPriorDataContent = 15;

// The include flags of stored points as the map keeps them (-1 included, 0 not).
std::vector<long> IncludeAsNumbers(const std::vector<bool> &include) {
  std::vector<long> numbers(include.size());
  // Entry 0 is converted like the others, so each flag keeps its position: true, false, true
  // becomes -1, 0, -1.
  for (size_t i = 0; i < include.size(); ++i)
    numbers[i] = include[i] ? -1 : 0;
  return numbers;
}

// The three parts are independent of each other: a result holding both points and estimates gets
// both, and one holding neither keeps the map's arrays as they were. The arrays come from the
// inputs, while the block grid is the result's own and is asked for only when there are estimated
// values.
void LoadStoredValues(clsMapStructure &map, const MapFillerInputs &in, const clsResult &result) {
  if (result.ContainsPointResults)
    LoadPointDataForPlot(map, in.numberOfSamples, ArrayOf(in.eastings), ArrayOf(in.northings),
                         ArrayOf(in.depths), ArrayOf(in.sampleValues),
                         IncludeAsNumbers(ArrayOf(in.sampleIncludeFlags)), ArrayOf(in.screenFlags));
  const long layer = Required(in.layers).CurrentLayerID();
  if (result.ContainsEstimatedValues)
    SetBlockGridOfMapStructure(map, Required(result.GridDefinition()), Required(in.layers), layer,
                               ArrayOf(in.blockIncludeFlags), ArrayOf(in.blockValues));
  // Type 7 takes its block inclusion from the estimation record of the inputs rather than from the
  // result's grid, and does so after the grid step, so with estimated values both steps are
  // applied in that order.
  if (result.ResultType() == 7)
    SetBlockInclusionOfMapStructure(map, Required(in.estimation), layer, ArrayOf(in.blockIncludeFlags));
}

void SetStoredTitles(clsMapStructure &map, const MapFillerInputs &in, const clsResult &result) {
  SetFormatSets(map, Required(in.axisFormats), Required(in.titles), in.analyteName);
  // The three names stay empty unless the project has hard data, and are handed on as the x, y and
  // z column names.
  std::array<std::string, 3> names;
  if (in.projectHasHardData)
    names = DirectionNames(ArrayOf(in.columnHeaders), ArrayOf(in.columnIndexOfRole));
  const clsRemedialDesign &remedial = Required(in.remedialDesign);
  // Content 41 makes the title code read two sets: the axis titles come from the set filed under
  // the result's name, the main title template from the one filed under the analyte name of the
  // context.
  SetMapTitlesAndFormats(result.Name(), 41, MapTitleContext(in, &remedial), Required(in.titles), map, false,
                         in.ecologicalDecisionBasis, names[0], names[1], names[2]);
}

// The frame of a stored picture: a stored data map is framed as a data map is, on its stored
// samples, so that one drawn on its samples' own extent is recalled on it; any other picture on
// the site boundaries stored with it.
plot::SampleMapFrame FrameOfTheStoredPicture(const MapFillerInputs &in, const clsResult &result) {
  // The test for a grid is the one SetStoredPlotLimits makes, with the same three arguments; the
  // two have to stay alike, or a picture would be framed as one kind and limited as the other.
  if (!result.ContainsPointResults ||
      PictureContentIsBasedOnAGridDefinition(result.ResultType(), result.SampleDesignID(), result.MediaId()))
    return {result.SiteBoundaries(), false};
  return FrameOfADataMap(result.ResultType(), result.SiteBoundaries(), in.eastings, in.northings, false);
}

// The data extent and the grid definition are passed as plain pointers without a check, so either
// may arrive null when the result has none. The site passed here is the extent of the chosen
// frame, which need not be the stored site boundaries.
void SetStoredPlotLimits(clsMapStructure &map, const clsPictureProperties &properties,
                         const clsResult &result, const clsDataSpatialExtent &site) {
  if (PictureContentIsBasedOnAGridDefinition(result.ResultType(), result.SampleDesignID(), result.MediaId()))
    SetPlotExtentsFromSpatialExtent(map, &properties, site, result.DataExtent().get(),
                                    result.GridDefinition().get());
  else
    AssignPlotExtentsFromSpatialExtent(map, &properties, site, result.DataExtent().get());
}

} // namespace

// The caller must have put the sample and block arrays of this very result in the inputs before
// the call, because the result itself supplies only what describes the picture.
void RenderResultsGalleryMap(clsMapStructure &map, const MapFillerInputs &in, const clsResult &result) {
  IPlotWindowForFillers &window = Required(in.plotWindow);
  clsPictureProperties &properties = Required(in.pictureProperties);
  const long type = result.ResultType();

  Steps steps(map.Failures, false);
  MapHeader header = HeaderOf(in);
  // The map is given the content the result was made as, not 41, so a stored content 8 is treated
  // as an 8 by the steps that look at the content.
  header.content = static_cast<double>(type);
  header.site = result.SiteBoundaries();
  header.gisInEveryView = true;
  FillTheHeader(map, header, steps);
  const plot::SampleMapFrame frame = FrameOfTheStoredPicture(in, result);
  const clsDataSpatialExtent &extent = Required(frame.extent);
  SetStoredPlotLimits(map, properties, result, extent);
  SetReference(map, properties, window);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  SetLayerRange(map, Required(in.layers));
  SetStoredTitles(map, in, result);
  // The limits are set a second time once the reference, the layers and the titles are in place. A
  // zoomed map and one showing GIS skip this and go on with the limits they have.
  if (!map.IsZoomed && !properties.ShowingGIS())
    SetStoredPlotLimits(map, properties, result, extent);
  ApplyPictureWindow(map, properties, properties.ShowingGIS(), extent, &window);
  LoadStoredValues(map, in, result);
  // The goal the picture was made with, as the live probability and area-of-concern maps
  // say it.
  map.StatusBarMessage =
      PictureSaysItsCleanupGoal(result.ResultType()) ? "Cleanup Goal: " + result.DecisionGoalDescription : "";
  TellTheFrameOfTheMap(map, frame);
  map.DataArePlottedWithLocationOnly =
      SamplesShowOnlyWhereTheyLie(type, result.SampleDesignID(), result.MediaId());
  // Projects of kind 2 skip the search for a range, so the map's data minimum and maximum are then
  // whatever the earlier steps left.
  if (in.projectKind != 2)
    DetermineDataPlotRange(map, type, ArrayOf(in.sampleValues), ArrayOf(in.blockValues),
                           in.projectHasHardData, result.MediaId(), result.SampleDesignID(),
                           result.ContainsPointResults, result.MediaId() == kPriorDataMedium && type == 13);
  // Has to follow the range step above, just as the painting map sets its fixed range before
  // making the same call.
  SetLegendFactors(map);
  map.NewSamplingChoice = result.SampleDesignID();
  // What the picture found to clean when it was stored, not what the session found since.
  map.NumberOfBlocksToClean = result.NumberOfBlocksToClean;
  map.VolumeToClean = result.VolumeToClean;
  map.MassToClean = result.MassToClean;
  map.StoredPooledData = result.ShowsPooledData;
  // Pooled data are shown without the colour legend, and the visibility is settled before the
  // legend box is finished.
  window.SetColorLegendBoxVisible(!result.ShowsPooledData);
  FinishTheLegendBox(map, window, steps);
  // Both calls share one step, so when the write-back fails the vertical title is not set either.
  // That title is looked up under the type as text: a result of type 9 uses the key "9", not the
  // result's name.
  steps.Run([&] {
    WriteBackAxisFormats(map, properties);
    properties.setCurrentZAxisTitle(VerticalAxisTitle(Required(in.titles), std::to_string(type), type));
  });
}

void RenderProfessionalJudgmentMap(clsMapStructure &map, const PriorDataMapInputs &in) {
  IPlotWindowForFillers &window = Required(in.plotWindow);
  clsPictureProperties &properties = Required(in.pictureProperties);
  const clsDataSpatialExtent &extent = Required(in.dataExtent);
  const clsGeospatialParameters &estimation = Required(in.estimation);

  MapHeader header;
  header.window = &window;
  header.hidesTheCostLines = false;
  header.statusBar = in.statusBar;
  header.statusPanel = 1;
  header.properties = &properties;
  header.content = kPriorDataContent;
  header.site = in.dataExtent;
  header.overlays = in.gisOverlays;
  header.legendFrom = MapHeader::Legend::Given;
  header.legend = in.legend;
  header.target = in.target;
  header.rendererStatusBar = in.rendererStatusBar;
  Steps steps(map.Failures, false);
  FillTheHeader(map, header, steps);
  // Needs both GIS and the XY view, unlike the stored map, where showing GIS alone is enough. It
  // keeps the limits from being widened and is also handed to the picture window step.
  const bool gisPlanView = properties.ShowingGIS() && properties.ShowingXY();
  // The content number doubles as the key of the format and title sets, so both are looked up
  // under "15".
  const std::string key = std::to_string(kPriorDataContent);
  SetFormatSets(map, Required(in.axisFormats), Required(in.titles), key);
  // No analysis types are given here, which the title code accepts for this content; it insists on
  // them for 9, 10 and 19.
  SetMapTitlesAndFormats(key, kPriorDataContent,
                         {.analyteName = in.priorName,
                          .casNumber = in.casNumber,
                          .media = std::make_shared<clsMediaData>(),
                          .layers = in.titleLayers},
                         Required(in.titles), map, false, 0, "", "", "");
  if (in.sourcePictureBox)
    map.SourcePictureBox = in.sourcePictureBox;
  SetPlotExtentsFromSpatialExtent(map, &properties, extent, nullptr, nullptr);
  // The limits start from the data extent and are then widened to the estimation grid, so this
  // must come after the extent step and before the picture window is applied.
  if (!map.IsZoomed && !gisPlanView)
    WidenPlotLimitsToGrid(map, Required(estimation.GridDefinition()));
  ApplyPictureWindow(map, properties, gisPlanView, extent, &window);
  SetReference(map, properties, window);
  SetLayerRange(map, Required(in.layers));
  SetClassGridOfMapStructure(map, estimation, Required(in.layers).CurrentLayerID(), Required(in.classes));
  map.StatusBarMessage = "";
  // The range is fixed at 0 to 1 instead of being searched for in the values, and has to stand
  // before the legend factors are set.
  map.setDataPlotMaximum(1);
  map.setDataPlotMinimum(0);
  SetLegendFactors(map);
  window.SetColorLegendBoxVisible(true);
  FinishTheLegendBox(map, window, steps);
}

// A printed page ends in one of three ways: a complete drawing ends the document, a drawing that
// answers false kills it, and a runtime error kills it and is passed on to the caller. For a
// target that is not the printer, the document is left alone.
void SetupProfessionalJudgmentMap(clsMapStructure &map, const PriorDataMapInputs &inputs) {
  forms::Canvas *printer = plot::drawing::IsPrinter(inputs.target) ? inputs.target : nullptr;
  clsSpatialMapper mapper;
  bool drawn = false;
  try {
    RenderProfessionalJudgmentMap(map, inputs);
    // Without a current layer the map is still drawn, with a null polygon level. The local pointer
    // holds the layer while the mapper works with its polygons.
    const std::shared_ptr<clslayer> layer = Required(inputs.layers).CurrentLayer();
    drawn = mapper.DrawProfessionalJudgmentMap(map, layer ? layer->PolygonLevel().get() : nullptr);
  } catch (const vbrt::RtError &) {
    // A failed set-up leaves no half-drawn page in the print queue.
    if (printer)
      plot::drawing::KillDocumentIfPrinter(*printer);
    throw;
  }
  if (printer) {
    // The drawing kept its failure for the analyst; its partial page is not printed.
    if (drawn)
      plot::drawing::EndDocumentIfPrinter(*printer);
    else
      plot::drawing::KillDocumentIfPrinter(*printer);
  }
}

} // namespace modGraphicFunctionsLibrary
