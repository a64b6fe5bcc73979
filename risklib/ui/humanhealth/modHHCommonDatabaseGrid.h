#pragma once
// The grid editing helpers of the human-health parameter editors: a table shown in a grid
// and the grid written back, with the field-to-column maps of modHHCommonDatabase.
#include <vector>

#include "risklib/humanhealth/modHHCommonDatabase.h"

class QWidget;

namespace dao {
class Recordset;
}

namespace modHHCommonDatabase {

// Fills the grid (a FlexGrid; anything else is passed over silently): row 0 the field names,
// then one row per record, Null values left empty, column widths fitted to the texts. Too
// few records for the fixed rows says so and fixes as many as it can; a missing map or no
// visible field says so and fails.
void LoadRecordsetIntoGrid(QWidget *grid, dao::Recordset &records, long fixedRows, long fixedColumns,
                           const std::vector<long> &fieldToColumn, long hiddenMarker, bool &success);
// Shows the table in the grid with the fixed and hidden fields (positions) and the number of
// fixed rows; a missing or empty recordset is refused with its message.
void SetupRecordsetEditor(QWidget *grid, dao::Recordset *records, const std::vector<long> &fixedFields,
                          const std::vector<long> &hiddenFields, long fixedRows);
// The same, telling whether the grid now shows every record (false after any message).
void SetupRecordsetEditor(QWidget *grid, dao::Recordset *records, const std::vector<long> &fixedFields,
                          const std::vector<long> &hiddenFields, long fixedRows, bool &filled);
// Writes grid row i into record i, column c into the field columnToField[c], for every
// record. All or nothing: a refused value or a grid with fewer rows than records shows the
// update message and leaves the table as it was. An empty cell of a field that is Null stays
// Null.
void SaveGridToRecordset(QWidget *grid, dao::Recordset &records, const std::vector<long> &columnToField,
                         bool &success);

} // namespace modHHCommonDatabase
