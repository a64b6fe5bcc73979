#pragma once
// The table "ThreeDimensionalEllipGrid": the settings of the three-dimensional hot-spot
// search design in six key/value rows: the three radii of the hot-spot ellipsoid (-1E+20
// when not set), the block sizes of the design's own block grid (-999 when not set) and
// the number of simulations. A project gets the table at its first save or load.
class clsMorvelEllipGridParameters;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

extern const char *const kThreeDimensionalEllipGridTable;

// Makes the table anew with the values of a new design record, in one transaction. A failure
// leaves the table as it was and the flag false, and raises vbrt::RtError with what the
// analyst is told ("Error (<description>) creating three dimensional Ellipgrid table.
// Terminating . . .").
void Create3DEllipGridTable(dao::Database &db, bool &ok);
// Writes the six settings, whole or not at all, making the table first when the project
// lacks it; a row that is missing is skipped. Any other failure (making the table included)
// raises the database error.
void Write3DEllipGridParameters(dao::Database &db, const clsMorvelEllipGridParameters &parameters, bool &ok);
// Reads the six rows into the record, making the table first when the project lacks it.
// Raises and shows nothing: a setting whose row is missing or unreadable keeps its value, and the
// flag is true only when all six were read.
void Read3DEllipGridParameters(dao::Database &db, clsMorvelEllipGridParameters &parameters, bool &ok);

} // namespace modDatabaseOperations
