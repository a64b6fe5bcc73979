/*
 * Carries the prompts of headless code to message boxes and file dialogs, translating its question
 * and answer types to and from the forms constants. InstallAnalystPromptWindows has to run before
 * such code can reach these windows.
 */
#include "main/ui/AnalystPromptWindows.h"

#include "main/ui/FileDialogs.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"

namespace ui {

void AnalystPromptWindows::Tell(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

kova::QuestionAnswer AnalystPromptWindows::Ask(const std::string &question, kova::QuestionButtons buttons,
                                               bool questionMark, kova::QuestionAnswer byDefault) {
  // The buttons stand as Yes, No, Cancel.
  const int defaultButton = byDefault == kova::QuestionAnswer::No       ? forms::vbDefaultButton2
                            : byDefault == kova::QuestionAnswer::Cancel ? forms::vbDefaultButton3
                                                                        : forms::vbDefaultButton1;
  // Button set, icon and default button are separate bit flags, combined into one style value.
  const int style = (buttons == kova::QuestionButtons::YesNoCancel ? forms::vbYesNoCancel : forms::vbYesNo) |
                    (questionMark ? forms::vbQuestion : 0) | defaultButton;
  switch (forms::MsgBox(QString::fromStdString(question), style)) {
  case forms::vbYes:
    return kova::QuestionAnswer::Yes;
  case forms::vbNo:
    return kova::QuestionAnswer::No;
  // Anything but Yes or No counts as Cancel, so callers need no further case.
  default:
    return kova::QuestionAnswer::Cancel;
  }
}

bool AnalystPromptWindows::ChooseFile(kova::FileDialogKind kind, const std::string &initialName,
                                      const std::string &filter, std::string &chosen,
                                      const std::string &title) {
  forms::CommonDialog dialog;
  if (!title.empty())
    dialog.DialogTitle = QString::fromStdString(title);
  // Starts false, so a dialog that does not report success counts as no file chosen.
  bool ok = false;
  filedialogs::ShowFileDialog(dialog, kind == kova::FileDialogKind::Open, initialName, chosen, filter, ok);
  return ok;
}

void InstallAnalystPromptWindows() {
  // Static, because only its address is handed over and must stay valid after this function
  // returns; later calls pass the same object.
  static AnalystPromptWindows windows;
  kova::InstallAnalystPrompts(&windows);
}

} // namespace ui
