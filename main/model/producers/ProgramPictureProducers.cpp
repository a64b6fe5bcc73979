/*
 * Connects the session to the picture routines: it hands them the session's samples, settings and
 * earlier results, and stores what they produce. WithPicture is the common path: it checks the
 * records, copies the current samples, moves the results out of the session, runs the body and
 * moves the results back. WithContaminantPicture adds a check of the settings and, for a pooled
 * entry, the pooled run. Pictures of a prior first fetch the samples of its supporting
 * contaminant, and several of them make the samples they drew the current ones, but only after
 * success. The methods return nothing, so a caller learns of a failure from the error record.
 */
#include "main/model/producers/ProgramPictureProducers.h"

#include "main/model/producers/ProjectSamples.h"

#include "main/core/CanvasEditingState.h"
#include "main/core/CurveValues.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/AnalystMessages.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/ModellingCore.h"
#include "main/model/RoseResolution.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/APrioriMaps.h"
#include "main/model/producers/AreaOfConcernRequest.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/BayesianVarianceMap.h"
#include "main/model/producers/CostEffectivenessMap.h"
#include "main/model/producers/CrossValidationMap.h"
#include "main/model/producers/DataScreens.h"
#include "main/model/producers/EstimationPictures.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/model/producers/ProducerContract.h"
#include "main/model/producers/RemedialMaps.h"
#include "main/model/producers/RiskMaps.h"
#include "main/model/producers/RoseDiagrams.h"
#include "main/model/producers/SampleDesignEngines.h"
#include "main/model/producers/VariogramPlots.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/NotAvailable.h"

