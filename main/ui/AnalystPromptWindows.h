#pragma once
// The message boxes and file dialogs through which headless code tells and asks the
// analyst; start-up installs them.
#include "main/core/AnalystPrompts.h"

namespace ui {

class AnalystPromptWindows : public kova::AnalystPrompts {
public:
  void Tell(const std::string &text) override;
  kova::QuestionAnswer Ask(const std::string &question, kova::QuestionButtons buttons, bool questionMark,
                           kova::QuestionAnswer byDefault) override;
  bool ChooseFile(kova::FileDialogKind kind, const std::string &initialName, const std::string &filter,
                  std::string &chosen, const std::string &title) override;
};

// Installs the program's prompt windows (once; they live as long as the program).
void InstallAnalystPromptWindows();

} // namespace ui
