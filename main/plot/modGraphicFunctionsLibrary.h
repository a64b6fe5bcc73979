#pragma once
// What each picture content (1 to 61) stands for, and the fractions of a coordinate system
// at which the renderers place a value. The content questions keep no state; content 13
// (the new sample design map) is decided by the design kind, medium 8 is prior data.
#include <string>
#include <vector>

struct TitleFieldSources;
class clsGraphStructure;
class clsVariographyCutoff;
class clsGeospatialParameters;
class clsGridDefinition;
class colLayer;
class clsPictureProperties;
class PriorClassGrid;
class clsMapStructure;
class IPlotWindowForFillers;
namespace plot {
class DrawingFailures;
}
namespace forms {
class Canvas;
}

namespace modGraphicFunctionsLibrary {
// Histograms are the contents 2, 4 and 6; cumulative distributions 43 and 44.
bool PictureContentIsAHistogram(long pictureContent);
bool PictureContentIsACDF(long pictureContent);
// Graphs without the colour legend box.
bool PictureContentHasNoColorLegend(long pictureContent);
// Maps of the samples themselves.
bool PictureContentIsDataPlot(long pictureContent, long designKind);
// Maps drawn on the estimation grid (every content but the five graphs of the sample
// values for prior data).
bool PictureContentIsBasedOnAGridDefinition(long pictureContent, long designKind, long mediumId);
// Maps whose blocks carry estimated values.
bool PictureContentContainsEstimatedValues(long pictureContent, long mediumId, long designKind);
// What the blocks of a picture hold, for the statistics, screens and tables that read them:
// estimates of the contaminant's concentration, estimation variances, probabilities, risks
// (human-health risks or ecological benchmark ratios), daily doses, spatial statistics, flags
// (the blocks to clean up, the area of concern's classes), or no values of the picture's own.
enum class BlockValues {
  None,
  Concentrations,
  Variances,
  Probabilities,
  Risks,
  Doses,
  SpatialStatistics,
  Flags
};
// `pooledEntry`: the current contaminant is a pooled entry, whose estimate-ranking designs rank
// the summed risks of its medium's contaminants.
BlockValues PictureContentBlockValues(long pictureContent, long mediumId, long designKind, bool pooledEntry);
// How statistics of the blocks name their values ("block estimates", "block risks"); empty for
// flags and for none, which no statistic describes.
std::string BlockValuesName(BlockValues values);
// Maps computed with the interpolation method (the medium is not read).
bool PictureContentUsesTheInterpolant(long pictureContent, long mediumId, long designKind);
// Pictures on which a click reports the value under the pointer.
bool PictureContentAllowsPointQuery(long pictureContent, bool hasHardData, long designKind);
// Maps whose sample points are coloured by value.
bool PictureContentColorsDataByValue(long pictureContent, long designKind, long mediumId, bool hasHardData,
                                     bool priorSupport);
// Block maps that draw no sample symbols over their blocks (the variance and the a-priori
// variance maps).
bool BlockMapLeavesOutTheSamples(long pictureContent);
// Block maps whose blocks show another quantity than the samples' values: a spatial statistic
// (the LISA map, and the new-sample map of the Ripley's K, Moran's I and Geary's C designs and
// their products) or the probabilities of a Geobayesian prior (the new-sample map of a design
// on prior data whose blocks are coloured). Their samples are drawn where they lie, not
// coloured by their values, so that the legend spans one quantity alone.
bool SamplesShowOnlyWhereTheyLie(long pictureContent, long designKind, long mediumId);
// Maps whose status line says the cleanup goal they were made with, live or recalled: the
// probability map and the areas of concern, a prior's among them.
bool PictureSaysItsCleanupGoal(long pictureContent);
// Whether the values of a map's blocks enter its legend's range: block maps of estimated
// values but the cleanup and grid maps, and new-sample maps of estimated or prior values but
// those of the boundary designs (3, 15, 20), whose blocks are not coloured by value.
bool BlocksColourTheLegend(long pictureContent, long mediumId, long designKind, bool priorNewSamples);
// (value - start) / length; a length of 0 raises 11 (division by zero).
double FractionOfRange(double start, double length, double value);
// One minus that: the fraction counted from the other end (y grows upward to unit scale).
double ReversedFractionOfRange(double start, double length, double value);

// Histogram bins over the included values (arrays count from 1, -1e20 is missing):
// binValues(k) = minimum + (k - 1) * (maximum - minimum) / (bins - 1) is the upper edge of
// bar k, which counts the values from binValues(k - 1) up to but not including
// binValues(k); the last bar is closed at the maximum, so the bars add up to the number
// of included values that are not missing (bar 1 is 0). Nothing included leaves both
// arrays as they are.
void CalculateHistogramBins(const std::vector<double> &values, const std::vector<bool> &include,
                            std::vector<double> &binValues, std::vector<long> &binFrequencies, long bins);
// The bins as one line of one value per bin (drawn as bars).
void LoadHistogramGraphBars(const std::vector<double> &values, const std::vector<bool> &include,
                            std::vector<double> &binValues, std::vector<long> &binFrequencies, long bins,
                            clsGraphStructure &graph);
// frequencies(k): the share of the included, not missing values not above curveValues(k).
// Without such values the reason is kept with the failures and every share is 0.
void CumulativeShares(const std::vector<double> &values, const std::vector<bool> &include,
                      const std::vector<double> &curveValues, std::vector<double> &frequencies,
                      plot::DrawingFailures &failures);
// The 500-point cumulative frequency line from the minimum to the maximum of the included
// values; without included values the line has no points and the reason is kept with the
// failures.
void LoadCDFGraphLines(const std::vector<double> &values, const std::vector<bool> &include,
                       std::vector<double> &curveValues, std::vector<double> &curveFrequencies,
                       clsGraphStructure &graph, plot::DrawingFailures &failures);

// The cluster index of each point (arrays count from 1): points whose x and y both lie
// within radius of each other overlap on the map. A point that overlaps a later one
// carries its own number; otherwise the largest number of an earlier point it overlaps;
// otherwise 0. Points are found through a grid of radius-sized cells, not by comparing
// every pair.
std::vector<long> ClusterIndexes(const std::vector<double> &x, const std::vector<double> &y, double radius);
// The cluster indexes of the samples of a map description, found with its plot radius on
// the scale its picture box has now.
void SetClusterIndexes(clsMapStructure &map);
// The order in which the symbols of a map's samples are drawn (their numbers 1..n): as they
// stand, except that the samples sharing one position on the map (several depths under one
// place) take their places in ascending order of value, those left out of the picture first,
// so that the highest value included is the symbol seen.
std::vector<long> SymbolDrawingOrder(const clsMapStructure &map);
// How many positions of the map hold more than one sample.
long PositionsHoldingSeveralSamples(const clsMapStructure &map);

// The plot limits of a graph: the extremes of every point of every line (no value is
// skipped); a range of width 0 is widened by 0.01 on each side; histograms start at 0.
void SetGraphPlotLimits(clsGraphStructure &graph, long pictureContent);
// The graph's user scale with room for titles, tick labels and its line legend.
void SetGraphScale(clsGraphStructure &graph);
// The user scale of a picture: the plot range centred with room around it for the titles,
// tick marks, tick labels and (graphs with a line legend) the legend names, measured in the
// fonts of the description on its target; with keepAspect the window takes the target's
// shape. The room of either axis is held to 0.9 of it. Leaves the x-axis font on the target.
template <class Description>
void CalculatePlotScaleForTitles(Description &description, bool keepAspect, double &scaleWidth,
                                 double &scaleHeight, double &scaleLeft, double &scaleTop);
// The shares of the target's width (across) and height (down) that the scale for titles
// leaves around the plot range, each held to 0.9; half of each lies on either side.
template <class Description> void TitleRoomFractions(Description &description, double &across, double &down);
// The smallest width and height with the box's shape that hold both ranges (1 x 1 when
// both are 0).
void FitRangeToBoxAspect(double xRange, double yRange, double boxWidth, double boxHeight, double &fittedWidth,
                         double &fittedHeight);
// Places the continuous bar in the legend area: with a fixed range, a tenth of the area
// at either end is left for the too-high and too-low boxes where the picture's values
// leave the range.
void SetContinuousLegendPlacement(clsMapStructure &map);

// The paint bucket: every block of the layer joined to the start by edges through blocks
// of the start class takes the new class. A start outside the grid, or a new class equal to
// the start class, changes nothing.
void FloodFillBlocks(long column, long row, long nx, long ny, long newClass, long startClass,
                     PriorClassGrid &classes, long layer);

// A title template with its fields (names between two bars, letter case ignored) replaced
// by their values; "Layer Value" (so written) stays as " |Layer Value|" when the sources
// ask to keep it. A bar without its closing bar gives "Error in Title Function".
std::string ExpandTitleTemplate(const std::string &titleTemplate, const TitleFieldSources &sources);
// The value of one field; nothing for a name that is no field or a source that is absent.
std::string ReturnTitleFieldValue(const std::string &fieldName, const TitleFieldSources &sources);

// Whether a vertical coordinate lies in a layer: from its minimum up to but not including
// its maximum; a flat layer holds its one level only.
bool ValueIsInsideLayerRange(double value, double minimum, double maximum);
// The given points (arrays count from 1) that lie in the description's layer, with their
// values, include flags and markers, and their clusters; no labels.
void LoadPointDataForPlot(clsMapStructure &map, long count, const std::vector<double> &x,
                          const std::vector<double> &y, const std::vector<double> &z,
                          const std::vector<double> &values, const std::vector<long> &include,
                          const std::vector<long> &markers);

// The picture window for an x and y range on a box: the ranges with 2.5 % margins, centred
// in a window of the box's physical shape; the height is negative (y grows upwards). A box
// or a range of no height or width raises the division's error.
void CalculatePictureScaleForExtents(const forms::Canvas &box, double xMinimum, double xMaximum,
                                     double yMinimum, double yMaximum, double &top, double &height,
                                     double &width, double &left);
// Puts the picture window on the description (1.4 times as large on the printer, so the
// map fills the middle of the page) and, on screen, into the zoom window of the picture
// properties and the plot window's picture scale; Left, Right, Top and Bottom keep the
// window passed in.
void SetMapScaleAndZoom(clsMapStructure &map, clsPictureProperties *properties, double left, double width,
                        double top, double height, IPlotWindowForFillers *plotWindow = nullptr);

// The blocks of one layer (1-based) of a grid on the description, from flat arrays whose
// entries run column by column, row by row, layer by layer, with the caption
// "Blocks: nx x ny x L=n".
void SetBlockGridOfMapStructure(clsMapStructure &map, const clsGridDefinition &grid, const colLayer &layers,
                                long layer, const std::vector<bool> &include,
                                const std::vector<double> &values);
// The value classes of one layer of a prior's grid, every block included, with the
// caption "Rows: ny Columns:  nx Layers: L".
void SetClassGridOfMapStructure(clsMapStructure &map, const clsGeospatialParameters &estimation, long layer,
                                const PriorClassGrid &classes);
// The include flags of one layer of the estimation grid; block values are left alone.
void SetBlockInclusionOfMapStructure(clsMapStructure &map, const clsGeospatialParameters &estimation,
                                     long layer, const std::vector<bool> &include);

// The model variogram of a cutoff at `points` distances from 0 to the maximum distance:
// curve 1 with the major ranges, curve 2 with the minor ones; each used structure
// (spherical, exponential, Gaussian) adds its share, then the nugget. Arrays count from 1
// (values[curve][point]). A zero range of an exponential or Gaussian structure raises.
void CalculateCorrelationModelCurves(const clsVariographyCutoff &cutoff, double maximumDistance, long points,
                                     std::vector<std::vector<double>> &modelValues,
                                     std::vector<double> &modelDistances, long curves);

// The experimental variogram tables of the variography step: [lag][direction][cutoff] and
// the lag count of each [direction][cutoff]; directions 1 major, 2 minor, lags from 1.
using VariogramTable = std::vector<std::vector<std::vector<double>>>;
using VariogramPairTable = std::vector<std::vector<std::vector<long>>>;
using VariogramLagCounts = std::vector<std::vector<long>>;
// The experimental lags of every direction and cutoff: their counts, distances, values
// and pair counts.
struct VariogramLagTables {
  const VariogramLagCounts &lagCounts;
  const VariogramTable &lagDistances;
  const VariogramTable &variogramValues;
  const VariogramPairTable &pairCounts;
};
// The lines of a variogram graph of one cutoff: the model curves first (21 points out to
// 1.25 times the largest lag shown, or the largest practical range; "Major" solid blue and,
// for an anisotropic model, "Minor" dashed green), then the experimental points of each
// parameterized direction (major blue, minor green, named by their captions, with the pair
// counts beside the points when asked). Gives the number of model curves; CreateLegend on.
void LoadVariogramGraphLines(const clsVariographyCutoff &cutoff, const VariogramLagTables &tables,
                             long cutoffIndex, long &modelCurveCount, clsGraphStructure &graph,
                             std::vector<double> &modelDistances,
                             std::vector<std::vector<double>> &modelValues, bool showPairCounts,
                             bool showExperimental, bool showModel);
// The name of a cost curve: "Mean Estimate" or "Percentile Estimate (p)" for the kriging
// methods, empty for the others.
std::string CostCurveLegendName(const clsGeospatialParameters &estimation);
// The cost curve as one black line (arrays count from 1) with its name and no legend.
void LoadCostCurveGraphLines(clsGraphStructure &graph, const std::vector<double> &costX,
                             const std::vector<double> &costY, const clsGeospatialParameters &estimation);

// Formats a tick or legend label with the description's number format (legend if
// isLegend, else x axis if isXAxis, else y axis) and, for the first label of a run
// (labelIndex 0), puts that set's font on the canvas; a printer target gets an empty line
// first. Errors are swallowed: what was done stays. Description: clsMapStructure or
// clsGraphStructure.
template <class Description>
void ApplyStructureFontToCanvas(long labelIndex, bool isLegend, bool isXAxis, const Description &description,
                                forms::Canvas &canvas, std::string &label);
// The labels of the tick marks 0..tickMarks of an axis from `minimum` to `maximum` in the
// axis's number format. Where the format would show two different ticks alike (a picture with
// one significant digit: 1.5 and 2 both "2.e0"), the labels get the fewest added decimal
// places that tell every tick apart, or the general number form when the format has none to
// add. A value the format refuses keeps its general form.
std::vector<std::string> AxisTickLabels(double minimum, double maximum, long tickMarks,
                                        const std::string &format);
// The number format a colour legend labels `values` in: its own format where it tells every
// two of them apart, else the scientific form with the fewest decimals, two at least, that
// does (risks of about 1E-05 read "0.00" at every label in "Standard", and "4.5E-6" to
// "8.44E-5" in "0.##E-0"), else the general number form.
std::string LegendFormatTellingApart(const std::vector<double> &values, const std::string &format);
// The tick marks and labels of both axes, the axis titles, the main title and, on screen,
// the caption of the window showing the picture. The caller has drawn the axis lines and
// set the canvas scale. A failure before the main title is kept with the failures and ends
// the titles; the main title and caption skip failing steps.
template <class Description>
void DrawTitlesAndAxes(Description &description, plot::DrawingFailures &failures);
// The window caption of a picture: a map's main title carries its layer range.
std::string WindowCaption(const clsGraphStructure &graph);
std::string WindowCaption(const clsMapStructure &map);

} // namespace modGraphicFunctionsLibrary
