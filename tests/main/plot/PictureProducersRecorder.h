/*
 * Stands in for the picture producers and draws nothing. Each override passes its own name and the
 * caller's error report to the private Run, which adds one event, runs a hook if one is set and
 * then writes a scripted outcome if there is one. That name is the key shared by the outcomes, the
 * hooks and the supporting contaminants. An override that keeps an argument stores it before Run,
 * so a hook can already read it. The event list belongs to the caller, so another recorder can
 * write to the same list and the order of calls across both can be checked.
 */
#pragma once
// Producers for tests: each call is recorded by name (with the supporting contaminant or
// the cutoff where it matters) in the given event list and ends as scripted: success, or
// the error number and description set for that producer; a hook may run inside it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/PictureProducers.h"

class PictureProducersRecorder : public model::PictureProducers {
public:
  // The list is held by reference, not copied, so it must outlive this recorder. Events that
  // others add to it stay in sequence with the ones added here.
  explicit PictureProducersRecorder(std::vector<std::string> &events) : mEvents(events) {}

  // What a producer leaves in the error report. An entry left at its defaults still writes the
  // number 0 and an empty description over what the report held, whereas a producer without an
  // entry leaves the report as it was.
  struct Outcome {
    long id = 0;
    std::string description;
  };
  // Scripted outcomes by producer name; success for the others.
  std::map<std::string, Outcome> outcomes;
  // Runs inside the named producer, before its outcome.
  std::map<std::string, std::function<void()>> hooks;
  // The supporting contaminant each producer that takes one was given.
  std::map<std::string, long> supportingGiven;
  // The working cutoff the correlation plot was given, while it runs.
  clsVariographyCutoff *fittedCutoff = nullptr;

