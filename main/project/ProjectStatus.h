#pragma once
// The main window's status texts and load progress bar as the project routines use them;
// quiet when the main window is not loaded (tests, tools).
#include <string>

#include "main/core/Feedback.h"

namespace projectstatus {

void SetStatusText(const std::string &text);
// Tells the text to the given feedback when one is handed in.
void SetPanelText(kova::Feedback *feedback, long panel, const std::string &text);
std::string StatusText();
void ShowLoadProgress(int value);
void HideLoadProgress();
void ShowMap();

// The feedback that shows its text in the main window's first status panel.
class StatusPanelFeedback : public kova::Feedback {
public:
  StatusPanelFeedback();
  void SetText(const std::string &text) override;
};

} // namespace projectstatus
