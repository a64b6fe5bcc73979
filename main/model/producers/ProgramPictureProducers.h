/*
 * Declares the class behind the picture interface that works on one session. A caller picks a map
 * or plot by calling its method; what the method needs beyond its arguments comes through the
 * session reference the object holds. Every method returns nothing, so failure or refusal travels
 * through the error report passed as the last argument. The class keeps no results or settings of
 * its own, which makes the session the only state that calls share.
 */
#pragma once
// The result map producers of the running program: each takes the current analyte's samples
// and the project's records from the session, runs its producer and, when the picture
// succeeded, leaves the results in the session for the draw side. A design not built yet
// refuses with the "not available yet" error.
#include "main/model/PictureProducers.h"

namespace kova {
// A forward declaration is enough because the class holds only a reference; code that calls into
// the session must include its full header.
class Session;
}

namespace model {

// Overrides the PictureProducers interface, so a signature changed there has to change here too,
// or the override marker stops the build.
class ProgramPictureProducers : public PictureProducers {
public:
  // Only binds the reference and does no work on the session. It is explicit so that a session is
  // never silently turned into a producers object.
  explicit ProgramPictureProducers(kova::Session &session) : mSession(session) {}

  // There is no return value: pass in a report without an old error, then read its error ID after
  // the call to learn the outcome.
  void DevelopDataPlotMap(clsErrorReport &errors) override;
  // The working cutoff is a non-const reference, so the caller's own object is what the plot works
  // on, not a copy.
  void DevelopCorrelationPlot(long cutoffNumber, clsVariographyCutoff &workingCutoff, bool logNormal,
                              bool autoFitRequested, clsErrorReport &errors) override;
  void DevelopBayesianCorrelationPlot(clsVariographyCutoff &cutoffZero, long supportingContaminant,
                                      double probabilisticThreshold, bool autoFitRequested,
                                      clsErrorReport &errors) override;
  void DevelopGridMap(clsGeospatialParameters &settings, clsErrorReport &errors) override;
  void DevelopEstimationMap(clsGeospatialParameters &settings, clsVariographySet &variography, bool logNormal,
                            clsErrorReport &errors) override;
  void DevelopProbabilityMap(long contaminant, clsGeospatialParameters &settings,
                             clsVariographySet &variography, bool logNormal, clsErrorReport &errors) override;
  // The remedial run in RemedialMaps.h also needs grid settings, a modelling core and the design
  // record. None of them is an argument here, so they have to be reached through the session.
  void DevelopRemedialMap(long contaminant, long supportingContaminant, clsErrorReport &errors) override;
  void DevelopNewSampleMap(long sampleDesignType, long supportingContaminant,
                           clsErrorReport &errors) override;
  void DevelopCostEffectivenessMap(long contaminant, double costPerUnitVolume,
                                   clsErrorReport &errors) override;
  void DevelopVarianceMap(clsGeospatialParameters &settings, clsVariographySet &variography, bool logNormal,
                          clsErrorReport &errors) override;
  void DevelopDataScreenMap(long contaminant, const std::string &contaminantName,
                            clsGeospatialParameters &settings, long contaminantsOfMedium,
                            clsErrorReport &errors) override;
  // Not built yet: refuses.
  void DevelopBayesianProbabilityMap(const std::string &priorName, long supportingContaminant,
                                     clsGeospatialParameters &settings, clsVariographySet &variography,
                                     double probabilisticThreshold, clsErrorReport &errors) override;
  void DevelopAPriorMuMap(const std::string &priorName, long supportingContaminant,
                          double probabilisticThreshold, clsErrorReport &errors) override;
  void DevelopAPriorSigmaMap(const std::string &priorName, long supportingContaminant,
                             double probabilisticThreshold, clsErrorReport &errors) override;
  void DevelopMoransIMap(clsGeospatialParameters &settings, clsErrorReport &errors) override;
  // Unlike the other remedial map, this one names its prior data set and takes the settings from
  // the caller. The flag carries the choice of whether the decision goal is determined for this
  // picture.
  void DevelopBayesianRemedialMap(const std::string &priorName, clsGeospatialParameters &settings,
                                  bool determineDecisionGoal, clsErrorReport &errors) override;
  void DevelopMARSSIMDataPlotMap(clsMARSSIMSampleDesign &design, clsErrorReport &errors) override;
  void DevelopSoftDataCorrelationPlot(const std::string &priorName, clsGeospatialParameters &settings,
                                      clsVariographyCutoff &cutoffZero, bool autoFitRequested,
                                      clsErrorReport &errors) override;
  // The function of the same name in RiskMaps.cpp returns a bool; this interface has no place for
  // it, so callers can rely on the error report alone.
  void DevelopContouredRiskMap(long contaminant, long contaminantsOfMedium, clsErrorReport &errors) override;
  void DevelopTotalPointRiskMap(long contaminant, const std::string &contaminantName,
                                long contaminantsOfMedium, clsErrorReport &errors) override;
  // Takes a name and no contaminant number, in keeping with the daily dose lookup in RiskMaps.cpp,
  // which goes by contaminant name.
  void DevelopPointDoseMap(const std::string &contaminantName, clsErrorReport &errors) override;
  void DevelopContouredEcologicalDoseMap(const std::string &contaminantName,
                                         clsGeospatialParameters &settings, clsVariographySet &variography,
                                         bool logNormal, clsErrorReport &errors) override;
  void DevelopBayesianProbabilityMapForRemedialDesign(
      const std::string &priorName, long supportingContaminant, clsGeospatialParameters &settings,
      clsVariographySet &variography, double probabilisticThreshold, clsErrorReport &errors) override;
  void DevelopBayesianCostProbabilityMap(const std::string &priorName, long supportingContaminant,
                                         clsGeospatialParameters &settings, clsVariographySet &variography,
                                         double probabilisticThreshold, double costPerUnitVolume,
                                         clsErrorReport &errors) override;
  void DevelopBayesianCostRemedialMap(const std::string &priorName, clsGeospatialParameters &settings,
                                      double costPerUnitVolume, long numberOfPoints,
                                      clsErrorReport &errors) override;
  void DevelopRoseDiagram(clsVariographyCutoff &cutoff, bool logNormal, clsErrorReport &errors) override;
  void DevelopBayesianRoseDiagram(clsVariographyCutoff &cutoffZero, long supportingContaminant,
                                  double probabilisticThreshold, clsErrorReport &errors) override;
  void DevelopSoftDataRoseDiagram(const std::string &contaminantName, clsGeospatialParameters &settings,
                                  clsVariographyCutoff &cutoffZero, clsErrorReport &errors) override;
  // The cross-validation record is a non-const reference beside the report, so it must stay alive
  // for the whole call.
  void DevelopCrossValidationMap(clsGeospatialParameters &settings, clsVariographySet &variography,
                                 bool logNormal, clsCrossValidationInformation &crossValidation,
                                 clsErrorReport &errors) override;

private:
  // Not owned: the session must outlive this object. A reference member also cannot be rebound, so
  // the object cannot be assigned to, and another session needs another object.
  kova::Session &mSession;
};

} // namespace model
