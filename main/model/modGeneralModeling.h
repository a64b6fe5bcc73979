#pragma once
// Modelling utilities that checks and producers share: whole-number tests of typed values,
// the copy of the included sample points into their own arrays, and the warning about
// data above or below the layering.
#include <functional>
#include <string>
#include <vector>

#include "main/analysis/IncludedPoints.h"
#include "main/analysis/SamplesAtLocations.h"
#include "main/model/GroupedRecords.h"
#include "main/model/NodeDataPoints.h"
#include "main/model/PlanePoint.h"

class clsDataSpatialExtent;
class clsErrorReport;
class colHTMLReports;
class clsElipGrid;
class clsAnalysisTypes;
class clsGeospatialParameters;
class clsRiskParameters;
class clsMorvelEllipGridParameters;
class clsRemedialDesign;
class clsGridDefinition;
class clsMediaData;
class clsVariographySet;
class colLayer;

namespace dao {
class Database;
}
namespace kova {
class Feedback;
class Session;
} // namespace kova
namespace model {
class DecisionGoalSources;
} // namespace model

namespace modGeneralModeling {
// True when the value equals its integer part.
bool ValueIsWholeNumber(double value);
// Copies the points (1-based arrays) into new 1-based arrays: all of them, or with
// useOnlySelected only those whose include flag is set; gives their number.
void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const std::vector<double> &values, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths,
    const std::vector<bool> &included, std::vector<double> &valuesOut, std::vector<double> &eastingsOut,
    std::vector<double> &northingsOut, std::vector<double> &depthsOut, bool useOnlySelected, long &count);
// Tells the analyst, in one message, when the data reach outside the layers at their bottom
// (the last layer's lower z) and/or their top (the first layer's upper z), z growing
// downward: outside as each layer's map takes its samples (clslayer::RangeHoldsDepth), so
// that data exactly at the bottom of the deepest layer, which no layer holds, are told of,
// unless a layer of no thickness there holds them. Data at the top, or layers with no layer,
// give no message. Changes nothing.
void WarnAboutDataOutsideLayering(const clsDataSpatialExtent &dataExtent, const colLayer &layers);
// One change the analyst makes (a new prior, another data set shown) shows the layering again
// in several of its steps, each of which warns: while one of these lives, each warning about
// data outside the layering is told once.
class LayeringWarnedOnce {
public:
  LayeringWarnedOnce();
  ~LayeringWarnedOnce();
  LayeringWarnedOnce(const LayeringWarnedOnce &) = delete;
  LayeringWarnedOnce &operator=(const LayeringWarnedOnce &) = delete;
};
} // namespace modGeneralModeling

namespace modGeneralModeling {
// The value at x of the straight line through (x1, y1) and (x2, y2): y2 at x2, y1 at x1, the
// mean of y1 and y2 when x1 equals x2, else y2 + (y2 - y1) / (x2 - x1) (x - x2).
double InterpolateLinearly(double x1, double x2, double y1, double y2, double x);
} // namespace modGeneralModeling

