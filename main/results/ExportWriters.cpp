#include "main/results/ExportWriters.h"

#include "main/results/ExportFileWriters.h"

namespace results {

namespace {
ExportWriters *gInstalled = nullptr;
}

ExportWriters &CurrentExportWriters() {
  static ExportFileWriters fileWriters;
  return gInstalled ? *gInstalled : fileWriters;
}

ExportWriters *SetExportWriters(ExportWriters *writers) {
  ExportWriters *previous = &CurrentExportWriters();
  gInstalled = writers;
  return previous;
}

} // namespace results
