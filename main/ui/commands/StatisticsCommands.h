#pragma once
// The Statistics menu: the histogram and cumulative distribution views of the picture,
// the statistics of the picture into the current report, the sign test, the Wilcoxon rank
// sum test and the quantile test, the number of samples either test needs, and the
// MARSSIM data analysis set-up of the Setup menu.

#include <string>
#include <vector>

#include "risklib/stats/NonDetectNote.h"

namespace commands {

class MainWindowHost;

class StatisticsCommands {
public:
  explicit StatisticsCommands(MainWindowHost &host) : mHost(host) {}
  // The distribution views of the current picture: histogram and cumulative distribution.
  void ShowHistogramMenu();
  void mnuShowCDF();
  // The library's histogram window of the current contaminant's included values, with
  // their summary statistics and percentiles, which the current report can take.
  void mnuHistogramStatistics();
  // The statistical tests of the current data: the sign test of the current contaminant's
  // included values against the decision goal and the rank sum test of two chosen data
  // sets, which the current report can take, and the quantile test of a survey unit (the
  // first data set) against a reference area (the second).
  void mnuSignTest();
  void mnuWilcoxonRankSumTest();
  void mnuQuantileTest();
  // How many samples the sign test or the Wilcoxon rank sum test needs.
  void mnuSignTestNumberOfSamples();
  void mnuWilcoxonRankNumberofSamples();
  // Turns a project with locked MARSSIM designs into a MARSSIM data analysis.
  void mnuMARSSIMDataAnalysis();
  // The "StatisticsTool" key: the statistics of the current picture's estimates or data
  // into the current report. It always completes.
  bool StatisticsTool();

private:
  // Two data sets (1-based values) chosen with the two-data-set chooser.
  struct TwoDataSets {
    std::vector<double> first, second;
    std::string firstName, secondName;
    modStats::NonDetects nonDetects;
  };
  // False when the analyst cancelled.
  bool ChooseTwoDataSets(TwoDataSets &chosen);

  MainWindowHost &mHost;
  // The two-data-set choice of the last Wilcoxon rank sum test: colocated data only.
  bool mUseColocatedDataOnly = false;
};

} // namespace commands
