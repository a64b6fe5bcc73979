#pragma once
// Answers every message box with its default button and every input box and common dialog with
// Cancel, showing nothing: for a check whose verdict the program needs without the analyst
// seeing its messages. Installed for the lifetime of the object; it counts the message boxes it
// answered.
#include "platform/forms/Responder.h"

namespace forms {

class QuietResponder : public Responder {
public:
  QuietResponder() : mScope(*this) {}
  int message(const PromptRequest &request) override;
  std::optional<QString> input(const PromptRequest &request) override;
  FileDialogAnswer dialog(const FileDialogRequest &request) override;
  // The message boxes answered so far.
  int Messages() const { return mMessages; }

private:
  int mMessages = 0;
  ScopedResponder mScope;
};

} // namespace forms
