#pragma once
// What a replacement of a file (vbrt::FileReplacement, vbrt::PutInPlace) leaves beside it when
// its writer ends without finishing (killed, crashed, the power cut), and the one rule for it:
// a temporary is removed only while the file it was to replace is whole.
// - ".<name>.partXXXXXX" is a new content still being written, or complete but not yet put in
//   place: the file is whole (its old content), so the temporary goes.
// - ".<name>.wholeXXXXXX" (the same six letters or digits as its part) is a complete new content
//   that was being copied into a file with other hard links: the file may be cut, and this is
//   its only complete copy. While the copy runs, what the file holds is recorded on the complete
//   content (kCopyRecord): the file as it was before its first byte changed, then how far the
//   copy into it has come. The content is put back in place (copied into the file again) only
//   when the file still holds what the broken-off copy left in it, under any of its names:
//   exactly its state before the copy, or the first bytes of the content and nothing else; it is
//   then removed. Otherwise (the file was written since, it is gone, or nothing was recorded)
//   it is kept, for the program to name to the analyst, who may have it put in place all the same
//   (PutKeptContentInPlace). A complete later write of the file under any of its names makes
//   it stale: it is removed then. A complete content is known as one of a file reached under
//   another name by its record or, where nothing could record it (a file system without user
//   extended attributes), by the name of its own file leading to that file still.
// - What SQLite makes beside a part it writes (".<name>.partXXXXXX-journal", "-wal", "-shm")
//   goes with the part once its writer has ended.
// A temporary whose writer still runs (it holds the temporary's lock) is never touched.
// Temporaries lie beside the files they replace, in any folder; so that the next start finds
// them wherever they are, a program notes each while its writer runs (NoteTemporariesIn).
#include <string>
#include <vector>

namespace vbrt {

// The marks of the two kinds of temporary, before their six letters or digits.
inline constexpr const char *kPartMark = ".part";
inline constexpr const char *kWholeMark = ".whole";
// The extended attribute of a complete content that records what the file it is copied into
// holds (a short line of text: the file's device and inode, then its state).
inline constexpr const char *kCopyRecord = "user.kova.copied-into";

// A complete new content that could not be put in place.
struct KeptLeftover {
  std::string whole;  // where it is kept
  std::string target; // the file it belongs in
  std::string reason; // why it could not be put there
};

// Settles what ended writers left in `folder` by the rule above; gives the contents kept.
std::vector<KeptLeftover> SettleLeftovers(const std::string &folder);
// The same for the temporaries of one file (its final target) only: those of its name, and the
// complete contents of the same file under its other names (its hard links) in its folder and
// wherever the notes lead; a content whose own name no longer leads to the file is put back,
// or kept, under `target`.
std::vector<KeptLeftover> SettleLeftoversOf(const std::string &target);
// After `target` has been written whole: every temporary of it (as SettleLeftoversOf finds
// them) that an ended writer left, a kept complete content included (it is older than the file
// now), is removed.
void RemoveLeftoversOf(const std::string &target);

// From now on every temporary of this program's writers is noted in `folder` (a folder of the
// program's own) while its writer runs, and a complete content kept beside a cut file stays
// noted; an empty folder notes nothing (the default).
void NoteTemporariesIn(const std::string &folder);
// Settles, by the rule above, the temporaries noted in `folder` whose writers ended without
// finishing, and forgets the notes of those that are settled or gone; gives the contents kept.
// The note of a writer that still runs (it holds the note's lock) is left alone.
std::vector<KeptLeftover> SettleNotedLeftovers(const std::string &folder);

// Six letters or digits drawn at random from the system, for the names of temporaries and
// notes (a process made by fork draws other ones than its parent).
std::string DrawnLetters();

// The note of a temporary (NoteTemporariesIn): a file in the notes folder that names it, locked
// by its writer for as long as the writer runs.
struct TemporaryNote {
  std::string path; // empty when nothing is noted
  int lock = -1;
};
// Notes `temporary` before it is made; nothing is noted when no folder is set or the note
// cannot be made.
TemporaryNote NoteTemporary(const std::string &temporary);
// The writer is done: the note goes.
void ForgetNote(TemporaryNote &note);
// The writer is done but left a complete content beside a cut file: the note stays, for the
// next start.
void LeaveNote(TemporaryNote &note);

// The words that name kept contents to the analyst: which file each belongs in, where it is
// kept, and why it could not be put back.
std::string KeptLeftoversMessage(const std::vector<KeptLeftover> &kept);
// The same words for a kept content the analyst is then asked to have put in place: which file
// it belongs in, where it is kept, and why it was not put back unasked.
std::string KeptContentToOffer(const KeptLeftover &kept);
// Adds to `kept` each content of `more` that it does not name yet, under any path (settling a
// folder and then one of its files finds the same content twice).
void AddEachOnce(std::vector<KeptLeftover> &kept, std::vector<KeptLeftover> more);

// How a kept complete content was put in place on the analyst's word.
struct KeptContentPutBack {
  bool done = false;
  // The file had changed when the put-back failed: what it held before is in the copy kept
  // beside it. Otherwise the file is as it was, and no copy is left.
  bool fileChanged = false;
  std::string error; // why it failed
};
// Puts the kept complete content `kept.whole` in place on the analyst's word, whatever is
// recorded of its file: the file `kept.target` as it is now is first copied to `keepFileAs` (a
// free name; the copy takes the file's mode) through a FileReplacement, then the complete
// content is copied into the file in place (PrepareCopyIn, CopyIn), so that its other hard
// links see it and its mode stays. Once it is in place the content goes, and with it every
// other content kept of the file (as after a save). A failure leaves the complete content
// where it is and says why.
KeptContentPutBack PutKeptContentInPlace(const KeptLeftover &kept, const std::string &keepFileAs);

// The first step of a copy of a complete file (open as `from`) into the existing plain file
// open for writing as `into`, in place (its other hard links keep seeing it): room for the new
// size is reserved, so that a full disk stops the copy before any byte of the file changes, and
// the state of the file is recorded on `from`. False, with errno set, when there is no room
// (the file's content is untouched).
bool PrepareCopyIn(int from, int into);

// How the copy of a complete file into the file it replaces went: `started` once a byte of the
// file may have changed.
struct CopyInResult {
  bool ok = false;
  bool started = false;
  int error = 0;
};
// The copy itself, after PrepareCopyIn: the file is cut to nothing, then given the content
// block by block, how far it has come recorded on `from` after each; then it is flushed. The
// descriptors stay open.
CopyInResult CopyIn(int from, int into);

} // namespace vbrt
