#pragma once
// Choosing files and splitting paths.
#include <string>

namespace modCommonFileFunctions {

// What the analyst is told about a chosen output file: a name that names no file, the
// replace question of an existing file and a check that failed with a file error number.
extern const char *const kInvalidFileName;
std::string ReplaceQuestion(const std::string &path);
std::string CheckFailedMessage(long error);
// The text after the last folder separator ("/" or "\"); the whole path without one.
std::string FileNameFromPath(const std::string &path);
// The text up to and including the last folder separator; the whole path without one.
std::string FolderFromPath(const std::string &path);
// The save dialog of the Output To File tool: the file types depend on whether the current
// picture carries estimated block values; returns the folder (without a closing separator)
// and the file name. The dialog, the replace question and what is wrong with a chosen name
// reach the analyst through the installed prompts.
void ChoosePictureOutputFile(bool pictureHasEstimatedValues, std::string &folder, std::string &fileName,
                             bool &ok);
// The filter the Output To File tool offers for a picture.
std::string PictureOutputFilter(bool pictureHasEstimatedValues, bool arcViewFound);

} // namespace modCommonFileFunctions
