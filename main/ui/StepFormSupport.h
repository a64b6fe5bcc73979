#pragma once
// Small helpers shared by the step forms' sources: a text box's text, the numeric test of
// typed text and the help wiring of a form.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "main/ui/StepForm.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/HelpViewer.h"
#include "platform/vbrt/Format.h"

namespace stepformsupport {

inline QString Text(const StepForm &form, const char *name) {
  auto *edit = form.ctlAs<QLineEdit>(name);
  return edit ? edit->text() : QString();
}
inline bool Numeric(const QString &text) {
  return vbrt::IsNumeric(text.toStdString());
}
inline bool Selected(const StepForm &form, const char *name, int index = -1) {
  auto *option = form.ctlAs<QAbstractButton>(name, index);
  return option && option->isChecked();
}
// The chosen position of a list, -1 when none is chosen or the list is not there.
inline int ListIndex(const StepForm &form, const char *name) {
  auto *combo = form.ctlAs<QComboBox>(name);
  return combo ? combo->currentIndex() : -1;
}
// Gives the form and its controls the help context and lets its Help button send F1.
inline void WireHelp(StepForm &form, const char *helpButton, long helpContext) {
  modDatabaseOperations::SetFormHelpContext(form, helpContext);
  if (auto *help = form.ctlAs<QAbstractButton>(helpButton); help && !help->property("sendsF1").toBool())
    QObject::connect(help, &QAbstractButton::clicked, &form, [help] { forms::HelpViewer::SendF1(help); });
}

// Sets a muting flag for a scope and clears it when the scope ends, also on failure, so
// that the forms' handlers are never left muted.
class FlagOn {
public:
  explicit FlagOn(bool &flag) : mFlag(flag) { mFlag = true; }
  ~FlagOn() { mFlag = false; }
  FlagOn(const FlagOn &) = delete;
  FlagOn &operator=(const FlagOn &) = delete;

private:
  bool &mFlag;
};

} // namespace stepformsupport
