#pragma once
// Opening, loading, saving and importing into a project: the open routine copies the
// project file into a private working copy and opens that, applies the version rules and
// upgrades, and loads every settings table into the program-wide state; the save writes
// the settings back and replaces the project file by a complete compacted copy; the import
// adds a data file to the open project and reloads it.
#include <functional>
#include <string>
#include <vector>

class clsMediaData;

namespace dao {
class Database;
}
namespace kova {
class Feedback;
class Session;
} // namespace kova
namespace projectfile {
struct Fingerprint;
enum class FileSinceTheWork;
} // namespace projectfile

namespace modGlobalizedRoutines {

// --- Import and load state beside modGlobalVariables ---
extern bool gbProjectIsLoading;
extern bool gbOperationSucceeded;

// The texts of the version rules.
extern const char *const kVersion40Question;
std::string NewerVersionMessageA(long major, long minor);
std::string NewerVersionMessageB(long major, long minor);
extern const char *const kBackwardsMessage;
extern const char *const kBetaMessage;

// Opens the project named by the session's project file name. Refused or failed opens leave no project
// open and no working copy behind, and give back the message that tells the analyst why;
// it is empty when the project opened or the analyst chose not to open it.
[[nodiscard]] std::string OpenTheWorkspace();
// The same open of a project just created, whose creation saves it at once (and notes the
// project as opened when that save does not go through, NoteTheProjectAsOpened).
[[nodiscard]] std::string OpenTheNewWorkspace();
// Opens the project `projectFile` with the work that an ended program left in its working
// copy `leftover`: the leftover is taken over into a working copy of this program, and the
// save compares the project file with `opened`, the file as that program had opened it, and
// asks before it replaces `found`, the file as the start found it, when that is no longer the
// file the work was begun on (saying what it is to the work: `since`).
// The new working copy holds work no file holds until it is saved.
[[nodiscard]] std::string OpenTheWorkspaceFromLeftover(const std::string &leftover,
                                                       const std::string &projectFile,
                                                       const projectfile::Fingerprint &opened,
                                                       const projectfile::Fingerprint &found,
                                                       projectfile::FileSinceTheWork since);
// Reads every settings table of the open working copy into the program-wide state;
// false when the load failed (gbOperationSucceeded cleared).
[[nodiscard]] bool LoadTheWorkspace(dao::Database &db);
// Shows the first step of the loaded project; a part that cannot be shown is passed over.
// Raises kova::StoreFailure when a write of the project fails on the way: the load failed.
void ShowFirstItemAfterLoad();
void DimensionContaminantArrays();
void GrowContaminantArrays();
void SizeContaminantNameArrays(long count);
// Included contaminants per medium, from the inclusion flags and the media index.
void CountIncludedContaminantsPerMedia();
// The contaminants of the session that take part in the pooled data under `analysis` (entries 0
// to n + 11; the pooled entries take none): those the analyst included, and outside the General
// analysis with only registered contaminants shown, only those registered in it. What the load
// writes to "Contaminants Currently Included" under the analysis type the open starts with.
std::vector<bool> ContaminantsIncludedUnder(const kova::Session &session, long analysis);
// The medium an open of the project shows first: the first available one (0 for none).
long FirstMediumShown(const clsMediaData &media);
// The analysis type an open of the session's project starts with when its file keeps
// `analysis`: that analysis when it is set up and offered for the medium the open shows first
// (the MARSSIM data analysis never: its survey data are matched in each session), else General.
long AnalysisTypeTheProjectOpensOn(const kova::Session &session, long analysis);

// Writes every settings table into the working copy as one transaction; on a failure
// nothing of it stays written and vbrt::RtError is raised with what the analyst is told.
void UpdateAllSettings(dao::Database &db, kova::Feedback *statusBar, long panel);
// The same within a write of the caller's that tells its own failure: the error the write met is
// raised as it is, with nothing said of the project file or the work.
void WriteAllSettingsWithinAWrite(dao::Database &db);
// The same for the project file `projectFile` (Save As): report folders are stored relative to
// the folder the project is written to.
void UpdateAllSettings(dao::Database &db, kova::Feedback *statusBar, long panel,
                       const std::string &projectFile);
// The settings as UpdateAllSettings writes them and, in the same transaction, the contaminants
// of the pooled data as the project file keeps them: as its next open takes them, under the
// analysis type that open starts with. UpdateAllSettings leaves the session's in the working
// copy; a save writes these for the file and takes the session's back after it when they differ
// (the analysis in force is one the open cannot start with).
void UpdateAllSettingsForTheFile(dao::Database &db, kova::Feedback *statusBar, long panel,
                                 const std::string &projectFile);
// Saves the open project: the project file is replaced only by a complete compacted copy.
// False (and no "Ready") when there was nothing to save or the analyst chose not to; a save
// that failed keeps the previous file and raises vbrt::RtError with what the analyst is told.
[[nodiscard]] bool SaveTheWorkspace();
// Saves the open project as SaveTheWorkspace does, right after its open, before anything can
// have changed it (the creation windows' save of the project they made): should the program
// end during the save, the next start knows from the working copy's record that its work is
// in the file (ProjectFileRecord.h, NoteSaveOfTheProjectAsOpened).
[[nodiscard]] bool SaveTheProjectAsOpened();
// Writes the settings and stores the working copy under a new project path; a failure raises
// as for SaveTheWorkspace.
[[nodiscard]] bool SaveTheWorkspaceAs(const std::string &newPath);
// Whether a name chosen to save under may be taken: a name where something stands already is
// taken only when the analyst says so (Return keeps what stands there).
[[nodiscard]] bool TheAnalystLetsTheChosenFileBeReplaced(const std::string &chosen);

// Whether saving now would change the project file: what the working copy holds, with the
// settings as a save would write them, compared with the file's content (true as well when the
// file was changed by another program since, or cannot be compared). The pooled data lists, which
// every open and every choice of an analysis type work out anew from the other tables, are not
// compared. The settings are written with their undo in memory and taken back, so the working
// copy is left as it was and a full disk is not taken for work.
[[nodiscard]] bool ProjectHoldsUnsavedWork(kova::Session &session);
// The project just opened from a file that no save wrote (a new project's whose creation's save
// did not end) is noted as a save would write it now, so that only a change since the open is
// work the save question asks about; a file a save wrote is itself the project as opened.
void NoteTheProjectAsOpened(kova::Session &session);
// Whether two project files (of this version's format) hold the same tables with the same
// rows, whatever the order of their storage, the pooled data lists left out as
// ProjectHoldsUnsavedWork leaves them out; false when either cannot be read.
[[nodiscard]] bool SameProjectContent(const std::string &first, const std::string &second);

// The main window's title names the open project ("KOVA (<path>)", marked when the file may
// only be read).
void ShowTheProjectInTheMainTitle();

void AddGalleryItemAsDataItem(long mediaId);

} // namespace modGlobalizedRoutines
