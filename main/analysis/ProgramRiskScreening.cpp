/*
 * Gathers what the session's current picture offers for the current contaminant or pooled entry
 * and passes it to the results windows. The human-health tables go through PrepareTable, then
 * Concentrations where the table needs them, then Show. Concentrations come from statistics of the
 * included samples or, on a picture of estimates, from the included blocks; the custom screen
 * shares that step. Contaminant and concentration lists handed between these methods start at 1
 * with a filler at index 0, and lists describing the same contaminants must stay in step. The
 * class keeps no state; results go into the caller's table, screen, view or output arguments.
 */
#include "main/analysis/ProgramRiskScreening.h"

#include <QString>

#include <algorithm>

#include "main/analysis/IncludedPoints.h"
#include "main/analysis/SamplesAtLocations.h"
#include "main/analysis/modAnalysisFunctions.h"
#include "main/analysis/modRiskFunctions.h"
#include "main/core/AnalystPrompts.h"
#include "main/core/CurrentAnalyteData.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/SingleProgress.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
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

// Show tests for the first two kinds and treats every other number as the screen table.
enum TableKind { kRiskTable = 1, kPRGTable = 2, kScreenTable = 3 };

// With 12 contaminants, entry 12 is still a single contaminant and entry 13 is pooled. Such an
// entry has no place in the per-contaminant lists, so callers test this before using the number as
// an index.
bool IsPooledEntry(const kova::Session &session) {
  return session.CurrentContaminant() > session.Contaminants().count;
}

// A negative index or one past the end gives the fallback, so a registry list that is shorter than
// the contaminant list does no harm. T is deduced from both arguments, which is why a list of long
// needs 0L and not 0.
template <class T> T At(const std::vector<T> &list, long k, T none) {
  return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : none;
}

// The contaminants of the current medium registered for the analysis, included or not (any
// number above the contaminants is the pooled entry of the current medium).
std::vector<long> RegisteredContaminantsOfCurrentMedium(const kova::Session &session) {
  const long medium = session.Records().mediaData ? session.Records().mediaData->MediaId() : 0;
  const std::vector<long> none;
  // A medium id below 1 means no usable medium and gives an empty list. Either branch yields a
  // temporary, whose life the const reference extends to the end of the function.
  const std::vector<long> &ofMedium = medium >= 1 ? At(session.Contaminants().ofMedium, medium, none) : none;
  std::vector<long> contaminants;
  // Index 0 of the medium's list is skipped as filler, but the result itself is filled from index
  // 0. It suits a range loop, not the methods that expect lists starting at 1.
  for (size_t k = 1; k < ofMedium.size(); ++k)
    if (At(session.Contaminants().registered, ofMedium[k], false))
      contaminants.push_back(ofMedium[k]);
  return contaminants;
}

struct Report {
  std::string folder, workingCopy;
};
// Without a report collection or a current report both strings are empty, and the callers still
// open their window with them.
Report CurrentReport(const kova::Session &session) {
  const auto report =
      session.Records().htmlReports ? session.Records().htmlReports->CurrentHTMLReport() : nullptr;
  return report ? Report{report->ReportDirectory(), report->WorkingReportName()} : Report{};
}

bool CustomAnalysisSelected(const kova::Session &session) {
  // The checks run from left to right, so the analysis types are asked only when they exist.
  // Callers rely on a true result to dereference the database and the analysis types without
  // testing them again.
  return session.ProjectDatabase() && session.Records().analysisTypes &&
         session.Records().analysisTypes->CurrentAnalysisIsCustom();
}

void TellValuesUnreadable(const std::string &analysis, const vbrt::RtError &error) {
  plova::Inform("The custom values of " + analysis + " cannot be read (" + error.Description() + ").");
}

constexpr const char *kNothingSetUp = "No contaminant of this selection is set up for the analysis.";

