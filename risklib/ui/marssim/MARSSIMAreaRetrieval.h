#pragma once
// The table of areas and area factors the survey design window fills its boxes from: a
// range named "Marssim" of a workbook the analyst chooses, whose first column holds areas
// and second the area factor of each (further columns are ignored).
#include <vector>

namespace MARSSIMAreaRetrieval {

struct AreaTable {
  std::vector<double> areas, areaFactors; // one entry per data row, in order
};

// Says what is asked for, lets the analyst choose the workbook and reads the range. False
// when the analyst cancelled, or when the workbook was refused after saying why: no
// workbook, no such range, fewer than two columns, no rows, or a row whose area or area
// factor is no number (a row with both empty is passed over).
bool ReadAreaTable(AreaTable &table);

} // namespace MARSSIMAreaRetrieval
