#include "risklib/ui/marssim/MARSSIMSetupAnalysisLibrary.h"

#include <QComboBox>
#include <QString>

#include <optional>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/AnalysisIndexTable.h"
#include "risklib/common/AnalysisSetupSteps.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/SetupValuesCheck.h"
#include "risklib/common/SetupValuesImport.h"
#include "risklib/marssim/MARSSIMMatching.h"
#include "risklib/marssim/MARSSIMSetupFileCheck.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisFileName.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisNameAlreadyExists.h"
#include "risklib/ui/marssim/frmMARSSIMColumnDefinitionsForAnalysis.h"
#include "risklib/ui/marssim/frmMARSSIMContaminantMatch.h"

using SetupValuesImport::Refusal;
using SetupValuesImport::SetupSource;

namespace {

using AnalysisIndexTable::kIndexesSuffix;
using AnalysisSetupSteps::AllOrNothing;
using AnalysisSetupSteps::Step;

// Why the name cannot name the analysis and its indexes table; empty when it can. A name
// another analysis of the project bears is refused: its tables are that analysis's, and two
// analyses of one name would share them. `replaced` is the name of the analysis this set-up
// replaces, which may be taken again. Only an earlier MARSSIM analysis (a table with an
// indexes table of that layout beside it) may be replaced: the set-up never deletes any other
// table of the project. Raises the engine's error when the project's analyses cannot be read.
std::string NameRefusal(dao::Database &db, const std::string &name, const std::string &replaced) {
  if (std::string broken = AnalysisSetupSteps::NameRuleBroken(name); !broken.empty())
    return broken;
  const bool itsOwnName =
      QString::fromStdString(name).compare(QString::fromStdString(replaced), Qt::CaseInsensitive) == 0;
  if (AnalysisSetupSteps::AnalysesNamed(db, name) > (itsOwnName ? 1 : 0))
    return "The name " + name + " is the name of another analysis of the project.";
  const dao::TableDef *table = db.TableDefs().Find(name);
  const dao::TableDef *indexes = db.TableDefs().Find(name + kIndexesSuffix);
  if (!table && !indexes)
    return {};
  if (table && indexes && AnalysisIndexTable::HasIndexesLayout(db, name + kIndexesSuffix))
    return {};
  return "The project already holds a table named " + (table ? name : name + kIndexesSuffix) +
         " that is not a MARSSIM analysis; it cannot be replaced.";
}

// The analysis name, asked again while the project cannot take it; nothing after a cancel.
std::optional<std::string> SettleAnalysisName(dao::Database &db, std::string name,
                                              const std::string &replaced, const SetupSource &source) {
  for (std::string reason = NameRefusal(db, name, replaced); !reason.empty();
       reason = NameRefusal(db, name, replaced)) {
    frmMARSSIMAnalysisNameAlreadyExists window;
    window.setSourceFileName(source.path);
    window.setSourceFileType(source.fileType);
    window.setSourceTableName(source.table);
    window.setReason(reason, AnalysisSetupSteps::NameRuleBroken(name).empty());
    window.InitializeForm();
    if (!window.ShowModal())
      return std::nullopt;
    name = window.AnalysisName();
  }
  return name;
}

struct ChosenColumns {
  long names = 0, cas = -1; // 0-based; -1 no CAS column
};

// The analyst's names and CAS columns, the window open while the file's other columns hold a
// value that is no number; a Refusal (already said) after a cancel.
ChosenColumns ChooseColumns(dao::Database &db, const std::string &name,
                            const std::vector<std::string> &columns, const SetupSource &source) {
  frmMARSSIMColumnDefinitionsForAnalysis window;
  window.setSourceFileName(db.Name());
  window.setSourceFileType(1);
  window.setSourceTableName(name);
  window.setAnalysisName(name);
  window.SetColumnFields(columns);
  // A column named for CAS numbers is offered for them; otherwise none is, rather than the
  // names column.
  int cas = window.cmbCasNumbers->count() - 1;
  for (size_t k = 0; k < columns.size(); ++k)
    if (QString::fromStdString(columns[k]).contains(QLatin1String("CAS"), Qt::CaseInsensitive)) {
      cas = static_cast<int>(k);
      break;
    }
  window.cmbCasNumbers->setCurrentIndex(cas);
  window.setColumnsCheck([&](long names, long casColumn) {
    return SetupValuesCheck::ValueColumnsUsable(source, outsidedb::Kind::MARSSIM, columns, names - 1,
                                                casColumn - 1);
  });
  window.ShowModal();
  if (window.Canceled())
    throw Refusal("");
  return {window.NamesColumnIndex() - 1,
          window.CasNumbersColumnIndex() > 0 ? window.CasNumbersColumnIndex() - 1 : -1};
}

} // namespace