namespace model {

using namespace modGlobalVariables;
namespace gr = modGlobalizedRoutines;

namespace {

// Design types, compared with the type number given to RunSampleDesign and DevelopNewSampleMap.
constexpr long kAreaOfConcernDesign = 20;
constexpr long kHighValueDesign = 1;
constexpr long kSimpleEstimateRankDesign = 14;
// Compared with MediaId(), unlike the design types above. Under this medium an entry is a prior
// with supporting samples, not a measured contaminant.
constexpr long kGeobayesianData = 8;

// Panel 1 of the main window's status bar.
class StatusBarFeedback : public kova::Feedback {
public:
  void SetText(const std::string &text) override { kova::Windows().SetStatusPanelText(1, text); }
};

estimation::SampleArrays CurrentSamples(const CurrentAnalyteData &a) {
  // The braces fill SampleArrays by position, so the order must stay values, eastings, northings,
  // depths; all four are vectors and a swap would compile.
  return {a.sampleValues, a.sampleEastings, a.sampleNorthings, a.sampleDepths};
}

void SetCurrentSamples(CurrentAnalyteData &a, estimation::SampleArrays &&samples) {
  // The four arrays are replaced together, because index i must mean the same sample in each of
  // them. The old samples are gone afterwards, which is why the callers do this only once their
  // picture has succeeded.
  a.sampleValues = std::move(samples.values);
  a.sampleEastings = std::move(samples.eastings);
  a.sampleNorthings = std::move(samples.northings);
  a.sampleDepths = std::move(samples.depths);
}

producers::PictureResults TakeResults(kova::Session &session) {
  CurrentAnalyteData &a = session.Analyte();
  kova::ProgramResults &p = session.ProducedResults();
  // The arrays are moved, not copied, so the session's own are left without their contents until
  // GiveBack returns them. Every field taken here must also be given back there; one that is
  // missing in GiveBack would be lost to the session.
  producers::PictureResults r;
  r.plottedValues = std::move(a.plottedValues);
  r.dataIncluded = std::move(a.dataIncluded);
  r.blockValues = std::move(a.blockValues);
  r.blockIncluded = std::move(a.blockIncluded);
  r.newSampleEastings = std::move(a.newSampleEastings);
  r.newSampleNorthings = std::move(a.newSampleNorthings);
  r.newSampleDepths = std::move(a.newSampleDepths);
  r.blockVariances = std::move(p.blockVariances);
  r.blockEstimates = std::move(p.blockEstimates);
  r.dataScreenFlags = std::move(p.dataScreenFlags);
  // Copied in both directions, unlike the arrays. It is the number the analyst asked for on the
  // way in, and GiveBack writes it back, so a design that changes it in the results changes the
  // setting.
  r.requiredNumberOfSamples = session.Settings().numberOfNewSamples;
  r.estimationNote = std::move(a.estimationNote);
  return r;
}

void GiveBack(kova::Session &session, producers::PictureResults &&r) {
  // Also runs after a picture that failed. What the body left untouched in `r` returns to the
  // session as it was taken, which is how an earlier picture survives a refusal.
  CurrentAnalyteData &a = session.Analyte();
  kova::ProgramResults &p = session.ProducedResults();
  a.plottedValues = std::move(r.plottedValues);
  a.dataIncluded = std::move(r.dataIncluded);
  a.blockValues = std::move(r.blockValues);
  a.blockIncluded = std::move(r.blockIncluded);
  a.newSampleEastings = std::move(r.newSampleEastings);
  a.newSampleNorthings = std::move(r.newSampleNorthings);
  a.newSampleDepths = std::move(r.newSampleDepths);
  p.blockVariances = std::move(r.blockVariances);
  p.blockEstimates = std::move(r.blockEstimates);
  p.dataScreenFlags = std::move(r.dataScreenFlags);
  session.Settings().numberOfNewSamples = r.requiredNumberOfSamples;
  a.estimationNote = std::move(r.estimationNote);
}

// The records every picture needs; without them the runtime's "object not set".
bool StateIsReady(kova::Session &session, clsErrorReport &errors) {
  // Later code dereferences these three without testing them again: WithPicture itself the layers
  // and the media data, several bodies the remedial design.
  if (session.Records().layers && session.Records().mediaData && session.Records().remedialDesign)
    return true;
  errors.setErrorID(91);
  errors.setErrorDescription(vbrt::StandardDescription(91));
  return false;
}

// What a picture brings of its own; the call sites fill it by position, as in {nullptr, nullptr,
// logNormal}, so the order of the fields matters. Null settings are allowed and make WithPicture
// use a default-constructed set, while a null variography is handed on as null.
struct PictureCall {
  const clsGeospatialParameters *settings = nullptr;
  const clsVariographySet *variography = nullptr;
  bool logNormal = false;
};

// Runs the body on the session's samples and results and the program-wide ones.
template <class Body>
void WithPicture(kova::Session &session, const PictureCall &call, clsErrorReport &errors, Body body) {
  CurrentAnalyteData &analyte = session.Analyte();
  // Tested before TakeResults, so a session without its records keeps its results where they are.
  if (!StateIsReady(session, errors))
    return;
  // Stands in for the settings of pictures that have none, such as the data plot. It is static, so
  // it outlives any inputs built on it, and const, so one picture can't change it for the next.
  static const clsGeospatialParameters noSettings;
  // A copy, not the session's arrays: a body may replace the current samples through
  // SetCurrentSamples while `inputs` still has to read those it started with.
  const estimation::SampleArrays samples = CurrentSamples(analyte);
  StatusBarFeedback status;
  producers::PictureInputs inputs{session, samples, *session.Records().layers, *session.Records().mediaData,
                                  call.settings ? *call.settings : noSettings};
  inputs.variography = call.variography;
  inputs.logNormal = call.logNormal;
  inputs.dataSpreadInDepth = session.Settings().dataAre3D;
  inputs.useOnlySelectedData = session.Settings().useOnlySelectedData;
  inputs.status = &status;
  std::string note;
  inputs.estimationNote = &note;
  // From here until GiveBack the session's result arrays are empty shells, so a body must read and
  // write `results` instead. What TakeResults does not move, such as the rose values, the
  // variograms and the cost curve, is written to the session directly.
  producers::PictureResults results = TakeResults(session);
  body(inputs, results);
  // A failed picture keeps the earlier one's results, its note among them.
  if (errors.ErrorID() == 0)
    results.estimationNote = note;
  GiveBack(session, std::move(results));
}

// The contaminant's record of a keyed collection; none when the collection lacks it.
template <class Collection> auto ItemOf(const std::shared_ptr<Collection> &collection, long contaminant) {
  // The type is that of a raw pointer to the collection's element; the Item(0L) inside decltype is
  // never executed. The null set here is the answer both for a missing collection and for a failed
  // lookup, whose error is swallowed below. The lookup goes by text key, not by position:
  // contaminant 7 is sought as "7". The collection keeps the ownership, so the pointer is good
  // only while the record stays in it.
  decltype(collection->Item(0L).get()) item = nullptr;
  if (collection)
    vbrt::IgnoreErrors([&] { item = collection->Item(std::to_string(contaminant)).get(); });
  return item;
}

const clsGeospatialParameters *SettingsOf(kova::Session &session, long contaminant) {
  return ItemOf(session.Records().geospatialParameters, contaminant);
}

const clsVariographySet *VariographyOf(kova::Session &session, long contaminant) {
  return ItemOf(session.Records().variographySets, contaminant);
}

bool LogNormalOf(kova::Session &session, long contaminant) {
  // A number that the stored flags do not reach, negative or too large, counts as not
  // log-transformed instead of failing.
  return contaminant >= 0 && std::size_t(contaminant) < session.Contaminants().logTransformed.size() &&
         session.Contaminants().logTransformed[std::size_t(contaminant)];
}

// The samples of a measured contaminant under the data query; none for a contaminant the
// project does not hold.
void RetrieveSamples(const kova::Session &session, long contaminant, estimation::SampleArrays &samples,
                     bool &spreadInDepth) {
  model::RetrieveProjectSamples(session, contaminant, samples, spreadInDepth);
}

bool DatabaseIsOpen(kova::Session &session, clsErrorReport &errors) {
  // The duplicates and query records are required along with the database, the same three that
  // PooledRequest asks for. The callers test this before WithPicture, so a closed database leaves
  // the session's results and samples untouched.
  if (session.ProjectDatabase() && session.Records().duplicatesData && session.Records().queryParameters)
    return true;
  errors.setErrorID(91);
  errors.setErrorDescription(vbrt::StandardDescription(91));
  return false;
}

// The variograms are drawn from the program-wide arrays (lag, direction, cutoff).
void PublishVariograms(kova::Session &session, const modGeneralModeling::VariogramResults &v) {
  // Turns the index order round: the engine's arrays run by cutoff, direction, lag and the
  // published ones by lag, direction, cutoff. The number of directions is read from the first
  // cutoff, so the other cutoffs must have as many.
  const std::size_t cutoffs = v.counts.size();
  const std::size_t directions = cutoffs ? v.counts[0].size() : 0;
  // The longest series sets the number of lags for all. With two directions of 3 and 5 lags there
  // are 5 lag rows, and rows 3 and 4 of the shorter direction stay 0.
  std::size_t lags = 0;
  for (const auto &c : v.lagDistances)
    for (const auto &d : c)
      lags = std::max(lags, d.size());
  session.Settings().variogramLags.assign(
      lags, std::vector<std::vector<double>>(directions, std::vector<double>(cutoffs, 0.0)));
  // Copied while the lags are still all zero, to take over the shape. After the loop below it
  // would copy the lag distances as well.
  session.Settings().variogramValues = session.Settings().variogramLags;
  session.Settings().variogramPairs.assign(
      lags, std::vector<std::vector<long>>(directions, std::vector<long>(cutoffs, 0)));
  session.Settings().variogramPairCounts.assign(directions, std::vector<long>(cutoffs, 0));
  for (std::size_t c = 0; c < cutoffs; ++c)
    for (std::size_t d = 0; d < directions; ++d) {
      // The pair counts have no lag index; only direction and cutoff change places.
      session.Settings().variogramPairCounts[d][c] = v.counts[c][d];
      for (std::size_t k = 0; k < v.lagDistances[c][d].size(); ++k) {
        session.Settings().variogramLags[k][d][c] = v.lagDistances[c][d][k];
        session.Settings().variogramValues[k][d][c] = v.variogramValues[c][d][k];
        session.Settings().variogramPairs[k][d][c] = v.numberOfPairs[c][d][k];
      }
    }
}

modGeneralModeling::VariogramPlotOptions VariogramOptions(kova::Session &session, bool autoFit) {
  return {session.Settings().showZeroPaired, session.Settings().showZeroValued, autoFit, session.Autofit()};
}

// The plotted values of a new sample map: the sample values, or for a prior the indicators
// of its supporting samples above the probabilistic threshold.
void PlotNewSampleMapValues(kova::Session &session, const std::vector<double> &values, long designType,
                            producers::PictureResults &results) {
  // Entry 0 is never plotted, and an empty value array still gives that one entry.
  std::vector<double> plotted(values.empty() ? 1 : values.size(), 0.0);
  const bool prior = session.Records().mediaData->MediaId() == kGeobayesianData;
  // Measured data are plotted as they are. For a prior, design types 4 and 16 plot 0 at each
  // sample; the other types plot an indicator with a strict comparison, so with a threshold of 0.5
  // a value of 0.7 gives 1 and a value of exactly 0.5 gives 0.
  for (std::size_t i = 1; i < values.size(); ++i)
    plotted[i] = !prior ? values[i]
                 : (designType == 4 || designType == 16)
                     ? 0.0
                     : (values[i] > session.Records().remedialDesign->ProbabilisticThreshold() ? 1.0 : 0.0);
  results.plottedValues = std::move(plotted);
}

long SelectedAnalysis(kova::Session &session) {
  // Without the record of analysis types the selected analysis counts as 1; the ecological
  // decision basis below falls back to 0 in the same way.
  return session.Records().analysisTypes ? session.Records().analysisTypes->SelectedAnalysis() : 1;
}

long EcologicalDecisionBasis(kova::Session &session) {
  return session.Records().ecologicalRiskParameters
             ? session.Records().ecologicalRiskParameters->DecisionBasis()
             : 0;
}

modGeneralModeling::RiskMapRequest RiskRequest(kova::Session &session, long contaminant,
                                               const std::string &name) {
  // The count of contaminants goes along with the number because an entry above the count is a
  // pooled one. The pooled run itself is not set here: both callers add it to the request they get
  // back.
  modGeneralModeling::RiskMapRequest request;
  request.contaminantNumber = contaminant;
  request.numberOfContaminants = session.Contaminants().count;
  request.contaminantName = name;
  request.selectedAnalysis = SelectedAnalysis(session);
  return request;
}

std::string NameOf(kova::Session &session, long contaminant) {
  // A number without a stored name gives an empty name, not an error.
  return contaminant >= 0 && std::size_t(contaminant) < session.Contaminants().names.size()
             ? session.Contaminants().names[std::size_t(contaminant)]
             : std::string();
}

// The selected analysis with what the values at a contaminant's sample points need of it.
producers::AnalysisOfValues AnalysisOf(kova::Session &session, long contaminant) {
  // Filled by position: analysis, name, decision basis.
  return {SelectedAnalysis(session), NameOf(session, contaminant), EcologicalDecisionBasis(session)};
}

// The prior and its supporting samples for a picture of Geobayesian data, whose samples the
// dispatcher has made the supporting contaminant's (none without one); no request for
// measured data.
std::unique_ptr<modGeneralModeling::BayesianRequest> PriorOf(kova::Session &session, long contaminant,
                                                             long supportingContaminant,
                                                             const estimation::SampleArrays &supporting) {
  // Null is a regular answer here and tells the picture that its samples are measured; a missing
  // database, by contrast, is raised as error 91.
  if (session.Records().mediaData->MediaId() != kGeobayesianData)
    return nullptr;
  if (!session.ProjectDatabase())
    vbrt::Raise(91);
  // Static, so that the samples the request is built on are still there after this function
  // returns. The caller's `supporting` must likewise last as long as the request is used. Entry by
  // entry it is empty, which is how a prior without a supporting contaminant is passed on.
  static const estimation::SampleArrays none;
  auto request = std::make_unique<modGeneralModeling::BayesianRequest>(
      *session.ProjectDatabase(), supportingContaminant > 0 ? supporting : none);
  request->priorName = NameOf(session, contaminant);
  request->threshold = session.Records().remedialDesign->ProbabilisticThreshold();
  return request;
}

// The pooled run of a pooled entry: its medium's contaminants of the chosen risk type, each
// with its own settings, estimated over the pooled entry's grid.
std::unique_ptr<producers::PooledRiskRequest> PooledRequest(kova::Session &session, long pooledEntry,
                                                            const estimation::SampleArrays &samples,
                                                            clsErrorReport &errors) {
  const clsGeospatialParameters *pooledSettings = SettingsOf(session, pooledEntry);
  // Raised, not recorded, because PooledRequestOf runs this function under TrapErrors. The
  // settings meant here are those of the pooled entry, which supply the common grid; the settings
  // of its members are looked up one by one below.
  if (!pooledSettings || !session.ProjectDatabase() || !session.Records().riskParameters ||
      !session.Records().duplicatesData || !session.Records().queryParameters)
    vbrt::Raise(91);
  auto request =
      std::make_unique<producers::PooledRiskRequest>(session, *session.ProjectDatabase(), *pooledSettings,
                                                     *session.Records().layers, *session.Records().mediaData);
  long count = 0;
  std::vector<long> members;
  CurrentModellingCore().SelectPooledContaminantsByRiskType(
      session, session.Records().riskParameters->RadId(), session.Records().riskParameters->CarcId(),
      session.Records().mediaData->MediaId(), session.Contaminants().ofMedium, count, members, errors);
  // The null returned here looks the same as the null for a single contaminant, so the record has
  // to be read to tell them apart.
  if (errors.ErrorID() != 0)
    return nullptr;
  for (long k = 1; k <= count; ++k) {
    // The chosen numbers are 1-based while the request's vector starts at 0: members[1] becomes
    // contaminants[0]. at() raises an exception if the selection gave fewer numbers than it
    // counted.
    const long c = members.at(std::size_t(k));
    // Filled by position in the order of PooledContaminant. The settings and the variography are
    // pointers into the session's collections, null for a contaminant without a record there, so
    // the request must not be kept beyond changes to those collections.
    request->contaminants.push_back({c, NameOf(session, c), SettingsOf(session, c), VariographyOf(session, c),
                                     LogNormalOf(session, c),
                                     session.Records().remedialDesign->PostRemediationConcentration(c)});
  }
  request->useOnlySelectedData = session.Settings().useOnlySelectedData;
  request->carcId = session.Records().riskParameters->CarcId();
  request->radId = session.Records().riskParameters->RadId();
  request->contaminantsOfMedium = session.Contaminants().ofMedium;
  request->threeDimensionalFramework = session.Settings().threeDFramework;
  // Captures the session by reference, so the request must not outlive it. Each contaminant's
  // samples are fetched only when the pooled run calls this.
  request->retrieve = [&session](long contaminant, estimation::SampleArrays &s, bool &spreadInDepth) {
    RetrieveSamples(session, contaminant, s, spreadInDepth);
  };
  // Points at the caller's samples, which must last as long as the request. The fields not set in
  // this function keep their defaults, so the picture content stays 17 and there is no status,
  // progress, risk service or set of simulated samples.
  request->pooledSamples = &samples;
  return request;
}

// The pooled run of a pooled entry; none for a single contaminant or after a failure (then
// in the record).
std::unique_ptr<producers::PooledRiskRequest> PooledRequestOf(kova::Session &session, long contaminant,
                                                              const estimation::SampleArrays &samples,
                                                              clsErrorReport &errors) {
  std::unique_ptr<producers::PooledRiskRequest> pooled;
  // Pooled entries are numbered above the contaminants: with 12 contaminants, number 12 is a
  // single one and gives null, while 13 gets a pooled run. TrapErrors turns the errors raised
  // while the request is built into entries of the record. Since null can mean either a single
  // contaminant or a failure, callers check ErrorID before they use the result.
  if (contaminant > session.Contaminants().count)
    model::TrapErrors(errors, [&] { pooled = PooledRequest(session, contaminant, samples, errors); });
  return pooled;
}

// The picture of a contaminant or pooled entry on its own settings; the body is given the
// pooled run of a pooled entry (none for a single contaminant).
template <class Body>
void WithContaminantPicture(kova::Session &session, long contaminant, clsErrorReport &errors, Body body) {
  // Kept as a pointer beside the picture call, because WithPicture replaces null settings by a
  // default-constructed set. Inside the body `inputs.settings` would no longer show that the
  // contaminant has none.
  const clsGeospatialParameters *settings = SettingsOf(session, contaminant);
  WithPicture(session, {settings, VariographyOf(session, contaminant), LogNormalOf(session, contaminant)},
              errors, [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                if (!settings) {
                  producers::Refuse(errors, producers::kNoDataText);
                  return;
                }
                // Owned here for the whole of the body, which gets only a plain pointer and must
                // not keep it. The request in turn points at `inputs.samples`.
                const auto pooled = PooledRequestOf(session, contaminant, inputs.samples, errors);
                if (errors.ErrorID() == 0)
                  body(inputs, results, pooled.get());
              });
}

void PublishCostCurve(kova::Session &session, modGeneralModeling::CostCurve &&curve) {
  // Both axes are replaced together, since a level and its cost share an index. Callers publish
  // only after success, so a failed run leaves the earlier curve on show.
  session.Curves().costCurveX = std::move(curve.levels);
  session.Curves().costCurveY = std::move(curve.costs);
}

// A design type whose engine is not here.
void RefuseDesignNotBuilt(clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, "This sample design");
}

// The area-of-concern design with the sample design step's settings; the number of new
// samples is the number the analyst asked for in that step.
void RunAreaOfConcernDesign(kova::Session &session, const producers::PictureInputs &inputs,
                            long supportingContaminant, producers::PictureResults &results,
                            clsErrorReport &errors) {
  CurrentAnalyteData &analyte = session.Analyte();
  modGeneralModeling::AreaOfConcernRequest request;
  request.contaminantNumber = session.CurrentContaminant();
  request.numberOfContaminants = session.Contaminants().count;
  request.analysis = AnalysisOf(session, session.CurrentContaminant());
  // Kept in a named variable because `request.bayesian` only points at it. It is also read after
  // the run, to decide whether the current samples have to be cleared.
  const auto prior = PriorOf(session, session.CurrentContaminant(), supportingContaminant, inputs.samples);
  request.bayesian = prior.get();
  // TakeResults filled this from the session's setting, so it is the number the analyst entered.
  request.requiredSamples = results.requiredNumberOfSamples;
  if (session.Records().aocSampleDesignParameters) {
    request.minimise = session.Records().aocSampleDesignParameters->MinimizeAreaOfConcern();
    // A stored number of zero or less is ignored and the request keeps its own default number of
    // simulations.
    if (session.Records().aocSampleDesignParameters->NumberOfSimulations() > 0)
      request.simulations = session.Records().aocSampleDesignParameters->NumberOfSimulations();
  }
  request.coreSamples = session.Settings().coreSamples;
  request.useSeparation = session.Settings().useSeparationDistance;
  request.separation = session.Settings().separationDistance;
  // Refused before the optimiser is asked, so a request for no samples never reaches it.
  if (request.requiredSamples < 1) {
    producers::Refuse(errors, "Enter the number of new samples of the design and try again.");
    return;
  }
  double metric = 0;
  // False means that there is no such engine, and is refused as a design not built. A run that was
  // made and failed answers true and leaves its error in the record, which is why the record is
  // read separately below.
  if (!producers::CurrentSampleDesignEngines().OptimizeAreaOfConcern(inputs, request, CurrentModellingCore(),
                                                                     *session.Records().remedialDesign,
                                                                     results, metric, errors)) {
    RefuseDesignNotBuilt(errors);
    return;
  }
  if (errors.ErrorID() != 0)
    return;
  // Reached only after a completed run, so a failed one does not overwrite the metric stored with
  // the parameters.
  if (session.Records().aocSampleDesignParameters)
    session.Records().aocSampleDesignParameters->setWinningMetric(metric);
  // A prior without supporting data has no samples to show beside its design, whatever an
  // earlier picture left.
  if (prior && supportingContaminant <= 0)
    SetCurrentSamples(analyte, {{0.0}, {0.0}, {0.0}, {0.0}});
}

// The number of new sample locations the design returned: the requested number for the
// area-of-concern design, the placed locations for every other design.
long ReturnedNumberOfNewSamples(long type, const producers::PictureResults &results) {
  // The location arrays carry the unused entry 0, which is taken off: 6 entries are 5 locations,
  // and the {0.0} of a design without samples counts as 0.
  if (type == kAreaOfConcernDesign)
    return results.requiredNumberOfSamples;
  return results.newSampleEastings.empty() ? 0 : long(results.newSampleEastings.size()) - 1;
}

void SetNewSamples(producers::PictureResults &results, std::vector<double> eastings,
                   std::vector<double> northings, std::vector<double> depths) {
  // The three arrays describe the same locations by index and must be replaced together; {0.0} in
  // each of them means no new samples.
  results.newSampleEastings = std::move(eastings);
  results.newSampleNorthings = std::move(northings);
  results.newSampleDepths = std::move(depths);
}

// The judgmental design: the samples of the chosen user design table; "(New)" has none.
void RunJudgmentalDesign(kova::Session &session, producers::PictureResults &results, clsErrorReport &errors) {
  if (session.Settings().customDesignName.empty() || session.Settings().customDesignName == "(New)") {
    SetNewSamples(results, {0.0}, {0.0}, {0.0});
    // The core numbers are program-wide, not part of the results, and run by the same index as the
    // new samples. They must change with them here, or the markers of an earlier design would be
    // tied to cores that are no longer shown.
    galNewSampleCoreIDs = {0};
    return;
  }
  if (!session.ProjectDatabase())
    vbrt::Raise(91);
  modDatabaseOperations::UserDesignSamples samples;
  modDatabaseOperations::ReadUserDefinedSampleDesign(*session.ProjectDatabase(),
                                                     session.Settings().customDesignName, samples, errors);
  // Tested before anything is replaced, so a table that can't be read leaves the earlier design
  // and its core numbers in place.
  if (errors.ErrorID() != 0)
    return;
  SetNewSamples(results, samples.eastings, samples.northings, samples.depths);
  // The markers of a stored core move and go together again when the design is edited.
  galNewSampleCoreIDs = samples.coreIDs;
}

// The design routine of the design type; types without a routine leave no new samples.
void RunSampleDesign(kova::Session &session, long type, long supportingContaminant,
                     const producers::PictureInputs &inputs, producers::PictureResults &results,
                     std::optional<long> &returned, clsErrorReport &errors) {
  // The estimate-ranking designs rank a pooled entry on the pooled risk map of its pooled
  // contaminants.
  std::unique_ptr<producers::PooledRiskRequest> pooled;
  // The count must be at least 1: in a project without contaminants, entry 1 would otherwise pass
  // for a pooled entry.
  const bool pooledEntry =
      session.Contaminants().count >= 1 && session.CurrentContaminant() > session.Contaminants().count;
  // The other designs get a null pooled run, so for them a pooled entry without the records
  // PooledRequest needs is not refused at this point.
  if (pooledEntry && (type == kHighValueDesign || type == kSimpleEstimateRankDesign)) {
    pooled = PooledRequestOf(session, session.CurrentContaminant(), inputs.samples, errors);
    if (errors.ErrorID() != 0)
      return;
  }
  // The engines are asked first. True means that the type was dealt with there, even if it failed
  // and left an error in the record, so nothing more may run. Only a type they decline reaches the
  // choices below.
  if (producers::CurrentSampleDesignEngines().Run(type, inputs, results, returned, errors, pooled.get()))
    return;
  // The rest are the types handled here: two with a routine of their own and four that clear the
  // new samples without an error. A type in neither group is refused, so a new design type has to
  // be added either to the engines or to this chain.
  if (type == kAreaOfConcernDesign)
    RunAreaOfConcernDesign(session, inputs, supportingContaminant, results, errors);
  else if (type == 6)
    RunJudgmentalDesign(session, results, errors);
  else if (type == 2 || type == 4 || type == 16 || type == 17)
    SetNewSamples(results, {0.0}, {0.0}, {0.0});
  else
    RefuseDesignNotBuilt(errors);
}

// The Bayesian request of a prior over its supporting contaminant's samples.
template <class Body>
void WithSupportingSamples(kova::Session &session, const std::string &priorName, long supportingContaminant,
                           double threshold, Body body) {
  // The samples live on this stack frame and the request is built on them, so the body must finish
  // its work with the request before it returns and not store it.
  estimation::SampleArrays supporting;
  // Needed only to receive an output of the retrieval. The picture keeps the spread in depth that
  // WithPicture took from the session's settings.
  bool spread = false;
  RetrieveSamples(session, supportingContaminant, supporting, spread);
  // The database is dereferenced without a test; callers have to pass DatabaseIsOpen first, as
  // both do.
  modGeneralModeling::BayesianRequest request{*session.ProjectDatabase(), supporting};
  request.priorName = priorName;
  request.threshold = threshold;
  body(request);
}

// A picture of a prior updated with its supporting samples, which become the current
// samples once it is drawn.
using BayesianPicture = bool (*)(const producers::PictureInputs &,
                                 const modGeneralModeling::BayesianRequest &, producers::PictureResults &,
                                 estimation::SampleArrays &, clsErrorReport &);
// Shared path of the two Bayesian probability maps, which differ only in the routine passed as
// `develop`. The routine has to report its failure both by returning false and through the record:
// the false keeps the samples from being replaced, the record keeps the earlier estimation note.
void DevelopBayesianPicture(kova::Session &session, BayesianPicture develop, const std::string &priorName,
                            long supportingContaminant, clsGeospatialParameters &settings,
                            clsVariographySet &variography, double probabilisticThreshold,
                            clsErrorReport &errors) {
  CurrentAnalyteData &analyte = session.Analyte();
  if (!DatabaseIsOpen(session, errors))
    return;
  // The log-normal flag is not given and stays false for these pictures.
  WithPicture(session, {&settings, &variography}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                WithSupportingSamples(session, priorName, supportingContaminant, probabilisticThreshold,
                                      [&](const modGeneralModeling::BayesianRequest &request) {
                                        // Filled by the picture routine and kept apart from the
                                        // session until it has succeeded; after a failure the
                                        // current samples are still those of the earlier picture.
                                        estimation::SampleArrays current;
                                        if (!develop(inputs, request, results, current, errors))
                                          return;
                                        // Counted before the arrays are moved into the session;
                                        // afterwards `current` no longer holds them.
                                        session.Settings().numberOfBayesianSamples = current.Count();
                                        SetCurrentSamples(analyte, std::move(current));
                                      });
              });
}

} // namespace

