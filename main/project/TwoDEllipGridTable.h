#pragma once
// "Two Dimensional Elipgrid Parameters": the twenty settings of the 2D hot-spot design as
// key/value rows ("Description", "Value" as text, "TableIndexer" 1 to 20, numbered in the
// alphabetical order of their labels).
#include <string>
#include <vector>

class clsElipGrid;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// The row labels, rows 1 to 20.
const std::vector<std::string> &TwoDEllipGridLabels();

// Replaces the table by the design's twenty rows in one transaction; on a failure the
// previous table stays, ok stays False and the error is raised.
void SaveTwoDEllipGridParameters(dao::Database &db, const clsElipGrid &design, bool &ok);
// Sets the design's properties row by row. It never raises, so a damaged table does not end
// the project's load: a missing table leaves the design cleared (as in a new project), a
// missing row or a value that does not convert stops the read there with the properties of
// the later rows unchanged. ok is True only when all twenty rows were read.
void ReadTwoDEllipGridParameters(dao::Database &db, clsElipGrid &design, bool &ok);

} // namespace modDatabaseOperations
