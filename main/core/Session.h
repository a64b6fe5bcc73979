#pragma once
// The analyst's working state: the open project, and on the way from the samples to the map
// which contaminant's samples are current, the samples themselves as the last retrieval left them and what
// the last picture computed from them. Start-up creates the program's one session and hands it to the
// retrieval, the picture producers, the picture set-ups and the windows that show them; each of them reads
// the same session, so switching the analyte switches them all. The session also holds the analyst's
// program-wide settings and what the analyst has selected in the main window.
#include <memory>
#include <string>
#include <utility>

#include "main/core/AutofitSettings.h"
#include "main/core/CurrentAnalyteData.h"
#include "main/core/CurveValues.h"
#include "main/core/ProgramResults.h"
#include "main/core/ProjectContaminantList.h"
#include "main/core/ProjectRecords.h"
#include "main/core/ProjectSettings.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/clsSelectionState.h"

namespace dao {
class Database;
}

namespace kova {

class Session {
public:
  // The working copy of the open project; nullptr while no project is open.
  const std::shared_ptr<dao::Database> &ProjectDatabase() const { return mProjectDatabase; }
  // Makes `database` the open project's working copy (nullptr: no project is open). The
  // session only keeps it; closing the former one is the caller's business.
  void TakeProjectDatabase(std::shared_ptr<dao::Database> database);
  // No project is open any more (the caller closed the working copy, or drops it unclosed).
  void ForgetProjectDatabase() { mProjectDatabase.reset(); }
  // The project file the analyst opened or saved last (empty for a new, unsaved project).
  const std::string &ProjectFileName() const { return mProjectFileName; }
  void SetProjectFileName(std::string fileName) { mProjectFileName = std::move(fileName); }
  // The working copy the open project is edited in; the project file is written from it.
  const std::string &WorkingCopyName() const { return mWorkingCopyName; }
  void SetWorkingCopyName(std::string fileName) { mWorkingCopyName = std::move(fileName); }
  // The kind of the open project: 0 no project, 1 project with data, 2 site without data.
  long ProjectKind() const { return mProjectKind; }
  void SetProjectKind(long kind) { mProjectKind = kind; }
  // Whether the open project holds samples (a site set up without data has none until the
  // analyst imports some).
  bool ProjectHasSampleData() const { return mProjectHasSampleData; }
  void SetProjectHasSampleData(bool hasData) { mProjectHasSampleData = hasData; }
  // The version text stored in the open project's Version table.
  const std::string &ProjectVersionText() const { return mProjectVersionText; }
  void SetProjectVersionText(std::string text) { mProjectVersionText = std::move(text); }

  // The open project's contaminants (empty while no project is open).
  ProjectContaminantList &Contaminants() { return mContaminants; }
  const ProjectContaminantList &Contaminants() const { return mContaminants; }
  // The columns of the open project's data table.
  ProjectDataColumns &DataColumns() { return mDataColumns; }
  const ProjectDataColumns &DataColumns() const { return mDataColumns; }

  // The open project's records and the analyst's settings the windows and producers share.
  ProjectRecords &Records() { return mRecords; }
  const ProjectRecords &Records() const { return mRecords; }
  // The open project's settings and the working values its steps and pictures share.
  ProjectSettings &Settings() { return mSettings; }
  const ProjectSettings &Settings() const { return mSettings; }
  // The curves the last graph pictures left for the canvas's line tools and the exports.
  PictureCurves &Curves() { return mCurves; }
  const PictureCurves &Curves() const { return mCurves; }

  // The contaminant the analyst has chosen in the main window (the number of its entry in
  // the open project's list, pooled entries after the measured ones); 0 before a choice.
  long CurrentContaminant() const { return mCurrentContaminant; }
  void SetCurrentContaminant(long contaminant) { mCurrentContaminant = contaminant; }
  // The contaminant that was current at the end of the last completed switch of contaminants
  // (0 after a reset).
  long PreviousContaminant() const { return mPreviousContaminant; }
  void SetPreviousContaminant(long contaminant) { mPreviousContaminant = contaminant; }

  CurrentAnalyteData &Analyte() { return mAnalyte; }
  const CurrentAnalyteData &Analyte() const { return mAnalyte; }
  // The contaminant whose samples Analyte() holds; 0 before the first retrieval.
  long AnalyteContaminant() const { return mContaminant; }
  // The number of samples Analyte() holds.
  long NumberOfData() const { return mNumberOfData; }
  // What the last picture's producer left beside the analyte's arrays.
  ProgramResults &ProducedResults() { return mProducedResults; }
  const ProgramResults &ProducedResults() const { return mProducedResults; }
  // The samples a picture of `content` marks as screened out: for a data screen (19, 20) the
  // exceedances its producer found (one per sample); for any other picture, and a screen
  // without them, the flags the analyte carries (a recalled result's).
  const std::vector<bool> &ScreenedOutFlags(long content) const;
  // The environment preferences of the settings database, read at start-up.
  clsEnvironmentalPreferences &Preferences() { return mPreferences; }
  // The analyst's choices for the automatic variogram fit, kept from one fit to the next.
  AutofitSettings &Autofit() { return mAutofit; }
  const AutofitSettings &Autofit() const { return mAutofit; }

  // Makes `analyte`, the `numberOfData` samples of `contaminant`, the current analyte.
  void TakeAnalyte(long contaminant, CurrentAnalyteData analyte, long numberOfData);
  // No current analyte, as before the first retrieval, and no results of its pictures; the
  // settings stay.
  void ForgetAnalyte();

  // The analyst's selection in the main window; nullptr while the project's objects are not
  // created (before the first creation, and from their release to the next creation).
  clsSelectionState *Selection() { return mSelection.get(); }
  const clsSelectionState *Selection() const { return mSelection.get(); }
  // A new selection with nothing selected, as the project's objects are created.
  void NewSelection();
  // No selection, as the project's objects are released.
  void ForgetSelection();

private:
  std::shared_ptr<dao::Database> mProjectDatabase;
  std::string mProjectFileName;
  std::string mWorkingCopyName;
  long mProjectKind = 0;
  bool mProjectHasSampleData = false;
  std::string mProjectVersionText;
  ProjectContaminantList mContaminants;
  ProjectDataColumns mDataColumns;
  ProjectRecords mRecords;
  ProjectSettings mSettings;
  PictureCurves mCurves;
  long mCurrentContaminant = 0;
  long mPreviousContaminant = 0;
  CurrentAnalyteData mAnalyte;
  long mContaminant = 0;
  long mNumberOfData = 0;
  ProgramResults mProducedResults;
  clsEnvironmentalPreferences mPreferences;
  AutofitSettings mAutofit;
  std::unique_ptr<clsSelectionState> mSelection;
};

// The session that start-up installed; a session of its own when none was (tools and
// tests that need no program).
Session &CurrentSession();
// Installs the program's session (nullptr goes back to the one of its own); the caller
// keeps it alive while it is installed.
void InstallSession(Session *session);

} // namespace kova
