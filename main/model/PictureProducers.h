#pragma once
// The result map producers: one modelling routine per picture content, which the picture
// dispatcher runs before it draws. Each gathers the current contaminant's data, runs
// inclusion and estimation and leaves its results in the session (the sample and result
// arrays of its current analyte) and the program-wide records (modGlobalVariables: the cost
// curve, the layers, the remedial design, the media record and the flags);
// the arguments below are what the dispatcher itself picks or prepares for the call.
//
// Every producer appends "\" and its own name to the error record's location while it
// runs. ErrorID() 0 afterwards means success; -1 a cancel in a progress window or a
// refusal for want of usable data (with its own description); any other number a trapped
// error with its description. Producers write their own status texts into panel 1 of the
// main window's status bar.
#include <string>

class clsErrorReport;
class clsGeospatialParameters;
class clsVariographySet;
class clsVariographyCutoff;
class clsCrossValidationInformation;
class clsMARSSIMSampleDesign;

namespace model {

class PictureProducers {
public:
  virtual ~PictureProducers() = default;

  // --- contents 1 to 14 ---
  // Content 1, data plot: the plotted values and data include flags of the current
  // contaminant's samples under the current layers.
  virtual void DevelopDataPlotMap(clsErrorReport &errors) = 0;
  // Content 5 for measured data: the experimental variogram of the cutoff number with the
  // working cutoff's model; an automatic fit (autoFitRequested) leaves the fitted model in
  // the working cutoff.
  virtual void DevelopCorrelationPlot(long cutoffNumber, clsVariographyCutoff &workingCutoff, bool logNormal,
                                      bool autoFitRequested, clsErrorReport &errors) = 0;
  // Content 5 for a prior in a project without measured data, on cutoff 0 of its set.
  virtual void DevelopSoftDataCorrelationPlot(const std::string &priorName, clsGeospatialParameters &settings,
                                              clsVariographyCutoff &cutoffZero, bool autoFitRequested,
                                              clsErrorReport &errors) = 0;
  // Content 5 for a prior with its supporting measured data: the indicators of the
  // supporting contaminant's samples above the probabilistic threshold.
  virtual void DevelopBayesianCorrelationPlot(clsVariographyCutoff &cutoffZero, long supportingContaminant,
                                              double probabilisticThreshold, bool autoFitRequested,
                                              clsErrorReport &errors) = 0;
  // Content 7, grid overlay: block include flags of the contaminant's grid.
  virtual void DevelopGridMap(clsGeospatialParameters &settings, clsErrorReport &errors) = 0;
  // Content 8, estimates of the chosen interpolation method (block values and variances).
  virtual void DevelopEstimationMap(clsGeospatialParameters &settings, clsVariographySet &variography,
                                    bool logNormal, clsErrorReport &errors) = 0;
  // Content 9, probability of exceeding the decision goal.
  virtual void DevelopProbabilityMap(long contaminant, clsGeospatialParameters &settings,
                                     clsVariographySet &variography, bool logNormal,
                                     clsErrorReport &errors) = 0;
  // Content 10, area of concern; for a prior the samples are those of its supporting
  // contaminant, already retrieved by the dispatcher.
  virtual void DevelopRemedialMap(long contaminant, long supportingContaminant, clsErrorReport &errors) = 0;
  // Content 12 for measured data: the cost curve against the cleanup goal.
  virtual void DevelopCostEffectivenessMap(long contaminant, double costPerUnitVolume,
                                           clsErrorReport &errors) = 0;
  // Content 12 for a prior.
  virtual void DevelopBayesianCostProbabilityMap(const std::string &priorName, long supportingContaminant,
                                                 clsGeospatialParameters &settings,
                                                 clsVariographySet &variography,
                                                 double probabilisticThreshold, double costPerUnitVolume,
                                                 clsErrorReport &errors) = 0;
  // Content 13, new sample locations of the design type; supportingContaminant is 0
  // for measured data and for a prior without support.
  virtual void DevelopNewSampleMap(long sampleDesignType, long supportingContaminant,
                                   clsErrorReport &errors) = 0;
  // Content 14, estimation variance.
  virtual void DevelopVarianceMap(clsGeospatialParameters &settings, clsVariographySet &variography,
                                  bool logNormal, clsErrorReport &errors) = 0;

