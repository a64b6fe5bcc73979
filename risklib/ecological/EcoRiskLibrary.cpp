/*
 * Computes soil-based daily doses for a terrestrial receptor, divides them by a toxicity reference
 * value (TRV) and searches for the concentration whose dose meets a given criterion. Every dose
 * comes from SumPathways, which both the dialog-driven members and the trial concentrations of the
 * search go through. Ratios need a TRV first and then doses, and screens are read off the ratios,
 * so each stage stops the next by setting the cancelled flag. Results travel in reference
 * arguments, while problems are told to the user in message boxes. Lists at the interface leave
 * entry 0 unused; FromOne and ToOne convert them to and from the plain lists used inside.
 */
#include "risklib/ecological/EcoRiskLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/dao/Recordset.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/EcologicalWindows.h"
#include "risklib/ecological/modEcoRiskRoutines.h"

namespace {

using modEcoRiskRoutines::Pathway;
using modEcoRiskRoutines::Values;
using Flags = EcoRiskLibrary::Flags;

// The one medium type for which doses, ratios and screens are worked out; the members that check
// the medium refuse other types with a message.
constexpr long kSoil = 2;
// Indexed by pathway number 1 to 4, with entry 0 unused. The leading spaces separate names that
// are appended one after another, so 1 and 2 together read "Food Ingestion Soil Ingestion".
const char *const kPathwayNames[5] = {"", "Food Ingestion", " Soil Ingestion", " Dermal Contact",
                                      " Inhalation"};
// Shown both for a criterion that is not a positive finite number and for a unit dose from which
// no search can start.
const std::string kNoPRG = "Unable to derive a PRG value, likely due to missing parameters.";

// Drops the unused entry 0: {0, 10, 20} becomes {10, 20}. A list that is empty or holds only entry
// 0 gives an empty result, so callers need no size check of their own.
Values FromOne(const std::vector<double> &list) {
  return list.size() > 1 ? Values(list.begin() + 1, list.end()) : Values();
}

// The inverse of FromOne: {10, 20} becomes {0, 10, 20}. Empty input still yields the single entry
// 0, so the result is never empty.
std::vector<double> ToOne(const Values &values) {
  std::vector<double> out{0.0};
  out.insert(out.end(), values.begin(), values.end());
  return out;
}

// The sum of the chosen pathways' doses; a pathway that fails contributes zeros and is named.
struct PathwaySum {
  // One total per concentration, counted from 0. With some pathways failed it is a partial sum
  // over those that worked.
  Values doses;
  // Indexed by pathway number like the chosen flags; a pathway that was not chosen stays false
  // here.
  Flags failed{};
  std::string failures; // "Food Ingestion", " Soil Ingestion", ...
  std::vector<std::string> notes;
  bool AnyFailed() const { return !failures.empty(); }
  // Every chosen pathway failed: nothing could be computed.
  bool AllFailed(const Flags &chosen) const {
    // With no pathway chosen the answer is false, so an empty choice counts as a dose of zero and
    // not as a failure. If 1 and 3 are chosen and only 1 failed, pathway 3 makes it false as well.
    bool any = false;
    for (size_t p = 1; p <= 4; ++p) {
      if (chosen[p] && !failed[p])
        return false;
      any = any || chosen[p];
    }
    return any;
  }
};

PathwaySum SumPathways(dao::Database &db, const std::string &analyte, const std::string &species,
                       const std::string &sexAge, const Flags &chosen, const Values &c) {
  // Totals start at zero for every concentration, so the result has the length of c even when
  // nothing can be computed.
  PathwaySum sum;
  sum.doses.assign(c.size(), 0);
  // Only the four classes name an exposure table; any other text computes nothing.
  // A project whose ecological set-up is missing computes nothing either (one note, no
  // lookup messages).
  const bool known = modEcoRiskRoutines::IsSexAgeClass(sexAge);
  // One exposure object serves all four pathways, so the notes gathered in it are appended once,
  // after the loop. The table name is built from the sex and age text, which is why that text is
  // checked before any lookup uses the name.
  modEcoRiskRoutines::Exposure exposure{
      db, species, modEcoRiskRoutines::kExposureTablePrefix + sexAge, analyte, ecotables::kSOBenchmarks, {}};
  // An unknown class skips the table check and counts as set up, which leaves the message about
  // the exposure type as the only explanation given.
  const bool setUp = !known || modEcoRiskRoutines::TablesPresent(exposure);
  for (int p = 1; p <= 4; ++p) {
    if (!chosen[size_t(p)])
      continue;
    Values dose;
    // The order of the conditions matters: PathwayDose runs only for a known class whose tables
    // are present. Otherwise each chosen pathway is simply marked as failed.
    const bool ok = known && setUp && modEcoRiskRoutines::PathwayDose(Pathway(p), exposure, c, dose);
    if (!ok) {
      sum.failed[size_t(p)] = true;
      sum.failures += kPathwayNames[p];
      continue;
    }
    // Relies on a successful PathwayDose having filled one dose per concentration, in the order of
    // c.
    for (size_t i = 0; i < c.size(); ++i)
      sum.doses[i] += dose[i];
  }
  if (!known)
    sum.notes.push_back("\"" + sexAge + "\" is no exposure type (SSL, Female, Juvenile or Male).");
  sum.notes.insert(sum.notes.end(), exposure.notes.begin(), exposure.notes.end());
  return sum;
}

// One box: the message, then what the model refused, each once.
void Say(const std::string &message, const std::vector<std::string> &notes) {
  // Message and notes are separated by a blank line, with no separator before the first text. When
  // there is neither a message nor a note, no box appears, so callers can pass an empty message on
  // success.
  std::string text = message;
  for (const std::string &note : notes)
    text += (text.empty() ? "" : "\n\n") + note;
  if (!text.empty())
    plova::Inform(text);
}

// Expects the run-together names of PathwaySum::failures, not a single pathway.
std::string FailureMessage(const std::string &failures) {
  return "Dose information for " + failures +
         " could not be calculated, this is likely due to missing parameters.  Check input parameters and "
         "try "
         "again.";
}

std::string NoTRVMessage(const std::string &analyte) {
  return "There is no TRV for " + analyte + " from the TRV sources supplied.";
}

} // namespace

