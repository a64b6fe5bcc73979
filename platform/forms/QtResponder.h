#pragma once
// The responder of the running program: real Qt message boxes, input dialogs and
// file, colour, font and print dialogs, modal to the active window.
#include "platform/forms/Responder.h"

namespace forms {

class QtResponder : public Responder {
public:
  int message(const PromptRequest &request) override;
  std::optional<QString> input(const PromptRequest &request) override;
  FileDialogAnswer dialog(const FileDialogRequest &request) override;

  // "desc|pattern|desc|pattern" as a list of Qt name filters ("desc (pattern)").
  static QStringList qtNameFilters(const QString &filter);
};

} // namespace forms
