#include "main/ui/RefusedStepBox.h"

#include <QLineEdit>
#include <QPointer>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/MsgBox.h"

namespace refusedstepbox {

namespace {

QPointer<QLineEdit> gRefusedBox;
bool gTakingTheEntries = false;

const StepForm *StepFormOf(const QLineEdit *box) {
  for (const QWidget *w = box; w; w = w->parentWidget())
    if (auto *form = qobject_cast<const StepForm *>(w))
      return form;
  return nullptr;
}

// The message with the name of the box's step, when the analyst is on another step.
QString NamingTheStep(const QLineEdit *box, const QString &message) {
  const long step = StepIdOf(box);
  const auto *forms = modGlobalVariables::gcolStepForms.get();
  // A message that names its step already is left as it stands.
  if (step <= 0 || message.contains("(Step:") || (forms && forms->CurrentStepForm() == forms->Item(step)))
    return message;
  std::vector<std::string> names;
  clsInterview::SetupFullSetOfStepStrings(names);
  if (step >= static_cast<long>(names.size()) || names[static_cast<size_t>(step)].empty())
    return message;
  return message + " (Step: " + QString::fromStdString(names[static_cast<size_t>(step)]) + ")";
}

} // namespace

void Refuse(QLineEdit *box, const QString &message) {
  gRefusedBox = box;
  forms::MsgBox(gTakingTheEntries && box ? NamingTheStep(box, message) : message, forms::vbOKOnly);
}

QLineEdit *Box() {
  return gRefusedBox.data();
}

long StepIdOf(const QLineEdit *box) {
  const StepForm *form = box ? StepFormOf(box) : nullptr;
  if (!form || !modGlobalVariables::gcolStepForms)
    return 0;
  const colStepForms &forms = *modGlobalVariables::gcolStepForms;
  for (auto it = forms.begin(); it != forms.end(); ++it)
    if ((*it).get() == form)
      return std::strtol(it.Key().c_str(), nullptr, 10);
  return 0;
}

TakingTheEntries::TakingTheEntries() : mBefore(gTakingTheEntries) {
  gTakingTheEntries = true;
  gRefusedBox.clear();
}

TakingTheEntries::~TakingTheEntries() {
  gTakingTheEntries = mBefore;
}

} // namespace refusedstepbox
