#include "main/results/ExportWriters.h"

namespace results {

namespace {
ExportWriters *gInstalled = nullptr;
}

ExportWriters *InstalledExportWriters() {
  return gInstalled;
}

ExportWriters *SetExportWriters(ExportWriters *writers) {
  ExportWriters *previous = gInstalled;
  gInstalled = writers;
  return previous;
}

} // namespace results
