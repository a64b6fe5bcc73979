/*
 * Gets a message's answer from the same MsgBoxDefaultAnswer call that chooses QtResponder's
 * default button; input and dialogs return empty results immediately.
 */
#include "platform/forms/QuietResponder.h"

#include "platform/forms/MsgBox.h"

namespace forms {

int QuietResponder::message(const PromptRequest &request) {
  return MsgBoxDefaultAnswer(request.buttons | request.defaultButton);
}

std::optional<QString> QuietResponder::input(const PromptRequest &) {
  return std::nullopt;
}

FileDialogAnswer QuietResponder::dialog(const FileDialogRequest &) {
  return {};
}

} // namespace forms
