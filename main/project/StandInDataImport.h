#pragma once
// STAND-IN for the data import of a new project (scan, conversion, review, contaminant
// registration, Selected Data, primary columns, time intervals, data summary, duplicates,
// geospatial defaults, soft data, media and duplicate options) until the sample-data
// routines that do it are in the tree.
#include "main/core/clsDataSpatialExtent.h"

#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class clsMediaData;

namespace dao {
class Database;
}

namespace projectstandin {

struct NewProjectDataImport {
  std::string projectPath;
  std::string importTableName;
  long sourceKind = 3;
  std::string dataFilePath;
  long numberOfSourceColumns = 0;
  std::vector<std::string> sourceColumnNames;
  std::vector<long> columnRoles;
  // Results.
  long numberOfContaminants = 0;
  std::vector<std::string> names;      // 1..n+11
  std::vector<std::string> casNumbers; // 1..n
  clsDataSpatialExtent extent;
};

// Tells the analyst that a project with data cannot be made yet and clears `ok`.
void ImportDataIntoNewProject(dao::Database &db, NewProjectDataImport &import, clsMediaData &media,
                              QLabel *label, QProgressBar *bar, bool &ok, bool &backToColumns);

// The import into an open project; tells the analyst it is not available and clears `ok`.
void ImportDataIntoOpenProject(dao::Database &db, bool projectHasData, bool &ok);

} // namespace projectstandin
