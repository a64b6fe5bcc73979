#pragma once
// What the cross validation plots and whether it reports its results.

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

private:
  bool mvarReport = false;
  bool mvarPlotError = true;
  bool mvarPlotAbsoluteError = false;
  bool mvarPlotPercentageError = false;
};
