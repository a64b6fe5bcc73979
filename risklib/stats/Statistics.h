#pragma once
// The library's statistics of sample sets as the main program asks for them: how many
// samples the sign test or the Wilcoxon rank sum test needs, the two tests themselves and
// the univariate statistics of groups of samples. Each member shows the library's own
// window; the result may be appended to the working copy of the current report, whose
// folder and working copy name are passed (both empty when no report is current). Every
// array holds its values from element 1 on; element 0 is not used, so an array of one
// element holds no data.
#include <string>
#include <vector>

namespace dao {
class Database;
}

class Statistics {
public:
  virtual ~Statistics() = default;

  // Copies the 26 statistical lookup tables from the statistical tables database into a
  // new project in the stored-table layout (Text fields, "TableIndexer"), replacing tables
  // of those names. All or nothing: a table the source lacks, or a copy that fails,
  // raises the engine's error and leaves the project as it was.
  virtual void AddStatisticalTablesToAccessDatabase(dao::Database &adbStatisticalTablesDatabase,
                                                    dao::Database &adbKOVAFile) = 0;

  // The sign test sample size window for the analyte and decision criterion. When alpha,
  // beta, criterion, standard deviation and LBGR are all 0 it starts from 0.05, 0.05, 1.0,
  // 0.2 and 0.8. Gives back the values as the analyst left them and the sample size;
  // ok is true only when the window was closed with OK.
  virtual void ReturnSignTestSampleSizeForm(dao::Database &adbDataBase, double &adAlpha, double &adBeta,
                                            const std::string &asAnalyte, double &adDecisionCriterion,
                                            const std::string &asDecisionCriterionDescription,
                                            double &adStandardDeviation, double &adLBGR,
                                            double &adRatio_Delta_SD, bool abEmptyKOVAFile,
                                            long alKOVAAnalysisType, long &alSignTestSampleSize,
                                            const std::string &asHTMLReportDirectory,
                                            const std::string &asHTMLReportName, bool &abOK) = 0;
  // The same for the Wilcoxon rank sum test: the total number of samples and its split
  // into the survey unit and the reference area.
  virtual void ReturnWRSTestSampleSizeForm(
      dao::Database &adbDataBase, double &adAlpha, double &adBeta, const std::string &asAnalyte,
      double &adDecisionCriterion, const std::string &asDecisionCriterionDescription,
      double &adStandardDeviation, double &adLBGR, bool abEmptyKOVAFile, long alKOVAAnalysisType,
      long &alWRSTestSampleSize, long &alWRSTestSurveySampleSize, long &alWRSTestReferenceSampleSize,
      const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName, bool &abOK) = 0;
  // The sign test of the values against the decision goal.
  virtual void ShowSignTest_VersusDecisionCriterion(const std::string &asContaminantName,
                                                    const std::string &asDecisionCriterionDescription,
                                                    const std::vector<double> &adValues,
                                                    double adDecisionGoal,
                                                    const std::string &asHTMLReportDirectory,
                                                    const std::string &asHTMLReportName) = 0;
  // The Wilcoxon rank sum test of two data sets.
  virtual void ShowWilcoxonRankSum(const std::string &asFirstName, const std::string &asSecondName,
                                   const std::vector<double> &adFirstValues,
                                   const std::vector<double> &adSecondValues,
                                   const std::string &asHTMLReportDirectory,
                                   const std::string &asHTMLReportName) = 0;
  // The univariate statistics of groups of samples: group g is named names[g] and its
  // records start at firstPositions[g] in the record arrays (all 1-based); a record is a
  // detect when the absolute value of its flag is 1.
  virtual void
  ShowUnivariateStatistics(const std::vector<std::string> &asNames, const std::vector<long> &alFirstPositions,
                           const std::vector<double> &adEastings, const std::vector<double> &adNorthings,
                           const std::vector<double> &adDepths, const std::vector<double> &adValues,
                           const std::vector<long> &alDetectFlags, const std::string &asHTMLReportDirectory,
                           const std::string &asHTMLReportName) = 0;

