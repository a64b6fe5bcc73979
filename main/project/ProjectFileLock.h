#pragma once
// A project file that a save is about to replace, held against other programs: the save
// goes ahead only when no other program holds a lock on the file (a lock of its own kind,
// or the record lock of a database program in the middle of a change) and nothing is left
// beside it of an unfinished change. While held, another program's save waits its turn.
#include "main/project/ProjectFileRecord.h"
#include "platform/dao/DatabaseFiles.h"

#include <string>

namespace projectfile {

class ReplacementLock {
public:
  explicit ReplacementLock(const std::string &target);
  ~ReplacementLock();
  ReplacementLock(const ReplacementLock &) = delete;
  ReplacementLock &operator=(const ReplacementLock &) = delete;

  // Why the file may not be replaced now (empty when it may: it is held, or not there).
  const std::string &Problem() const { return mProblem; }
  // The file as it is now, read while it is held.
  Fingerprint Current() const;

private:
  std::string mTarget;
  std::string mProblem;
  int mFd = -1;
};

// The message of a file held by another program, for the save of `projectFile` (or of a
// file Save As writes).
std::string FileInUseMessage(const std::string &projectFile);
// The message of a file whose unfinished change (a journal or log beside it) could not be
// completed, for its open or (`saving`) its save.
std::string UnfinishedChangeMessage(const std::string &projectFile, const dao::SettleResult &result,
                                    bool saving);

} // namespace projectfile