// ------------------------------------------------------------------ daily doses

void EcoRiskLibrary::RetrieveDailyDose(const std::string &contaminantName,
                                       const std::vector<double> &concentrations, dao::Database &db,
                                       std::string &species, std::string &sexAge, std::string &pathwayNames,
                                       Flags &pathways, std::vector<double> &doses, bool &cancelled) {
  // Zero doses of the right length are set before the window opens, so a cancelled choice still
  // leaves the caller a list matching the concentrations.
  const Values c = FromOne(concentrations);
  doses = ToOne(Values(c.size(), 0.0));
  bool listed = false;
  const std::vector<std::string> receptors = modEcoRiskRoutines::TerrestrialReceptorList(db, listed);
  // The blank first entry keeps the receptor names running from 1. If the receptors cannot be
  // listed, the window gets the blank entry alone.
  std::vector<std::string> choices{std::string()};
  if (listed)
    choices.insert(choices.end(), receptors.begin(), receptors.end());
  const EcologicalWindows::PathwayChoice choice =
      plova::Create<EcologicalWindows>()->ChooseTerrestrialPathways(choices);
  // Species and class are handed back even on cancel, whereas the pathway flags and their text
  // keep the caller's values in that case.
  species = choice.species;
  sexAge = choice.sexAge;
  cancelled = choice.cancelled;
  const Flags chosen = choice.pathways;
  if (cancelled)
    return;
  const PathwaySum sum = SumPathways(db, contaminantName, species, sexAge, chosen, c);
  doses = ToOne(sum.doses);
  Say(sum.AnyFailed() ? FailureMessage(sum.failures) : std::string(), sum.notes);
  // Doses of which nothing could be computed are no doses: a map of zeros would read as safe.
  cancelled = sum.AllFailed(chosen);
  // The flags are narrowed to the pathways that were both chosen and computed; the search for a
  // remediation goal later repeats exactly those. The text keeps the failed ones too: with 1 and 4
  // chosen and 4 failing it reads "Food Ingestion (OK) Inhalation (NA)".
  pathways = Flags{};
  pathwayNames.clear();
  for (int p = 1; p <= 4; ++p) {
    if (!chosen[size_t(p)])
      continue;
    pathways[size_t(p)] = !sum.failed[size_t(p)];
    pathwayNames += std::string(kPathwayNames[p]) + (sum.failed[size_t(p)] ? " (NA)" : " (OK)");
  }
}