  // The sign test sample size read from the project's tables for the ratio (criterion -
  // LBGR) / standard deviation taken to its nearest table row.
  virtual void ReturnSignTestSampleSizefromTable(dao::Database &adbDataBase, double adAlpha, double adBeta,
                                                 double adStandardDeviation, double adDCGL, double adLBGR,
                                                 double &adRatio_Delta_SD, double &adTableRatioUsed,
                                                 double &adSignTestSampleSize, bool &abOK) = 0;
  // Only the ratio (criterion - LBGR) / standard deviation; no table is read.
  virtual void ReturnWRSTestSampleSizefromTable(dao::Database &adbDataBase, double adAlpha, double adBeta,
                                                double adStandardDeviation, double adDCGL, double adLBGR,
                                                double &adRatio_Delta_SD, double &adTableRatioUsed,
                                                long &alSignTestSampleSize) = 0;
  // The sample size formulas, from the ratio or from an estimated probability.
  virtual void ReturnSignTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta, double adDeltaSD,
                                                           double &adSignTestSampleSize, bool &abOK) = 0;
  virtual void ReturnSignTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                               double adEstimatedProbability,
                                                               double &adSignTestSampleSize, bool &abOK) = 0;
  virtual void ReturnWRSTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta, double adDeltaSD,
                                                          double adProportionInSurveyUnit, double &adTotal,
                                                          double &adSurvey, double &adReference,
                                                          bool &abOK) = 0;
  virtual void ReturnWRSTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                              double adEstimatedProbability,
                                                              double adProportionInSurveyUnit,
                                                              double &adTotal, double &adSurvey,
                                                              double &adReference, bool &abOK) = 0;
  // The quantile test of a survey unit (first) against a reference area (second).
  virtual void ShowQuantileTest(dao::Database &adbDataBase, const std::string &asContaminantOne,
                                const std::string &asContaminantTwo, const std::vector<double> &adFirstValues,
                                const std::vector<double> &adSecondValues) = 0;
  // The paired sign test of two series of equal length, one- or two-sided.
  virtual void ShowSignTest_OneSided(dao::Database &adbDataBase, const std::string &asContaminantOne,
                                     const std::string &asContaminantTwo,
                                     const std::vector<double> &adFirstValues,
                                     const std::vector<double> &adSecondValues) = 0;
  virtual void ShowSignTest_TwoSided(dao::Database &adbDataBase, const std::string &asContaminantOne,
                                     const std::string &asContaminantTwo,
                                     const std::vector<double> &adFirstValues,
                                     const std::vector<double> &adSecondValues) = 0;
  // The histogram window of the values with their detect flags (|flag| 1 a detect).
  virtual void ShowHistogram(const std::vector<double> &adDataValues, const std::vector<long> &alDetectFlags,
                             const std::string &asAnalyte, const std::string &asFootnoteText,
                             const std::string &asHTMLReportDirectory,
                             const std::string &asHTMLReportName) = 0;
  // How often sample points (parallel coordinate arrays) find an ellipsoidal hot spot of
  // the given semi-axes placed and turned at random in the box, over the number of runs:
  // the share of runs with a hit and the mean number of points inside per run.
  virtual void Simulate3DEllipses(const std::vector<double> &adXSamplePoints,
                                  const std::vector<double> &adYSamplePoints,
                                  const std::vector<double> &adZSamplePoints, long alNumberOfRuns,
                                  double adEllipseXAxisLength, double adEllipseYAxisLength,
                                  double adEllipseZAxisLength, double adMinX, double adMinY, double adMinZ,
                                  double adMaxX, double adMaxY, double adMaxZ, double &adProbabilityofHit,
                                  double &adAverageNumberofHitsInTheEllipsoid) = 0;
  // Covariance and correlations of two series of equal length.
  virtual void ShowPairedBivariateStatistics(const std::string &asContaminantOne,
                                             const std::string &asContaminantTwo,
                                             const std::vector<double> &adFirstValues,
                                             const std::vector<double> &adSecondValues) = 0;
};
