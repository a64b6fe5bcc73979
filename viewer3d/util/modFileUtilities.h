#pragma once
// Text files and folders of the viewer: the error and trace logs are appended through
// AppendToFile, saved views are read back line by line, and the view folder is listed.
// Routines that can fail report a failure flag and a message and never raise.
#include <string>

#include "platform/vbrt/Array.h"

namespace forms {
class CommonDialog;
}

namespace oxel::modFileUtilities {

// The attribute that asks ListDirectory for sub-folders.
constexpr long vbDirectory = 16;

// Appends `text` unchanged (or replaces the file's content with bOverwrite); the file is
// created when missing. With bLogErrors a failure is also written to the error log.
void AppendToFile(const std::string &path, const std::string &text, bool &bError, std::string &errorText,
                  bool bOverwrite = false, bool bLogErrors = true);

// Deletes a file or a link; a folder is never removed. False when the file is there and
// could not be removed.
bool DeleteFileIfThere(const std::string &path);
// A plain, existing file (not a folder, not hidden).
bool bFileExists(const std::string &path);
// Lines at positions 1 to n without their line ends; position 0 stays empty.
void ReadFileLines(const std::string &path, bool &bError, std::string &message,
                   vbrt::Array<std::string> &lines);
// The name after the last folder separator ('\' or '/').
std::string strGetFileNamefromString(const std::string &path);
// The text after the last '.' of the file name; empty when the name has none.
std::string getExtension(const std::string &path);
// Appends the plain files, then the sub-folders, each sorted without regard to letter
// case; `attributes` is left at vbDirectory.
void ListDirectory(const std::string &directory, vbrt::Array<std::string> &list, long &attributes);
void getFilesWithExtension(const std::string &extension, const std::string &directory,
                           vbrt::Array<std::string> &files);

// Asks for a file with the window's common dialog; empty with bCancelled on Cancel.
std::string strGetFileNameUseCommonDialog(forms::CommonDialog &dialog, const std::string &defaultExtension,
                                          const std::string &filter, const std::string &title,
                                          bool &bCancelled, bool bOpen, long flags = 0,
                                          const std::string &initialDirectory = {});
// The folder the person chose; empty on Cancel.
std::string strGetDirectoryUseCommonDialog(forms::CommonDialog &dialog, const std::string &title,
                                           const std::string &initialDirectory);

} // namespace oxel::modFileUtilities