// Inclusion of data points and blocks by the site boundary, the interpolated layers and the
// polygons of each layer's polygon level. Point arrays are parallel and 1-based (element 0
// unused; the number of points is the size minus one, 0 for an empty array). Block flags
// run over nx*ny*layers blocks in block grid order, 1-based.
namespace modGeneralModeling {
// Sizes both flag arrays (all false) and fills them as the picture content needs: data
// flags for the data pictures, block flags (with the progress window) for the block
// pictures, and for content 30 the data flags too when the contaminant has soft data
// (softDataIndex above 0). A failure or a cancel (-1) is left in the error record.
void ConfigureSpatialInclusions(long pictureContent, const std::vector<double> &eastings,
                                const std::vector<double> &northings, const std::vector<double> &z,
                                const colLayer &layers, const clsGridDefinition &grid,
                                std::vector<bool> &blockIncluded, std::vector<bool> &dataIncluded,
                                clsErrorReport &errors, const clsMediaData &media, long softDataIndex,
                                kova::Feedback &progress);
// A point is included when it lies inside the site boundary and in a layer that is
// interpolated and whose polygon level, when it restricts anything, contains it; where
// layers overlap the last one holding it decides unless a polygon hit settled it.
// Background data (medium 11) are all included.
void DetermineDataInclusion(const std::vector<double> &eastings, const std::vector<double> &northings,
                            const std::vector<double> &z, std::vector<bool> &included, const colLayer &layers,
                            long mediaId, clsErrorReport &errors);
// A block is included when its layer is interpolated and its centre lies inside the site
// boundary and the layer's polygon level. The progress window follows the layers; a cancel
// leaves -1 in the error record.
void ConfigureBlockInclusion(long nx, double xSize, double xBegin, long ny, double ySize, double yBegin,
                             std::vector<bool> &included, const colLayer &layers, clsErrorReport &errors,
                             kova::Feedback &progress);
// The candidate sample point (or, with projectOntoLayers, its projection onto each active
// layer) kept when its layer is interpolated, it lies inside the site boundary and the
// layer's polygons, and it repeats no existing point. Outputs are touched only when a
// point is kept.
void KeepPointsInsideActivePolygons(const colLayer &layers, double easting, double northing, double z,
                                    bool projectOntoLayers, long &count,
                                    const std::vector<double> &existingEastings,
                                    const std::vector<double> &existingNorthings,
                                    const std::vector<double> &existingZ, std::vector<double> &keptEastings,
                                    std::vector<double> &keptNorthings, std::vector<double> &keptZ);
// The interpolated layers, by number, whose polygon level contains the map point.
std::vector<long> ActiveLayersContainingMapPoint(double easting, double northing, const colLayer &layers);
// One point per interpolated layer whose polygon level contains the map point, at the
// layer's vertical interpolation point; empty outputs when there is none.
void ProjectPointOntoActiveLayers(double easting, double northing, const colLayer &layers,
                                  std::vector<double> &eastings, std::vector<double> &northings,
                                  std::vector<double> &z, long &count);
// The included points that have a value (main/analysis/IncludedPoints.h).
using analysis::ExtractIncludedDetectedPoints;
} // namespace modGeneralModeling

// Grid and point-array utilities.
namespace modGeneralModeling {
// The number of blocks of a grid of nx columns, ny rows and `layers` layers; 0 when any of
// them is not above 0. A count above the estimation's block limit raises the runtime's
// "out of memory" (7) with a description that names the limit.
long NumberOfBlocks(long nx, long ny, long layers);
// The blocks of the settings' grid over its layers; 0 when the grid or the layers are not set.
long NumberOfBlocks(const clsGeospatialParameters &settings);
// The centres of the included blocks, layer by layer, row by row, column by column, at each
// layer's vertical interpolation point; outputs sized to the count plus one.
void BuildGridNodeCoordinates(const clsGridDefinition &grid, long pointInLayerSetting, const colLayer &layers,
                              const std::vector<bool> &included, std::vector<double> &eastings,
                              std::vector<double> &northings, std::vector<double> &z);
// A random whole number from low to high: low + u (high - low) rounded half to even, u from
// the program's random sequence, so the two end values come up about half as often as each
// inner one.
long RandomWholeNumberBetween(long low, long high);
// Column, row and layer of a flat block index.
void ConvertGridIndexToColumnRowLayer(long index, long nx, long ny, long &column, long &row, long &layer);
// The listed points (positions 0 to size-1; the last slot is the empty one the list keeps)
// at positions 1.., all at the height z.
void ConvertPointObjectsToArrays(const std::vector<model::PlanePoint> &points, double z,
                                 std::vector<double> &eastings, std::vector<double> &northings,
                                 std::vector<double> &zs);
void MakeSinglePointArrays(double easting, double northing, double z, std::vector<double> &eastings,
                           std::vector<double> &northings, std::vector<double> &zs);
// Appends the source points after the target's points; an empty source changes nothing.
void AppendPointArrays(const std::vector<double> &sourceEastings, const std::vector<double> &sourceNorthings,
                       const std::vector<double> &sourceZ, std::vector<double> &targetEastings,
                       std::vector<double> &targetNorthings, std::vector<double> &targetZ);
// Checks a typed file path: a file name must follow the last folder separator, and the file
// must open for appending (it is created when missing). Tells the analyst what is wrong;
// valid only on success. chosenFolder receives the path's folder (with its separator).
void ValidateFileName(const std::string &fullPath, bool &valid, std::string &chosenFolder);
std::string RemoveApostrophes(const std::string &text);
double MinimumOfTwo(double a, double b);
double MaximumOfTwo(double a, double b);
} // namespace modGeneralModeling

