// The branches of cross validation, LISA, the soft-data pictures, the stored result, the
// MARSSIM data plot and the reserved numbers (contents 36 to 61).
#include "main/core/Session.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/PictureProducers.h"
#include "main/plot/PictureContents.h"
#include "main/plot/PictureDispatcherWindows.h"
#include "main/plot/PictureRun.h"
#include "platform/vbrt/RtError.h"

namespace plot {

void SoftAndCrossValidationBranch(PictureRun &run) {
  run.Open();
  if (!run.CheckAndPrepare())
    return;
  model::PictureProducers &producers = run.Producers();
  clsErrorReport &errors = run.Errors();
  switch (run.Content()) {
  case 36:
    if (!kova::CurrentSession().Records().crossValidationInformation)
      vbrt::Raise(91);
    producers.DevelopCrossValidationMap(current::Settings(), current::Variography(), current::LogNormal(),
                                        *kova::CurrentSession().Records().crossValidationInformation, errors);
    break;
  case 37:
    producers.DevelopMoransIMap(current::Settings(), errors);
    break;
  default:
    producers.DevelopBayesianRemedialMap(current::Name(), current::Settings(), true, errors);
    break;
  }
  run.Finish();
}

void SoftDataCostBranch(PictureRun &run) {
  run.Open();
  if (!run.ParametersAreValid()) {
    run.RefuseParameters();
    return;
  }
  // The judgmental samples stay as they are.
  run.Windows().LoadTheForm(run.Content());
  run.Producers().DevelopBayesianCostRemedialMap(
      current::Name(), current::Settings(), current::CostPerUnitVolume(),
      kova::CurrentSession().Settings().numberOfCostCurvePoints, run.Errors());
  // A failed producer leaves the previous curve behind: the error screen, not that curve.
  run.Finish();
}

void StoredResultBranch(PictureRun &run) {
  run.Open();
  run.ParametersAreValid();
  run.Draw();
  run.Tail();
}

void MARSSIMDataPlotBranch(PictureRun &run) {
  run.Open();
  if (run.ParametersAreValid())
    run.Windows().LoadTheForm(run.Content());
  if (!kova::CurrentSession().Records().marssimSampleDesign)
    vbrt::Raise(91);
  run.Producers().DevelopMARSSIMDataPlotMap(*kova::CurrentSession().Records().marssimSampleDesign,
                                            run.Errors());
  // A failed producer leaves the previous arrays behind: the error screen, not those.
  run.Finish();
}

} // namespace plot
