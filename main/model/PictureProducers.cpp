#include "main/model/PictureProducers.h"

#include "main/model/PictureProducersStandIn.h"

namespace model {

namespace {
// Not owned: nothing here deletes it, so the installed object must outlive its use or be replaced
// first.
PictureProducers *gInstalled = nullptr;
}

PictureProducers &CurrentPictureProducers() {
  static PictureProducersStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

PictureProducers *SetPictureProducers(PictureProducers *producers) {
  PictureProducers *previous = &CurrentPictureProducers();
  gInstalled = producers;
  return previous;
}

} // namespace model
