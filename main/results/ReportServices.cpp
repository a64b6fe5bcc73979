#include "main/results/ReportServices.h"

#include "main/results/ReportServicesWithoutViewer.h"

namespace results {

namespace {
ReportServices *gInstalled = nullptr;
}

ReportServices &CurrentReportServices() {
  static ReportServicesWithoutViewer withoutViewer;
  return gInstalled ? *gInstalled : withoutViewer;
}

ReportServices *SetReportServices(ReportServices *services) {
  ReportServices *previous = &CurrentReportServices();
  gInstalled = services;
  return previous;
}

} // namespace results
