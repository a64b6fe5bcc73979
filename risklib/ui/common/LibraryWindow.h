#pragma once
// What every window of the library does as it is shown, and the controls they share: the
// window is centred on the screen and hands its help context id to itself and to every
// control; number lists are filled from numbers; result windows carry one tool bar of
// five outputs keyed "PrintTool", "CopyToFloppyTool", "AddToReport", "copy" and "excel".
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "risklib/ui/common/WindowPlacement.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace forms {
class DialogBase;
class FormsComboBox;
class FormsToolBar;
} // namespace forms

namespace plova {

// Fits a window that can be resized into the screen, centres it and gives it and its
// controls the help context id, as the windows do when they are shown.
void PrepareLibraryWindow(QWidget &window, long helpContextId);
// No button of the window reacts to Enter by itself: in the library's windows Enter in a
// text box checks what was typed.
void NoDefaultButtons(QWidget &window);

// Lists the numbers, each in its seven-decimal rounded text ("0.01", "0.025"), and selects
// the first, which raises the list's Click.
void FillComboBoxFromNumbers(forms::FormsComboBox &list, const std::vector<double> &numbers);
// Selects the entry of the number (its seven-decimal rounded text). A rate between 0 and 1
// that the list does not offer is added, so that the analyst sees the one in use; any
// other number selects the first entry.
void SelectListNumber(forms::FormsComboBox &list, double value);
// The number a list entry stands for (0 for a text that is no number).
double ListNumber(const QString &text);

// Result texts: blue for an accepted null hypothesis, red for a rejected one.
inline constexpr long kBlueText = 0xFF0000;
inline constexpr long kRedText = 0x0000FF;
// A word-wrapping label of a result window with its name, text and colour (-1 keeps the
// window's colour).
QLabel *ResultLabel(const QString &name, const QString &text = {}, long colour = -1);
void SetTextColour(QLabel &label, long colour);
// Shows a text whose lines are parted by carriage returns, as the results hold them.
void ShowResultText(QLabel &label, const std::string &text);

// Result texts that long data set names wrap onto more lines than their window holds: the
// frame that holds them scrolls (vertically, at its content's width), so that no text is
// squeezed over the next.
QScrollArea *ScrollingResults(QWidget *content, const QString &name);
// Makes the window as tall as the scrolled results need, within its screen; call it once the
// window is laid out (as it is shown), when the frame's width is known.
void FitScrolledResults(QWidget &window, QScrollArea &results);

// The frame "Null (Ho) and Alternative (Ha) Hypotheses" of a test window: Ho in blue, Ha
// in red.
QGroupBox *HypothesesFrame(const QString &ho, const QString &ha, QLabel *&hoLabel, QLabel *&haLabel);
// A row of a level list after its description ("alpha =").
QHBoxLayout *LevelRow(const QString &description, forms::FormsComboBox *&list);
// The "OK" and "Help" buttons at the right of a window's last row; Help sends F1.
QHBoxLayout *OkAndHelpRow(QPushButton *&ok, QPushButton *&help);

// The buttons of a choice window: OK confirms, Cancel and the close box mark the choice
// cancelled (Cancel also hides the window), Help sends F1.
void ConnectChoiceButtons(forms::DialogBase &window, QPushButton &ok, QPushButton &cancel, QPushButton &help,
                          std::function<void()> confirm, bool &canceled);

// The tool bar of a result window; its ButtonClick gives the key of the button pressed.
forms::FormsToolBar *AddResultToolBar(QWidget &window);

} // namespace plova