void EcoRiskLibrary::KOVARetrieveDailyDose(const std::string &contaminantName,
                                           const std::vector<double> &concentrations, long mediaType,
                                           dao::Database &db, std::string &species, std::string &sexAge,
                                           std::string &pathwayNames, Flags &pathways,
                                           std::vector<double> &doses, bool &cancelled, bool ask) {
  // Sized like the concentrations, but with at least entry 0, so the refusal of another medium
  // below also leaves zeros behind.
  doses.assign(concentrations.size() > 1 ? concentrations.size() : 1, 0.0);
  if (ask) {
    RetrieveDailyDose(contaminantName, concentrations, db, species, sexAge, pathwayNames, pathways, doses,
                      cancelled);
    return;
  }
  if (mediaType != kSoil) {
    plova::Inform("Doses not available for selected media.");
    cancelled = true;
    return;
  }
  // Without a dialog, species, class and pathways are inputs: the flags stay as the caller set
  // them, and the pathway text is not written.
  const PathwaySum sum = SumPathways(db, contaminantName, species, sexAge, pathways, FromOne(concentrations));
  doses = ToOne(sum.doses);
  // A partial failure is only reported and the remaining doses stand; the result counts as
  // cancelled only when every chosen pathway failed.
  cancelled = sum.AllFailed(pathways);
  Say(sum.AnyFailed()
          ? sum.failures + "Some information could not be calculated, this is likely due to missing "
                           "parameters.  Check input parameters and try again."
          : std::string(),
      sum.notes);
}

namespace {

// The PRG search: the doses of trial concentrations, silent (the unit dose has already
// said what fails). A pathway failing at a trial concentration ends the search.
struct Trials {
  // Holds references to the caller's arguments, so an instance must not outlive the call that
  // built it.
  dao::Database &db;
  const std::string &analyte, &species, &sexAge;
  const Flags &pathways;
  bool Doses(const Values &c, Values &doses) const {
    // The upper bracket can grow a hundredfold per step. Once a trial concentration overflows to
    // infinity the search ends here, before the model sees it.
    if (!std::all_of(c.begin(), c.end(), [](double x) { return std::isfinite(x); }))
      return false;
    const PathwaySum sum = SumPathways(db, analyte, species, sexAge, pathways, c);
    // The doses are written even when a pathway failed, so callers must look at the returned flag
    // before using them.
    doses = sum.doses;
    return !sum.AnyFailed();
  }
};

// Compares relative to the criterion: for a TRV of 5 and a tolerance of 0.0001 a dose within
// 0.0005 matches. The division needs a positive TRV, which the calling member has checked.
bool Close(double dose, double trv, double tolerance) {
  return dose == trv || std::abs(dose - trv) / trv < tolerance;
}

// Bisection between brackets that widen by 1000 below and 100 above; 0 when it fails.
bool SearchPRG(const Trials &trials, double trv, double c0, double &prg) {
  Values d;
  if (!trials.Doses({c0}, d))
    return false;
  // The starting value is the exact answer when dose is proportional to concentration, so in that
  // case the search ends here without bisecting.
  if (Close(d[0], trv, 0.0001)) {
    prg = c0;
    return true;
  }
  // With a start of 25 the lower, middle and upper concentrations are 0.025, 25 and 2500. The
  // three doses are computed in one call and come back in that order.
  double l = c0 / 1000, m = c0, u = c0 * 100;
  if (!trials.Doses({l, m, u}, d))
    return false;
  for (int i = 1; i <= 100; ++i) {
    // The case analysis assumes that dose rises with concentration; only then does the criterion's
    // place among the three doses tell which side to keep.
    const double dL = d[0], dM = d[1], dU = d[2];
    // The criterion lies below the bracket, so the lower end moves down and the middle becomes the
    // upper end: 0.025, 25, 2500 turns into 0.000025, 25 and a middle of about 12.5.
    if (trv < dL) {
      l = l / 1000;
      u = m;
      m = (u + l) / 2;
    } else if (dL < trv && trv < dM) {
      u = m;
      m = (u + l) / 2;
    } else if (dM < trv && trv < dU) {
      l = m;
      m = (u + l) / 2;
    } else if (dU < trv) {
      u = u * 100;
      l = m;
      m = (u + l) / 2;
    }
    if (!trials.Doses({l, m, u}, d))
      return false;
    // Only the middle dose decides convergence, and its tolerance is ten times tighter than the
    // one applied to the starting value.
    if (std::abs(d[1] - trv) / trv < 0.00001) {
      prg = m;
      return true;
    }
  }
  return false;
}

} // namespace

