#pragma once
// The headless part of the sample data management: the settings row of a prior, the check
// of freshly imported rows, and the registration of new contaminants (imported ones and
// stored results) in the project's per-contaminant tables.
#include <string>
#include <vector>

class clsAnalysisTypes;
class clsDataSpatialExtent;
class clsGridDefinition;
class clsMediaData;

namespace dao {
class Database;
}
namespace modDatabaseOperations {
class ImportedRowPlaces;
}

namespace modDataManagerFunctions {

// The settings row of a prior in "Professional Judgment Manager" (found by its name as
// a bound value); a missing row raises the no-current-record error.
void RetrieveProfessionalJudgmentSettings(dao::Database &db, const std::string &priorName,
                                          clsDataSpatialExtent &extent, long &eastingBlockResolution,
                                          long &northingBlockResolution, std::string &layerDesignName,
                                          double &threshold, bool &hasOnlyDefaultValues);
// The review of freshly imported rows: the data editor's automatic check of every cell by
// its column's role; clean rows go on, and the first failing cell is shown, named by its
// place in the analyst's source (`places`, by the row's TableIndexer) and its column, and
// stops the import. (The editor window in which the analyst corrects rows is not in the
// program yet.)
void EditImportedDataInDataEditor(dao::Database &db, const std::vector<long> &primaryDataColumns,
                                  long numberOfColumns, const std::string &tableName,
                                  const modDatabaseOperations::ImportedRowPlaces &places, bool &goOn);
// Writes the default variography rows of contaminants previousCount + 1 to previousCount + added.
void WriteDefaultVariographyForNewContaminants(dao::Database &db, long previousCount, long added);
// Registers new contaminants (1-based lists) in the project's per-contaminant tables after
// the m registered ones: the index tables, Data Summary (whose pooled rows move behind them),
// the default variography, and Background Matches and Soft Data Support (none chosen); then,
// unless skipped, the date limits and the number of contaminants.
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

// --- Editing the samples of the open project (the data commands of the main window) ---
namespace modDataManagerFunctions {

// The working table the data editor changes; rows go back into "Selected Data" from it.
inline constexpr const char *kTemporarySelectedData = "Temporary Selected Data";

// Makes the working table anew (an older one is dropped) with the fields of "Selected Data"
// and copies into it: nothing for contaminant 0, every row of the medium (the field at the
// 0-based index `mediaFieldIndex` equals `mediaShortName`) for a pooled entry (a number above
// `numberOfContaminants`), otherwise the rows of that contaminant. The copy keeps each row's
// TableIndexer. The table is made whole or not at all: a failure raises and keeps the older
// one; ok is set only on success.
void CopySelectedDataToTemporaryTable(dao::Database &db, long mediaFieldIndex, long numberOfContaminants,
                                      const std::string &mediaShortName, long chemicalId, bool &ok);
// Replaces, in `permanentTable`, the rows of every listed contaminant (1-based list) and of
// every contaminant that still has rows in `temporaryTable` by the rows of `temporaryTable`,
// which the permanent table numbers anew. The columns are matched by name. A failure raises;
// the caller's transaction takes everything back.
void ReplaceTableRowsByChemicalID(dao::Database &db, const std::string &permanentTable,
                                  const std::string &temporaryTable, const std::vector<long> &contaminants);
// The number of rows of `table` whose ChemicalId is `chemicalId`.
long CountRowsOfContaminant(dao::Database &db, const std::string &table, long chemicalId);
// Gives every row of `table` whose ChemicalId is 0 the number `chemicalId`.
void AssignChemicalIdToNewRows(dao::Database &db, const std::string &table, long chemicalId);

// Whether one of the contaminants at positions 1 to `count` of the medium bears exactly this
// name (or CAS number); `ofMedium` holds the contaminant numbers by position and medium.
bool NameExistsForMedia(long mediaId, const std::string &name, const std::vector<std::string> &names,
                        long count, const std::vector<std::vector<long>> &ofMedium);
bool CasNumberExistsForMedia(long mediaId, const std::string &cas, const std::vector<std::string> &casNumbers,
                             long count, const std::vector<std::vector<long>> &ofMedium);

// Adds the settings row of a new prior to "Professional Judgment Manager": its name,
// threshold, block grid, the name of its layer design and HasOnlyDefaultValues "True".
void AddProfessionalJudgmentRecord(dao::Database &db, const std::string &priorName, double threshold,
                                   const clsGridDefinition &grid, const std::string &layerDesignName);
// Writes whether the prior holds only its default values into its row of "Professional
// Judgment Manager" (found by its name as a bound value); a missing row raises 3021.
void StoreProfessionalJudgmentDefaultFlag(dao::Database &db, const std::string &priorName, bool onlyDefaults);

} // namespace modDataManagerFunctions
