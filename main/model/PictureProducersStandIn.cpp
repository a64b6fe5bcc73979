/*
 * Answers every picture request with a refusal in the caller's error record. All the producers go
 * through one helper, which puts the producer's name in the record's location and then records the
 * refusal. Arguments other than the error record are unnamed and untouched, so whatever the
 * session or a passed settings object held before the call is still there afterwards. A caller
 * must therefore check the record before it draws, since older arrays may look like a result.
 */
#include "main/model/PictureProducersStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace model {

namespace {
// The name is typed by hand at each call and nothing ties it to the method, so renaming a producer
// means changing its string as well. The feature phrase is the same for all pictures; the location
// is what tells one refusal from another.
void ReportNotAvailable(clsErrorReport &errors, const char *producer) {
  // A named local, so that it lives until the helper returns and the refusal is recorded while the
  // producer's name is part of the location, for example ending in "\DevelopGridMap". An unnamed
  // temporary would end at once, before the next statement.
  ErrorLocationScope scope(errors, producer);
  plova::RefuseNotAvailable(errors, "Producing this picture");
}
} // namespace

void PictureProducersStandIn::DevelopDataPlotMap(clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopDataPlotMap");
}

// The working cutoff keeps the model it came with, even when an automatic fit was requested, so a
// caller must not read it as a fitted one.
void PictureProducersStandIn::DevelopCorrelationPlot(long, clsVariographyCutoff &, bool, bool,
                                                     clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopCorrelationPlot");
}

// As with measured data, a requested fit changes nothing in the cutoff passed in.
void PictureProducersStandIn::DevelopSoftDataCorrelationPlot(const std::string &, clsGeospatialParameters &,
                                                             clsVariographyCutoff &, bool,
                                                             clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopSoftDataCorrelationPlot");
}

// No indicators are formed from the threshold, and the cutoff stays as it was.
void PictureProducersStandIn::DevelopBayesianCorrelationPlot(clsVariographyCutoff &, long, double, bool,
                                                             clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopBayesianCorrelationPlot");
}

// Block include flags are neither set nor cleared here.
void PictureProducersStandIn::DevelopGridMap(clsGeospatialParameters &, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopGridMap");
}

// Block values and variances of an earlier run are not reset.
void PictureProducersStandIn::DevelopEstimationMap(clsGeospatialParameters &, clsVariographySet &, bool,
                                                   clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopEstimationMap");
}

void PictureProducersStandIn::DevelopProbabilityMap(long, clsGeospatialParameters &, clsVariographySet &,
                                                    bool, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopProbabilityMap");
}

// Whether a supporting contaminant is given makes no difference: samples the dispatcher has
// already retrieved stay as they are.
void PictureProducersStandIn::DevelopRemedialMap(long, long, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopRemedialMap");
}

// No cost is worked out, and a cost curve already in the program-wide records is not cleared.
void PictureProducersStandIn::DevelopCostEffectivenessMap(long, double, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopCostEffectivenessMap");
}

void PictureProducersStandIn::DevelopBayesianCostProbabilityMap(const std::string &, long,
                                                                clsGeospatialParameters &,
                                                                clsVariographySet &, double, double,
                                                                clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopBayesianCostProbabilityMap");
}

// Refuses for every design type alike, without checking that the number is a valid one.
void PictureProducersStandIn::DevelopNewSampleMap(long, long, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopNewSampleMap");
}

void PictureProducersStandIn::DevelopVarianceMap(clsGeospatialParameters &, clsVariographySet &, bool,
                                                 clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopVarianceMap");
}

void PictureProducersStandIn::DevelopContouredRiskMap(long, long, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopContouredRiskMap");
}

void PictureProducersStandIn::DevelopTotalPointRiskMap(long, const std::string &, long,
                                                       clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopTotalPointRiskMap");
}

// Serves both data screen contents, 19 and 20, so the refusal doesn't show which of them was asked
// for.
void PictureProducersStandIn::DevelopDataScreenMap(long, const std::string &, clsGeospatialParameters &, long,
                                                   clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopDataScreenMap");
}

// Its name differs from the next producer's just by the ending, and the location string is what
// keeps the two apart in an error report.
void PictureProducersStandIn::DevelopBayesianProbabilityMapForRemedialDesign(const std::string &, long,
                                                                             clsGeospatialParameters &,
                                                                             clsVariographySet &, double,
                                                                             clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopBayesianProbabilityMapForRemedialDesign");
}

void PictureProducersStandIn::DevelopBayesianProbabilityMap(const std::string &, long,
                                                            clsGeospatialParameters &, clsVariographySet &,
                                                            double, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopBayesianProbabilityMap");
}

// Stored prior values are not read, so a missing prior gives the same refusal as an existing one.
void PictureProducersStandIn::DevelopAPriorMuMap(const std::string &, long, double, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopAPriorMuMap");
}

void PictureProducersStandIn::DevelopAPriorSigmaMap(const std::string &, long, double,
                                                    clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopAPriorSigmaMap");
}

void PictureProducersStandIn::DevelopPointDoseMap(const std::string &, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopPointDoseMap");
}

void PictureProducersStandIn::DevelopContouredEcologicalDoseMap(const std::string &,
                                                                clsGeospatialParameters &,
                                                                clsVariographySet &, bool,
                                                                clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopContouredEcologicalDoseMap");
}

// The three rose diagram producers share content 34; the name in the location shows which kind of
// data the request was for.
void PictureProducersStandIn::DevelopRoseDiagram(clsVariographyCutoff &, bool, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopRoseDiagram");
}

void PictureProducersStandIn::DevelopBayesianRoseDiagram(clsVariographyCutoff &, long, double,
                                                         clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopBayesianRoseDiagram");
}

void PictureProducersStandIn::DevelopSoftDataRoseDiagram(const std::string &, clsGeospatialParameters &,
                                                         clsVariographyCutoff &, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopSoftDataRoseDiagram");
}

// The cross-validation record passed in gets no errors or totals from this call.
void PictureProducersStandIn::DevelopCrossValidationMap(clsGeospatialParameters &, clsVariographySet &, bool,
                                                        clsCrossValidationInformation &,
                                                        clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopCrossValidationMap");
}

void PictureProducersStandIn::DevelopMoransIMap(clsGeospatialParameters &, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopMoransIMap");
}

// The request to work out the decision goal first is ignored, so no goal is determined on this
// path.
void PictureProducersStandIn::DevelopBayesianRemedialMap(const std::string &, clsGeospatialParameters &, bool,
                                                         clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopBayesianRemedialMap");
}

// The number of points is not checked, so zero or a negative number ends in the same refusal.
void PictureProducersStandIn::DevelopBayesianCostRemedialMap(const std::string &, clsGeospatialParameters &,
                                                             double, long, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopBayesianCostRemedialMap");
}

// The layers' site boundary is not replaced by the design's, and the design gets no sample
// locations.
void PictureProducersStandIn::DevelopMARSSIMDataPlotMap(clsMARSSIMSampleDesign &, clsErrorReport &errors) {
  ReportNotAvailable(errors, "DevelopMARSSIMDataPlotMap");
}

} // namespace model
