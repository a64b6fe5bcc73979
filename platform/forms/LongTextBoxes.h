#pragma once
// Text boxes narrower than their text: the box shows the text's beginning (a long number
// reads from its first digits, not its last), and its tool tip holds the whole text. Once
// installed this holds for every text box of the program, whatever sets its text, and
// again whenever the box changes size or loses the focus.
class QLineEdit;

namespace forms {

// Installs the rule for every text box of the application (once; later calls do nothing).
void ShowTheBeginningOfLongTexts();
// Applies the rule to one box now: unless the analyst is typing in it, it shows the
// beginning of its text; the whole text is its tool tip while it does not fit, and its own
// tool tip (if any) comes back once it fits.
void ShowTheBeginning(QLineEdit &box);

} // namespace forms
