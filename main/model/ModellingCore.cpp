/*
 * Keeps one program-wide pointer to the installed core, which it does not own, and falls back to a
 * default built on first use.
 */
#include "main/model/ModellingCore.h"

#include "main/model/GeneralModellingCore.h"

namespace model {

namespace {
ModellingCore *gInstalled = nullptr;
}

ModellingCore &CurrentModellingCore() {
  static GeneralModellingCore core;
  return gInstalled ? *gInstalled : core;
}

ModellingCore *SetModellingCore(ModellingCore *core) {
  // Read before the pointer changes; with nothing installed this is the default core's address,
  // not null.
  ModellingCore *previous = &CurrentModellingCore();
  gInstalled = core;
  return previous;
}

} // namespace model
