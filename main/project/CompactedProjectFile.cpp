#include "main/project/CompactedProjectFile.h"

#include "main/project/ProjectFileRecord.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/RtError.h"

#include <sys/stat.h>

#include <system_error>

namespace projectfile {

namespace {

// The runtime's numbers of a refused file and of a device error.
constexpr long kFileAccessError = 75;
constexpr long kDeviceIOError = 57;

} // namespace

void RaiseFileError(int osError, const std::string &what) {
  const std::error_code ec(osError, std::generic_category());
  const long number = vbrt::FileErrorNumber(ec.value(), what);
  vbrt::Raise(number, vbrt::StandardDescription(number) + " (" + what + ": " + ec.message() + ")");
}

std::string ProjectFileTarget(const std::string &path) {
  std::string target;
  int error = 0;
  if (!vbrt::ResolveFinalTarget(path, target, error))
    RaiseFileError(error, path);
  // Something that is no plain file is not replaced, nor opened to be read.
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    vbrt::Raise(kFileAccessError, "Path/File access error (" + target + " is not a plain file)");
  return target;
}

void ReplaceByCompactedCopy(const std::string &workingCopy, const std::string &target,
                            const std::function<void(const std::string &)> &beforeItIsPutInPlace) {
  // The database layer writes the copy into the writer's temporary, which the writer holds.
  vbrt::FileReplacement file(target);
  if (!file.IsOpen())
    RaiseFileError(file.ErrorNumber(), target);
  dao::DBEngine().CompactDatabase(workingCopy, file.TemporaryPath(), dao::dbLangGeneral);
  if (beforeItIsPutInPlace)
    beforeItIsPutInPlace(FingerprintOf(file.TemporaryPath()).hash);
  if (file.Commit())
    return;
  // Not told as a full disk or a refused write: those say the file has not been changed.
  if (file.LeftTheTargetCut())
    vbrt::Raise(kDeviceIOError, "The KOVA file " + target + " may be incomplete: " + file.Error());
  RaiseFileError(file.ErrorNumber(), target);
}

} // namespace projectfile
