#pragma once
// The step forms of the results gallery, the format step and the HTML reports, as the step
// panel drives them when a project is set up or a step is chosen.
namespace results {

class ResultsSteps {
public:
  virtual ~ResultsSteps() = default;
  // Builds the auto-documentation of the picture and shows it on the report step.
  virtual void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent) = 0;
  // The format step's and the overlay step's set-up for the project.
  virtual void InitializeFormatAndOverlaySteps() = 0;
  // The report step's list of the project's reports, the current one selected.
  virtual void PopulateReportCombo() = 0;
};

// The steps in use; never null.
ResultsSteps &CurrentResultsSteps();
// Installs the steps (nullptr restores the default); gives the previous ones.
ResultsSteps *SetResultsSteps(ResultsSteps *steps);

} // namespace results
