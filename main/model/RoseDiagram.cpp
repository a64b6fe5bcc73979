#include "main/model/RoseDiagram.h"

#include "main/model/RoseDiagramStandIn.h"

namespace model {

namespace {
RoseDiagram *gInstalled = nullptr;
}

RoseDiagram &CurrentRoseDiagram() {
  static RoseDiagramStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

RoseDiagram *SetRoseDiagram(RoseDiagram *drawer) {
  RoseDiagram *previous = &CurrentRoseDiagram();
  gInstalled = drawer;
  return previous;
}

} // namespace model
