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
constexpr long kRipleysK = 21;
constexpr long kGearysCProduct = 25;
constexpr long kMARSSIMGrid = 26;
constexpr long kHighestPriorValues = 27;
constexpr long kAOCPriorBoundary = 28;
constexpr long kStandardGrid = 29;
constexpr long kStandardUnalignedGrid = 30;
constexpr long kGeobayesianData = 8;

// The random seeds the step accepts: blank (-999) or a whole number that fits 16 bits.
bool SeedFits(long seed, clsErrorReport &errors) {
  if (seed == -999 || (seed >= 1 && seed <= 32767))
    return true;
  TellAndRefuse(errors, "The random seed for random sample designs must be a whole number from 1 to 32767.");
  return false;
}

clsSampleDesignParameters &DesignRecord() {
  if (!kova::CurrentSession().Records().sampleDesignParameters)
    vbrt::Raise(91);
  return *kova::CurrentSession().Records().sampleDesignParameters;
}

// The requested number, settled by the analyst's sample-count method; false after a
// cancel, a refusal or a number no design can place.
[[nodiscard]] bool SettleRequestedNumber(producers::PictureResults &results, clsErrorReport &errors) {
  SampleCountRequest request;
  request.method = kova::CurrentSession().Settings().numberOfSamplesMethod;
  request.projectHoldsData = true;
  if (kova::CurrentSession().Records().analysisTypes)
    request.analysisType = kova::CurrentSession().Records().analysisTypes->SelectedAnalysis();
  if (kova::CurrentSession().CurrentContaminant() >= 1 &&
      std::size_t(kova::CurrentSession().CurrentContaminant()) <
          kova::CurrentSession().Contaminants().names.size())
    request.analyte =
        kova::CurrentSession().Contaminants().names[std::size_t(kova::CurrentSession().CurrentContaminant())];
  long requested = results.requiredNumberOfSamples;
  if (request.method != 0) {
    if (!kova::CurrentSession().ProjectDatabase())
      vbrt::Raise(91);
    std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
    CalculateRequiredNumberOfSamples(
        *kova::CurrentSession().ProjectDatabase(), request, model::CurrentModellingCore(),
        *kova::CurrentSession().Records().remedialDesign, DesignRecord(), *statistics, requested, errors);
    if (errors.ErrorID() != 0)
      return false;
  }
  if (!RequestedNumberFits(requested, errors))
    return false;
  results.requiredNumberOfSamples = requested;
  return true;
}

void RunSimpleRandom(const producers::PictureInputs &inputs, producers::PictureResults &results,
                     clsErrorReport &errors) {
  const long seed = DesignRecord().RandomSeed();
  if (!SeedFits(seed, errors) || !SettleRequestedNumber(results, errors))
    return;
  if (!kova::CurrentSession().Records().dataExtent)
    vbrt::Raise(91);
  const clsDataSpatialExtent &box = *kova::CurrentSession().Records().dataExtent;
  NewSamplePoints points;
  SimpleRandomDesign(points, results.requiredNumberOfSamples, box.EastingMinimum(), box.EastingMaximum(),
                     box.NorthingMinimum(), box.NorthingMaximum(), inputs.layers,
                     kova::CurrentSession().Settings().coreSamples, seed, errors);
  if (errors.ErrorID() == 0)
    CommitWithNewSamples({}, std::move(points), results);
}

void RunSimpleGrid(bool unaligned, const producers::PictureInputs &inputs, producers::PictureResults &results,
                   std::optional<long> &returned, clsErrorReport &errors) {
  const clsSampleDesignParameters &record = DesignRecord();
  if (!SeedFits(record.RandomSeed(), errors) || !SettleRequestedNumber(results, errors))
    return;
  if (!kova::CurrentSession().Records().dataExtent)
    vbrt::Raise(91);
  SimpleGridRequest request;
  request.requested = results.requiredNumberOfSamples;
  request.style = record.SimpleGridStyle() == 2 ? 2 : 1;
  request.core = kova::CurrentSession().Settings().coreSamples;
  request.unaligned = unaligned;
  request.seed = record.RandomSeed();
  request.mediaId = inputs.media.MediaId();
  NewSamplePoints points;
  long count = 0;
  kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
  SimpleGridDesign(points, request, inputs.layers, *kova::CurrentSession().Records().dataExtent, count,
                   errors, progress);
  if (errors.ErrorID() != 0)
    return;
  returned = count;
  CommitWithNewSamples({}, std::move(points), results);
}

