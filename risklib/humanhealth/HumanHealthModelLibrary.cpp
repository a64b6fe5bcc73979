/*
 * Computes risks and PRGs, and writes a risk choice into a report, from one shared engine state.
 * The scenario database and the profiles are set on the object first; each Produce method then
 * reloads the medium's parameters through Prepare, looks up a profile per analyte id and passes
 * both to the evaluation routines. Errors of a single evaluation are swallowed, so its result
 * stays 0, whereas SelfDocument lets them through. The Included marks on the profiles are shared
 * state too: a Produce call clears them and leaves marked the contaminants it was asked about.
 */
#include "risklib/humanhealth/HumanHealthModelLibrary.h"

#include "risklib/humanhealth/HHIndexedList.h"

#include <algorithm>
#include <span>

#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

using hhengine::Entries;
using hhengine::UpperBound;

// The medium goes into the state before the load, which takes no argument, and NoteInhalationGap
// reads it from there later. The marks are cleared even when the load fails, because the callers
// go on to mark profiles in that case too.
bool HumanHealthModelLibrary::Prepare(long mediaId) {
  mState.mediaId = mediaId;
  const bool loaded = mState.LoadScenarioParameters();
  if (!mState.profiles)
    return false;
  modHHRiskFunctions::SetAllProfilesIncluded(*mState.profiles, false);
  return loaded;
}

namespace {

constexpr long kInhalationPathway = 2;

// The reasons, in one message after the values are computed.
void TellGaps(const std::vector<std::string> &gaps) {
  // No gaps means no message at all; several are joined with a blank line between them, so the
  // user gets one box rather than one per contaminant.
  if (gaps.empty())
    return;
  std::string text;
  for (const std::string &gap : gaps)
    text += (text.empty() ? "" : "\n\n") + gap;
  plova::Inform(text);
}

} // namespace

// Has to follow the evaluation of the same profile, since the reason is worked out from the models
// as that evaluation left them bound.
void HumanHealthModelLibrary::NoteInhalationGap(long pathwayId, long scenarioId,
                                                const clsHHToxicologicalProfile &profile,
                                                std::vector<std::string> &gaps) const {
  if (pathwayId != kInhalationPathway || !mState.models)
    return;
  const std::string gap =
      modHHRiskFunctions::SoilInhalationGap(*mState.models, scenarioId, mState.mediaId, profile);
  // Contaminants that yield the same text are reported once. The search is linear, and the reasons
  // keep the order in which they were found.
  if (!gap.empty() && std::find(gaps.begin(), gaps.end(), gap) == gaps.end())
    gaps.push_back(gap);
}

void HumanHealthModelLibrary::ProducePRGValues(
    long alMediaChoice, long alScenarioChoice, long, long alCarcinogenicChoice, long alAgeChoice,
    long alPathwayChoice, const std::vector<long> &alComponentPathways, double adTargetRisk,
    double adTargetIndex, const std::vector<long> &alAnalyteIds, std::vector<double> &adPRGResults) {
  adPRGResults.clear();
  // Runs before the list is checked, so marks from an earlier call are cleared even when no
  // analyte id is given.
  const bool ready = Prepare(alMediaChoice);
  const long n = UpperBound(alAnalyteIds);
  if (!mState.profiles || n < 1)
    return;
  // Element 0 is the unused one: with n = 2 the vector has three elements, and ids 1 and 2 get
  // their PRGs at the same indexes. Starting from 0.0 gives every skipped or failed contaminant
  // its "no value" result.
  adPRGResults.assign(static_cast<size_t>(n) + 1, 0.0);
  const std::vector<long> components = Entries(alComponentPathways);
  std::vector<std::string> gaps;
  for (long i = 1; i <= n; ++i) {
    const auto profile = mState.ProfileOf(alAnalyteIds[static_cast<size_t>(i)]);
    if (!profile)
      continue;
    // When the tables could not be read the evaluation is skipped, but the profile is still marked
    // below. The error guard sits inside the loop so that one failing contaminant keeps its 0 and
    // the rest are still computed.
    if (ready)
      vbrt::IgnoreErrors([&] {
        adPRGResults[static_cast<size_t>(i)] = modHHRiskFunctions::EvaluatePRG(
            alScenarioChoice, alMediaChoice, alPathwayChoice, alCarcinogenicChoice, alAgeChoice, adTargetRisk,
            adTargetIndex, mState.sets, *profile, mState.models, components);
        // Reached only when EvaluatePRG did not raise, so a contaminant whose evaluation failed
        // outright adds no reason to the message.
        NoteInhalationGap(alPathwayChoice, alScenarioChoice, *profile, gaps);
      });
    profile->Included = true;
  }
  TellGaps(gaps);
}

