/*
 * Fills a map description from the inputs in a fixed order. The header, extents, reference, layer
 * range and formats come first; the titles, window, samples, blocks, status text, value range and
 * legend follow as separate steps. Both step runners note their failures in the list the map
 * carries. At the end the axis formats go back into the picture properties, so filling a map also
 * changes that record.
 */
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsTitles.h"
#include "main/core/colLayer.h"
#include "main/core/colLegends.h"
#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMapSteps.h"

// The description of a block map: everything the renderer or the 3D view needs of the
// current layer's blocks and samples. For a prior data set the steps from the titles on
// are each skipped when they fail; otherwise a failure ends the filling, except on screen
// from the plot-time sizes on, which the picture can do without.
namespace modGraphicFunctionsLibrary {

using namespace mapsteps;

namespace {

constexpr long kPriorDataMedium = 8;

// With 3 contaminants an analyte index of 4 hides the box, except for content 17. Project kind 2
// and content 13 with design kind 28 hide it in any case.
bool LegendBoxShown(const MapFillerInputs &in) {
  return in.projectKind != 2 &&
         (in.currentAnalyteIndex <= in.numberOfContaminants || in.pictureContent == 17) &&
         !(in.pictureContent == 13 && in.sampleDesignKind == 28);
}

void FillTitles(clsMapStructure &map, const MapFillerInputs &in, long mediumId) {
  // The names stay empty for prior data without hard data, and the column headers are then not
  // read at all.
  std::array<std::string, 3> names;
  if (!(mediumId == kPriorDataMedium && !in.projectHasHardData))
    names = DirectionNames(ArrayOf(in.columnHeaders), ArrayOf(in.columnIndexOfRole));
  const clsRemedialDesign &remedial = Required(in.remedialDesign);
  SetMapTitlesAndFormats(std::to_string(in.pictureContent), in.pictureContent, MapTitleContext(in, &remedial),
                         Required(in.titles), map, false, in.ecologicalDecisionBasis, names[0], names[1],
                         names[2]);
}

void LoadBlocks(clsMapStructure &map, const MapFillerInputs &in) {
  const clsGeospatialParameters &estimation = Required(in.estimation);
  SetBlockGridOfMapStructure(map, Required(estimation.GridDefinition()), Required(estimation.Layers()),
                             Required(in.layers).CurrentLayerID(), ArrayOf(in.blockIncludeFlags),
                             ArrayOf(in.blockValues));
}

void SetStatusMessage(clsMapStructure &map, const MapFillerInputs &in) {
  // Has to be emptied first, since the note below is appended and would otherwise follow the text
  // of an earlier filling.
  map.StatusBarMessage = "";
  map.DataArePlottedWithLocationOnly =
      SamplesShowOnlyWhereTheyLie(in.pictureContent, in.sampleDesignKind, Required(in.media).MediaId());
  if (PictureSaysItsCleanupGoal(in.pictureContent))
    map.StatusBarMessage = "Cleanup Goal: " + Required(in.remedialDesign).DecisionGoalDescription();
  // The blank goes in only when a goal stands before the note, so a note alone starts without one.
  if (!in.estimationNote.empty())
    map.StatusBarMessage += (map.StatusBarMessage.empty() ? "" : " ") + in.estimationNote;
}

void SetCleanupQuantities(clsMapStructure &map, const clsRemedialDesign &remedial) {
  map.NumberOfBlocksToClean = remedial.NumberOfBlocksToClean();
  map.VolumeToClean = remedial.VolumeToClean();
  map.MassToClean = remedial.Mass();
}

} // namespace

void FillMapDescription(clsMapStructure &map, const MapFillerInputs &in) {
  IPlotWindowForFillers &window = Required(in.plotWindow);
  clsPictureProperties &properties = Required(in.pictureProperties);
  const clsDataSpatialExtent &site = Required(in.siteBoundaries);
  const long content = in.pictureContent;

  // This runner never takes the lenient mode, whatever the medium, and serves only the header.
  Steps strict(map.Failures, false);
  FillTheHeader(map, HeaderOf(in), strict);
  SetPlotExtentsFromSpatialExtent(map, &properties, site, in.dataExtent.get(),
                                  Required(in.estimation).GridDefinition().get());
  SetReference(map, properties, window);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.DataBlockXSize = properties.DataBlockXSize();
  map.DataBlockYSize = properties.DataBlockYSize();
  SetLayerRange(map, Required(in.layers));
  SetFormatSets(map, Required(in.axisFormats), Required(in.titles), std::to_string(content));

  const long mediumId = Required(in.media).MediaId();
  // The medium decides the mode for the rest of the filling, which is why it is read before this
  // runner is made.
  Steps steps(map.Failures, mediumId == kPriorDataMedium);
  steps.Run([&] { FillTitles(map, in, mediumId); });
  steps.Run([&] { ApplyPictureWindow(map, properties, properties.ShowingGIS(), site, &window); });
  steps.Run([&] {
    // The content alone does not settle this: design kind, medium, hard data and prior support all
    // have a say in whether samples are loaded.
    if (PictureContentColorsDataByValue(content, in.sampleDesignKind, mediumId, in.projectHasHardData,
                                        in.priorSupport))
      LoadTheSamples(map, in, properties);
  });
  steps.Run([&] {
    // Content 7 is the one map here whose description gets no blocks.
    if (content != 7)
      LoadBlocks(map, in);
  });
  steps.Run([&] { SetStatusMessage(map, in); });
  steps.Run([&] {
    // Project kind 2 keeps the range it had, and its legend box is hidden as well. The last
    // argument is true just for content 13 on prior data.
    if (in.projectKind != 2)
      DetermineDataPlotRange(map, content, ArrayOf(in.sampleValues), ArrayOf(in.blockValues),
                             in.projectHasHardData, mediumId, in.sampleDesignKind, in.priorSupport,
                             mediumId == kPriorDataMedium && content == 13);
  });
  steps.Run([&] { SetLegendFactors(map); });
  steps.Run([&] { SetCleanupQuantities(map, Required(in.remedialDesign)); });
  // Visibility is settled before the box is finished, because PlaceTheLegendBox leaves a hidden
  // box where it is.
  steps.Run([&] { window.SetColorLegendBoxVisible(LegendBoxShown(in)); });
  FinishTheLegendBox(map, window, steps);
  steps.Run([&] {
    // The z title is cleared after the write-back, so it ends up empty for data that are not 3D,
    // whatever was written before.
    WriteBackAxisFormats(map, properties);
    if (!in.dataAre3D)
      properties.setCurrentZAxisTitle("");
  });
}

} // namespace modGraphicFunctionsLibrary
