#pragma once
// The report step as the step panel drives it when a project is set up or a picture is drawn.
namespace results {

class ResultsSteps {
public:
  virtual ~ResultsSteps() = default;
  // Builds the auto-documentation of the picture and shows it on the report step.
  virtual void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent) = 0;
  // The report step's list of the project's reports, the current one selected.
  virtual void PopulateReportCombo() = 0;
};

// The steps in use; never null.
ResultsSteps &CurrentResultsSteps();
// Installs the steps (nullptr restores the default); gives the previous ones.
ResultsSteps *SetResultsSteps(ResultsSteps *steps);

} // namespace results
