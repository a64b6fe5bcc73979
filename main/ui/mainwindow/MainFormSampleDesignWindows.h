#pragma once
// The main window's side of the sampling step: its step panel, its command state and
// number-of-samples options, and its plot window with the name dialog of a new
// judgmental design. Start-up installs it over the main window.
#include "main/ui/SampleDesignWindows.h"

class frmControlPanel;
class frmMap;
class frmTheMainForm;

namespace design {

class MainFormSampleDesignWindows : public SampleDesignWindows {
public:
  explicit MainFormSampleDesignWindows(frmTheMainForm &frame) : mFrame(frame) {}
  void RefillTheInterpolationStep() override;
  void RelayTheSteps() override;
  void ShowTheCurrentStep(long designCode) override;
  void SetTheNumberOfSamplesOptions(long designCode, bool noCanvasEventInProgress) override;
  void ApplyCommandState() override;

  std::string AskForANewDesignName(dao::Database *project) override;
  void ShowTheDoneButton() override;
  void HideTheDoneButton() override;
  void RemoveAllJudgementalVertices() override;
  void AddJudgementalVertices(long count, const std::vector<double> &eastings,
                              const std::vector<double> &northings, const std::vector<double> &depths,
                              const std::vector<long> &coreIDs, colUserSamples &samples) override;
  void RevealJudgementalVertices(const colUserSamples &samples, double zMinimum, double zMaximum) override;

private:
  // The step panel while it is loaded (null before).
  frmControlPanel *LoadedPanel();
  frmMap &Map();
  frmTheMainForm &mFrame;
};

} // namespace design
