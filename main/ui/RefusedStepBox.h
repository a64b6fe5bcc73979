#pragma once
// The step box whose entry the step check refused last. A command that takes the step entries
// on its way to the project file (Save, Save As, the Yes of the save question) names the box's
// step in the refusal and then brings that step on screen with the box focused.
#include <QString>

class QLineEdit;

namespace refusedstepbox {

// Tells the analyst a check's refusal of the box's entry and notes the box. While a command
// takes the step entries and the box's step is not the step on screen, the message names it.
void Refuse(QLineEdit *box, const QString &message);
// The box noted last, while it exists; nullptr when none was noted.
QLineEdit *Box();
// The step id of the step form holding the box (0 when no step form holds it).
long StepIdOf(const QLineEdit *box);

// The span in which a command takes the step entries: the box of an earlier refusal is
// forgotten, and refusals name the step of a box not on screen.
class TakingTheEntries {
public:
  TakingTheEntries();
  ~TakingTheEntries();
  TakingTheEntries(const TakingTheEntries &) = delete;
  TakingTheEntries &operator=(const TakingTheEntries &) = delete;

private:
  bool mBefore;
};

} // namespace refusedstepbox
