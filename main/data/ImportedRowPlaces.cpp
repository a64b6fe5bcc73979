/*
 * Keeps one start number per imported row, in the order of the Add calls, and turns a row number
 * back into a place.
 */
#include "main/data/ImportedRowPlaces.h"

namespace modDatabaseOperations {

void ImportedRowPlaces::Start(const std::string &source, bool countsLines) {
  mSource = source;
  mCountsLines = countsLines;
  mStarts.clear();
}

void ImportedRowPlaces::Add(long start) {
  mStarts.push_back(start);
}

std::string ImportedRowPlaces::Of(long row) const {
  if (row < 1 || static_cast<std::size_t>(row) > mStarts.size())
    return "in row " + std::to_string(row) + " of the imported data";
  const std::string number = std::to_string(mStarts[static_cast<std::size_t>(row - 1)]);
  return mCountsLines ? "on line " + number + " of " + mSource : "in record " + number + " of " + mSource;
}

} // namespace modDatabaseOperations