void RunStandardGrid(const producers::PictureInputs &inputs, producers::PictureResults &results,
                     clsErrorReport &errors) {
  const auto &standard = DesignRecord().StandardSampleDesignParameters();
  if (!standard)
    vbrt::Raise(91);
  // A failure is in the error record, which the design's caller reads.
  static_cast<void>(CalculateStandardGridSampleDesign(inputs, kova::CurrentSession().Settings().coreSamples,
                                                      *standard, results, errors));
}

// One random point in every included block of the standard sample grid.
void RunStandardUnalignedGrid(const producers::PictureInputs &inputs, producers::PictureResults &results,
                              clsErrorReport &errors) {
  const clsSampleDesignParameters &record = DesignRecord();
  const auto &standard = record.StandardSampleDesignParameters();
  if (!standard || !standard->GridDefinition())
    vbrt::Raise(91);
  // A failure is in the error record, which the design's caller reads.
  static_cast<void>(modGeneralModeling::CalculateStandardUnalignedGridSampleDesign(
      inputs, kova::CurrentSession().Settings().coreSamples, *standard->GridDefinition(), record.RandomSeed(),
      results, errors));
}

void RunThresholdRadial(const producers::PictureInputs &inputs, producers::PictureResults &results,
                        std::optional<long> &returned, clsErrorReport &errors) {
  const auto &radial = DesignRecord().RadialSampleDesign();
  if (!radial || !kova::CurrentSession().Records().remedialDesign)
    vbrt::Raise(91);
  long centres = 0;
  CalculateRadiallNestedSampleLocations(
      inputs, model::CurrentModellingCore(), *kova::CurrentSession().Records().remedialDesign, *radial,
      kova::CurrentSession().Settings().coreSamples, results, centres, errors);
  if (errors.ErrorID() == 0)
    returned = centres;
}

// The ranked designs work on the contaminant's estimation grid over its layers.
bool EstimationGridIsSet(const producers::PictureInputs &inputs, clsErrorReport &errors) {
  const auto &grid = inputs.settings.GridDefinition();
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
  return RequestedNumberFits(results.requiredNumberOfSamples, errors) && EstimationGridIsSet(inputs, errors);
}

RankedSearchOptions RankedOptions(long requested) {
  const clsSampleDesignParameters &record = DesignRecord();
  RankedSearchOptions options;
  options.requested = requested;
  options.separation = kova::CurrentSession().Settings().useSeparationDistance;
  options.separationDistance = kova::CurrentSession().Settings().separationDistance;
  options.core = kova::CurrentSession().Settings().coreSamples;
  options.selectedDataOnly = kova::CurrentSession().Settings().useOnlySelectedData;
  options.tieBreaker = record.TieBreaker();
  options.tieBreakerSeed = record.TieBreakerSeed();
  return options;
}

void RunAdaptiveFill(const producers::PictureInputs &inputs, producers::PictureResults &results,
                     clsErrorReport &errors) {
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  long identified = 0;
  CalculateAdaptiveFillSampleLocations(inputs, RankedOptions(results.requiredNumberOfSamples), results,
                                       identified, errors);
}

// A pooled entry is a number above the contaminants'.
bool IsPooledEntry() {
  return kova::CurrentSession().Contaminants().count >= 1 &&
         kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count;
}

StoredPrior CurrentPrior();

