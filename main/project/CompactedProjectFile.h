#pragma once
// How a project file is written: the save, Save As and a new project after its import write a
// compacted copy of their working database in the place of the project file, through the one
// replacement writer (vbrt::FileReplacement): the file that the name finally denotes is
// replaced (a link keeps linking), a file with other hard links keeps them, and what a
// program that ended while writing left beside it is settled by the writers' one rule.
#include <functional>
#include <string>

namespace projectfile {

// Raises the runtime's error for the system's error `osError` of a file operation on
// `what`, with the system's words after the runtime's.
[[noreturn]] void RaiseFileError(int osError, const std::string &what);

// The file a write of the project file `path` replaces: where its links finally lead, as the
// system resolves them. A loop of links, and something that is no plain file (a FIFO, a
// device, a folder), are refused with a raised error.
std::string ProjectFileTarget(const std::string &path);

// Replaces `target` (a ProjectFileTarget) by a compacted copy of the closed database
// `workingCopy`: the target is either the old file or the new one, never a part of either.
// The one exception is a hard-linked target whose copy is cut short: it may then be
// incomplete, its complete new content stays beside it, and the raised error (57) says where.
// Any other failure raises the runtime's error for what the system said.
// `beforeItIsPutInPlace` is given the content hash of the copy once it is made.
void ReplaceByCompactedCopy(const std::string &workingCopy, const std::string &target,
                            const std::function<void(const std::string &)> &beforeItIsPutInPlace = {});

} // namespace projectfile
