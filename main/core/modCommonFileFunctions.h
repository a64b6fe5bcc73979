#pragma once
// Choosing files and splitting paths.
#include <string>

namespace forms {
class CommonDialog;
}

namespace modCommonFileFunctions {

// Shows the dialog (open or save) with the initial name and filter; ok true and the chosen
// full path when a file was chosen. Cancel leaves ok false and the file name as it was.
void ShowFileDialog(forms::CommonDialog &dialog, bool openDialog, const std::string &initialName,
                    std::string &fileName, const std::string &filter, bool &ok);
// The text after the last folder separator ("/" or "\"); the whole path without one.
std::string FileNameFromPath(const std::string &path);
// The text up to and including the last folder separator; the whole path without one.
std::string FolderFromPath(const std::string &path);
// The save dialog of the Output To File tool: the file types depend on whether the current
// picture carries estimated block values; returns the folder (without a closing separator)
// and the file name.
void ChoosePictureOutputFile(bool pictureHasEstimatedValues, std::string &folder, std::string &fileName,
                             bool &ok);
// The filter the Output To File tool offers for a picture.
std::string PictureOutputFilter(bool pictureHasEstimatedValues, bool arcViewFound);

} // namespace modCommonFileFunctions
