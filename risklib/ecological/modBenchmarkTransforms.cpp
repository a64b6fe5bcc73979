/*
 * Adjusts ecological benchmarks in place to site conditions and moves those conditions between a
 * parameter table and plain variables. The surface water path filters the analyte, checks that the
 * factor table opens, then applies the dissolved step and the hardness step in that order, or the
 * pH equation alone for pentachlorophenol. The sediment path scales by organic carbon where the
 * analyte's row is flagged. Factors and flags come through ConversionLookups, whose maps keep
 * successful reads, while the overloads taking a database build a short-lived one for a single
 * call.
 */
#include "risklib/ecological/modBenchmarkTransforms.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"

namespace modBenchmarkTransforms {

namespace {

// Site conditions are stored as rows, one per parameter: the first name is the key column, the
// second the value column, and the rest are row keys that must match the table's text.
const std::string kParameter = "Parameter";
const std::string kValue = "Value";
const std::string kWaterType = "Water Type";
const std::string kHardness = "Hardness";
const std::string kPH = "pH";
const std::string kSedimentCarbon = "Sediment Organic Carbon content";
const std::string kSoilCarbon = "Soil Organic Carbon content";

// Analyte and source names are compared as whole strings, so the blank after the hyphen in the
// source names counts.
const std::string kPentachlorophenol = "Pentachlorophenol";
const std::string kNawqcAcute = "NAWQC- Acute", kNawqcChronic = "NAWQC- Chronic";
const std::string kR4Acute = "Tolvan R4- Acute", kR4Chronic = "Tolvan R4- Chronic";

bool IsOneOf(const std::string &text, const std::vector<std::string> &list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool IsAdjustedAnalyte(const std::string &analyte) {
  static const std::vector<std::string> adjusted{"Cadmium", "Chromium III", "Chromium VI", "Copper",
                                                 "Lead",    "Mercury",      "Nickel",      "Silver",
                                                 "Zinc",    kPentachlorophenol};
  return IsOneOf(analyte, adjusted);
}

bool IsAcute(const std::string &source) {
  return source == kNawqcAcute || source == kR4Acute;
}

bool IsChronic(const std::string &source) {
  return source == kNawqcChronic || source == kR4Chronic;
}

// ln of the hardness; a hardness that has no logarithm is the runtime's argument error.
double LogOf(double hardness) {
  if (!(hardness > 0))
    throw vbrt::RtError(5, "Invalid procedure call or argument");
  return std::log(hardness);
}

// The success flag is dropped here, so a caller cannot tell an unreadable parameter from a stored
// 0.
double Parameter(dao::Database &database, const std::string &key) {
  bool ok = false;
  return modDatabaseRoutines::LookupEcoValue(database, ecotables::kPhysicalParameters, kParameter, key, kValue,
                                             ok);
}

} // namespace

// An unreadable hardness arrives as 0, which LogOf refuses, so the error appears later and only
// for an analyte whose row asks for a hardness equation.
void GetSWPhysicalParameters(dao::Database &database, long &waterType, double &hardness, double &pH) {
  bool ok = false;
  waterType = modDatabaseRoutines::LookupEcoLongValue(database, ecotables::kPhysicalParameters, kParameter,
                                                      kWaterType, kValue, ok);
  hardness = Parameter(database, kHardness);
  pH = Parameter(database, kPH);
}

void GetSoilOrganicCarbon(dao::Database &database, double &fraction) {
  fraction = Parameter(database, kSoilCarbon);
}

void GetSedimentOrganicCarbon(dao::Database &database, double &fraction) {
  fraction = Parameter(database, kSedimentCarbon);
}

// Each value goes to its own row, in the order water type, hardness, pH; an error raised by one
// store keeps the later ones from running.
void SaveSWPhysicalParameters(dao::Recordset &records, long waterType, double hardness, double pH) {
  modDatabaseRoutines::StoreLongValue(waterType, records, kParameter, kWaterType, kValue);
  modDatabaseRoutines::StoreDoubleValue(hardness, records, kParameter, kHardness, kValue);
  modDatabaseRoutines::StoreDoubleValue(pH, records, kParameter, kPH, kValue);
}

void SaveSoilOrganicCarbon(dao::Recordset &records, double fraction) {
  modDatabaseRoutines::StoreDoubleValue(fraction, records, kParameter, kSoilCarbon, kValue);
}

void SaveSedimentOrganicCarbon(dao::Recordset &records, double fraction) {
  modDatabaseRoutines::StoreDoubleValue(fraction, records, kParameter, kSedimentCarbon, kValue);
}

double ConversionLookups::Number(const std::string &table, const std::string &analyte, const std::string &field) {
  // The line break keeps table and field apart in the joined key, so that "AB" with "C" and "A"
  // with "BC" remain two entries.
  const auto key = std::make_pair(table + "\n" + field, analyte);
  if (const auto found = mNumbers.find(key); found != mNumbers.end())
    return found->second;
  bool ok = false;
  const double value =
      modDatabaseRoutines::LookupEcoValue(mDatabase, table, ecotables::kNameField, analyte, field, ok);
  // Only a successful read is kept; storing a failed one would turn its fallback value into a
  // lasting answer for this analyte.
  if (ok)
    mNumbers.emplace(key, value);
  return value;
}

bool ConversionLookups::Flag(const std::string &table, const std::string &analyte, const std::string &field) {
  const auto key = std::make_pair(table + "\n" + field, analyte);
  if (const auto found = mFlags.find(key); found != mFlags.end())
    return found->second;
  bool ok = false;
  const bool value =
      modDatabaseRoutines::LookupEcoBooleanValue(mDatabase, table, ecotables::kNameField, analyte, field, ok);
  if (ok)
    mFlags.emplace(key, value);
  return value;
}

// Opens the table just to learn whether it can be opened and closes it at once; no row is read.
bool ConversionLookups::Opens(const std::string &table) {
  // Only tables that opened are entered in the map, so the presence of the key is the whole
  // answer.
  if (mOpens.count(table))
    return true;
  bool opened = false;
  if (const auto records = modDatabaseRoutines::OpenRecordsetWithMessage(table, mDatabase, opened))
    records->Close();
  if (opened)
    mOpens.emplace(table, true);
  return opened;
}

void SDOrganicCarbonNormalization(ConversionLookups &lookups, const std::string &analyte,
                                  const std::string &source, double foc, double &benchmark) {
  if (!lookups.Flag(ecotables::kSDBenchmarks, analyte, "Organics"))
    return;
  // These two sources are multiplied by the carbon fraction itself, the others by its ratio to a 1
  // % reference. With foc 0.02 a benchmark of 5 becomes 5 × 0.02 = 0.1 for the former and 5 × 0.02
  // / 0.01 = 10 for the latter.
  if (source == "Washington NEL" || source == "Washington MAEL")
    benchmark *= foc;
  else
    benchmark *= foc / 0.01;
}

void SDOrganicCarbonNormalization(dao::Database &database, const std::string &analyte, const std::string &source,
                                  double foc, double &benchmark) {
  // This object lives for one call, so nothing read here is reused by the next; a loop over many
  // analytes should hold its own lookups and call the other overload.
  ConversionLookups lookups(database);
  SDOrganicCarbonNormalization(lookups, analyte, source, foc, benchmark);
}

void SWDissolvedConversion(ConversionLookups &lookups, const std::string &analyte, const std::string &source,
                           double hardness, double &conversionFactor, double &benchmark) {
  // A source outside the four leaves the benchmark alone but still resets the factor to 1.
  if (!IsAcute(source) && !IsChronic(source)) {
    conversionFactor = 1.0;
    return;
  }
  const std::string kind = IsAcute(source) ? "Acute" : "Chronic";
  const std::string &table = ecotables::kSWConversionFactors;
  // With b = 1.1, m = 0.04 and a hardness of 100, the factor is 1.1 - 0.04 × 4.605 = 0.916. The
  // hardness is not looked at for a fixed factor, so a value of 0 does no harm there.
  if (lookups.Flag(table, analyte, "CF Hardness Dependent"))
    conversionFactor = lookups.Number(table, analyte, kind + " CF b") -
                       lookups.Number(table, analyte, kind + " CF m") * LogOf(hardness);
  else
    conversionFactor = lookups.Number(table, analyte, kind + " CF");
  // The product replaces the benchmark, so a second call on the same variable would apply the
  // factor twice.
  benchmark *= conversionFactor;
}

void SWHardnessConversion(ConversionLookups &lookups, const std::string &analyte, const std::string &source,
                          double hardness, double conversionFactor, double &benchmark) {
  if (!IsAcute(source) && !IsChronic(source))
    return;
  // Builds the column prefix from the source: "NAWQC- Acute" gives "NAWQC Acute Hardness " and
  // "Tolvan R4- Chronic" gives "TolvanR4 Chronic Hardness ", to which "b" or "m" is added. The
  // rfind call with position 0 tests for a prefix.
  const std::string pair = (source.rfind("NAWQC", 0) == 0 ? std::string("NAWQC ") : std::string("TolvanR4 ")) +
                           (IsAcute(source) ? "Acute" : "Chronic") + " Hardness ";
  const std::string &table = ecotables::kSWConversionFactors;
  if (!lookups.Flag(table, analyte, "Benchmark Hardness Dependent"))
    return;
  const double b = lookups.Number(table, analyte, pair + "b");
  const double m = lookups.Number(table, analyte, pair + "m");
  // The equation replaces the benchmark, including any product left by SWDissolvedConversion, so
  // the factor has to be multiplied in again here. With m = 1, b = 0, hardness 100 and factor 0.9
  // the result is 100 × 0.001 × 0.9 = 0.09.
  benchmark = std::exp(m * LogOf(hardness) + b) * 0.001 * conversionFactor;
}

void PentachlorophenolPHConversion(const std::string &analyte, const std::string &source, double pH,
                                   double &benchmark) {
  if (analyte != kPentachlorophenol)
    return;
  double k = 0;
  if (source == kNawqcAcute)
    k = 4.869;
  else if (source == kNawqcChronic)
    k = 5.134;
  else if (source == kR4Acute)
    k = 4.83;
  else if (source == kR4Chronic)
    k = 5.29;
  else
    return;
  // The incoming benchmark is discarded, not scaled. At pH 7.8 with the first constant: exp(7.839
  // - 4.869) × 0.001 = 19.5 × 0.001, about 0.0195.
  benchmark = std::exp(1.005 * pH - k) * 0.001;
}

void SWBenchmarkTransform(ConversionLookups &lookups, const std::string &analyte, const std::string &source,
                          long waterType, double hardness, double &conversionFactor, double pH,
                          double &benchmark) {
  if (!IsAdjustedAnalyte(analyte))
    return;
  // Both early returns come before the factor is set, so the caller's conversionFactor and
  // benchmark survive unchanged.
  if (!lookups.Opens(ecotables::kSWConversionFactors))
    return;
  const bool pentachlorophenol = analyte == kPentachlorophenol;
  conversionFactor = 1.0;
  // Water type 1 selects the dissolved form; any other value leaves the factor at 1. This step
  // must precede the hardness step, which takes the factor it sets.
  if (waterType == 1 && !pentachlorophenol)
    SWDissolvedConversion(lookups, analyte, source, hardness, conversionFactor, benchmark);
  if (!pentachlorophenol)
    SWHardnessConversion(lookups, analyte, source, hardness, conversionFactor, benchmark);
  else
    PentachlorophenolPHConversion(analyte, source, pH, benchmark);
}

void SWBenchmarkTransform(dao::Database &database, const std::string &analyte, const std::string &source,
                          long waterType, double hardness, double &conversionFactor, double pH,
                          double &benchmark) {
  ConversionLookups lookups(database);
  SWBenchmarkTransform(lookups, analyte, source, waterType, hardness, conversionFactor, pH, benchmark);
}

} // namespace modBenchmarkTransforms
