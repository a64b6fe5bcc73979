/*
 * Holds one program-wide pointer to replacement services, not owned, with the library's as
 * fallback while it is null. Setting returns the previous pointer for restoring later.
 */
#include "main/plot/GraphRenderingServices.h"

#include "main/plot/GraphRenderingServicesLibrary.h"

namespace plot {

namespace {

GraphRenderingServices *gInstalled = nullptr;

} // namespace

GraphRenderingServices &CurrentGraphRenderingServices() {
  return gInstalled ? *gInstalled : GraphRenderingLibrary();
}

GraphRenderingServices *SetGraphRenderingServices(GraphRenderingServices *services) {
  GraphRenderingServices *previous = gInstalled;
  gInstalled = services;
  return previous;
}

} // namespace plot