void ProgramPictureProducers::DevelopDataPlotMap(clsErrorReport &errors) {
  WithPicture(mSession, {}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                modGeneralModeling::DevelopDataPlotMap(inputs, results, errors);
              });
}

void ProgramPictureProducers::DevelopCorrelationPlot(long cutoffNumber, clsVariographyCutoff &workingCutoff,
                                                     bool logNormal, bool autoFitRequested,
                                                     clsErrorReport &errors) {
  WithPicture(mSession, {nullptr, nullptr, logNormal}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // The session's own set of variograms is passed, not a part of `results`, so the
                // routine works on it directly. The arrays the plot is drawn from are rebuilt only
                // after success, and after a failure they still show the earlier variograms.
                auto &variograms = mSession.ProducedResults().variograms;
                const bool success = modGeneralModeling::DevelopCorrelationPlot(
                    inputs, cutoffNumber, workingCutoff, VariogramOptions(mSession, autoFitRequested),
                    variograms, results, errors);
                if (success)
                  PublishVariograms(mSession, variograms);
              });
}

void ProgramPictureProducers::DevelopBayesianCorrelationPlot(clsVariographyCutoff &cutoffZero,
                                                             long supportingContaminant,
                                                             double probabilisticThreshold,
                                                             bool autoFitRequested, clsErrorReport &errors) {
  if (!DatabaseIsOpen(mSession, errors))
    return;
  WithPicture(mSession, {}, errors, [&](const producers::PictureInputs &inputs, producers::PictureResults &) {
    // The supporting samples come with their own spread in depth, which may differ from the one in
    // `inputs`, where it belongs to the current samples.
    modGeneralModeling::SupportingSamples supporting;
    RetrieveSamples(mSession, supportingContaminant, supporting.samples, supporting.spreadInDepth);
    auto &variograms = mSession.ProducedResults().variograms;
    // The samples the variogram was computed from and their include flags. The samples become the
    // current ones after success, while the flags are dropped here and the session's data flags
    // stay as they were.
    estimation::SampleArrays current;
    std::vector<bool> flags;
    const bool success = modGeneralModeling::DevelopBayesianCorrelationPlot(
        inputs, supporting, probabilisticThreshold, cutoffZero, VariogramOptions(mSession, autoFitRequested),
        variograms, current, flags, errors);
    if (!success)
      return;
    PublishVariograms(mSession, variograms);
    SetCurrentSamples(mSession.Analyte(), std::move(current));
  });
}

