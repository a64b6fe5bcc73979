#pragma once
// The main window's side of the picture dispatcher: the plot window, the step panel, the
// status bar and command state, the step forms called by name and the dialogs of the
// prior and new-samples pictures, over the main window and the session it shows. Start-up
// installs it.
#include "main/plot/PictureDispatcherWindows.h"

class frmTheMainForm;

namespace kova {
class Session;
}

class MainFormPictureWindows : public plot::PictureDispatcherWindows {
public:
  MainFormPictureWindows(frmTheMainForm &frame, kova::Session &session);

  void ResetThePlotWindow() override;
  void ClearThePlotPicture() override;
  void ShowPlotWindow() override;
  void RemoveAllJudgementalVertices() override;
  void ShowExistingJudgmentalSamples() override;
  void CheckForm(long pictureContent) override;
  bool CheckWasCanceled() override;
  void LoadTheForm(long pictureContent) override;
  void ShowResultsNow() override;
  void SetupANullPicture(const plot::NullPictureMessage &message) override;
  void ControlMenuAndToolBarPropertiesOfMainForm() override;
  void SetStatusText(const std::string &text) override;
  void SetPictureStatusText(const std::string &text) override;
  void SetDefaultMousePointer() override;
  void UpdateAutoDocumentation(long pictureContent, bool noCanvasEventIsInProgress) override;
  void ReloadCorrelationModelParameters() override;
  void HandleNewAndExistingJudgmentalEditing() override;
  // Refills the MARSSIM step (step id 32) and picks the named design in its list; the
  // list's own selection handler makes it the current survey design.
  void SelectMARSSIMDesignByName(const std::string &name) override;
  void MakeMARSSIMStepUpToDate() override;
  // Until the survey design dialogs are built, naming and locking say so and do nothing.
  void NameYourMARSSIMDesign(bool &locked, std::string &name) override;
  [[nodiscard]] bool LockTheMARSSIMDesign() override;
  // Message boxes: an OK box, and a Yes/No box answered Yes.
  void Tell(const std::string &text) override;
  bool AskYesNo(const std::string &question) override;
  void ChangeSoftModelThreshold(bool &cancelled) override;
  // Makes the contaminant's samples the session's current analyte; false when the
  // analyst cancels or the project holds no such contaminant.
  [[nodiscard]] bool RetrieveContaminantDataWithExtent(long contaminant) override;

private:
  frmTheMainForm &MainForm();

  frmTheMainForm &mFrame;
  kova::Session &mSession;
};
