#pragma once
// Answers every message box with its default button and every input box and common dialog with
// Cancel, showing nothing: for a check whose verdict the program needs without the analyst
// seeing its messages. Installed for the lifetime of the object, in place of the responder in
// use, which is put back afterwards.
#include "platform/forms/Responder.h"

namespace forms {

class QuietResponder : public Responder {
public:
  QuietResponder() : mScope(*this) {}
  int message(const PromptRequest &request) override;
  std::optional<QString> input(const PromptRequest &request) override;
  FileDialogAnswer dialog(const FileDialogRequest &request) override;

private:
  ScopedResponder mScope;
};

} // namespace forms