void HumanHealthModelLibrary::ProduceSingleRiskValueForOneOrMoreContaminants(
    long alMediaChoice, long alScenarioChoice, long, long alCarcinogenicChoice, long alAgeChoice,
    long alPathwayChoice, const std::vector<long> &alComponentPathways, const std::vector<long> &alAnalyteIds,
    bool abCorrectedRisk, const std::vector<double> &adRepresentativeConcentrations,
    std::vector<double> &adRiskResults) {
  adRiskResults.clear();
  const bool ready = Prepare(alMediaChoice);
  const long n = UpperBound(alAnalyteIds);
  if (!mState.profiles || n < 1)
    return;
  adRiskResults.assign(static_cast<size_t>(n) + 1, 0.0);
  const std::vector<long> components = Entries(alComponentPathways);
  for (long i = 1; i <= n; ++i) {
    const auto profile = mState.ProfileOf(alAnalyteIds[static_cast<size_t>(i)]);
    if (!profile)
      continue;
    // A concentration list shorter than the id list is accepted: with three ids and concentrations
    // up to index 2, the third result stays 0 and its profile is still marked.
    if (ready && i <= UpperBound(adRepresentativeConcentrations))
      vbrt::IgnoreErrors([&] {
        adRiskResults[static_cast<size_t>(i)] = modHHCommonDatabase::CalculateRiskForOneModel(
            alScenarioChoice, alMediaChoice, alPathwayChoice, alCarcinogenicChoice, alAgeChoice, mState.sets,
            *profile, mState.models, abCorrectedRisk, components,
            adRepresentativeConcentrations[static_cast<size_t>(i)]);
      });
    profile->Included = true;
  }
}

void HumanHealthModelLibrary::ProduceMultipleRiskValuesForOneContaminants(
    long alMediaChoice, long alScenarioChoice, long, long alCarcinogenicChoice, long alAgeChoice,
    long alPathwayChoice, const std::vector<long> &alComponentPathways, long alAnalyteId,
    bool abCorrectedRisk, const std::vector<double> &adRepresentativeConcentrations,
    std::vector<double> &adRiskResults) {
  const bool ready = Prepare(alMediaChoice);
  const long n = UpperBound(adRepresentativeConcentrations);
  // One result per concentration, at the same index, whatever happens below.
  adRiskResults.assign(static_cast<size_t>(n) + 1, 0.0);
  const auto profile = mState.ProfileOf(alAnalyteId);
  if (!profile)
    return;
  // Marked before the readiness check, so the contaminant counts as included even when nothing can
  // be computed for it.
  profile->Included = true;
  if (!ready || n < 1)
    return;
  // Kept apart from the result because it is 0-based and its length is up to the evaluation; the
  // result already has its final size.
  std::vector<double> risks;
  std::vector<std::string> gaps;
  // The span starts one element in, past the unused element 0, and covers the n concentrations. It
  // needs n of at least 1, which the check above ensures.
  vbrt::IgnoreErrors([&] {
    modHHRiskFunctions::EvaluateRiskValues(
        alScenarioChoice, alMediaChoice, alPathwayChoice, alCarcinogenicChoice, alAgeChoice, mState.sets,
        *profile, mState.models, abCorrectedRisk, Entries(alComponentPathways),
        std::span<const double>(adRepresentativeConcentrations.data() + 1, static_cast<size_t>(n)), risks);
    NoteInhalationGap(alPathwayChoice, alScenarioChoice, *profile, gaps);
  });
  TellGaps(gaps);
  // Shifts back to 1-based: risks[0] goes to adRiskResults[1]. Both bounds are needed, as a short
  // list leaves zeros at the end and a long one must not write past the result.
  for (size_t i = 0; i < risks.size() && i < static_cast<size_t>(n); ++i)
    adRiskResults[i + 1] = risks[i];
}

void HumanHealthModelLibrary::MarkProfilesToDocument(const std::vector<long> &indexes,
                                                     long carcinogenicChoice, long anatypeChoice) {
  if (!mState.profiles)
    return;
  modHHRiskFunctions::SetAllProfilesIncluded(*mState.profiles, false);
  for (long index : indexes) {
    const auto profile = mState.ProfileOf(index);
    if (!profile)
      continue;
    // Both the kind and the carcinogenic choice must fit. With kind 2 and choice 1, a chemical
    // that is a carcinogen is marked, while a radionuclide or a chemical that is only
    // noncarcinogenic is not. Choice 3 marks an eligible profile whatever its two flags say.
    const bool eligible = anatypeChoice == 3 || (anatypeChoice == 1 && profile->Radionuclide()) ||
                          (anatypeChoice == 2 && !profile->Radionuclide());
    if (eligible && ((carcinogenicChoice == 1 && profile->Carcinogen()) ||
                     (carcinogenicChoice == 2 && profile->Noncarcinogen()) || carcinogenicChoice == 3))
      profile->Included = true;
  }
}

