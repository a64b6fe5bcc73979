/*
 * Answers ecological risk requests by passing the session's recorded choices to the risk library
 * and storing what comes back. Each request copies the choices into locals, lets the library
 * change them, and writes them back to the record, so the next request starts from the latest
 * answers. Without a project database no request reaches the library. Ratios and doses then have
 * their missing values restored, while a cleanup value is routed by the decision basis to either
 * the benchmark or the dose calculation.
 */
#include "main/analysis/LibraryEcologicalRiskServices.h"

#include "main/core/Session.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/Database.h"
#include "risklib/ecological/EcoBenchmarkScreening.h"
#include "risklib/ecological/EcoRisk.h"

namespace analysis {

namespace {

constexpr double kMissing = -1e20;
// The library computes doses for soil only; the current medium is not consulted.
constexpr long kSoil = 2;

// A missing concentration stays missing whatever the library put at its place.
void KeepMissing(const std::vector<double> &concentrations, std::vector<double> &results) {
  // Stops at the shorter list, so results is never extended. Concentrations {3, -1e20} with
  // results {0.5, 7} give {0.5, -1e20}.
  for (size_t i = 0; i < concentrations.size() && i < results.size(); ++i)
    if (concentrations[i] == kMissing)
      results[i] = kMissing;
}

// Creates the record on first use, so callers can use the reference without a null check. The
// session's record owns the object; replacing it there while the reference is in use may leave the
// reference dangling.
clsEcologicalRiskParameters &Choices(kova::Session &session) {
  if (!session.Records().ecologicalRiskParameters)
    session.Records().ecologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
  return *session.Records().ecologicalRiskParameters;
}

// Gives 0 when the session has no medium record.
long CurrentMediumId(const kova::Session &session) {
  return session.Records().mediaData ? session.Records().mediaData->MediaId() : 0;
}

} // namespace

void LibraryEcologicalRiskServices::RetrieveBenchmarkRatios(kova::Session &session,
                                                            const std::string &contaminantName,
                                                            const std::vector<double> &concentrations,
                                                            std::vector<double> &ratios,
                                                            bool askForBenchmarkType, bool &ok) {
  // Set first so that the early return without a database already reports failure.
  ok = false;
  if (!session.ProjectDatabase())
    return;
  clsEcologicalRiskParameters &choices = Choices(session);
  // Locals are needed because the library may change type and value, and the record is reached
  // only through its getters and setters.
  std::string type = choices.BenchmarkChoice();
  double value = choices.BenchmarkValue();
  bool cancelled = false, exists = false;
  plova::Create<EcoBenchmarkScreening>()->KOVARetrieveBenchmarkRatios(
      *session.ProjectDatabase(), CurrentMediumId(session), contaminantName, type, value, cancelled, exists,
      concentrations, ratios, askForBenchmarkType);
  // Written back before cancelled and exists are looked at, so the record takes whatever the
  // library left in the locals, even when ok ends up false.
  choices.setBenchmarkChoice(type);
  choices.setBenchmarkValue(value);
  KeepMissing(concentrations, ratios);
  // A benchmark must exist and the question must not have been cancelled; ratios counts only when
  // both hold.
  ok = exists && !cancelled;
}

void LibraryEcologicalRiskServices::RetrieveDailyDose(kova::Session &session,
                                                      const std::string &contaminantName,
                                                      const std::vector<double> &concentrations,
                                                      std::vector<double> &doses, bool askForDoseType,
                                                      bool &ok) {
  ok = false;
  if (!session.ProjectDatabase())
    return;
  clsEcologicalRiskParameters &choices = Choices(session);
  std::string species = choices.CommonSpeciesName(), sexAge = choices.SexAge(),
              pathwayNames = choices.PathwayNamesSelected();
  // The record numbers pathways 1 to 4, so the array has five slots and slot 0 stays false.
  std::array<bool, 5> pathways{};
  for (long p = 1; p <= 4; ++p)
    pathways[size_t(p)] = choices.PathwaysSelected(p);
  bool cancelled = false;
  plova::Create<EcoRisk>()->KOVARetrieveDailyDose(contaminantName, concentrations, kSoil,
                                                  *session.ProjectDatabase(), species, sexAge, pathwayNames,
                                                  pathways, doses, cancelled, askForDoseType);
  choices.setCommonSpeciesName(species);
  choices.setSexAge(sexAge);
  choices.setPathwayNamesSelected(pathwayNames);
  // Mirrors the loop before the call, so a pathway changed by the library reaches the record under
  // the same number.
  for (long p = 1; p <= 4; ++p)
    choices.setPathwaysSelected(p, pathways[size_t(p)]);
  KeepMissing(concentrations, doses);
  // Unlike the benchmark request there is no existence flag here; only a cancel makes ok false.
  ok = !cancelled;
}

namespace {

// Uses the medium passed by the caller, whereas the ratio request takes the session's current one.
void RetrieveBenchmarkPRG(dao::Database &db, long medium, const std::string &contaminantName,
                          clsEcologicalRiskParameters &choices, std::string &description, double &value,
                          bool &ok) {
  // Emptied up front, so a failed lookup leaves no earlier description behind.
  description.clear();
  std::string type = choices.BenchmarkChoice();
  double benchmark = choices.BenchmarkValue();
  bool cancelled = false, exists = false;
  plova::Create<EcoBenchmarkScreening>()->KOVARetrieveBenchmarkValue(
      db, medium, contaminantName, type, benchmark, cancelled, exists, true, true);
  choices.setBenchmarkValue(benchmark);
  choices.setBenchmarkChoice(type);
  // Handed over even when ok is false, so callers must check ok before using it.
  value = benchmark;
  ok = exists && !cancelled;
  if (ok)
    description = type;
}

// Works backwards from the recorded dose criterion to a concentration. It takes no medium because
// the library is always asked for soil.
void RetrieveDosePRG(dao::Database &db, const std::string &contaminantName,
                     clsEcologicalRiskParameters &choices, std::string &description, double &value,
                     bool &ok) {
  // The library is asked with no pathway set; the ones it returns are kept.
  std::array<bool, 5> pathways{};
  std::string species = choices.CommonSpeciesName(), sexAge = choices.SexAge(),
              pathwayNames = choices.PathwayNamesSelected();
  for (long p = 1; p <= 4; ++p)
    choices.setPathwaysSelected(p, false);
  double goal = 0;
  bool exists = false, cancelled = false;
  plova::Create<EcoRisk>()->KOVARetrieveDailyDosePRGforGivenTRV(contaminantName, kSoil, db, species, sexAge,
                                                                choices.DoseCriteria(), goal, exists,
                                                                pathwayNames, pathways, cancelled, true);
  choices.setCommonSpeciesName(species);
  choices.setSexAge(sexAge);
  choices.setPathwayNamesSelected(pathwayNames);
  // Replaces the flags cleared above with the library's selection.
  for (long p = 1; p <= 4; ++p)
    choices.setPathwaysSelected(p, pathways[size_t(p)]);
  // Only the dose route stores its result as the record's PRG value, and it does so before success
  // is known; goal is still 0 if the library leaves it alone.
  choices.setPRGValue(goal);
  value = goal;
  ok = exists && !cancelled;
  if (ok)
    description = "Eco PRG";
}

} // namespace

void LibraryEcologicalRiskServices::RetrieveEcologicalPRG(kova::Session &session, long medium,
                                                          const std::string &contaminantName,
                                                          std::string &description, double &value, bool &ok) {
  // Zeroed before any return, so value is defined on every path.
  value = 0;
  if (!session.ProjectDatabase())
    return;
  clsEcologicalRiskParameters &choices = Choices(session);
  // Basis 1 takes the benchmark and 2 the dose. Any other basis falls through with ok and
  // description untouched, so the caller must set both beforehand.
  if (choices.DecisionBasis() == 1)
    RetrieveBenchmarkPRG(*session.ProjectDatabase(), medium, contaminantName, choices, description, value,
                         ok);
  else if (choices.DecisionBasis() == 2)
    RetrieveDosePRG(*session.ProjectDatabase(), contaminantName, choices, description, value, ok);
}

} // namespace analysis
