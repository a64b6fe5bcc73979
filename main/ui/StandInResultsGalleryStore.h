#pragma once
// STAND-IN for the results gallery store, the stored title and axis format tables, the
// correlation model table writer, the data manager's contaminant registration and the
// point windows of the sample data management, until their subsystems are in the tree.
// The table writers make the tables the gallery keeps per result (the result name followed
// by a fixed suffix) through the database layer, so a result name is only ever a table
// name and never part of a statement; values are always bound.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTableWidget;
class clsAxisFormats;
class clsErrorReport;
class clsGraphStructure;
class clsGridDefinition;
class clsMediaData;
class clsAnalysisTypes;
class clsResult;
class clsTitles;
class colAxisFormats;
class colTitles;
class colVariographySets;

namespace dao {
class Database;
}

namespace modResultsGalleryCode {

// Copies of a title set and an axis format set.
void CloneTitlesAndAxisFormats(const clsTitles &titles, const clsAxisFormats &formats,
                               std::shared_ptr<clsTitles> &titlesCopy,
                               std::shared_ptr<clsAxisFormats> &formatsCopy);

// Writers that record failures in the error record (ErrorID not 0 afterwards).
void SaveAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName,
                                       const std::vector<double> &blockValues, clsErrorReport &errors);
void SaveAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName,
                                              const std::vector<bool> &blockIncluded, clsErrorReport &errors);
void SaveAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                  const std::vector<double> &eastings, const std::vector<double> &northings,
                                  const std::vector<double> &depths, const std::vector<double> &values,
                                  const std::vector<bool> &screenedOut, const std::vector<bool> &included,
                                  clsErrorReport &errors);
void SaveAResultGalleryNewSampleArray(dao::Database &db, const std::string &resultName,
                                      const std::vector<double> &eastings,
                                      const std::vector<double> &northings, const std::vector<double> &depths,
                                      clsErrorReport &errors);
void SaveAResultGalleryTwoDimensionalArray(dao::Database &db, const std::string &resultName,
                                           const std::vector<std::vector<double>> &values,
                                           clsErrorReport &errors);
// Writers that raise the database error on a failure.
void SaveAResultGalleryGeneralInformation(dao::Database &db, const clsResult &result);
void SaveAResultGalleryGridDefinition(dao::Database &db, const clsGridDefinition &grid,
                                      const std::string &resultName);
void SaveAResultGalleryLineGraph(dao::Database &db, const clsGraphStructure &graph,
                                 const std::string &resultName);

} // namespace modResultsGalleryCode

namespace modDatabaseOperations {
// Rewrite "Title Formats" and "Axis Formats" with one row per key.
void SaveTitleFormats(dao::Database &db, const colTitles &titles);
void SaveAxisFormats(dao::Database &db, const colAxisFormats &formats);
// Writes the variography set of every contaminant 1..n (records the call only).
void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants, const colVariographySets *sets);
} // namespace modDatabaseOperations

namespace modDataManagerFunctions {
// Registers the result as contaminant n + 1 of the results gallery medium in the project's
// analysis index tables and "Data Summary".
void AddResultToContaminantTables(const std::string &resultName, dao::Database &db,
                                  const clsAnalysisTypes &analysisTypes, const clsMediaData &media,
                                  const std::vector<long> &mediumOfContaminant, long numberOfContaminants,
                                  long &outValue);
// The cell of a grid under a point of the grid's viewport (pixels); -1 outside the cells.
void GridCellAtPoint(double x, double y, const QTableWidget &grid, long &row, long &column);
} // namespace modDataManagerFunctions

// What the stand-ins above were asked, and a hook that makes a named stand-in fail with a
// database error (tests use it to show that a failed save is reported and undone).
struct StandInResultsGalleryCalls {
  std::vector<std::string> calls; // routine names in calling order
  std::function<bool(const std::string &routine)> fail;
};
StandInResultsGalleryCalls &ResultsGalleryCallsStandIn();