// Remediation quantities: which blocks are cleaned (flags -1 cleaned, 0 not, -1e20 no
// decision, 1-based in block grid order), how many they are and what volume that makes. At
// every scale an included block without an estimate and every block of a layer that is not
// interpolated have no decision, unless the overburden of a cleaned block below takes them.
namespace modGeneralModeling {
// Block scale (DecisionFrameworkScale 1) or site scale (2) over the block values; clears the
// count and volume first. ok is false only after a cancel of the site-scale sort.
void CalculateRemediationForDecisionScale(long contaminant, long numberOfContaminants,
                                          clsRemedialDesign &design, const clsGeospatialParameters &settings,
                                          const std::vector<bool> &included,
                                          const std::vector<double> &values,
                                          const std::vector<double> &backfill, std::vector<double> &flags,
                                          bool showWarning, bool &warningShown, bool &ok,
                                          kova::Feedback &progress);
// Every included block of an interpolated layer whose value exceeds the decision goal.
void CalculateBlockScaleRemediation(const clsGeospatialParameters &settings,
                                    const std::vector<bool> &included, const std::vector<double> &values,
                                    clsRemedialDesign &design, std::vector<double> &flags, bool showWarning,
                                    bool &warningShown);
// The same on the block probabilities of a prior; tells the analyst when no block needs it.
void CalculateBlockRemediationFromProbabilities(const clsGeospatialParameters &settings,
                                                const std::vector<bool> &included,
                                                const std::vector<double> &probabilities,
                                                clsRemedialDesign &design, std::vector<double> &flags,
                                                bool showWarning, bool &warningShown);
// The highest blocks, one after the other, until the volume-weighted site average (a
// cleaned block counting with its backfill value; each block weighing the volume it is
// measured as (CheckForTwoDimensionalLayers), so that a block of a layer without thickness
// among thick layers that take part weighs nothing and is only ever dug as overburden; blocks
// alike where no layer that takes part has a thickness)
// meets the goal; a block at or below its backfill value is never cleaned. A goal out of reach cleans the
// fewest highest blocks that give the lowest average, and the analyst is told that average in full,
// or, when no cleaning lowers the average, why no area is shown; the design records that the goal
// was out of reach.
void CalculateSiteScaleRemediation(const colLayer &layers, long numberOfBlocks,
                                   const std::vector<bool> &included, const std::vector<double> &values,
                                   std::vector<double> &flags, clsRemedialDesign &design,
                                   const clsGeospatialParameters &settings,
                                   const std::vector<double> &backfill, bool showWarning, bool &warningShown,
                                   bool &ok, kova::Feedback &progress);
// Blocks over a cleaned block are removed too: every layer above the deepest cleaned block
// of each column position.
void AddOverburdenToRemediation(long nx, long ny, long numberOfLayers, std::vector<double> &flags);
// The site average and the cumulative cleaned volume after cleaning the highest blocks one
// after the other, for the cost curve: entry 1 the site as it is, then one entry for each
// block that lowers the average (a block at or above its backfill value is never cleaned),
// up to the lowest average (the steps the site-scale area to clean is chosen from). The
// volume is measured as the area to clean is: with the overburden the blocks above each
// cleaned block, and a layer without thickness among thick ones that take part adds none.
void CalculateRemediationVolumesForCost(const colLayer &layers, const clsGridDefinition &grid,
                                        const std::vector<bool> &included, const std::vector<double> &values,
                                        std::vector<double> &averages, std::vector<double> &volumes,
                                        const std::vector<double> &backfill, bool overburden, bool &ok,
                                        kova::Feedback &progress);
// Why no cleaning lowers a site average (the area of concern's and the cost curve's word for
// it): no block's value lies above its post remediation value.
std::string NoBlockLiesAboveItsPostRemediationValue();
// Counts the cleaned blocks and their volume (XSize * YSize * layer thickness; XSize *
// YSize per block when no layer that takes part has a thickness); warns once about layerings
// whose layers that take part mix layers with and without thickness. A layer takes part when
// it is interpolated or, with the overburden removed too, lies over an interpolated layer: a
// layer switched off under them measures nothing. Site scale, the cost volumes and every
// block-scale count measure the blocks by this rule.
void CheckForTwoDimensionalLayers(const std::vector<double> &flags, long &numberToClean, double &volume,
                                  const clsGeospatialParameters &settings, bool overburden, bool showWarning,
                                  bool &warningShown);
// Stable sorts (equal values keep their input order) of a 1-based array with its
// companions, giving the sorted arrays and each entry's input position.
void SortValuesWithProgress(const std::vector<double> &values, const std::vector<double> &first,
                            const std::vector<double> &second, bool ascending, std::vector<double> &sorted,
                            std::vector<double> &firstSorted, std::vector<double> &secondSorted,
                            std::vector<long> &positions, bool &ok, kova::Feedback &progress);
void SortValuesKeepingIndex(const std::vector<double> &values, bool ascending, std::vector<double> &sorted,
                            std::vector<long> &positions, bool &ok);
// The value at x of the polyline through the points; -1e20 where no segment encloses x.
double InterpolateCostCurveValue(const std::vector<double> &abscissas, const std::vector<double> &ordinates,
                                 double x);
// The range of the included values that are neither -1e20 nor -999; 1e20 and -1e20 when
// there is none.
void FindMinimumAndMaximumOfIncludedValues(const std::vector<double> &values,
                                           const std::vector<bool> &included, double &minimum,
                                           double &maximum);
// The Beta density of alpha and beta at x = k/99 for k = 1..98 (both arrays 1..98),
// through log-gamma values; 0 everywhere for a negative alpha or beta.
void CalculateBetaDistributionCurve(std::vector<double> &xValues, std::vector<double> &densities,
                                    double alpha, double beta);
} // namespace modGeneralModeling

