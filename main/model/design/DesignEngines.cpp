/*
 * Runs the sample design that a type number asks for and leaves the new samples in the picture
 * results. RunDesignEngine picks a Run function by the number; that function checks its
 * preconditions, gathers options from the session's settings and records, and calls the design
 * itself. Failures travel in the shared error record, which is read after each step that must
 * succeed before the next. Designs that build their points in a local NewSamplePoints commit them
 * only when that record is clear. InstallSampleDesignEngines has to run first for callers that
 * reach these designs through the producers' interface.
 */
#include "main/model/design/DesignEngines.h"

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/AnalystMessages.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/ModellingCore.h"
#include "main/model/design/AdaptiveFillDesign.h"
#include "main/model/design/AreaOfConcernDesign.h"
#include "main/model/design/DesignSupport.h"
#include "main/model/design/HotSpotDesign.h"
#include "main/model/design/HotSpotGridDesign.h"
#include "main/model/design/MARSSIMGridDesign.h"
#include "main/model/design/PooledDesigns.h"
#include "main/model/design/PriorDesigns.h"
#include "main/model/design/RankDesigns.h"
#include "main/model/design/SimpleGridDesign.h"
#include "main/model/design/SimpleRandomDesign.h"
#include "main/model/design/SpatialStatisticDesign.h"
#include "main/model/design/StandardGridDesign.h"
#include "main/model/design/StandardUnalignedGridDesign.h"
#include "main/model/design/ThresholdRadialDesign.h"
#include "main/model/design/TwoDEllipGridFunctions.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/ProducerContract.h"
#include "main/model/producers/SampleDesignEngines.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