// Detect flags of the current samples: those retrieved, a sample without one counting as a
// detect.
std::vector<bool> DetectFlagsOf(const CurrentAnalyteData &samples) {
  // Sized by the values, not by the retrieved flags. With values up to index 5 and flags up to
  // index 3, samples 4 and 5 stay detects.
  std::vector<bool> detected(samples.sampleValues.size(), true);
  for (size_t i = 1; i < detected.size() && i < samples.sampleDetects.size(); ++i)
    detected[i] = samples.sampleDetects[i];
  return detected;
}

// The shortest list sets the limit, so a point number is valid in all four. Index 0 is no point:
// sizes 6, 6, 5 and 6 give 4 points.
long NumberOfPoints(const CurrentAnalyteData &samples) {
  return static_cast<long>(std::min({samples.sampleValues.size(), samples.sampleEastings.size(),
                                     samples.sampleNorthings.size(), samples.dataIncluded.size()})) -
         1;
}

// The included current samples that have a value.
ExtractedSamples IncludedCurrentSamples(const kova::Session &session) {
  const CurrentAnalyteData &analyte = session.Analyte();
  ExtractedSamples kept;
  long nonDetects = 0;
  // The session is const, so the depths are copied before being brought to the length of the
  // values. Samples without a stored depth get 0.
  std::vector<double> depths = analyte.sampleDepths;
  depths.resize(analyte.sampleValues.size(), 0.0);
  ExtractIncludedDetectedPoints({NumberOfPoints(analyte), analyte.sampleEastings, analyte.sampleNorthings,
                                 depths, analyte.sampleValues, DetectFlagsOf(analyte), analyte.dataIncluded},
                                analyte.depthsPresent, kept.eastings, kept.northings, kept.depths,
                                kept.values, kept.count, kept.detected, nonDetects);
  return kept;
}

std::string NameOf(const kova::Session &session, long contaminant) {
  return At(session.Contaminants().names, contaminant, std::string());
}

// A concentration with no sample behind it is 0 in the tables; the analyst is told which.
void TellContaminantsWithoutSamples(const kova::Session &session, const std::vector<long> &contaminants,
                                    const std::vector<long> &counts) {
  std::string names;
  // The two lists are matched by position, and index 0 of both is filler. A count of 0 is what
  // marks a contaminant whose concentration has no sample behind it.
  for (size_t i = 1; i < contaminants.size() && i < counts.size(); ++i)
    if (counts[i] == 0)
      names += (names.empty() ? "" : ", ") + NameOf(session, contaminants[i]);
  if (!names.empty())
    kova::Prompts().Tell("No sample of " + names +
                         " lies at an included location of the current picture: its representative "
                         "concentration is shown as 0.");
}

void SetSamplesOf(const ExtractedSamples &kept, EcoBenchmarkScreening::Samples &samples) {
  // Must come before the values are appended, so that it gives the index of this contaminant's
  // first value. If four entries are already there, 4 is recorded and the first new sample lands
  // at index 4.
  samples.firstPositions.push_back(static_cast<long>(samples.values.size()));
  // Reads only values and detects, from index 1 to count. Blocks gathered without coordinates can
  // therefore be passed in as well.
  for (long k = 1; k <= kept.count; ++k) {
    samples.values.push_back(kept.values[static_cast<size_t>(k)]);
    samples.detects.push_back(kept.detected[static_cast<size_t>(k)]);
  }
}

// The samples as those of one contaminant; false (the analyst told `none`, the samples left
// as they were) when there is none.
bool TakeAsOneContaminant(const ExtractedSamples &kept, const std::string &name, const char *none,
                          EcoBenchmarkScreening::Samples &samples) {
  if (kept.count == 0) {
    kova::Prompts().Tell(none);
    return false;
  }
  // Starting from a fresh object drops the samples of an earlier selection, which SetSamplesOf
  // would otherwise append to. It happens after the empty check so that a refusal leaves the
  // caller's samples alone.
  samples = EcoBenchmarkScreening::Samples{};
  samples.contaminantNames.push_back(name);
  SetSamplesOf(kept, samples);
  return true;
}