void EcoRiskLibrary::KOVARetrieveDailyDosePRGforGivenTRV(const std::string &contaminantName, long mediaType,
                                                         dao::Database &db, std::string &species,
                                                         std::string &sexAge, double referenceValue,
                                                         double &remediationGoal, bool &exists,
                                                         std::string &pathwayNames, Flags &pathways,
                                                         bool &cancelled, bool ask) {
  // Both results are reset before any check, so every early return reports that no goal exists.
  exists = false;
  remediationGoal = 0;
  // The medium and the criterion first: nothing is asked or computed in vain.
  if (mediaType != kSoil) {
    plova::Inform("Doses not available for selected media.");
    cancelled = true;
    return;
  }
  // The negated comparison also rejects NaN, and the second test rejects infinity. Passing this
  // check guarantees the positive divisor that the relative tolerances need.
  if (!(referenceValue > 0) || !std::isfinite(referenceValue)) {
    plova::Inform(kNoPRG);
    return;
  }
  // The dose at concentration 1 gives the scale for the starting value. When asking, the list
  // {0.0, 1.0} holds that concentration as entry 1, and the flags return with only the computed
  // pathways set, so the trials leave out those that failed.
  std::vector<double> unit;
  if (ask) {
    RetrieveDailyDose(contaminantName, {0.0, 1.0}, db, species, sexAge, pathwayNames, pathways, unit,
                      cancelled);
  } else {
    // Nothing in this branch writes the cancelled flag, so the caller must pass it as false; a
    // true value ends the search at the check below.
    const PathwaySum sum = SumPathways(db, contaminantName, species, sexAge, pathways, {1.0});
    unit = ToOne(sum.doses);
    Say(sum.AnyFailed() ? FailureMessage(sum.failures) : std::string(), sum.notes);
  }
  // The guard and the negated comparison below turn a missing, zero, negative or NaN dose into the
  // same refusal, before it is used as a divisor.
  const double unitDose = unit.size() > 1 ? unit[1] : 0.0;
  if (cancelled || !(unitDose > 0)) {
    plova::Inform(kNoPRG);
    return;
  }
  const Trials trials{db, contaminantName, species, sexAge, pathways};
  double prg = 0;
  // The start is the criterion divided by the unit dose: a TRV of 5 with a unit dose of 0.2 starts
  // the search at 25.
  if (!SearchPRG(trials, referenceValue, referenceValue / unitDose, prg)) {
    plova::Inform("Approximation of PRG failed.");
    return;
  }
  exists = true;
  remediationGoal = prg;
}

// ------------------------------------------------------------------ TRVs

void EcoRiskLibrary::RetrieveTRVType(dao::Database &db, long mediaType, std::vector<std::string> &types,
                                     bool &cancelled) {
  const std::string sourceTable = ecotables::BenchmarkTableOf(mediaType);
  if (sourceTable.empty())
    plova::Inform("Invalid media type.");
  // The order of the returned sources matters, since FindTRV takes the first one that has a value.
  types = plova::Create<EcologicalWindows>()->ChooseSources(EcologicalWindows::Sources::TRVs, db, mediaType,
                                                            sourceTable, cancelled);
}

void EcoRiskLibrary::RetrieveTRVValue(dao::Database &db, long mediaType, const std::string &analyte,
                                      const std::string &type, double &value, bool &exists) {
  const std::string table = ecotables::BenchmarkTableOf(mediaType);
  if (table.empty())
    plova::Inform("Invalid Media Type.");
  // Starts as false so that a medium without a table, where no lookup takes place, ends in the
  // same "no TRV" result as a failed lookup.
  bool read = false;
  // A lookup that fails gives no TRV, never the value passed in.
  value = table.empty()
              ? 0.0
              : modDatabaseRoutines::LookupEcoValue(db, table, ecotables::kNameField, analyte, type, read);
  // Failed and non-finite readings become 0. Since existence means a value above 0, a stored zero
  // or negative number also counts as no TRV.
  if (!read || !std::isfinite(value))
    value = 0;
  exists = value > 0;
}