namespace design {

namespace {

// Design type numbers, matched against the type RunDesignEngine receives. They must agree with the
// numbers its callers send, so changing one here redirects a request to another design or to none.
constexpr long kHighValue = 1;
constexpr long kAreaOfConcernBoundary = 3;
constexpr long kAdaptiveFill = 5;
constexpr long kSimpleRandom = 7;
constexpr long kSimpleUnalignedGrid = 8;
constexpr long kThresholdRadial = 9;
constexpr long kHotSpotSearch = 13;
constexpr long kSimpleEstimateRank = 14;
constexpr long kSimpleUncertaintyRank = 15;
constexpr long kSimpleGrid = 19;
// First of a run of four consecutive types: the switch also takes 22, 23 and 24 as this constant
// plus 1, 2 and 3, so those numbers are not free for another design.
constexpr long kRipleysK = 21;
constexpr long kGearysCProduct = 25;
constexpr long kMARSSIMGrid = 26;
constexpr long kHighestPriorValues = 27;
constexpr long kAOCPriorBoundary = 28;
constexpr long kStandardGrid = 29;
constexpr long kStandardUnalignedGrid = 30;
// A media id, not a design type. It shares the number 8 with the simple unaligned grid above, but
// is only compared with or stored as a MediaId.
constexpr long kGeobayesianData = 8;

// The random seeds the step accepts: blank (-999) or a whole number that fits 16 bits.
bool SeedFits(long seed, clsErrorReport &errors) {
  // The blank marker is let through as it is and reaches the design as -999. Of the other numbers,
  // 1 and 32767 pass, while 0, -1 and 32768 are refused.
  if (seed == -999 || (seed >= 1 && seed <= 32767))
    return true;
  TellAndRefuse(errors, "The random seed for random sample designs must be a whole number from 1 to 32767.");
  return false;
}

clsSampleDesignParameters &DesignRecord(const kova::Session &session) {
  // Error 91 is Visual Basic's "object variable not set". The dereference below relies on Raise
  // not returning, as do the same checks throughout these functions.
  if (!session.Records().sampleDesignParameters)
    vbrt::Raise(91);
  return *session.Records().sampleDesignParameters;
}

// The requested number, settled by the analyst's sample-count method; false after a
// cancel, a refusal or a number no design can place.
[[nodiscard]] bool SettleRequestedNumber(kova::Session &session, producers::PictureResults &results,
                                         clsErrorReport &errors) {
  // The request is filled from the session for the sample-count method. Analysis type and analyte
  // keep their defaults when the session has no analysis record or no name for the current
  // contaminant.
  SampleCountRequest request;
  request.method = session.Settings().numberOfSamplesMethod;
  request.projectHoldsData = true;
  if (session.Records().analysisTypes)
    request.analysisType = session.Records().analysisTypes->SelectedAnalysis();
  // Contaminant numbers start at 1 and index the names directly, so slot 0 is not used. With four
  // slots, numbers 1 to 3 give a name; 0 or 4 leaves the analyte unset instead of reading outside
  // the list.
  if (session.CurrentContaminant() >= 1 &&
      std::size_t(session.CurrentContaminant()) < session.Contaminants().names.size())
    request.analyte = session.Contaminants().names[std::size_t(session.CurrentContaminant())];
  long requested = results.requiredNumberOfSamples;
  // Method 0 keeps the number already in the results. Any other method may replace it, and needs
  // the project database and the remedial design record to do so.
  if (request.method != 0) {
    if (!session.ProjectDatabase())
      vbrt::Raise(91);
    std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
    CalculateRequiredNumberOfSamples(session, *session.ProjectDatabase(), request,
                                     model::CurrentModellingCore(), *session.Records().remedialDesign,
                                     DesignRecord(session), *statistics, requested, errors);
    if (errors.ErrorID() != 0)
      return false;
  }
  // Checked after the method has run, so a calculated number meets the same limits as a typed one.
  if (!RequestedNumberFits(requested, errors))
    return false;
  // Written back only now, so a cancel or refusal leaves the earlier number in the results
  // untouched.
  results.requiredNumberOfSamples = requested;
  return true;
}

void RunSimpleRandom(const producers::PictureInputs &inputs, producers::PictureResults &results,
                     clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  const long seed = DesignRecord(session).RandomSeed();
  // The seed is tested first, so a bad one is refused before the sample-count method does any
  // work. The order inside the condition matters, because settling the number can change the
  // results.
  if (!SeedFits(seed, errors) || !SettleRequestedNumber(session, results, errors))
    return;
  const clsDataSpatialExtent box = DesignedSiteBox(session.Records());
  NewSamplePoints points;
  SimpleRandomDesign(points, results.requiredNumberOfSamples, box.EastingMinimum(), box.EastingMaximum(),
                     box.NorthingMinimum(), box.NorthingMaximum(), inputs.layers,
                     session.Settings().coreSamples, seed, errors);
  // The points are moved into the results only after a clear record; after a failure they are
  // dropped with the local object.
  if (errors.ErrorID() == 0)
    CommitWithNewSamples({}, std::move(points), results);
}

// Serves both simple grids, which differ only in the unaligned flag. The seed is checked for the
// aligned grid too, so an unfit seed stops either of them.
void RunSimpleGrid(bool unaligned, const producers::PictureInputs &inputs, producers::PictureResults &results,
                   std::optional<long> &returned, clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  const clsSampleDesignParameters &record = DesignRecord(session);
  if (!SeedFits(record.RandomSeed(), errors) || !SettleRequestedNumber(session, results, errors))
    return;
  SimpleGridRequest request;
  request.requested = results.requiredNumberOfSamples;
  // Only style 2 is passed on as 2. Any other stored value, such as 0 or 3, falls back to style 1,
  // so the design sees just these two.
  request.style = record.SimpleGridStyle() == 2 ? 2 : 1;
  request.core = session.Settings().coreSamples;
  request.unaligned = unaligned;
  request.seed = record.RandomSeed();
  request.mediaId = inputs.media.MediaId();
  NewSamplePoints points;
  long count = 0;
  // A caller may give no progress sink; the do-nothing one stands in, so the design can report
  // without testing for null.
  kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
  SimpleGridDesign(points, request, inputs.layers, DesignedSiteBox(session.Records()), count, errors,
                   progress);
  if (errors.ErrorID() != 0)
    return;
  // Set only on success, so after a failure the optional still holds what the caller put there.
  // The count is kept apart from the requested number in the results.
  returned = count;
  CommitWithNewSamples({}, std::move(points), results);
}

void RunStandardGrid(const producers::PictureInputs &inputs, producers::PictureResults &results,
                     clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  // This design takes its layout from the standard parameters in the design record, so the
  // requested number is neither settled nor checked here.
  const auto &standard = DesignRecord(session).StandardSampleDesignParameters();
  if (!standard)
    vbrt::Raise(91);
  // A failure is in the error record, which the design's caller reads.
  static_cast<void>(
      CalculateStandardGridSampleDesign(inputs, session.Settings().coreSamples, *standard, results, errors));
}

// One random point in every included block of the standard sample grid.
void RunStandardUnalignedGrid(const producers::PictureInputs &inputs, producers::PictureResults &results,
                              clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  const clsSampleDesignParameters &record = DesignRecord(session);
  const auto &standard = record.StandardSampleDesignParameters();
  // The parameters can exist without a grid, and the call below dereferences both, so both are
  // tested.
  if (!standard || !standard->GridDefinition())
    vbrt::Raise(91);
  // A failure is in the error record, which the design's caller reads.
  static_cast<void>(modGeneralModeling::CalculateStandardUnalignedGridSampleDesign(
      inputs, session.Settings().coreSamples, *standard->GridDefinition(), record.RandomSeed(), results,
      errors));
}

void RunThresholdRadial(const producers::PictureInputs &inputs, producers::PictureResults &results,
                        std::optional<long> &returned, clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  const auto &radial = DesignRecord(session).RadialSampleDesign();
  if (!radial || !session.Records().remedialDesign)
    vbrt::Raise(91);
  // What goes back through the optional is this count of centres, not the number of sample points,
  // and only when the design succeeds.
  long centres = 0;
  CalculateRadiallNestedSampleLocations(inputs, model::CurrentModellingCore(),
                                        *session.Records().remedialDesign, *radial,
                                        session.Settings().coreSamples, results, centres, errors);
  if (errors.ErrorID() == 0)
    returned = centres;
}

// The ranked designs work on the contaminant's estimation grid over its layers.
bool EstimationGridIsSet(const producers::PictureInputs &inputs, clsErrorReport &errors) {
  const auto &grid = inputs.settings.GridDefinition();
  // The pointers are tested before anything is read through them. A grid of zero columns or rows,
  // a zero block size or an empty layer list is refused here, before any ranking starts.
  if (grid && inputs.settings.Layers() && inputs.settings.Layers()->Count() > 0 && grid->NumberOfX() > 0 &&
      grid->NumberOfY() > 0 && grid->XSize() > 0 && grid->YSize() > 0)
    return true;
  TellAndRefuse(errors,
                "This sample design places its samples on the estimation grid of the contaminant. Set "
                "the grid in the estimation step and try again.");
  return false;
}

// The checks every ranked design makes before it starts.
bool RankedDesignCanStart(const producers::PictureInputs &inputs, const producers::PictureResults &results,
                          clsErrorReport &errors) {
  // The number is tested first, and the grid only if the number fits, so the analyst is told of
  // one problem at a time.
  return RequestedNumberFits(results.requiredNumberOfSamples, errors) && EstimationGridIsSet(inputs, errors);
}

// Collects the settings the ranked designs share. The number comes as an argument rather than from
// the results because the uncertainty rank passes 0 for a blank request.
RankedSearchOptions RankedOptions(const kova::Session &session, long requested) {
  const clsSampleDesignParameters &record = DesignRecord(session);
  RankedSearchOptions options;
  options.requested = requested;
  options.separation = session.Settings().useSeparationDistance;
  options.separationDistance = session.Settings().separationDistance;
  options.core = session.Settings().coreSamples;
  options.selectedDataOnly = session.Settings().useOnlySelectedData;
  options.tieBreaker = record.TieBreaker();
  options.tieBreakerSeed = record.TieBreakerSeed();
  return options;
}

void RunAdaptiveFill(const producers::PictureInputs &inputs, producers::PictureResults &results,
                     clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  // The design needs somewhere to put this count, but it goes no further: the ranked designs do
  // not hand a number back through the optional.
  long identified = 0;
  CalculateAdaptiveFillSampleLocations(inputs, RankedOptions(session, results.requiredNumberOfSamples),
                                       results, identified, errors);
}

// A pooled entry is a number above the contaminants'.
bool IsPooledEntry(const kova::Session &session) {
  // With three contaminants, entry 4 is pooled and entry 3 is not. With a count of zero no entry
  // is pooled, whatever the current number is.
  return session.Contaminants().count >= 1 && session.CurrentContaminant() > session.Contaminants().count;
}

StoredPrior CurrentPrior(const kova::Session &session);

// The prior of Geobayesian data with the samples that support it (the current samples, none
// without a supporting contaminant); none for measured data.
std::unique_ptr<modGeneralModeling::BayesianRequest>
PriorOfGeobayesianData(const producers::PictureInputs &inputs) {
  kova::Session &session = inputs.session;
  // Null tells the ranking functions that there is no prior, so callers pass the pointer on
  // without testing the media themselves.
  if (inputs.media.MediaId() != kGeobayesianData)
    return nullptr;
  if (!session.Records().remedialDesign)
    vbrt::Raise(91);
  StoredPrior stored = CurrentPrior(session);
  auto request = std::make_unique<modGeneralModeling::BayesianRequest>(stored.db, inputs.samples);
  // Only the name is moved out of the stored prior; its database was already handed to the request
  // above.
  request->priorName = std::move(stored.name);
  request->threshold = session.Records().remedialDesign->ProbabilisticThreshold();
  return request;
}

// A pooled entry is ranked on the pooled risk map of its pooled contaminants, never as if it
// were one contaminant.
void RunEstimateRank(bool simulated, const producers::PictureInputs &inputs,
                     const producers::PooledRiskRequest *pooled, producers::PictureResults &results,
                     clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  long identified = 0;
  const RankedSearchOptions options = RankedOptions(session, results.requiredNumberOfSamples);
  // Settled before the prior is looked up, since a pooled number stands for no single contaminant.
  // Both branches end in the return, so a pooled entry without its request is refused and never
  // reaches the ranking below.
  if (IsPooledEntry(session)) {
    if (pooled)
      CalculateSamplesForPooledData(simulated, inputs, *pooled, options, results, identified, errors);
    else
      TellAndRefuse(errors, "The pooled contaminants of this entry have not been chosen.");
    return;
  }
  // Owned here until the ranking returns. The ranking gets a bare pointer, so it must not keep it
  // beyond the call.
  const auto prior = PriorOfGeobayesianData(inputs);
  if (simulated)
    CalculateEstimateRankSampleLocations(inputs, options, results, identified, errors, prior.get());
  else
    CalculateSimpleEstimateRankSampleLocations(inputs, options, results, identified, errors, prior.get());
}

// The decision goal is worked out and shown first.
void RunUncertaintyRank(bool simulated, const producers::PictureInputs &inputs,
                        producers::PictureResults &results, clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  // A blank number places nothing: the picture is the remediation of the map of the data.
  const bool blank = results.requiredNumberOfSamples == -999;
  // A blank request skips the number check, which would otherwise judge -999 as a count, but still
  // needs the grid. So -999 goes on as a request for 0 samples, while 12 must pass both checks and
  // goes on as 12.
  if (!(blank ? EstimationGridIsSet(inputs, errors) : RankedDesignCanStart(inputs, results, errors)))
    return;
  if (!session.Records().remedialDesign)
    vbrt::Raise(91);
  // Must come before the ranking, which works with the remedial design and its goal. If this step
  // leaves an error, nothing is ranked and the results are not touched here.
  model::CurrentModellingCore().DetermineDecisionGoal(session, errors, true);
  if (errors.ErrorID() != 0)
    return;
  long identified = 0;
  const RankedSearchOptions options = RankedOptions(session, blank ? 0 : results.requiredNumberOfSamples);
  const auto prior = PriorOfGeobayesianData(inputs);
  if (simulated)
    CalculateUncertaintyRankSampleLocations(inputs, options, *session.Records().remedialDesign, results,
                                            identified, errors, prior.get());
  else
    CalculateSimpleUncertaintyRankSampleLocations(inputs, options, *session.Records().remedialDesign, results,
                                                  identified, errors, prior.get());
}

// The three-dimensional hot spot search and its hit message.
void RunHotSpotSearch(const producers::PictureInputs &inputs, producers::PictureResults &results,
                      clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  if (!session.Records().morvelEllipGridParameters)
    vbrt::Raise(91);
  // An alias for the same record the search is given below, not a copy, so the probability and
  // average read from it afterwards are those the search left there.
  const clsMorvelEllipGridParameters &search = *session.Records().morvelEllipGridParameters;
  NewSamplePoints points;
  modGeneralModeling::CalculateMorvelHotSpotSearchDesign(
      *session.Records().morvelEllipGridParameters, points.eastings, points.northings, points.depths, errors,
      inputs.status ? *inputs.status : kova::NoFeedback());
  if (errors.ErrorID() != 0)
    return;
  // The points are committed before the message, and a failed search reaches neither, so the
  // analyst is not shown hit figures for a design that was not made.
  CommitWithNewSamples({}, std::move(points), results);
  model::TellAnalyst(
      "Probability of a hit = " + modTwoDEllipGridFunctions::ProbabilityText(search.ProbabilityOfHitting()) +
      ". Average number of hits = " + vbrt::ComputedNumber(search.AverageNumberOfHits()) + ".");
}

void RunSpatialStatistic(long type, const producers::PictureInputs &inputs,
                         producers::PictureResults &results, clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  long identified = 0;
  // The type is passed through unchanged, so this one function covers types 21 to 25 and the
  // design itself tells them apart.
  CalculateSpatialStatisticSampleLocations(
      type, inputs, RankedOptions(session, results.requiredNumberOfSamples), results, identified, errors);
}

// The current contaminant is the prior: its name names the stored prior table.
StoredPrior CurrentPrior(const kova::Session &session) {
  if (!session.ProjectDatabase())
    vbrt::Raise(91);
  // The same bounds rule as for the analyte: numbers start at 1 and must lie inside the list.
  // Outside it the prior goes on with an empty name rather than a stray one.
  const bool named = session.CurrentContaminant() >= 1 &&
                     std::size_t(session.CurrentContaminant()) < session.Contaminants().names.size();
  return {*session.ProjectDatabase(),
          named ? session.Contaminants().names[std::size_t(session.CurrentContaminant())] : std::string()};
}

// The cleanup value the analyst types for prior data; an analysis record of its own
// selects no analysis, so nothing but that value is asked.
void AskPriorCleanupValue(const kova::Session &session, clsRemedialDesign &remedial, clsErrorReport &errors) {
  // A throwaway media record marked as Geobayesian, so the goal routine treats the request as one
  // for prior data without changing the session's own media.
  clsMediaData prior;
  prior.setMediaId(kGeobayesianData);
  const clsAnalysisTypes noAnalysis;
  clsRiskParameters unused;
  // The analysis and risk records given here are local and vanish on return. The answer has to
  // come back through the remedial design, and a failure through the error record.
  modGeneralModeling::DetermineDecisionGoal(
      unused, session.CurrentContaminant(), session.Contaminants().count, prior, remedial,
      session.Contaminants().analysisIndex, session.Contaminants().names, noAnalysis, 0, errors, false,
      model::CurrentDecisionGoalSources());
}

void RunPriorDesign(long type, const producers::PictureInputs &inputs, producers::PictureResults &results,
                    clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  long identified = 0;
  const RankedSearchOptions options = RankedOptions(session, results.requiredNumberOfSamples);
  // Ranking by the highest prior values needs no cleanup value, so it finishes before the remedial
  // design is required. Only the boundary design goes on to that check.
  if (type == kHighestPriorValues) {
    CalculateEstimateRankForSoftDataOnlySampleLocations(inputs, CurrentPrior(session), options, results,
                                                        identified, errors);
    return;
  }
  if (!session.Records().remedialDesign)
    vbrt::Raise(91);
  // The question for the cleanup value is handed over as a callback, so the design decides when to
  // ask it. The callback holds the session by reference and must not be kept after this call.
  CalculatePriorBoundarySampleLocations(
      inputs, CurrentPrior(session), options, *session.Records().remedialDesign,
      [&session](clsRemedialDesign &remedial, clsErrorReport &told) {
        AskPriorCleanupValue(session, remedial, told);
      },
      results, identified, errors);
}

// The MARSSIM grid of the current survey design over the site the designs cover.
void RunMARSSIMGrid(const producers::PictureInputs &inputs, producers::PictureResults &results,
                    std::optional<long> &returned, clsErrorReport &errors) {
  kova::Session &session = inputs.session;
  if (!session.Records().marssimSampleDesign || !session.ProjectDatabase())
    vbrt::Raise(91);
  // Held in a named local because the request below stores its address; it has to stay alive until
  // the grid design returns.
  const clsDataSpatialExtent site = DesignedSiteBox(session.Records());
  MARSSIMGridRequest request;
  request.project = session.ProjectDatabase();
  request.siteBoundaries = &site;
  request.layers = &inputs.layers;
  request.mediaId = inputs.media.MediaId();
  // The request borrows this pointer and the others; the session keeps ownership. Unlike the
  // survey design and the database, the reports are not tested first, so this may be null.
  request.reports = session.Records().htmlReports.get();
  NewSamplePoints points;
  long count = 0;
  kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
  MARSSIMGridDesign(request, *session.Records().marssimSampleDesign, points, count, errors, progress);
  if (errors.ErrorID() != 0)
    return;
  // As with the simple grids, the count and the points are given out together, only after a clear
  // record.
  returned = count;
  CommitWithNewSamples({}, std::move(points), results);
}

// Adapter between the producers' interface and the functions here. It holds no state of its own,
// so one shared object can serve every request.
class DesignEngines : public producers::SampleDesignEngines {
public:
  bool Run(long type, const producers::PictureInputs &inputs, producers::PictureResults &results,
           std::optional<long> &returned, clsErrorReport &errors,
           const producers::PooledRiskRequest *pooled) override {
    return RunDesignEngine(type, inputs, results, returned, errors, pooled);
  }
  bool OptimizeAreaOfConcern(const producers::PictureInputs &inputs,
                             const modGeneralModeling::AreaOfConcernRequest &request,
                             model::ModellingCore &core, clsRemedialDesign &design,
                             producers::PictureResults &results, double &winningMetric,
                             clsErrorReport &errors) override {
    modGeneralModeling::OptimizeAreaOfConcernSampleDesign(inputs, request, core, design, results,
                                                          winningMetric, errors);
    // True says only that an engine took the request. Whether the optimization worked must be read
    // from the error record.
    return true;
  }
};

} // namespace

// The object is static, so the address given to the producers stays valid after this function
// returns. Calling it again installs the same object.
void InstallSampleDesignEngines() {
  static DesignEngines engines;
  producers::SetSampleDesignEngines(&engines);
}

// True means the type is known here, even when its design failed; the caller must read the error
// record for that.
bool RunDesignEngine(long type, const producers::PictureInputs &inputs, producers::PictureResults &results,
                     std::optional<long> &returned, clsErrorReport &errors,
                     const producers::PooledRiskRequest *pooled) {
  switch (type) {
  case kAdaptiveFill:
    RunAdaptiveFill(inputs, results, errors);
    return true;
  case kSimpleRandom:
    RunSimpleRandom(inputs, results, errors);
    return true;
  case kSimpleUnalignedGrid:
  case kSimpleGrid:
    RunSimpleGrid(type == kSimpleUnalignedGrid, inputs, results, returned, errors);
    return true;
  case kThresholdRadial:
    RunThresholdRadial(inputs, results, returned, errors);
    return true;
  // Types 1 and 14 share one function: 1 sets the simulated flag and 14 clears it. This is the
  // only design that receives the pooled request.
  case kHighValue:
  case kSimpleEstimateRank:
    RunEstimateRank(type == kHighValue, inputs, pooled, results, errors);
    return true;
  // The same pairing as above: type 3 runs the simulated ranking and 15 the simple one.
  case kAreaOfConcernBoundary:
  case kSimpleUncertaintyRank:
    RunUncertaintyRank(type == kAreaOfConcernBoundary, inputs, results, errors);
    return true;
  case kHotSpotSearch:
    RunHotSpotSearch(inputs, results, errors);
    return true;
  case kStandardGrid:
    RunStandardGrid(inputs, results, errors);
    return true;
  case kStandardUnalignedGrid:
    RunStandardUnalignedGrid(inputs, results, errors);
    return true;
  case kRipleysK:
  case kRipleysK + 1:
  case kRipleysK + 2:
  case kRipleysK + 3:
  case kGearysCProduct:
    RunSpatialStatistic(type, inputs, results, errors);
    return true;
  case kMARSSIMGrid:
    RunMARSSIMGrid(inputs, results, returned, errors);
    return true;
  case kHighestPriorValues:
  case kAOCPriorBoundary:
    RunPriorDesign(type, inputs, results, errors);
    return true;
  // These four numbers are not in the list at the top of this file. They must stay distinct from
  // the ones there, since two equal case labels do not compile.
  case kHotSpotByCost:
  case kHotSpotUnknown:
  case kHotSpotProbability:
  case kHotSpotByDefinition:
    RunTwoDHotSpotDesign(type, inputs, results, errors);
    return true;
  // An unknown type touches neither the results nor the error record, so the false result is the
  // caller's only sign that nothing ran.
  default:
    return false;
  }
}

} // namespace design
