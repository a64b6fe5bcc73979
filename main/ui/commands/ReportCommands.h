#pragma once
// The Reports menu: the current report chosen by name, saving and printing reports, and the
// report viewer shown, hidden or raised.
#include <QString>

namespace commands {

class MainWindowHost;

class ReportCommands {
public:
  explicit ReportCommands(MainWindowHost &host) : mHost(host) {}
  void mnuChangeReport();
  // Says whether the current report was saved.
  void mnuSaveReport();
  void mnuSaveAllReports();
  void mnuPrintReport();
  // Runs after the item has inverted its check: shows or hides the report viewer.
  void mnuShowReport();
  void mnuBringReportViewerToFront();
  // A report name item (1..), after it has inverted its check: the report becomes current,
  // or no report does.
  void mnuReportName(int index);

private:
  // Creates the report viewer when there is none and shows it.
  void ShowTheReportViewer();
  void SetShowReportCheck();
  void SetSaveReportCaption(const QString &caption);
  // Shows the current report (or none) in the report viewer.
  void ShowCurrentReport();

  MainWindowHost &mHost;
};

} // namespace commands
