#include "main/model/ModellingCore.h"

#include "main/model/ModellingCoreStandIn.h"

namespace model {

namespace {
ModellingCore *gInstalled = nullptr;
}

ModellingCore &CurrentModellingCore() {
  static ModellingCoreStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

ModellingCore *SetModellingCore(ModellingCore *core) {
  ModellingCore *previous = &CurrentModellingCore();
  gInstalled = core;
  return previous;
}

} // namespace model
