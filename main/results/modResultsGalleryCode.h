#pragma once
// The tables the results gallery keeps per stored result: the result's name followed by a
// fixed suffix names each table, so a result name is only ever a table name and never part
// of a statement; values are always bound. A table of an older result of the same name is
// replaced.
#include <memory>
#include <string>
#include <vector>

class clsAxisFormats;
class clsErrorReport;
class clsGraphStructure;
class clsGridDefinition;
class clsResult;
class clsTitles;

namespace dao {
class Database;
}

namespace modResultsGalleryCode {

// Copies of a title set and an axis format set.
void CloneTitlesAndAxisFormats(const clsTitles &titles, const clsAxisFormats &formats,
                               std::shared_ptr<clsTitles> &titlesCopy,
                               std::shared_ptr<clsAxisFormats> &formatsCopy);

// Writers that record a failure in the error record (ErrorID not 0 afterwards).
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
