#pragma once
// A stored result chosen as data again: its tables are read back into the record and into
// the current analyte's arrays of a session, so that it is drawn and used like a fresh result.
#include "main/results/ResultsGalleryReader.h"

namespace kova {
class Session;
}

namespace results {

class GalleryRecall : public ResultsGalleryReader {
public:
  // Reads into the analyte and the graph description of `session`, which outlives the recall.
  explicit GalleryRecall(kova::Session &session) : mSession(session) {}
  // Empties the arrays the result may fill, reads the general information, then the lines
  // of a line graph into a new program graph description, or the rose
  // values of a rose diagram, or (as the record's flags say) the grid definition, block
  // include flags, block values, points and new samples, in that order. A failure of the
  // general information, line graph, grid definition or include flags is raised; one of the other
  // readers is told and left in the error record, and the recall stops there.
  void ReadAResultGalleryResult(dao::Database &db, clsResult &result, clsErrorReport &errors) override;

private:
  kova::Session &mSession;
};

} // namespace results