MARSSIMSetupAnalysis::MatchUp MARSSIMSetupAnalysisLibrary::MatchUpContaminantSets(
    const std::vector<std::string> &namesToBeMatched, const std::vector<std::string> &casNumbersToBeMatched,
    const std::vector<std::string> &matchUpChoices,
    const std::vector<std::string> &casNumbersOfMatchUpChoices, const std::vector<long> &smartMatchResults,
    const std::vector<long> &smartMatchIndexRecommendations) {
  MatchUp match;
  const long n = static_cast<long>(namesToBeMatched.size()), m = static_cast<long>(matchUpChoices.size());
  match.officiallyMatched.assign(namesToBeMatched.size(), false);
  match.officialMatchupResults.assign(namesToBeMatched.size(), 0);
  frmMARSSIMContaminantMatch window;
  window.ClearAndResetAllRegistrationProperties();
  window.setNumberOfContaminantsToMatch(n);
  window.setNumberOfMatchupChoices(m);
  auto at = [](const auto &list, long i) { return list.at(static_cast<size_t>(i) - 1); };
  for (long i = 1; i <= n; ++i) {
    window.setContaminantNamesToBeRegistered(i, at(namesToBeMatched, i));
    window.setCASNumbersForContaminantNamesToBeRegistered(i, at(casNumbersToBeMatched, i));
    window.setSmartMatchResults(i, at(smartMatchResults, i));
    window.setSmartMatchIndexRecommendations(i, at(smartMatchIndexRecommendations, i));
  }
  for (long k = 1; k <= m; ++k) {
    window.setContaminantMatchUpChoices(k, at(matchUpChoices, k));
    window.setCasNumbersForContaminantMatchUpChoices(k, at(casNumbersOfMatchUpChoices, k));
  }
  window.ShowModal();
  if (!window.CompletedRegistration())
    return match;
  for (long i = 1; i <= n; ++i) {
    match.officiallyMatched[static_cast<size_t>(i) - 1] = window.OfficiallyRegistered(i);
    if (window.OfficiallyRegistered(i)) {
      ++match.numberOfOfficialMatches;
      match.officialMatchupResults[static_cast<size_t>(i) - 1] = window.RegisteredContaminantIndex(i);
    }
  }
  match.complete = true;
  return match;
}

void MARSSIMSetupAnalysisLibrary::SetupAMARSSIMAnalysis(dao::Database &db,
                                                        const std::string &contaminantTable,
                                                        long namesPosition, long casPosition,
                                                        std::string &analysisName, long &namesColumn,
                                                        long &casColumn, bool &ok) {
  ok = false;
  const std::string replaced = analysisName;
  frmMARSSIMAnalysisFileName fileWindow;
  fileWindow.ShowTheForm();
  if (fileWindow.Canceled() || !fileWindow.Ok())
    return;
  const SetupSource source{fileWindow.DataFileName(), fileWindow.FileType(), fileWindow.ImportTableName()};
  std::optional<std::string> settled;
  try {
    settled = SettleAnalysisName(db, fileWindow.AnalysisName(), replaced, source);
  } catch (const vbrt::RtError &error) {
    AnalysisSetupSteps::TellFailure(Step::Import, error);
    return;
  }
  if (!settled)
    return;
  const std::string name = *settled;
  std::vector<std::string> columns;
  if (!SetupValuesCheck::ReadUsableColumnNames(source, outsidedb::Kind::MARSSIM,
                                               SetupValuesImport::kMARSSIMSetupFile, columns) ||
      !MARSSIMSetupFileCheck::ValuesUsable(source, columns))
    return;
  Step step = Step::Import;
  ChosenColumns chosen;
  const bool done = AllOrNothing(db, step, [&] {
    if (db.TableDefs().Find(name))
      db.TableDefs().Delete(name);
    SetupValuesImport::ImportSetupFile(db, source, columns, name, SetupValuesImport::kMARSSIMSetupFile);
    chosen = ChooseColumns(db, name, columns, source);
    MARSSIMSetupFileCheck::CheckNames(source, columns, chosen.names);
    step = Step::Matching;
    const auto contaminants = MARSSIMMatching::ReadContaminantTable(
        db, contaminantTable, namesPosition, casPosition, ContaminantsLeftOutOfMatching);
    const auto choices = MARSSIMMatching::ReadMatchChoices(db, name, chosen.names, chosen.cas);
    std::vector<MARSSIMMatching::Assignment> assignments;
    if (!MARSSIMMatching::MatchContaminants(
            contaminants, choices, [this](auto &&...lists) { return MatchUpContaminantSets(lists...); },
            assignments))
      throw Refusal("");
    step = Step::Indexes;
    MARSSIMMatching::WriteIndexesTable(db, name + kIndexesSuffix, assignments);
  });
  if (!done)
    return;
  analysisName = name;
  namesColumn = chosen.names;
  casColumn = chosen.cas;
  ok = true;
}

void MARSSIMSetupAnalysisLibrary::ResetACustomAnalysis(dao::Database &db, const std::string &contaminantTable,
                                                       long namesPosition, long casPosition,
                                                       const std::string &analysisName, long namesColumn,
                                                       long casColumn, bool &ok) {
  ok = false;
  Step step = Step::Matching;
  ok = AllOrNothing(db, step, [&] {
    const auto contaminants = MARSSIMMatching::ReadContaminantTable(
        db, contaminantTable, namesPosition, casPosition, ContaminantsLeftOutOfMatching);
    const auto choices = MARSSIMMatching::ReadMatchChoices(db, analysisName, namesColumn, casColumn);
    std::vector<MARSSIMMatching::Assignment> assignments;
    if (!MARSSIMMatching::MatchContaminants(
            contaminants, choices, [this](auto &&...lists) { return MatchUpContaminantSets(lists...); },
            assignments))
      throw Refusal("");
    step = Step::Indexes;
    MARSSIMMatching::WriteIndexesTable(db, analysisName + kIndexesSuffix, assignments);
  });
}

template <> std::unique_ptr<MARSSIMSetupAnalysis> plova::MakeWindow<MARSSIMSetupAnalysis>() {
  return std::make_unique<MARSSIMSetupAnalysisLibrary>();
}
