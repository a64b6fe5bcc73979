#pragma once
// Reading a stored result of the results gallery back into the program-wide arrays of the
// current analyte, as choosing the result in the data name list needs it. The program uses
// the gallery's own recall (GalleryRecall).

class clsErrorReport;
class clsResult;

namespace dao {
class Database;
}

namespace results {

class ResultsGalleryReader {
public:
  virtual ~ResultsGalleryReader() = default;
  // Reads the result's estimates, block include flags, two-dimensional results, graph
  // description, sample points and new samples into the current analyte's arrays; a
  // failure is left in the error record.
  virtual void ReadAResultGalleryResult(dao::Database &db, clsResult &result, clsErrorReport &errors) = 0;
};

} // namespace results
