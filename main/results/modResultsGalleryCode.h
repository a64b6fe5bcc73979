#pragma once
// The tables the results gallery keeps per stored result: the result's name followed by a
// fixed suffix names each table, so a result name is only ever a table name and never part
// of a statement; values are always bound. The general information, grid definition and
// line graph tables of an older result of the same name are replaced; the array tables are
// never replaced: a name already taken fails that store.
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

// The array tables. Arrays are indexed from 1 (element 0 is neither stored nor read). A
// writer that fails writes the failure into the error record (ErrorID not 0, the location
// naming the writer), tells the analyst, and leaves nothing of its table behind. A depth
// array without elements past 0 (data without depths) leaves the depth fields empty; such
// a depth reads back as 0.
void SaveAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName,
                                       const std::vector<double> &blockValues, clsErrorReport &errors);
void SaveAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName,
                                              const std::vector<bool> &blockIncluded, clsErrorReport &errors);
// n is the upper bound of `values`; every other array must reach it.
void SaveAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                  const std::vector<double> &eastings, const std::vector<double> &northings,
                                  const std::vector<double> &depths, const std::vector<double> &values,
                                  const std::vector<bool> &screenedOut, const std::vector<bool> &included,
                                  clsErrorReport &errors);
// n is the upper bound of `eastings`.
void SaveAResultGalleryNewSampleArray(dao::Database &db, const std::string &resultName,
                                      const std::vector<double> &eastings,
                                      const std::vector<double> &northings, const std::vector<double> &depths,
                                      clsErrorReport &errors);
// values[a][v]: the number of angles is the upper bound of `values`, the number of values
// per angle that of values[1]; every angle must reach it.
void SaveAResultGalleryTwoDimensionalArray(dao::Database &db, const std::string &resultName,
                                           const std::vector<std::vector<double>> &values,
                                           clsErrorReport &errors);

// Readers. The block value, point and new sample readers tell the analyst of a failure and
// write it into the error record; the arrays keep what was read before it.
void ReadAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName, long count,
                                       std::vector<double> &blockValues, clsErrorReport &errors);
// Raises its failure to the caller, the error record's location still naming this reader.
void ReadAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName, long count,
                                              std::vector<bool> &blockIncluded, clsErrorReport &errors);
// Sized by the number of rows in the table.
void ReadAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                  std::vector<double> &eastings, std::vector<double> &northings,
                                  std::vector<double> &depths, std::vector<double> &values,
                                  std::vector<bool> &screenedOut, std::vector<bool> &included,
                                  clsErrorReport &errors);
void ReadAResultGalleryNewValuesArray(dao::Database &db, const std::string &resultName,
                                      std::vector<double> &eastings, std::vector<double> &northings,
                                      std::vector<double> &depths, clsErrorReport &errors);
// Sized from the result's numbers of angles and values per angle; left as passed when
// either is below 1. Never fails: a value that cannot be read stays 0.
void ReadAResultGalleryTwoDimensionalArray(dao::Database &db, const clsResult &result,
                                           std::vector<std::vector<double>> &values, clsErrorReport &errors);

// Writers that raise the database error on a failure.
void SaveAResultGalleryGeneralInformation(dao::Database &db, const clsResult &result);
void SaveAResultGalleryGridDefinition(dao::Database &db, const clsGridDefinition &grid,
                                      const std::string &resultName);
void SaveAResultGalleryLineGraph(dao::Database &db, const clsGraphStructure &graph,
                                 const std::string &resultName);

// Readers of the result's other tables, into the record; they raise a failure.
// A new graph description goes into `graph` first and holds the stored lines, as far as the
// reading got when it raises.
void ReadAResultGalleryLineGraph(dao::Database &db, std::shared_ptr<clsGraphStructure> &graph,
                                 const std::string &resultName);
void ReadAResultGalleryGeneralInformation(dao::Database &db, clsResult &result);
// Fills the record's own grid definition (made when it has none) and marks it static.
void ReadAResultGalleryGridDefinition(dao::Database &db, clsResult &result);

} // namespace modResultsGalleryCode
