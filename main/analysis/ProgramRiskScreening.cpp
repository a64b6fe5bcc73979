#include "main/analysis/ProgramRiskScreening.h"

#include "main/analysis/modRiskFunctions.h"
#include "main/core/AnalystPrompts.h"
#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HumanHealthTable.h"

namespace analysis {

namespace {

using namespace modGlobalVariables;

enum TableKind { kRiskTable = 1, kPRGTable = 2, kScreenTable = 3 };

bool IsPooledEntry() {
  return glChemicalId > glNumberOfContaminants;
}

} // namespace

bool ProgramRiskScreening::PrepareTable(HumanHealthTable &table, std::vector<long> &indexes) {
  if (!gdbKOVAFile)
    return false;
  table.MediaId = gclsMediaData ? gclsMediaData->MediaId() : 0;
  table.ScenarioDatabase = gdbKOVAFile.get();
  indexes =
      modRiskFunctions::SelectedAnalysisIndexes(modRiskFunctions::ProgramContaminantSelection(glChemicalId));
  const auto records = modRiskFunctions::OpenToxicologicalProfiles(*gdbKOVAFile, indexes);
  if (!records) {
    kova::Prompts().Tell(IsPooledEntry()
                             ? "No included contaminant of the medium is matched to the human-health "
                               "toxicological parameters."
                             : "The contaminant is not matched to the human-health toxicological "
                               "parameters.");
    return false;
  }
  table.SetTableOfToxicologicalProfiles(*records);
  for (size_t i = 1; i < indexes.size(); ++i)
    table.SetToxicologicalIndex(static_cast<long>(i), indexes[i]);
  return true;
}

void ProgramRiskScreening::Show(HumanHealthTable &table, long tableKind) {
  table.Results = table.Models = table.ScenarioParameters = table.ToxicologicalParameters = 1;
  const std::string support = gcolHTMLReports ? gcolHTMLReports->RiskSupportDirectory() : std::string();
  const std::string folder = gcolHTMLReports ? gcolHTMLReports->CurrentReportDirectory() : std::string();
  const std::string report = gcolHTMLReports ? gcolHTMLReports->CurrentWorkingReportName() : std::string();
  try {
    if (tableKind == kPRGTable)
      table.ShowTabularPRGs(support, folder, report);
    else if (tableKind == kRiskTable)
      table.ShowTabularRisk(support, folder, report);
    else
      table.ShowTabularScreen(support, folder, report);
  } catch (const vbrt::RtError &error) {
    kova::Prompts().Tell("An error (" + error.Description() + ") has occurred while showing the table.");
  }
}

bool ProgramRiskScreening::Concentrations(HumanHealthTable &table, bool pictureHasEstimates,
                                          long statisticCode, long blockStatistic) {
  if (pictureHasEstimates) {
    if (IsPooledEntry()) {
      kova::Prompts().Tell("The table of a pooled entry takes the representative concentrations of its data: "
                           "draw its data picture first.");
      return false;
    }
    // The estimated picture's own value: its included blocks' mean (risk) or largest (screen).
    const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
    double value = modRiskFunctions::kNoValue;
    modRiskFunctions::CalculateStatisticForValues(analyte.blockValues, analyte.blockIncluded, value,
                                                  blockStatistic);
    table.SetRepresentativeConcentrations(1, value);
    return true;
  }
  if (IsPooledEntry()) {
    std::vector<double> concentrations;
    bool ok = false;
    const auto members =
        modRiskFunctions::SelectedContaminants(modRiskFunctions::ProgramContaminantSelection(glChemicalId));
    CalculateRepresentativeConcentrations(members, statisticCode, concentrations, ok);
    for (size_t i = 1; ok && i < concentrations.size(); ++i)
      table.SetRepresentativeConcentrations(static_cast<long>(i), concentrations[i]);
    return ok;
  }
  double value = 0;
  bool ok = false;
  RepresentativeConcentrationOfCurrentData(statisticCode, value, ok);
  if (ok)
    table.SetRepresentativeConcentrations(1, value);
  return ok;
}

void ProgramRiskScreening::ShowPRGTable(HumanHealthTable &table, double targetRisk, double targetIndex) {
  std::vector<long> indexes;
  if (!PrepareTable(table, indexes))
    return;
  table.TargetRisk = targetRisk;
  table.TargetIndex = targetIndex;
  Show(table, kPRGTable);
}

void ProgramRiskScreening::ShowRiskTable(HumanHealthTable &table, bool pictureHasEstimates,
                                         long exposureStatistic, bool &ok) {
  ok = false;
  std::vector<long> indexes;
  if (!PrepareTable(table, indexes) || !Concentrations(table, pictureHasEstimates, exposureStatistic, 17))
    return;
  Show(table, kRiskTable);
  ok = true;
}

void ProgramRiskScreening::ShowPRGScreenTable(HumanHealthTable &table, bool pictureHasEstimates,
                                              long screeningStatistic, double targetRisk, double targetIndex,
                                              bool &ok) {
  ok = false;
  std::vector<long> indexes;
  if (!PrepareTable(table, indexes))
    return;
  table.TargetRisk = targetRisk;
  table.TargetIndex = targetIndex;
  if (!Concentrations(table, pictureHasEstimates, screeningStatistic, 6))
    return;
  Show(table, kScreenTable);
  ok = true;
}

void ProgramRiskScreening::ScreenAgainstCustomValues(CustomScreen &screen, bool pictureHasEstimates,
                                                     long screeningStatistic) {
  mNotBuilt.ScreenAgainstCustomValues(screen, pictureHasEstimates, screeningStatistic);
}

void ProgramRiskScreening::ViewCustomValues(::ViewCustomValues &view, bool &ok) {
  mNotBuilt.ViewCustomValues(view, ok);
}

void ProgramRiskScreening::CalculateRepresentativeConcentrations(const std::vector<long> &contaminants,
                                                                 long statisticCode,
                                                                 std::vector<double> &concentrations,
                                                                 bool &ok) {
  mNotBuilt.CalculateRepresentativeConcentrations(contaminants, statisticCode, concentrations, ok);
}

void ProgramRiskScreening::CalculateStatisticsForAllContaminants(const std::vector<long> &contaminants,
                                                                 std::vector<long> &contaminantsWithSamples,
                                                                 Samples &samples, bool &ok) {
  mNotBuilt.CalculateStatisticsForAllContaminants(contaminants, contaminantsWithSamples, samples, ok);
}

void ProgramRiskScreening::RepresentativeConcentrationOfCurrentData(long statisticCode, double &value,
                                                                    bool &ok) {
  mNotBuilt.RepresentativeConcentrationOfCurrentData(statisticCode, value, ok);
}

void ProgramRiskScreening::CalculateSelectedDataStatistics(const std::string &name, Samples &samples,
                                                           bool &ok) {
  mNotBuilt.CalculateSelectedDataStatistics(name, samples, ok);
}

void ProgramRiskScreening::CollectIncludedBlockValues(const std::string &name, Samples &samples, bool &ok) {
  mNotBuilt.CollectIncludedBlockValues(name, samples, ok);
}

} // namespace analysis
