#pragma once
// The picture set-ups of the graphic functions: each fills the map description or the graph
// description of one picture content and draws it in 2D, as a graph, or hands it to the 3D
// viewer; a set-up ending at the printer ends the print document. Errors are not trapped
// here (the draw dispatcher shows the error screen), except in the stretches that skip a
// failing step.
#include <memory>
#include <string>
#include <vector>

#include "main/plot/DrawingFailures.h"

class QObject;
class clsAnalysisTypes;
class clsEcologicalRiskParameters;
class clsErrorReport;
class clsGeospatialParameters;
class clsGraphStructure;
class clsMapStructure;
class clsMediaData;
class clsPictureProperties;
class clsResult;
class clsRiskParameters;
class clsVariographyCutoff;
class clsDataSpatialExtent;
class clsMARSSIMSampleDesign;
class clsPolygonLevel;
class clsRemedialDesign;
class clsSampleDesignParameters;
class colAxisFormats;
class colLayer;
class colTitles;
namespace forms {
class Canvas;
}
namespace plot {
class PlotWindowSeam;
}

namespace modGraphicFunctionsLibrary {

struct MapFillerInputs;

// The samples a picture shows, arrays counting from 1.
struct SampleArrays {
  const std::vector<double> &values;
  const std::vector<bool> &include;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &depths;
  // The text shown beside each sample on a 2D map (the data label the analyst chose, such as
  // a sample name field), which the 3D viewer shows as the sample's name; none or empty
  // entries give the sample's number.
  const std::vector<std::string> *labels = nullptr;
};

// --- 3D view hand-off
// Shows a filled map description in the plot window's 3D viewer: the included samples as
// points (depth as negative z), the options the program offers, help 525, saved views in
// the project, the value range, the block grid (grid lines one more than blocks) over the
// layer levels, remediation or estimate blocks, the legend, the titles and a repaint. The
// caption and the control must be there; from then on a failing step is skipped.
void HandOffToMorvelView(long pictureContent, plot::PlotWindowSeam &plotWindow, clsMapStructure &map,
                         bool drawBlocks, const clsGeospatialParameters &estimation,
                         const SampleArrays &samples);

// --- graph set-ups
// Each graph set-up answers whether it drew its graph complete.
// What every graph set-up is given besides its own values.
struct GraphInputs {
  std::string analyteName, casNumber;
  std::shared_ptr<clsMediaData> media;
  std::shared_ptr<colLayer> layers;
  std::shared_ptr<colTitles> titles;
  std::shared_ptr<colAxisFormats> axisFormats;
  std::shared_ptr<clsAnalysisTypes> analysisTypes;
  // Where the graph is drawn (a picture box, an image or the printer), the picture a
  // printout follows (or none), and the window owning the target.
  forms::Canvas *target = nullptr;
  forms::Canvas *source = nullptr;
  QObject *form = nullptr;
  clsPictureProperties *properties = nullptr;
  // The plot window when the graph is drawn there: its reference circle sizes the points,
  // its 3D viewer is hidden and its canvas shown.
  plot::PlotWindowSeam *plotWindow = nullptr;
  // Where what fails without ending the graph is kept: the draw's collection, or one of
  // the inputs' own that the caller reads.
  std::shared_ptr<plot::DrawingFailures> failures = std::make_shared<plot::DrawingFailures>();
};

// Histogram of the included values (contents 2 and 6) in ten bins, drawn as bars.
bool SetupHistogramGraph(long pictureContent, const std::vector<double> &values,
                         const std::vector<bool> &include, clsGraphStructure &graph,
                         const GraphInputs &inputs, std::vector<double> &binValues,
                         std::vector<long> &binFrequencies, long bins);
// Cumulative frequency of the included values (contents 43 and 44), 0 to 1 high, 2 wide.
bool SetupCDFGraph(long pictureContent, const std::vector<double> &values, const std::vector<bool> &include,
                   clsGraphStructure &graph, const GraphInputs &inputs, std::vector<double> &curveValues,
                   std::vector<double> &curveFrequencies);
// The experimental variogram and model of a cutoff (content 5), on the reference shape given
// (the plot window's, or that of the rose click's window).
struct VariogramInputs {
  const clsVariographyCutoff &cutoff;
  long cutoffIndex;
  bool showPairCounts, showExperimental, showModel;
};
bool SetupCorrelationModelGraph(long pictureContent, const VariogramInputs &variogram,
                                clsGraphStructure &graph, const GraphInputs &inputs, QObject *referenceShape,
                                long &modelCurveCount);
// The cost curve of the current remedial design (contents 12 and 40); the main window's last
// status panel is emptied first.
struct CostCurveInputs {
  std::shared_ptr<clsRiskParameters> risk;
  std::shared_ptr<clsEcologicalRiskParameters> ecological;
  long decisionScale = 0;
  std::string criterionName;
  double criterionValue = 0;
  std::shared_ptr<clsGeospatialParameters> estimation;
  QObject *statusBar = nullptr;
};
bool SetupCostCurveGraph(long pictureContent, clsGraphStructure &graph, const GraphInputs &inputs,
                         const CostCurveInputs &cost);
// A stored line graph's description completed with its own titles (nothing drawn), and
// the same drawn (bars for a stored histogram, lines for 43, 44, 5, 12, 40).
void SetupStoredResultGraph(const clsResult &result, clsGraphStructure &graph, const GraphInputs &inputs);
bool DrawStoredResultGraph(const clsResult &result, clsGraphStructure &graph, const GraphInputs &inputs);
// The Beta density of alpha and beta (content 38) in a new description put in `graph`.
bool SetupBetaDistributionGraph(double alpha, double beta, std::shared_ptr<clsGraphStructure> &graph,
                                const GraphInputs &inputs, QObject *referenceShape);
// The rose diagram of the rose values on the unit circle; a failure is left in the error
// record and its text kept with the failures, and the print document is ended only after a
// success.
void SetupRoseDiagram(forms::Canvas &target, QObject *angleLabel,
                      const std::vector<std::vector<double>> &roseValues, clsErrorReport &errorReport,
                      plot::DrawingFailures &failures);

// --- map set-ups
// How a map is drawn: the plot window (none when a window draws a data plot of its own),
// the 3D switch and the 2D-only flag, the polygon level of the shown layer, and the samples
// handed to the 3D viewer.
struct MapDrawing {
  plot::PlotWindowSeam *plotWindow = nullptr;
  bool show3DView = false;
  bool twoDimensionalOnly = false;
  const clsPolygonLevel *polygonLevel = nullptr;
  const SampleArrays *samples = nullptr;
};
// The records a map set-up may give its filler: the current risk, ecological and remedial
// records and decision basis, and the prior-support flag of the current analyte.
struct CurrentRecords {
  std::shared_ptr<clsRiskParameters> risk;
  std::shared_ptr<clsEcologicalRiskParameters> ecological;
  std::shared_ptr<clsRemedialDesign> remedial;
  long decisionBasis = 0;
  bool priorSupport = false;
  std::shared_ptr<clsSampleDesignParameters> designParameters;
  std::shared_ptr<clsMARSSIMSampleDesign> marssimDesign;
  // The new sample locations (1-based) and whether their layer is printed beside them.
  const std::vector<double> *newEastings = nullptr, *newNorthings = nullptr, *newDepths = nullptr;
  bool printLayerWithNewSamples = false;
};
// Each answers whether it drew a complete picture. The inputs carry the program-wide state
// of the picture; each set-up gives its filler the records its content asks for.
// Block maps: 8, 9, 10, 14, 17, 23, 24, 30, 31, 33, 37, 39.
bool SetupBlockMap(clsMapStructure &map, MapFillerInputs inputs, const CurrentRecords &current,
                   const MapDrawing &drawing);
// Data maps: 1, 18, 19, 20, 32, 36.
bool SetupDataMap(clsMapStructure &map, MapFillerInputs inputs, const CurrentRecords &current,
                  const MapDrawing &drawing);
bool SetupGridMap(clsMapStructure &map, const MapFillerInputs &inputs, const MapDrawing &drawing);
bool SetupSiteMap(clsMapStructure &map, const MapFillerInputs &inputs, const MapDrawing &drawing);
// New samples (13) and the MARSSIM data plot (42).
bool SetupNewSampleMap(clsMapStructure &map, MapFillerInputs inputs, const CurrentRecords &current,
                       const MapDrawing &drawing);
// A stored result (41): a line graph, a rose diagram or a map.
bool SetupResultsGalleryPicture(clsMapStructure &map, MapFillerInputs inputs, const clsResult &result,
                                const CurrentRecords &current, const MapDrawing &drawing,
                                const GraphInputs &graphInputs, clsGraphStructure &graph,
                                const std::vector<std::vector<double>> &roseValues);
// The one-block grid of a data map in 3D: one block over the data extent (a range of 0
// takes the site boundaries' range, or 1 when that is 0 too).
std::shared_ptr<clsGeospatialParameters> OneBlockGrid(const clsDataSpatialExtent &dataExtent,
                                                      const clsDataSpatialExtent *siteBoundaries);

} // namespace modGraphicFunctionsLibrary
