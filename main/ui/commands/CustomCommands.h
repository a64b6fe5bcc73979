#pragma once
// The custom analysis commands: setting up a custom analysis, viewing and screening against
// its values, its screening statistic, rematching a contaminant and deleting the analysis.
#include <memory>

class CustomScreen;
class ViewCustomValues;

namespace commands {

class MainWindowHost;
class RiskAnalysisSupport;

class CustomCommands {
public:
  CustomCommands(MainWindowHost &host, RiskAnalysisSupport &support) : mHost(host), mSupport(support) {}
  void mnuCustomAnalysis();
  void mnuViewCustomValues();
  void mnuScreenAgainstCustomValues();
  void mnuCustScreeningStatistics();
  void mnuRematchThisContaminant();
  void mnuDeleteThisCustomAnalysis();

private:
  void CustomAnalysisWasCanceled();

  MainWindowHost &mHost;
  RiskAnalysisSupport &mSupport;
  std::shared_ptr<CustomScreen> mCustomScreen;
  std::shared_ptr<ViewCustomValues> mViewCustomValues;
};

} // namespace commands
