#pragma once
// Message boxes as the program asks its questions: a prompt, a button/icon code and an
// optional title, answered with the code of the button pressed. Every message box goes
// through the installed Responder, so tests can answer them and check what was asked.
#include <QList>
#include <QString>

namespace forms {

// Button, icon and default-button codes; add one of each.
enum VbMsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbApplicationModal = 0,
  vbSystemModal = 4096,
};

// The answer: the button pressed.
enum VbMsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// Splits a style code into its parts.
inline int MsgBoxButtons(int style) {
  return style & 0x0F;
}
inline int MsgBoxIcon(int style) {
  return style & 0xF0;
}
inline int MsgBoxDefaultButton(int style) {
  return style & 0xF00;
}

// The button codes offered by a style, in the order shown.
QList<int> MsgBoxOfferedButtons(int style);
// The answer of the default button of a style (what Enter chooses).
int MsgBoxDefaultAnswer(int style);

// Shows a message box without a title of its own (the program's title is shown).
int MsgBox(const QString &prompt, int buttons = vbOKOnly);
// Shows a message box with the given title.
int MsgBox(const QString &prompt, int buttons, const QString &title);

} // namespace forms
