/*
 * Carries out the statistics calls of the library by turning each caller's arguments into what the
 * windows, modStats and modEllipse3D take. The calls that show data drop the unused element 0 of
 * their arrays, and the tests on one or two series refuse unusable data with a message before a
 * window is created. Sample sizes come by two routes: through a window whose five inputs are
 * handed back only on OK, or straight from modStats with a success flag. A separate path checks
 * the lookup tables of the statistical database and copies them into a project database. The
 * functions shown keep no state between calls; results return through reference parameters.
 */
#include "risklib/stats/StatisticsLibrary.h"

#include <memory>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/stats/StatisticsHistogram.h"
#include "risklib/stats/StatisticsWindows.h"
#include "risklib/stats/modEllipse3D.h"
#include "risklib/stats/modStats.h"

namespace {

using Values = StatisticsWindows::SampleSizeValues;

// The callers' arrays hold their values from element 1 on (element 0 is not used); the
// windows and the statistics take them from element 0.
template <class T> std::vector<T> FromElementOne(const std::vector<T> &oneBased) {
  // The size test comes first because begin() + 1 on an empty vector is undefined. An array of
  // size 0 or 1 holds no values and gives an empty vector; {0, 3.5, 4.1} gives {3.5, 4.1}. The
  // result is a copy, so the caller's array stays as it was.
  return oneBased.size() > 1 ? std::vector<T>(oneBased.begin() + 1, oneBased.end()) : std::vector<T>();
}

// A caller with no values of its own (all five 0) starts the window from the defaults.
Values StartingValues(double alpha, double beta, double criterion, double sd, double lbgr) {
  Values values;
  // The defaults apply only when all five are 0 together. With alpha 0 and sd 0.3, for example,
  // nothing is replaced and the window receives alpha 0 as given.
  if (alpha == 0 && beta == 0 && criterion == 0 && sd == 0 && lbgr == 0) {
    // Taken together the defaults give a ratio of (1.0 - 0.8) / 0.2 = 1, by the formula that
    // ReturnSignTestSampleSizefromTable uses.
    alpha = 0.05;
    beta = 0.05;
    criterion = 1.0;
    sd = 0.2;
    lbgr = 0.8;
  }
  // Only the five numbers are set here. The analyte, the criterion's description, the empty file
  // flag and the analysis type are filled in by the caller of this function before the window
  // opens.
  values.alpha = alpha;
  values.beta = beta;
  values.decisionCriterion = criterion;
  values.standardDeviation = sd;
  values.lbgr = lbgr;
  return values;
}

// Two series that are compared pair by pair: the first must hold data and both the same
// number of values.
bool PairedSeriesUsable(const std::vector<double> &first, const std::vector<double> &second) {
  // This test looks at the first series alone. If only the second is empty, the length test below
  // catches it and the user reads about unequal lengths instead.
  if (first.empty()) {
    plova::Inform("No data to plot.");
    return false;
  }
  // The sizes are compared after element 0 has been dropped, so arrays of 11 and 11 elements count
  // as 10 pairs. Value i of one series belongs to value i of the other, which is why a shorter
  // series can't be accepted.
  if (first.size() != second.size()) {
    plova::Inform("Error data arrays are not of equal length.");
    return false;
  }
  return true;
}

// Two data sets that are pooled: a test of an empty data set has nothing to conclude.
bool BothHoldData(const std::vector<double> &first, const std::vector<double> &second) {
  // The lengths may differ here, unlike in PairedSeriesUsable, since the values are pooled and not
  // matched one to one.
  if (!first.empty() && !second.empty())
    return true;
  plova::Inform("One or both of the arrays contains no data.");
  return false;
}

// The counterpart of StartingValues: it writes the same five numbers back to the caller's
// variables. The descriptive fields of Values are inputs only and are not returned.
void GiveBack(const Values &values, double &alpha, double &beta, double &criterion, double &sd,
              double &lbgr) {
  alpha = values.alpha;
  beta = values.beta;
  criterion = values.decisionCriterion;
  sd = values.standardDeviation;
  lbgr = values.lbgr;
}

// A new project must carry every lookup table: a missing or failed one stops the creation
// here rather than in a later test's lookup.
void CopyStatisticalTable(dao::Database &statistics, dao::Database &project, const std::string &name) {
  // Looking the table up before copying keeps the two failures apart: 3078 tells the caller that
  // the source has no such table, 3043 below that the table exists but its copy failed.
  if (!statistics.TableDefs().Find(name))
    throw vbrt::RtError(3078, "The Microsoft Jet database engine cannot find the input table or query '" +
                                  name + "'.");
  // The copy reports failure by its return value. Turning that into an exception makes the loop in
  // AddStatisticalTablesToAccessDatabase stop at the first table that fails.
  if (!modDatabaseRoutines::CopyTablesBetweenDatabases(statistics, name, project, name))
    throw vbrt::RtError(3043, "The statistical table '" + name + "' could not be copied.");
}

// What the tests read of each lookup table: the quantile tables' r and k per m and n (5 to
// 100) as whole numbers, the sample size tables' numbers per beta and ratio; the critical
// value tables are kept for reference only. A quantile row that is missing gives no verdict
// where it is looked up.
outsidetables::Table StatisticalTable(const std::string &name) {
  using outsidetables::Content;
  // The kind of table is read from its name alone. A name that matches neither pattern below
  // leaves with just the name set, so no field, label or row is asked of that table.
  outsidetables::Table table;
  table.name = name;
  // rfind with position 0 can match only at the start of the name, so this is a prefix test. It
  // runs before the search for " Alpha ", so a name that fits both patterns is described as a
  // quantile table.
  if (name.rfind("Statistics Quantile ", 0) == 0) {
    table.fields.push_back({"m", Content::Whole});
    // Builds the field names n5, n10 and so on up to n100, which is 20 fields beside m. A change
    // of the range or the step changes which columns a statistical database must have.
    for (int n = 5; n <= 100; n += 5)
      table.fields.push_back({"n" + std::to_string(n), Content::Whole});
    table.labelField = "m";
    table.notEmpty = true;
  } else if (name.find(" Alpha ") != std::string::npos) {
    // The ratio may have a fraction and is therefore checked as a number, while the sample sizes
    // in the beta columns must be whole.
    table.fields.push_back({"ratio_delta_sd", Content::Number});
    for (const char *beta : {"beta01", "beta025", "beta05", "beta1", "beta25"})
      table.fields.push_back({beta, Content::Whole});
    table.labelField = "ratio_delta_sd";
    table.notEmpty = true;
  }
  return table;
}

// The lookup tables as the tests read them; a damaged or altered file raises 3043 with the
// refusal's words.
void CheckStatisticalTables(dao::Database &statistics) {
  // The source names the kind of database and the file's own name, which travel with the tables
  // into the check.
  const outsidetables::Source source{outsidedb::Kind::Statistical, statistics.Name()};
  // All descriptions are gathered first, so that one call checks the whole set. The names come
  // from the same list that the copy runs through, so no table is copied without having been
  // listed for the check.
  std::vector<outsidetables::Table> tables;
  for (const std::string &name : modStats::StatisticalTableNames())
    tables.push_back(StatisticalTable(name));
  // Only a refusal is translated to the runtime error that callers expect. Any other exception,
  // such as a database error during the check, passes through unchanged.
  try {
    outsidetables::Check(statistics, source, tables);
  } catch (const outsidetables::Refused &refusal) {
    throw vbrt::RtError(3043, refusal.what());
  }
}

} // namespace

