#pragma once
// The steps that the map description fillers have in common: finding the legend, the
// targets, the site extent, the picture window, the colour legend box and its rectangle,
// and what the picture properties take back. Kept apart so each filler reads as its list
// of steps.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/plot/DrawingFailures.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/SampleMapFrame.h"
#include "platform/vbrt/RtError.h"

class QObject;
class IPlotWindowForFillers;
class clsDataSpatialExtent;
class clsGISDraw;
class clsGridDefinition;
class clsLegend;
class clsMapStructure;
class clsPictureProperties;
class colAxisFormats;
class colLegends;
class colLayer;
class colTitles;
namespace forms {
class Canvas;
}

class clsRemedialDesign;

namespace modGraphicFunctionsLibrary {
struct MapFillerInputs;
struct TitleContext;
} // namespace modGraphicFunctionsLibrary

namespace modGraphicFunctionsLibrary::mapsteps {

// Runs the steps of a map description. Until the filler becomes tolerant a failing step
// ends the description and its error reaches the caller; from then on a failing step is
// skipped and its failure kept with the map's failures, which are told after the drawing.
class Steps {
public:
  Steps(plot::DrawingFailures &failures, bool tolerantFromStart)
      : tolerant(tolerantFromStart), mFailures(failures) {}
  bool tolerant;
  template <class Step> void Run(Step &&step) {
    if (tolerant)
      mFailures.Collect("An unexpected error occurred while preparing the map. Err=", step);
    else
      step();
  }

private:
  plot::DrawingFailures &mFailures;
};

using plot::drawing::ArrayOf;
using plot::drawing::IsPrinter;
using plot::drawing::Required;

// The first legend (in the collection's order) whose key is the name, letter case
// counting; else the legend "Default Color" (raises when there is none either).
std::shared_ptr<clsLegend> FindLegend(const colLegends &legends, const std::string &name);

// The first steps of every map description: the cost lines hidden, the status bar and
// picture content, the site extent, the GIS overlays, the legend and the targets.
struct MapHeader {
  IPlotWindowForFillers *window = nullptr;
  bool hidesTheCostLines = true;
  QObject *statusBar = nullptr;
  long statusPanel = 2;
  const clsPictureProperties *properties = nullptr;
  double content = 0;
  std::shared_ptr<clsDataSpatialExtent> site;
  // The boundary the map draws, when it is not the site's.
  std::shared_ptr<clsDataSpatialExtent> drawnBoundary;
  // The overlays in every view rather than in the plan view only.
  bool gisInEveryView = false;
  const std::vector<std::shared_ptr<clsGISDraw>> *overlays = nullptr;
  // The legend: found under the key, given, or none.
  enum class Legend { ByKey, Given, None } legendFrom = Legend::ByKey;
  const colLegends *legends = nullptr;
  std::string legendKey;
  std::shared_ptr<clsLegend> legend;
  forms::Canvas *target = nullptr;
  QObject *rendererStatusBar = nullptr;
  // Set with the targets when given; some maps set it later.
  QObject *sourcePictureBox = nullptr;
};
// The header of a filler's inputs: panel 2 of the main status bar, the program's site,
// plan-view overlays, the legend under the content's key and the source picture box.
MapHeader HeaderOf(const MapFillerInputs &in);
// Runs the header's steps, each through steps.
void FillTheHeader(clsMapStructure &map, const MapHeader &header, Steps &steps);

// The axis format set and title set under the key.
void SetFormatSets(clsMapStructure &map, const colAxisFormats &formats, const colTitles &titles,
                   const std::string &key);
// Radius multiplier and reference circle.
void SetReference(clsMapStructure &map, const clsPictureProperties &properties,
                  IPlotWindowForFillers &window);
// The vertical range of the current layer.
void SetLayerRange(clsMapStructure &map, const colLayer &layers);
// The frame a data map of the content is drawn on, its own or a stored one: its samples decide
// it (SampleMapFrame.h), except on the new-sample maps, whose new locations lie on the site.
plot::SampleMapFrame FrameOfADataMap(long content, const std::shared_ptr<clsDataSpatialExtent> &site,
                                     const std::vector<double> *eastings,
                                     const std::vector<double> *northings, bool takeInEverySample);
// A map drawn on its samples' own extent says so after what its status text holds.
void TellTheFrameOfTheMap(clsMapStructure &map, const plot::SampleMapFrame &frame);
// A point map whose samples share positions (several depths under one place) says after what its
// status text holds that they overlap and that the highest value is seen.
void TellTheOverlappingSamples(clsMapStructure &map);
// The names of the easting, northing and depth columns of the imported data.
std::array<std::string, 3> DirectionNames(const std::vector<std::string> &headers,
                                          const std::vector<long> &columnOfRole);

// The picture window: when zoomed, the stored zoom window (on a map with titles it becomes
// the plot range, with room for the titles around it, and stays stored as it was); else,
// with gisScale, the site's easting and northing range with margins in the target's shape;
// else the plot limits with room for the titles in equal units, the window without that
// room being stored as the one a later shift moves. Then put on the description.
void ApplyPictureWindow(clsMapStructure &map, clsPictureProperties &properties, bool gisScale,
                        const clsDataSpatialExtent &site, IPlotWindowForFillers *window);

// The plot limits grown to take in a block grid as well.
void WidenPlotLimitsToGrid(clsMapStructure &map, const clsGridDefinition &grid);
// The vertical-axis title of a content's title set, with no context.
std::string VerticalAxisTitle(const colTitles &titles, const std::string &key, long content);

void SetLegendFactors(clsMapStructure &map);
// The legend box of the plot window sized to 70 % of the canvas height and the widest legend
// label, with its own scale equal to its place in the canvas.
void SizeTheLegendBox(clsMapStructure &map, IPlotWindowForFillers &window);
// The legend box's own scale set to its rectangle in the canvas, y growing upward.
void ScaleTheLegendBoxToItsPlace(IPlotWindowForFillers &window);
// The top left corner of the plot window's legend box beside a map (canvas units): right of
// the plot range by gapShare of the canvas width, its top level with the plot's top but
// inside the canvas; on an overlay map, the canvas's top right corner.
struct LegendBoxPlace {
  double left = 0, top = 0;
};
LegendBoxPlace PlaceOfTheLegendBox(const clsMapStructure &map, double boxWidth, double boxHeight,
                                   double gapShare);
// On the plot window's own canvas, a legend box the analyst has not moved is put beside the
// map, the map's window first widened to the right when the box would cover the plot.
void PlaceTheLegendBox(clsMapStructure &map, IPlotWindowForFillers &window);
// The canvas's scale size at this drawing, kept by the plot window.
void SetPlotTime(const clsMapStructure &map, IPlotWindowForFillers &window);
// The legend's rectangle in the legend box (the screen's box also when printing) and the
// continuous legend's placement in it.
void SetTheLegendRectangle(clsMapStructure &map, IPlotWindowForFillers &window);
// The current analyte's samples of the map's layer, in the view the picture shows.
void LoadTheSamples(clsMapStructure &map, const MapFillerInputs &in, const clsPictureProperties &properties);
// A continuous legend whose number format would show two of its labels alike takes the
// format that tells them apart.
void TellTheLegendLabelsApart(clsMapStructure &map);
// The legend's number format told apart, the legend box sized to the picture on screen (from
// the plot-time sizes on, the steps become tolerant there), then the legend rectangle.
void FinishTheLegendBox(clsMapStructure &map, IPlotWindowForFillers &window, Steps &steps);
// The number formats and axis titles of the picture, kept in the picture properties.
void WriteBackAxisFormats(const clsMapStructure &map, clsPictureProperties &properties);
// What a map's titles are filled in from: the picture's inputs and the criterion and decision
// scale of the remedial design (none: no criterion, scale 0).
TitleContext MapTitleContext(const MapFillerInputs &in, const clsRemedialDesign *remedial);

} // namespace modGraphicFunctionsLibrary::mapsteps