  // The simplest form of an override: the string must be spelled exactly like the method, because
  // tests use it as the key for outcomes and hooks and look for it in the events.
  void DevelopDataPlotMap(clsErrorReport &errors) override { Run("DevelopDataPlotMap", errors); }
  void DevelopCorrelationPlot(long cutoffNumber, clsVariographyCutoff &workingCutoff, bool logNormal,
                              bool autoFitRequested, clsErrorReport &errors) override {
    (void)cutoffNumber;
    (void)logNormal;
    (void)autoFitRequested;
    // Keeps the address of the caller's cutoff, not a copy, so a hook run by the next line can
    // read or change the very object the caller will go on using. It is not cleared afterwards, so
    // follow the pointer only while that object exists.
    fittedCutoff = &workingCutoff;
    Run("DevelopCorrelationPlot", errors);
  }
  // The cutoff given here is not kept; fittedCutoff is set by DevelopCorrelationPlot alone.
  void DevelopSoftDataCorrelationPlot(const std::string &priorName, clsGeospatialParameters &settings,
                                      clsVariographyCutoff &cutoffZero, bool autoFitRequested,
                                      clsErrorReport &errors) override {
    (void)priorName;
    (void)settings;
    (void)cutoffZero;
    (void)autoFitRequested;
    Run("DevelopSoftDataCorrelationPlot", errors);
  }
  void DevelopBayesianCorrelationPlot(clsVariographyCutoff &cutoffZero, long supportingContaminant,
                                      double probabilisticThreshold, bool autoFitRequested,
                                      clsErrorReport &errors) override {
    (void)cutoffZero;
    (void)probabilisticThreshold;
    (void)autoFitRequested;
    // A second call overwrites the first value, so the map holds the latest supporting contaminant
    // per producer. A key that is absent means the producer was not called; look it up with find
    // or count, since reading with square brackets would insert a 0.
    supportingGiven["DevelopBayesianCorrelationPlot"] = supportingContaminant;
    Run("DevelopBayesianCorrelationPlot", errors);
  }
  void DevelopGridMap(clsGeospatialParameters &settings, clsErrorReport &errors) override {
    (void)settings;
    Run("DevelopGridMap", errors);
  }
  // The settings and the variography are left untouched, so a test that needs the producer to
  // change them has to do it from a hook.
  void DevelopEstimationMap(clsGeospatialParameters &settings, clsVariographySet &variography, bool logNormal,
                            clsErrorReport &errors) override {
    (void)settings;
    (void)variography;
    (void)logNormal;
    Run("DevelopEstimationMap", errors);
  }
  void DevelopProbabilityMap(long contaminant, clsGeospatialParameters &settings,
                             clsVariographySet &variography, bool logNormal,
                             clsErrorReport &errors) override {
    (void)contaminant;
    (void)settings;
    (void)variography;
    (void)logNormal;
    Run("DevelopProbabilityMap", errors);
  }
  void DevelopRemedialMap(long contaminant, long supportingContaminant, clsErrorReport &errors) override {
    (void)contaminant;
    // Of the two contaminants only the supporting one is kept. The contaminant being mapped leaves
    // no trace in the map or in the event.
    supportingGiven["DevelopRemedialMap"] = supportingContaminant;
    Run("DevelopRemedialMap", errors);
  }
  void DevelopCostEffectivenessMap(long contaminant, double costPerUnitVolume,
                                   clsErrorReport &errors) override {
    (void)contaminant;
    (void)costPerUnitVolume;
    Run("DevelopCostEffectivenessMap", errors);
  }
  // The threshold and the cost are dropped, so a test can check which supporting contaminant
  // reached this producer but not the amounts passed with it.
  void DevelopBayesianCostProbabilityMap(const std::string &priorName, long supportingContaminant,
                                         clsGeospatialParameters &settings, clsVariographySet &variography,
                                         double probabilisticThreshold, double costPerUnitVolume,
                                         clsErrorReport &errors) override {
    (void)priorName;
    (void)settings;
    (void)variography;
    (void)probabilisticThreshold;
    (void)costPerUnitVolume;
    supportingGiven["DevelopBayesianCostProbabilityMap"] = supportingContaminant;
    Run("DevelopBayesianCostProbabilityMap", errors);
  }
  void DevelopNewSampleMap(long sampleDesignType, long supportingContaminant,
                           clsErrorReport &errors) override {
    (void)sampleDesignType;
    // The design type is not recorded, so calls for different sample designs give the same event
    // and differ only in the supporting contaminant stored here.
    supportingGiven["DevelopNewSampleMap"] = supportingContaminant;
    Run("DevelopNewSampleMap", errors);
  }
  void DevelopVarianceMap(clsGeospatialParameters &settings, clsVariographySet &variography, bool logNormal,
                          clsErrorReport &errors) override {
    (void)settings;
    (void)variography;
    (void)logNormal;
    Run("DevelopVarianceMap", errors);
  }
  void DevelopContouredRiskMap(long contaminant, long contaminantsOfMedium, clsErrorReport &errors) override {
    (void)contaminant;
    (void)contaminantsOfMedium;
    Run("DevelopContouredRiskMap", errors);
  }
  void DevelopTotalPointRiskMap(long contaminant, const std::string &contaminantName,
                                long contaminantsOfMedium, clsErrorReport &errors) override {
    (void)contaminant;
    (void)contaminantName;
    (void)contaminantsOfMedium;
    Run("DevelopTotalPointRiskMap", errors);
  }
  void DevelopDataScreenMap(long contaminant, const std::string &contaminantName,
                            clsGeospatialParameters &settings, long contaminantsOfMedium,
                            clsErrorReport &errors) override {
    (void)contaminant;
    (void)contaminantName;
    (void)settings;
    (void)contaminantsOfMedium;
    Run("DevelopDataScreenMap", errors);
  }
  void DevelopBayesianProbabilityMapForRemedialDesign(
      const std::string &priorName, long supportingContaminant, clsGeospatialParameters &settings,
      clsVariographySet &variography, double probabilisticThreshold, clsErrorReport &errors) override {
    (void)priorName;
    (void)settings;
    (void)variography;
    (void)probabilisticThreshold;
    supportingGiven["DevelopBayesianProbabilityMapForRemedialDesign"] = supportingContaminant;
    Run("DevelopBayesianProbabilityMapForRemedialDesign", errors);
  }
  // This name is also the start of DevelopBayesianProbabilityMapForRemedialDesign. A count of
  // events by prefix, such as the Count of PictureDispatcherWindowsRecorder, therefore includes
  // both producers when asked for the shorter one; compare the whole event text to tell them
  // apart.
  void DevelopBayesianProbabilityMap(const std::string &priorName, long supportingContaminant,
                                     clsGeospatialParameters &settings, clsVariographySet &variography,
                                     double probabilisticThreshold, clsErrorReport &errors) override {
    (void)priorName;
    (void)settings;
    (void)variography;
    (void)probabilisticThreshold;
    supportingGiven["DevelopBayesianProbabilityMap"] = supportingContaminant;
    Run("DevelopBayesianProbabilityMap", errors);
  }
  void DevelopAPriorMuMap(const std::string &priorName, long supportingContaminant,
                          double probabilisticThreshold, clsErrorReport &errors) override {
    (void)priorName;
    (void)probabilisticThreshold;
    supportingGiven["DevelopAPriorMuMap"] = supportingContaminant;
    Run("DevelopAPriorMuMap", errors);
  }
  void DevelopAPriorSigmaMap(const std::string &priorName, long supportingContaminant,
                             double probabilisticThreshold, clsErrorReport &errors) override {
    (void)priorName;
    (void)probabilisticThreshold;
    supportingGiven["DevelopAPriorSigmaMap"] = supportingContaminant;
    Run("DevelopAPriorSigmaMap", errors);
  }
  void DevelopPointDoseMap(const std::string &contaminantName, clsErrorReport &errors) override {
    (void)contaminantName;
    Run("DevelopPointDoseMap", errors);
  }
  void DevelopContouredEcologicalDoseMap(const std::string &contaminantName,
                                         clsGeospatialParameters &settings, clsVariographySet &variography,
                                         bool logNormal, clsErrorReport &errors) override {
    (void)contaminantName;
    (void)settings;
    (void)variography;
    (void)logNormal;
    Run("DevelopContouredEcologicalDoseMap", errors);
  }
  void DevelopRoseDiagram(clsVariographyCutoff &cutoff, bool logNormal, clsErrorReport &errors) override {
    (void)cutoff;
    (void)logNormal;
    Run("DevelopRoseDiagram", errors);
  }
  void DevelopBayesianRoseDiagram(clsVariographyCutoff &cutoffZero, long supportingContaminant,
                                  double probabilisticThreshold, clsErrorReport &errors) override {
    (void)cutoffZero;
    (void)probabilisticThreshold;
    supportingGiven["DevelopBayesianRoseDiagram"] = supportingContaminant;
    Run("DevelopBayesianRoseDiagram", errors);
  }
  void DevelopSoftDataRoseDiagram(const std::string &contaminantName, clsGeospatialParameters &settings,
                                  clsVariographyCutoff &cutoffZero, clsErrorReport &errors) override {
    (void)contaminantName;
    (void)settings;
    (void)cutoffZero;
    Run("DevelopSoftDataRoseDiagram", errors);
  }
  void DevelopCrossValidationMap(clsGeospatialParameters &settings, clsVariographySet &variography,
                                 bool logNormal, clsCrossValidationInformation &crossValidation,
                                 clsErrorReport &errors) override {
    (void)settings;
    (void)variography;
    (void)logNormal;
    (void)crossValidation;
    Run("DevelopCrossValidationMap", errors);
  }
  void DevelopMoransIMap(clsGeospatialParameters &settings, clsErrorReport &errors) override {
    (void)settings;
    Run("DevelopMoransIMap", errors);
  }
  // Takes no supporting contaminant, so it adds nothing to supportingGiven, unlike
  // DevelopRemedialMap.
  void DevelopBayesianRemedialMap(const std::string &priorName, clsGeospatialParameters &settings,
                                  bool determineDecisionGoal, clsErrorReport &errors) override {
    (void)priorName;
    (void)settings;
    (void)determineDecisionGoal;
    Run("DevelopBayesianRemedialMap", errors);
  }
  void DevelopBayesianCostRemedialMap(const std::string &priorName, clsGeospatialParameters &settings,
                                      double costPerUnitVolume, long numberOfPoints,
                                      clsErrorReport &errors) override {
    (void)priorName;
    (void)settings;
    (void)costPerUnitVolume;
    (void)numberOfPoints;
    Run("DevelopBayesianCostRemedialMap", errors);
  }
  void DevelopMARSSIMDataPlotMap(clsMARSSIMSampleDesign &design, clsErrorReport &errors) override {
    (void)design;
    Run("DevelopMARSSIMDataPlotMap", errors);
  }

private:
  // Common path of all the overrides. With outcomes["DevelopGridMap"] = {7, "no grid"}, a call of
  // DevelopGridMap adds "Producer DevelopGridMap" to the events and leaves 7 and "no grid" in the
  // report. A key that matches no producer is never found and has no effect.
  void Run(const std::string &name, clsErrorReport &errors) {
    // Declared first so that the scope lasts until Run returns and covers both the hook and the
    // outcome.
    ErrorLocationScope scope(errors, name);
    // Recorded before the hook runs, so whatever the hook triggers appears after this producer in
    // the list, nested producers included.
    mEvents.push_back("Producer " + name);
    // A hook that is present must hold a callable, because calling an empty std::function throws.
    // It must not remove its own entry while it runs.
    if (auto hook = hooks.find(name); hook != hooks.end())
      hook->second();
    // Looked up only after the hook has returned, so a hook can still set or change the outcome of
    // the call it runs in.
    if (auto outcome = outcomes.find(name); outcome != outcomes.end()) {
      errors.setErrorID(outcome->second.id);
      errors.setErrorDescription(outcome->second.description);
    }
  }

  std::vector<std::string> &mEvents;
};