  // --- contents 17 to 34 ---
  // Content 17, contoured human-health risk or ecological benchmark ratio.
  virtual void DevelopContouredRiskMap(long contaminant, long contaminantsOfMedium,
                                       clsErrorReport &errors) = 0;
  // Content 18, total risk or benchmark ratio at the sample points.
  virtual void DevelopTotalPointRiskMap(long contaminant, const std::string &contaminantName,
                                        long contaminantsOfMedium, clsErrorReport &errors) = 0;
  // Contents 19 and 20, data screen: exceedance flags against the decision goal.
  virtual void DevelopDataScreenMap(long contaminant, const std::string &contaminantName,
                                    clsGeospatialParameters &settings, long contaminantsOfMedium,
                                    clsErrorReport &errors) = 0;
  // Content 23, the prior updated with its supporting measured data.
  virtual void DevelopBayesianProbabilityMapForRemedialDesign(
      const std::string &priorName, long supportingContaminant, clsGeospatialParameters &settings,
      clsVariographySet &variography, double probabilisticThreshold, clsErrorReport &errors) = 0;
  // Content 24, the variance of the same update.
  virtual void DevelopBayesianProbabilityMap(const std::string &priorName, long supportingContaminant,
                                             clsGeospatialParameters &settings,
                                             clsVariographySet &variography, double probabilisticThreshold,
                                             clsErrorReport &errors) = 0;
  // Content 30, the prior's stored mu per block.
  virtual void DevelopAPriorMuMap(const std::string &priorName, long supportingContaminant,
                                  double probabilisticThreshold, clsErrorReport &errors) = 0;
  // Content 31, the prior's stored variance per block.
  virtual void DevelopAPriorSigmaMap(const std::string &priorName, long supportingContaminant,
                                     double probabilisticThreshold, clsErrorReport &errors) = 0;
  // Content 32, ecological dose at the sample points.
  virtual void DevelopPointDoseMap(const std::string &contaminantName, clsErrorReport &errors) = 0;
  // Content 33, contoured ecological dose.
  virtual void DevelopContouredEcologicalDoseMap(const std::string &contaminantName,
                                                 clsGeospatialParameters &settings,
                                                 clsVariographySet &variography, bool logNormal,
                                                 clsErrorReport &errors) = 0;
  // Content 34, rose diagram of measured data from the cutoff record.
  virtual void DevelopRoseDiagram(clsVariographyCutoff &cutoff, bool logNormal, clsErrorReport &errors) = 0;
  // Content 34 for a prior with its supporting measured data.
  virtual void DevelopBayesianRoseDiagram(clsVariographyCutoff &cutoffZero, long supportingContaminant,
                                          double probabilisticThreshold, clsErrorReport &errors) = 0;
  // Content 34 for a prior without measured data.
  virtual void DevelopSoftDataRoseDiagram(const std::string &contaminantName,
                                          clsGeospatialParameters &settings, clsVariographyCutoff &cutoffZero,
                                          clsErrorReport &errors) = 0;

  // --- contents 36 to 42 ---
  // Content 36, the cross-validation error at each included sample.
  virtual void DevelopCrossValidationMap(clsGeospatialParameters &settings, clsVariographySet &variography,
                                         bool logNormal, clsCrossValidationInformation &crossValidation,
                                         clsErrorReport &errors) = 0;
  // Content 37, the local indicator of spatial association of every block.
  virtual void DevelopMoransIMap(clsGeospatialParameters &settings, clsErrorReport &errors) = 0;
  // Content 39, area of concern from the prior's stored probabilities; with
  // determineDecisionGoal the decision goal is worked out first.
  virtual void DevelopBayesianRemedialMap(const std::string &priorName, clsGeospatialParameters &settings,
                                          bool determineDecisionGoal, clsErrorReport &errors) = 0;
  // Content 40, the cost curve of numberOfPoints points from the prior's stored
  // probabilities.
  virtual void DevelopBayesianCostRemedialMap(const std::string &priorName, clsGeospatialParameters &settings,
                                              double costPerUnitVolume, long numberOfPoints,
                                              clsErrorReport &errors) = 0;
  // Content 42, the surface samples inside the survey design's site boundary (which
  // becomes the layers' site boundary) and the design's sample locations.
  virtual void DevelopMARSSIMDataPlotMap(clsMARSSIMSampleDesign &design, clsErrorReport &errors) = 0;
};

// The producers in use; never null.
PictureProducers &CurrentPictureProducers();
// Installs the producers (nullptr restores the default); gives the previous ones.
PictureProducers *SetPictureProducers(PictureProducers *producers);

} // namespace model
