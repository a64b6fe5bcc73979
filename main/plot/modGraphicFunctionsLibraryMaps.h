#pragma once
// Filling a map description for a picture (site, data, block, grid, results-gallery and
// prior-data maps) and the titles and number formats of maps and graphs. The fillers read
// the program's state of the current picture through one inputs record that the picture
// set-ups fill (from the program-wide state or with their own risk, remedial and design
// values); they draw nothing and keep nothing between calls. Errors end a filler and reach
// its caller, except in the stretches each filler runs with errors ignored.
#include <memory>
#include <string>
#include <vector>

#include "main/plot/modGraphicFunctionsLibrary.h"

class QObject;
class IPlotWindowForFillers;
class clsAnalysisTypes;
class clsAxisFormats;
class clsDataSpatialExtent;
class clsEcologicalRiskParameters;
class clsGISDraw;
class clsGeospatialParameters;
class clsGraphStructure;
class clsLegend;
class clsMARSSIMSampleDesign;
class clsMapStructure;
class clsMediaData;
class clsPictureProperties;
class clsRemedialDesign;
class clsResult;
class clsRiskParameters;
class colAxisFormats;
class colLayer;
class colLegends;
class colTitles;
namespace forms {
class Canvas;
}

namespace modGraphicFunctionsLibrary {

// The state of the current picture that the map fillers read. Arrays count from 1 (entry
// 0 unused) and are not copied: the record points at the caller's arrays, which must live
// through the call. An array left unset reads as empty.
struct MapFillerInputs {
  long projectKind = 0; // 0 no project, 1 project with data, 2 site without data
  bool projectHasHardData = false;
  long pictureContent = 0;
  long currentAnalyteIndex = 0;
  long numberOfContaminants = 0;
  std::string analyteName, casNumber;
  long sampleDesignKind = 0;
  std::shared_ptr<clsRiskParameters> riskParameters;
  std::shared_ptr<clsEcologicalRiskParameters> ecologicalRiskParameters;
  std::shared_ptr<clsRemedialDesign> remedialDesign;
  long ecologicalDecisionBasis = 0;
  // Headers of the imported columns by column number, and the column number of each role
  // (0-based by role: 2 easting, 3 northing, 4 depth).
  const std::vector<std::string> *columnHeaders = nullptr;
  const std::vector<long> *columnIndexOfRole = nullptr;
  std::shared_ptr<clsDataSpatialExtent> siteBoundaries, dataExtent;
  std::shared_ptr<clsMediaData> media;
  long numberOfSamples = 0;
  bool screenFlag = false;
  const std::vector<long> *screenFlags = nullptr;
  std::shared_ptr<clsPictureProperties> pictureProperties;
  std::shared_ptr<clsGeospatialParameters> estimation;
  // The GIS overlays, from index 1 (entry 0 unused), as the program keeps them.
  const std::vector<std::shared_ptr<clsGISDraw>> *gisOverlays = nullptr;
  std::shared_ptr<colLegends> legends;
  std::string legendKey;
  const std::vector<double> *sampleValues = nullptr;
  const std::vector<bool> *sampleIncludeFlags = nullptr;
  const std::vector<double> *blockValues = nullptr;
  const std::vector<bool> *blockIncludeFlags = nullptr;
  std::shared_ptr<colLayer> layers;
  std::shared_ptr<colAxisFormats> axisFormats;
  std::shared_ptr<colTitles> titles;
  std::shared_ptr<clsAnalysisTypes> analysisTypes;
  long labelChoice = 0;          // 1-based position in the label list
  long numberOfLabelColumns = 0; // data columns listed before "Plotted Value" and "(None)"
  bool dataAre3D = false;
  const std::vector<double> *eastings = nullptr, *northings = nullptr, *depths = nullptr;
  // The sample labels; rebuilt from the values for "Plotted Value" in a copy of the map's own.
  const std::vector<std::string> *labels = nullptr;
  bool priorSupport = false;
  double screeningValue = 0; // the status text of contents 19 and 20
  // A chooser's own small map of the samples, not the plot window's: its frame grows over the
  // samples that lie outside the site boundary.
  bool frameTakesInEverySample = false;
  // The estimation's note of samples its search could not take, added to the status text.
  std::string estimationNote;
  QObject *mainStatusBar = nullptr;
  IPlotWindowForFillers *plotWindow = nullptr;
  forms::Canvas *target = nullptr;
  QObject *rendererStatusBar = nullptr;
  QObject *sourcePictureBox = nullptr;
};

// --- plot limits
// HorizontalPlotMinimum/Maximum := the extent's easting range, VerticalPlotMinimum/Maximum :=
// its northing range. The second extent and the grid are not read.
void SetPlotExtentsFromSpatialExtent(clsMapStructure &map, const clsPictureProperties *properties,
                                     const clsDataSpatialExtent &extent,
                                     const clsDataSpatialExtent *secondExtent, const clsGridDefinition *grid);
void AssignPlotExtentsFromSpatialExtent(clsMapStructure &map, const clsPictureProperties *properties,
                                        const clsDataSpatialExtent &extent,
                                        const clsDataSpatialExtent *secondExtent);

// --- the block maps (contents 8, 9, 10, 14, 17, 23, 24, 30, 31, 33, 37, 39; new samples of a
// prior data set): targets, extents, legend, titles, picture window, samples, blocks, colour
// range, legend box and cleanup quantities.
void FillMapDescription(clsMapStructure &map, const MapFillerInputs &inputs);

// --- the other map fillers
// Sample data maps (contents 1, 13, 18, 19, 20, 32, 36, 42); runs with errors ignored.
void RenderPointDataMap(clsMapStructure &map, const MapFillerInputs &inputs);
// The same over the site boundary of a MARSSIM survey design.
void RenderMARSSIMPointDataMap(const clsMARSSIMSampleDesign &design, clsMapStructure &map,
                               const MapFillerInputs &inputs);
// The block design (content 7).
void RenderGridOverlayMap(clsMapStructure &map, const MapFillerInputs &inputs);
// The empty plot of the site (content 11).
void RenderSiteMap(clsMapStructure &map, const MapFillerInputs &inputs);
// A stored result of the results gallery (content 41).
void RenderResultsGalleryMap(clsMapStructure &map, const MapFillerInputs &inputs, const clsResult &result);

// --- the prior-data painting map (content 15): the shown layer (the current layer of
// `layers`) of the class grid, each block in its class's legend colour.
struct PriorDataMapInputs {
  std::string priorName;
  std::string casNumber;
  std::shared_ptr<colLayer> titleLayers;
  std::shared_ptr<clsDataSpatialExtent> dataExtent;
  std::shared_ptr<clsPictureProperties> pictureProperties;
  std::shared_ptr<clsGeospatialParameters> estimation;
  const std::vector<std::shared_ptr<clsGISDraw>> *gisOverlays = nullptr; // from index 1
  std::shared_ptr<clsLegend> legend;
  const PriorClassGrid *classes = nullptr;
  std::shared_ptr<colLayer> layers;
  std::shared_ptr<colAxisFormats> axisFormats;
  std::shared_ptr<colTitles> titles;
  QObject *statusBar = nullptr;
  IPlotWindowForFillers *plotWindow = nullptr;
  forms::Canvas *target = nullptr;
  QObject *rendererStatusBar = nullptr;
  QObject *sourcePictureBox = nullptr;
};
void RenderProfessionalJudgmentMap(clsMapStructure &map, const PriorDataMapInputs &inputs);
// Fills the map and draws it; a printer target's document is ended after the drawing.
void SetupProfessionalJudgmentMap(clsMapStructure &map, const PriorDataMapInputs &inputs);

// --- colour range, zoom window and overlay test
void RetrieveZoomScale(const clsPictureProperties &properties, double &left, double &top, double &height,
                       double &width);
void DetermineDataPlotRange(clsMapStructure &map, long pictureContent,
                            const std::vector<double> &sampleValues, const std::vector<double> &blockValues,
                            bool hasHardData, long mediumId, long sampleDesignKind, bool priorSupport,
                            bool priorNewSamples);
void SetDataPlotRangeFromValues(clsMapStructure &map, const std::vector<double> &values);
// Whether any loaded GIS overlay of the program is switched on.
bool AnyGISLayerIsOn();

// --- samples and new samples of the shown layer
// The samples of a map: numberOfSamples of them in 1-based parallel lists, with their
// include flags and labels.
struct PlotSamples {
  long numberOfSamples;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &depths;
  const std::vector<double> &values;
  const std::vector<bool> &include;
  const std::vector<std::string> &labels;
};
// The current analyte's samples of the map's layer with labels and, below 1000 samples,
// cluster marks; progress in panel 1 of the main status bar (when given).
void LoadSelectedDataForPlot(clsMapStructure &map, long labelChoice, long numberOfLabelColumns,
                             const PlotSamples &samples, bool showingXY, bool showingXZ, bool showingYZ,
                             bool screenFlag, const std::vector<long> &screenFlags, QObject *mainStatusBar);
// New sample locations of the map's layer (all layers with ghosts); errors skip the sample.
void LoadNewSampleLocationsForPlot(clsMapStructure &map, const std::vector<double> &eastings,
                                   const std::vector<double> &northings, const std::vector<double> &depths,
                                   bool printLayer, bool ghosts, long sampleDesignKind);

// --- titles and formats
// What the titles of a picture tell: the analyte, the records of the picture (any may be
// absent) and the criterion; a map's titles read no cutoff value, a graph's no sample scheme.
struct TitleContext {
  std::string analyteName, casNumber;
  std::shared_ptr<clsMediaData> media;
  std::shared_ptr<colLayer> layers;
  long sampleSchemeId = 0;
  std::shared_ptr<clsAnalysisTypes> analysisTypes;
  std::shared_ptr<clsGeospatialParameters> estimation;
  std::shared_ptr<clsRiskParameters> risk;
  std::shared_ptr<clsEcologicalRiskParameters> ecologicalRisk;
  std::string criteriaName;
  double criteriaValue = 0, cutoffValue = 0;
  long decisionScale = 0;
};
// The titles, fonts, positions and number formats of a map.
void SetMapTitlesAndFormats(const std::string &titleKey, long pictureContent, const TitleContext &context,
                            colTitles &titles, clsMapStructure &map, bool keepLayerValue,
                            long ecologicalBasis, const std::string &xColumnName,
                            const std::string &yColumnName, const std::string &zColumnName);
// The titles, fonts, positions and number formats of a graph.
void SetGraphTitlesAndFormats(const std::string &titleKey, long pictureContent, const TitleContext &context,
                              clsGraphStructure &graph, colTitles &titles, long ecologicalBasis);

} // namespace modGraphicFunctionsLibrary