void StatisticsLibrary::AddStatisticalTablesToAccessDatabase(dao::Database &adbStatisticalTablesDatabase,
                                                             dao::Database &adbKOVAFile) {
  // The refresh precedes the check and the copy because both work from the table definitions:
  // CopyStatisticalTable, for one, searches them by name.
  adbStatisticalTablesDatabase.TableDefs().Refresh();
  // The check stands before the transaction, so a refused source ends the call before anything has
  // been written to the project.
  CheckStatisticalTables(adbStatisticalTablesDatabase);
  // The copies share one transaction because the tables are of use to a project only as a full
  // set. An exception from CopyStatisticalTable leaves the loop at once, and the remaining tables
  // are not tried.
  plova::InOneTransaction([&] {
    for (const std::string &name : modStats::StatisticalTableNames())
      CopyStatisticalTable(adbStatisticalTablesDatabase, adbKOVAFile, name);
  });
}

// Values and detect flags are shifted by the same one element, so flag i still belongs to value i
// in the window. A caller without data hands the window empty vectors.
void StatisticsLibrary::ShowHistogram(const std::vector<double> &adDataValues,
                                      const std::vector<long> &alDetectFlags, const std::string &asAnalyte,
                                      const std::string &asFootnoteText,
                                      const std::string &asHTMLReportDirectory,
                                      const std::string &asHTMLReportName) {
  plova::Create<StatisticsHistogram>()->ShowTheForm(FromElementOne(adDataValues),
                                                    FromElementOne(alDetectFlags), asAnalyte, asFootnoteText,
                                                    asHTMLReportDirectory, asHTMLReportName);
}

