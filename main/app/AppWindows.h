#pragma once
// The program's windows as the program-wide state and the project code reach them: the
// main form, its plot window and step panel, the step forms, the recent-files menu and the
// creation progress window. Start-up installs it.
#include "main/core/ProgramWindows.h"

class frmCreationProgress;
class frmTheMainForm;

namespace kova {
class Session;
}

namespace app {

class AppWindows : public kova::ProgramWindows {
public:
  AppWindows(frmTheMainForm &frame, frmCreationProgress &creationProgress)
      : mFrame(frame), mCreationProgress(creationProgress) {}

  void LoadPlotWindow() override;
  void CreatePolygonPointEditor() override;
  void CreateStepPanelObjects() override;
  void SizeStepForms() override;
  void ReleaseStepPanelObjects() override;
  void CreateReportViewer() override;
  void ReleaseReportViewer() override;
  void ClearStepPanel() override;
  void ResetWindows() override;
  void ApplyCommandState() override;
  void SetMainTitle(const std::string &title) override;
  void SetStatusPanelText(long panel, const std::string &text) override;
  void ShowLoadProgress(int value) override;
  void HideLoadProgress() override;
  void ShowPlotWindow() override;
  void ShowFirstStepAgain() override;
  void OfferMARSSIMDataAnalysisSetup() override;
  void SaveRecentFilesMenu() override;
  void LoadRecentFilesMenu() override;
  bool CreationProgressIsShown() override;
  std::string CreatedProjectName() override;
  void HideCreationProgress() override;
  kova::Feedback &CreationProgressFeedback() override;

private:
  frmTheMainForm &mFrame;
  frmCreationProgress &mCreationProgress;
};

// Installs the session, the program's windows for the program-wide state and the project
// code, the main form (created here, the one place that makes it) as the host of the step
// forms, the plot window and the commands' windows, and the picture producers and set-ups
// over the session; gives the main form. The session must outlive the program's windows.
frmTheMainForm &InstallAppWindows(kova::Session &session);

} // namespace app