bool EcoRiskLibrary::FindTRV(dao::Database &db, const std::string &analyte,
                             const std::vector<std::string> &types, std::string &type, double &value) {
  // Starts at 1 because entry 0 is unused, and stops at the first hit. For sources A with 0 and B
  // with 4, it returns B and 4; if none has a value, the type keeps what the caller passed.
  for (size_t k = 1; k < types.size(); ++k) {
    bool exists = false;
    RetrieveTRVValue(db, kSoil, analyte, types[k], value, exists);
    if (exists) {
      type = types[k];
      return true;
    }
  }
  value = 0;
  return false;
}

void EcoRiskLibrary::KOVARetrieveTRVValue(dao::Database &db, long mediaType, const std::string &analyte,
                                          std::string &type, double &value, bool &cancelled, bool &exists,
                                          bool ask, bool showMessages) {
  if (mediaType != kSoil) {
    plova::Inform(mediaType == 1   ? "No TRVs available for surface water."
                  : mediaType == 4 ? "No TRVs available for sediment."
                  : mediaType == 5 ? "No TRVs available for biota."
                                   : "Invalid Media Type");
    cancelled = true;
    exists = false;
    return;
  }
  // When asking, the type is an output, set to the chosen source that had a TRV; the final message
  // of this branch appears whatever showMessages says.
  if (ask) {
    std::vector<std::string> types;
    RetrieveTRVType(db, kSoil, types, cancelled);
    if (cancelled)
      return;
    exists = FindTRV(db, analyte, types, type, value);
    if (exists)
      return;
    // Each source adds a space, its name and a comma, and the last comma is removed: sources A and
    // B give " A, B".
    std::string list;
    for (size_t k = 1; k < types.size(); ++k)
      list += " " + types[k] + ",";
    if (!list.empty())
      list.pop_back();
    plova::Inform(analyte + " does not have a TRV for " + list);
    return;
  }
  bool listed = false;
  // A type given by the caller must be one of the soil choices in the database. An unknown or
  // empty type cancels, whereas a valid type without a value only returns exists as false.
  const std::vector<std::string> valid =
      modDatabaseRoutines::ListFieldValues(db, ecotables::kHierarchies, "Soil TRV Choices", listed);
  if (type.empty() || std::find(valid.begin(), valid.end(), type) == valid.end()) {
    plova::Inform("Supplied TRV Type (" + type + ") does not match any in database.");
    cancelled = true;
    exists = false;
    return;
  }
  RetrieveTRVValue(db, kSoil, analyte, type, value, exists);
  // The flag showMessages silences only this message; a wrong medium or an unknown type is told
  // regardless.
  if (!exists && showMessages)
    plova::Inform(analyte + " does not have a TRV for " + type);
}

// ------------------------------------------------------------------ risk ratios and screens

void EcoRiskLibrary::RatiosOfDoses(const std::string &contaminantName,
                                   const std::vector<double> &concentrations, dao::Database &db,
                                   std::string &species, std::string &sexAge, double trvValue,
                                   std::string &pathwayNames, Flags &pathways, std::vector<double> &ratios,
                                   bool &cancelled) {
  // Checked before the pathway window opens, so the user is not asked for choices that cannot lead
  // to a ratio. It also keeps a zero, negative or non-finite divisor out of the ratio step.
  if (!(trvValue > 0) || !std::isfinite(trvValue)) {
    plova::Inform(NoTRVMessage(contaminantName));
    cancelled = true;
    ratios = {0.0};
    return;
  }
  std::vector<double> doses;
  RetrieveDailyDose(contaminantName, concentrations, db, species, sexAge, pathwayNames, pathways, doses,
                    cancelled);
  // One zero per dose, without entry 0. On cancel these zeros are what the caller receives, in a
  // list as long as the doses.
  Values r(doses.size() > 1 ? doses.size() - 1 : 0, 0.0);
  std::vector<std::string> notes;
  if (!cancelled)
    modEcoRiskRoutines::RatiosToReference(trvValue, FromOne(doses), r, notes);
  Say(std::string(), notes);
  ratios = ToOne(r);
}

