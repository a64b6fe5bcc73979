/*
 * Sets up a custom analysis: it asks for a file and a name, imports the values into the project,
 * has the analyst choose columns and confirm contaminant matches, and writes an index table beside
 * the imported one. The import and the steps after it run inside one AllOrNothing call, where a
 * cancel is thrown as a Refusal. A reset runs only the matching and the index writing, on a table
 * that is already there. Column numbers are 0-based here, while the pages and the match lists
 * count from 1.
 */
#include "risklib/ui/custom/SetupCustomAnalysisLibrary.h"

#include <QComboBox>
#include <QString>

#include <optional>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/MsgBox.h"
#include "risklib/common/AnalysisIndexTable.h"
#include "risklib/common/AnalysisSetupSteps.h"
#include "risklib/common/SetupValuesCheck.h"
#include "risklib/common/SetupValuesImport.h"
#include "risklib/custom/CustomMatching.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/custom/frmColumnDefinitionsForCustomAnalysis.h"
#include "risklib/ui/custom/frmContaminantMatch.h"
#include "risklib/ui/custom/frmCustomAnalysisFileName.h"
#include "risklib/ui/custom/frmCustomAnalysisNameAlreadyExists.h"
#include "risklib/ui/custom/frmCustomAnalysisStartup.h"

using AnalysisIndexTable::kIndexesSuffix;
using AnalysisSetupSteps::AllOrNothing;
using AnalysisSetupSteps::Step;
using SetupValuesImport::Refusal;
using SetupValuesImport::SetupSource;

namespace {

// Handed to both the column check and the import, so the two describe the file to the analyst in
// the same way.
const SetupValuesImport::FileKind kCustomFile{"file of custom values",
                                              "The custom values could not be read from the file.  Please "
                                              "check that you have selected the appropriate file "
                                              "and try the setup again.",
                                              false, false};

// The program's own analysis types, whose index tables a custom analysis must never take.
const char *const kAnalysisTypeNames[] = {"General", "Human Health", "Ecological", "Zarn DCGL Screens",
                                          "MARSSIM Data Analysis"};

// The analysis name, asked again while it is in use; nothing after a cancel.
std::optional<std::string> SettleAnalysisName(dao::Database &db, std::string name,
                                              const SetupSource &source) {
  // The new name goes through the same check as the first one, so the loop ends only with a name
  // that is free or with a cancel.
  for (std::string reason = SetupCustomAnalysisLibrary::NameInUse(db, name); !reason.empty();
       reason = SetupCustomAnalysisLibrary::NameInUse(db, name)) {
    frmCustomAnalysisNameAlreadyExists page;
    page.setAnalysisName(name);
    page.setSourceFileName(source.path);
    page.setSourceFileType(source.fileType);
    page.setSourceTableName(source.table);
    // The second argument is true when the name itself is well formed and merely taken, and false
    // when it breaks the naming rule.
    page.setReason(reason, AnalysisSetupSteps::NameRuleBroken(name).empty());
    page.InitializeForm();
    if (!page.ShowModal())
      return std::nullopt;
    name = page.AnalysisName();
  }
  return name;
}

// The columns as SmartMatch and the callers of the set-up use them; a CAS column below 0 means
// that there is none.
struct Columns {
  long names = 0, cas = -2; // 0-based; -2 "(none)"
};

// The analyst's names and CAS fields of the imported table, the page open while the source's
// other fields hold a value that is no number; a Refusal (already said) after a cancel.
Columns ChooseColumns(dao::Database &db, const std::string &name, const std::vector<std::string> &fields,
                      const SetupSource &source) {
  frmColumnDefinitionsForCustomAnalysis page;
  // The page is pointed at the project and its freshly imported table, not at the analyst's file,
  // so the import must have been done before.
  page.setSourceFileName(db.Name());
  page.setSourceFileType(1);
  page.setSourceTableName(name);
  page.setAnalysisName(name);
  page.SetColumnFields(fields);
  // The page counts columns from 1 and the check from 0. The lambda holds references to the source
  // and the field list, which both outlive the page.
  page.setColumnsCheck([&](long names, long cas) {
    return SetupValuesCheck::ValueColumnsUsable(source, outsidedb::Kind::Custom, fields, names - 1, cas - 1);
  });
  page.ShowModal();
  // Thrown rather than returned, so that a cancel leaves the whole AllOrNothing block and no later
  // step runs.
  if (page.Canceled())
    throw Refusal("");
  // The first column, 1 on the page, becomes 0; a CAS choice of -1 becomes the -2 that stands for
  // none.
  return {page.NamesColumnIndex() - 1, page.CasNumbersColumnIndex() - 1};
}

// The project's contaminants; a project without any the matching offers has nothing to match.
AnalysisIndexTable::ProjectContaminants ReadContaminants(dao::Database &db, const std::string &table,
                                                         long names, long cas,
                                                         const std::vector<long> &leftOut) {
  auto contaminants = AnalysisIndexTable::ReadContaminantTable(db, table, names, cas, leftOut);
  // Checked after the left-out contaminants have been taken into account, so a project whose
  // contaminants all fall away is refused as well.
  if (AnalysisIndexTable::DistinctOfferedNames(contaminants).names.empty())
    throw Refusal("The project has no contaminants to match against the custom values.");
  return contaminants;
}

} // namespace

