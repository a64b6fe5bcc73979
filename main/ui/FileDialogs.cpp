/*
 * Sets up the caller's dialog, shows it and turns every way of leaving it without a choice into ok
 * being false.
 */
#include "main/ui/FileDialogs.h"

#include "platform/forms/CommonDialog.h"

namespace filedialogs {

void ShowFileDialog(forms::CommonDialog &dialog, bool openDialog, const std::string &initialName,
                    std::string &fileName, const std::string &filter, bool &ok) {
  ok = false;
  dialog.CancelError = true;
  dialog.FileName = QString::fromStdString(initialName);
  dialog.Filter = QString::fromStdString(filter);
  dialog.FilterIndex = 1;
  // A name ending in a separator is a folder, so the dialog then opens with an empty name.
  if (dialog.FileName.endsWith('\\') || dialog.FileName.endsWith('/'))
    dialog.FileName.clear();
  try {
    const bool chosen = openDialog ? dialog.ShowOpen() : dialog.ShowSave();
    if (!chosen)
      return;
  } catch (...) {
    return;
  }
  fileName = dialog.FileName.toStdString();
  ok = true;
}

} // namespace filedialogs
