#include "main/model/PictureProducers.h"

#include "main/core/Session.h"
#include "main/model/producers/ProgramPictureProducers.h"

namespace model {

namespace {
PictureProducers *gInstalled = nullptr;
}

PictureProducers &CurrentPictureProducers() {
  // Without producers installed (tools, tests), those of the session in use.
  static ProgramPictureProducers producers(kova::CurrentSession());
  return gInstalled ? *gInstalled : producers;
}

PictureProducers *SetPictureProducers(PictureProducers *producers) {
  PictureProducers *previous = &CurrentPictureProducers();
  gInstalled = producers;
  return previous;
}

} // namespace model
