#include "main/model/PictureProducers.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/clsVariographySet.h"
#include "main/model/PictureProducersStandIn.h"
#include "main/model/producers/ProgramPictureProducers.h"

namespace {

// The name serves twice: as the trace shown on a failure and as the last part of the error
// location the producer must leave. It must therefore match the method's name letter for letter.
struct ProducerCall {
  std::string name;
  std::function<void(model::PictureProducers &, clsErrorReport &)> run;
};

// The table is written by hand, so a producer added to the interface is covered only once it gets
// an entry here. The argument objects are static because the lambdas use them without capturing
// and run after this function has returned; automatic variables would be gone by then.
std::vector<ProducerCall> EveryProducer() {
  static clsGeospatialParameters settings;
  static clsVariographySet variography;
  static clsVariographyCutoff cutoff;
  static clsCrossValidationInformation crossValidation;
  static clsMARSSIMSampleDesign design;
  using P = model::PictureProducers;
  using E = clsErrorReport;
  return {
      {"DevelopDataPlotMap", [](P &p, E &e) { p.DevelopDataPlotMap(e); }},
      {"DevelopCorrelationPlot", [](P &p, E &e) { p.DevelopCorrelationPlot(1, cutoff, false, true, e); }},
      {"DevelopSoftDataCorrelationPlot",
       [](P &p, E &e) { p.DevelopSoftDataCorrelationPlot("Prior", settings, cutoff, false, e); }},
      {"DevelopBayesianCorrelationPlot",
       [](P &p, E &e) { p.DevelopBayesianCorrelationPlot(cutoff, 2, 0.5, false, e); }},
      {"DevelopGridMap", [](P &p, E &e) { p.DevelopGridMap(settings, e); }},
      {"DevelopEstimationMap", [](P &p, E &e) { p.DevelopEstimationMap(settings, variography, false, e); }},
      {"DevelopProbabilityMap",
       [](P &p, E &e) { p.DevelopProbabilityMap(1, settings, variography, true, e); }},
      {"DevelopRemedialMap", [](P &p, E &e) { p.DevelopRemedialMap(1, 0, e); }},
      {"DevelopCostEffectivenessMap", [](P &p, E &e) { p.DevelopCostEffectivenessMap(1, 10.0, e); }},
      {"DevelopBayesianCostProbabilityMap",
       [](P &p, E &e) {
         p.DevelopBayesianCostProbabilityMap("Prior", 2, settings, variography, 0.5, 10.0, e);
       }},
      {"DevelopNewSampleMap", [](P &p, E &e) { p.DevelopNewSampleMap(5, 0, e); }},
      {"DevelopVarianceMap", [](P &p, E &e) { p.DevelopVarianceMap(settings, variography, false, e); }},
      {"DevelopContouredRiskMap", [](P &p, E &e) { p.DevelopContouredRiskMap(1, 3, e); }},
      {"DevelopTotalPointRiskMap", [](P &p, E &e) { p.DevelopTotalPointRiskMap(1, "Lead", 3, e); }},
      {"DevelopDataScreenMap", [](P &p, E &e) { p.DevelopDataScreenMap(1, "Lead", settings, 3, e); }},
      {"DevelopBayesianProbabilityMapForRemedialDesign",
       [](P &p, E &e) {
         // Takes the same arguments as DevelopBayesianProbabilityMap, so the name in the error
         // location is what tells the two calls apart.
         p.DevelopBayesianProbabilityMapForRemedialDesign("Prior", 2, settings, variography, 0.5, e);
       }},
      {"DevelopBayesianProbabilityMap",
       [](P &p, E &e) { p.DevelopBayesianProbabilityMap("Prior", 2, settings, variography, 0.5, e); }},
      {"DevelopAPriorMuMap", [](P &p, E &e) { p.DevelopAPriorMuMap("Prior", 0, 0.5, e); }},
      {"DevelopAPriorSigmaMap", [](P &p, E &e) { p.DevelopAPriorSigmaMap("Prior", 0, 0.5, e); }},
      {"DevelopPointDoseMap", [](P &p, E &e) { p.DevelopPointDoseMap("Lead", e); }},
      {"DevelopContouredEcologicalDoseMap",
       [](P &p, E &e) { p.DevelopContouredEcologicalDoseMap("Lead", settings, variography, false, e); }},
      {"DevelopRoseDiagram", [](P &p, E &e) { p.DevelopRoseDiagram(cutoff, false, e); }},
      {"DevelopBayesianRoseDiagram", [](P &p, E &e) { p.DevelopBayesianRoseDiagram(cutoff, 2, 0.5, e); }},
      {"DevelopSoftDataRoseDiagram",
       [](P &p, E &e) { p.DevelopSoftDataRoseDiagram("Prior", settings, cutoff, e); }},
      {"DevelopCrossValidationMap",
       [](P &p, E &e) { p.DevelopCrossValidationMap(settings, variography, false, crossValidation, e); }},
      {"DevelopMoransIMap", [](P &p, E &e) { p.DevelopMoransIMap(settings, e); }},
      {"DevelopBayesianRemedialMap",
       [](P &p, E &e) { p.DevelopBayesianRemedialMap("Prior", settings, true, e); }},
      {"DevelopBayesianCostRemedialMap",
       [](P &p, E &e) { p.DevelopBayesianCostRemedialMap("Prior", settings, 10.0, 100, e); }},
      {"DevelopMARSSIMDataPlotMap", [](P &p, E &e) { p.DevelopMARSSIMDataPlotMap(design, e); }},
  };
}

TEST(PictureProducers, EveryStandInProducerSaysItIsNotAvailableYetAndNamesItself) {
  model::PictureProducersStandIn standIn;
  for (const ProducerCall &call : EveryProducer()) {
    SCOPED_TRACE(call.name);
    // A fresh record for each call, because a producer appends its name to the location and a
    // shared record would gather the names of earlier calls.
    clsErrorReport errors;
    // Plays the part of the caller's location. For DevelopGridMap the record must end as
    // \TheMainToolBar_ButtonClick\DevelopGridMap, which shows that the name is added and the
    // caller's part kept.
    errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
    call.run(standIn, errors);
    EXPECT_NE(errors.ErrorID(), 0);
    EXPECT_EQ(errors.ErrorDescription(), "Producing this picture is not available yet.");
    EXPECT_EQ(errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick\\" + call.name);
  }
}

class SucceedingProducers : public model::PictureProducersStandIn {
public:
  void DevelopDataPlotMap(clsErrorReport &) override { ++runs; }
  int runs = 0;
};

TEST(PictureProducers, InstalledProducersServeUntilTheDefaultIsRestored) {
  SucceedingProducers producers;
  EXPECT_NE(dynamic_cast<model::ProgramPictureProducers *>(model::SetPictureProducers(&producers)), nullptr);
  clsErrorReport errors;
  model::CurrentPictureProducers().DevelopDataPlotMap(errors);
  EXPECT_EQ(producers.runs, 1);
  // An error ID of 0 shows that the override ran, since the inherited producer would have set
  // another value.
  EXPECT_EQ(errors.ErrorID(), 0);
  // Null removes the local object before it goes out of scope and returns it as the one replaced.
  EXPECT_EQ(model::SetPictureProducers(nullptr), &producers);
  EXPECT_NE(&model::CurrentPictureProducers(), &producers);
}

} // namespace