void ProgramPictureProducers::DevelopGridMap(clsGeospatialParameters &settings, clsErrorReport &errors) {
  WithPicture(mSession, {&settings}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopGridMap(inputs, results, errors));
              });
}

void ProgramPictureProducers::DevelopEstimationMap(clsGeospatialParameters &settings,
                                                   clsVariographySet &variography, bool logNormal,
                                                   clsErrorReport &errors) {
  WithPicture(mSession, {&settings, &variography, logNormal}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopEstimationMap(inputs, results, errors));
              });
}

void ProgramPictureProducers::DevelopProbabilityMap(long, clsGeospatialParameters &settings,
                                                    clsVariographySet &variography, bool logNormal,
                                                    clsErrorReport &errors) {
  WithPicture(mSession, {&settings, &variography, logNormal}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopProbabilityMap(
                    inputs, CurrentModellingCore(), *mSession.Records().remedialDesign, results, errors));
              });
}

void ProgramPictureProducers::DevelopRemedialMap(long contaminant, long supportingContaminant,
                                                 clsErrorReport &errors) {
  WithContaminantPicture(
      mSession, contaminant, errors,
      [&](const producers::PictureInputs &inputs, producers::PictureResults &results,
          const producers::PooledRiskRequest *pooled) {
        modGeneralModeling::RemedialRequest request;
        // Null for a single contaminant; for a pooled entry WithContaminantPicture has built the
        // run and keeps it until this body ends.
        request.pooled = pooled;
        request.contaminantNumber = contaminant;
        request.numberOfContaminants = mSession.Contaminants().count;
        request.analysis = AnalysisOf(mSession, contaminant);
        // Passes the current samples as the supporting ones, so they must already be those of the
        // supporting contaminant. The local variable owns the request that `request.bayesian`
        // points at and has to last through the call below; for measured data both are null.
        const auto prior = PriorOf(mSession, contaminant, supportingContaminant, inputs.samples);
        request.bayesian = prior.get();
        modGeneralModeling::DevelopRemedialMap(inputs, request, CurrentModellingCore(),
                                               *mSession.Records().remedialDesign, results, errors);
      });
}

