/*
 * Declares the producer set that is in use until another is installed. It overrides the whole
 * producer interface, so it can be created and called for any picture content. Parameters are
 * unnamed because the bodies use just the error record; their meaning and order are those of the
 * base class.
 */
#pragma once
// Default producers while the result map producers are not built: each one does no work and
// leaves "... is not available yet." in the error record, so that the dispatcher shows the
// error screen instead of drawing arrays that nothing filled.
#include "main/model/PictureProducers.h"

namespace model {

// Has no data members, so one shared instance can serve all callers and nothing carries over
// between calls. A pure virtual method added to the base class needs an override here too, or the
// class becomes abstract and can no longer be instantiated.
class PictureProducersStandIn : public PictureProducers {
public:
  void DevelopDataPlotMap(clsErrorReport &errors) override;
  // The two flags are the log-normal choice and then the automatic fit request.
  void DevelopCorrelationPlot(long, clsVariographyCutoff &, bool, bool, clsErrorReport &errors) override;
  void DevelopSoftDataCorrelationPlot(const std::string &, clsGeospatialParameters &, clsVariographyCutoff &,
                                      bool, clsErrorReport &errors) override;
  void DevelopBayesianCorrelationPlot(clsVariographyCutoff &, long, double, bool,
                                      clsErrorReport &errors) override;
  void DevelopGridMap(clsGeospatialParameters &, clsErrorReport &errors) override;
  void DevelopEstimationMap(clsGeospatialParameters &, clsVariographySet &, bool,
                            clsErrorReport &errors) override;
  void DevelopProbabilityMap(long, clsGeospatialParameters &, clsVariographySet &, bool,
                             clsErrorReport &errors) override;
  // Contaminant first, then supporting contaminant. Both are long, so the compiler accepts them
  // swapped.
  void DevelopRemedialMap(long, long, clsErrorReport &errors) override;
  void DevelopCostEffectivenessMap(long, double, clsErrorReport &errors) override;
  // The first double is the probabilistic threshold and the second the cost per unit volume.
  void DevelopBayesianCostProbabilityMap(const std::string &, long, clsGeospatialParameters &,
                                         clsVariographySet &, double, double,
                                         clsErrorReport &errors) override;
  // The design type comes first, then the supporting contaminant, which is 0 when there is none.
  void DevelopNewSampleMap(long, long, clsErrorReport &errors) override;
  void DevelopVarianceMap(clsGeospatialParameters &, clsVariographySet &, bool,
                          clsErrorReport &errors) override;
  // The second long belongs to the medium's contaminants and is not a supporting contaminant as in
  // DevelopRemedialMap.
  void DevelopContouredRiskMap(long, long, clsErrorReport &errors) override;
  void DevelopTotalPointRiskMap(long, const std::string &, long, clsErrorReport &errors) override;
  void DevelopDataScreenMap(long, const std::string &, clsGeospatialParameters &, long,
                            clsErrorReport &errors) override;
  void DevelopBayesianProbabilityMapForRemedialDesign(const std::string &, long, clsGeospatialParameters &,
                                                      clsVariographySet &, double,
                                                      clsErrorReport &errors) override;
  void DevelopBayesianProbabilityMap(const std::string &, long, clsGeospatialParameters &,
                                     clsVariographySet &, double, clsErrorReport &errors) override;
  void DevelopAPriorMuMap(const std::string &, long, double, clsErrorReport &errors) override;
  void DevelopAPriorSigmaMap(const std::string &, long, double, clsErrorReport &errors) override;
  void DevelopPointDoseMap(const std::string &, clsErrorReport &errors) override;
  void DevelopContouredEcologicalDoseMap(const std::string &, clsGeospatialParameters &, clsVariographySet &,
                                         bool, clsErrorReport &errors) override;
  void DevelopRoseDiagram(clsVariographyCutoff &, bool, clsErrorReport &errors) override;
  void DevelopBayesianRoseDiagram(clsVariographyCutoff &, long, double, clsErrorReport &errors) override;
  void DevelopSoftDataRoseDiagram(const std::string &, clsGeospatialParameters &, clsVariographyCutoff &,
                                  clsErrorReport &errors) override;
  void DevelopCrossValidationMap(clsGeospatialParameters &, clsVariographySet &, bool,
                                 clsCrossValidationInformation &, clsErrorReport &errors) override;
  void DevelopMoransIMap(clsGeospatialParameters &, clsErrorReport &errors) override;
  void DevelopBayesianRemedialMap(const std::string &, clsGeospatialParameters &, bool,
                                  clsErrorReport &errors) override;
  // The double is the cost per unit volume and the long the number of points on the curve.
  void DevelopBayesianCostRemedialMap(const std::string &, clsGeospatialParameters &, double, long,
                                      clsErrorReport &errors) override;
  void DevelopMARSSIMDataPlotMap(clsMARSSIMSampleDesign &, clsErrorReport &errors) override;
};

} // namespace model
