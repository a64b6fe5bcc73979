#pragma once
// What the sampling step needs of the windows around it: the step panel (the interpolation
// step, the goal's steps, the display rule of the current step, "Show The Results"), the
// main form (its command state and the number-of-samples options) and the plot window (the
// name dialog of a new judgmental design, the Done button and the sample markers). The
// program installs the main form's implementation at start-up; until then (the step on its
// own) no window is loaded, every action does nothing and no design name is given.
#include <string>
#include <vector>

class colUserSamples;
namespace dao {
class Database;
}

namespace design {

class SampleDesignWindows {
public:
  virtual ~SampleDesignWindows() = default;

  // --- the step panel and the main form ---
  // Refills the interpolation step's methods for the chosen design (a project with data).
  virtual void RefillTheInterpolationStep() {}
  // Lays out the goal's steps again for the chosen design.
  virtual void RelayTheSteps() {}
  // Shows the current step's form again under the display rule, with the design code.
  virtual void ShowTheCurrentStep(long designCode) {}
  // Enables the computed number-of-samples options for the design (see the main form).
  virtual void SetTheNumberOfSamplesOptions(long designCode, bool noCanvasEventInProgress) {}
  virtual void ApplyCommandState() {}

  // --- the plot window ---
  // The dialog "New Sample Design Name" for the project; an empty name when cancelled.
  virtual std::string AskForANewDesignName(dao::Database *project) { return {}; }
  // The canvas's Done button, in the top right corner while a design is edited.
  virtual void ShowTheDoneButton() {}
  virtual void HideTheDoneButton() {}
  virtual void RemoveAllJudgementalVertices() {}
  virtual void AddJudgementalVertices(long count, const std::vector<double> &eastings,
                                      const std::vector<double> &northings, const std::vector<double> &depths,
                                      const std::vector<long> &coreIDs, colUserSamples &samples) {}
  virtual void RevealJudgementalVertices(const colUserSamples &samples, double zMinimum, double zMaximum) {}
};

// The windows in use; never null.
SampleDesignWindows &CurrentSampleDesignWindows();
// Installs the windows (nullptr restores the empty default); gives the previous ones.
SampleDesignWindows *SetSampleDesignWindows(SampleDesignWindows *windows);

} // namespace design