// The nodes of a contaminant's block grid that may take a new sample, and the values of new
// samples at a chosen node.
namespace modGeneralModeling {
// Marks the nodes that qualify: eligible, of an interpolated layer, and (with separation)
// at least the separation distance from every data point of the node's layer, or (without)
// not exactly at a data point. With initialise the flags and the count start afresh;
// otherwise further nodes of an earlier call are withdrawn. Failures go to the record.
void IdentifyQualifyingSampleNodes(const clsGeospatialParameters &settings, const std::vector<bool> &eligible,
                                   long &count, std::vector<bool> &qualifying, bool separation,
                                   const NodeDataPoints &data, bool initialise, double separationDistance,
                                   clsErrorReport &errors);
// Withdraws the nodes of each new point's layer that the point hits exactly or, with
// separation, lies nearer to than the separation distance.
void IdentifyNewlyDisqualifiedNodes(const clsGeospatialParameters &settings, std::vector<bool> &qualifying,
                                    const std::vector<double> &newEastings,
                                    const std::vector<double> &newNorthings, const std::vector<double> &newZ,
                                    bool separation, double separationDistance, long &count,
                                    clsErrorReport &errors);
// The new sample points of a candidate node (one, or with coreSample one per active layer)
// and their values: a fresh one-block estimate, the design grid's value, or none, as the
// design kind asks. Points without a value are dropped; count says how many remain.
// The inputs of a candidate's one-block estimate: the contaminant's settings and
// variography, and the samples (1-based parallel lists), written to the sample work file
// first with writeDataFile.
struct CandidateEstimation {
  const clsGeospatialParameters &settings;
  const clsVariographySet *variography;
  bool logNormal;
  bool threeDimensional;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &depths;
  const std::vector<double> &values;
  bool writeDataFile;
};
// A candidate node of the block grid; with coreSample it takes one point per active layer.
struct CandidateNode {
  long column;
  long row;
  long layer;
  bool coreSample;
};
// Where the new points of a candidate go: count of them in the 1-based lists.
struct CandidatePointLists {
  long &count;
  std::vector<double> &eastings;
  std::vector<double> &northings;
  std::vector<double> &z;
  std::vector<double> &values;
};
void EstimateValuesAtCandidateLocations(const clsMediaData &media, const std::vector<double> &gridValues,
                                        long designKind, const CandidateEstimation &estimation,
                                        const CandidateNode &node, const std::vector<bool> &blockIncluded,
                                        bool locationsOnly, const CandidatePointLists &made,
                                        clsErrorReport &errors, kova::Feedback *progress);
// Appends the points with their values to the sample work file as simulated samples
// (natural logarithms under log-normal ordinary kriging, which refuses values not above 0).
// appended is false after a refusal or a failed write (then in the record).
void AppendSimulatedSamplesToTemporaryDataFile(
    long count, const clsGeospatialParameters &settings, bool logNormal, bool depth,
    const std::vector<double> &eastings, const std::vector<double> &northings, const std::vector<double> &z,
    const std::vector<double> &values, bool &appended, clsErrorReport &errors);
} // namespace modGeneralModeling

