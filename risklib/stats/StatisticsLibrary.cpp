#include "risklib/stats/StatisticsLibrary.h"

#include <QString>

#include <memory>

#include "platform/forms/MsgBox.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/StatisticsWindows.h"

namespace {

using Values = StatisticsWindows::SampleSizeValues;

// A caller with no values of its own (all five 0) starts the window from the defaults,
// which the caller's variables receive as well.
Values StartingValues(double &alpha, double &beta, double &criterion, double &sd, double &lbgr) {
  if (alpha == 0 && beta == 0 && criterion == 0 && sd == 0 && lbgr == 0) {
    alpha = 0.05;
    beta = 0.05;
    criterion = 1.0;
    sd = 0.2;
    lbgr = 0.8;
  }
  Values values;
  values.alpha = alpha;
  values.beta = beta;
  values.decisionCriterion = criterion;
  values.standardDeviation = sd;
  values.lbgr = lbgr;
  return values;
}

void GiveBack(const Values &values, double &alpha, double &beta, double &criterion, double &sd,
              double &lbgr) {
  alpha = values.alpha;
  beta = values.beta;
  criterion = values.decisionCriterion;
  sd = values.standardDeviation;
  lbgr = values.lbgr;
}

} // namespace

void StatisticsLibrary::ReturnSignTestSampleSizeForm(
    dao::Database &adbDataBase, double &adAlpha, double &adBeta, const std::string &asAnalyte,
    double &adDecisionCriterion, const std::string &asDecisionCriterionDescription,
    double &adStandardDeviation, double &adLBGR, double &, bool abEmptyKOVAFile, long alKOVAAnalysisType,
    long &alSignTestSampleSize, const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName,
    bool &abOK) {
  Values values = StartingValues(adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
  values.analyte = asAnalyte;
  values.criterionDescription = asDecisionCriterionDescription;
  values.emptyKOVAFile = abEmptyKOVAFile;
  values.analysisType = alKOVAAnalysisType;
  abOK = plova::Create<StatisticsWindows>()->SignTestSampleSize(adbDataBase, values, alSignTestSampleSize,
                                                                {asHTMLReportDirectory, asHTMLReportName});
  GiveBack(values, adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
}

void StatisticsLibrary::ReturnWRSTestSampleSizeForm(
    dao::Database &adbDataBase, double &adAlpha, double &adBeta, const std::string &asAnalyte,
    double &adDecisionCriterion, const std::string &asDecisionCriterionDescription,
    double &adStandardDeviation, double &adLBGR, bool abEmptyKOVAFile, long alKOVAAnalysisType,
    long &alWRSTestSampleSize, long &alWRSTestSurveySampleSize, long &alWRSTestReferenceSampleSize,
    const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName, bool &abOK) {
  Values values = StartingValues(adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
  values.analyte = asAnalyte;
  values.criterionDescription = asDecisionCriterionDescription;
  values.emptyKOVAFile = abEmptyKOVAFile;
  values.analysisType = alKOVAAnalysisType;
  abOK = plova::Create<StatisticsWindows>()->WRSTestSampleSize(
      adbDataBase, values, alWRSTestSampleSize, alWRSTestSurveySampleSize, alWRSTestReferenceSampleSize,
      {asHTMLReportDirectory, asHTMLReportName});
  GiveBack(values, adAlpha, adBeta, adDecisionCriterion, adStandardDeviation, adLBGR);
}

void StatisticsLibrary::ShowSignTest_VersusDecisionCriterion(
    const std::string &asContaminantName, const std::string &asDecisionCriterionDescription,
    const std::vector<double> &adValues, double adDecisionGoal, const std::string &asHTMLReportDirectory,
    const std::string &asHTMLReportName) {
  if (adValues.empty()) {
    forms::MsgBox(QStringLiteral("No data to perform the test with."), forms::vbOKOnly,
                  QStringLiteral("KOVA 4"));
    return;
  }
  // Against a fixed criterion the test is the paired test with a constant second series.
  const std::vector<double> criterion(adValues.size(), adDecisionGoal);
  plova::Create<StatisticsWindows>()->SignTest(asContaminantName, asDecisionCriterionDescription, adValues,
                                               criterion, 1, {asHTMLReportDirectory, asHTMLReportName});
}

void StatisticsLibrary::ShowWilcoxonRankSum(const std::string &asFirstName, const std::string &asSecondName,
                                            const std::vector<double> &adFirstValues,
                                            const std::vector<double> &adSecondValues,
                                            const std::string &asHTMLReportDirectory,
                                            const std::string &asHTMLReportName) {
  if (adFirstValues.empty() || adSecondValues.empty()) {
    forms::MsgBox(QStringLiteral("One or both of the arrays contains no data."), forms::vbInformation,
                  QStringLiteral("KOVA"));
    return;
  }
  plova::Create<StatisticsWindows>()->WilcoxonRankSumTest(
      asFirstName, asSecondName, adFirstValues, adSecondValues, {asHTMLReportDirectory, asHTMLReportName});
}

void StatisticsLibrary::ShowUnivariateStatistics(
    const std::vector<std::string> &asNames, const std::vector<long> &alFirstPositions,
    const std::vector<double> &adEastings, const std::vector<double> &adNorthings,
    const std::vector<double> &adDepths, const std::vector<double> &adValues,
    const std::vector<long> &alDetectFlags, const std::string &asHTMLReportDirectory,
    const std::string &asHTMLReportName) {
  plova::Create<StatisticsWindows>()->UnivariateStatistics(asNames, alFirstPositions, adEastings, adNorthings,
                                                           adDepths, adValues, alDetectFlags,
                                                           {asHTMLReportDirectory, asHTMLReportName});
}

template <> std::unique_ptr<Statistics> plova::MakeDefault<Statistics>() {
  return std::make_unique<StatisticsLibrary>();
}