// The sample points go on exactly as they came, element 0 included, unlike the arrays of the
// methods that use FromElementOne. Both results are written by the simulation directly into the
// caller's variables.
void StatisticsLibrary::Simulate3DEllipses(const std::vector<double> &adXSamplePoints,
                                           const std::vector<double> &adYSamplePoints,
                                           const std::vector<double> &adZSamplePoints, long alNumberOfRuns,
                                           double adEllipseXAxisLength, double adEllipseYAxisLength,
                                           double adEllipseZAxisLength, double adMinX, double adMinY,
                                           double adMinZ, double adMaxX, double adMaxY, double adMaxZ,
                                           double &adProbabilityofHit,
                                           double &adAverageNumberofHitsInTheEllipsoid) {
  modEllipse3D::SimulateEllipsoidHits(adXSamplePoints, adYSamplePoints, adZSamplePoints, alNumberOfRuns,
                                      adEllipseXAxisLength, adEllipseYAxisLength, adEllipseZAxisLength,
                                      adMinX, adMinY, adMinZ, adMaxX, adMaxY, adMaxZ, adProbabilityofHit,
                                      adAverageNumberofHitsInTheEllipsoid);
}

void StatisticsLibrary::ReturnSignTestSampleSizeForm(
    dao::Database &adbDataBase, double &adAlpha, double &adBeta, const std::string &asAnalyte,
    double &adDecisionCriterion, const std::string &asDecisionCriterionDescription,
    double &adStandardDeviation, double &adLBGR, double &, bool abEmptyKOVAFile, long alKOVAAnalysisType,
    long &alSignTestSampleSize, const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName,
    bool &abOK) {
  // The window works on this local copy. That is what lets a cancel leave the caller's five
  // numbers untouched, even where the copy was filled with the defaults: a caller that came with
  // five zeros still has them and starts from the defaults again next time.
  Values values = StartingValues(adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
  values.analyte = asAnalyte;
  values.criterionDescription = asDecisionCriterionDescription;
  values.emptyKOVAFile = abEmptyKOVAFile;
  values.analysisType = alKOVAAnalysisType;
  // The sample size is not part of the local copy: the window gets the caller's own variable, so
  // it isn't covered by the test of abOK below.
  abOK = plova::Create<StatisticsWindows>()->SignTestSampleSize(adbDataBase, values, alSignTestSampleSize,
                                                                {asHTMLReportDirectory, asHTMLReportName});
  // Only OK gives the analyst's values back: a cancelled window changes nothing.
  if (abOK)
    GiveBack(values, adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
}

void StatisticsLibrary::ReturnWRSTestSampleSizeForm(
    dao::Database &adbDataBase, double &adAlpha, double &adBeta, const std::string &asAnalyte,
    double &adDecisionCriterion, const std::string &asDecisionCriterionDescription,
    double &adStandardDeviation, double &adLBGR, bool abEmptyKOVAFile, long alKOVAAnalysisType,
    long &alWRSTestSampleSize, long &alWRSTestSurveySampleSize, long &alWRSTestReferenceSampleSize,
    const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName, bool &abOK) {
  // Same start as for the sign test: five zeros open the window with the defaults, anything else
  // is shown as passed.
  Values values = StartingValues(adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
  values.analyte = asAnalyte;
  values.criterionDescription = asDecisionCriterionDescription;
  values.emptyKOVAFile = abEmptyKOVAFile;
  values.analysisType = alKOVAAnalysisType;
  // Three sizes come back here, the total and its survey and reference parts, each written by the
  // window straight to the caller's variable.
  abOK = plova::Create<StatisticsWindows>()->WRSTestSampleSize(
      adbDataBase, values, alWRSTestSampleSize, alWRSTestSurveySampleSize, alWRSTestReferenceSampleSize,
      {asHTMLReportDirectory, asHTMLReportName});
  // The edited inputs replace the caller's only after OK, so abOK must be set from the window
  // before this test.
  if (abOK)
    GiveBack(values, adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
}

void StatisticsLibrary::ShowSignTest_VersusDecisionCriterion(
    const std::string &asContaminantName, const std::string &asDecisionCriterionDescription,
    const std::vector<double> &adValues, double adDecisionGoal, const std::string &asHTMLReportDirectory,
    const std::string &asHTMLReportName) {
  // Element 0 has to go before the emptiness test: an array that holds nothing but the unused
  // element counts as no data.
  const std::vector<double> values = FromElementOne(adValues);
  if (values.empty()) {
    plova::Tell({"No data to perform the test with.", false, std::string("KOVA 4")});
    return;
  }
  // Against a fixed criterion the test is the paired test with a constant second series.
  const std::vector<double> criterion(values.size(), adDecisionGoal);
  // The constant series is built with the size of the values, so the pairs match without a call to
  // PairedSeriesUsable. The 1 asks for the one-sided test, as in ShowSignTest_OneSided;
  // ShowSignTest_TwoSided passes 2.
  plova::Create<StatisticsWindows>()->SignTest(asContaminantName, asDecisionCriterionDescription, values,
                                               criterion, 1, {asHTMLReportDirectory, asHTMLReportName});
}

void StatisticsLibrary::ShowWilcoxonRankSum(const std::string &asFirstName, const std::string &asSecondName,
                                            const std::vector<double> &adFirstValues,
                                            const std::vector<double> &adSecondValues,
                                            const std::string &asHTMLReportDirectory,
                                            const std::string &asHTMLReportName,
                                            const modStats::NonDetects &nonDetects) {
  // The arrays are shifted before the check so that BothHoldData sees real values only. The
  // non-detect settings are handed to the window unchanged.
  const std::vector<double> first = FromElementOne(adFirstValues), second = FromElementOne(adSecondValues);
  if (!BothHoldData(first, second))
    return;
  plova::Create<StatisticsWindows>()->WilcoxonRankSumTest(asFirstName, asSecondName, first, second,
                                                          {asHTMLReportDirectory, asHTMLReportName}, nonDetects);
}

void StatisticsLibrary::ShowUnivariateStatistics(
    const std::vector<std::string> &asNames, const std::vector<long> &alFirstPositions,
    const std::vector<double> &adEastings, const std::vector<double> &adNorthings,
    const std::vector<double> &adDepths, const std::vector<double> &adValues,
    const std::vector<long> &alDetectFlags, const std::string &asHTMLReportDirectory,
    const std::string &asHTMLReportName) {
  // Seven arrays are shifted alike, which keeps the entries that share an index together. Only the
  // elements move: the numbers stored in alFirstPositions are not lowered by one, so they reach
  // the window just as the caller counted them.
  plova::Create<StatisticsWindows>()->UnivariateStatistics(
      FromElementOne(asNames), FromElementOne(alFirstPositions), FromElementOne(adEastings),
      FromElementOne(adNorthings), FromElementOne(adDepths), FromElementOne(adValues),
      FromElementOne(alDetectFlags), {asHTMLReportDirectory, asHTMLReportName});
}

void StatisticsLibrary::ReturnSignTestSampleSizefromTable(dao::Database &adbDataBase, double adAlpha,
                                                          double adBeta, double adStandardDeviation,
                                                          double adDCGL, double adLBGR,
                                                          double &adRatio_Delta_SD, double &adTableRatioUsed,
                                                          double &adSignTestSampleSize, bool &abOK) {
  // Set first so that both early returns below report failure without further care.
  abOK = false;
  // This must come before the division. Zero would give no usable ratio, and a negative deviation
  // could turn a negative difference into a ratio that looks valid.
  if (adStandardDeviation <= 0) {
    plova::Inform("Standard deviation must be greater than zero.");
    return;
  }
  // With a DCGL of 1.0, an LBGR of 0.8 and a deviation of 0.2 the ratio is about 1. It is written
  // to the caller before it is tested, so a rejected ratio can still be read there while abOK is
  // false.
  adRatio_Delta_SD = (adDCGL - adLBGR) / adStandardDeviation;
  // The ratio is zero or less when the LBGR is equal to or above the DCGL, which leaves no
  // difference to look up.
  if (adRatio_Delta_SD <= 0) {
    plova::Inform(" Ratio must be greater than zero.");
    return;
  }
  // The order matters: NearestTableRatio sets adTableRatioUsed, and the lookup then uses that
  // value, not the exact ratio. If no table ratio is found, && skips the lookup and abOK is false.
  abOK = modStats::NearestTableRatio(adRatio_Delta_SD, adTableRatioUsed) &&
         modStats::SignTestSampleSizeFromTable(adbDataBase, adAlpha, adBeta, adTableRatioUsed,
                                               adSignTestSampleSize);
}

void StatisticsLibrary::ReturnWRSTestSampleSizefromTable(dao::Database &, double, double,
                                                         double adStandardDeviation, double adDCGL,
                                                         double adLBGR, double &adRatio_Delta_SD, double &,
                                                         long &) {
  // A standard deviation of 0 has no ratio; the ratio is left as it was.
  if (adStandardDeviation != 0)
    adRatio_Delta_SD = (adDCGL - adLBGR) / adStandardDeviation;
}

// Takes the ratio ready-made and needs no database, whereas the table route derives it from the
// DCGL, the LBGR and the deviation. No range is tested here; abOK is the verdict of modStats.
void StatisticsLibrary::ReturnSignTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta,
                                                                    double adDeltaSD,
                                                                    double &adSignTestSampleSize,
                                                                    bool &abOK) {
  abOK = modStats::SignTestSampleSizeEstimateFromDeltaSD(adAlpha, adBeta, adDeltaSD, adSignTestSampleSize);
}

// The same estimate reached from a probability instead of a ratio, for callers that already have
// one.
void StatisticsLibrary::ReturnSignTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                                        double adEstimatedProbability,
                                                                        double &adSignTestSampleSize,
                                                                        bool &abOK) {
  abOK = modStats::SignTestSampleSizeEstimateFromProbability(adAlpha, adBeta, adEstimatedProbability,
                                                             adSignTestSampleSize);
}

// The proportion in the survey unit goes along because this test has two groups: beside the total,
// modStats returns the survey and the reference numbers.
void StatisticsLibrary::ReturnWRSTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta,
                                                                   double adDeltaSD,
                                                                   double adProportionInSurveyUnit,
                                                                   double &adTotal, double &adSurvey,
                                                                   double &adReference, bool &abOK) {
  abOK = modStats::WRSTestSampleSizeEstimateFromDeltaSD(adAlpha, adBeta, adDeltaSD, adProportionInSurveyUnit,
                                                        adTotal, adSurvey, adReference);
}

// Gives the same three sizes as the method above, starting from an estimated probability in place
// of the ratio.
void StatisticsLibrary::ReturnWRSTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                                       double adEstimatedProbability,
                                                                       double adProportionInSurveyUnit,
                                                                       double &adTotal, double &adSurvey,
                                                                       double &adReference, bool &abOK) {
  abOK = modStats::WRSTestSampleSizeEstimateFromProbability(
      adAlpha, adBeta, adEstimatedProbability, adProportionInSurveyUnit, adTotal, adSurvey, adReference);
}

