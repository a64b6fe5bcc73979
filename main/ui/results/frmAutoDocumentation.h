#pragma once
// "Report Wizard", the step form of the report step: the project's current report, the
// documentation items the picture on screen offers, and "Update", which appends a section
// for every ticked item to the current report and shows it in the report viewer.
#include <functional>
#include <memory>

#include "main/ui/StepForm.h"

class clsDocumentationTracker;
class clsHTMLReport;
class colHTMLReports;

class frmAutoDocumentation : public StepForm {
  Q_OBJECT
public:
  frmAutoDocumentation();

  // Shows the items of the tracker as check boxes (offered ones only, one and a half box
  // heights apart); the boxes can be ticked only while controlsEnabled holds.
  void UpdateForm(std::shared_ptr<clsDocumentationTracker> tracker, bool controlsEnabled);
  // Lists "None" and the reports, and chooses the current report (or "None").
  void PopulateReportCombo(const colHTMLReports &reports, bool selectCurrent);
  // Writes the ticked sections into the report; false when nothing could be written.
  bool UpdateReport(clsHTMLReport *report, const clsDocumentationTracker &tracker, long pictureContent);

  const std::shared_ptr<clsDocumentationTracker> &Tracker() const { return mTracker; }

  // Event handlers.
  void chkbxAutoDoc_Click(int index);
  void cmbAdd_Click();
  void cmbChangeReport_Click();
  void cmbCurrentReport_Click();

private:
  std::shared_ptr<clsDocumentationTracker> mTracker;
};
