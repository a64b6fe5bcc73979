#include "main/analysis/ProgramRiskScreening.h"

#include <algorithm>

#include "main/analysis/ScreeningConcentration.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsHTMLReport.h"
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

using namespace modGlobalVariables;
namespace gr = modGlobalizedRoutines;

namespace analysis {

namespace {

constexpr double kNoConcentration = -1e20;

template <class T> T At(const std::vector<T> &list, long k, T none) {
  return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : none;
}

// The current contaminant, or every registered and included contaminant of the pooled
// entry's medium.
std::vector<long> ContaminantsOfCurrentEntry() {
  const long current = glChemicalId;
  if (current >= 1 && current <= glNumberOfContaminants)
    return {current};
  std::vector<long> contaminants;
  const long medium = current - glNumberOfContaminants;
  const std::vector<long> none;
  const std::vector<long> &ofMedium = medium >= 1 ? At(galContaminantsOfMedium, medium, none) : none;
  for (size_t k = 1; k < ofMedium.size(); ++k) {
    const long c = ofMedium[k];
    if (At(gr::gabContaminantIsRegistered, c, false) && At(gabContaminantIsIncluded, c, false))
      contaminants.push_back(c);
  }
  return contaminants;
}

// The samples' statistic of the contaminant, -1e20 without one.
double ConcentrationFromData(long contaminant, long code) {
  const auto request = modDatabaseOperations::OpenProjectRetrievalRequest(contaminant);
  const auto result = modDatabaseOperations::CurrentAnalyteRetrieval().Run(request, kova::NoFeedback());
  double concentration = kNoConcentration;
  if (!result.Retrieved() || !ScreeningConcentrationOf(result.analyte.sampleValues,
                                                       result.analyte.sampleDetects, code, concentration))
    return kNoConcentration;
  return concentration;
}

// The largest value of the picture's included blocks that have one.
double LargestIncludedBlockValue() {
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  double largest = kNoConcentration;
  for (size_t k = 1; k < analyte.blockValues.size(); ++k) {
    const double v = analyte.blockValues[k];
    if (k < analyte.blockIncluded.size() && analyte.blockIncluded[k] && v != kNoConcentration && v != -999)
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

void ProgramRiskScreening::ShowPRGTable(HumanHealthTable &table, double targetRisk, double targetIndex) {
  mDefaults.ShowPRGTable(table, targetRisk, targetIndex);
}

void ProgramRiskScreening::ShowRiskTable(HumanHealthTable &table, bool pictureHasEstimates,
                                         long exposureStatistic, bool &ok) {
  mDefaults.ShowRiskTable(table, pictureHasEstimates, exposureStatistic, ok);
}

void ProgramRiskScreening::ShowPRGScreenTable(HumanHealthTable &table, bool pictureHasEstimates,
                                              long screeningStatistic, double targetRisk, double targetIndex,
                                              bool &ok) {
  mDefaults.ShowPRGScreenTable(table, pictureHasEstimates, screeningStatistic, targetRisk, targetIndex, ok);
}

void ProgramRiskScreening::ScreenAgainstCustomValues(CustomScreen &screen, bool pictureHasEstimates,
                                                     long screeningStatistic) {
  if (!CustomAnalysisSelected())
    return;
  const clsAnalysisTypes &types = *gclsAnalysisTypes;
  const long s = types.SelectedAnalysis();
  const std::vector<long> contaminants = ContaminantsOfCurrentEntry();
  const bool fromBlocks =
      pictureHasEstimates && contaminants.size() == 1 && glChemicalId <= glNumberOfContaminants;
  try {
    long i = 0;
    for (long c : contaminants) {
      ++i;
      screen.setRepresentativeConcentrations(i, fromBlocks ? LargestIncludedBlockValue()
                                                           : ConcentrationFromData(c, screeningStatistic));
      screen.setCustomIndexes(i, At(gr::galContaminantAnalysisIndex, c, 0L));
    }
    screen.setCASNumberFieldIndex(types.CasNumberFieldIndex(s));
    screen.setCustomValuesRecordSet(gdbKOVAFile->OpenRecordset(types.Name(s), dao::dbOpenTable));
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
  const std::string table = types.Name(s);
  std::vector<dao::Value> rows;
  std::string where;
  for (long c : ContaminantsOfCurrentEntry()) {
    if (!At(gr::gabContaminantIsRegistered, c, false))
      continue;
    where += where.empty() ? " WHERE TableIndexer = ?" : " OR TableIndexer = ?";
    rows.push_back(dao::Value(At(gr::galContaminantAnalysisIndex, c, 0L)));
  }
  try {
    if (rows.empty())
      where = " WHERE TableIndexer < 0";
    auto records =
        gdbKOVAFile->OpenRecordset("SELECT * FROM [" + table + "]" + where + " ORDER BY TableIndexer", rows);
    view.setFieldsToSuppress(1, records->Fields().Count() - 1); // TableIndexer, the last field
    view.setFieldsToBeFixed(1, types.NamesFieldIndex(s) - 1);
    if (types.CasNumberFieldIndex(s) - 1 >= 0)
      view.setFieldsToBeFixed(2, types.CasNumberFieldIndex(s) - 1);
    view.setUserCaption("Viewing " + table + " values.");
    view.setNumberOfFixedRows(1);
    view.setRecordset(std::move(records));
  } catch (const vbrt::RtError &error) {
    plova::Inform("The custom values of " + table + " cannot be read (" + error.Description() + ").");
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
  mDefaults.CalculateRepresentativeConcentrations(contaminants, statisticCode, concentrations, ok);
}

void ProgramRiskScreening::CalculateStatisticsForAllContaminants(const std::vector<long> &contaminants,
                                                                 std::vector<long> &contaminantsWithSamples,
                                                                 Samples &samples, bool &ok) {
  mDefaults.CalculateStatisticsForAllContaminants(contaminants, contaminantsWithSamples, samples, ok);
}

void ProgramRiskScreening::RepresentativeConcentrationOfCurrentData(long statisticCode, double &value,
                                                                    bool &ok) {
  mDefaults.RepresentativeConcentrationOfCurrentData(statisticCode, value, ok);
}

void ProgramRiskScreening::CalculateSelectedDataStatistics(const std::string &name, Samples &samples,
                                                           bool &ok) {
  mDefaults.CalculateSelectedDataStatistics(name, samples, ok);
}

void ProgramRiskScreening::CollectIncludedBlockValues(const std::string &name, Samples &samples, bool &ok) {
  mDefaults.CollectIncludedBlockValues(name, samples, ok);
}

} // namespace analysis
