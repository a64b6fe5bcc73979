#include "main/ui/mainwindow/StepBoxTexts.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "main/ui/colStepForms.h"

void StepBoxTexts::NoteTheTaken(const colStepForms &forms) {
  mTaken.clear();
  for (const auto &form : forms)
    if (form)
      for (QLineEdit *box : form->findChildren<QLineEdit *>())
        mTaken.emplace_back(box, box->text());
}

bool StepBoxTexts::SetAside(QLineEdit *box) {
  if (!box ||
      std::any_of(mSetAside.begin(), mSetAside.end(), [box](const auto &kept) { return kept.first == box; }))
    return false;
  const auto taken =
      std::find_if(mTaken.begin(), mTaken.end(), [box](const auto &noted) { return noted.first == box; });
  if (taken == mTaken.end() || taken->second == box->text())
    return false;
  mSetAside.emplace_back(box, box->text());
  const QSignalBlocker quiet(box);
  box->setText(taken->second);
  return true;
}

void StepBoxTexts::ShowTyped(const Texts &texts) {
  for (const auto &[box, typed] : texts)
    if (box) {
      const QSignalBlocker quiet(box.data());
      box->setText(typed);
      // Still being entered: leaving the box is an entry again.
      box->setModified(true);
    }
}

void StepBoxTexts::PutBack(const std::string &owner, long contaminant) {
  ShowTyped(mSetAside);
  mWaiting = std::move(mSetAside);
  mSetAside.clear();
  mWaitingOwner = owner;
  mWaitingContaminant = contaminant;
}

void StepBoxTexts::ShowTheWaiting(const std::string &owner, long contaminant) {
  if (owner != mWaitingOwner || contaminant != mWaitingContaminant)
    mWaiting.clear();
  ShowTyped(mWaiting);
}
