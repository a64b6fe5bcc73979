#pragma once
// The two block grids of a project, each in a small key/value table of one layout: the
// estimation grid in "Grid Definition" and the sample grid in "Sample Grid Definition".
// Rows 1..6 hold the lower-left corner, the block sizes and the block counts ("XBegin",
// "YBegin", "XSize", "YSize", "Number Of X", "Number Of Y"); -999 is an unset number.
#include <string>

class clsGridDefinition;

namespace dao {
class Database;
}
namespace kova {
class Feedback;
}

namespace modDatabaseOperations {

extern const char *const kGridDefinitionTable;
extern const char *const kSampleGridDefinitionTable;

// Creates the table with its six rows of -999, whole or not at all; a table of that name
// that exists already raises the database error and stays as it was.
void CreateGridDefinitionTable(dao::Database &db, const std::string &table, bool &ok,
                               kova::Feedback &feedback);
// Writes the grid's six numbers (the counts as whole numbers), whole or not at all: a
// missing table or row raises the database error and changes nothing.
void WriteGridDefinition(dao::Database &db, const std::string &table, const clsGridDefinition &grid,
                         bool &ok);
// Reads the six rows into the grid, creating the table first when the project lacks it.
// Raises nothing: a number whose row is missing or unreadable keeps its value, and the flag
// is true only when all six were read.
void ReadGridDefinition(dao::Database &db, const std::string &table, clsGridDefinition &grid, bool &ok);
// 50 by 50 blocks from the minimum easting and northing to their maxima; the box is taken
// as given (an empty range gives blocks of size 0).
void SetDefaultGridDefinition(double eastingMinimum, double northingMinimum, double eastingMaximum,
                              double northingMaximum, clsGridDefinition &grid, bool &ok);

} // namespace modDatabaseOperations
