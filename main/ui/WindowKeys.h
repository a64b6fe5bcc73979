#pragma once
// The keys an analyst expects of a window that asks and moves on (the project creation
// windows are plain windows, not dialogs): Enter presses its OK or Next button, Escape its
// Cancel button, and its Help button opens the help of the window's context.
class QAbstractButton;
class QWidget;

namespace windowkeys {

// Enter (either key) that no control of `window` takes clicks `accept`, Escape clicks
// `cancel`; only a visible, enabled button is clicked. Either button may be null.
void WireEnterAndEscape(QWidget &window, QAbstractButton *accept, QAbstractButton *cancel);

// The Help button opens the help topic of the window's context id (the contents without one).
void WireHelpButton(QAbstractButton &help);

} // namespace windowkeys
