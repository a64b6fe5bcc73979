#pragma once
// What the step forms' text boxes showed when the steps were last filled or their entries last
// taken, so that a box whose typed text the check refuses can wait, as typed, while the steps'
// other entries are taken without it. A waiting text is kept by its box's place (the step, the
// box's name and its position among the boxes of that name), so that it finds its box again in
// step forms made anew, for the project and the contaminant it was typed for.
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
  // Puts the texts set aside back into their boxes, as typed; they wait there for the next take
  // of the entries of `owner` (the working copy and the contaminant shown), replacing what
  // waited for it.
  void PutBack(const std::string &owner, const colStepForms &forms);
  // Shows again, in the steps just filled anew for `owner`, the texts left waiting for it when
  // the steps showed `owner` before; a fill for another owner forgets them.
  void ShowTheWaiting(const std::string &owner, const colStepForms &forms);

private:
  struct Place {
    long step = 0;
    QString name;
    int position = 0;
  };
  static QLineEdit *BoxAt(const Place &place, const colStepForms &forms);
  static void ShowTyped(QLineEdit *box, const QString &typed);
  std::vector<std::pair<QPointer<QLineEdit>, QString>> mTaken, mSetAside;
  std::vector<std::pair<Place, QString>> mWaiting;
  std::string mWaitingOwner;
};
