#pragma once
// The open and save dialogs as the program's windows show them.
#include <string>

namespace forms {
class CommonDialog;
}

namespace filedialogs {

// Shows the dialog (open or save) with the initial name and filter; ok true and the chosen
// full path when a file was chosen. Cancel leaves ok false and the file name as it was.
void ShowFileDialog(forms::CommonDialog &dialog, bool openDialog, const std::string &initialName,
                    std::string &fileName, const std::string &filter, bool &ok);

} // namespace filedialogs
