/*
 * Keeps refused text out of a take of the step entries and brings it back afterwards. The order is
 * NoteTheTaken, SetAside for each refused box, the take itself, then PutBack; ShowTheWaiting
 * follows when the step forms are filled anew. Boxes are held by guarded pointers, and by place
 * once their forms may be replaced.
 */
#include "main/ui/mainwindow/StepBoxTexts.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "main/ui/RefusedStepBox.h"
#include "main/ui/colStepForms.h"

void StepBoxTexts::NoteTheTaken(const colStepForms &forms) {
  mTaken.clear();
  for (const auto &form : forms)
    if (form)
      for (QLineEdit *box : form->findChildren<QLineEdit *>())
        mTaken.emplace_back(box, box->text());
}

bool StepBoxTexts::SetAside(QLineEdit *box) {
  // A second call would otherwise keep the noted text as if it had been typed.
  if (!box ||
      std::any_of(mSetAside.begin(), mSetAside.end(), [box](const auto &kept) { return kept.first == box; }))
    return false;
  const auto taken =
      std::find_if(mTaken.begin(), mTaken.end(), [box](const auto &noted) { return noted.first == box; });
  if (taken == mTaken.end() || taken->second == box->text())
    return false;
  mSetAside.emplace_back(box, box->text());
  // Signals are blocked so that the swap does not look like an edit to the box's listeners.
  const QSignalBlocker quiet(box);
  box->setText(taken->second);
  return true;
}

void StepBoxTexts::ShowTyped(QLineEdit *box, const QString &typed) {
  if (!box)
    return;
  const QSignalBlocker quiet(box);
  box->setText(typed);
  // Still being entered: leaving the box is an entry again.
  box->setModified(true);
}

void StepBoxTexts::PutBack(const std::string &owner, const colStepForms &forms) {
  std::vector<std::pair<Place, QString>> waiting;
  for (const auto &[box, typed] : mSetAside) {
    // The guarded pointer turns null when its box is destroyed.
    if (!box)
      continue;
    ShowTyped(box, typed);
    Place place{refusedstepbox::StepIdOf(box), box->objectName(), -1};
    // Boxes can share a name: the second of two gets position 1. Without a form the position stays
    // -1, which BoxAt refuses.
    if (QWidget *form = place.step != 0 ? forms.Item(place.step) : nullptr)
      place.position = static_cast<int>(form->findChildren<QLineEdit *>(place.name).indexOf(box.data()));
    waiting.emplace_back(place, typed);
  }
  mSetAside.clear();
  // Replaces the whole list, so with nothing set aside nothing waits any longer.
  mWaiting = std::move(waiting);
  mWaitingOwner = owner;
}

QLineEdit *StepBoxTexts::BoxAt(const Place &place, const colStepForms &forms) {
  QWidget *form = place.step != 0 ? forms.Item(place.step) : nullptr;
  if (!form || place.position < 0)
    return nullptr;
  const QList<QLineEdit *> named = form->findChildren<QLineEdit *>(place.name);
  return place.position < named.size() ? named[place.position] : nullptr;
}

void StepBoxTexts::ShowTheWaiting(const std::string &owner, const colStepForms &forms) {
  if (owner != mWaitingOwner) {
    mWaiting.clear();
    mWaitingOwner = owner;
    return;
  }
  // The list is kept after showing, so another fill for the same owner shows the texts again.
  for (const auto &[place, typed] : mWaiting)
    ShowTyped(BoxAt(place, forms), typed);
}
