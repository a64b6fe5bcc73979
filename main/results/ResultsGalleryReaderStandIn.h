#pragma once
// Default reader while the results gallery's readers are not built: nothing is read, the
// analyst is told so and the error record says the result was not read.
#include "main/results/ResultsGalleryReader.h"

namespace results {

class ResultsGalleryReaderStandIn : public ResultsGalleryReader {
public:
  void ReadAResultGalleryResult(dao::Database &db, const clsResult &result, clsErrorReport &errors) override;
};

} // namespace results
