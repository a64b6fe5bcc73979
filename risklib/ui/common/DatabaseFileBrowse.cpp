/*
 * Shows the open-file dialog and hands back the picked name, either once or in a loop until the
 * caller's test accepts a file or the user cancels.
 */
#include "risklib/ui/common/DatabaseFileBrowse.h"

#include "platform/forms/CommonDialog.h"

namespace plova {

// After a cancel fileName keeps its old value, so ok has to be checked first.
void BrowseForDatabase(const std::string &text, std::string &fileName, bool &ok,
                       const std::string &startFolder) {
  ok = false;
  forms::CommonDialog dialog;
  dialog.InitDir = QString::fromStdString(startFolder);
  dialog.Filter = "Microsoft Database (.mdb)|*.mdb|All Files (*.*)|*.*|";
  dialog.FilterIndex = 1;
  // A folder alone is offered as the starting folder only.
  const bool folderAlone = !text.empty() && (text.back() == '/' || text.back() == '\\');
  dialog.FileName = folderAlone ? QString() : QString::fromStdString(text);
  if (!dialog.ShowOpen())
    return;
  fileName = dialog.FileName.toStdString();
  ok = true;
}

std::optional<std::string> BrowseUntilAccepted(const std::function<std::string()> &current,
                                               const std::function<bool(const std::string &file)> &accepted) {
  for (;;) {
    // Read anew in each round, so a text changed meanwhile becomes the next proposal and starting
    // folder.
    const std::string text = current();
    std::string chosen;
    bool picked = false;
    BrowseForDatabase(text, chosen, picked, text);
    if (!picked)
      return std::nullopt;
    if (accepted(chosen))
      return chosen;
  }
}

} // namespace plova
