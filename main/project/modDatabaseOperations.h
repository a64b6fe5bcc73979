#pragma once
// The project file's settings-table routines of modDatabaseOperations: version and file
// type, duplicate options, environment and miscellaneous settings, GIS overlays, available
// media, non-detect option, global and site boundaries, included contaminants, analysis
// types, data summary, HTML report list, results gallery, recent date queries, number
// formats and legend keys, time intervals, soft data support and primary columns, and the
// creation of a new project file.
//
// Every routine works on the open working copy of a project. Lists that the program
// numbers from 1 are std::vector whose element 0 is unused. Routines whose failures pass to
// their caller raise vbrt::RtError.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class clsAnalysisTypes;
class clsDataSpatialExtent;
class clsDuplicatesData;
class clsGISDraw;
class clsMediaData;
class clsPictureProperties;
class clsRiskParameters;
class colGeospatialParameters;
class QLabel;
class QProgressBar;

namespace dao {
class Database;
}

class colHTMLReports;
class colResults;

namespace modDatabaseOperations {

// ---- Version and file type ----
void CreateVersionTable(dao::Database &db, const std::string &versionText);
// Appends the text as a new last row unless the last row already holds it.
void UpdateVersionTable(dao::Database &db, const std::string &versionText);
void AppendVersionRow(dao::Database &db, const std::string &versionText);
void ParseVersionString(const std::string &versionText, long &major, long &minor, long &revision);
void CreateFileTypeTable(dao::Database &db, long projectKind, bool hasSampleData);
void ReadFileType(dao::Database &db, long &projectKind, bool &hasSampleData);
void WriteFileType(dao::Database &db, long projectKind, bool hasSampleData);

// ---- Duplicate options ----
void CreateDuplicateOptionsTable(dao::Database &db, long reductionOption, long valueOption, bool &ok);
void WriteDuplicateOptions(dao::Database &db, const clsDuplicatesData &duplicates, bool &ok);
void ReadDuplicateOptions(dao::Database &db, clsDuplicatesData &duplicates, bool &ok);

// ---- Environment settings ----
void CreateEnvironmentSettingsTable(dao::Database &db, double radiusMultiplier, bool showOnlyRegistered,
                                    double targetRisk, double targetIndex);
void WriteEnvironmentSettings(dao::Database &db, double radiusMultiplier, bool showOnlyRegistered,
                              double targetRisk, double targetIndex);
void ReadEnvironmentSettings(dao::Database &db, clsPictureProperties &picture, bool &showOnlyRegistered,
                             clsRiskParameters &risk);
// The analysis type in force and the human-health risk scenario (analyte type, carcinogen type,
// land use, pathway, age and the component pathways of a total), kept in rows 5 to 11 of the
// table, which must be there. A table without those rows gains them only for an analysis other
// than General or a scenario chosen (its land use not 0): a project that never left them opens
// as a file of an older release does. Raises and leaves the rows as they were when one cannot
// be written.
void WriteAnalysisTypeAndRiskScenario(dao::Database &db, long analysisType, const clsRiskParameters &risk);
// Reads them back; a table or row that is missing, or a value that is no code of its choice,
// leaves the value given. The analysis type read is any number from 1: whether the project can
// open on it is the caller's to decide.
void ReadAnalysisTypeAndRiskScenario(dao::Database &db, long &analysisType, clsRiskParameters &risk);

// ---- Miscellaneous settings ----
void CreateMiscellaneousTable(dao::Database &db);
void WriteMiscellaneousSettings(dao::Database &db, double plotRadius, long numberOfContaminants,
                                long paperStyle, long numberOfNewSamples, bool simulatedSampling,
                                bool initialSampleDesign, bool useOnlySelectedData, bool calculateOverburden,
                                bool samePercentileForAll, long decisionFrameworkScale);
void ReadMiscellaneousSettings(dao::Database &db, double &plotRadius, long &numberOfContaminants,
                               long &paperStyle, long &numberOfNewSamples, bool &simulatedSampling,
                               bool &initialSampleDesign, bool &useOnlySelectedData,
                               bool &calculateOverburden, colGeospatialParameters &geospatial,
                               long &decisionFrameworkScale);
void WriteNumberOfContaminants(dao::Database &db, long numberOfContaminants);

// ---- GIS overlays ----
// The overlay list holds entries 1..n (entry 0 unused).
using GISLayerList = std::vector<std::shared_ptr<clsGISDraw>>;
void CreateGISTable(dao::Database &db, bool &ok);
void WriteGISTable(dao::Database &db, long numberOfLayers, bool showingGIS, const GISLayerList &layers);
// The GIS extent is minimum easting, maximum easting, minimum northing, maximum northing.
// Overlays whose file cannot be read are skipped; their paths are returned in
// `unreadable` so the caller can tell the analyst (they are dropped at the next save).
void ReadGISTable(dao::Database &db, long &numberOfLayers, clsPictureProperties &picture, long &loadedLayers,
                  GISLayerList &layers, bool &ok, std::vector<double> &gisExtent,
                  std::vector<std::string> *unreadable = nullptr);

// ---- Available media, non-detect option, global boundaries ----
void WriteAvailableMedia(dao::Database &db, const clsMediaData &media);
void ReadAvailableMedia(dao::Database &db, clsMediaData &media);
void CreateNonDetectOptionTable(dao::Database &db);
void WriteNonDetectOption(dao::Database &db, long option);
void CreateGlobalBoundariesTable(dao::Database &db);

// ---- Site boundary ----
// Rows 1..6 hold the six limits. A boundary that follows the samples (the analyst has set
// none) has a seventh row, "Follows The Samples", holding 1; a boundary the analyst set
// needs no row of its own, so a file without it holds the analyst's boundary (as files
// written before the row existed are read).
void WriteSiteBoundary(dao::Database &db, const clsDataSpatialExtent &extent, bool followsTheSamples = false);
void ReadSiteBoundary(dao::Database &db, clsDataSpatialExtent &extent);
// Whether the stored boundary follows the samples: its seventh row holds 1.
bool SiteBoundaryFollowsTheSamples(dao::Database &db);

// ---- Included contaminants (flags 1..upper bound) ----
void CreateContaminantsCurrentlyIncludedTable(dao::Database &db, const std::vector<bool> &includedFlags);

// ---- Analysis types ----
// Writes "AnalysisTypeTable" anew, all of it or nothing; raises what the write raised.
void WriteAnalysisTypeTable(dao::Database &db, const clsAnalysisTypes &types);
void SaveAnalysisTypeTable(dao::Database &db, const clsAnalysisTypes &types, bool &ok);
void ReadAnalysisTypeTable(dao::Database &db, clsAnalysisTypes &types, bool &ok);

// ---- Data summary (rows 1..n) ----
void WriteDataSummary(dao::Database &db, long numberOfContaminants, const std::vector<bool> &logTransformed,
                      const std::vector<bool> &included, const colGeospatialParameters &geospatial,
                      const std::vector<std::string> &names, const std::vector<std::string> &casNumbers);
// The interpolation method of one contaminant's row; raises when the row is missing.
void WriteInterpolationMethod(dao::Database &db, long contaminant, long method);
void ReadDataSummary(dao::Database &db, long numberOfContaminants, std::vector<std::string> &names,
                     std::vector<std::string> &casNumbers, std::vector<bool> &included,
                     std::vector<bool> &logTransformed, colGeospatialParameters &geospatial,
                     std::vector<long> &media);

// ---- HTML report list ----
void CreateHTMLReportsTable(dao::Database &db);
// Report folders are stored relative to the project's folder where they lie inside it and
// read back against it; a row whose folder or name may not be used is told and left out
// (see ReportListPaths.h).
void SaveHTMLReportsList(dao::Database &db, const colHTMLReports &reports,
                         const std::filesystem::path &projectFolder);
// The table made anew with the reports of the collection, in one transaction: the list as it
// stands replaces the stored one, never adds to it.
void ReplaceHTMLReportsList(dao::Database &db, const colHTMLReports &reports,
                            const std::filesystem::path &projectFolder);
void ReadHTMLReportsList(dao::Database &db, colHTMLReports &reports,
                         const std::filesystem::path &projectFolder);

// ---- Results gallery ----
void SaveResultGalleryTable(dao::Database &db, const colResults &results);
void ReadResultGalleryTable(dao::Database &db, std::shared_ptr<colResults> &results);

// ---- Recent date queries, number formats, legend keys ----
// An empty list stands for a list that was never dimensioned.
void SaveRecentDateQueries(dao::Database &db, const std::vector<std::string> &queries);
void ReadRecentDateQueries(dao::Database &db, std::vector<std::string> &queries);
// The recent date query of every sample: "first to last (All)".
std::string AllDatesQuery(const std::string &first, const std::string &last);
// Whether a recent date query is that one (its dates follow the samples), not a range the
// analyst added.
bool IsTheAllDatesQuery(const std::string &query);
// The list (entry 0 unused) with its first query the one of every sample from `first` to `last`:
// the program's "(All)" query is replaced, or put first when the list has none; the ranges the
// analyst added stay as they are.
std::vector<std::string> WithTheAllDatesQuery(std::vector<std::string> queries, const std::string &first,
                                              const std::string &last);
void ReadNumberFormatTable(dao::Database &db, std::vector<std::string> &formats);
void ReadLegendKeys(dao::Database &db, std::vector<std::string> &legendKeys);

// ---- Time intervals ----
// Both write all of their rows or, raising, none.
// A query by date whose range is the data's whole range is kept with the line it runs over
// (byDateOverTheAnalystsRange: a range the analyst added, or the "(All)" range); its dates
// alone would tell a query over all dates.
void CreateTimeIntervalsTable(dao::Database &db, const std::string &minimumStart,
                              const std::string &maximumEnd, const std::string &currentStart,
                              const std::string &currentEnd,
                              std::optional<bool> byDateOverTheAnalystsRange = std::nullopt);
void WriteTimeIntervalLimits(dao::Database &db, const std::string &minimumStart,
                             const std::string &maximumEnd);
void ReadTimeIntervals(dao::Database &db, std::string &minimumStart, std::string &maximumEnd,
                       std::string &currentStart, std::string &currentEnd, bool &ok);
// The query by date the file keeps (true: over a range the analyst added, false: over the
// "(All)" range); none in a file without it, whose query runs by date when its range is found
// among the analyst's.
std::optional<bool> ReadTheQueryByDate(dao::Database &db);
// Two date texts of the same day.
bool SameDay(const std::string &a, const std::string &b);

// ---- Soft data support and primary columns ----
void CreateSoftDataSupportTable(dao::Database &db, long numberOfContaminants, const std::vector<long> &values,
                                bool &ok);
void ReadSoftDataSupport(dao::Database &db, long numberOfContaminants, std::vector<long> &values, bool &ok);
// Columns are indexed 0..upper bound.
void SavePrimaryColumns(dao::Database &db, const std::vector<long> &columns);
void ReadPrimaryColumns(dao::Database &db, std::vector<long> &columns, long &count);

} // namespace modDatabaseOperations