// The caption of the spreadsheet of an analysis's values: "Viewing Metals values."; a name
// that already ends in the word ("Screening Values") is not followed by it again.
std::string ViewingCaption(const std::string &name) {
  const bool saysValues = QString::fromStdString(name).endsWith(QLatin1String("values"), Qt::CaseInsensitive);
  return "Viewing " + name + (saysValues ? "." : " values.");
}

} // namespace

bool ProgramRiskScreening::PrepareTable(const kova::Session &session, HumanHealthTable &table,
                                        std::vector<long> &indexes) {
  if (!session.ProjectDatabase())
    return false;
  table.MediaId = session.Records().mediaData ? session.Records().mediaData->MediaId() : 0;
  // The table gets a plain pointer and does not share ownership, so the project database must stay
  // open while the table uses it.
  table.ScenarioDatabase = session.ProjectDatabase().get();
  indexes = modRiskFunctions::SelectedAnalysisIndexes(
      modRiskFunctions::ProgramContaminantSelection(session, session.CurrentContaminant()));
  const auto records = modRiskFunctions::OpenToxicologicalProfiles(*session.ProjectDatabase(), indexes);
  if (!records) {
    kova::Prompts().Tell(kNothingSetUp);
    return false;
  }
  table.SetTableOfToxicologicalProfiles(*records);
  // Position i must mean the same contaminant here and in Concentrations. Both therefore start
  // from the same ProgramContaminantSelection of the current entry.
  for (size_t i = 1; i < indexes.size(); ++i)
    table.SetToxicologicalIndex(static_cast<long>(i), indexes[i]);
  return true;
}

