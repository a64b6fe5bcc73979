/*
 * Hands out the installed reader or, while none is installed, one shared GalleryRecall made on
 * first use; the setter returns whichever was current before.
 */
#include "main/results/ResultsGalleryReader.h"

#include "main/results/GalleryRecall.h"

namespace results {

namespace {
ResultsGalleryReader *gInstalled = nullptr;
}

ResultsGalleryReader &CurrentResultsGalleryReader() {
  static GalleryRecall recall;
  return gInstalled ? *gInstalled : recall;
}

ResultsGalleryReader *SetResultsGalleryReader(ResultsGalleryReader *reader) {
  ResultsGalleryReader *previous = &CurrentResultsGalleryReader();
  gInstalled = reader;
  return previous;
}

} // namespace results
