#pragma once
// "Variography Table": per contaminant row (TableIndexer = contaminant number) the two
// experimental variogram directions of each of the eleven cutoff positions of its
// variography set, stored by position. The correlation models of the same set live in
// "Correlation Modeling Table"; both rows are written and read together by the whole-set
// routines of CorrelationModelingTable.h.
#include "platform/dao/Value.h"

#include <functional>
#include <string>
#include <vector>

class clsVariographyCutoff;
class clsVariographySet;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace modDatabaseOperations {

// Creates the table with its 232 fields and its "TableIndexer" index, without rows.
void CreateVariographyTable(dao::Database &db);
// Both directions of every cutoff of the set get the default lag settings (all -999, not
// parameterized, empty caption). The set must have been reset.
void SetDefaultVariographyLags(clsVariographySet &set);
void SetDefaultVariographyLagsForCutoff(clsVariographyCutoff &cutoff);

} // namespace modDatabaseOperations

namespace variographytable {

inline constexpr const char *kTableName = "Variography Table";

// The field names of the table in their order.
const std::vector<std::string> &FieldNames();
// Stores both directions of every position of the set into the recordset's current row,
// which is being edited.
void WriteDirections(dao::Recordset &row, const clsVariographySet &set);
// A stored row's values by field name: a recordset's current row, or a row of a pass that
// reads a whole table once.
using StoredRow = std::function<dao::Value(const std::string &field)>;
// The stored directions of position `position` (0..10) into the cutoff's Major and Minor;
// a Null in a read field raises 94.
void ReadDirections(const StoredRow &row, long position, clsVariographyCutoff &cutoff);

} // namespace variographytable
