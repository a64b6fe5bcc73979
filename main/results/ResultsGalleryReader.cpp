#include "main/results/ResultsGalleryReader.h"

#include "main/results/ResultsGalleryReaderStandIn.h"

namespace results {

namespace {
ResultsGalleryReader *gInstalled = nullptr;
}

ResultsGalleryReader &CurrentResultsGalleryReader() {
  static ResultsGalleryReaderStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

ResultsGalleryReader *SetResultsGalleryReader(ResultsGalleryReader *reader) {
  ResultsGalleryReader *previous = &CurrentResultsGalleryReader();
  gInstalled = reader;
  return previous;
}

} // namespace results
