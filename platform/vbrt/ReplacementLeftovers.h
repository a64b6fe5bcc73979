#pragma once
// What a replacement of a file (vbrt::FileReplacement, vbrt::PutInPlace) leaves beside it when
// its writer ends without finishing (killed, crashed, the power cut), and the one rule for it:
// a temporary is removed only while the file it was to replace is whole.
// - ".<name>.partXXXXXX" is a new content still being written, or complete but not yet put in
//   place: the file is whole (its old content), so the temporary goes.
// - ".<name>.wholeXXXXXX" is a complete new content that was being copied into a file with
//   other hard links: the file may be cut, and this is its only complete copy. It is put back
//   in place (copied into the file again) and only then removed; when that fails it is kept,
//   for the program to name to the analyst.
// A temporary whose writer still runs (it holds the temporary's lock) is never touched.
// Temporaries lie beside the files they replace, in any folder; so that the next start finds
// them wherever they are, a program notes each while its writer runs (NoteTemporariesIn).
#include <string>
#include <vector>

namespace vbrt {

// The marks of the two kinds of temporary, before their six letters or digits.
inline constexpr const char *kPartMark = ".part";
inline constexpr const char *kWholeMark = ".whole";

// A complete new content that could not be put in place.
struct KeptLeftover {
  std::string whole;  // where it is kept
  std::string target; // the file it belongs in
  std::string reason; // why it could not be put there
};

// Settles what ended writers left in `folder` by the rule above; gives the contents kept.
std::vector<KeptLeftover> SettleLeftovers(const std::string &folder);
// The same for the temporaries of one file (its final target) only.
std::vector<KeptLeftover> SettleLeftoversOf(const std::string &target);
// After `target` has been written whole: every temporary of it that an ended writer left,
// a kept complete content included (it is older than the file now), is removed.
void RemoveLeftoversOf(const std::string &target);

// From now on every temporary of this program's writers is noted in `folder` (a folder of the
// program's own) while its writer runs, and a complete content kept beside a cut file stays
// noted; an empty folder notes nothing (the default).
void NoteTemporariesIn(const std::string &folder);
// Settles, by the rule above, the temporaries noted in `folder` whose writers ended without
// finishing, and forgets the notes of those that are settled or gone; gives the contents kept.
std::vector<KeptLeftover> SettleNotedLeftovers(const std::string &folder);

// Six letters or digits drawn at random from the system, for the names of temporaries and
// notes (a process made by fork draws other ones than its parent).
std::string DrawnLetters();

// Notes `temporary` (NoteTemporariesIn) before it is made; gives the note to forget once the
// writer is done, or "" when nothing is noted.
std::string NoteTemporary(const std::string &temporary);
void ForgetNote(const std::string &note);

// The words that name kept contents to the analyst: which file each belongs in, where it is
// kept, and why it could not be put back.
std::string KeptLeftoversMessage(const std::vector<KeptLeftover> &kept);

// How a copy of a complete file into the file it replaces went: `started` once a byte of the
// file may have changed.
struct CopyInResult {
  bool ok = false;
  bool started = false;
  int error = 0;
};
// Copies the whole of `from` into the existing file `target`, in place (its other hard links
// keep seeing it). Room for the new size is reserved first, so that a full disk stops the copy
// before any old byte changes; the file is then cut to the new size and flushed.
CopyInResult CopyIn(const std::string &from, const std::string &target);

} // namespace vbrt
