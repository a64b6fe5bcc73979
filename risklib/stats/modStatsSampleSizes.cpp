/*
 * Finds sample sizes for the rank sum and sign tests in two ways: by a formula from normal
 * quantiles and a probability, or by a lookup in database tables. The formula functions first turn
 * alpha, beta and, where given, the ratio into constants by exact match, then check ranges, and
 * only then compute. A refused input is reported through plova::Inform and a false return, so
 * callers must test the result before using the output arguments. Formula sizes are left
 * unrounded.
 */
#include "risklib/stats/modStats.h"

#include <array>
#include <utility>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace modStats {

namespace {

// The upper-tail normal quantiles the estimates use, for alpha and beta alike.
std::optional<double> ZValue(double probability) {
  // Rates match by exact double comparison, so only these five values are accepted. The set
  // differs from that of TableRateSuffix: 0.2 is found here but not there, and 0.25 the other way
  // round.
  static const std::pair<double, double> table[] = {
      {0.01, 2.3268}, {0.025, 1.9604}, {0.05, 1.6452}, {0.1, 1.2817}, {0.2, 0.8415}};
  for (const auto &[p, z] : table)
    if (probability == p)
      return z;
  return std::nullopt;
}

// Pr of the rank sum test and Sign p of the sign test by the ratio of shift to standard
// deviation. Pr at 5 holds the value of 6, as the published table does.
struct ProbabilityRow {
  double ratio, pr;
  // Empty where the ratio has no sign test value, as at 6; the sign estimate refuses such a row
  // while the rank sum estimate still uses its pr.
  std::optional<double> signP;
};
const ProbabilityRow kProbabilities[] = {
    {0.1, 0.528186, 0.53983}, {0.2, 0.556231, 0.57926},   {0.3, 0.583998, 0.61791}, {0.4, 0.611351, 0.65542},
    {0.5, 0.638163, 0.69146}, {0.6, 0.664313, 0.72575},   {0.7, 0.689691, 0.75804}, {0.8, 0.714196, 0.78815},
    {0.9, 0.737741, 0.81594}, {1.0, 0.76025, 0.84135},    {1.1, 0.781662, 0.86433}, {1.2, 0.801928, 0.88493},
    {1.3, 0.821015, 0.9032},  {1.4, 0.838901, 0.91924},   {1.5, 0.855578, 0.93319}, {1.6, 0.87105, 0.9452},
    {1.7, 0.885334, 0.95544}, {1.8, 0.898454, 0.96407},   {1.9, 0.910445, 0.97128}, {2.0, 0.92135, 0.97725},
    {2.1, 0.931218, 0.98214}, {2.2, 0.940103, 0.9861},    {2.3, 0.948062, 0.98928}, {2.4, 0.955157, 0.9918},
    {2.5, 0.96145, 0.99379},  {2.6, 0.967004, 0.99534},   {2.7, 0.971881, 0.99653}, {2.8, 0.976143, 0.99745},
    {2.9, 0.979848, 0.99813}, {3.0, 0.983053, 0.99865},   {3.1, 0.985811, 0.99903}, {3.2, 0.988174, 0.99931},
    {3.3, 0.990188, 0.99952}, {3.4, 0.991895, 0.99966},   {3.5, 0.993336, 0.99977}, {4, 0.997661, 0.99997},
    {5, 0.999989, 1},         {6, 0.999989, std::nullopt}};

// There is no interpolation: 3.5 finds its row, 3.6 gives null. The pointer refers to the static
// table, so nobody frees it.
const ProbabilityRow *ProbabilityOf(double ratio) {
  for (const ProbabilityRow &row : kProbabilities)
    if (row.ratio == ratio)
      return &row;
  return nullptr;
}

// Both rates are checked, so the analyst hears of both bad values at once.
bool ZValues(double alpha, double beta, double &zAlpha, double &zBeta) {
  const std::optional<double> a = ZValue(alpha), b = ZValue(beta);
  if (!a)
    plova::Inform("Alpha value is invalid.");
  if (!b)
    plova::Inform("Beta value is invalid.");
  // The outputs are written even on failure, with 0 for a bad rate, so they mean something only
  // when the result is true.
  zAlpha = a.value_or(0);
  zBeta = b.value_or(0);
  return a && b;
}

bool ProbabilityInside(double probability) {
  // Both ends are excluded. At 0.5 the size formulas would divide by zero, since they use the
  // squared distance from 0.5.
  if (probability > 0.5 && probability < 1)
    return true;
  plova::Inform("Estimated probability must be between 0.5 and 1.");
  return false;
}

bool ProportionInside(double proportion) {
  if (proportion > 0 && proportion < 1)
    return true;
  plova::Inform("Proportion in survey unit must be between 0 and 1.");
  return false;
}

// The checks both rank sum estimates make, each refusal with its message.
bool RankSumInputs(double alpha, double beta, double proportion, double &zAlpha, double &zBeta) {
  // Evaluated first and kept, so that a bad proportion does not stop the rates from being checked
  // and reported too.
  const bool proportionOk = ProportionInside(proportion);
  return ZValues(alpha, beta, zAlpha, zBeta) && proportionOk;
}

void WRSSizes(double zAlpha, double zBeta, double pr, double c, double &total, double &surveyUnit,
              double &referenceArea) {
  // With alpha and beta 0.05, pr 0.76025 and c 0.5, this is 3.2904 squared over 0.2032, about
  // 53.28, split into two halves of 26.64. The caller must have kept pr away from 0.5 and c
  // strictly between 0 and 1.
  total = (zAlpha + zBeta) * (zAlpha + zBeta) / ((pr - 0.5) * (pr - 0.5) * 12 * c * (1 - c));
  surveyUnit = total * c;
  referenceArea = (1 - c) * total;
}

double SignSize(double zAlpha, double zBeta, double signP) {
  // With alpha and beta 0.05 and signP 0.84135 this gives about 23.23.
  return (zAlpha + zBeta) * (zAlpha + zBeta) / (4 * (signP - 0.5) * (signP - 0.5));
}

double TableCell(dao::Database &database, const std::string &tableKind, double alpha, double beta,
                 double ratio, bool &ok) {
  // Alpha picks the table and beta the column: 0.05 and 0.025 read column "beta025" of "Statistics
  // Sign Test Alpha 05". These names must stay in step with StatisticalTableNames.
  const std::string table = std::string("Statistics ") + tableKind + " Alpha " + TableRateSuffix(alpha);
  const std::string column = std::string("beta") + TableRateSuffix(beta);
  return static_cast<double>(modDatabaseRoutines::LookupEcoLongValue(database, table, "ratio_delta_sd",
                                                                     vbrt::GeneralNumber(ratio), column, ok));
}

} // namespace

