/*
 * Splits a style code into a request for the current Responder and returns its answer unchanged.
 * Two helpers work out from the same code which buttons are offered and which one is the default.
 */
#include "platform/forms/MsgBox.h"

#include "platform/forms/Responder.h"

#include <QList>

namespace forms {

QList<int> MsgBoxOfferedButtons(int style) {
  switch (MsgBoxButtons(style)) {
  case vbOKCancel:
    return {vbOK, vbCancel};
  case vbAbortRetryIgnore:
    return {vbAbort, vbRetry, vbIgnore};
  case vbYesNoCancel:
    return {vbYes, vbNo, vbCancel};
  case vbYesNo:
    return {vbYes, vbNo};
  case vbRetryCancel:
    return {vbRetry, vbCancel};
  // Code 0 and codes without a case, such as 6, offer OK alone, so the list is never empty and
  // front() below is valid.
  default:
    return {vbOK};
  }
}

int MsgBoxDefaultAnswer(int style) {
  const QList<int> offered = MsgBoxOfferedButtons(style);
  // Style 4 + 256 gives index 1, vbNo; 4 + 512 gives index 2, past the two buttons, so vbYes
  // answers.
  const int index = MsgBoxDefaultButton(style) / 256;
  return index < offered.size() ? offered[index] : offered.front();
}

namespace {
int ask(const QString &prompt, int style, bool hasTitle, const QString &title) {
  PromptRequest request;
  request.kind = PromptRequest::Kind::Message;
  request.text = prompt;
  request.buttons = MsgBoxButtons(style);
  request.icon = MsgBoxIcon(style);
  request.defaultButton = MsgBoxDefaultButton(style);
  request.hasTitle = hasTitle;
  request.title = title;
  return CurrentResponder().message(request);
}
} // namespace

int MsgBox(const QString &prompt, int buttons) {
  return ask(prompt, buttons, false, {});
}

int MsgBox(const QString &prompt, int buttons, const QString &title) {
  return ask(prompt, buttons, true, title);
}

} // namespace forms