void ProgramPictureProducers::DevelopNewSampleMap(long sampleDesignType, long supportingContaminant,
                                                  clsErrorReport &errors) {
  // The designs that estimate (the area-of-concern design) work over the contaminant's grid
  // with its model.
  const PictureCall call{SettingsOf(mSession, mSession.CurrentContaminant()),
                         VariographyOf(mSession, mSession.CurrentContaminant()),
                         LogNormalOf(mSession, mSession.CurrentContaminant())};
  // Uses WithPicture directly, so a contaminant without settings is not refused as it is by
  // WithContaminantPicture. The design then runs with default-constructed settings, which lets a
  // design that only reads stored locations work without a grid.
  WithPicture(mSession, call, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // Traps what the design steps raise, such as the missing database in
                // RunJudgmentalDesign. The error ends up in the record and WithPicture still goes
                // on to give the results back to the session.
                producers::RunProducer(errors, "DevelopNewSampleMap", [&] {
                  // Stays without a value unless an engine reports its own count.
                  std::optional<long> returned;
                  RunSampleDesign(mSession, sampleDesignType, supportingContaminant, inputs, results,
                                  returned, errors);
                  // Stops before the plotted values and the returned count are set, so after a
                  // failure both still belong to the earlier picture.
                  if (errors.ErrorID() != 0)
                    return;
                  // Reads the session's samples, not `inputs.samples`: the area-of-concern design
                  // may just have cleared them, and the plotted values must match the samples that
                  // are current now.
                  PlotNewSampleMapValues(mSession, mSession.Analyte().sampleValues, sampleDesignType,
                                         results);
                  // A count reported by the engine wins, even when it is 0; otherwise it is worked
                  // out from the results. This is a separate setting from the requested number,
                  // which GiveBack writes.
                  mSession.Settings().numberOfNewSamplesReturned =
                      returned ? *returned : ReturnedNumberOfNewSamples(sampleDesignType, results);
                });
              });
}

