#pragma once
// The shared procedures of the main program that work on windows: centring a window on
// its screen, redrawing its controls and showing the first step again.
#include <string>

class QWidget;

namespace modMiscellaneousCode {

void CenterForm(QWidget &window);
void RefreshAllControls(QWidget &window);
void ShowFirstStepAgain();
// Checks a chosen file (see JudgeChosenFile) and tells the analyst why it is refused, or asks
// whether to replace a project file that exists, unless quiet. Any other kind leaves ok as
// it was.
void CheckChosenFile(const std::string &kind, const std::string &path, bool quiet, bool &ok);

} // namespace modMiscellaneousCode
