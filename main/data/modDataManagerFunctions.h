#pragma once
// The headless part of the sample data management: the settings row of a prior, the check
// of freshly imported rows, and the registration of new contaminants (imported ones and
// stored results) in the project's per-contaminant tables.
#include <string>
#include <vector>

class clsAnalysisTypes;
class clsDataSpatialExtent;
class clsMediaData;

namespace dao {
class Database;
}

namespace modDataManagerFunctions {

// The settings row of a prior in "Professional Judgment Manager" (found by its name as
// a bound value); a missing row raises the no-current-record error.
void RetrieveProfessionalJudgmentSettings(dao::Database &db, const std::string &priorName,
                                          clsDataSpatialExtent &extent, long &eastingBlockResolution,
                                          long &northingBlockResolution, std::string &layerDesignName,
                                          double &threshold, bool &hasOnlyDefaultValues);
// The review of freshly imported rows: the data editor's automatic check of every cell by
// its column's role; clean rows go on, and the first failing cell is shown and stops the
// import. (The editor window in which the analyst corrects rows is not in the program yet.)
void EditImportedDataInDataEditor(dao::Database &db, const std::vector<long> &primaryDataColumns,
                                  long numberOfColumns, const std::string &tableName, bool &goOn);
// Writes the default variography rows of contaminants previousCount + 1 to previousCount + added.
void WriteDefaultVariographyForNewContaminants(dao::Database &db, long previousCount, long added);
// Registers new contaminants (1-based lists) in the project's per-contaminant tables after
// the m registered ones: the index tables and Data Summary (whose pooled rows move behind
// them); then, unless skipped, the date limits and the number of contaminants.
void UpdateContaminantTablesAfterImport(const std::vector<std::string> &names,
                                        const std::vector<std::string> &cas, const std::vector<long> &media,
                                        dao::Database &db, const clsAnalysisTypes &types, long previousCount,
                                        const clsMediaData &mediaRecord, long numberOfColumns,
                                        const std::vector<long> &primaryDataColumns, bool skip, bool &ok);
// Registers the result as contaminant n + 1 of the results gallery medium in the project's
// analysis index tables and "Data Summary".
void AddResultToContaminantTables(const std::string &resultName, dao::Database &db,
                                  const clsAnalysisTypes &analysisTypes, const clsMediaData &media,
                                  const std::vector<long> &mediumOfContaminant, long numberOfContaminants,
                                  long &outValue);
} // namespace modDataManagerFunctions
