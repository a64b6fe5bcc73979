/*
 * Declares the statistics calls that need a report, a window, a database or a sample size, and
 * inherits the spatial ones from the base class. Calls made through a Statistics reference arrive
 * here by virtual dispatch. Neither class declares a data field of its own, so what one call
 * passes to the next travels through the caller's variables. Results come back through non-const
 * reference parameters because the methods return void. The dao and modStats types used below are
 * reached through the included base header.
 */
#pragma once
// The library's own statistics entry points: they check the data a caller hands over,
// apply the sample size windows' starting values and open the matching window.
#include "risklib/stats/StatisticsSpatialMembers.h"

// Public inheritance lets an object of this class stand wherever a Statistics reference is
// expected. Each declaration carries override, so a parameter type changed in the base interface
// stops the build here instead of quietly adding a second, unrelated method.
class StatisticsLibrary : public StatisticsSpatialMembers {
public:
  // Both arguments have the same type, so the compiler accepts them in either order; the
  // statistical tables database goes first. There is no status parameter to test afterwards.
  void AddStatisticalTablesToAccessDatabase(dao::Database &adbStatisticalTablesDatabase,
                                            dao::Database &adbKOVAFile) override;
  void ShowHistogram(const std::vector<double> &adDataValues, const std::vector<long> &alDetectFlags,
                     const std::string &asAnalyte, const std::string &asFootnoteText,
                     const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName) override;
  // The bounds are passed as three minimums followed by three maximums, not as a pair for each
  // axis. A box of 0 to 10, 0 to 20 and 0 to 5 is therefore passed as 0, 0, 0, 10, 20, 5.
  void Simulate3DEllipses(const std::vector<double> &adXSamplePoints,
                          const std::vector<double> &adYSamplePoints,
                          const std::vector<double> &adZSamplePoints, long alNumberOfRuns,
                          double adEllipseXAxisLength, double adEllipseYAxisLength,
                          double adEllipseZAxisLength, double adMinX, double adMinY, double adMinZ,
                          double adMaxX, double adMaxY, double adMaxZ, double &adProbabilityofHit,
                          double &adAverageNumberofHitsInTheEllipsoid) override;
  // Alpha, beta, the criterion, the deviation, LBGR and the ratio are non-const references, so the
  // caller must pass variables, not literals, and may find them changed on return. Read abOK
  // before relying on the sample size.
  void ReturnSignTestSampleSizeForm(dao::Database &adbDataBase, double &adAlpha, double &adBeta,
                                    const std::string &asAnalyte, double &adDecisionCriterion,
                                    const std::string &asDecisionCriterionDescription,
                                    double &adStandardDeviation, double &adLBGR, double &adRatio_Delta_SD,
                                    bool abEmptyKOVAFile, long alKOVAAnalysisType, long &alSignTestSampleSize,
                                    const std::string &asHTMLReportDirectory,
                                    const std::string &asHTMLReportName, bool &abOK) override;
  // Unlike the Sign test form, this one has no ratio parameter, and it has three long results: one
  // overall, one for the survey and one for the reference.
  void ReturnWRSTestSampleSizeForm(dao::Database &adbDataBase, double &adAlpha, double &adBeta,
                                   const std::string &asAnalyte, double &adDecisionCriterion,
                                   const std::string &asDecisionCriterionDescription,
                                   double &adStandardDeviation, double &adLBGR, bool abEmptyKOVAFile,
                                   long alKOVAAnalysisType, long &alWRSTestSampleSize,
                                   long &alWRSTestSurveySampleSize, long &alWRSTestReferenceSampleSize,
                                   const std::string &asHTMLReportDirectory,
                                   const std::string &asHTMLReportName, bool &abOK) override;
  void ShowSignTest_VersusDecisionCriterion(const std::string &asContaminantName,
                                            const std::string &asDecisionCriterionDescription,
                                            const std::vector<double> &adValues, double adDecisionGoal,
                                            const std::string &asHTMLReportDirectory,
                                            const std::string &asHTMLReportName) override;
  void ShowWilcoxonRankSum(const std::string &asFirstName, const std::string &asSecondName,
                           const std::vector<double> &adFirstValues,
                           const std::vector<double> &adSecondValues,
                           const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName,
                           const modStats::NonDetects &nonDetects) override;
  // The names and first positions are separate lists from the coordinates, values and flags.
  // Nothing in the types ties their lengths together, so the caller has to keep them consistent.
  void ShowUnivariateStatistics(const std::vector<std::string> &asNames,
                                const std::vector<long> &alFirstPositions,
                                const std::vector<double> &adEastings, const std::vector<double> &adNorthings,
                                const std::vector<double> &adDepths, const std::vector<double> &adValues,
                                const std::vector<long> &alDetectFlags,
                                const std::string &asHTMLReportDirectory,
                                const std::string &asHTMLReportName) override;
  // The inputs are taken by value here, so the caller's alpha, beta and deviation stay as they
  // were, in contrast to the form method.
  void ReturnSignTestSampleSizefromTable(dao::Database &adbDataBase, double adAlpha, double adBeta,
                                         double adStandardDeviation, double adDCGL, double adLBGR,
                                         double &adRatio_Delta_SD, double &adTableRatioUsed,
                                         double &adSignTestSampleSize, bool &abOK) override;
  // The count comes back as a long and there is no abOK, whereas the Sign test lookup uses a
  // double and a flag.
  void ReturnWRSTestSampleSizefromTable(dao::Database &adbDataBase, double adAlpha, double adBeta,
                                        double adStandardDeviation, double adDCGL, double adLBGR,
                                        double &adRatio_Delta_SD, double &adTableRatioUsed,
                                        long &alSignTestSampleSize) override;
  void ReturnSignTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta, double adDeltaSD,
                                                   double &adSignTestSampleSize, bool &abOK) override;
  // This has the same parameter types as the Delta SD estimate, so overloading could not tell them
  // apart; the method name alone says whether the third number is a ratio or a probability.
  void ReturnSignTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                       double adEstimatedProbability,
                                                       double &adSignTestSampleSize, bool &abOK) override;
  void ReturnWRSTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta, double adDeltaSD,
                                                  double adProportionInSurveyUnit, double &adTotal,
                                                  double &adSurvey, double &adReference, bool &abOK) override;
  // The three results are adjacent doubles in the order total, survey, reference; a swapped pair
  // at the call would still compile.
  void ReturnWRSTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                      double adEstimatedProbability,
                                                      double adProportionInSurveyUnit, double &adTotal,
                                                      double &adSurvey, double &adReference,
                                                      bool &abOK) override;
  void ShowQuantileTest(dao::Database &adbDataBase, const std::string &asContaminantOne,
                        const std::string &asContaminantTwo, const std::vector<double> &adFirstValues,
                        const std::vector<double> &adSecondValues,
                        const modStats::NonDetects &nonDetects) override;
  void ShowSignTest_OneSided(dao::Database &adbDataBase, const std::string &asContaminantOne,
                             const std::string &asContaminantTwo, const std::vector<double> &adFirstValues,
                             const std::vector<double> &adSecondValues) override;
  // The parameter list matches the one-sided version exactly, so choosing the wrong test gives no
  // compile error.
  void ShowSignTest_TwoSided(dao::Database &adbDataBase, const std::string &asContaminantOne,
                             const std::string &asContaminantTwo, const std::vector<double> &adFirstValues,
                             const std::vector<double> &adSecondValues) override;
  // Paired statistics match values by position, so the two vectors need equal lengths and the same
  // sample order.
  void ShowPairedBivariateStatistics(const std::string &asContaminantOne, const std::string &asContaminantTwo,
                                     const std::vector<double> &adFirstValues,
                                     const std::vector<double> &adSecondValues) override;
};
