#include "main/results/ReportWorkingCopies.h"

#include "main/results/ReportWorkingCopiesStandIn.h"

namespace results {

namespace {
ReportWorkingCopies *gInstalled = nullptr;
}

ReportWorkingCopies &CurrentReportWorkingCopies() {
  static ReportWorkingCopiesStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

ReportWorkingCopies *SetReportWorkingCopies(ReportWorkingCopies *reports) {
  ReportWorkingCopies *previous = &CurrentReportWorkingCopies();
  gInstalled = reports;
  return previous;
}

} // namespace results
