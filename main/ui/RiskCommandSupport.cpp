/*
 * Reads the current session for the window's commands and reworks contaminant assignments after a
 * rematch. The Current readers answer 0 or an empty string when the session holds nothing current.
 * A rematch passes through three functions: ReadAssignments fills lists from an index table,
 * RelinkSharedAssignments changes them in memory and gives the numbers it touched, and
 * TakeRematchedAssignments copies those entries into the session. None of the three writes to the
 * project database.
 */
#include "main/ui/RiskCommandSupport.h"

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modGeneral.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QString>

using namespace modGlobalVariables;

namespace riskcommands {

long CurrentMedium() {
  return kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                    : 0;
}

long MediumOf(long contaminant) {
  const auto k = static_cast<size_t>(contaminant);
  // Element 0 is no contaminant: with a list of 4 elements the numbers 1 to 3 are looked up, while
  // 0, 4 and negative numbers give 0.
  return contaminant > 0 && k < kova::CurrentSession().Contaminants().mediumOf.size()
             ? kova::CurrentSession().Contaminants().mediumOf[k]
             : 0;
}

std::string CurrentContaminantName() {
  const auto k = static_cast<size_t>(kova::CurrentSession().CurrentContaminant());
  return kova::CurrentSession().CurrentContaminant() > 0 &&
                 k < kova::CurrentSession().Contaminants().names.size()
             ? kova::CurrentSession().Contaminants().names[k]
             : std::string();
}

std::string CurrentHumanHealthProfileName() {
  using namespace modGlobalizedRoutines;
  const auto k = static_cast<size_t>(kova::CurrentSession().CurrentContaminant());
  // Each size test stands before the read it guards, as && stops at the first false term. A match
  // needs both the registered flag and an index above 0.
  const bool matched = kova::CurrentSession().CurrentContaminant() > 0 &&
                       k < kova::CurrentSession().Contaminants().registered.size() &&
                       kova::CurrentSession().Contaminants().registered[k] &&
                       k < kova::CurrentSession().Contaminants().analysisIndex.size() &&
                       kova::CurrentSession().Contaminants().analysisIndex[k] > 0;
  if (matched && kova::CurrentSession().ProjectDatabase()) {
    std::string name;
    // A failed query leaves the name empty, just as a missing row does, and both end in the
    // contaminant's own name.
    vbrt::IgnoreErrors([&] {
      const auto rows = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
          "SELECT [Names] FROM [Chemical Parameters] WHERE [TableIndexer] = ?",
          {dao::Value(kova::CurrentSession().Contaminants().analysisIndex[k])});
      if (!rows->Eof())
        name = rows->Fields(0).Value().AsString();
    });
    if (!name.empty())
      return name;
  }
  return CurrentContaminantName();
}

modGraphicFunctionsLibrary::BlockValues CurrentPictureBlockValues() {
  const kova::Session &session = kova::CurrentSession();
  // A contaminant number above the count is a pooled entry: with a count of 5, number 6 is one.
  return modGraphicFunctionsLibrary::PictureContentBlockValues(
      glPictureContent, CurrentMedium(), session.Settings().sampleDesignID,
      session.CurrentContaminant() > session.Contaminants().count);
}

bool CurrentPictureHoldsConcentrations() {
  return CurrentPictureBlockValues() == modGraphicFunctionsLibrary::BlockValues::Concentrations;
}

std::string CurrentReportFolder() {
  const auto report = kova::CurrentSession().Records().htmlReports
                          ? kova::CurrentSession().Records().htmlReports->CurrentHTMLReport()
                          : nullptr;
  return report ? report->ReportDirectory() : std::string();
}

std::string CurrentWorkingReportName() {
  const auto report = kova::CurrentSession().Records().htmlReports
                          ? kova::CurrentSession().Records().htmlReports->CurrentHTMLReport()
                          : nullptr;
  return report ? report->WorkingReportName() : std::string();
}

Assignments ReadAssignments(const std::string &indexTable) {
  Assignments a;
  // The lists need room for entry 0 and for entries past the count: a count of 5 gives 17
  // elements, 0 to 16.
  const auto size = static_cast<size_t>(kova::CurrentSession().Contaminants().count + 12);
  a.names.assign(size, std::string());
  a.casNumbers.assign(size, std::string());
  a.registered.assign(size, false);
  a.indexes.assign(size, 0);
  // Error 91 is Visual Basic's "Object variable not set"; it is raised before the database is
  // dereferenced below.
  if (!kova::CurrentSession().ProjectDatabase())
    vbrt::Raise(91);
  modGeneral::ReadAnalysisIndexesTable(*kova::CurrentSession().ProjectDatabase(), indexTable, a.names,
                                       a.casNumbers, a.registered, a.indexes);
  return a;
}

void ShowStoreFailure(const vbrt::RtError &error) {
  forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                       ") occurred while updating the KOVA file.  Nothing was changed."));
}

void ShowRefreshFailure(const vbrt::RtError &error) {
  forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                       ") occurred while refreshing the analysis lists."));
}

std::vector<long> RelinkSharedAssignments(Assignments &a, long chosen, long count,
                                          const std::function<bool(long)> &inScope, const Rematch &rematch) {
  const auto k = static_cast<size_t>(chosen);
  // The old assignment is copied before the loop, because the loop overwrites the chosen entry
  // while later entries still have to be compared with its old values.
  const bool wasRegistered = a.registered.at(k);
  const long oldIndex = a.indexes.at(k);
  const std::string oldName = a.names.at(k);
  std::vector<long> relinked;
  for (long i = 1; i <= count; ++i) {
    const auto e = static_cast<size_t>(i);
    // The scope binds the chosen contaminant too: if it is refused here, it is not relinked.
    if (!inScope(i))
      continue;
    // If the chosen one was registered with index 7, every registered entry with index 7 goes
    // along, whatever its name. If it was unregistered, only unregistered entries of the same name
    // do.
    const bool same = wasRegistered ? a.registered[e] && a.indexes[e] == oldIndex
                                    : !a.registered[e] && a.names[e] == oldName;
    if (!same && i != chosen)
      continue;
    a.names[e] = rematch.name;
    a.casNumbers[e] = rematch.casNumber;
    // Asked for each contaminant, since the match index may differ where name and CAS number are
    // shared.
    a.indexes[e] = rematch.indexOf(i);
    a.registered[e] = true;
    relinked.push_back(i);
  }
  return relinked;
}

void TakeRematchedAssignments(const Assignments &assignments, const std::vector<long> &contaminants,
                              long chosen) {
  auto &registered = kova::CurrentSession().Contaminants().registered;
  auto &matches = kova::CurrentSession().Contaminants().analysisIndex;
  for (long i : contaminants) {
    const auto e = static_cast<size_t>(i);
    // A session list too short for the number is passed over, while a number missing from the
    // assignments raises through at().
    if (e < registered.size())
      registered[e] = true;
    if (e < matches.size())
      matches[e] = assignments.indexes.at(e);
  }
  const auto k = static_cast<size_t>(chosen);
  // Only the chosen contaminant's inclusion is set, the other relinked ones keep theirs. This
  // comes after the loop so that it reads the new registered flag.
  const auto &mayBeIncluded = kova::CurrentSession().Contaminants().mayBeIncluded;
  if (k < kova::CurrentSession().Contaminants().included.size() && k < mayBeIncluded.size() &&
      k < registered.size())
    kova::CurrentSession().Contaminants().included[k] = registered[k] && mayBeIncluded[k];
}

} // namespace riskcommands