// The suffix is the digits after the decimal point, and rates are matched exactly.
const char *TableRateSuffix(double rate) {
  static const std::pair<double, const char *> suffixes[] = {
      {0.01, "01"}, {0.025, "025"}, {0.05, "05"}, {0.1, "1"}, {0.25, "25"}};
  for (const auto &[value, suffix] : suffixes)
    if (rate == value)
      return suffix;
  return "";
}

bool NearestTableRatio(double ratio, double &tableRatio) {
  if (ratio < 0) {
    plova::Inform("Error.  Delta to Standard Deviation ratio less than zero.");
    return false;
  }
  // Bounds are exclusive and must ascend, because the first match wins: 0.14 gives 0.1, 0.15 gives
  // 0.2, and 2.75 or more keeps 3.0. The rows are written as the same literals as in
  // kProbabilities, so a result also matches there exactly.
  static const std::pair<double, double> ladder[] = {
      {0.15, 0.1}, {0.25, 0.2}, {0.35, 0.3}, {0.45, 0.4}, {0.55, 0.5}, {0.65, 0.6}, {0.75, 0.7},
      {0.85, 0.8}, {0.95, 0.9}, {1.05, 1.0}, {1.15, 1.1}, {1.25, 1.2}, {1.35, 1.3}, {1.45, 1.4},
      {1.55, 1.5}, {1.65, 1.6}, {1.75, 1.7}, {1.85, 1.8}, {1.95, 1.9}, {2.25, 2.0}, {2.75, 2.5}};
  tableRatio = 3.0;
  for (const auto &[bound, row] : ladder)
    if (ratio < bound) {
      tableRatio = row;
      break;
    }
  return true;
}

