#include "main/results/ReportServices.h"

#include "main/results/ReportServicesStandIn.h"

namespace results {

namespace {
ReportServices *gInstalled = nullptr;
}

ReportServices &CurrentReportServices() {
  static ReportServicesStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

ReportServices *SetReportServices(ReportServices *services) {
  ReportServices *previous = &CurrentReportServices();
  gInstalled = services;
  return previous;
}

} // namespace results
