// The branches of the data, geostatistics, decision and sample design pictures (contents
// 1 to 14).
#include <algorithm>
#include <array>
#include <functional>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/PictureProducers.h"
#include "main/plot/PictureContents.h"
#include "main/plot/PictureDispatcherWindows.h"
#include "main/plot/PictureRun.h"
#include "platform/vbrt/RtError.h"

namespace plot {

using namespace modGlobalVariables;

namespace {

// The design types of the new-samples picture that the branch tells apart.
constexpr long kJudgmentalDesign = 6;
constexpr long kMARSSIMDesign = 26;

bool IsPrior() {
  return current::Medium() == current::kGeobayesianMedium;
}

// The frame of a content with one producer after the common preparation.
void RunWithOneProducer(PictureRun &run, const std::function<void(clsErrorReport &)> &produce) {
  // The producer's arguments are evaluated inside the callback, after the check has passed.
  // Reading Settings or Variography earlier could raise an error before the invalid-parameter
  // handling had its turn.
  run.Open();
  if (!run.CheckAndPrepare())
    return;
  produce(run.Errors());
  run.Finish();
}

// A prior without support asks for it; a cancel clears the parameters-valid flag.
// Gives false (after the invalid-parameter error screen) when the analyst cancelled.
[[nodiscard]] bool SupportChosenOrNotNeeded(PictureRun &run) {
  // The window opens only while the support is 0. True means "not cancelled", not "chosen": after
  // a confirmation without a choice the support is still 0, so a caller that depends on it must
  // test again. Callers ask only for priors.
  if (current::SupportingContaminant() != 0 || !current::HardDataSupportCancelled(run))
    return true;
  gbStepParametersOK = false;
  run.RefuseParameters();
  return false;
}

void RefuseForWantOfSupport(clsErrorReport &errors, const char *description) {
  errors.setErrorID(-1);
  errors.setErrorDescription(description);
}

// A failed retrieval is visible only in the error report, so callers test ErrorID before they run
// a producer.
void RetrieveSupportingSamples(PictureRun &run) {
  if (!run.Windows().RetrieveContaminantDataWithExtent(current::SupportingContaminant()))
    RefuseForWantOfSupport(run.Errors(), "The supporting data could not be retrieved.");
}

bool IsOneOf(long value, std::initializer_list<long> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// The callbacks in these one-producer branches capture run by reference, which holds because
// RunWithOneProducer calls them before it returns.
void DataPlotBranch(PictureRun &run) {
  RunWithOneProducer(run, [&](clsErrorReport &errors) { run.Producers().DevelopDataPlotMap(errors); });
}

void GridOverlayBranch(PictureRun &run) {
  RunWithOneProducer(
      run, [&](clsErrorReport &errors) { run.Producers().DevelopGridMap(current::Settings(), errors); });
}

void EstimatesBranch(PictureRun &run) {
  RunWithOneProducer(run, [&](clsErrorReport &errors) {
    run.Producers().DevelopEstimationMap(current::Settings(), current::Variography(), current::LogNormal(),
                                         errors);
  });
}

void ProbabilityBranch(PictureRun &run) {
  RunWithOneProducer(run, [&](clsErrorReport &errors) {
    run.Producers().DevelopProbabilityMap(current::Index(), current::Settings(), current::Variography(),
                                          current::LogNormal(), errors);
  });
}

void VarianceBranch(PictureRun &run) {
  RunWithOneProducer(run, [&](clsErrorReport &errors) {
    run.Producers().DevelopVarianceMap(current::Settings(), current::Variography(), current::LogNormal(),
                                       errors);
  });
}

namespace {
// Plots, and if asked fits, the correlation model for the selected cutoff. The ordinary case works
// on a copy of the stored cutoff, which is written back after success; the prior cases use cutoff
// 0 of the set.
void ProduceCorrelationPlot(PictureRun &run) {
  clsErrorReport &errors = run.Errors();
  clsVariographySet &set = current::Variography();
  // Cutoff index 0 counts as the non-indicator case, and any higher index, such as 3, as an
  // indicator.
  const bool indicator = kova::CurrentSession().Settings().cutoffIndex > 0;
  clsVariographyCutoff working;
  working.ReSetClass(-999, indicator);
  working.SetClass(set.Cutoff(kova::CurrentSession().Settings().cutoffIndex), indicator);
  // Read once, so that the check below and the producer work from the same answer.
  const bool autoFit = gbAutoFitInProgress;
  // An automatic fit is let through without parameters, since finding them is its task. Otherwise
  // the refusal needs both axes unparameterized and the cutoff incomplete.
  if (!working.Major.Parameterized && !working.Minor.Parameterized && !working.IsComplete() && !autoFit) {
    RefuseForWantOfSupport(errors, "Not all variography parameters were valid.");
    return;
  }
  if (IsPrior() && kova::CurrentSession().ProjectHasSampleData()) {
    if (current::SupportingContaminant() == 0)
      RefuseForWantOfSupport(errors, "No supporting contaminant selected.");
    else
      run.Producers().DevelopBayesianCorrelationPlot(set.Cutoff(0), current::SupportingContaminant(),
                                                     current::ProbabilisticThreshold(), autoFit, errors);
  } else if (IsPrior()) {
    run.Producers().DevelopSoftDataCorrelationPlot(current::Name(), current::Settings(), set.Cutoff(0),
                                                   autoFit, errors);
  } else {
    run.Producers().DevelopCorrelationPlot(kova::CurrentSession().Settings().cutoffIndex, working,
                                           current::LogNormal(), autoFit, errors);
    // Only a finished fit is kept in the set: a failed or cancelled one would store
    // half-fitted values.
    if (errors.ErrorID() == 0)
      set.Cutoff(kova::CurrentSession().Settings().cutoffIndex).SetClass(working, indicator);
  }
}
} // namespace

void CorrelationModelBranch(PictureRun &run) {
  run.Open();
  // The order of the tests matters: the support window opens only after a passed check, and only
  // for a prior in a project with samples and no support yet. Cancelling it counts as invalid
  // parameters.
  bool valid = run.ParametersAreValid();
  if (valid && IsPrior() && kova::CurrentSession().ProjectHasSampleData() &&
      current::SupportingContaminant() == 0 && current::HardDataSupportCancelled(run)) {
    gbStepParametersOK = false;
    valid = false;
  }
  if (!valid) {
    run.RefuseParameters();
    return;
  }
  // Preparation waits until the window has been answered, so a cancelled run ends on the refusal
  // without being prepared.
  run.Prepare();
  ProduceCorrelationPlot(run);
  // The parameter window is reloaded only after an automatic fit without error. The global content
  // number is set first, so that it already names this picture during the reload.
  if (run.Errors().ErrorID() == 0 && gbAutoFitInProgress) {
    glPictureContent = run.Content();
    run.Windows().ReloadCorrelationModelParameters();
  }
  run.Finish();
}

void AreaOfConcernBranch(PictureRun &run) {
  run.Open();
  if (!run.CheckAndPrepare())
    return;
  clsErrorReport &errors = run.Errors();
  if (IsPrior()) {
    // On a cancel the refusal has already been issued, so the branch returns without Finish.
    if (!SupportChosenOrNotNeeded(run))
      return;
    // Without a supporting contaminant there are no measured samples to retrieve.
    if (current::SupportingContaminant() == 0)
      RefuseForWantOfSupport(errors, "No supporting data chosen.");
    else
      RetrieveSupportingSamples(run);
  }
  // A refusal or failed retrieval above leaves a non-zero error number, which skips the producer
  // and the result handling, yet still reaches Finish. Outside the prior medium the support is
  // passed as 0.
  if (errors.ErrorID() == 0)
    run.Producers().DevelopRemedialMap(current::Index(), IsPrior() ? current::SupportingContaminant() : 0,
                                       errors);
  // The design's goal and block count are read only after the producer has succeeded, so they
  // belong to this run.
  if (errors.ErrorID() == 0 && kova::CurrentSession().Records().remedialDesign) {
    if (kova::CurrentSession().Records().analysisTypes &&
        kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() == kova::analyses::kEcological)
      kova::CurrentSession().Settings().lastEcologicalDecisionGoal =
          kova::CurrentSession().Records().remedialDesign->TheDecisionGoal();
    // A goal out of reach was told of with its reason, and needs remediation it cannot get.
    const clsRemedialDesign &design = *kova::CurrentSession().Records().remedialDesign;
    // With 0 blocks and a reachable goal the analyst is told that nothing needs remediation; with
    // 12 blocks, or with a goal out of reach, no message appears.
    if (design.NumberOfBlocksToClean() == 0 && !design.GoalIsOutOfReach())
      run.Windows().Tell("No area would require remediation under the specified circumstances.");
  }
  run.Finish();
}

// There is no producer here, so parameters are neither checked nor prepared, and the drawing steps
// are called directly in place of Finish.
void EmptyPlotBranch(PictureRun &run) {
  run.Open();
  run.LeaveJudgmentalMode();
  run.Draw();
  run.Tail();
}

void CostBranch(PictureRun &run) {
  run.Open();
  if (!run.CheckAndPrepare())
    return;
  // Only the prior case needs support and may ask for it; other media go by the contaminant index
  // and the cost.
  if (IsPrior()) {
    if (!SupportChosenOrNotNeeded(run))
      return;
    run.Producers().DevelopBayesianCostProbabilityMap(
        current::Name(), current::SupportingContaminant(), current::Settings(), current::Variography(),
        current::ProbabilisticThreshold(), current::CostPerUnitVolume(), run.Errors());
  } else {
    run.Producers().DevelopCostEffectivenessMap(current::Index(), current::CostPerUnitVolume(), run.Errors());
  }
  run.Finish();
}

namespace {
// Outside the prior medium each design type goes straight to the producer with support 0. For a
// prior, the two lists decide whether samples are fetched first and whether the producer runs.
void ProduceNewSamples(PictureRun &run, long designType) {
  if (!IsPrior()) {
    run.Producers().DevelopNewSampleMap(designType, 0, run.Errors());
    return;
  }
  const bool builtOnSampleData = IsOneOf(designType, {1, 3, 4, 5, 6, 7, 13, 14, 15, 16, 20});
  const bool runsDirectly = IsOneOf(designType, {8, 10, 11, 12, 18, 19, 26, 27, 28, 29, 30});
  // Type 4 with support 2 fetches the samples of contaminant 2 before the map, while type 26 goes
  // directly to the map. A failed fetch sets the error number and stops the map. A type in neither
  // list, such as 9, produces nothing and sets no error.
  if (builtOnSampleData && current::SupportingContaminant() > 0)
    RetrieveSupportingSamples(run);
  if ((builtOnSampleData || runsDirectly) && run.Errors().ErrorID() == 0)
    run.Producers().DevelopNewSampleMap(designType, current::SupportingContaminant(), run.Errors());
}

// Offers two chances to lock the survey design: first while naming it, then by a direct question.
// Either is skipped when there is no design record or the design already reports itself locked.
void NameAndLockTheSurveyDesign(PictureRun &run) {
  PictureDispatcherWindows &windows = run.Windows();
  if (kova::CurrentSession().Records().marssimSampleDesign &&
      !kova::CurrentSession().Records().marssimSampleDesign->MARSSIMDesignWasLocked() &&
      windows.AskYesNo("Would you like to name this design?")) {
    bool locked = false;
    std::string name;
    windows.NameYourMARSSIMDesign(locked, name);
    if (locked) {
      // The design is given a clone of the session's extent, not the extent object that the
      // session goes on using.
      if (kova::CurrentSession().Records().dataExtent)
        kova::CurrentSession().Records().marssimSampleDesign->setSiteBoundaries(
            kova::CurrentSession().Records().dataExtent->Clone());
      windows.Tell("Locked.");
    }
    // A name can come back without a lock, so selecting the design by name does not depend on the
    // locked flag.
    if (!name.empty()) {
      windows.SelectMARSSIMDesignByName(name);
      // The records are tested again because they are read from the session after the selection,
      // and the layer design name must come from the design selected by then.
      if (kova::CurrentSession().Records().layerDesigns &&
          kova::CurrentSession().Records().marssimSampleDesign)
        kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName(
            kova::CurrentSession().Records().marssimSampleDesign->LayerDesignName());
      windows.ShowResultsNow();
    }
  }
  // The lock state is read afresh, so a design that reports itself locked after the first dialog
  // is not offered a second time.
  if (kova::CurrentSession().Records().marssimSampleDesign &&
      !kova::CurrentSession().Records().marssimSampleDesign->MARSSIMDesignWasLocked() &&
      windows.AskYesNo(
          "If you LOCK this design will also lock the number and location of samples. With locked "
          "designs you can continue your analysis when data are imported. Would you like to lock "
          "this design?")) {
    // If locking does not succeed, neither the confirmation nor the step update follows.
    if (!windows.LockTheMARSSIMDesign())
      return;
    windows.Tell("Locked.");
    windows.MakeMARSSIMStepUpToDate();
  }
}

// The saved judgmental samples of the current design on the picture just drawn; samples
// that cannot be shown turn the picture into the error screen; gives whether they were shown.
bool ShowTheSavedJudgmentalSamples(PictureRun &run) {
  // Only runtime errors of type RtError are turned into the error screen; other exceptions pass on
  // to the caller.
  try {
    run.Windows().ShowExistingJudgmentalSamples();
    return true;
  } catch (const vbrt::RtError &error) {
    run.Errors().setErrorDescription(error.Description());
    run.Errors().setErrorID(error.Number());
    run.ShowErrorScreen();
    return false;
  }
}
} // namespace

// Runs in a fixed order: check, support, production, drawing, then the dialogs that belong to the
// design type. It calls Draw and Tail itself in place of Finish, because those dialogs have to
// come between the two.
void NewSamplesBranch(PictureRun &run) {
  run.Open();
  if (!run.CheckAndPrepare())
    return;
  const long designType = kova::CurrentSession().Settings().sampleDesignID;
  // Only design types 1, 3 and 4 ask a prior for its support; a cancel has already shown the
  // refusal.
  if (IsPrior() && IsOneOf(designType, {1, 3, 4}) && !SupportChosenOrNotNeeded(run))
    return;
  ProduceNewSamples(run, designType);
  if (run.Errors().ErrorID() != 0) {
    run.ShowErrorScreen();
    return;
  }
  // The picture is drawn before any question is put, so the analyst can see the design that is to
  // be named, locked or edited.
  run.Draw();
  if (designType == kMARSSIMDesign)
    NameAndLockTheSurveyDesign(run);
  // A new custom design switches the canvas to adding points before editing begins, then goes on
  // to Tail. The canvas object may be absent, so it is tested first.
  if (designType == kJudgmentalDesign && kova::CurrentSession().Settings().customDesignName == "(New)") {
    if (gclsCanvasEvents)
      gclsCanvasEvents->setAddingJudgmentalPoints(true);
    run.Windows().HandleNewAndExistingJudgmentalEditing();
  } else if (designType == kJudgmentalDesign) {
    // The global content number is set before the saved samples are shown on the drawn picture. If
    // showing them fails, the error screen is already up and Tail is left out, hence the separate
    // return.
    glPictureContent = run.Content();
    if (ShowTheSavedJudgmentalSamples(run))
      run.Tail();
    return;
  }
  run.Tail();
}

} // namespace plot
