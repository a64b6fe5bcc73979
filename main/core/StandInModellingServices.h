#pragma once
// STAND-IN for single services of the modelling core, the map renderer and the results
// exports that start-up's utilities call, until their subsystems are in the tree.
#include <functional>
#include <string>
#include <vector>
#include <vector>

namespace modGeneralModeling {
// True when the value equals its integer part.
bool ValueIsWholeNumber(double value);
// The contaminants (numbers, 1-based list) of the medium that enter a pooled computation
// for the radionuclide and carcinogen choices. Until the risk types are held here, every
// contaminant of the medium fits.
void SelectPooledContaminantsByRiskType(long radId, long carcId, long mediumId,
                                        const std::vector<std::vector<long>> &contaminantsOfMedium,
                                        long &count, std::vector<long> &list);
// Copies the points (1-based arrays) into new 1-based arrays: all of them, or with
// useOnlySelected only those whose include flag is set; gives their number.
void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const std::vector<double> &values, const std::vector<double> &eastings, const std::vector<double> &northings,
    const std::vector<double> &depths, const std::vector<bool> &included, std::vector<double> &valuesOut,
    std::vector<double> &eastingsOut, std::vector<double> &northingsOut, std::vector<double> &depthsOut,
    bool useOnlySelected, long &count);
} // namespace modGeneralModeling

namespace modStatisticalFunctions {
// For each cutoff (1-based) the number of data values (1-based) not above it; with divide
// set, as a fraction of the number of values. The result is 1-based.
void CalculateEmpiricalCDFAtCutoffs(long numberOfCutoffs, const std::vector<double> &cutoffs,
                                    const std::vector<double> &values, std::vector<double> &fractions,
                                    bool divide);
// True when every value (1-based) is below every later one; otherwise false with the first
// offending pair of positions (scanning the first position upwards, then the second).
bool CheckValuesStrictlyIncreasing(long numberOfValues, const std::vector<double> &values, long &first,
                                   long &second);
} // namespace modStatisticalFunctions

namespace modGraphicFunctionsLibrary {
// Whether a picture content shows estimated block values.
bool PictureContentContainsEstimatedValues(long pictureContent, long mediaId, long sampleDesignKind);
// Whether a picture content is drawn on the estimation grid.
bool PictureContentIsBasedOnAGridDefinition(long pictureContent, long sampleDesignKind, long mediaId);
// Whether a picture content is computed with the interpolation method (the medium is not read).
bool PictureContentUsesTheInterpolant(long pictureContent, long mediaId, long sampleDesignKind);
// Whether a picture content plots the samples themselves (for new sample designs, by kind).
bool PictureContentIsDataPlot(long pictureContent, long sampleDesignKind);
// Whether a picture content colours the sample points by value.
bool PictureContentColorsDataByValue(long pictureContent, long sampleDesignId, long mediaId, bool projectFlag,
                                     bool softDataSupport);
// Whether a picture content is drawn without the colour legend box (the graphs).
bool PictureContentHasNoColorLegend(long pictureContent);
} // namespace modGraphicFunctionsLibrary

class colLayer;
class clsGridDefinition;
class clsErrorReport;
class clsMediaData;

namespace modGeneralModeling {
// STAND-IN: the inclusion of data points and grid blocks by site boundary, layers and
// polygon levels. Computes nothing yet; records the request (ModellingCallsStandIn).
void ConfigureSpatialInclusions(long pictureContent, const colLayer *layers, const clsGridDefinition *grid,
                                clsErrorReport &errors, const clsMediaData &media);
} // namespace modGeneralModeling

namespace modGraphicFunctionsLibrary {
// Histograms are the contents 2, 4 and 6; cumulative distributions 43 and 44.
bool PictureContentIsAHistogram(long pictureContent);
bool PictureContentIsACDF(long pictureContent);
// STAND-IN: draws the current picture anew on the plot window; records the request.
void MasterGraphControl();
} // namespace modGraphicFunctionsLibrary

// What the stand-ins above were asked since the last reset; for tests.
struct StandInModellingCalls {
  long inclusionRuns = 0;
  long lastInclusionContent = 0;
  long redraws = 0;
};
StandInModellingCalls &ModellingCallsStandIn();

class clsVariographySet;
namespace dao {
class Database;
}

namespace modDatabaseOperations {
// STAND-IN until the stored geostatistics tables are in the tree: writes one contaminant's
// variography set to "Correlation Modeling Table" and "Variography Table" of the project.
// Records each call (CorrelationModelWritesStandIn); a replacement writer may be set there.
void WriteCorrelationModels(dao::Database *database, long contaminant, const clsVariographySet &set);
} // namespace modDatabaseOperations

// The contaminant numbers the stand-in writer above was called with, in order, and an
// optional writer that runs after the record (tests make it fail).
struct StandInCorrelationModelWrites {
  std::vector<long> contaminants;
  std::function<void(long contaminant, const clsVariographySet &set)> writer;
};
StandInCorrelationModelWrites &CorrelationModelWritesStandIn();

namespace modFldsReg {
// There is no ArcView installation to find on this platform: always false, folder empty.
bool GetArcViewRegistryValue(const std::string &unused, const std::string &valueName, std::string &folder);
} // namespace modFldsReg
