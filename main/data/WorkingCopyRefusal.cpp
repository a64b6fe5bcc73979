/*
 * Turns the error number of a failed write into advice for the analyst, consulting the description
 * only where the number is not enough. The checks run from a full disk through a failed disk write
 * to a refused one; the first that fits gives the message, and an empty string means none did.
 */
#include "main/data/WorkingCopyRefusal.h"

#include <filesystem>

#include "main/project/ProjectFileErrors.h"
#include "platform/dao/Constants.h"

namespace modDataManagerFunctions {

namespace {

// Whether the working copy may not be written: it or its folder refused the write, or SQLite
// could not make its journal beside it.
bool WorkingCopyMayNotBeWritten(const std::string &description, long number) {
  // The reserved-error number alone proves nothing about permissions, so it counts only when the
  // description holds this exact, case-sensitive wording; the read-only number is enough by
  // itself.
  return number == dao::errReadOnly ||
         (number == dao::errReserved &&
          description.find("unable to open database file") != std::string::npos);
}

} // namespace

std::string WorkingCopyRefusal(const std::string &description, long number, const std::string &workingCopy,
                               const std::string &retry) {
  const std::string folder = std::filesystem::path(workingCopy).parent_path().string();
  const std::string disk = "The disk that holds KOVA's working copy of the project (in " + folder + ") ";
  if (number == modGlobalizedRoutines::kDatabaseDiskFull || number == modGlobalizedRoutines::kErrorDiskFull)
    return disk + "is full: free some space on it and " + retry + ".";
  if (number == dao::errDiskIO)
    return disk + "could not be written: check it and " + retry + ".";
  if (WorkingCopyMayNotBeWritten(description, number))
    return "KOVA's working copy of the project cannot be written in its program folder " + folder +
           ": the folder or the working copy may not be written.  Make that folder one KOVA can write and " +
           retry + ".";
  return {};
}

} // namespace modDataManagerFunctions
