#pragma once
// The ecological risk commands: the set-up, the benchmark tables, screens and ratios, the
// daily exposure dose, risk ratios and radiation doses, the soil TRVs, the benchmark histograms, the physical
// and terrestrial parameters, the statistic choosers, the version check, the rematch and the deletion of the
// analysis.

namespace commands {

class MainWindowHost;
class RiskAnalysisSupport;

class EcologicalCommands {
public:
  EcologicalCommands(MainWindowHost &host, RiskAnalysisSupport &support) : mHost(host), mSupport(support) {}
  void mnuEcologicalRiskSetup();
  void mnuViewBenchmarks();
  void mnuBenchmarkScreen();
  void mnuCalculateRatios();
  void mnuShowBenchmarkHistogram();
  void mnuShowDailyExposureDose();
  void mnuShowDailyRiskRatio();
  void mnuShowDailyRadDose();
  void mnuShowTRVValues();
  void mnuShowTRVHistogram();
  void mnuBrowseTRVTablesFrom();
  void mnuBrowseTRVHistogramFrom();
  void mnuCheckEcoVersion();
  void mnEcoScreeningStatistics();
  void mnuEcoExposureStatistics();
  void mnusetPhysicalParameters();
  void mnuSetTerrestrialExposureParameters();
  void mnuSetTerrestrialContaminantParameters();
  void mnuSingleContaminantRematch();
  void mnuDeleteEcologicalRisk();
  void mnuViewAllBenchmarks();
  void mnuBrowseBenchmarkHistogramFrom();
  void mnuPhysicalParameters();

private:
  enum class EcoScreen { Values, Screens, Ratios, Dose, RiskRatio, RadiationDose };
  void RunEcologicalScreen(EcoScreen command);

  MainWindowHost &mHost;
  RiskAnalysisSupport &mSupport;
};

} // namespace commands
