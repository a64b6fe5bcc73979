#include "main/model/EstimationDriver.h"

#include "main/model/EstimationDriverStandIn.h"

namespace model {

namespace {
EstimationDriver *gInstalled = nullptr;
}

EstimationDriver &CurrentEstimationDriver() {
  static EstimationDriverStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

EstimationDriver *SetEstimationDriver(EstimationDriver *driver) {
  EstimationDriver *previous = &CurrentEstimationDriver();
  gInstalled = driver;
  return previous;
}

} // namespace model
