#pragma once
// A text box that shows a long number short enough to be read in it, with as many
// significant digits as the program's number cells show, while it keeps the number itself
// beside the text: a box still showing that text reads back the number with all its digits.
// The number is let go as soon as the analyst edits the box; from then on the box holds what
// was typed.
class QLineEdit;

namespace heldnumberbox {

// Shows `value` short and keeps it in full.
void Show(QLineEdit &box, double value);
// Shows `value` as Show does in place of the number the box stood for until now (GivenNumber),
// which it keeps standing for while it shows that text: a grid size the analyst gave, say, which
// a run shows fitted to the site.
void ShowInPlaceOfTheGiven(QLineEdit &box, double value);
// Empties the box and lets go of any number it kept.
void Clear(QLineEdit &box);
// Whether the box still shows the number it was given.
bool HoldsShownNumber(const QLineEdit &box);
// The number a box holds: the number it was shown with while it still shows it, otherwise
// the number typed (raises 13 on a text that is not a number).
double Number(const QLineEdit &box);
// The number the box stands for: the one it was shown in place of (ShowInPlaceOfTheGiven) while
// it still shows that text, otherwise its Number.
double GivenNumber(const QLineEdit &box);

} // namespace heldnumberbox