// Works in the order source, TRV, doses: a cancelled source choice or a missing TRV returns before
// the receptor and pathway window appears. The medium argument is ignored, since the lookup uses
// soil throughout.
void EcoRiskLibrary::RetrieveDailyRiskRatio(const std::string &contaminantName, long,
                                            const std::vector<double> &concentrations, dao::Database &db,
                                            std::string &species, std::string &sexAge, std::string &trvType,
                                            bool &trvExists, double &trvValue, std::string &pathwayNames,
                                            Flags &pathways, std::vector<double> &ratios, bool &cancelled) {
  std::vector<std::string> types;
  RetrieveTRVType(db, kSoil, types, cancelled);
  if (cancelled)
    return;
  trvExists = FindTRV(db, contaminantName, types, trvType, trvValue);
  if (!trvExists) {
    plova::Inform(NoTRVMessage(contaminantName));
    cancelled = true;
    return;
  }
  RatiosOfDoses(contaminantName, concentrations, db, species, sexAge, trvValue, pathwayNames, pathways,
                ratios, cancelled);
}

void EcoRiskLibrary::KOVARetrieveDailyRiskRatio(const std::string &contaminantName, long mediaType,
                                                const std::vector<double> &concentrations, dao::Database &db,
                                                std::string &species, std::string &sexAge,
                                                std::string &trvType, bool &trvExists, double &trvValue,
                                                std::string &pathwayNames, Flags &pathways,
                                                std::vector<double> &ratios, bool &cancelled, bool ask) {
  if (mediaType != kSoil) {
    plova::Inform("Ratios are not possible for this media.");
    cancelled = true;
    return;
  }
  if (ask) {
    RetrieveDailyRiskRatio(contaminantName, mediaType, concentrations, db, species, sexAge, trvType,
                           trvExists, trvValue, pathwayNames, pathways, ratios, cancelled);
    return;
  }
  // Without asking, the TRV and its existence flag are inputs. Only the choice of TRV source is
  // skipped, because RatiosOfDoses still opens the receptor and pathway window.
  if (!trvExists) {
    plova::Inform(NoTRVMessage(contaminantName));
    cancelled = true;
    return;
  }
  RatiosOfDoses(contaminantName, concentrations, db, species, sexAge, trvValue, pathwayNames, pathways,
                ratios, cancelled);
}

namespace {

// True marks a concentration whose dose exceeds the TRV. The comparison is strict, so a ratio of
// exactly 1 stays false: {0, 0.8, 1, 2.5} gives false, false, false, true. Entry 0 is always
// false.
std::vector<bool> ScreensOf(const std::vector<double> &ratios) {
  std::vector<bool> screens(ratios.size(), false);
  for (size_t i = 1; i < ratios.size(); ++i)
    screens[i] = ratios[i] > 1;
  return screens;
}

} // namespace

void EcoRiskLibrary::RetrieveDailyRiskScreen(const std::string &contaminantName, long mediaType,
                                             const std::vector<double> &concentrations, dao::Database &db,
                                             std::string &species, std::string &sexAge, std::string &trvType,
                                             bool &trvExists, double &trvValue, std::string &pathwayNames,
                                             Flags &pathways, std::vector<double> &ratios,
                                             std::vector<bool> &screens, bool &cancelled) {
  RetrieveDailyRiskRatio(contaminantName, mediaType, concentrations, db, species, sexAge, trvType, trvExists,
                         trvValue, pathwayNames, pathways, ratios, cancelled);
  // The screens take their length from the ratios, so both lists share the same index.
  screens = ScreensOf(ratios);
}

void EcoRiskLibrary::KOVARetrieveDailyRiskScreen(const std::string &contaminantName, long mediaType,
                                                 const std::vector<double> &concentrations, dao::Database &db,
                                                 std::string &species, std::string &sexAge,
                                                 std::string &trvType, bool &trvExists, double &trvValue,
                                                 std::string &pathwayNames, Flags &pathways,
                                                 std::vector<double> &ratios, std::vector<bool> &screens,
                                                 bool &cancelled, bool ask) {
  if (mediaType != kSoil) {
    plova::Inform("TRVs (and subsequent screening) are not available for this media.");
    cancelled = true;
    return;
  }
  // Both branches end in ScreensOf, applied here inside RetrieveDailyRiskScreen; they differ in
  // whether the TRV is chosen in a window or supplied by the caller.
  if (ask) {
    RetrieveDailyRiskScreen(contaminantName, mediaType, concentrations, db, species, sexAge, trvType,
                            trvExists, trvValue, pathwayNames, pathways, ratios, screens, cancelled);
    return;
  }
  // Without a TRV nothing passes: the analyte is reported as having none, as the ratios do.
  KOVARetrieveDailyRiskRatio(contaminantName, mediaType, concentrations, db, species, sexAge, trvType,
                             trvExists, trvValue, pathwayNames, pathways, ratios, cancelled, false);
  screens = ScreensOf(ratios);
}

