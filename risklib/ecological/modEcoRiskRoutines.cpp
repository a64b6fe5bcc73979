/*
 * Turns soil concentrations into doses and risk ratios for one species and one analyte.
 * PathwayRiskRatio calls PathwayDose, which picks a dose function; that function reads its
 * parameters through Species and Analyte, models tissue or air concentrations where needed, and
 * ends in Finish, which replaces a failed result with zeros. The Exposure passed by reference
 * carries the row keys, the collected notes and the tissues shared within one food dose. Success
 * flags are mostly combined with the new read on the left of "&&", so that reading goes on after a
 * failure and one run gathers the notes of several bad parameters.
 */
#include "risklib/ecological/modEcoRiskRoutines.h"

#include <algorithm>
#include <cmath>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"

namespace modEcoRiskRoutines {

namespace {

// What a stored value must be to be used.
enum class Range { Any, NonNegative, Positive };

// Turns the yearly basis of the radiation dose factors into a dose per day.
constexpr double kDaysPerYear = 365.25;

std::string Number(double value) {
  return vbrt::CStr(value);
}

void Fill(Values &values, size_t n, double value) {
  values.assign(n, value);
}

// A field that exists but holds a text that is no number leaves a note; a missing value
// (Null, empty, no row) stays silent, as the callers report it as missing.
// Gives whether such a note was left.
bool NoteText(Exposure &e, const std::string &table, const std::string &keyField, const std::string &key,
              const std::string &field) {
  // The names are checked first with errors suppressed, so that a table or field that does not
  // exist counts as a missing value and is not read below.
  if (!vbrt::IgnoreErrors([&] { plova::CheckNames(e.db, table, {keyField, field}); }))
    return false;
  bool found = false;
  std::string text = modDatabaseRoutines::LookupEcoStringValue(e.db, table, keyField, key, field, found);
  // For a text of blanks only, the search gives npos and the erase empties the string, so it
  // counts as missing.
  text.erase(0, text.find_first_not_of(" \t"));
  if (!found || text.empty())
    return false;
  e.Note("\"" + field + "\" of " + key + " in " + table + " holds \"" + text + "\", which is not a number.");
  return true;
}

bool InRange(Exposure &e, const std::string &table, const std::string &key, const std::string &field,
             Range range, double value) {
  if (!std::isfinite(value) || (range == Range::Positive && !(value > 0))) {
    e.Note("\"" + field + "\" of " + key + " in " + table + " is " + Number(value) +
           "; it must be greater than 0.");
    return false;
  }
  if (range == Range::NonNegative && value < 0) {
    e.Note("\"" + field + "\" of " + key + " in " + table + " is " + Number(value) +
           "; it must not be negative.");
    return false;
  }
  return true;
}

// A failed read gives 0; `refused` tells a value that is there but cannot be used.
bool Read(Exposure &e, const std::string &table, const std::string &keyField, const std::string &key,
          const std::string &field, Range range, double &value, bool *refused = nullptr) {
  bool ok = false, unusable = false;
  value = modDatabaseRoutines::LookupEcoValue(e.db, table, keyField, key, field, ok);
  // The lookup reports failure alike for a missing value and for a text, so NoteText looks again
  // at the field as a string to tell them apart.
  if (!ok)
    unusable = NoteText(e, table, keyField, key, field);
  else if (!InRange(e, table, key, field, range, value))
    unusable = true;
  if (refused)
    *refused = unusable;
  if (ok && !unusable)
    return true;
  // A refused value is wiped, so a caller that goes on to its other reads does not carry, say, a
  // fraction of -0.2. A body weight of 0 ends here with a note and `refused` true; an empty one
  // ends here silently with `refused` false.
  value = 0;
  return false;
}

bool Species(Exposure &e, const std::string &field, Range range, double &value) {
  return Read(e, e.speciesTable, kSpeciesKey, e.species, field, range, value);
}

bool Analyte(Exposure &e, const std::string &field, Range range, double &value, bool *refused = nullptr) {
  return Read(e, e.analyteTable, kAnalyteKey, e.analyte, field, range, value, refused);
}

// `noted` tells a value that is there but no number, which leaves its note.
bool Code(Exposure &e, const std::string &field, long &code, bool *noted = nullptr) {
  bool ok = false;
  code = modDatabaseRoutines::LookupEcoLongValue(e.db, e.analyteTable, kAnalyteKey, e.analyte, field, ok);
  const bool text = !ok && NoteText(e, e.analyteTable, kAnalyteKey, e.analyte, field);
  if (noted)
    *noted = text;
  return ok;
}

Values Scaled(const Values &c, double factor) {
  Values out(c.size());
  std::transform(c.begin(), c.end(), out.begin(), [factor](double x) { return factor * x; });
  return out;
}

// ln T = slope ln X + intercept for X above 0; 0 elsewhere.
bool TissueRegression(Exposure &e, const std::string &prefix, const Values &x, Values &tissue) {
  double slope = 0, intercept = 0;
  if (!Analyte(e, prefix + "_Slope", Range::Any, slope))
    return false;
  if (!Analyte(e, prefix + "_Intercept", Range::Any, intercept)) {
    Fill(tissue, x.size(), 0);
    return false;
  }
  tissue.resize(x.size());
  for (size_t i = 0; i < x.size(); ++i)
    tissue[i] = x[i] > 0 ? std::exp(slope * std::log(x[i]) + intercept) : 0;
  return true;
}

// Foliage, seed or earthworm tissue by the analyte's model code.
bool ModelledConcentration(Exposure &e, const std::string &prefix, bool (*kow)(Exposure &, double &),
                           const Values &c, Values &tissue);

bool PlantOrWormConcentration(Exposure &e, const std::string &prefix, bool (*kow)(Exposure &, double &),
                              const Values &c, Values &tissue) {
  // Compares addresses, not contents: results are kept only for the very array that KeptTissues
  // registered. Passing a copy of the soil concentrations down the call chain would still give
  // right numbers but would read and compute everything again.
  const bool kept = e.tissuesOf == &c;
  if (kept)
    for (const auto &[name, known] : e.tissues)
      if (name == prefix) {
        tissue = known.values;
        // A failed model is kept with its flag too, so the second request fails in the same way
        // without repeating the reads.
        return known.ok;
      }
  const bool ok = ModelledConcentration(e, prefix, kow, c, tissue);
  if (kept)
    e.tissues.push_back({prefix, Exposure::Tissue{ok, tissue}});
  return ok;
}

bool ModelledConcentration(Exposure &e, const std::string &prefix, bool (*kow)(Exposure &, double &),
                           const Values &c, Values &tissue) {
  long code = 0;
  bool ok = Code(e, prefix + "_Model", code);
  // Codes 0 and 1 are both a plain multiple of the soil concentration; 0 takes the factor from the
  // "_BAF" field, 1 derives it from the Kow function passed in.
  if (code == 0 || code == 1) {
    double factor = 0;
    const bool read = code == 0 ? Analyte(e, prefix + "_BAF", Range::NonNegative, factor) : kow(e, factor);
    tissue = read ? Scaled(c, factor) : Values(c.size(), 0.0);
    return ok && read;
  }
  // The regression stands left of "&&" so that it runs, and leaves its notes, even if the code
  // itself could not be read.
  if (code == 2)
    return TissueRegression(e, prefix, c, tissue) && ok;
  // Any other code gives zero tissue and does not by itself fail the operation.
  Fill(tissue, c.size(), 0);
  return ok;
}

// The tissue of a food type that has a share above 0; the share is read first.
bool Share(Exposure &e, const std::string &field, bool (*model)(Exposure &, const Values &, Values &),
           const Values &c, double &fraction, Values &tissue) {
  // The tissue gets its full length before anything can return, because the callers' sums index it
  // even for a food type that is not eaten.
  Fill(tissue, c.size(), 0);
  if (!Species(e, field, Range::NonNegative, fraction))
    return false;
  // A share of 0 skips the model, so a species that eats no seed does not need the analyte's seed
  // parameters to be filled in.
  return fraction > 0 ? model(e, c, tissue) : true;
}

// A dose of infinite or undefined value (absurd parameters) fails its operation.
bool AllFinite(Exposure &e, const Values &dose, const std::string &what) {
  if (std::all_of(dose.begin(), dose.end(), [](double d) { return std::isfinite(d); }))
    return true;
  e.Note("The " + what + " of " + e.analyte + " for " + e.species + " exceeds the range of numbers.");
  return false;
}

// Common end of the dose functions. The finite check runs only on a dose that was computed, and a
// failure gives n zeros, so no partial or infinite values reach the caller.
bool Finish(Exposure &e, bool ok, const std::string &what, Values &dose, size_t n) {
  if (ok && AllFinite(e, dose, what))
    return true;
  Fill(dose, n, 0);
  return false;
}

// A factor of a radiation dose. One that is missing (no value, no field) is named in
// `missingFactor`, as it leaves no note of its own; one refused has its note already.
bool RadiationFactor(Exposure &e, const std::string &field, double &value, std::string *missingFactor) {
  bool refused = false;
  if (Analyte(e, field, Range::NonNegative, value, &refused))
    return true;
  if (!refused && missingFactor)
    *missingFactor = field;
  return false;
}

} // namespace

// The whole text is compared, so the same refused field met on several pathways is told once,
// while a different value or key makes a new note.
void Exposure::Note(const std::string &text) {
  if (std::find(notes.begin(), notes.end(), text) == notes.end())
    notes.push_back(text);
}

const std::vector<std::string> &SexAgeClasses() {
  static const std::vector<std::string> classes{"SSL", "Female", "Juvenile", "Male"};
  return classes;
}

bool IsSexAgeClass(const std::string &sexAge) {
  const auto &classes = SexAgeClasses();
  return std::find(classes.begin(), classes.end(), sexAge) != classes.end();
}

// Reads the same row as modBenchmarkTransforms::GetSoilOrganicCarbon, but hands the success flag
// on.
double SoilOrganicCarbonContent(dao::Database &db, bool &ok) {
  return modDatabaseRoutines::LookupEcoValue(db, ecotables::kPhysicalParameters, "Parameter",
                                             "Soil Organic Carbon content", "Value", ok);
}

bool PlantKowBAF(Exposure &e, double &factor) {
  double logKow = 0;
  if (!Analyte(e, "Log Kow", Range::Any, logKow))
    return false;
  // The factor falls as Log Kow rises: at 4 it is 10^(2.563 - 1.986) = 3.78. An extreme negative
  // Log Kow overflows to infinity, which the next line turns into a failure.
  factor = std::pow(10.0, 2.563 - 0.4965 * logKow);
  return std::isfinite(factor);
}

bool EarthwormKowBAF(Exposure &e, double &factor) {
  double logKow = 0;
  if (!Analyte(e, "Log Kow", Range::Any, logKow))
    return false;
  bool read = false;
  // The flag is not examined, because an unreadable content arrives as 0 and is caught by the test
  // below, which also protects the division.
  const double foc = SoilOrganicCarbonContent(e.db, read);
  if (!(foc > 0)) {
    e.Note("The soil organic carbon content (" + Number(foc) +
           ") must be greater than 0 for the earthworm uptake of " + e.analyte + ".");
    return false;
  }
  // With Log Kow 4 and foc 0.01 this is 10^3.4 / (10^3.93228 × 0.01) = 2512 / 85.6, about 29.4.
  // Halving the organic carbon doubles the uptake. Very large exponents can give infinity over
  // infinity, hence the finite check.
  factor = std::pow(10.0, logKow - 0.6) / (std::pow(10.0, 0.983 * logKow + 0.00028) * foc);
  return std::isfinite(factor);
}

bool FoliageConcentration(Exposure &e, const Values &c, Values &tissue) {
  return PlantOrWormConcentration(e, "Foliage", PlantKowBAF, c, tissue);
}

bool SeedConcentration(Exposure &e, const Values &c, Values &tissue) {
  return PlantOrWormConcentration(e, "Seed", PlantKowBAF, c, tissue);
}

bool EarthwormConcentration(Exposure &e, const Values &c, Values &tissue) {
  return PlantOrWormConcentration(e, "Earthworm", EarthwormKowBAF, c, tissue);
}

// The diet of the small mammals that the receptor eats. It passes on the same array it was given,
// which lets the tissues already computed for the receptor's own food be reused.
bool PreyDietConcentration(Exposure &e, const Values &c, Values &diet) {
  const size_t n = c.size();
  double pFol = 0, pSeed = 0, pSoil = 0, pWorm = 0;
  Values tFol, tSeed, tWorm;
  bool ok = Share(e, "Prey Foliage Fraction", FoliageConcentration, c, pFol, tFol);
  ok = Share(e, "Prey Seed Fraction", SeedConcentration, c, pSeed, tSeed) && ok;
  ok = Species(e, "Prey Soil Fraction", Range::NonNegative, pSoil) && ok;
  ok = Share(e, "Prey Earthworm Fraction", EarthwormConcentration, c, pWorm, tWorm) && ok;
  diet.assign(n, 0);
  if (!ok)
    return false;
  for (size_t i = 0; i < n; ++i)
    diet[i] = pSeed * tSeed[i] + pFol * tFol[i] + pSoil * c[i] + pWorm * tWorm[i];
  return true;
}

bool MammalConcentration(Exposure &e, const Values &c, Values &tissue) {
  const size_t n = c.size();
  long code = 0;
  const bool ok = Code(e, "Mammal_Model", code);
  // Zeros are set before the code is acted on, so the early returns below leave a full-length
  // result.
  Fill(tissue, n, 0);
  // Codes 0 and 1 work from the soil concentration, by factor and by regression; 2 and 3 do the
  // same from the prey diet, which needs the "Prey" fractions of the species as well. Other codes
  // leave the zeros.
  switch (code) {
  case 0: {
    double baf = 0;
    if (!Analyte(e, "Soil_Mamm_BAF", Range::NonNegative, baf))
      return false;
    tissue = Scaled(c, baf);
    return ok;
  }
  case 1:
    return TissueRegression(e, "Soil_Mamm", c, tissue) && ok;
  case 2: {
    double baf = 0;
    Values diet;
    if (!Analyte(e, "Diet_Mamm_BAF", Range::NonNegative, baf) || !PreyDietConcentration(e, c, diet))
      return false;
    tissue = Scaled(diet, baf);
    return ok;
  }
  case 3: {
    Values diet;
    if (!PreyDietConcentration(e, c, diet))
      return false;
    return TissueRegression(e, "Diet_Mamm", diet, tissue) && ok;
  }
  default:
    return ok;
  }
}

bool AirConcentration(Exposure &e, const Values &c, Values &air) {
  const size_t n = c.size();
  Fill(air, n, 0);
  long volatility = 0;
  if (!Code(e, "Volatile?", volatility))
    return false;
  // 0 non-volatile (particulates only); 1, or -1 as a Yes/No field stores it, volatile.
  if (volatility != 0 && volatility != 1 && volatility != -1) {
    e.Note("\"Volatile?\" of " + e.analyte + " in " + e.analyteTable + " is " + std::to_string(volatility) +
           "; it must be 0 (non-volatile) or 1 (volatile).");
    return false;
  }
  double vf = 0, pef = 0;
  bool refusedVF = false, refusedPEF = false;
  // The result is ignored on purpose of the flow below: a missing factor just stays 0, and only a
  // refused one counts. Both factors are read before either is judged, so both can leave a note.
  Analyte(e, "VF", Range::NonNegative, vf, &refusedVF);
  if (!Analyte(e, "PEF", Range::NonNegative, pef, &refusedPEF))
    return !refusedVF && !refusedPEF; // a missing PEF leaves no air concentration
  if (refusedVF)
    return false;
  if (volatility == 0) {
    if (!(pef > 0)) {
      e.Note("The particulate emission factor of " + e.analyte +
             " is 0; the air concentration of a "
             "non-volatile analyte needs one greater than 0.");
      return false;
    }
    // A non-volatile analyte has no vapour part, even if a volatilization factor is stored for it.
    vf = 0;
  }
  // Reached with both at 0 only by a volatile analyte; the air stays at zero and the operation
  // still succeeds, with a notice.
  if (!(vf > 0) && !(pef > 0)) {
    e.Note("Volatilization factor and particulate emission factor are not present to calculate air "
           "concentration for " +
           e.analyte);
    return true;
  }
  for (size_t i = 0; i < n; ++i)
    air[i] = (pef > 0 ? c[i] / pef : 0.0) + (vf > 0 ? c[i] / vf : 0.0);
  return true;
}

// Keeps the tissues of the soil concentrations for the length of one food dose.
class KeptTissues {
public:
  KeptTissues(Exposure &e, const Values &c) : mE(e) {
    e.tissues.clear();
    e.tissuesOf = &c;
  }
  // Clearing in the destructor covers every way out, exceptions included. Without it tissuesOf
  // would keep the address of an array that may be gone, and a later array at that address would
  // be given stale tissues.
  ~KeptTissues() {
    mE.tissues.clear();
    mE.tissuesOf = nullptr;
  }
  // A copy would clear the shared store when it is destroyed, in the middle of the dose.
  KeptTissues(const KeptTissues &) = delete;
  KeptTissues &operator=(const KeptTissues &) = delete;

private:
  Exposure &mE;
};

bool FoodIngestionDose(Exposure &e, const Values &c, Values &dose) {
  // Must be a named local declared before the first Share call; a temporary would end at once and
  // nothing would be kept.
  const KeptTissues kept(e, c);
  const size_t n = c.size();
  double fir = 0, fFol = 0, fSeed = 0, fMam = 0, fWorm = 0, bw = 0, auf = 0;
  Values tFol, tSeed, tMam, tWorm;
  bool ok = Species(e, "Food Ingestion Rate (kg dw/kg BW day)", Range::Positive, fir);
  ok = Share(e, "Foliage Fraction", FoliageConcentration, c, fFol, tFol) && ok;
  ok = Share(e, "Seed Fraction", SeedConcentration, c, fSeed, tSeed) && ok;
  ok = Share(e, "Mammal Fraction", MammalConcentration, c, fMam, tMam) && ok;
  ok = Share(e, "Earthworm Fraction", EarthwormConcentration, c, fWorm, tWorm) && ok;
  // The body weight is required but does not enter the formula, as the ingestion rate is already
  // per kg of body weight.
  ok = Species(e, "Body Weight (kg)", Range::Positive, bw) && ok;
  ok = Species(e, "Area Usage Factor", Range::NonNegative, auf) && ok;
  dose.assign(n, 0);
  if (ok)
    for (size_t i = 0; i < n; ++i)
      dose[i] = (fSeed * tSeed[i] + fFol * tFol[i] + fMam * tMam[i] + fWorm * tWorm[i]) * (auf * fir);
  return Finish(e, ok, "food ingestion dose", dose, n);
}

bool SoilIngestionDose(Exposure &e, const Values &c, Values &dose) {
  const size_t n = c.size();
  double fSoil = 0, fir = 0, bw = 0, auf = 0;
  bool ok = Species(e, "Soil Fraction", Range::NonNegative, fSoil);
  ok = Species(e, "Food Ingestion Rate (kg dw/kg BW day)", Range::Positive, fir) && ok;
  ok = Species(e, "Body Weight (kg)", Range::Positive, bw) && ok;
  ok = Species(e, "Area Usage Factor", Range::NonNegative, auf) && ok;
  dose.assign(n, 0);
  if (ok)
    for (size_t i = 0; i < n; ++i)
      dose[i] = auf * c[i] * fir * fSoil;
  return Finish(e, ok, "soil ingestion dose", dose, n);
}

bool DermalContactDose(Exposure &e, const Values &c, Values &dose) {
  const size_t n = c.size();
  double sa = 0, af = 0, absf = 0, bw = 0, auf = 0;
  bool ok = Species(e, "Surface Area (cm2)", Range::NonNegative, sa);
  ok = Species(e, "Adherence Factor", Range::NonNegative, af) && ok;
  ok = Analyte(e, "Dermal_ABSF", Range::NonNegative, absf) && ok;
  ok = Species(e, "Body Weight (kg)", Range::Positive, bw) && ok;
  ok = Species(e, "Area Usage Factor", Range::NonNegative, auf) && ok;
  dose.assign(n, 0);
  if (ok)
    for (size_t i = 0; i < n; ++i)
      dose[i] = auf * c[i] * sa * af * absf / bw;
  return Finish(e, ok, "dermal contact dose", dose, n);
}

bool InhalationDose(Exposure &e, const Values &c, Values &dose) {
  const size_t n = c.size();
  double ir = 0, bw = 0, auf = 0;
  Values air;
  bool ok = Species(e, "Inhalation Rate (m3/d)", Range::Positive, ir);
  // The air model is run even if the inhalation rate failed, so its notes are gathered as well; an
  // air concentration of zeros that counts as a success yields a dose of 0.
  ok = AirConcentration(e, c, air) && ok;
  ok = Species(e, "Body Weight (kg)", Range::Positive, bw) && ok;
  ok = Species(e, "Area Usage Factor", Range::NonNegative, auf) && ok;
  dose.assign(n, 0);
  if (ok)
    for (size_t i = 0; i < n; ++i)
      dose[i] = auf * ir * air[i] / bw;
  return Finish(e, ok, "inhalation dose", dose, n);
}

bool PathwayDose(Pathway pathway, Exposure &e, const Values &c, Values &dose) {
  switch (pathway) {
  case Pathway::Food:
    return FoodIngestionDose(e, c, dose);
  case Pathway::Soil:
    return SoilIngestionDose(e, c, dose);
  case Pathway::Dermal:
    return DermalContactDose(e, c, dose);
  case Pathway::Inhalation:
    return InhalationDose(e, c, dose);
  }
  // Reached only by a number cast to Pathway that is none of the four; the dose is then left as
  // given.
  return false;
}

bool RatiosToReference(double trv, const Values &doses, Values &ratios, std::vector<std::string> &notes) {
  // Checked before the ratios are touched, so a bad reference value leaves the caller's array
  // intact.
  if (!(trv > 0) || !std::isfinite(trv))
    return false;
  ratios.assign(doses.size(), 0);
  bool negative = false;
  for (size_t i = 0; i < doses.size(); ++i) {
    // With a reference value of 2, doses of 6, 0 and -3 give ratios 3, 0 and 0, and the last one
    // triggers the notice.
    if (doses[i] > 0)
      ratios[i] = doses[i] / trv;
    negative = negative || doses[i] < 0;
  }
  const std::string text = "Negative concentration detected.  Ratio will be assigned a value of 0.";
  if (negative && std::find(notes.begin(), notes.end(), text) == notes.end())
    notes.push_back(text);
  return true;
}

bool PathwayRiskRatio(Pathway pathway, Exposure &e, const Values &c, double trv, Values &ratios) {
  // The dose goes into a local array, so the zeros of a failed dose do not reach `ratios`.
  Values dose;
  if (!PathwayDose(pathway, e, c, dose))
    return false;
  return RatiosToReference(trv, dose, ratios, e.notes);
}

bool ExternalRadiationDose(Exposure &e, const std::string &receptor, double c, double &dose,
                           std::string *missingFactor) {
  double dcf = 0;
  // The factor is read before the receptor is looked at, so a missing one fails the call for any
  // receptor.
  if (!RadiationFactor(e, "External DCF", dcf, missingFactor))
    return false;
  if (receptor == kTerrestrialPlant || receptor == kTerrestrialAnimal)
    dose = dcf * c / kDaysPerYear;
  return true;
}

bool InternalRadiationDose(Exposure &e, const std::string &receptor, double c, double &dose,
                           std::string *missingFactor) {
  long progeny = 0;
  bool noted = false;
  const bool read = Code(e, "Progeny?", progeny, &noted);
  if (!read || (progeny != 1 && progeny != 2)) {
    // An empty code is no code 0; a text was told as such already.
    if (!noted)
      e.Note("\"Progeny?\" of " + e.analyte + " in " + e.analyteTable + " is " +
             (read ? std::to_string(progeny) : std::string("empty")) +
             "; it must be 1 (with progeny) or 2 (without).");
    return false;
  }
  double dcf = 0;
  // Code 1 takes the factor that includes the decay products, code 2 the one without; only the
  // chosen field has to be filled.
  if (!RadiationFactor(e, progeny == 1 ? "Internal DCF (+progeny)" : "Internal DCF", dcf, missingFactor))
    return false;
  const std::string uptake = receptor == kTerrestrialPlant    ? "BAF Terrestrial Plants"
                             : receptor == kTerrestrialAnimal ? "LP Terrestrial Animals"
                                                              : std::string();
  // Another receptor has no uptake field: the call succeeds without writing `dose`, so the caller
  // must have set it beforehand.
  if (uptake.empty())
    return true;
  double factor = 0;
  if (!RadiationFactor(e, uptake, factor, missingFactor))
    return false;
  // An uptake factor of 0.5, a concentration of 10 and a conversion factor of 73.05 give 365.25
  // per year, which is a dose of 1 per day.
  dose = factor * c * dcf / kDaysPerYear;
  return true;
}

bool TablesPresent(Exposure &e) {
  // The species table is tested first and the loop stops at the first one missing, so one call
  // leaves at most one note.
  for (const std::string *table : {&e.speciesTable, &e.analyteTable})
    if (!e.db.TableDefs().Find(*table)) {
      e.Note("The table \"" + *table +
             "\" is not in the project.  The ecological risk assessment may need to be "
             "set up (again if necessary).");
      return false;
    }
  return true;
}

std::vector<std::string> TerrestrialReceptorList(dao::Database &db, bool &ok) {
  ok = false;
  return modDatabaseRoutines::ListFieldValues(db, ecotables::kHierarchies, kReceptorsField, ok);
}

} // namespace modEcoRiskRoutines
