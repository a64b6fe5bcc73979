/*
 * Hands out the installed handler of report changes, or a static one for the open project's
 * reports; the setter stores a pointer it does not own and returns the one used until then.
 */
#include "main/results/ReportWorkingCopies.h"

#include "main/results/ReportWorkingCopiesOfProject.h"

namespace results {

namespace {
ReportWorkingCopies *gInstalled = nullptr;
}

ReportWorkingCopies &CurrentReportWorkingCopies() {
  static ReportWorkingCopiesOfProject ofProject;
  return gInstalled ? *gInstalled : ofProject;
}

ReportWorkingCopies *SetReportWorkingCopies(ReportWorkingCopies *reports) {
  ReportWorkingCopies *previous = &CurrentReportWorkingCopies();
  gInstalled = reports;
  return previous;
}

} // namespace results