void ProgramRiskScreening::Show(const kova::Session &session, HumanHealthTable &table, long tableKind) {
  table.Results = table.Models = table.ScenarioParameters = table.ToxicologicalParameters = 1;
  // Without a report collection the three paths are empty strings and the table is still shown.
  const std::string support =
      session.Records().htmlReports ? session.Records().htmlReports->RiskSupportDirectory() : std::string();
  const std::string folder =
      session.Records().htmlReports ? session.Records().htmlReports->CurrentReportDirectory() : std::string();
  const std::string report = session.Records().htmlReports
                                 ? session.Records().htmlReports->CurrentWorkingReportName()
                                 : std::string();
  // An error raised while the table is shown is told here and goes no further. For ShowRiskTable
  // and ShowPRGScreenTable, ok therefore means that the table had its input, not that the window
  // opened without error.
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

// Chooses among three sources in a fixed order: the blocks of an estimated picture, then the
// samples of every member for a pooled entry, then the samples of the current contaminant. The
// block branch does not look at the pooled state, so callers must keep a pooled entry on an
// estimated picture away from it.
bool ProgramRiskScreening::RepresentativeConcentrationsOf(const kova::Session &session,
                                                          const std::vector<long> &members,
                                                          bool blocksAreConcentrations, long statisticCode,
                                                          long blockStatistic,
                                                          std::vector<double> &concentrations) {
  // The filler at index 0 puts the single value of the block and current-data branches at index 1.
  // The pooled branch replaces the whole list instead.
  concentrations = {0.0};
  if (blocksAreConcentrations) {
    // The estimated picture's own value: its included blocks' mean (risk) or largest (screen).
    const CurrentAnalyteData &analyte = session.Analyte();
    // Starting from the no-value mark rather than 0 keeps a statistic that was never set from
    // passing for a real concentration of zero. The method returns true in either case.
    double value = modRiskFunctions::kNoValue;
    modRiskFunctions::CalculateStatisticForValues(analyte.blockValues, analyte.blockIncluded, value,
                                                  blockStatistic);
    concentrations.push_back(value);
    return true;
  }
  bool ok = false;
  if (IsPooledEntry(session)) {
    CalculateRepresentativeConcentrations(session, members, statisticCode, concentrations, ok);
    return ok;
  }
  double value = 0;
  RepresentativeConcentrationOfCurrentData(session, statisticCode, value, ok);
  if (ok)
    concentrations.push_back(value);
  return ok;
}

bool ProgramRiskScreening::Concentrations(const kova::Session &session, HumanHealthTable &table,
                                          bool blocksAreConcentrations, long statisticCode,
                                          long blockStatistic) {
  // Block estimates describe one contaminant, while a pooled entry needs a concentration for each
  // of its members, so this combination is refused before anything is computed.
  if (blocksAreConcentrations && IsPooledEntry(session)) {
    kova::Prompts().Tell("The table of a pooled entry takes the representative concentrations of its data: "
                         "draw its data picture first.");
    return false;
  }
  // Only a pooled entry uses these members; for a single contaminant the concentration comes from
  // the current data or blocks.
  const auto members = modRiskFunctions::SelectedContaminants(
      modRiskFunctions::ProgramContaminantSelection(session, session.CurrentContaminant()));
  std::vector<double> concentrations;
  if (!RepresentativeConcentrationsOf(session, members, blocksAreConcentrations, statisticCode,
                                      blockStatistic, concentrations))
    return false;
  // The table is touched only after every concentration has been obtained, so a cancel or failure
  // leaves its earlier concentrations in place.
  for (size_t i = 1; i < concentrations.size(); ++i)
    table.SetRepresentativeConcentrations(static_cast<long>(i), concentrations[i]);
  return true;
}

// This table is worked from the targets alone: no samples or blocks are read, so there is no
// cancel or failure of a computation to report through a flag.
void ProgramRiskScreening::ShowPRGTable(const kova::Session &session, HumanHealthTable &table,
                                        double targetRisk, double targetIndex) {
  std::vector<long> indexes;
  if (!PrepareTable(session, table, indexes))
    return;
  table.TargetRisk = targetRisk;
  table.TargetIndex = targetIndex;
  Show(session, table, kPRGTable);
}

void ProgramRiskScreening::ShowRiskTable(const kova::Session &session, HumanHealthTable &table,
                                         bool blocksAreConcentrations, long exposureStatistic, bool &ok) {
  // Cleared first so that each early return reports failure.
  ok = false;
  std::vector<long> indexes;
  // Concentrations runs only if PrepareTable succeeded, so the analyst is not told of missing
  // samples for a table that cannot be shown. The 17 selects the mean of the included blocks and
  // matters only on a picture of estimates.
  if (!PrepareTable(session, table, indexes) ||
      !Concentrations(session, table, blocksAreConcentrations, exposureStatistic, 17))
    return;
  Show(session, table, kRiskTable);
  ok = true;
}

void ProgramRiskScreening::ShowPRGScreenTable(const kova::Session &session, HumanHealthTable &table,
                                              bool blocksAreConcentrations, long screeningStatistic,
                                              double targetRisk, double targetIndex, bool &ok) {
  ok = false;
  std::vector<long> indexes;
  if (!PrepareTable(session, table, indexes))
    return;
  table.TargetRisk = targetRisk;
  table.TargetIndex = targetIndex;
  // The screen compares against the largest included block, selected by 6, where the risk table
  // takes the mean. If this step fails the targets are already in the table, but nothing is shown
  // and ok stays false.
  if (!Concentrations(session, table, blocksAreConcentrations, screeningStatistic, 6))
    return;
  Show(session, table, kScreenTable);
  ok = true;
}

void ProgramRiskScreening::ScreenAgainstCustomValues(const kova::Session &session, CustomScreen &screen,
                                                     bool blocksAreConcentrations, long screeningStatistic) {
  if (!CustomAnalysisSelected(session))
    return;
  const clsAnalysisTypes &types = *session.Records().analysisTypes;
  const long s = types.SelectedAnalysis();
  std::string table;
  try {
    // The table name is checked before any concentration is computed, so an unusable analysis ends
    // here without a long calculation or a cancel prompt.
    table = modAnalysisFunctions::CheckedAnalysisTableName(*session.ProjectDatabase(), types, s);
  } catch (const vbrt::RtError &error) {
    TellValuesUnreadable(types.Name(s), error);
    return;
  }
  const bool pooled = IsPooledEntry(session);
  // A picture of estimates is of one contaminant: a pooled entry then has nothing to screen,
  // which the screen itself tells.
  std::vector<long> contaminants{0};
  // Both lists start with only their filler. For a pooled entry on a picture of estimates they
  // stay that way, the loop below runs zero times and the screen is opened without contaminants.
  std::vector<double> concentrations{0.0};
  if (!pooled || !blocksAreConcentrations) {
    contaminants =
        pooled ? modRiskFunctions::SelectedContaminants(
                     modRiskFunctions::ProgramContaminantSelection(session, session.CurrentContaminant()))
               : std::vector<long>{0, session.CurrentContaminant()};
    // A cancel or a failure (the analyst told why) ends the screening.
    if (!RepresentativeConcentrationsOf(session, contaminants, blocksAreConcentrations, screeningStatistic, 6,
                                        concentrations))
      return;
  }
  try {
    const std::vector<std::string> media = modAnalysisFunctions::MediaThatTellRowsApart(
        session.Contaminants().mediumOf, session.Records().mediaData.get(), contaminants);
    // Row i of the screen gets the concentration, table key and medium of the same contaminant,
    // and the loop ends with the shorter list. A contaminant beyond the end of the index list gets
    // key 0.
    for (size_t i = 1; i < contaminants.size() && i < concentrations.size(); ++i) {
      screen.setRepresentativeConcentrations(static_cast<long>(i), concentrations[i]);
      screen.setCustomIndexes(static_cast<long>(i),
                              At(session.Contaminants().analysisIndex, contaminants[i], 0L));
      // The list of media can be shorter than that of the contaminants; rows beyond it get no
      // medium.
      if (i < media.size())
        screen.setMediumOfContaminant(static_cast<long>(i), media[i]);
    }
    screen.setCASNumberFieldIndex(types.CasNumberFieldIndex(s));
    screen.setCustomValuesRecordSet(session.ProjectDatabase()->OpenRecordset(table, dao::dbOpenTable));
    screen.setNamesFieldIndex(types.NamesFieldIndex(s));
  } catch (const vbrt::RtError &error) {
    TellValuesUnreadable(types.Name(s), error);
    return;
  }
  // The window opens outside the try, so an error raised by the screen itself is not reported as
  // unreadable custom values.
  const Report report = CurrentReport(session);
  screen.ShowScreeningResults(report.folder, report.workingCopy);
}

bool ProgramRiskScreening::ViewCustomValues(const kova::Session &session, ::ViewCustomValues &view) {
  if (!CustomAnalysisSelected(session))
    return false;
  const clsAnalysisTypes &types = *session.Records().analysisTypes;
  const long s = types.SelectedAnalysis();
  const std::string name = types.Name(s);
  std::vector<dao::Value> rows;
  std::string where;
  // The current contaminant's row, or the rows of every registered contaminant of the
  // pooled entry's medium, included or not.
  std::vector<long> contaminants;
  // An unregistered single contaminant leaves the list empty, which leads to the message below
  // instead of a query without a WHERE clause that would return the whole table.
  if (IsPooledEntry(session))
    contaminants = RegisteredContaminantsOfCurrentMedium(session);
  else if (At(session.Contaminants().registered, session.CurrentContaminant(), false))
    contaminants = {session.CurrentContaminant()};
  // Each contaminant adds one placeholder and one value, so the two stay in step. Keys 12 and 15
  // give " WHERE TableIndexer = ? OR TableIndexer = ?" with the values 12 and 15 in that order.
  for (long c : contaminants) {
    where += where.empty() ? " WHERE TableIndexer = ?" : " OR TableIndexer = ?";
    rows.push_back(dao::Value(At(session.Contaminants().analysisIndex, c, 0L)));
  }
  // Nothing to look up: an empty spreadsheet would say nothing about why.
  if (rows.empty()) {
    plova::Inform("No contaminant of this selection is registered in the " + name + " analysis.");
    return false;
  }
  try {
    // The name comes from the project file: it reaches the statement only as the name of
    // the analysis's own table, and every value only as a parameter.
    const std::string table =
        modAnalysisFunctions::CheckedAnalysisTableName(*session.ProjectDatabase(), types, s);
    auto records = session.ProjectDatabase()->OpenRecordset(
        "SELECT * FROM [" + table + "]" + where + " ORDER BY TableIndexer", rows);
    view.setFieldsToSuppress(1, modAnalysisFunctions::FieldIndexByName(*records, "TableIndexer"));
    // The view takes field positions one lower than the analysis types store them: a stored 3 is
    // passed as 2. A stored CAS index of 0 would become -1, so the second fixed field is then left
    // unset. ScreenAgainstCustomValues passes the stored indexes unchanged.
    view.setFieldsToBeFixed(1, types.NamesFieldIndex(s) - 1);
    if (types.CasNumberFieldIndex(s) - 1 >= 0)
      view.setFieldsToBeFixed(2, types.CasNumberFieldIndex(s) - 1);
    view.setUserCaption(ViewingCaption(name));
    view.setNumberOfFixedRows(1);
    // Ownership of the recordset passes to the view here, so anything that reads the records, such
    // as the lookup of TableIndexer, has to come earlier.
    view.setRecordset(std::move(records));
  } catch (const vbrt::RtError &error) {
    TellValuesUnreadable(name, error);
    return false;
  }
  const Report report = CurrentReport(session);
  view.ViewCustomValuesInASpreadSheet(report.folder, report.workingCopy);
  return true;
}

void ProgramRiskScreening::CalculateRepresentativeConcentrations(const kova::Session &session,
                                                                 const std::vector<long> &contaminants,
                                                                 long statisticCode,
                                                                 std::vector<double> &concentrations,
                                                                 bool &ok) {
  ok = false;
  if (!session.ProjectDatabase() || !session.Records().mediaData)
    return;
  const CurrentAnalyteData &analyte = session.Analyte();
  // Built with a filler at index 0 so that flag i belongs to contaminant i of the caller's list. A
  // contaminant without a stored flag counts as not log-transformed.
  std::vector<bool> lognormal{false};
  for (size_t i = 1; i < contaminants.size(); ++i)
    lognormal.push_back(At(session.Contaminants().logTransformed, contaminants[i], false));
  const auto result = modRiskFunctions::CalculateRepresentativeConcentrations(
      NumberOfPoints(analyte), analyte.dataIncluded, analyte.sampleEastings, analyte.sampleNorthings,
      analyte.sampleDepths, session.Contaminants().count, analyte.depthsPresent, contaminants, lognormal,
      statisticCode, session.Contaminants().names,
      ProjectSamplesAtLocations(session, *session.Records().mediaData));
  // The caller's list is overwritten even when the calculation did not succeed, so its content may
  // be used only if ok is true. If ok is false and no failure text came back, nothing is told
  // here.
  concentrations = result.concentrations;
  ok = result.ok;
  if (!result.failure.empty())
    kova::Prompts().Tell("The representative concentrations could not be worked out (" + result.failure +
                         ").");
  if (ok)
    TellContaminantsWithoutSamples(session, contaminants, result.sampleCounts);
}

void ProgramRiskScreening::CalculateStatisticsForAllContaminants(const kova::Session &session,
                                                                 const std::vector<long> &contaminants,
                                                                 std::vector<long> &contaminantsWithSamples,
                                                                 Samples &samples, bool &ok) {
  ok = false;
  if (!session.ProjectDatabase() || !session.Records().mediaData)
    return;
  const CurrentAnalyteData &analyte = session.Analyte();
  const IncludedLocations locations(NumberOfPoints(analyte), analyte.dataIncluded, analyte.sampleEastings,
                                    analyte.sampleNorthings, analyte.sampleDepths);
  // This list is cleared and filled directly while the samples are gathered apart, so after a
  // cancel or an error it may be partly filled. Callers may use it only when ok is true.
  contaminantsWithSamples = {0};
  Samples gathered;
  try {
    const auto progress = kova::CreateSingleProgress("", true);
    ok = VisitSamplesAtLocations(locations, analyte.depthsPresent, contaminants, session.Contaminants().names,
                                 ProjectSamplesAtLocations(session, *session.Records().mediaData), *progress,
                                 [&](long, long c, ExtractedSamples &kept) {
                                   // Contaminants without samples are left out of both lists. Each
                                   // id added here thus goes with one first position added by
                                   // SetSamplesOf; with samples for contaminants 4 and 9 but none
                                   // for 7, the ids added are 4 and 9.
                                   if (kept.count == 0)
                                     return;
                                   contaminantsWithSamples.push_back(c);
                                   SetSamplesOf(kept, gathered);
                                 });
  } catch (const vbrt::RtError &error) {
    ok = false;
    kova::Prompts().Tell("The samples of the contaminants could not be read (" + error.Description() + ").");
  }
  // The caller's samples are replaced only after a complete visit, so a cancel or read error
  // leaves the earlier ones intact.
  if (ok)
    samples = std::move(gathered);
}

void ProgramRiskScreening::RepresentativeConcentrationOfCurrentData(const kova::Session &session,
                                                                    long statisticCode, double &value,
                                                                    bool &ok) {
  // Having no included sample is not a failure here: ok is still set to true, and the analyst is
  // told that the concentration is shown as 0. Callers cannot use ok to detect an empty selection.
  ExtractedSamples kept = IncludedCurrentSamples(session);
  modStatisticalFunctions::StatisticsArray statistics{};
  const bool lognormal = At(session.Contaminants().logTransformed, session.CurrentContaminant(), false);
  modStatisticalFunctions::CalculateUnivariateStatistics(
      session.CurrentContaminant(), session.Contaminants().count, statistics, kept.eastings, kept.northings,
      kept.depths, kept.values, kept.detected, session.Analyte().depthsPresent, lognormal);
  // The same log-transformed flag goes into the statistics and into the choice among them, so that
  // the value picked fits the way they were calculated.
  value = modRiskFunctions::SelectExposureStatisticValue(lognormal, statistics, statisticCode);
  ok = true;
  // The one contaminant and its count are wrapped in lists with a filler at index 0, because the
  // message routine starts at 1.
  TellContaminantsWithoutSamples(session, {0, session.CurrentContaminant()}, {0, kept.count});
}

void ProgramRiskScreening::CalculateSelectedDataStatistics(const kova::Session &session,
                                                           const std::string &name, Samples &samples,
                                                           bool &ok) {
  // The name is only a label for the samples; which ones are taken depends on the current picture
  // and its included points.
  ok =
      TakeAsOneContaminant(IncludedCurrentSamples(session), name, "No data are currently selected.", samples);
}

void ProgramRiskScreening::CollectIncludedBlockValues(const kova::Session &session, const std::string &name,
                                                      Samples &samples, bool &ok) {
  const CurrentAnalyteData &analyte = session.Analyte();
  ExtractedSamples blocks;
  // The fillers at index 0 are not counted, so count is also the index of the last block, as
  // SetSamplesOf expects.
  blocks.values.push_back(0.0);
  blocks.detected.push_back(false);
  // A block needs to be both included and estimated. With values 5, no value and 7, of which only
  // the first two are included, just the 5 is kept and count is 1.
  for (size_t k = 1; k < analyte.blockValues.size() && k < analyte.blockIncluded.size(); ++k)
    if (analyte.blockIncluded[k] && analyte.blockValues[k] != modRiskFunctions::kNoValue) {
      blocks.values.push_back(analyte.blockValues[k]);
      // Estimates carry no detect flag of their own, so each block enters the samples as a detect.
      blocks.detected.push_back(true);
      ++blocks.count;
    }
  ok = TakeAsOneContaminant(blocks, name, "No block values are currently available.", samples);
}

} // namespace analysis
