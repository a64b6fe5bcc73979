#include "main/model/RoseDiagram.h"

#include "main/model/ProgramRoseDiagram.h"

namespace model {

namespace {
RoseDiagram *gInstalled = nullptr;
}

RoseDiagram &CurrentRoseDiagram() {
  static ProgramRoseDiagram drawer;
  return gInstalled ? *gInstalled : drawer;
}

RoseDiagram *SetRoseDiagram(RoseDiagram *drawer) {
  RoseDiagram *previous = &CurrentRoseDiagram();
  gInstalled = drawer;
  return previous;
}

} // namespace model
