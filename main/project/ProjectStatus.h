#pragma once
// The main window's status texts and load progress bar as the project routines use them;
// quiet when the main window is not loaded (tests, tools).
#include <string>

class QStatusBar;

namespace projectstatus {

void SetStatusText(const std::string &text);
// Panel text of a given status bar when one is handed in.
void SetPanelText(QStatusBar *statusBar, long panel, const std::string &text);
std::string StatusText();
void ShowLoadProgress(int value);
void HideLoadProgress();
void ShowMap();

} // namespace projectstatus
