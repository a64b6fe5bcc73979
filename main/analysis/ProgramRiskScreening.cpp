#include "main/analysis/ProgramRiskScreening.h"

#include <algorithm>

#include "main/analysis/ScreeningConcentration.h"
#include "main/analysis/modAnalysisFunctions.h"
#include "main/analysis/modRiskFunctions.h"
#include "main/core/AnalystPrompts.h"
#include "main/core/CurrentAnalyteData.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/custom/CustomScreen.h"
#include "risklib/custom/ViewCustomValues.h"
#include "risklib/humanhealth/HumanHealthTable.h"

namespace gr = modGlobalizedRoutines;

namespace analysis {

namespace {

using namespace modGlobalVariables;

enum TableKind { kRiskTable = 1, kPRGTable = 2, kScreenTable = 3 };

bool IsPooledEntry() {
  return glChemicalId > glNumberOfContaminants;
}

template <class T> T At(const std::vector<T> &list, long k, T none) {
  return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : none;
}

// The contaminants the pooled entry stands for (any number above the contaminants is the
// pooled entry of the current medium): those of the current medium registered for the
// analysis and, with `includedOnly`, included.
std::vector<long> PooledContaminantsOfCurrentMedium(bool includedOnly) {
  const long medium = gclsMediaData ? gclsMediaData->MediaId() : 0;
  const std::vector<long> none;
  const std::vector<long> &ofMedium = medium >= 1 ? At(galContaminantsOfMedium, medium, none) : none;
  std::vector<long> contaminants;
  for (size_t k = 1; k < ofMedium.size(); ++k) {
    const long c = ofMedium[k];
    if (At(gr::gabContaminantIsRegistered, c, false) &&
        (!includedOnly || At(gabContaminantIsIncluded, c, false)))
      contaminants.push_back(c);
  }
  return contaminants;
}

// The samples' statistic of the contaminant, -1e20 without one.
double ConcentrationFromData(long contaminant, long code) {
  const auto request = modDatabaseOperations::OpenProjectRetrievalRequest(contaminant);
  const auto result = modDatabaseOperations::CurrentAnalyteRetrieval().Run(request, kova::NoFeedback());
  double concentration = modRiskFunctions::kNoValue;
  if (!result.Retrieved() || !ScreeningConcentrationOf(result.analyte.sampleValues,
                                                       result.analyte.sampleDetects, code, concentration))
    return modRiskFunctions::kNoValue;
  return concentration;
}

// The largest value of the picture's included blocks that have one.
double LargestIncludedBlockValue() {
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  double largest = modRiskFunctions::kNoValue;
  for (size_t k = 1; k < analyte.blockValues.size(); ++k) {
    const double v = analyte.blockValues[k];
    if (k < analyte.blockIncluded.size() && analyte.blockIncluded[k] && v != modRiskFunctions::kNoValue &&
        v != -999)
      largest = std::max(largest, v);
  }
  return largest;
}

struct Report {
  std::string folder, workingCopy;
};
Report CurrentReport() {
  const auto report = gcolHTMLReports ? gcolHTMLReports->CurrentHTMLReport() : nullptr;
  return report ? Report{report->ReportDirectory(), report->WorkingReportName()} : Report{};
}

bool CustomAnalysisSelected() {
  return gdbKOVAFile && gclsAnalysisTypes && gclsAnalysisTypes->CurrentAnalysisIsCustom();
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
  if (!CustomAnalysisSelected())
    return;
  const clsAnalysisTypes &types = *gclsAnalysisTypes;
  const long s = types.SelectedAnalysis();
  const bool pooled = IsPooledEntry();
  // A picture of estimates is of one contaminant: a pooled entry then has nothing to screen,
  // which the screen itself tells.
  const std::vector<long> contaminants = !pooled               ? std::vector<long>{glChemicalId}
                                         : pictureHasEstimates ? std::vector<long>{}
                                                               : PooledContaminantsOfCurrentMedium(true);
  const bool fromBlocks = pictureHasEstimates && !pooled;
  try {
    const std::string table = modAnalysisFunctions::CheckedAnalysisTableName(*gdbKOVAFile, types, s);
    long i = 0;
    for (long c : contaminants) {
      ++i;
      screen.setRepresentativeConcentrations(i, fromBlocks ? LargestIncludedBlockValue()
                                                           : ConcentrationFromData(c, screeningStatistic));
      screen.setCustomIndexes(i, At(gr::galContaminantAnalysisIndex, c, 0L));
    }
    screen.setCASNumberFieldIndex(types.CasNumberFieldIndex(s));
    screen.setCustomValuesRecordSet(gdbKOVAFile->OpenRecordset(table, dao::dbOpenTable));
    screen.setNamesFieldIndex(types.NamesFieldIndex(s));
  } catch (const vbrt::RtError &error) {
    plova::Inform("The custom values of " + types.Name(s) + " cannot be read (" + error.Description() + ").");
    return;
  }
  const Report report = CurrentReport();
  screen.ShowScreeningResults(report.folder, report.workingCopy);
}

void ProgramRiskScreening::ViewCustomValues(::ViewCustomValues &view, bool &ok) {
  ok = false;
  if (!CustomAnalysisSelected())
    return;
  const clsAnalysisTypes &types = *gclsAnalysisTypes;
  const long s = types.SelectedAnalysis();
  const std::string name = types.Name(s);
  std::vector<dao::Value> rows;
  std::string where;
  // The current contaminant's row, or the rows of every registered contaminant of the
  // pooled entry's medium, included or not.
  std::vector<long> contaminants;
  if (IsPooledEntry())
    contaminants = PooledContaminantsOfCurrentMedium(false);
  else if (At(gr::gabContaminantIsRegistered, glChemicalId, false))
    contaminants = {glChemicalId};
  for (long c : contaminants) {
    where += where.empty() ? " WHERE TableIndexer = ?" : " OR TableIndexer = ?";
    rows.push_back(dao::Value(At(gr::galContaminantAnalysisIndex, c, 0L)));
  }
  // Nothing to look up: an empty spreadsheet would say nothing about why.
  if (rows.empty()) {
    plova::Inform("No contaminant of this selection is registered in the " + name + " analysis.");
    return;
  }
  try {
    // The name comes from the project file: it reaches the statement only as the name of
    // the analysis's own table, and every value only as a parameter.
    const std::string table = modAnalysisFunctions::CheckedAnalysisTableName(*gdbKOVAFile, types, s);
    auto records =
        gdbKOVAFile->OpenRecordset("SELECT * FROM [" + table + "]" + where + " ORDER BY TableIndexer", rows);
    view.setFieldsToSuppress(1, modAnalysisFunctions::FieldIndexByName(*records, "TableIndexer"));
    view.setFieldsToBeFixed(1, types.NamesFieldIndex(s) - 1);
    if (types.CasNumberFieldIndex(s) - 1 >= 0)
      view.setFieldsToBeFixed(2, types.CasNumberFieldIndex(s) - 1);
    view.setUserCaption("Viewing " + name + " values.");
    view.setNumberOfFixedRows(1);
    view.setRecordset(std::move(records));
  } catch (const vbrt::RtError &error) {
    plova::Inform("The custom values of " + name + " cannot be read (" + error.Description() + ").");
    return;
  }
  const Report report = CurrentReport();
  view.ViewCustomValuesInASpreadSheet(report.folder, report.workingCopy);
  ok = true;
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
