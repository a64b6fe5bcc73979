#pragma once
// What opening and saving tell the analyst when the project file cannot be used as asked:
// a read-only file, a full disk, a folder that may not be written, a file the load refused.
#include <string>

namespace dao {
class Database;
}
namespace projectfile {
struct Fingerprint;
enum class FileSinceTheWork;
} // namespace projectfile

namespace modGlobalizedRoutines {

// The notice given when a read-only project file has been opened.
std::string ReadOnlyOpenedMessage(const std::string &projectFile);
// Save over a read-only project file: the question that offers Save As instead.
std::string ReadOnlySaveQuestion(const std::string &projectFile);

// Errors of a save's file operations that say what happened: the runtime's numbers for the
// system's errors (vbrt::FileErrorNumber), so that a save and every other file operation of
// the program give one error the same number.
inline constexpr long kErrorDiskFull = 61;      // "Disk full"
inline constexpr long kErrorCannotWrite = 75;   // "Path/File access error": a refused write
inline constexpr long kErrorPathNotFound = 76;  // "Path not found": a folder on the way is missing
inline constexpr long kDatabaseDiskFull = 3026; // the database layer's "Not enough space on disk."
// The message of a failed save of `projectFile`: a full disk and a file or folder that may
// not be written or is missing say so, and that the file (`fileExists`) is unchanged or that
// no file was made; any other failure (the working copy held by another program) keeps the
// general advice, which names the working copy.
std::string SaveFailureMessage(const std::string &projectFile, const std::string &workingCopy, long number,
                               const std::string &description, bool fileExists);

// The message of a failed write of the settings into the working copy: what happened (a full
// disk under the working copy says so and names its folder), that nothing was written and
// the project file is unchanged, and what to do.
std::string SettingsWriteFailureMessage(const std::string &projectFile, const std::string &workingCopy,
                                        long number, const std::string &description);

// The question before a save replaces a project file that is no longer the file that was
// opened or last saved (`now` is the file as it is).
std::string ChangedFileQuestion(const std::string &projectFile, const projectfile::Fingerprint &now);
// The question before a save of recovered work replaces the file the start named as no longer
// the one that work was begun on (`opened`): `now`, as it still is, and `since`, what it is to
// the work. A file that is gone is asked about as ChangedFileQuestion asks.
std::string SavedBeforeTheRecoveryQuestion(const std::string &projectFile,
                                           const projectfile::Fingerprint &opened,
                                           const projectfile::Fingerprint &now,
                                           projectfile::FileSinceTheWork since);

// The load of LoadTheWorkspace, with what went wrong in `reason` when it fails.
[[nodiscard]] bool LoadTheWorkspace(dao::Database &db, std::string &reason);

} // namespace modGlobalizedRoutines
