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
  case EACCES:
  case EPERM:
  case ELOOP:
  case EISDIR:
    return TestOpenResult::NotFound;
  case ENODEV:
  case ENXIO:
    return TestOpenResult::DeviceUnavailable;
  case EIO:
  case ENOMEDIUM:
  case EAGAIN:
    return TestOpenResult::DriveNotReady;
  default:
    return TestOpenResult::OtherError;
  }
}

std::string TestOpenMessage(TestOpenResult result) {
  switch (result) {
  case TestOpenResult::Opened:
    return {};
  case TestOpenResult::BadName:
    return "File name was invalid. Try again.";
  case TestOpenResult::NotFound:
    return "File was not found. Try again.";
  case TestOpenResult::DeviceUnavailable:
    return "Device is not available. Try again.";
  case TestOpenResult::DriveNotReady:
    return "Drive not ready.  Please close the drive door.";
  case TestOpenResult::OtherError:
    break;
  }
  return "An error has occurred.  Please check the format of the file and file path and retry";
}

} // namespace fileopen
