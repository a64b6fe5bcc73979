// The branches of the risk and dose maps, the data screen, the Geobayesian pictures and the
// rose diagram (contents 17 to 34).
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsVariographySet.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/PictureProducers.h"
#include "main/plot/PictureContents.h"
#include "main/plot/PictureDispatcherWindows.h"
#include "main/plot/PictureRun.h"

namespace plot {

using namespace modGlobalVariables;

namespace {

// Medium is read from the session at each call, so the answer follows the current media record.
bool IsPrior() {
  return current::Medium() == current::kGeobayesianMedium;
}

// Only fills in the report; nothing is shown here. The non-zero number is what marks the run as
// failed, and the caller still has to finish it.
void Refuse(clsErrorReport &errors, const char *description) {
  errors.setErrorID(-1);
  errors.setErrorDescription(description);
}

// Expects one of the four contents that BranchOfContent sends here, so the default case stands for
// 33. A new content routed to this branch needs its own case, or it would be drawn as the
// ecological dose map.
void ProduceRiskOrDose(PictureRun &run) {
  model::PictureProducers &producers = run.Producers();
  clsErrorReport &errors = run.Errors();
  switch (run.Content()) {
  case 17:
    producers.DevelopContouredRiskMap(current::Index(), current::ContaminantsOfMedium(), errors);
    break;
  case 18:
    producers.DevelopTotalPointRiskMap(current::Index(), current::Name(), current::ContaminantsOfMedium(),
                                       errors);
    break;
  case 32:
    producers.DevelopPointDoseMap(current::Name(), errors);
    break;
  default:
    producers.DevelopContouredEcologicalDoseMap(current::Name(), current::Settings(), current::Variography(),
                                                current::LogNormal(), errors);
    break;
  }
}

} // namespace

// When the check fails, the branch leaves before the producer and before Finish.
void RiskAndDoseBranch(PictureRun &run) {
  run.Open();
  const bool contoured = run.Content() == 17 || run.Content() == 33;
  if (!run.CheckAndPrepare(contoured ? "Invalid parameter or request." : "Invalid Parameter."))
    return;
  ProduceRiskOrDose(run);
  run.Finish();
}

void DataScreenBranch(PictureRun &run) {
  const bool general =
      kova::CurrentSession().Records().analysisTypes &&
      kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() == kova::analyses::kGeneral;
  // The selected analysis decides the number, not the request: asked for 19 under a general
  // analysis, the run goes on as 20. It is set before Open so that the later steps see the
  // corrected content.
  run.setContent(general ? 20 : 19);
  run.Open(true, true);
  if (!run.CheckAndPrepare())
    return;
  run.Producers().DevelopDataScreenMap(current::Index(), current::Name(), current::Settings(),
                                       current::ContaminantsOfMedium(), run.Errors());
  run.Finish();
}

void BayesianUpdateBranch(PictureRun &run) {
  run.Open();
  if (!run.CheckAndPrepare())
    return;
  clsErrorReport &errors = run.Errors();
  // A prior is updated only with supporting data: a cancel, or a confirmation without a
  // chosen contaminant, ends on the error screen.
  if (current::SupportingContaminant() == 0 &&
      (current::HardDataSupportCancelled(run) || current::SupportingContaminant() == 0)) {
    // The support is read a second time after the window because confirming it does not prove a
    // choice. With support 0, cancelling stops at the first test, and confirming with nothing
    // chosen stops at the second.
    Refuse(errors, "No supporting data chosen.");
  } else if (run.Content() == 23) {
    run.Producers().DevelopBayesianProbabilityMapForRemedialDesign(
        current::Name(), current::SupportingContaminant(), current::Settings(), current::Variography(),
        current::ProbabilisticThreshold(), errors);
  } else {
    run.Producers().DevelopBayesianProbabilityMap(current::Name(), current::SupportingContaminant(),
                                                  current::Settings(), current::Variography(),
                                                  current::ProbabilisticThreshold(), errors);
  }
  run.Finish();
}

// Unlike the Bayesian update, this does not ask for missing support; the producers receive
// whatever number is stored, 0 included. Content 30 gives the mu map and 31 the sigma map.
void StoredPriorBranch(PictureRun &run) {
  run.Open();
  if (!run.CheckAndPrepare())
    return;
  if (run.Content() == 30)
    run.Producers().DevelopAPriorMuMap(current::Name(), current::SupportingContaminant(),
                                       current::ProbabilisticThreshold(), run.Errors());
  else
    run.Producers().DevelopAPriorSigmaMap(current::Name(), current::SupportingContaminant(),
                                          current::ProbabilisticThreshold(), run.Errors());
  run.Finish();
}

namespace {
void ProduceRoseDiagram(PictureRun &run) {
  clsErrorReport &errors = run.Errors();
  clsVariographySet &set = current::Variography();
  clsVariographyCutoff &cutoff = set.Cutoff(kova::CurrentSession().Settings().cutoffIndex);
  // One parameterized axis is enough to go on; the refusal needs both to be without parameters.
  if (!cutoff.Major.Parameterized && !cutoff.Minor.Parameterized) {
    Refuse(errors, "Not all variography parameters were valid.");
    return;
  }
  // Three cases: a prior in a project with samples is combined with its supporting contaminant, a
  // prior without samples is drawn from the soft data alone, and other media use the selected
  // cutoff. Both prior cases take cutoff 0, whatever cutoff is selected.
  if (IsPrior() && kova::CurrentSession().ProjectHasSampleData()) {
    if (current::SupportingContaminant() == 0)
      Refuse(errors, "No supporting contaminant selected.");
    else
      run.Producers().DevelopBayesianRoseDiagram(set.Cutoff(0), current::SupportingContaminant(),
                                                 current::ProbabilisticThreshold(), errors);
  } else if (IsPrior()) {
    run.Producers().DevelopSoftDataRoseDiagram(current::Name(), current::Settings(), set.Cutoff(0), errors);
  } else {
    run.Producers().DevelopRoseDiagram(cutoff, current::LogNormal(), errors);
  }
}
} // namespace

void RoseDiagramBranch(PictureRun &run) {
  run.Open();
  // The check and Prepare are called separately here, not through CheckAndPrepare, so that the
  // support window can come between them.
  bool valid = run.ParametersAreValid();
  // The support window opens whatever the check found.
  if (IsPrior() && kova::CurrentSession().ProjectHasSampleData() && current::SupportingContaminant() == 0) {
    // The window call has its own statement because writing it after "valid &&" would skip the
    // window whenever the check had already failed.
    const bool cancelled = current::HardDataSupportCancelled(run);
    valid = valid && !cancelled;
    // The shared flag gets the combined result, so confirming the window does not turn a failed
    // check into a passed one.
    gbStepParametersOK = valid;
  }
  if (!valid) {
    run.RefuseParameters();
    return;
  }
  run.Prepare();
  // Confirming the window without a choice still leads here; ProduceRoseDiagram then refuses the
  // missing support, and Finish runs with that error in the report.
  ProduceRoseDiagram(run);
  run.Finish();
}

} // namespace plot
