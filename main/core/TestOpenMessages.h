#pragma once
// What the analyst is told when a file chosen to be read cannot be opened: one class per
// message, and the class of each system error. The project commands and the GIS layer
// loader tell it alike.
#include <string>

namespace fileopen {

// The outcome of the test open, one class per message the analyst sees.
enum class TestOpenResult {
  Opened,
  BadName,
  NotFound,
  Folder,
  LinkLoop,
  DeviceUnavailable,
  DriveNotReady,
  OtherError
};

// The class of a failed open of a file for reading, from the system's error number: a name
// the system refuses; a missing file or folder, or one the analyst may not read; a name that
// is a folder; symbolic links that lead round in a loop; a device
// that is not there; a medium that does not answer; anything else. 0 is an opened file.
TestOpenResult ClassOfOpenError(int error);
// The message of a failed test open (empty for an opened file). Given the name of the `file`, a
// file that is not found is named.
std::string TestOpenMessage(TestOpenResult result, const std::string &file = {});

} // namespace fileopen
