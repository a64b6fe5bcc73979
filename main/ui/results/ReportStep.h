#pragma once
// The report step as the step panel and the picture drawing drive it.
namespace reports {

// Lets the step panel make the report wizard as the report step's form.
void RegisterReportStepForm();

// A new documentation tracker for the picture, shown on the report wizard; its boxes can be
// ticked only when no canvas tool is at work.
void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent);
// Refills the wizard's report list with the project's reports, the current one chosen.
void PopulateReportCombo();

} // namespace reports