// The prior of Geobayesian data with the samples that support it (the current samples, none
// without a supporting contaminant); none for measured data.
std::unique_ptr<modGeneralModeling::BayesianRequest>
PriorOfGeobayesianData(const producers::PictureInputs &inputs) {
  if (inputs.media.MediaId() != kGeobayesianData)
    return nullptr;
  if (!kova::CurrentSession().Records().remedialDesign)
    vbrt::Raise(91);
  StoredPrior stored = CurrentPrior();
  auto request = std::make_unique<modGeneralModeling::BayesianRequest>(stored.db, inputs.samples);
  request->priorName = std::move(stored.name);
  request->threshold = kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold();
  return request;
}

// A pooled entry is ranked on the pooled risk map of its pooled contaminants, never as if it
// were one contaminant.
void RunEstimateRank(bool simulated, const producers::PictureInputs &inputs,
                     const producers::PooledRiskRequest *pooled, producers::PictureResults &results,
                     clsErrorReport &errors) {
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  long identified = 0;
  const RankedSearchOptions options = RankedOptions(results.requiredNumberOfSamples);
  if (IsPooledEntry()) {
    if (pooled)
      CalculateSamplesForPooledData(simulated, inputs, *pooled, options, results, identified, errors);
    else
      TellAndRefuse(errors, "The pooled contaminants of this entry have not been chosen.");
    return;
  }
  const auto prior = PriorOfGeobayesianData(inputs);
  if (simulated)
    CalculateEstimateRankSampleLocations(inputs, options, results, identified, errors, prior.get());
  else
    CalculateSimpleEstimateRankSampleLocations(inputs, options, results, identified, errors, prior.get());
}

// The decision goal is worked out and shown first.
void RunUncertaintyRank(bool simulated, const producers::PictureInputs &inputs,
                        producers::PictureResults &results, clsErrorReport &errors) {
  // A blank number places nothing: the picture is the remediation of the map of the data.
  const bool blank = results.requiredNumberOfSamples == -999;
  if (!(blank ? EstimationGridIsSet(inputs, errors) : RankedDesignCanStart(inputs, results, errors)))
    return;
  if (!kova::CurrentSession().Records().remedialDesign)
    vbrt::Raise(91);
  model::CurrentModellingCore().DetermineDecisionGoal(errors, true);
  if (errors.ErrorID() != 0)
    return;
  long identified = 0;
  const RankedSearchOptions options = RankedOptions(blank ? 0 : results.requiredNumberOfSamples);
  const auto prior = PriorOfGeobayesianData(inputs);
  if (simulated)
    CalculateUncertaintyRankSampleLocations(inputs, options, *kova::CurrentSession().Records().remedialDesign,
                                            results, identified, errors, prior.get());
  else
    CalculateSimpleUncertaintyRankSampleLocations(inputs, options,
                                                  *kova::CurrentSession().Records().remedialDesign, results,
                                                  identified, errors, prior.get());
}

// The three-dimensional hot spot search and its hit message.
void RunHotSpotSearch(const producers::PictureInputs &inputs, producers::PictureResults &results,
                      clsErrorReport &errors) {
  if (!kova::CurrentSession().Records().morvelEllipGridParameters)
    vbrt::Raise(91);
  const clsMorvelEllipGridParameters &search = *kova::CurrentSession().Records().morvelEllipGridParameters;
  NewSamplePoints points;
  modGeneralModeling::CalculateMorvelHotSpotSearchDesign(
      *kova::CurrentSession().Records().morvelEllipGridParameters, points.eastings, points.northings,
      points.depths, errors, inputs.status ? *inputs.status : kova::NoFeedback());
  if (errors.ErrorID() != 0)
    return;
  CommitWithNewSamples({}, std::move(points), results);
  model::TellAnalyst("Probability of a hit = " + vbrt::GeneralNumber(search.ProbabilityOfHitting()) +
                     ". Average number of hits = " + vbrt::GeneralNumber(search.AverageNumberOfHits()) + ".");
}

void RunSpatialStatistic(long type, const producers::PictureInputs &inputs,
                         producers::PictureResults &results, clsErrorReport &errors) {
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  long identified = 0;
  CalculateSpatialStatisticSampleLocations(type, inputs, RankedOptions(results.requiredNumberOfSamples),
                                           results, identified, errors);
}

