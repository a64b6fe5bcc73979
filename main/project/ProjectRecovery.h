#pragma once
// The files that programs leave behind when they end without cleaning up (a crash, a kill,
// a power cut): working copies, which may hold work that was never saved, new projects half
// made, the compacted copy of a save that was broken off beside its project file, and the
// temporaries of every other file replaced there (settled by the rule of
// platform/vbrt/ReplacementLeftovers.h). At start the program removes those that no running
// program owns, offers the working copies that hold changes for recovery and names the
// complete new contents that could not be put in place; an open does the same beside its
// project file, and offers to put the project file's own in place.
#include "main/core/TemporaryFiles.h"
#include "main/project/ProjectFileRecord.h"
#include "platform/vbrt/ReplacementLeftovers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace projectfile {

struct LeftoverWorkingCopy {
  std::string workingCopy;  // the ended program's working copy
  std::string projectFile;  // the project file it was made from
  Fingerprint opened;       // the project file as that program opened or last saved it
  Fingerprint found;        // the project file as the start found it
  std::int64_t changed = 0; // when the working copy was last changed, ns since the epoch
  FileSinceTheWork since = FileSinceTheWork::Unchanged; // what `found` is to its work
};

// One look at the leftovers of ended programs in the program folder and beside the project
// files of `projectFolders` and of the working copies found. Everything no running program
// owns is removed, except the working copies that hold changes since their last open or
// save: those are kept, newest first, and stay claimed (no other program starting now offers
// or removes them) until they are recovered, discarded, or the scan ends.
class LeftoverScan {
public:
  LeftoverScan(const std::string &programFolder, const std::vector<std::string> &projectFolders);
  const std::vector<LeftoverWorkingCopy> &Recoverable() const { return mRecoverable; }
  // The complete new contents of files whose replacement was broken off and that could not be
  // put in place; the analyst is to be told where they are.
  const std::vector<vbrt::KeptLeftover> &KeptContents() const { return mKept; }
  // A project file that one of the `kept` complete contents belongs in is the file of a save
  // broken off while it was written: the work whose file it has become says so, not what its
  // time alone would say.
  void NoteCutFiles(const std::vector<vbrt::KeptLeftover> &kept);
  // Deletes a recoverable working copy with its companions (the analyst does not want it, or
  // its work has been taken over).
  void Discard(const LeftoverWorkingCopy &leftover);

private:
  std::vector<tempfiles::MarkClaim> mClaims;
  std::vector<LeftoverWorkingCopy> mRecoverable;
  std::vector<vbrt::KeptLeftover> mKept;
};

// Removes the temporary files of ended programs from the folder of `projectFile` (compacted
// copies of a broken-off save, a new project half made) and settles the temporaries of the
// files replaced there and of the file the project's links lead to; gives the complete new
// contents that could not be put in place.
[[nodiscard]] std::vector<vbrt::KeptLeftover> RemoveEndedProgramsFilesBeside(const std::string &projectFile);

// Of the kept contents, those this run of the program has not named to the analyst yet; they
// count as named from now on, so that a start and the opens after it name each once.
std::vector<vbrt::KeptLeftover> NotNamedBefore(const std::vector<vbrt::KeptLeftover> &kept);

// The question that offers a recoverable working copy: Yes recovers it, No deletes it,
// Cancel keeps it for the next start. A project file that is no longer the one the work was
// begun on is named with the time of its last save and what it is to the work.
std::string RecoveryQuestion(const LeftoverWorkingCopy &leftover);
// What a project file that is no longer the file the work was begun on (`opened`) is to that
// work, as the words after "The project file" or "The KOVA file <name>" say it: `found` is the
// file, `theChanges` how the work is called ("these changes"); empty for an unchanged file.
std::string FileSinceTheWorkWords(FileSinceTheWork since, const Fingerprint &opened, const Fingerprint &found,
                                  const std::string &theChanges);

// Whether the kept content belongs in `file` (under any of the paths that lead to it).
bool BelongsIn(const vbrt::KeptLeftover &leftover, const std::string &file);

// The complete contents kept of the project file being opened (each named once): the analyst
// is asked whether the newest is to be put in place (the file as it is kept beside it as
// "<name> (before the put-back)<extension>", numbered from 2 when that is taken) and the
// project opened, or both files left and nothing opened, which Return answers: the file in
// place may be a complete one written since the save was broken off.
// True when the content is in place and the open goes on; false with `refusal` the message of
// a failed put-back, or empty when the analyst said No.
bool OfferToPutTheProjectBack(const std::vector<vbrt::KeptLeftover> &kept, std::string &refusal);

} // namespace projectfile
