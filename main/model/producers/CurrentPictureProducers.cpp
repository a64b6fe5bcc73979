#include "main/model/PictureProducers.h"

#include "main/model/producers/ProgramPictureProducers.h"

namespace model {

namespace {
PictureProducers *gInstalled = nullptr;
}

PictureProducers &CurrentPictureProducers() {
  static ProgramPictureProducers producers;
  return gInstalled ? *gInstalled : producers;
}

PictureProducers *SetPictureProducers(PictureProducers *producers) {
  PictureProducers *previous = &CurrentPictureProducers();
  gInstalled = producers;
  return previous;
}

} // namespace model
