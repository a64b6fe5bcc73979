#pragma once
// The step box whose entry the step check refused last: a text box, a cell of a step's grid
// (the correlation step's variography and model grids) or a step's list. A command that takes the step
// entries on its way to the project file (Save, Save As, the Yes of the save question) or to a picture names
// the box's step in the refusal and then brings that step on screen with the box focused.
#include <QString>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace refusedstepbox {

// Tells the analyst a check's refusal of the box's entry and notes the box. While a command
// takes the step entries and the box's step is not the step on screen, the message names it.
void Refuse(QLineEdit *box, const QString &message);
// The same for the cell of a step's grid at `row` and `column`.
void RefuseCell(QTableWidget *grid, int row, int column, const QString &message);
// The same for a step's list (a choice left on none).
void RefuseChoice(QComboBox *list, const QString &message);
// The box (the text box or the grid) noted last, while it exists; nullptr when none was noted.
QWidget *Box();
// Gives the box noted last the focus: a text box with its text selected, a grid with the
// refused cell current.
void FocusTheBox();
// The step id of the step form holding the box (0 when no step form holds it).
long StepIdOf(const QWidget *box);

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
