#pragma once
// The headless part of the sample data management: the check of freshly imported rows, the
// registration of new contaminants (imported ones, priors and stored results) in the
// project's per-contaminant tables, and the settings rows of the priors.
#include <functional>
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

// The first cell of freshly imported rows (in source order, column by column) that fails the
// check of its column's role: its grid row and column (from 1), the check's message and its
// place in the analyst's source ("on line 7 of the file samples.csv, column 6 (Value)").
struct BadImportedCell {
  long row = 0, column = 0;
  std::string message, place;
};
bool FindFirstBadImportedCell(dao::Database &db, const std::vector<long> &primaryDataColumns,
                              long numberOfColumns, const std::string &tableName,
                              const modDatabaseOperations::ImportedRowPlaces &places, BadImportedCell &bad);
// Where the cells of freshly imported rows came from in the analyst's source, by a row's place
// in the table's order (from 1) and a cell's 0-based field index: "on line 7 of the file
// samples.csv, column 6 (Value)", the words FindFirstBadImportedCell gives its cell.
std::function<std::string(long, long)>
ImportedCellPlaces(dao::Database &db, const std::string &tableName,
                   const modDatabaseOperations::ImportedRowPlaces &places);
// The review of freshly imported rows without the data editor: clean rows go on; the first
// failing cell is told, with its place, and stops the import. The windows of the program
// open the data editor on that cell instead.
void ReviewImportedDataWithoutEditor(dao::Database &db, const std::vector<long> &primaryDataColumns,
                                     long numberOfColumns, const std::string &tableName,
                                     const modDatabaseOperations::ImportedRowPlaces &places, bool &goOn);
// Writes the default variography rows of contaminants previousCount + 1 to previousCount + added.
void WriteDefaultVariographyForNewContaminants(dao::Database &db, long previousCount, long added);

// Registers k new contaminants (names and CAS numbers at 1..k, their media at offset+1..
// offset+k of `mediaTypes`, the offset being countInOut on entry) after the N contaminants of
// "General Indexes": a row in the index table of every set-up analysis (matched by nobody
// yet), default estimation settings and variography, no background match or soft data
// partner, a "Data Summary" row, the medium marked available, an included row in
// "Contaminants Currently Included", the pooled rows of the tables that hold them moved
// behind the new ones, and N + k as the number of contaminants. Contaminant i gets the
// number N + i; countInOut is N on return. All or nothing: a failure raises with every
// table as it was. k of 0 or less changes nothing.
void AddContaminantToIndexTables(dao::Database &db, long k, long &countInOut,
                                 const std::vector<std::string> &names,
                                 const std::vector<std::string> &casNumbers,
                                 const clsAnalysisTypes &analysisTypes, clsMediaData &mediaData,
                                 const std::vector<long> &mediaTypes);
// The dates a project keeps: the range of its samples ("Time Intervals" limits), its current
// date query and its recent date queries (entry 0 unused).
struct ProjectDates {
  std::string minimum, maximum;
  std::string start, end;
  std::vector<std::string> queries;
  // The current query is the range of an entry the analyst added and chose (not "(All)").
  bool theAnalystsRange = false;
};
// The dates after the samples changed: when the roles have a date column whose dates can be
// read, its earliest and latest date become the range and the "(All)" query
// (WithTheAllDatesQuery); the current query becomes the whole new range (wider after an
// addition, narrower after a deletion), so that it goes on holding every sample, unless it is
// the range of the analyst's own entry (`theAnalystsRange`), which stays whatever its dates.
// The dates are then written ("Time Intervals" and "Recent Date Queries"). False (nothing
// changed) without such dates. A failed write raises and writes nothing.
bool RenewTheDateRange(dao::Database &db, const std::vector<long> &columnRoles, ProjectDates &dates);
// The site boundary after the samples changed, renewed where the date range is: while it
// follows the samples (`follows`, as the project holds it), the extent of all samples of
// "Selected Data" in easting, northing and depth (a single easting or northing widened as a new
// project widens it) is written as the stored "Site Boundary", which goes on following, and
// given in `boundary`. A boundary the analyst set is never changed, and no samples leave the
// boundary as it was: false, nothing written. A failed write raises and writes nothing.
bool RenewTheFollowingSiteBoundary(dao::Database &db, const std::vector<long> &columnRoles, bool follows,
                                   clsDataSpatialExtent &boundary);
// After an import: when updateFlag is set, the date range of the samples renewed as
// RenewTheDateRange renews it (the project's recent date queries with it; the stored current
// query is the analyst's own range when `theAnalystsRange`), the stored site boundary as
// RenewTheFollowingSiteBoundary renews it (whether it follows as the project stores it), and
// `total` as the number of contaminants; updateFlag is then set.
void UpdateDateRangeAfterImport(dao::Database &db, long total, const std::vector<long> &columnRoles,
                                bool theAnalystsRange, std::string &startDate, std::string &endDate,
                                bool &updateFlag);
