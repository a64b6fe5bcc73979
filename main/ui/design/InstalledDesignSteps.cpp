// The installed design steps: the sampling step forms unless another set is installed.
#include "main/ui/design/DesignSteps.h"

#include "main/ui/design/SampleDesignSteps.h"

namespace design {

namespace {
DesignSteps *gInstalled = nullptr;
}

DesignSteps &CurrentDesignSteps() {
  static SampleDesignSteps steps;
  return gInstalled ? *gInstalled : steps;
}

DesignSteps *SetDesignSteps(DesignSteps *steps) {
  DesignSteps *previous = &CurrentDesignSteps();
  gInstalled = steps;
  return previous;
}

} // namespace design
