#pragma once
// A stored result chosen as data again: its tables are read back into the record and into
// the current analyte's arrays, so that it is drawn and used like a fresh result.
#include "main/results/ResultsGalleryReader.h"

namespace results {

class GalleryRecall : public ResultsGalleryReader {
public:
  // Empties the arrays the result may fill, reads the general information, then the lines
  // of a line graph into a new program graph description, or the rose
  // values of a rose diagram, or (as the record's flags say) the grid definition, block
  // include flags, block values, points and new samples, in that order. A failure of the
  // general information, line graph, grid definition or include flags is raised; one of the other
  // readers is told and left in the error record, and the recall stops there.
  void ReadAResultGalleryResult(dao::Database &db, clsResult &result, clsErrorReport &errors) override;
};

} // namespace results
