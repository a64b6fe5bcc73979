/*
 * Runs each statistics window as one blocking call: the window is a local object, is loaded
 * through its setters, shown by ShowTheForm and destroyed when the function returns. The two
 * sample size calls also bring results back; they share GiveStartingValues and TakeSettledValues
 * and copy values out only when the window reports Ok. The other calls hand nothing back to the
 * caller. The MakeWindow specialization at the end lets code that knows only the StatisticsWindows
 * interface obtain these windows.
 */
#include "risklib/ui/stats/StatisticsWindowsLibrary.h"

#include <memory>

#include "risklib/common/ObjectFactory.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/stats/frmStatisticsPairedBivariate.h"
#include "risklib/ui/stats/frmStatisticsQuantileTest.h"
#include "risklib/ui/stats/frmStatisticsSignTest.h"
#include "risklib/ui/stats/frmStatisticsSignTestSampleSizePower.h"
#include "risklib/ui/stats/frmStatisticsUnivariate.h"
#include "risklib/ui/stats/frmStatisticsWRSTestSampleSizePower.h"
#include "risklib/ui/stats/frmStatisticsWilcoxonRankSumTest.h"

namespace {

// Has to run before ShowTheForm, which works from the values set here. The window receives only
// the address of the database and does not own it; the caller's reference outlives the window,
// because the window is a local of the calling function.
void GiveStartingValues(frmStatisticsSampleSizePower &window, dao::Database &database,
                        const StatisticsWindows::SampleSizeValues &values) {
  window.setAlpha(values.alpha);
  window.setBeta(values.beta);
  window.setSigma(values.standardDeviation);
  window.setDCGLw(values.decisionCriterion);
  window.setCriteriaDescription(values.criterionDescription);
  window.setContaminant(values.analyte);
  window.setLBGR(values.lbgr);
  window.setEmptyKOVAFile(values.emptyKOVAFile);
  window.setKOVAAnalysisType(values.analysisType);
  window.setDatabase(&database);
}

// Overwrites five of the caller's values. The criterion description, the analyte, the KOVA file
// and the analysis type are not read back and stay as the caller gave them.
void TakeSettledValues(const frmStatisticsSampleSizePower &window,
                       StatisticsWindows::SampleSizeValues &values) {
  values.alpha = window.Alpha();
  values.beta = window.Beta();
  values.standardDeviation = window.Sigma();
  values.lbgr = window.LBGR();
  values.decisionCriterion = window.DCGLw();
}

} // namespace

// On false neither values nor sampleSize has been written, so the caller still holds its starting
// values and can offer them again.
bool StatisticsWindowsLibrary::SignTestSampleSize(dao::Database &database, SampleSizeValues &values,
                                                  long &sampleSize, const ReportPlace &report) {
  frmStatisticsSignTestSampleSizePower window;
  GiveStartingValues(window, database, values);
  window.ShowTheForm(report.directory, report.name);
  if (!window.Ok())
    return false;
  TakeSettledValues(window, values);
  // Read while the window still exists: ShowTheForm has returned, but the object lives until the
  // end of this function.
  sampleSize = window.NumberofSignTestSamples();
  return true;
}

// Follows the same path as SignTestSampleSize with three counts in place of one. Each count is
// taken from the window as it stands; total is not added up here from the other two. On false all
// the outputs are left alone.
bool StatisticsWindowsLibrary::WRSTestSampleSize(dao::Database &database, SampleSizeValues &values,
                                                 long &total, long &surveyUnit, long &referenceArea,
                                                 const ReportPlace &report) {
  frmStatisticsWRSTestSampleSizePower window;
  GiveStartingValues(window, database, values);
  window.ShowTheForm(report.directory, report.name);
  if (!window.Ok())
    return false;
  TakeSettledValues(window, values);
  total = window.NumberofWRSTotalSamples();
  surveyUnit = window.NumberofWRSTestSamples();
  referenceArea = window.NumberofWRSTestReferenceSamples();
  return true;
}

