#pragma once
// What the step forms' text boxes showed when the steps were last filled or their entries last
// taken, so that a box whose typed text the check refuses can wait, as typed, while the steps'
// other entries are taken without it.
#include <QPointer>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class colStepForms;

class StepBoxTexts {
public:
  // Notes what every text box of the step forms shows now.
  void NoteTheTaken(const colStepForms &forms);
  // Shows in `box` the text it showed when last noted, its typed text set aside; false (and
  // nothing changed) when the box was not noted, already is set aside or shows what was noted.
  bool SetAside(QLineEdit *box);
  bool NoneSetAside() const { return mSetAside.empty(); }
  // Puts the texts set aside back into their boxes, as typed; they wait there for the next take,
  // for the working copy `owner` and the contaminant `contaminant`.
  void PutBack(const std::string &owner, long contaminant);
  // Shows again, in the steps just filled anew, the texts left waiting for `owner` and
  // `contaminant`; texts left for another project or contaminant are forgotten.
  void ShowTheWaiting(const std::string &owner, long contaminant);
  void ForgetTheWaiting() { mWaiting.clear(); }

private:
  using Texts = std::vector<std::pair<QPointer<QLineEdit>, QString>>;
  static void ShowTyped(const Texts &texts);
  Texts mTaken, mSetAside, mWaiting;
  std::string mWaitingOwner;
  long mWaitingContaminant = 0;
};