// Stored estimates of pooled contaminants, block by block.
namespace modGeneralModeling {
// Appends, for column c and row r, one row per listed layer (layers 1..K) to the table
// (rows o+1..o+K, columns 1..fields), from the "Results Table" record of that block. A
// block without a record or a field without a number ends the reading with the runtime's
// error number in errorNumber; the rows read so far stay.
void ReadResultsTableRecord(dao::Database &db, long fields, long rowOffset, long numberOfLayers,
                            std::vector<std::vector<double>> &table, long column, long row,
                            const std::vector<long> &layers, long nx, long ny, long &errorNumber);
} // namespace modGeneralModeling

// The records handed to the univariate statistics window of the library. What cannot be
// shown ends as a refusal (-1) whose description the caller shows the analyst; a cancel
// ends as -1 without one.
namespace modGeneralModeling {
// The current contaminant's included points that have a value, as one group; refused
// with "No data are currently selected." when there is none.
void CalculateSelectedDataStatistics(const std::vector<double> &eastings,
                                     const std::vector<double> &northings, const std::vector<double> &depths,
                                     const std::vector<double> &values, const std::vector<bool> &included,
                                     const std::vector<bool> &detected, const std::string &contaminantName,
                                     model::GroupedRecords &records, clsErrorReport &errors);
void ReportSelectedDataStatistics(const std::vector<double> &eastings, const std::vector<double> &northings,
                                  const std::vector<double> &depths, const std::vector<double> &values,
                                  const std::vector<bool> &included, const std::vector<bool> &detected,
                                  const std::string &contaminantName, const colHTMLReports &reports,
                                  clsErrorReport &errors);
// One contaminant's samples at the included locations (main/analysis/SamplesAtLocations.h).
using LocatedSamples = analysis::LocatedSamples;
using RetrieveSamplesAtLocations = analysis::RetrieveSamplesAtLocations;
// One group per listed contaminant (numbers 1-based in `contaminants`; an empty list was
// never given) whose included flag is set and that has detected samples at the included
// data points (1..numberOfPoints), under a progress window with Cancel. Refused for an
// empty list ("No contaminants available.").
void CalculateStatisticsForAllContaminants(
    long numberOfPoints, const std::vector<bool> &included, const std::vector<std::string> &contaminantNames,
    const std::vector<double> &eastings, const std::vector<double> &northings,
    const std::vector<double> &depths, const std::vector<long> &contaminants,
    const std::vector<bool> &contaminantIsIncluded, const RetrieveSamplesAtLocations &retrieve,
    model::GroupedRecords &records, clsErrorReport &errors);
// The statistics of the included contaminants of the medium (`membersOfMedium`, 1-based
// contaminant numbers of its first `numberOfMediumContaminants` entries) at the included
// data points, to the statistics window; refused with "Error calculating statistics. No
// data available." when no record was gathered.
void ReportDataStatistics(long numberOfPoints, const std::vector<bool> &included,
                          long numberOfMediumContaminants, const std::vector<long> &membersOfMedium,
                          const std::vector<std::string> &contaminantNames,
                          const std::vector<double> &eastings, const std::vector<double> &northings,
                          const std::vector<double> &depths, const std::vector<bool> &contaminantIsIncluded,
                          const RetrieveSamplesAtLocations &retrieve, const colHTMLReports &reports,
                          clsErrorReport &errors);
// The included estimated blocks of the interpolated layers, with their centres at each
// layer's vertical interpolation point, to the statistics window; refused with "No model
// values exist to calculate." when none is estimated.
void ReportModelValueStatistics(const std::vector<double> &blockValues, const clsGridDefinition &grid,
                                const colLayer &layers, const std::vector<bool> &blockIncluded,
                                const std::string &contaminantName, const colHTMLReports &reports,
                                clsErrorReport &errors);
// The included estimated block values as one group of detects, without coordinates; the
// records stay as they were, refused with "No block values are currently available.", when
// there is none.
void CollectIncludedBlockValues(const std::vector<double> &blockValues,
                                const std::vector<bool> &blockIncluded, const std::string &contaminantName,
                                model::GroupedRecords &records, clsErrorReport &errors);
} // namespace modGeneralModeling

