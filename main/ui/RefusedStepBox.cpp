/*
 * Remembers the last input box whose entry was refused, tells the analyst why, and can lead back
 * to it. The three Refuse functions all go through Note, which stores the box and its cell before
 * showing the message; FocusTheBox later uses what was stored. While a TakingTheEntries object
 * lives, messages also name the step of a box that is not on the current step.
 */
#include "main/ui/RefusedStepBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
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

// A QPointer becomes null when its widget is destroyed, so a closed form leaves no dangling box
// behind.
QPointer<QWidget> gRefusedBox;
// The refused cell when the box is a grid.
int gRefusedRow = -1, gRefusedColumn = -1;
bool gTakingTheEntries = false;

// Climbs from the box itself through its parents; null when it lies on no step form.
const StepForm *StepFormOf(const QWidget *box) {
  for (const QWidget *w = box; w; w = w->parentWidget())
    if (auto *form = qobject_cast<const StepForm *>(w))
      return form;
  return nullptr;
}

// The message with the name of the box's step, when the analyst is on another step.
QString NamingTheStep(const QWidget *box, const QString &message) {
  const long step = StepIdOf(box);
  const auto *forms = modGlobalVariables::gcolStepForms.get();
  // A message that names its step already is left as it stands.
  if (step <= 0 || message.contains("(Step:") || (forms && forms->CurrentStepForm() == forms->Item(step)))
    return message;
  std::vector<std::string> names;
  clsInterview::SetupFullSetOfStepStrings(names);
  // A step number beyond the list of names, or one with an empty name, leaves the message
  // unchanged.
  if (step >= static_cast<long>(names.size()) || names[static_cast<size_t>(step)].empty())
    return message;
  return message + " (Step: " + QString::fromStdString(names[static_cast<size_t>(step)]) + ")";
}

// Row and column are -1 for a box that is not a grid, which clears the cell of an earlier refusal.
void Note(QWidget *box, int row, int column, const QString &message) {
  gRefusedBox = box;
  gRefusedRow = row;
  gRefusedColumn = column;
  forms::MsgBox(gTakingTheEntries && box ? NamingTheStep(box, message) : message, forms::vbOKOnly);
}

} // namespace

void Refuse(QLineEdit *box, const QString &message) {
  Note(box, -1, -1, message);
}

void RefuseCell(QTableWidget *grid, int row, int column, const QString &message) {
  Note(grid, row, column, message);
}

void RefuseChoice(QComboBox *list, const QString &message) {
  Note(list, -1, -1, message);
}

QWidget *Box() {
  return gRefusedBox.data();
}

void FocusTheBox() {
  QWidget *box = Box();
  if (!box)
    return;
  // Focus comes first, then scrolling, then the selection of the text or of the refused grid cell.
  box->setFocus(Qt::OtherFocusReason);
  // On a form scrolled elsewhere the box comes into view, with or without the keyboard's focus.
  for (QWidget *w = box; w; w = w->parentWidget())
    if (auto *form = qobject_cast<StepForm *>(w)) {
      form->BringIntoView(box);
      break;
    }
  if (auto *text = qobject_cast<QLineEdit *>(box))
    text->selectAll();
  else if (auto *grid = qobject_cast<QTableWidget *>(box))
    grid->setCurrentCell(gRefusedRow, gRefusedColumn);
}

// Finds the form by identity among the step forms and reads its key as a decimal number: key "16"
// gives 16. The result is 0 when the box is null or its form is not in the collection.
long StepIdOf(const QWidget *box) {
  const StepForm *form = box ? StepFormOf(box) : nullptr;
  if (!form || !modGlobalVariables::gcolStepForms)
    return 0;
  const colStepForms &forms = *modGlobalVariables::gcolStepForms;
  for (auto it = forms.begin(); it != forms.end(); ++it)
    if ((*it).get() == form)
      return std::strtol(it.Key().c_str(), nullptr, 10);
  return 0;
}

// Forgets any earlier refusal, so a box found afterwards was refused since this point. The former
// flag is kept so that nested objects work.
TakingTheEntries::TakingTheEntries() : mBefore(gTakingTheEntries) {
  gTakingTheEntries = true;
  gRefusedBox.clear();
}

// Puts back the former flag, so the end of an inner object leaves an outer one in force; the
// refused box stays remembered.
TakingTheEntries::~TakingTheEntries() {
  gTakingTheEntries = mBefore;
}

} // namespace refusedstepbox
