#include "main/plot/GraphRenderingServices.h"

#include "main/plot/GraphRenderingServicesStandIn.h"

namespace plot {

namespace {

GraphRenderingServicesStandIn gStandIn;
GraphRenderingServices *gServices = &gStandIn;

} // namespace

GraphRenderingServices &CurrentGraphRenderingServices() {
  return *gServices;
}

GraphRenderingServices *SetGraphRenderingServices(GraphRenderingServices *services) {
  GraphRenderingServices *previous = gServices;
  gServices = services ? services : &gStandIn;
  return previous == &gStandIn ? nullptr : previous;
}

} // namespace plot
