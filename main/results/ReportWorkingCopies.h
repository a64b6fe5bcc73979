#pragma once
// The working copies of the project's HTML reports as the commands that close a project
// meet them: before the project goes, the analyst is asked whether to keep changed reports,
// which are then saved or dropped.
namespace kova {
class Session;
}

namespace results {

class ReportWorkingCopies {
public:
  virtual ~ReportWorkingCopies() = default;
  // Asks whether to save the changed reports of the project open in the session and saves or
  // drops their working copies.
  virtual void AskToSaveReportChanges(const kova::Session &session) = 0;
};

// The reports in use; never null.
ReportWorkingCopies &CurrentReportWorkingCopies();
// Installs the reports (nullptr restores the default); gives the previous one.
ReportWorkingCopies *SetReportWorkingCopies(ReportWorkingCopies *reports);

} // namespace results
