#pragma once
// The checks a project path passes before the file commands use it: the test open that
// tells the analyst why a chosen file cannot be read, and the name a Save As writes to.
// A path reaches these commands from a file dialog, the recent-project list of the settings
// database or the command line, so none of them is trusted as it comes.
#include <string>

#include "main/core/TestOpenMessages.h"

namespace projectfile {

using fileopen::ClassOfOpenError;
using fileopen::TestOpenMessage;
using fileopen::TestOpenResult;

// Opens the file for reading and closes it again. Only a plain file counts as opened: a
// folder reads as a missing file, a device as an unavailable device, anything else (a pipe,
// a socket) as another error, and none of them is ever opened, so the test cannot hang.
TestOpenResult TestOpenForReading(const std::string &path);

// Why a path from the recent-project list may not be opened, or empty when it may: it must
// be a full path of a plain file that is there (a file that has gone is told as the test open
// tells it, named, before anything is closed for it).
std::string RecentProjectProblem(const std::string &path);

// The absolute form of a path (relative paths are taken from the current folder); an empty
// path stays empty.
std::string AbsoluteProjectPath(const std::string &path);
// The path Save As writes to: ".kvd" is appended when the file name itself has no extension;
// a period in a folder name does not count.
std::string WithProjectExtension(const std::string &path);
// Why Save As may not write to `target`, or empty when it may: a folder, or the open
// project's own working copy (which is deleted when the project closes).
std::string SaveAsTargetProblem(const std::string &target, const std::string &workingCopy);

} // namespace projectfile
