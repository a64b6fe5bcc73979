#pragma once
// Where each row of a freshly imported table came from in the analyst's source: the line of
// the file it starts on, or its record in a database table. The import numbers its rows 1, 2,
// ... in source order; a fault found in a row after the import is named by this place, which
// differs from the row's number wherever the file has a header, blank lines or a cell that
// runs over several lines.
#include <string>
#include <vector>

namespace modDatabaseOperations {

class ImportedRowPlaces {
public:
  // Forgets earlier rows; the places that follow are lines (or records) of `source`, a
  // name such as "the file samples.csv".
  void Start(const std::string &source, bool countsLines);
  // The place of the next row: the line it starts on, or its record number.
  void Add(long start);
  // Where row `row` (1-based) came from: "on line 7 of the file samples.csv", "in record 3
  // of the table Samples of site.mdb"; a row whose place was not kept is named by its number.
  std::string Of(long row) const;

private:
  std::string mSource;
  bool mCountsLines = true;
  std::vector<long> mStarts;
};

} // namespace modDatabaseOperations