bool SignTestSampleSizeFromTable(dao::Database &database, double alpha, double beta, double tableRatio,
                                 double &sampleSize) {
  bool ok = false;
  sampleSize = TableCell(database, "Sign Test", alpha, beta, tableRatio, ok);
  return ok;
}

bool WRSTestSampleSizeFromTable(dao::Database &database, double alpha, double beta, double ratio,
                                double &total, double &surveyUnit, double &referenceArea) {
  bool ok = false;
  const double each = TableCell(database, "WRS Test", alpha, beta, ratio, ok);
  // The table holds the size of one group, so the total is twice the cell. The outputs are set
  // even when the lookup fails.
  total = 2 * each;
  surveyUnit = each;
  referenceArea = each;
  return ok;
}

bool WRSTestSampleSizeEstimateFromDeltaSD(double alpha, double beta, double ratio, double proportion,
                                          double &total, double &surveyUnit, double &referenceArea) {
  // A proportion of 0 or 1 would divide by zero: refused as the probability form does.
  double zAlpha = 0, zBeta = 0;
  const bool inputsOk = RankSumInputs(alpha, beta, proportion, zAlpha, zBeta);
  // Looked up before any return, so that a bad ratio is reported along with bad rates or a bad
  // proportion.
  const ProbabilityRow *row = ProbabilityOf(ratio);
  if (!row)
    plova::Inform("Invalid Delta-StandardDeviation Ratio");
  if (!inputsOk || !row)
    return false;
  WRSSizes(zAlpha, zBeta, row->pr, proportion, total, surveyUnit, referenceArea);
  return true;
}

bool WRSTestSampleSizeEstimateFromProbability(double alpha, double beta, double pr, double proportion,
                                              double &total, double &surveyUnit, double &referenceArea) {
  double zAlpha = 0, zBeta = 0;
  // Here pr is checked only once the other inputs have passed.
  if (!RankSumInputs(alpha, beta, proportion, zAlpha, zBeta) || !ProbabilityInside(pr))
    return false;
  WRSSizes(zAlpha, zBeta, pr, proportion, total, surveyUnit, referenceArea);
  return true;
}

bool SignTestSampleSizeEstimateFromDeltaSD(double alpha, double beta, double ratio, double &sampleSize) {
  double zAlpha = 0, zBeta = 0;
  const bool zOk = ZValues(alpha, beta, zAlpha, zBeta);
  const ProbabilityRow *row = ProbabilityOf(ratio);
  if (!row || !row->signP)
    plova::Inform("Invalid Delta-StandardDeviation Ratio");
  // The row for ratio 5 has a sign probability of 1, which ProbabilityInside refuses, so the
  // largest usable ratio is 4.
  if (!zOk || !row || !row->signP || !ProbabilityInside(*row->signP))
    return false;
  sampleSize = SignSize(zAlpha, zBeta, *row->signP);
  return true;
}

bool SignTestSampleSizeEstimateFromProbability(double alpha, double beta, double signP, double &sampleSize) {
  double zAlpha = 0, zBeta = 0;
  if (!ZValues(alpha, beta, zAlpha, zBeta) || !ProbabilityInside(signP))
    return false;
  sampleSize = SignSize(zAlpha, zBeta, signP);
  return true;
}

} // namespace modStats
