#pragma once
// The report list window ("Report Viewer"): the analyst manages the project's open reports
// here. It lists them, adds a new report or an existing report file, closes a report and
// chooses the report that the wizard and the other report commands write to. It changes the
// program-wide report collection itself; the project file learns of it when it is saved.
#include <QString>
#include <functional>
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;
class colHTMLReports;
namespace forms {
class FormsComboBox;
}

class frmAutoDocumentationList : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmAutoDocumentationList(QWidget *parent = nullptr);

  // "None", then the names of the reports in collection order; selects the named report, or
  // "None" when the name is empty.
  void PopulateReportCombo(const colHTMLReports &reports, const std::string &selectedReportName);
  // Close is usable exactly while a report (not "None") is selected.
  void SetEnableProperties();
  // Fills the list from the program-wide reports with the current report selected and shows
  // the window modally; returns when it is hidden or closed. On the way out the menu caption
  // of "Save Report" is brought up to date, whichever way the window was left.
  void ShowForm();
  // Adds the report of that name and folder with its working copy and selects it (it does
  // not become current); false, with nothing added, after telling the analyst why.
  bool UpdateReportList(colHTMLReports &reports, const std::string &reportName,
                        const std::string &reportDirectory);

  void cmbNewReport_Click();
  void cmdOpen_Click();
  void cmbDeleteReport_Click();
  void cmbOK_Click();

  // Gives the caption of the main window's "Save Report" item.
  std::function<void(const QString &caption)> onSaveReportCaption;

  QLabel *txtReportWizard;
  forms::FormsComboBox *cmbxReportWizard;
  QPushButton *cmbNewReport;
  QPushButton *cmdOpen;
  QPushButton *cmbDeleteReport;
  QPushButton *cmbOK;

private:
  void RefreshSaveReportCaption();
  // The report selected in the list, none for "None".
  std::string SelectedReportName() const;
};
