#pragma once
// The library's shared routines over outside database files and over grids filled from a
// recordset: whether a file opens as a database, and which recordset field goes to which
// grid column (fixed fields first, hidden fields nowhere).
#include <string>
#include <vector>

namespace dao {
class Recordset;
}
namespace forms {
class FlexGrid;
}

namespace modHHCommonDatabase {

// 1 when the file opens as a database (it is closed again at once), 3 when it does not.
long TestDatabaseOpens(const std::string &path);

// The field-to-column map (one entry per field, `hiddenMark` for a hidden one) and the
// column-to-field map (one entry per shown column): the fixed fields (0-based positions;
// negative entries do not count) in their order, then the other shown fields in field
// order. A field both fixed and hidden is refused with its message and ok false.
void MapRecordsetFieldsToGrid(long numberOfFields, const std::vector<long> &fixedFields,
                              const std::vector<long> &hiddenFields, long hiddenMark,
                              std::vector<long> &fieldToColumn, std::vector<long> &columnToField, bool &ok);

// Fills the grid: row 0 the shown fields' names, then one row per record (Null empty),
// `fixedRows` fixed rows and the smaller of `fixedColumns` and the columns less one fixed
// columns, each column widened to its texts. Refusals (no map, no shown field, too few
// rows) say so; ok false on a refusal that stops the filling or a failure.
void LoadRecordsetIntoGrid(forms::FlexGrid &grid, dao::Recordset &records, long fixedRows, long fixedColumns,
                           const std::vector<long> &fieldToColumn, long hiddenMark, bool &ok);

} // namespace modHHCommonDatabase