void ProgramPictureProducers::DevelopCostEffectivenessMap(long contaminant, double costPerUnitVolume,
                                                          clsErrorReport &errors) {
  WithContaminantPicture(mSession, contaminant, errors,
                         [&](const producers::PictureInputs &inputs, producers::PictureResults &results,
                             const producers::PooledRiskRequest *pooled) {
                           modGeneralModeling::CostEffectivenessRequest request;
                           // The pooled run and the contaminant's number belong to the cost part
                           // of the request, while the name and the analysis sit on the request
                           // itself.
                           request.costs.pooled = pooled;
                           request.costs.contaminantNumber = contaminant;
                           request.costs.numberOfContaminants = mSession.Contaminants().count;
                           request.contaminantName = NameOf(mSession, contaminant);
                           request.selectedAnalysis = SelectedAnalysis(mSession);
                           request.ecologicalDecisionBasis = EcologicalDecisionBasis(mSession);
                           request.costs.costPerUnitVolume = costPerUnitVolume;
                           request.costs.points = mSession.Settings().numberOfCostCurvePoints;
                           // Collected locally and published only after success, so a failed run
                           // can't leave half a curve in the session.
                           modGeneralModeling::CostCurve curve;
                           const bool success = modGeneralModeling::DevelopCostEffectivenessMap(
                               inputs, request, CurrentModellingCore(), *mSession.Records().remedialDesign,
                               results, curve, errors);
                           if (success)
                             PublishCostCurve(mSession, std::move(curve));
                         });
}

void ProgramPictureProducers::DevelopVarianceMap(clsGeospatialParameters &settings,
                                                 clsVariographySet &variography, bool logNormal,
                                                 clsErrorReport &errors) {
  WithPicture(mSession, {&settings, &variography, logNormal}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopVarianceMap(inputs, results, errors));
              });
}

void ProgramPictureProducers::DevelopDataScreenMap(long, const std::string &,
                                                   clsGeospatialParameters &settings, long,
                                                   clsErrorReport &errors) {
  WithPicture(mSession, {&settings}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                modGeneralModeling::DevelopDataScreenMap(inputs, CurrentModellingCore(),
                                                         *mSession.Records().remedialDesign, results, errors);
              });
}