// The current contaminant is the prior: its name names the stored prior table.
StoredPrior CurrentPrior() {
  if (!kova::CurrentSession().ProjectDatabase())
    vbrt::Raise(91);
  const bool named = kova::CurrentSession().CurrentContaminant() >= 1 &&
                     std::size_t(kova::CurrentSession().CurrentContaminant()) <
                         kova::CurrentSession().Contaminants().names.size();
  return {*kova::CurrentSession().ProjectDatabase(),
          named ? kova::CurrentSession()
                      .Contaminants()
                      .names[std::size_t(kova::CurrentSession().CurrentContaminant())]
                : std::string()};
}

// The cleanup value the analyst types for prior data; an analysis record of its own
// selects no analysis, so nothing but that value is asked.
void AskPriorCleanupValue(clsRemedialDesign &remedial, clsErrorReport &errors) {
  clsMediaData prior;
  prior.setMediaId(kGeobayesianData);
  const clsAnalysisTypes noAnalysis;
  clsRiskParameters unused;
  modGeneralModeling::DetermineDecisionGoal(unused, kova::CurrentSession().CurrentContaminant(),
                                            kova::CurrentSession().Contaminants().count, prior, remedial,
                                            kova::CurrentSession().Contaminants().analysisIndex,
                                            kova::CurrentSession().Contaminants().names, noAnalysis, 0,
                                            errors, false, model::CurrentDecisionGoalSources());
}

void RunPriorDesign(long type, const producers::PictureInputs &inputs, producers::PictureResults &results,
                    clsErrorReport &errors) {
  if (!RankedDesignCanStart(inputs, results, errors))
    return;
  long identified = 0;
  const RankedSearchOptions options = RankedOptions(results.requiredNumberOfSamples);
  if (type == kHighestPriorValues) {
    CalculateEstimateRankForSoftDataOnlySampleLocations(inputs, CurrentPrior(), options, results, identified,
                                                        errors);
    return;
  }
  if (!kova::CurrentSession().Records().remedialDesign)
    vbrt::Raise(91);
  CalculatePriorBoundarySampleLocations(inputs, CurrentPrior(), options,
                                        *kova::CurrentSession().Records().remedialDesign,
                                        AskPriorCleanupValue, results, identified, errors);
}

// The MARSSIM grid of the current survey design over the picture's data extent.
void RunMARSSIMGrid(const producers::PictureInputs &inputs, producers::PictureResults &results,
                    std::optional<long> &returned, clsErrorReport &errors) {
  if (!kova::CurrentSession().Records().marssimSampleDesign || !kova::CurrentSession().ProjectDatabase() ||
      !kova::CurrentSession().Records().dataExtent)
    vbrt::Raise(91);
  MARSSIMGridRequest request;
  request.project = kova::CurrentSession().ProjectDatabase();
  request.siteBoundaries = kova::CurrentSession().Records().dataExtent.get();
  request.layers = &inputs.layers;
  request.mediaId = inputs.media.MediaId();
  request.reports = kova::CurrentSession().Records().htmlReports.get();
  NewSamplePoints points;
  long count = 0;
  kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
  MARSSIMGridDesign(request, *kova::CurrentSession().Records().marssimSampleDesign, points, count, errors,
                    progress);
  if (errors.ErrorID() != 0)
    return;
  returned = count;
  CommitWithNewSamples({}, std::move(points), results);
}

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
    return true;
  }
};

} // namespace

void InstallSampleDesignEngines() {
  static DesignEngines engines;
  producers::SetSampleDesignEngines(&engines);
}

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
  case kHighValue:
  case kSimpleEstimateRank:
    RunEstimateRank(type == kHighValue, inputs, pooled, results, errors);
    return true;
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
  case kHotSpotByCost:
  case kHotSpotUnknown:
  case kHotSpotProbability:
  case kHotSpotByDefinition:
    RunTwoDHotSpotDesign(type, inputs, results, errors);
    return true;
  default:
    return false;
  }
}

} // namespace design
