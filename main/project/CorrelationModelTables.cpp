#include "main/project/CorrelationModelTables.h"

#include "main/project/CorrelationModelTablesStandIn.h"

namespace project {

namespace {
CorrelationModelTables *gInstalled = nullptr;
}

CorrelationModelTables &CurrentCorrelationModelTables() {
  static CorrelationModelTablesStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

CorrelationModelTables *SetCorrelationModelTables(CorrelationModelTables *tables) {
  CorrelationModelTables *previous = &CurrentCorrelationModelTables();
  gInstalled = tables;
  return previous;
}

} // namespace project
