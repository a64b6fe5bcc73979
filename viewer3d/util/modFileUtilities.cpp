/*
 * Reads, appends to, deletes, lists and picks files, reporting failures through flags, texts,
 * results or the log. Lists share one layout: the array is dimensioned 0 to 0 and names start at
 * 1, so UBound is the count and the next name goes to UBound + 1. A listing collects names in
 * EntriesOf and adds them through AppendSorted; getFilesWithExtension then filters what
 * ListDirectory gives. The folder picker runs the file dialog and reduces its answer to a folder.
 */
#include "viewer3d/util/modFileUtilities.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/forms/CommonDialog.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modErrorHandling.h"
#include "viewer3d/util/modLogger.h"

namespace oxel::modFileUtilities {

namespace fs = std::filesystem;

namespace {

std::string FoldedName(const std::string &name) {
  std::string folded = name;
  // The character is taken as unsigned because tolower is undefined for negative values, which
  // bytes above 127 can be.
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

void AppendSorted(std::vector<std::string> names, vbrt::Array<std::string> &list) {
  // Folder enumeration order is the file system's; sorted, the list is the same everywhere.
  std::sort(names.begin(), names.end(),
            [](const std::string &a, const std::string &b) { return FoldedName(a) < FoldedName(b); });
  for (const std::string &name : names)
    list.At(list.UBound() + 1) = name;
}

std::vector<std::string> EntriesOf(const std::string &directory, bool folders) {
  std::vector<std::string> names;
  // Throws when the folder cannot be read; ListDirectory catches it. Names are added only after
  // the whole folder is read, so a failure midway adds none from that pass.
  for (const fs::directory_entry &entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    // Links are followed, so a link to a folder counts as a folder. Devices, sockets and the like
    // appear in neither list.
    if (entry.is_directory() == folders && (folders || entry.is_regular_file()))
      names.push_back(name);
  }
  return names;
}

} // namespace

void AppendToFile(const std::string &path, const std::string &text, bool &bError, std::string &errorText,
                  bool bOverwrite, bool bLogErrors) {
  bError = false;
  errorText.clear();
  // Cleared so that a failure below does not report the number of some earlier call.
  errno = 0;
  std::ofstream file(path, std::ios::binary | (bOverwrite ? std::ios::trunc : std::ios::app));
  if (file)
    file << text;
  // Closing writes out the buffer, so a full disk is noticed by the next test instead of being
  // lost in the destructor.
  if (file)
    file.close();
  if (file)
    return;
  // A stream can fail without setting errno; that is then reported as a general input/output
  // error.
  const long number = vbrt::FileErrorNumber(errno ? errno : EIO, path);
  const std::string description = vbrt::StandardDescription(number);
  if (bLogErrors)
    modLogger::LogError("Error appending to file: '" + path + "'", description, number, 0, true);
  bError = true;
  errorText = description;
}

bool DeleteFileIfThere(const std::string &path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  // The link itself is looked at, so a link whose target is gone can still be removed. A missing
  // file, a folder and a path whose status cannot be read give true; false means the removal
  // failed.
  if (error || fs::is_directory(status) || !fs::exists(status))
    return true;
  fs::remove(path, error);
  return !error;
}

bool bFileExists(const std::string &path) {
  if (path.empty())
    return false;
  std::error_code error;
  const fs::path file(path);
  // Names starting with a dot count as absent, so ReadFileLines reports 53 for them even when the
  // file exists. A status error gives false rather than an exception.
  return fs::is_regular_file(file, error) && !file.filename().string().starts_with(".");
}

void ReadFileLines(const std::string &path, bool &bError, std::string &message,
                   vbrt::Array<std::string> &lines) {
  bError = false;
  message.clear();
  if (!bFileExists(path)) {
    bError = true;
    message = "Error 53; File '" + path + "' not found.";
    return;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    bError = true;
    message = "Could not open file '" + path + "' for input: " + std::strerror(errno);
    return;
  }
  // Only now is the caller's array reset; both early returns leave it as it was. An empty file
  // ends with UBound 0.
  lines.ReDim(0, 0);
  std::string line;
  while (std::getline(file, line)) {
    // Binary mode keeps the carriage return of Windows line ends: "a\r\nb" must give "a" and "b".
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.At(lines.UBound() + 1) = line;
  }
  // Reaching the end of the file does not set bad, only a real read failure does; lines read
  // before it stay in the array.
  if (file.bad()) {
    bError = true;
    message = std::string(std::strerror(errno)) + ", #" + std::to_string(vbrt::FileErrorNumber(errno, path));
  }
}

std::string strGetFileNamefromString(const std::string &path) {
  // Both separators count, so "maps\old/site.dxf" gives "site.dxf"; a path ending in one gives an
  // empty name.
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string getExtension(const std::string &path) {
  // The folders are cut off first, so a dot in one is not taken for an extension: "v1.2/grid" has
  // none.
  const std::string name = strGetFileNamefromString(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

void ListDirectory(const std::string &directory, vbrt::Array<std::string> &list, long &attributes) {
  // A list that already holds names is added to, not replaced.
  if (!list.IsAllocated() || list.UBound() < 1)
    list.ReDim(0, 0);
  try {
    // The value passed in chooses the listing: vbDirectory gives folders only, anything else gives
    // files and then folders, each group sorted by itself. It is vbDirectory on return, so a
    // second call with the same variable lists folders only.
    if (attributes != vbDirectory)
      AppendSorted(EntriesOf(directory, false), list);
    attributes = vbDirectory;
    AppendSorted(EntriesOf(directory, true), list);
  } catch (const fs::filesystem_error &error) {
    attributes = vbDirectory;
    modLogger::LogError("Error getting list of files in directory '" + directory + "'", error.what(), 76, 0,
                        true);
  }
}

void getFilesWithExtension(const std::string &extension, const std::string &directory,
                           vbrt::Array<std::string> &files) {
  files.ReDim(0, 0);
  vbrt::Array<std::string> names;
  long attributes = 0;
  ListDirectory(directory, names, attributes);
  // The listing includes folders, so bFileExists is needed to drop one named "old.dxf". The
  // extension is given without its dot: "dxf" finds "Site.DXF", ".dxf" finds nothing.
  for (long i = 1; i <= names.UBound(); ++i)
    if (FoldedName(getExtension(names(i))) == FoldedName(extension) &&
        bFileExists((fs::path(directory) / names(i)).string()))
      files.At(files.UBound() + 1) = names(i);
}

std::string strGetFileNameUseCommonDialog(forms::CommonDialog &dialog, const std::string &defaultExtension,
                                          const std::string &filter, const std::string &title,
                                          bool &bCancelled, bool bOpen, long flags,
                                          const std::string &initialDirectory) {
  dialog.DefaultExt = QString::fromStdString(defaultExtension);
  dialog.Filter = QString::fromStdString(filter);
  dialog.DialogTitle = QString::fromStdString(title);
  dialog.FileName.clear();
  if (!initialDirectory.empty())
    dialog.InitDir = QString::fromStdString(initialDirectory);
  // Makes Cancel raise an error, which the catch below turns into an empty name with bCancelled
  // still true. Other runtime errors from the dialog end the same way.
  dialog.CancelError = true;
  // Zero flags, like an empty initial directory, leave the dialog's earlier setting in place.
  if (flags != 0)
    dialog.Flags = flags;
  bCancelled = true;
  try {
    if (bOpen)
      dialog.ShowOpen();
    else
      dialog.ShowSave();
  } catch (const vbrt::RtError &) {
    return {};
  }
  dialog.FilterIndex = 1;
  bCancelled = false;
  return dialog.FileName.toStdString();
}

std::string strGetDirectoryUseCommonDialog(forms::CommonDialog &dialog, const std::string &title,
                                           const std::string &initialDirectory) {
  bool bCancelled = false;
  const std::string chosen = strGetFileNameUseCommonDialog(dialog, {}, {}, title, bCancelled, true,
                                                           forms::cdlOFNNoValidate, initialDirectory);
  if (bCancelled)
    return {};
  // The chosen folder itself, not the process's current folder, which the dialog here
  // leaves alone.
  const fs::path path(chosen);
  std::error_code error;
  // A picked file stands for its folder: "/maps/site.dxf" gives "/maps". So does a name that does
  // not exist, since validation is off.
  return fs::is_directory(path, error) ? path.string() : path.parent_path().string();
}

} // namespace oxel::modFileUtilities