// Name and data go in pairs, name1 with data1 and name2 with data2. Swapping one pair without the
// other would put the results under the wrong name.
void StatisticsWindowsLibrary::SignTest(const std::string &name1, const std::string &name2,
                                        const std::vector<double> &data1, const std::vector<double> &data2,
                                        long testType, const ReportPlace &report) {
  frmStatisticsSignTest window;
  window.setContaminantOne(name1);
  window.setContaminantTwo(name2);
  window.setDataValuesContaminantOne(data1);
  window.setDataValuesContaminantTwo(data2);
  window.setTestType(testType);
  window.ShowTheForm(report.directory, report.name);
}

// nonDetects describes both data sets, so its two halves have to follow the same order as data1
// and data2.
void StatisticsWindowsLibrary::WilcoxonRankSumTest(const std::string &name1, const std::string &name2,
                                                   const std::vector<double> &data1,
                                                   const std::vector<double> &data2,
                                                   const ReportPlace &report,
                                                   const modStats::NonDetects &nonDetects) {
  frmStatisticsWilcoxonRankSumTest window;
  window.setContaminantOne(name1);
  window.setContaminantTwo(name2);
  window.setDataValuesContaminantOne(data1);
  window.setDataValuesContaminantTwo(data2);
  window.setNonDetects(nonDetects);
  window.ShowTheForm(report.directory, report.name);
}

// The order of the sets decides the meaning of the verdict: data1 is the survey unit, data2 the
// reference area. The window uses the database again whenever another level is picked, so the
// database has to stay usable until ShowTheForm returns.
void StatisticsWindowsLibrary::QuantileTest(dao::Database &database, const std::string &name1,
                                            const std::string &name2, const std::vector<double> &data1,
                                            const std::vector<double> &data2,
                                            const modStats::NonDetects &nonDetects) {
  frmStatisticsQuantileTest window;
  window.setContaminantOne(name1);
  window.setContaminantTwo(name2);
  window.setDataValuesContaminantOne(data1);
  window.setDataValuesContaminantTwo(data2);
  window.setNonDetects(nonDetects);
  window.setDatabase(&database);
  window.ShowTheForm();
}

// Values are paired by position, data1[0] with data2[0] and so on. Sorting or filtering one list
// alone before the call would change every correlation.
void StatisticsWindowsLibrary::PairedBivariate(const std::string &name1, const std::string &name2,
                                               const std::vector<double> &data1,
                                               const std::vector<double> &data2) {
  frmStatisticsPairedBivariate window;
  window.setDataValuesContaminantOne(data1);
  window.setDataValuesContaminantTwo(data2);
  window.setContaminantOne(name1);
  window.setContaminantTwo(name2);
  window.ShowTheForm();
}

// Four of the lists are vectors of double, so the compiler does not notice when two of them are
// exchanged. Each must reach the setter of its own name; the setters run in another order than the
// parameters.
void StatisticsWindowsLibrary::UnivariateStatistics(
    const std::vector<std::string> &names, const std::vector<long> &firstPositions,
    const std::vector<double> &eastings, const std::vector<double> &northings,
    const std::vector<double> &depths, const std::vector<double> &values,
    const std::vector<long> &detectFlags, const ReportPlace &report) {
  frmStatisticsUnivariate window;
  window.setUniqueContaminants(names);
  window.setContaminantRecordFirstPositions(firstPositions);
  window.setDataValues(values);
  window.setDetectFlags(detectFlags);
  window.setEastings(eastings);
  window.setNorthings(northings);
  window.setDepths(depths);
  window.ShowTheForm(report.directory, report.name);
}

// An explicit specialization is an ordinary function definition and may exist only once in the
// program, which is why it stands in a source file. The caller owns the returned object.
template <> std::unique_ptr<StatisticsWindows> plova::MakeWindow<StatisticsWindows>() {
  return std::make_unique<StatisticsWindowsLibrary>();
}