void HumanHealthModelLibrary::DocumentScenarioTable(long scenarioId, long mediaId, long pathwayId,
                                                    const std::string &reportFile) {
  mState.mediaId = mediaId;
  // Values that could not be read are not documented as if they were the scenario's.
  if (!mState.LoadScenarioParameters())
    return;
  // The sets just loaded must be bound to the models before the table is written from those
  // models. No contaminant is involved, hence the binding without a profile.
  modHHRiskFunctions::BindScenarioParametersWithoutProfile(mState.models, mState.sets);
  modHHCommonDatabase::DocumentScenarioParameters(scenarioId, mediaId, pathwayId, *mState.models, reportFile);
}

void HumanHealthModelLibrary::SelfDocument(
    bool abRisk, bool abDocumentModel, bool abDocumentScenarioParameters,
    bool abDocumentToxicologicalParameters, const std::string &asHTMLDirectory,
    const std::string &asFullHTMLPath, long alMediaChoice, long alScenarioChoice, long alAnatypeChoice,
    long alCarcinogenicChoice, long alPathwayChoice, const std::vector<long> &alComponentPathwayIDs,
    const std::vector<long> &alToxicologicalIndexesToDocument,
    const std::string &asHTMLSourceEquationDirectory) {
  // The collection is dereferenced below, so an empty one stands in for none. It remains in the
  // state, and a later Prepare then finds a collection, though one without profiles.
  if (!mState.profiles)
    mState.profiles = std::make_shared<colHHToxicologicalProfiles>();
  const long documentationKind = abRisk ? 1 : 2;
  const std::vector<long> indexes = Entries(alToxicologicalIndexesToDocument);
  // The ingestion model's risk or PRG equation stands for every pathway.
  if (abDocumentModel)
    modHHCommonDatabase::WriteRiskEquations(abRisk, alScenarioChoice, alMediaChoice, 1, *mState.models,
                                            asHTMLSourceEquationDirectory, asHTMLDirectory, asFullHTMLPath);
  const auto documentPathway = [&](long pathway, bool markProfiles) {
    if (abDocumentModel)
      modHHCommonDatabase::DocumentIntakeEquations(alScenarioChoice, alMediaChoice, pathway, indexes,
                                                   *mState.profiles, *mState.models, documentationKind,
                                                   alCarcinogenicChoice, asHTMLDirectory, asFullHTMLPath);
    if (abDocumentScenarioParameters)
      DocumentScenarioTable(alScenarioChoice, alMediaChoice, pathway, asFullHTMLPath);
    if (abDocumentToxicologicalParameters) {
      // False for the components of a total: the marks do not depend on the pathway, so they are
      // set once before that loop.
      if (markProfiles)
        MarkProfilesToDocument(indexes, alCarcinogenicChoice, alAnatypeChoice);
      modHHCommonDatabase::DocumentToxicologicalParameters(alScenarioChoice, alMediaChoice, pathway,
                                                           asFullHTMLPath, mState.models, *mState.profiles);
    }
  };
  // Choices up to 8 document one pathway. A higher one is a total: components 2 and 4 give two
  // passes, in list order, and an empty list adds nothing after the risk equations.
  if (alPathwayChoice <= 8) {
    documentPathway(alPathwayChoice, true);
    return;
  }
  const std::vector<long> components = Entries(alComponentPathwayIDs);
  if (components.empty())
    return;
  if (abDocumentToxicologicalParameters)
    MarkProfilesToDocument(indexes, alCarcinogenicChoice, alAnatypeChoice);
  for (long component : components)
    documentPathway(component, false);
}

void HumanHealthModelLibrary::SetTableOfToxicologicalProfiles(dao::Recordset &records) {
  mState.LoadProfiles(records);
  records.Close();
}

void HumanHealthModelLibrary::SetToxicologicalIndex(long alContaminantIndex, long value) {
  hhlist::SetEntry(mToxicologicalIndex, alContaminantIndex, value);
}

// Each call makes an object with its own state, so the database and profiles must be set on the
// very object that is asked for results.
template <> std::unique_ptr<HumanHealthModel> plova::MakeDefault<HumanHealthModel>() {
  return std::make_unique<HumanHealthModelLibrary>();
}
