#include "main/results/ExportWriters.h"

#include "main/results/ExportWritersStandIn.h"

namespace results {

namespace {
ExportWriters *gInstalled = nullptr;
}

ExportWriters &CurrentExportWriters() {
  static ExportWritersStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

ExportWriters *SetExportWriters(ExportWriters *writers) {
  ExportWriters *previous = &CurrentExportWriters();
  gInstalled = writers;
  return previous;
}

} // namespace results