// ------------------------------------------------------------------ windows

void EcoRiskLibrary::ShowDailyExposureDose(long mediumId, const std::vector<std::string> &analyteNames,
                                           const std::vector<double> &concentrations, dao::Database &db,
                                           const std::string &reportFolder,
                                           const std::string &workingReport) {
  if (mediumId != kSoil) {
    plova::Inform("Invalid media for showing daily exposure dose.");
    return;
  }
  bool listed = false;
  const std::vector<std::string> receptors = modEcoRiskRoutines::TerrestrialReceptorList(db, listed);
  // The receptors follow a blank entry, which keeps the list running from 1 as in the pathway
  // window.
  std::vector<std::string> species{std::string()};
  species.insert(species.end(), receptors.begin(), receptors.end());
  plova::Create<EcologicalWindows>()->ShowDailyExposureDose(db, analyteNames, concentrations, species,
                                                            reportFolder, workingReport);
}

namespace {

// The entries (from index 1) an editor offers, when the ecological set-up left the table it
// writes and the list it offers; otherwise none, each failure told.
std::vector<std::string> EditorChoices(dao::Database &db, const std::string &table,
                                       const std::string &listName,
                                       const std::function<std::vector<std::string>(bool &)> &list) {
  bool opened = false;
  // The table is opened only to learn whether it can be, and is closed again without being read.
  if (const auto records = modDatabaseRoutines::OpenRecordsetWithMessage(table, db, opened))
    records->Close();
  if (!opened)
    return {};
  bool listed = false;
  const std::vector<std::string> entries = list(listed);
  if (!listed) {
    plova::Inform("There are no " + listName +
                  " to edit.  The ecological risk component may need to be set up "
                  "(again if necessary).");
    return {};
  }
  // An empty but readable list still yields the blank entry, so callers test for fewer than two
  // entries to cover this case as well as the failures above.
  std::vector<std::string> choices{std::string()};
  choices.insert(choices.end(), entries.begin(), entries.end());
  return choices;
}

} // namespace

void EcoRiskLibrary::SetTerrestrialExposureParameters(dao::Database &db, const std::string &reportFolder,
                                                      const std::string &workingReport) {
  // Of the exposure tables only the SSL one is tested here, and the receptor list is read only if
  // that table opens.
  const std::vector<std::string> species =
      EditorChoices(db, modEcoRiskRoutines::kExposureTablePrefix + "SSL",
                    "terrestrial receptors (\"" + modEcoRiskRoutines::kReceptorsField + "\" of " +
                        ecotables::kHierarchies + ")",
                    [&](bool &listed) { return modEcoRiskRoutines::TerrestrialReceptorList(db, listed); });
  if (species.size() < 2)
    return;
  plova::Create<EcologicalWindows>()->EditSpeciesExposureParameters(db, species, reportFolder, workingReport);
}

void EcoRiskLibrary::SetTerrestrialContaminantParameters(dao::Database &db,
                                                         const std::string &contaminantName,
                                                         const std::string &reportFolder,
                                                         const std::string &workingReport) {
  // The lambda captures the database by reference, which is sound because EditorChoices calls it
  // before returning and does not keep it.
  const std::vector<std::string> analytes = EditorChoices(
      db, ecotables::kSOBenchmarks, "soil analytes (" + ecotables::kSOBenchmarks + ")", [&](bool &listed) {
        return modDatabaseRoutines::ListFieldValues(db, ecotables::kSOBenchmarks, ecotables::kNameField,
                                                    listed);
      });
  if (analytes.size() < 2)
    return;
  plova::Create<EcologicalWindows>()->EditContaminantParameters(db, analytes, contaminantName, reportFolder,
                                                                workingReport);
}

// Binds the EcoRisk interface to this class: whoever asks plova for the default implementation
// gets a new EcoRiskLibrary and owns it through the returned pointer.
template <> std::unique_ptr<EcoRisk> plova::MakeDefault<EcoRisk>() {
  return std::make_unique<EcoRiskLibrary>();
}
