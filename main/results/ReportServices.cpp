/*
 * Hands out the installed report services, or a static viewerless default that still saves
 * reports, and gives the grid writer a base version that refuses.
 */
#include "main/results/ReportServices.h"

#include "main/results/ReportServicesWithoutViewer.h"
#include "risklib/common/NotAvailable.h"

namespace results {

namespace {
ReportServices *gInstalled = nullptr;
}

bool ReportServices::WriteInformationGridToReport(const clsHTMLReport &, const GridOutputSource &) {
  plova::SayNotAvailable("Adding the grid to a report");
  return false;
}

ReportServices &CurrentReportServices() {
  static ReportServicesWithoutViewer withoutViewer;
  return gInstalled ? *gInstalled : withoutViewer;
}

ReportServices *SetReportServices(ReportServices *services) {
  // Never null: with nothing installed it is the default's address, which can be installed again
  // later.
  ReportServices *previous = &CurrentReportServices();
  gInstalled = services;
  return previous;
}

} // namespace results