// The two data sets may differ in length but neither may be empty. The database goes to the window
// as well, since this test depends on the quantile lookup tables.
void StatisticsLibrary::ShowQuantileTest(dao::Database &adbDataBase, const std::string &asContaminantOne,
                                         const std::string &asContaminantTwo,
                                         const std::vector<double> &adFirstValues,
                                         const std::vector<double> &adSecondValues,
                                         const modStats::NonDetects &nonDetects) {
  const std::vector<double> first = FromElementOne(adFirstValues), second = FromElementOne(adSecondValues);
  if (!BothHoldData(first, second))
    return;
  plova::Create<StatisticsWindows>()->QuantileTest(adbDataBase, asContaminantOne, asContaminantTwo, first,
                                                   second, nonDetects);
}

// The pairs are formed by position, so both arrays are shifted before their lengths are compared.
// The empty braces leave the report place empty, while the test against a criterion passes on a
// directory and a name.
void StatisticsLibrary::ShowSignTest_OneSided(dao::Database &, const std::string &asContaminantOne,
                                              const std::string &asContaminantTwo,
                                              const std::vector<double> &adFirstValues,
                                              const std::vector<double> &adSecondValues) {
  const std::vector<double> first = FromElementOne(adFirstValues), second = FromElementOne(adSecondValues);
  if (PairedSeriesUsable(first, second))
    plova::Create<StatisticsWindows>()->SignTest(asContaminantOne, asContaminantTwo, first, second, 1, {});
}