namespace {
void PriorMap(kova::Session &session, bool mean, const std::string &priorName, long supportingContaminant,
              double threshold, clsErrorReport &errors) {
  // Has to come before the lambda below, which dereferences the database without a test of its
  // own.
  if (!DatabaseIsOpen(session, errors))
    return;
  WithPicture(
      session, {}, errors, [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
        // Built from the layers and media alone: the prior's maps are given neither estimation
        // settings nor a variography, and WithPicture is called without them.
        modGeneralModeling::APrioriRequest request{*session.ProjectDatabase(), inputs.layers, inputs.media};
        request.priorName = priorName;
        request.threshold = threshold;
        request.status = inputs.status;
        // Without a supporting contaminant the callback stays unset and no samples are fetched.
        // With one, the callback fetches them when the routine asks; it captures locals by
        // reference, so it is valid only during the call below.
        if (supportingContaminant > 0)
          request.retrieveLinkedData = [&](estimation::SampleArrays &samples, std::vector<std::string> &) {
            bool spread = false;
            RetrieveSamples(session, supportingContaminant, samples, spread);
          };
        // Receives the linked samples; they replace the current ones only after the map has
        // succeeded.
        modGeneralModeling::APrioriSamples linked;
        const bool success =
            mean ? modGeneralModeling::DevelopAPriorMuMap(request, results, linked, errors)
                 : modGeneralModeling::DevelopAPriorSigmaMap(request, results, linked, errors);
        if (!success)
          return;
        // The variance map's picture counts the linked samples it shows.
        if (!mean)
          session.Settings().numberOfBayesianSamples = linked.samples.Count();
        // Moves the samples away, so the count above has to be read first. For the mean map that
        // count is left as an earlier picture set it.
        SetCurrentSamples(session.Analyte(), std::move(linked.samples));
      });
}
} // namespace

void ProgramPictureProducers::DevelopBayesianProbabilityMap(
    const std::string &priorName, long supportingContaminant, clsGeospatialParameters &settings,
    clsVariographySet &variography, double probabilisticThreshold, clsErrorReport &errors) {
  DevelopBayesianPicture(mSession, modGeneralModeling::DevelopBayesianProbabilityMap, priorName,
                         supportingContaminant, settings, variography, probabilisticThreshold, errors);
}

void ProgramPictureProducers::DevelopAPriorMuMap(const std::string &priorName, long supportingContaminant,
                                                 double probabilisticThreshold, clsErrorReport &errors) {
  PriorMap(mSession, true, priorName, supportingContaminant, probabilisticThreshold, errors);
}

void ProgramPictureProducers::DevelopAPriorSigmaMap(const std::string &priorName, long supportingContaminant,
                                                    double probabilisticThreshold, clsErrorReport &errors) {
  PriorMap(mSession, false, priorName, supportingContaminant, probabilisticThreshold, errors);
}

void ProgramPictureProducers::DevelopMoransIMap(clsGeospatialParameters &settings, clsErrorReport &errors) {
  WithPicture(mSession, {&settings}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopMoransIMap(inputs, results, errors));
              });
}

void ProgramPictureProducers::DevelopBayesianRemedialMap(const std::string &priorName,
                                                         clsGeospatialParameters &settings,
                                                         bool determineDecisionGoal, clsErrorReport &errors) {
  if (!DatabaseIsOpen(mSession, errors))
    return;
  // The current samples are left alone: the routine is given no place to return samples, unlike
  // those that run through DevelopBayesianPicture.
  WithPicture(mSession, {&settings}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                modGeneralModeling::DevelopBayesianRemedialMap(
                    *mSession.ProjectDatabase(), priorName, determineDecisionGoal, inputs,
                    *mSession.Records().remedialDesign, results, errors);
              });
}

void ProgramPictureProducers::DevelopMARSSIMDataPlotMap(clsMARSSIMSampleDesign &design,
                                                        clsErrorReport &errors) {
  WithPicture(mSession, {}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                modGeneralModeling::DevelopMARSSIMDataPlotMap(inputs, design, results, errors);
              });
}

void ProgramPictureProducers::DevelopSoftDataCorrelationPlot(const std::string &priorName,
                                                             clsGeospatialParameters &settings,
                                                             clsVariographyCutoff &cutoffZero,
                                                             bool autoFitRequested, clsErrorReport &errors) {
  if (!DatabaseIsOpen(mSession, errors))
    return;
  WithPicture(mSession, {&settings}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &) {
                // Takes the same route as the other correlation plots, with the prior read from
                // the project database. Neither the picture results nor the current samples are
                // replaced, so only the variograms change.
                auto &variograms = mSession.ProducedResults().variograms;
                const bool success = modGeneralModeling::DevelopSoftDataCorrelationPlot(
                    *mSession.ProjectDatabase(), priorName, inputs, cutoffZero,
                    VariogramOptions(mSession, autoFitRequested), variograms, errors);
                if (success)
                  PublishVariograms(mSession, variograms);
              });
}

void ProgramPictureProducers::DevelopContouredRiskMap(long contaminant, long, clsErrorReport &errors) {
  WithContaminantPicture(mSession, contaminant, errors,
                         [&](const producers::PictureInputs &inputs, producers::PictureResults &results,
                             const producers::PooledRiskRequest *pooled) {
                           // The request leaves its pooled run unset, so it is added on the next
                           // line; for a single contaminant that is null.
                           auto request = RiskRequest(mSession, contaminant, NameOf(mSession, contaminant));
                           request.pooled = pooled;
                           // A failure is in the error record, which the picture's caller reads.
                           static_cast<void>(modGeneralModeling::DevelopContouredRiskMap(
                               inputs, request, CurrentDecisionGoalSources(), results, errors));
                         });
}

void ProgramPictureProducers::DevelopTotalPointRiskMap(long contaminant, const std::string &contaminantName,
                                                       long, clsErrorReport &errors) {
  // Runs without settings and is not refused when the contaminant has none, since
  // WithContaminantPicture is bypassed. A pooled entry still needs its settings, because
  // PooledRequest raises an error without them.
  WithPicture(mSession, {}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                auto request = RiskRequest(mSession, contaminant, contaminantName);
                // Built here because WithPicture, unlike WithContaminantPicture, does not do it.
                // The variable owns the request through the call below, and the record is read
                // before that call because a failed build also gives null.
                const auto pooled = PooledRequestOf(mSession, contaminant, inputs.samples, errors);
                request.pooled = pooled.get();
                if (errors.ErrorID() != 0)
                  return;
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopTotalPointRiskMap(
                    inputs, request, CurrentDecisionGoalSources(), results, errors));
              });
}

