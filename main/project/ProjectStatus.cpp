/*
 * Keeps the last status text in one shared variable and passes texts, progress and the map request
 * on to the program's windows; the feedback class sends its text through the same setter.
 */
#include "main/project/ProjectStatus.h"

#include "main/core/Feedback.h"
#include "main/core/ProgramWindows.h"

namespace projectstatus {

namespace {
// Written by SetStatusText alone; empty until its first call.
std::string gLastStatus;
} // namespace

void SetStatusText(const std::string &text) {
  gLastStatus = text;
  kova::Windows().SetStatusPanelText(1, text);
}

void SetPanelText(kova::Feedback *feedback, long panel, const std::string &text) {
  if (!feedback)
    return;
  feedback->SetText(text);
  (void)panel;
}

std::string StatusText() {
  return gLastStatus;
}

void ShowLoadProgress(int value) {
  kova::Windows().ShowLoadProgress(value);
}

void HideLoadProgress() {
  kova::Windows().HideLoadProgress();
}

void ShowMap() {
  kova::Windows().ShowPlotWindow();
}

StatusPanelFeedback::StatusPanelFeedback() = default;

void StatusPanelFeedback::SetText(const std::string &text) {
  SetStatusText(text);
}

} // namespace projectstatus