// Differs from the one-sided call only in the 2 handed to the window; the same data are refused
// with the same messages.
void StatisticsLibrary::ShowSignTest_TwoSided(dao::Database &, const std::string &asContaminantOne,
                                              const std::string &asContaminantTwo,
                                              const std::vector<double> &adFirstValues,
                                              const std::vector<double> &adSecondValues) {
  const std::vector<double> first = FromElementOne(adFirstValues), second = FromElementOne(adSecondValues);
  if (PairedSeriesUsable(first, second))
    plova::Create<StatisticsWindows>()->SignTest(asContaminantOne, asContaminantTwo, first, second, 2, {});
}

// Shares the checks of the paired sign tests, since each point needs a value from both series.
// Unequal or missing data end the call with a message and no window.
void StatisticsLibrary::ShowPairedBivariateStatistics(const std::string &asContaminantOne,
                                                      const std::string &asContaminantTwo,
                                                      const std::vector<double> &adFirstValues,
                                                      const std::vector<double> &adSecondValues) {
  const std::vector<double> first = FromElementOne(adFirstValues), second = FromElementOne(adSecondValues);
  if (PairedSeriesUsable(first, second))
    plova::Create<StatisticsWindows>()->PairedBivariate(asContaminantOne, asContaminantTwo, first, second);
}

// Binds the Statistics interface to this class, so code that asks for the default maker need not
// name StatisticsLibrary. Each call makes a new object that belongs to the caller.
template <> std::unique_ptr<Statistics> plova::MakeDefault<Statistics>() {
  return std::make_unique<StatisticsLibrary>();
}
