#pragma once
// The open project's settings and working values that its steps, pictures and designs share:
// what the project's data are, the analyst's display choices and picture styles, the
// variogram work arrays, the prior's and the risk's last values and the sample design steps'
// parameters. The load and the step panel fill them, the save stores those the project keeps;
// each session holds its own, so a fresh session starts from these defaults.
#include <optional>
#include <string>
#include <vector>

namespace kova {

struct ProjectSettings {
  // The project's data: whether they vary in depth (set when a project is loaded), whether they are
  // core samples, and which of them the analysis takes in.
  bool threeDFramework = false;
  // Whether the current analyte's samples spread in depth (set by its retrieval).
  bool dataAre3D = false;
  bool coreSamples = false;
  bool useCollocatedData = false;
  bool useOnlySelectedData = false;
  bool showOnlyRegisteredContaminants = false;
  std::string importDataFileName;
  // The first and last sample dates and the analyst's recent date queries (1..n).
  std::string minimumDate;
  std::string maximumDate;
  std::vector<std::string> recentDateQueries;
  // Which analysis types are set up (0..5).
  std::vector<bool> analysisIsSetUp;

  // Picture styles: the legend keys (1..61), the statistical formats (1..21), the histogram's
  // bins, the cost curve's points, the map drawing switch and the plot radius.
  std::vector<std::string> legendKeys;
  std::vector<std::string> statisticalFormats;
  long numberOfHistogramBins = 0;
  long numberOfCostCurvePoints = 0;
  double mapDrawSwitch = 0;
  double plotRadius = 0;

  // The two lists of estimation values that travel with the geospatial parameters, by
  // contaminant number.
  std::vector<double> estimationValuesA;
  std::vector<double> estimationValuesB;

  // The variogram pictures' choices and work arrays: values and lags [0..4][0..5][0..10],
  // pairs [0..4][0..5][0..10] and the per-direction pair counts [0..5][0..10]; the indicator
  // cutoff shown.
  bool showNumberOfPairs = false;
  bool showZeroPaired = false;
  bool showZeroValued = false;
  std::vector<std::vector<std::vector<double>>> variogramValues;
  std::vector<std::vector<std::vector<double>>> variogramLags;
  std::vector<std::vector<std::vector<long>>> variogramPairs;
  std::vector<std::vector<long>> variogramPairCounts;
  long cutoffIndex = 0;

  // The layer designs: the default one and that of the current prior data set.
  std::string defaultLayerDesignName;
  std::string priorLayerDesignName;
  // Whether the current prior still holds only the values it was made with; the block sizes of
  // the current prior data set, left by its retrieval (the data symbols of prior data take
  // them), and the number of samples the Bayesian producers used.
  bool priorHoldsOnlyDefaultValues = false;
  double priorDataBlockXSize = 0;
  double priorDataBlockYSize = 0;
  long numberOfBayesianSamples = 0;

  // Whether the chosen risk scenario can be computed for the current contaminant (1) or not
  // (0; the point risk map tells the analyst), and the last ecological decision goal.
  double riskScenarioPossible = 0;
  double lastEcologicalDecisionGoal = 0;

  // The sample design steps' parameters, which the step panel stores from its step forms and
  // shows in them again.
  bool simulatedSampling = false;
  bool initialSampleDesigns = false;
  long numberOfSamplesMethod = 0;
  long sampleDesignID = 0;
  // The project's sample design (the one the analyst chose) while a stored result is shown,
  // whose design list offers judgmental samples only: the session works with the list's
  // design, the save keeps the project's, and the next list that offers it shows it again.
  std::optional<long> heldSampleDesignID;
  long numberOfNewSamples = 0;
  // New sample locations held from the last design.
  long numberOfNewSamplesReturned = 0;
  // By contaminant number, pooled entries included; -999 = not given.
  std::vector<double> doseCriteria;
  // Likewise.
  std::vector<double> costPerBlock;
  bool analysisBasedDecisionAnalysis = false;
  bool useSeparationDistance = false;
  // 0 = not given.
  double separationDistance = 0;
  // The custom (judgmental) sample design names, from 1, and the one chosen.
  std::vector<std::string> customDesignNames;
  std::string customDesignName;
};

} // namespace kova