// Gives the reason why a name cannot be used, or an empty string when it is free. The naming rule
// is tested first, so the table lookups see only well-formed names.
std::string SetupCustomAnalysisLibrary::NameInUse(dao::Database &db, const std::string &name) {
  if (std::string broken = AnalysisSetupSteps::NameRuleBroken(name); !broken.empty())
    return broken;
  for (const char *own : kAnalysisTypeNames)
    if (QString::fromStdString(name).compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
      return "The name " + name + " is the name of one of the program's analyses.";
  // Refreshed first, so that tables added since the list was last read are found too.
  db.TableDefs().Refresh();
  // Both names are tested because the set-up creates both tables: the imported values under the
  // name itself and the matches under the name with the suffix.
  if (db.TableDefs().Find(name) || db.TableDefs().Find(name + kIndexesSuffix))
    return "The project already holds an analysis or table named " + name + ".";
  return {};
}

// Lets the analyst confirm or change the proposed matches in a window. All lists are 1-based with
// an unused element 0, and the outputs follow the same rule. The other outputs are meant to be
// used only when complete is true: after an error they may be partly filled.
void SetupCustomAnalysisLibrary::MatchUpContaminantSets(
    const std::vector<std::string> &names, const std::vector<std::string> &casNumbers,
    const std::vector<std::string> &choiceNames, const std::vector<std::string> &choiceCasNumbers,
    const std::vector<long> &results, const std::vector<long> &recommendations, std::vector<bool> &matched,
    long &numberOfMatches, std::vector<long> &matchedChoices, bool &complete) {
  complete = false;
  numberOfMatches = 0;
  // Element 0 is not counted: a list of four elements holds three contaminants, and an empty list
  // or one with only element 0 holds none.
  const long n = names.size() > 1 ? static_cast<long>(names.size()) - 1 : 0;
  const long m = choiceNames.size() > 1 ? static_cast<long>(choiceNames.size()) - 1 : 0;
  // Sized before anything can fail, so that even after a cancel the caller gets lists of n + 1
  // elements with nothing matched.
  matched.assign(static_cast<size_t>(n) + 1, false);
  matchedChoices.assign(static_cast<size_t>(n) + 1, 0);
  try {
    plova::frmContaminantMatch window;
    window.ClearAndResetAllRegistrationProperties();
    window.setNumberOfContaminantsToMatch(n);
    window.setNumberOfMatchupChoices(m);
    for (long i = 1; i <= n; ++i) {
      const auto at = static_cast<size_t>(i);
      // The other lists must be at least as long as the names. at() throws when one is shorter,
      // and the handler below then reports the error and leaves the matching incomplete.
      window.setContaminantNamesToBeRegistered(i, names.at(at));
      window.setCASNumbersForContaminantNamesToBeRegistered(i, casNumbers.at(at));
      window.setSmartMatchResults(i, results.at(at));
      window.setSmartMatchIndexRecommendations(i, recommendations.at(at));
    }
    for (long k = 1; k <= m; ++k) {
      window.setContaminantMatchUpChoices(k, choiceNames.at(static_cast<size_t>(k)));
      window.setCasNumbersForContaminantMatchUpChoices(k, choiceCasNumbers.at(static_cast<size_t>(k)));
    }
    window.ShowModal();
    // Closing the window without finishing returns here, with no matches counted and complete
    // still false.
    if (!window.CompletedRegistration())
      return;
    for (long i = 1; i <= n; ++i) {
      matched[static_cast<size_t>(i)] = window.OfficiallyRegistered(i);
      // A contaminant that was not registered keeps the choice 0, which is no valid position in a
      // 1-based list.
      if (window.OfficiallyRegistered(i)) {
        ++numberOfMatches;
        matchedChoices[static_cast<size_t>(i)] = window.RegisteredContaminantIndex(i);
      }
    }
    complete = true;
  } catch (const std::exception &error) {
    forms::MsgBox(
        QString::fromStdString("An error (" + std::string(error.what()) +
                               ") has occurred while matching up contaminant names. Process terminating."),
        forms::vbOKOnly);
    complete = false;
  }
}

namespace {

// The 1-based lists of the registration window from the proposal and the choices.
template <class T> std::vector<T> OneBased(const std::vector<T> &list) {
  // The braces make a list of one default element, so {a, b} becomes {empty, a, b}. With
  // parentheses a long would be taken as a size of 0, and the positions would shift by one.
  std::vector<T> oneBased{T{}};
  oneBased.insert(oneBased.end(), list.begin(), list.end());
  return oneBased;
}

// Smart match, registration and assignments; false when the analyst did not finish.
bool ScanAndMatchContaminants(SetupCustomAnalysis &setup, dao::Database &db,
                              const AnalysisIndexTable::ProjectContaminants &contaminants,
                              const std::string &analysisTable, long namesColumn, long casColumn,
                              std::vector<AnalysisIndexTable::Assignment> &assignments) {
  const CustomMatching::Choices choices =
      CustomMatching::ReadChoices(db, analysisTable, namesColumn, casColumn);
  // The last argument tells whether there is a CAS column to match by; the -2 for none makes it
  // false.
  const CustomMatching::Proposal proposal = CustomMatching::SmartMatch(contaminants, choices, casColumn >= 0);
  std::vector<bool> matched;
  std::vector<long> matchedChoices;
  long count = 0;
  bool complete = false;
  // Called through the interface, so another implementation of SetupCustomAnalysis would supply
  // its own matching here.
  setup.MatchUpContaminantSets(OneBased(proposal.names), OneBased(proposal.casNumbers),
                               OneBased(choices.names), OneBased(choices.casNumbers),
                               OneBased(proposal.results), OneBased(proposal.recommendations), matched, count,
                               matchedChoices, complete);
  if (!complete)
    return false;
  // Element 0 is dropped to return to 0-based lists. Both vectors must hold at least that element,
  // or begin() + 1 would go past the end; MatchUpContaminantSets ensures it by giving them n + 1
  // elements.
  assignments = CustomMatching::Assign(contaminants, proposal, choices,
                                       std::vector<bool>(matched.begin() + 1, matched.end()),
                                       std::vector<long>(matchedChoices.begin() + 1, matchedChoices.end()));
  return true;
}

} // namespace

// Runs the whole set-up. The outputs count only when ok is true: the analysis name is filled in
// before the import starts, the two column numbers only after everything has succeeded.
void SetupCustomAnalysisLibrary::SetupACustomAnalysis(dao::Database &db, const std::string &contaminantTable,
                                                      long nameField, long casField,
                                                      std::string &analysisName, long &namesColumn,
                                                      long &casColumn, bool &ok) {
  ok = false;
  {
    // The inner block destroys the start page before the file page is shown.
    frmCustomAnalysisStartup start;
    if (!start.ShowModal())
      return;
  }
  frmCustomAnalysisFileName filePage;
  if (!filePage.ShowModal())
    return;
  const SetupSource source{filePage.DataFileName(), filePage.FileType(), filePage.ImportTableName()};
  // The name is settled before the import, which creates a table under it.
  const std::optional<std::string> settled = SettleAnalysisName(db, filePage.AnalysisName(), source);
  if (!settled)
    return;
  const std::string name = *settled;
  std::vector<std::string> fields;
  // A file without usable columns ends the set-up here, before anything is imported into the
  // project.
  if (!SetupValuesCheck::ReadUsableColumnNames(source, outsidedb::Kind::Custom, kCustomFile, fields))
    return;
  analysisName = name;
  // Names the phase under way. The lambda moves it on just before each new phase, so the two must
  // be kept in step when phases are added or moved.
  Step step = Step::Import;
  Columns chosen;
  const bool done = AllOrNothing(db, step, [&] {
    SetupValuesImport::ImportSetupFile(db, source, fields, name, kCustomFile);
    // Has to follow the import, because the page shows the imported table, and come before the
    // matching, which reads the chosen columns. The result is stored outside the lambda so that it
    // can be handed out after success.
    chosen = ChooseColumns(db, name, fields, source);
    step = Step::Matching;
    const auto contaminants =
        ReadContaminants(db, contaminantTable, nameField, casField, ContaminantsLeftOutOfMatching);
    std::vector<AnalysisIndexTable::Assignment> assignments;
    // False means that the analyst did not finish. The throw skips the index table, which a plain
    // return would do too, but without telling AllOrNothing that the run was given up.
    if (!ScanAndMatchContaminants(*this, db, contaminants, name, chosen.names, chosen.cas, assignments))
      throw Refusal("");
    step = Step::Indexes;
    AnalysisIndexTable::WriteIndexesTable(db, name + kIndexesSuffix, assignments);
  });
  if (!done)
    return;
  namesColumn = chosen.names;
  casColumn = chosen.cas;
  ok = true;
}

// Matches again for an analysis whose table is already in the project: no file is read, no name is
// checked and no column page is shown. The two columns must be 0-based, as SetupACustomAnalysis
// gave them, with a negative CAS column for none.
void SetupCustomAnalysisLibrary::ResetACustomAnalysis(dao::Database &db, const std::string &contaminantTable,
                                                      long nameField, long casField,
                                                      const std::string &analysisName, long namesColumn,
                                                      long casColumn, bool &ok) {
  // Starts at the matching, since a reset has no import phase.
  Step step = Step::Matching;
  ok = AllOrNothing(db, step, [&] {
    const auto contaminants =
        ReadContaminants(db, contaminantTable, nameField, casField, ContaminantsLeftOutOfMatching);
    std::vector<AnalysisIndexTable::Assignment> assignments;
    if (!ScanAndMatchContaminants(*this, db, contaminants, analysisName, namesColumn, casColumn, assignments))
      throw Refusal("");
    // The index table is written only after the matching is complete, so a cancel ends the run
    // before this point.
    step = Step::Indexes;
    AnalysisIndexTable::WriteIndexesTable(db, analysisName + kIndexesSuffix, assignments);
  });
}

// Callers get the set-up through its interface and own the object; it keeps no state of its own
// between calls here, as everything travels in the arguments.
template <> std::unique_ptr<SetupCustomAnalysis> plova::MakeWindow<SetupCustomAnalysis>() {
  return std::make_unique<SetupCustomAnalysisLibrary>();
}