// Registers the new contaminants of an import (1-based lists, media parallel to the names)
// after the `previousCount` registered ones and, unless `skip`, updates the date range (as
// UpdateDateRangeAfterImport) and the count. All or nothing; a failure raises.
void UpdateContaminantTablesAfterImport(const std::vector<std::string> &names,
                                        const std::vector<std::string> &cas, const std::vector<long> &media,
                                        dao::Database &db, const clsAnalysisTypes &types, long previousCount,
                                        clsMediaData &mediaRecord, long numberOfColumns,
                                        const std::vector<long> &primaryDataColumns, bool skip,
                                        bool theAnalystsRange);
// Registers a new prior as contaminant N + 1 (N in countInOut, its medium at N + 1 of
// mediaTypes), matched by no analysis, and writes N + 1 as the number of contaminants.
void AddProfessionalJudgmentToContaminantTables(const std::string &priorName, dao::Database &db,
                                                const clsAnalysisTypes &analysisTypes, long &countInOut,
                                                clsMediaData &mediaData, const std::vector<long> &mediaTypes);
// Registers the result as contaminant n + 1 of the results gallery medium, matched with its
// own number in every set-up analysis; outValue is n + 1.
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
// matched by their key (TableIndexer): a row the edit left as it was stays as it is, a changed
// row keeps its key, a row whose key the working table no longer holds goes, and a row of a key
// the replaced rows do not have is new and takes the permanent table's next key. The columns are
// matched by name. Every row is replaced or, when a write fails, none: the failure raises.
void ReplaceTableRowsByChemicalID(dao::Database &db, const std::string &permanentTable,
                                  const std::string &temporaryTable, const std::vector<long> &contaminants);
// Whether ReplaceTableRowsByChemicalID would put back the rows `permanentTable` holds: the
// rows it would replace and the rows of `temporaryTable` agree, field by field and in their
// order, the key and the duplicate group (both numbered anew by the move) aside.
bool EditLeavesTheRowsAsTheyAre(dao::Database &db, const std::string &permanentTable,
                                const std::string &temporaryTable, const std::vector<long> &contaminants);
// The number of rows of `table` whose ChemicalId is `chemicalId`.
long CountRowsOfContaminant(dao::Database &db, const std::string &table, long chemicalId);
// Gives every row of `table` whose ChemicalId is 0 the number `chemicalId`.
void AssignChemicalIdToNewRows(dao::Database &db, const std::string &table, long chemicalId);

// Whether one of the contaminants at positions 1 to `count` of the medium bears exactly this
// name; `ofMedium` holds the contaminant numbers by position and medium.
bool NameExistsForMedia(long mediaId, const std::string &name, const std::vector<std::string> &names,
                        long count, const std::vector<std::vector<long>> &ofMedium);
// Whether a contaminant of the medium bears the name by the imports' rule
// (modDatabaseOperations::AgreementOfContaminants): the blanks around names do not count, nor
// letter case when the CAS numbers agree.
bool ContaminantNameExistsForMedia(long mediaId, const std::string &name, const std::string &cas,
                                   const std::vector<std::string> &names,
                                   const std::vector<std::string> &casNumbers, long count,
                                   const std::vector<std::vector<long>> &ofMedium);
// Whether a contaminant of the medium bears the CAS number, the blanks around both left out.
bool CasNumberExistsForMedia(long mediaId, const std::string &cas, const std::vector<std::string> &casNumbers,
                             long count, const std::vector<std::vector<long>> &ofMedium);

// --- The settings rows of the priors in "Professional Judgment Manager" ---
// Each prior's row is found by its name exactly as it is written (case counts); a missing
// row raises the no-current-record error (3021) and changes nothing.

// Adds the settings row of a new prior: its name, threshold, block grid, the name of its
// layer design and HasOnlyDefaultValues "True".
void AddProfessionalJudgmentRecord(dao::Database &db, const std::string &priorName, double threshold,
                                   const clsGridDefinition &grid, const std::string &layerDesignName);
void StoreProfessionalJudgmentThreshold(dao::Database &db, const std::string &priorName, double threshold);
void StoreProfessionalJudgmentDefaultFlag(dao::Database &db, const std::string &priorName,
                                          bool hasOnlyDefaultValues);
// The four grid limits (the extent's vertical limits are left), the block resolutions, the
// layer design, the threshold and the default-values flag of the prior.
void RetrieveProfessionalJudgmentSettings(dao::Database &db, const std::string &priorName,
                                          clsDataSpatialExtent &extent, long &eastingBlockResolution,
                                          long &northingBlockResolution, std::string &layerDesignName,
                                          double &threshold, bool &hasOnlyDefaultValues);
void RetrieveProfessionalJudgmentLayerDesign(dao::Database &db, const std::string &priorName,
                                             std::string &layerDesignName);

} // namespace modDataManagerFunctions