void ProgramPictureProducers::DevelopPointDoseMap(const std::string &contaminantName,
                                                  clsErrorReport &errors) {
  WithPicture(
      mSession, {}, errors, [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
        // A failure is in the error record, which the picture's caller reads.
        static_cast<void>(modGeneralModeling::DevelopPointDoseMap(inputs, contaminantName, results, errors));
      });
}

void ProgramPictureProducers::DevelopContouredEcologicalDoseMap(const std::string &contaminantName,
                                                                clsGeospatialParameters &settings,
                                                                clsVariographySet &variography,
                                                                bool logNormal, clsErrorReport &errors) {
  WithPicture(mSession, {&settings, &variography, logNormal}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopContouredEcologicalDoseMap(
                    inputs, contaminantName, results, errors));
              });
}

void ProgramPictureProducers::DevelopBayesianProbabilityMapForRemedialDesign(
    const std::string &priorName, long supportingContaminant, clsGeospatialParameters &settings,
    clsVariographySet &variography, double probabilisticThreshold, clsErrorReport &errors) {
  DevelopBayesianPicture(mSession, modGeneralModeling::DevelopBayesianProbabilityMapForRemedialDesign,
                         priorName, supportingContaminant, settings, variography, probabilisticThreshold,
                         errors);
}

void ProgramPictureProducers::DevelopBayesianCostProbabilityMap(
    const std::string &priorName, long supportingContaminant, clsGeospatialParameters &settings,
    clsVariographySet &variography, double probabilisticThreshold, double costPerUnitVolume,
    clsErrorReport &errors) {
  if (!DatabaseIsOpen(mSession, errors))
    return;
  // Does not go through DevelopBayesianPicture, since the outcome is a cost curve: no samples come
  // back, and the results and current samples of the session stay as they are.
  WithPicture(mSession, {&settings, &variography}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &) {
                WithSupportingSamples(mSession, priorName, supportingContaminant, probabilisticThreshold,
                                      [&](const modGeneralModeling::BayesianRequest &request) {
                                        modGeneralModeling::CostCurve curve;
                                        const bool success =
                                            modGeneralModeling::DevelopBayesianCostProbabilityMap(
                                                inputs, request, costPerUnitVolume,
                                                mSession.Records().remedialDesign->CalculateOverBurden(),
                                                mSession.Settings().numberOfCostCurvePoints, curve, errors);
                                        if (success)
                                          PublishCostCurve(mSession, std::move(curve));
                                      });
              });
}

void ProgramPictureProducers::DevelopBayesianCostRemedialMap(const std::string &priorName,
                                                             clsGeospatialParameters &settings,
                                                             double costPerUnitVolume, long numberOfPoints,
                                                             clsErrorReport &errors) {
  if (!DatabaseIsOpen(mSession, errors))
    return;
  WithPicture(mSession, {&settings}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                modGeneralModeling::CostCurve curve;
                modGeneralModeling::DevelopBayesianCostRemedialMap(
                    *mSession.ProjectDatabase(), priorName, inputs, costPerUnitVolume,
                    mSession.Records().remedialDesign->CalculateOverBurden(), numberOfPoints, results, curve,
                    errors);
                // The routine's outcome is read from the record alone here, and the curve is
                // published only when that holds no error.
                if (errors.ErrorID() == 0)
                  PublishCostCurve(mSession, std::move(curve));
              });
}

namespace {
// The rose's resolution dialog and this program's work folder.
modGeneralModeling::RoseSettings RoseOptions() {
  // Put together at each call, so a rose uses the chooser and the work folder in force at that
  // moment.
  return {CurrentRoseResolutionChooser(), estimation::EstimationWorkFolder()};
}
} // namespace

void ProgramPictureProducers::DevelopRoseDiagram(clsVariographyCutoff &cutoff, bool, clsErrorReport &errors) {
  // The rose values go straight into the session, because TakeResults does not move them. The data
  // flags do belong to the moved results and are therefore passed from `results`; the session's
  // own would be overwritten by GiveBack.
  WithPicture(
      mSession, {}, errors, [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
        // A failure is in the error record, which the picture's caller reads.
        static_cast<void>(modGeneralModeling::DevelopRoseDiagram(
            inputs, cutoff, RoseOptions(), mSession.Analyte().roseValues, results.dataIncluded, errors));
      });
}

void ProgramPictureProducers::DevelopBayesianRoseDiagram(clsVariographyCutoff &cutoffZero,
                                                         long supportingContaminant,
                                                         double probabilisticThreshold,
                                                         clsErrorReport &errors) {
  if (!DatabaseIsOpen(mSession, errors))
    return;
  WithPicture(mSession, {}, errors, [&](const producers::PictureInputs &inputs, producers::PictureResults &) {
    modGeneralModeling::SupportingSamples supporting;
    RetrieveSamples(mSession, supportingContaminant, supporting.samples, supporting.spreadInDepth);
    // Samples and flags of the rose, held apart until it succeeds. The samples then become the
    // current ones and the flags are dropped, as in the Bayesian correlation plot.
    estimation::SampleArrays current;
    std::vector<bool> flags;
    const bool ok = modGeneralModeling::DevelopBayesianRoseDiagram(
        inputs, supporting, probabilisticThreshold, cutoffZero, RoseOptions(), mSession.Analyte().roseValues,
        current, flags, errors);
    if (ok)
      SetCurrentSamples(mSession.Analyte(), std::move(current));
  });
}

void ProgramPictureProducers::DevelopSoftDataRoseDiagram(const std::string &contaminantName,
                                                         clsGeospatialParameters &settings,
                                                         clsVariographyCutoff &cutoffZero,
                                                         clsErrorReport &errors) {
  if (!DatabaseIsOpen(mSession, errors))
    return;
  // Works from the prior in the database and the settings; besides the rose values nothing in the
  // session is replaced, and the current samples stay.
  WithPicture(mSession, {&settings}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(modGeneralModeling::DevelopSoftDataRoseDiagram(
                    *mSession.ProjectDatabase(), contaminantName, inputs, cutoffZero, RoseOptions(),
                    mSession.Analyte().roseValues, errors));
              });
}

void ProgramPictureProducers::DevelopCrossValidationMap(clsGeospatialParameters &settings,
                                                        clsVariographySet &variography, bool logNormal,
                                                        clsCrossValidationInformation &crossValidation,
                                                        clsErrorReport &errors) {
  WithPicture(mSession, {&settings, &variography, logNormal}, errors,
              [&](const producers::PictureInputs &inputs, producers::PictureResults &results) {
                // A failure is in the error record, which the picture's caller reads.
                static_cast<void>(
                    modGeneralModeling::DevelopCrossValidationMap(inputs, crossValidation, results, errors));
              });
}

} // namespace model
