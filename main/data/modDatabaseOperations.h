#pragma once
// The sample-data routines of modDatabaseOperations: the sample tables and the sample
// query, retrieval of one contaminant's samples, import files (opening, scanning,
// checking), conversion into Original Data, building Selected Data, contaminant
// registration, the Data Summary table, the first import, the append with its column
// and contaminant matching, and the values of all contaminants at a point.
//
// Lists that the program numbers from 1 are std::vector whose element 0 is unused.
// Routines report success through an ok flag; a failure has already been shown in a
// message box when the flag comes back false.
#include "main/data/CreationProgress.h"
#include "main/data/ImportedRowPlaces.h"
#include "main/data/RecordIdTable.h"
#include "main/data/SampleBounds.h"
#include "main/project/SampleLimits.h"
#include "platform/dao/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kova {
class Feedback;
}
class clsAnalysisTypes;
class clsDataSpatialExtent;
class clsDuplicatesData;
class clsMediaData;
class clsQueryParameters;
class colLayerDesigns;

namespace dao {
class Database;
class Recordset;
class TableDef;
} // namespace dao

class clsAlphaBetaData;

namespace kova {
class Feedback;
}

namespace modDatabaseOperations {

// The query of the duplicate search after an import: every date and every easting and
// northing, the depths between the two bounds.
clsQueryParameters DuplicateSearchQuery(double depthMinimum, double depthMaximum);

// Column roles: positions in the primary data column array.
enum ColumnRole : int {
  kRoleName = 0,
  kRoleCAS = 1,
  kRoleEasting = 2,
  kRoleNorthing = 3,
  kRoleDepth = 4,
  kRoleValue = 5,
  kRoleDetect = 6,
  kRoleMedia = 7,
  kRoleTime = 8,
};

// Import file types.
constexpr long kImportDatabaseTable = 1;
constexpr long kImportDelimitedText = 3;
constexpr long kMaximumImportColumns = 250;

// ---- Import files: opening, scanning, checking ----

void DetermineImportFileType(const std::string &path, long &fileType, bool &ok);
// Reads the number and names (1-based) of an import's columns; more than 250 columns
// is refused with a message. Errors opening or reading the source reach the caller.
void ReadImportColumnNames(const std::string &path, long fileType, const std::string &tableName,
                           long &numberOfColumns, std::vector<std::string> &columnNames, bool &ok);
// Trims every name and checks the names in column order; the first failure is shown.
void CheckImportHeaderNames(std::vector<std::string> &columnNames, bool &ok);
void ScanTextDataFile(const std::string &path, long numberOfColumns, long &numberOfRows,
                      kova::Feedback &feedback, bool &ok);
void ScanDataTable(const std::string &path, const std::string &tableName, long &numberOfColumns,
                   long &numberOfRows, kova::Feedback &feedback, bool &ok);
// The largest magnitudes the import takes: kLargestCoordinate and kLargestSampleValue
// (main/project/SampleLimits.h), which a project's samples are held to at its open too.
// Checks one cell by the role of its (1-based) column. Codes: 0 fine, 1 Name, 2 Easting,
// 3 Northing, 4 Depth, 5 Value, 6 Detect, 7 Media, 8 Time. Coordinates and values must be
// numbers within the largest magnitudes above.
void CheckDataEntryCell(const std::string &cellText, long column, const std::vector<long> &primaryDataColumns,
                        bool quiet, std::string &message, long &resultCode, bool &ok);

// ---- Contaminant name matching of appended data ----

// How a contaminant of new data (its name and CAS number) agrees with a registered one of
// its medium, from none to the closest: the one rule by which every import, and a contaminant
// added by hand, finds its namesake. Names equal but for the blanks around them are one
// contaminant, and so are names equal but for letter case (as the project's tables compare
// names) whose CAS numbers agree, both without one included; CAS numbers are compared without
// the blanks around them.
enum class ContaminantAgreement { None, NameButForCase, NameWithoutBlanks, NameAsStored, NameAndCASAsStored };
ContaminantAgreement AgreementOfContaminants(const std::string &registeredName,
                                             const std::string &registeredCAS, const std::string &newName,
                                             const std::string &newCAS);

// For every new contaminant (1..N) the existing contaminant of the same medium that agrees
// best (the first of the closest): class 2 "Matched" (CAS numbers equal or one empty, or names
// equal but for case with the same CAS number), 1 "Partial Match" (the same name, both CAS
// numbers given and different) or 0 with index 0 when none agrees.
void SmartMatchContaminantNames(const std::vector<std::string> &existingNames,
                                const std::vector<std::string> &existingCAS,
                                const std::vector<long> &existingMedia,
                                const std::vector<std::string> &newNames,
                                const std::vector<std::string> &newCAS, const std::vector<long> &newMedia,
                                std::vector<long> &indexes, std::vector<long> &classes);
// Shows one matching window per medium held by both the project and the new data, in
// medium order; result(i) is the existing number new contaminant i was registered to,
// 0 for a new contaminant. A cancel clears goOn and stops at once.
void MatchNewContaminantsToExisting(const std::vector<std::string> &existingNames,
                                    const std::vector<std::string> &existingCAS,
                                    const std::vector<long> &existingMedia, const clsMediaData &projectMedia,
                                    const std::vector<std::string> &newNames,
                                    const std::vector<std::string> &newCAS, const std::vector<long> &newMedia,
                                    const clsMediaData &newMediaRecord, std::vector<long> &result,
                                    bool &goOn);

// ---- Column matching of appended data ----

// pairing(i) = the first incoming column whose name equals project column i without
// regard to case, 0 for none; left unsized when either list is empty.
void ProposeColumnMatches(const std::vector<std::string> &projectNames,
                          const std::vector<std::string> &incomingNames, std::vector<long> &pairing);
// Results: 0 go on, 1 back to column matching, 2 stop the append.
void CheckColumnRoleMatches(const std::vector<long> &projectRoles,
                            const std::vector<std::string> &projectNames,
                            const std::vector<long> &incomingRoles, long &detectChoice, long &result);
void CheckUnmatchedColumnNames(const std::vector<std::string> &projectNames,
                               const std::vector<std::string> &incomingNames,
                               const std::vector<long> &pairing, long &result);

// ---- Sample data tables and the sample query ----

// The FROM/WHERE part of a sample query. Outside values (dates, the medium code, the
// box bounds) stand as `?` marks in Text and travel as Params, in order.
struct SampleQueryClause {
  std::string Text;
  std::vector<dao::Value> Params;
};

// A field name as an identifier of Jet SQL: "[name]". A name holding "]" cannot be
// written that way and raises error 3125.
std::string BracketName(const std::string &name);

// Creates a table of the Selected Data schema; returns the names of the media and depth
// control fields it added (empty when not added).
void CreateSampleDataTable(dao::Database &db, long numberOfColumns,
                           const std::vector<long> &primaryDataColumns,
                           const std::vector<std::string> &fieldNames, const std::string &tableName,
                           std::string &mediaControlField, std::string &depthControlField);
void AppendUniqueTextField(const std::vector<std::string> &fieldNames, dao::TableDef &tableDef,
                           std::string &baseName);
void AppendUniqueNumberField(const std::vector<std::string> &fieldNames, dao::TableDef &tableDef,
                             std::string &baseName);
// The base name followed by the smallest number from 1 that no entry of the list bears.
std::string UniqueControlFieldName(const std::vector<std::string> &fieldNames, const std::string &baseName);

// The samples of a contaminant (1..n), or of the current medium's included contaminants for
// a pooled entry (above n), before the data query narrows them.
SampleQueryClause SampleSetClause(const clsMediaData &media, long numberOfContaminants,
                                  long contaminantNumber, const std::vector<long> &primaryDataColumns,
                                  const std::vector<std::string> &fieldNames);
// The data query's conditions on a sample ("AND (...)" for its dates and its box).
SampleQueryClause SampleQueryConditions(const clsQueryParameters &query,
                                        const std::vector<long> &primaryDataColumns,
                                        const std::vector<std::string> &fieldNames);
// The sample set narrowed by the data query: its dates and its box.
SampleQueryClause BuildSampleQueryClause(const clsMediaData &media, long numberOfContaminants,
                                         long contaminantNumber, const clsQueryParameters &query,
                                         const std::vector<long> &primaryDataColumns,
                                         const std::vector<std::string> &fieldNames);
std::shared_ptr<dao::Recordset> OpenSampleRecordset(dao::Database &db, const clsMediaData &media,
                                                    long numberOfContaminants, long contaminantNumber,
                                                    const clsQueryParameters &query,
                                                    const std::vector<long> &primaryDataColumns,
                                                    const std::vector<std::string> &fieldNames);
std::shared_ptr<dao::Recordset> OpenSampleRecordByIndex(dao::Database &db, const clsMediaData &media,
                                                        long numberOfContaminants, long contaminantNumber,
                                                        long recordId, const clsQueryParameters &query,
                                                        const std::vector<long> &primaryDataColumns,
                                                        const std::vector<std::string> &fieldNames);

// The field name of a role, "" when the role has no column.
std::string RoleFieldName(const std::vector<long> &primaryDataColumns,
                          const std::vector<std::string> &fieldNames, int role);

// ---- Retrieving one contaminant's samples ----

// Seven parallel 1-based arrays: one element per sample (a duplicate group reduced to
// one element) for a single contaminant, one per distinct location for a pooled entry.
struct SampleArrays {
  std::vector<long> RecordIds{0};
  std::vector<double> Eastings{0}, Northings{0}, Depths{0}, Values{0};
  std::vector<bool> Detects{false};
  std::vector<std::string> Labels{""};
};

void RetrieveContaminantData(dao::Database &db, const clsMediaData &media, clsDuplicatesData &duplicates,
                             long numberOfContaminants, long contaminantNumber,
                             const clsQueryParameters &query, SampleArrays &samples, long &count,
                             const std::vector<long> &primaryDataColumns,
                             const std::vector<std::string> &fieldNames, kova::Feedback &feedback,
                             bool &canceled);
// Only the labels of the contaminant's samples; a query that leaves none says nothing here.
void RetrieveLabeledContaminantData(dao::Database &db, const clsMediaData &media,
                                    clsDuplicatesData &duplicates, long numberOfContaminants,
                                    long contaminantNumber, const clsQueryParameters &query,
                                    std::vector<std::string> &labels,
                                    const std::vector<long> &primaryDataColumns,
                                    const std::vector<std::string> &fieldNames, kova::Feedback &feedback,
                                    bool &canceled);
// Where one contaminant's samples are read from: the project's media and duplicate groups,
// its number of contaminants, the data query and the columns of Selected Data.
struct SampleSource {
  const clsMediaData &media;
  clsDuplicatesData &duplicates;
  long numberOfContaminants;
  const clsQueryParameters &query;
  const std::vector<std::string> &fieldNames;
  const std::vector<long> &primaryDataColumns;
};
// Places given as three parallel 1-based coordinate lists.
struct LocationCoordinates {
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &depths;
};

void RetrieveContaminantDataWithExtent(dao::Database &db, const SampleSource &source, long contaminantNumber,
                                       SampleArrays &samples, long &count, bool threeD, bool &spreadIn3D,
                                       kova::Feedback &feedback, bool &canceled);
void RetrieveContaminantDataAtLocations(dao::Database &db, const SampleSource &source, long contaminantNumber,
                                        long &count, SampleArrays &samples, std::vector<bool> &atLocation,
                                        bool threeD, bool &spreadIn3D, const LocationCoordinates &locations,
                                        kova::Feedback &feedback, bool &canceled);

// ---- Analyte data, extents and date ranges ----

void ComputeDataExtent(const std::vector<double> &eastings, const std::vector<double> &northings,
                       const std::vector<double> &depths, bool threeD, bool &spreadIn3D,
                       clsDataSpatialExtent &extent);
// Earliest and latest date (as "yyyy-mm-dd") of the Time column at the 1-based position.
void FindDateRange(dao::Database &db, long timeColumn, std::string &earliest, std::string &latest);
void ScanSelectedDataExtent(dao::Database &db, const std::vector<long> &primaryDataColumns,
                            clsDataSpatialExtent &extent);
// The frame of samples that do not spread in both directions (the samples' extent a new
// project takes as its site boundary): a single position is widened by 0.01 on each side
// both ways; samples along one northing (or one easting) are widened across it by half their
// spread along it on each side, so that their frame is square as a single sample's is.
void WidenAFlatExtent(double &eastingMinimum, double &eastingMaximum, double &northingMinimum,
                      double &northingMaximum);
// The same for the easting and northing range of an extent.
void WidenAFlatExtent(clsDataSpatialExtent &extent);

// The data of the chosen analyte: a contaminant's (or pooled entry's) samples with
// their extent, or, for Geobayesian Data, the prior's settings and no samples (the count
// and the arrays then hold none). `count` comes in as the current number of samples. The
// status label may be absent.
struct AnalyteFlags {
  std::vector<bool> Include{false}, SecondInclude{false}, Third{false};
};
// The analyte asked for: its number among the contaminant names (a pooled entry or a
// prior above the project's contaminants) and whether the framework is three-dimensional.
struct AnalyteRequest {
  long contaminantNumber;
  const std::vector<std::string> &contaminantNames;
  bool threeD;
};
// The settings of a Geobayesian prior as the analyte retrieval reads them.
struct PriorSettings {
  bool hasOnlyDefaultValues = false;
  double threshold = 0;
  double eastingBlockSize = 0;
  double northingBlockSize = 0;
  std::string layerDesignName;
};
void RetrieveAnalyteData(dao::Database &db, const SampleSource &source, const AnalyteRequest &request,
                         bool &spreadIn3D, SampleArrays &samples, AnalyteFlags &flags, long &count,
                         long &nonDetectCount, clsDataSpatialExtent &extent, clsAlphaBetaData &alphaBeta,
                         PriorSettings &prior, kova::Feedback &feedback);
void RetrievePriorProbabilityData(dao::Database &db, const std::string &priorName, double &threshold,
                                  bool &hasOnlyDefaultValues, double &eastingBlockSize,
                                  double &northingBlockSize);

// ---- Converting an import file into Original Data ----

void CreateImportTable(dao::Database &db, const std::string &tableName,
                       const std::vector<std::string> &columnNames);
// Reads the source (a table of a database file, or a comma-delimited file when `tableName`
// is empty) once and stores every row as text in the new table `targetTable`, or keeps the
// project as it was and says why and where. `roles` is the primary data column array of the
// source (entries missing or -1: no such column): the cells of its Name, CAS and Media columns
// are stored without the blanks around them, and the analyst is told when any were cut; the
// names must be readable text. `places`, when given, receives where in the source each
// stored row starts.
void ConvertImportFile(dao::Database &db, const std::string &path, const std::string &tableName,
                       long numberOfColumns, const std::vector<std::string> &columnNames, bool &ok,
                       const std::string &targetTable, kova::Feedback &feedback,
                       const std::vector<long> &roles = {}, ImportedRowPlaces *places = nullptr);
// Gathers the keys of each contaminant's records in Original Data into `recordIds`, in
// key order, and their numbers into recordCounts (1..N). `largestCount` is the largest
// number of records of one contaminant, by the scan's counts or by those collected.
void CollectDataIntoOriginalData(dao::Database &db, long numberOfContaminants,
                                 const std::vector<std::string> &contaminantNames,
                                 const std::vector<long> &primaryDataColumns, std::vector<long> &recordCounts,
                                 const std::vector<long> &contaminantMedia, const clsMediaData &media,
                                 kova::Feedback &feedback, long &largestCount, RecordIdTable &recordIds,
                                 bool &ok);

// ---- Contaminant registration and analysis index tables ----

void ScanInContaminants(dao::Database &db, clsMediaData &media, std::vector<long> &contaminantMedia,
                        const std::vector<long> &primaryDataColumns, long &count,
                        std::vector<std::string> &names, std::vector<long> &recordCounts,
                        std::vector<std::string> &casNumbers, std::vector<bool> &logNormal,
                        kova::Feedback &feedback, bool &ok);
void AppendPooledMediaNames(std::vector<std::string> &names, long count, const clsMediaData &media);
void CreateAnalysisIndexesTable(dao::Database &db, const std::string &tableName,
                                const std::vector<std::string> &names,
                                const std::vector<std::string> &casNumbers,
                                const std::vector<bool> &officiallyAssigned, const std::vector<long> &indexes,
                                long count);

// ---- Building Selected Data ----

void BuildSelectedDataTable(dao::Database &db, long numberOfContaminants,
                            const std::vector<long> &recordCounts, RecordIdTable &recordIds,
                            long &numberOfColumns, std::vector<std::string> &columnNames,
                            std::vector<long> &primaryDataColumns, SampleBounds &bounds, bool &threeD,
                            long firstChemicalId, kova::Feedback &feedback, bool &ok);

// ---- Data Summary and available media ----

void CreateDataSummaryTable(dao::Database &db, long numberOfContaminants,
                            const std::vector<std::string> &names, const std::vector<std::string> &casNumbers,
                            kova::Feedback &feedback, bool &ok);
void CompleteDataSummaryMediaTypes(dao::Database &db, long numberOfContaminants, clsMediaData &media,
                                   const std::vector<long> &mediaTypes, kova::Feedback &feedback, bool &ok);
void MarkAvailableMedia(const std::vector<long> &mediaTypes, clsMediaData &media);

// The value a text cell takes in a field of the given type: a number for Double fields,
// a date for Date fields, the text otherwise; Null when it does not convert.
dao::Value TypedSampleValue(const dao::Value &text, int fieldType);
dao::Value TypedSampleText(std::string_view text, int fieldType);

// ---- First import and append ----

// Brings the first data into a project without data; ok false when the analyst
// cancelled a window or the file could not be scanned or converted.
void ImportFirstDataIntoProject(dao::Database &db, long &registeredContaminants,
                                clsAnalysisTypes &analysisTypes, clsMediaData &media,
                                colLayerDesigns &layerDesigns, kova::Feedback &feedback, bool &ok);
// Appends one more import file to a project that holds data. The project's samples in
// Selected Data change only when the whole merge succeeded. The date range is renewed as
// modDataManagerFunctions::UpdateDateRangeAfterImport renews it, the current date query being the
// analyst's own range when `theAnalystsRange`.
// The project's registered contaminants: names, CAS numbers, media and which are included.
struct ProjectContaminants {
  std::vector<std::string> &names;
  std::vector<std::string> &casNumbers;
  std::vector<long> &media;
  std::vector<bool> &includedFlags;
};
void AppendDataToProjectFile(dao::Database &db, long &numberOfColumns, std::vector<std::string> &projectNames,
                             std::vector<long> &projectRoles, const ProjectContaminants &contaminants,
                             clsMediaData &media, clsAnalysisTypes &analysisTypes,
                             colLayerDesigns &layerDesigns, bool theAnalystsRange, kova::Feedback &feedback,
                             bool &ok);
// Project rows, then the incoming contaminants' rows, into Temporary Selected Data.
void BuildTemporarySelectedData(dao::Database &db, const std::vector<std::string> &projectNames,
                                const std::vector<std::string> &incomingNames,
                                const std::vector<long> &destinations, const std::vector<long> &projectRoles,
                                const std::vector<long> &pairingNumbers,
                                const std::vector<bool> &includedFlags, const std::vector<long> &rowCounts,
                                const RecordIdTable &rowLists, long registeredCount, long &contaminantsAfter,
                                std::vector<std::string> &mergedNames);

// ---- Values of all contaminants at a point ----

// The grid of an information window as the routine uses it: rows added in order (the
// first is row 0), cells written by row and column (from 1), a cell's text colour set.
class PointInformationGrid {
public:
  virtual ~PointInformationGrid() = default;
  virtual long AddRow() = 0;
  virtual void SetCell(long row, long column, const std::string &text) = 0;
  virtual void SetCellColor(long row, long column, unsigned red, unsigned green, unsigned blue) = 0;
  // What a file made from the grid holds in a cell that shows a duplicate group's mark.
  virtual void SetFileText(long row, long column, const std::string &text) = 0;
};

// One row per included contaminant of the medium with a sample at a selected point;
// a duplicate group is reduced and its row marked in blue. False after a cancel.
// The contaminants of the current medium: how many, the table of each medium's contaminant
// numbers (1-based), which are included and their names.
struct MediumContaminants {
  long count;
  const std::vector<bool> &includedFlags;
  const std::vector<std::vector<long>> &table;
  const std::vector<std::string> &names;
};
// Points of a picture (1-based) and which of them are selected.
struct SelectedPoints {
  long numberOfPoints;
  const std::vector<bool> &selected;
  LocationCoordinates coordinates;
};
[[nodiscard]] bool RetrieveValuesOfAllContaminants(dao::Database &db, bool matchDepth, bool threeD,
                                                   const SampleSource &source,
                                                   const MediumContaminants &contaminants,
                                                   const SelectedPoints &points,
                                                   std::vector<long> &rowContaminants,
                                                   PointInformationGrid &grid, kova::Feedback &feedback);

// ---- Creation of a new project file ----
// Builds a new project file at `projectPath` (an existing file there is replaced only when
// the new one is complete) and opens it. An empty `dataFilePath` makes a site without data.
// Per-contaminant results go to the program-wide state. `projectPath` is emptied when
// no project was made; `backToColumns` is set when reading the data source failed. A new
// project whose file could not be written is opened from its working database, unsaved, and
// the analyst is told where it could not be written. True only when the file was written.
// What a new project's data comes from: the import table (of a database file), the kind of
// source, the data file (empty for a site without data), and its columns with their roles.
struct NewProjectDataSource {
  std::string importTableName;
  long sourceKind = 0;
  std::string dataFilePath;
  long numberOfColumns = 0;
  std::vector<std::string> columnNames;
  std::vector<long> columnRoles;
};
// The environment settings a new project starts with.
struct NewProjectEnvironment {
  double radiusMultiplier = 1;
  double targetRisk = 0;
  double targetIndex = 0;
};
bool CreateProjectFile(std::string &projectPath, const NewProjectDataSource &source,
                       const std::string &versionText, clsMediaData &media,
                       const NewProjectEnvironment &environment, const clsAnalysisTypes &analysisTypes,
                       CreationProgress &progress, bool &backToColumns);

} // namespace modDatabaseOperations
