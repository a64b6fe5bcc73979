#pragma once
// Windows as wide as their titles: a dialog (or another window of its own with a title bar)
// laid out narrower than its title would have the title cut off in its title bar, so when it
// is shown it is widened to hold the whole title beside the title bar's icon and buttons.
class QWidget;

namespace forms {

// Installs the rule for every dialog of the application (once; later calls do nothing).
void GiveDialogTitlesRoom();
// The width a window needs for its whole title, in pixels.
int TitleWidth(const QWidget &window);

} // namespace forms
