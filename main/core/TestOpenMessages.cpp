/*
 * Turns the system's error number from a failed test open into an outcome, and the outcome into
 * the sentence the analyst reads. ClassOfOpenError runs first and its result goes to
 * TestOpenMessage. Neither keeps state, so the number has to be taken from errno before another
 * call overwrites it.
 */
#include "main/core/TestOpenMessages.h"

#include <cerrno>

namespace fileopen {

TestOpenResult ClassOfOpenError(int error) {
  switch (error) {
  case 0:
    return TestOpenResult::Opened;
  case ENAMETOOLONG:
  case EINVAL:
  case EILSEQ:
    return TestOpenResult::BadName;
  case ENOENT:
  case ENOTDIR:
  // A refused permission shares the class of a missing file, so the analyst reads "was not found"
  // for both.
  case EACCES:
  case EPERM:
    return TestOpenResult::NotFound;
  case EISDIR:
    return TestOpenResult::Folder;
  case ELOOP:
    return TestOpenResult::LinkLoop;
  case ENODEV:
  case ENXIO:
    return TestOpenResult::DeviceUnavailable;
  case EIO:
  case ENOMEDIUM:
  case EAGAIN:
    return TestOpenResult::DriveNotReady;
  // Numbers not listed above, EMFILE for example, end here and get the general message.
  default:
    return TestOpenResult::OtherError;
  }
}

std::string TestOpenMessage(TestOpenResult result, const std::string &file) {
  switch (result) {
  case TestOpenResult::Opened:
    return {};
  case TestOpenResult::BadName:
    return "File name was invalid. Try again.";
  // Only this case uses the name: NotFound with "a.csv" gives "The file a.csv was not found. Try
  // again."
  case TestOpenResult::NotFound:
    return file.empty() ? "File was not found. Try again."
                        : "The file " + file + " was not found. Try again.";
  case TestOpenResult::Folder:
    return "That name is a folder, not a file. Choose a file and try again.";
  case TestOpenResult::LinkLoop:
    return "The file cannot be reached: its name is a symbolic link that leads round in a loop of links. Try "
           "again.";
  case TestOpenResult::DeviceUnavailable:
    return "Device is not available. Try again.";
  case TestOpenResult::DriveNotReady:
    return "Drive not ready.  Please close the drive door.";
  // Leaves the switch for the general text below, which also serves a value outside the
  // enumeration.
  case TestOpenResult::OtherError:
    break;
  }
  return "An error has occurred.  Please check the format of the file and file path and retry";
}

} // namespace fileopen
