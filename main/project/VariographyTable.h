#pragma once
// "Variography Table": per contaminant row (TableIndexer = contaminant number) the two
// experimental variogram directions of each of the eleven cutoff positions of its
// variography set, stored by position, and the directions chosen for each position. The
// correlation models of the same set live in "Correlation Modeling Table"; both rows are
// written and read together by the whole-set routines of CorrelationModelingTable.h.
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

// Creates the table with its 232 direction fields and its "TableIndexer" index, without rows;
// the fields of the direction choices come with the first set that needs them.
void CreateVariographyTable(dao::Database &db);
// Both directions of every cutoff of the set get the default lag settings (all -999, not
// parameterized, empty caption). The set must have been reset.
void SetDefaultVariographyLags(clsVariographySet &set);
void SetDefaultVariographyLagsForCutoff(clsVariographyCutoff &cutoff);

} // namespace modDatabaseOperations

namespace variographytable {

inline constexpr const char *kTableName = "Variography Table";

// The names of the 232 direction fields in their order.
const std::vector<std::string> &FieldNames();
// The fields "DirectionChoice_Cutoff" followed by the position 0..10 (Long), after the direction
// fields: the position's DirectionIndex, the directions chosen in the correlation step (0
// "Major", 1 "Minor", 2 "Both", 3 "Nothing"); "Major" is kept empty, as in a row stored before
// the table held them. A table of an older release lacks them, and its choices read as "Major",
// as that release showed them.
const std::vector<std::string> &DirectionChoiceFieldNames();
// Whether the table holds the choice fields.
bool KeepsTheDirectionChoices(dao::Database &db);
// Whether the table holds the choice fields once the set is to be stored: a table without them
// gains them for a set that holds another choice than "Major" (inside the caller's
// transaction), and is left as it is for one that does not.
bool MakeRoomForTheDirectionChoices(dao::Database &db, const clsVariographySet &set);
// Stores both directions of every position of the set into the recordset's current row,
// which is being edited, and the choices of the positions when the table keeps them.
void WriteDirections(dao::Recordset &row, const clsVariographySet &set, bool withChoices);
// A stored row's values by field name: a recordset's current row, or a row of a pass that
// reads a whole table once.
using StoredRow = std::function<dao::Value(const std::string &field)>;
// The stored directions of position `position` (0..10) into the cutoff's Major and Minor;
// a Null in a read field raises 94. With `withChoices` the position's stored choice becomes
// the cutoff's DirectionIndex; a Null there (a row stored before the table held the choices)
// is "Major".
void ReadDirections(const StoredRow &row, long position, bool withChoices, clsVariographyCutoff &cutoff);

} // namespace variographytable
