#pragma once
// The reading of a key/value settings table (rows found by "TableIndexer", the setting in
// "Value"), shared by the tables whose readers take each row they can and keep the
// rest as it was.
namespace dao {
class Recordset;
}

namespace projecttables {

// The "Value" of row `row` of a recordset ordered by "TableIndexer". Raises "No current
// record." (3021) when the row is missing and "Invalid use of Null" (94) when it holds no
// value, so that a missing setting is never read as 0.
double StoredRowValue(dao::Recordset &rs, long row);

} // namespace projecttables
