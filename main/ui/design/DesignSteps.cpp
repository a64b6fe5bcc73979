#include "main/ui/design/DesignSteps.h"

#include "main/ui/design/DesignStepsStandIn.h"

namespace design {

namespace {
DesignSteps *gInstalled = nullptr;
}

DesignSteps &CurrentDesignSteps() {
  static DesignStepsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

DesignSteps *SetDesignSteps(DesignSteps *steps) {
  DesignSteps *previous = &CurrentDesignSteps();
  gInstalled = steps;
  return previous;
}

} // namespace design
