#pragma once
// Which running program owns a temporary file (working copies and new projects being made in
// the program folder, compacted copies beside a project being saved). Several programs may
// share one program folder, so each running program holds a lock on its own mark file
// "kova-<mark>.lock" in the program folder for as long as it runs, and every temporary name
// it gives out, in any folder, carries that mark: "kvd" + stamp + "-" + mark (+ "-" + counter) + ".tmp". The
// mark is the process id, with "_" and a number added when a program of another process namespace holds the
// same id. A program deletes only temporary files it made itself; a file whose mark no running program holds
// is a leftover of a program that ended without cleaning up.
#include <string>

namespace tempfiles {

// This program's mark, taken (with its lock) in the program folder on first use.
std::string OwnMark();

// A new name in `folder`: `stem` + "-" + mark + ".tmp", with "-" and a counter before
// ".tmp" when a file of that name exists or the name was given out before. Only this
// program creates files under its names, so a file found at one of them is its own.
std::string NewTemporaryName(const std::string &folder, const std::string &stem);
// Creates a new empty file under a fresh name of `stem` in `folder`, exclusively (never over
// a file that is there), notes it as made here and gives its path. Raises run-time error 75
// when it cannot.
std::string CreateTemporaryFile(const std::string &folder, const std::string &stem);

// Notes that this program has just created the file at `path` (under a name it gave out,
// without taking over a file that was there).
void NoteMadeHere(const std::string &path);
// Whether this program created the file at `path`.
bool MadeHere(const std::string &path);
// Deletes the file at `path` and the files that belong to it (its database journals and
// its record ".project") when this program created it; true when it did.
bool RemoveIfMadeHere(const std::string &path);
// Deletes the file at `path` and the files that belong to it, whoever made it.
void RemoveWithCompanions(const std::string &path);

// The mark in a temporary file's name (the name ends in "kvd", digits, "-", the mark, an
// optional "-" and counter, and ".tmp"), or empty when the name is not of that form.
std::string MarkOfName(const std::string &fileName);

// A claim on the mark of a program that has ended: while it is held, no other program
// treats that mark's files as leftovers, so two programs never clean up the same files.
class MarkClaim {
public:
  MarkClaim() = default;
  ~MarkClaim();
  MarkClaim(MarkClaim &&other) noexcept;
  MarkClaim &operator=(MarkClaim &&other) noexcept;
  MarkClaim(const MarkClaim &) = delete;
  MarkClaim &operator=(const MarkClaim &) = delete;
  bool Held() const { return mFd >= 0; }
  const std::string &Mark() const { return mMark; }
  // Gives the claim up; the ended program's mark file goes with it.
  void Release();

private:
  friend MarkClaim ClaimEndedMark(const std::string &mark);
  int mFd = -1;
  std::string mMark;
  std::string mPath;
};

// Claims `mark` when no running program holds it (this one included); the returned claim is
// not held when a program runs under it.
MarkClaim ClaimEndedMark(const std::string &mark);
// Whether a running program (this one included) holds `mark`.
bool MarkIsHeld(const std::string &mark);
// Removes the mark files of programs that have ended (a program that ends normally removes
// its own; one that was killed leaves it).
void RemoveEndedMarkFiles();

} // namespace tempfiles
