#pragma once
// What the cross validation plots, whether it reports its results, and the summaries of
// the last run's errors.
#include <vector>

class clsCrossValidationInformation {
public:
  bool PlotError() const { return mvarPlotError; }
  void setPlotError(bool value) { mvarPlotError = value; }
  bool PlotAbsoluteError() const { return mvarPlotAbsoluteError; }
  void setPlotAbsoluteError(bool value) { mvarPlotAbsoluteError = value; }
  bool PlotPercentageError() const { return mvarPlotPercentageError; }
  void setPlotPercentageError(bool value) { mvarPlotPercentageError = value; }
  bool ReportCrossValidationResults() const { return mvarReport; }
  void setReportCrossValidationResults(bool value) { mvarReport = value; }

  // Mean, mean absolute and mean squared error over the estimated entries (1..N) of the
  // error array, and the number of entries without an estimate (-1e20). With no entry, or
  // no estimated one, the three means are -1e20.
  void CalculateErrorSummaries(const std::vector<double> &errors);
  double Mean() const { return mvarMean; }
  double AbsoluteMeanError() const { return mvarAbsoluteMeanError; }
  double MeanSquaredError() const { return mvarMeanSquaredError; }
  long UnestimatedPoints() const { return mvarUnestimatedPoints; }

private:
  double mvarMean = 0;
  double mvarAbsoluteMeanError = 0;
  double mvarMeanSquaredError = 0;
  long mvarUnestimatedPoints = 0;
  bool mvarReport = false;
  bool mvarPlotError = true;
  bool mvarPlotAbsoluteError = false;
  bool mvarPlotPercentageError = false;
};