// The decision goal of the current contaminant.
namespace modGeneralModeling {
// Works out the goal and its description into the remedial design record, by the selected
// analysis: the MARSSIM design limits for DCGL screens (4), the ecological value (3), the
// goal the analyst types for General (1) and MARSSIM data analysis (5) or for Geobayesian
// data (medium 8), the human-health risk-based concentration or, for a pooled entry
// (contaminant above numberOfContaminants), the target risk or hazard index (2), and the
// chosen column of a custom screening table (6 on). A goal the analyst types is kept as the
// contaminant's concentration-based goal too, which the project stores: the dialog offers the
// goal last typed in it, and before any goal was worked out since the project was opened the
// contaminant's own. A refusal or cancel leaves -1 in the record; with showGoal the goal is
// shown.
void DetermineDecisionGoal(clsRiskParameters &risk, long contaminant, long numberOfContaminants,
                           const clsMediaData &media, clsRemedialDesign &design,
                           const std::vector<long> &matchIndices, const std::vector<std::string> &names,
                           const clsAnalysisTypes &analysisTypes, long marssimClass, clsErrorReport &errors,
                           bool showGoal, model::DecisionGoalSources &sources);
} // namespace modGeneralModeling

// The total risk at the sample points of a pooled entry.
namespace modGeneralModeling {
// One pooled contaminant's samples (1-based, in retrieval order) and whether they count as
// three-dimensional (the framework is three-dimensional and, except for Geobayesian data,
// they do not all lie at one vertical coordinate).
struct MemberSamples {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0}, values{0.0};
  long count = 0;
  bool threeD = false;
};
using RetrievePooledMember = std::function<void(long contaminant, MemberSamples &samples)>;
// The uncorrected risk of each value (1-based) of the contaminant.
using ProduceContaminantRisks =
    std::function<void(long contaminant, const std::vector<double> &values, std::vector<double> &risks)>;
// Gives each pooled point (1..numberOfPoints) the sum of the risks of the first sample of
// every pooled contaminant of the medium (selected for the risk choices' radionuclide and
// carcinogen groups, from the session's contaminants) at exactly its place (easting and northing, and depth
// for three-dimensional samples); a risk the callback gives as -1e20 (not available) adds nothing, and a
// point without any risk is -1e20. Carcinogenic risks above 0.01 become 1 - exp(-r). The include flags are
// recomputed for the layers; a point where no pooled contaminant was sampled is excluded, one whose samples
// have no risk available is kept without a value. ok false after any failure; when the include flags could
// not be decided, the reason is also left in the error record. The points of a pooled risk: numberOfPoints
// of them in 1-based parallel lists.
struct PooledPoints {
  long numberOfPoints;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &depths;
};
void CalculatePointRisks(const kova::Session &session, const PooledPoints &points,
                         const clsRiskParameters &riskParameters, long mediaId,
                         const std::vector<std::vector<long>> &contaminantsOfMedium, const colLayer &layers,
                         const RetrievePooledMember &retrieve, const ProduceContaminantRisks &risksOf,
                         std::vector<double> &pointRisks, std::vector<bool> &included, bool &ok,
                         clsErrorReport &errors);
// The high-risk correction: every risk r above 0.01 becomes 1 - exp(-r); -1e20 stays.
void ApplyHighRiskCorrection(std::vector<double> &risks);

// The contaminants of a pooled risk (count and 1-based list of contaminant numbers, in the
// medium's order): those of the medium's list (positions 1 .. mediaCount) that are included
// and registered for the analysis, whose "Chemical Parameters" row (by their match index)
// fits the analyte choice radId and carcinogenic choice carcId: 1 the radionuclides, 2 the
// chemicals that are carcinogens (carcId 1) or noncarcinogens (carcId 2), 3 every
// carcinogen. A failure to read the rows raises; nothing fits when the choice is another.
void SelectPooledContaminantsByRiskType(dao::Database &db, long radId, long carcId, long mediaCount,
                                        const std::vector<long> &contaminantsOfMedium,
                                        const std::vector<bool> &included,
                                        const std::vector<bool> &registered,
                                        const std::vector<long> &matchIndices, long &count,
                                        std::vector<long> &list);
} // namespace modGeneralModeling
