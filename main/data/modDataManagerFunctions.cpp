#include "main/data/modDataManagerFunctions.h"
#include "main/data/SampleText.h"

#include "main/core/DatabaseTransaction.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographySet.h"
#include "main/data/ImportedRowPlaces.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/BackgroundMatchesTable.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/VariographyTable.h"
#include "main/project/modDatabaseOperations.h"

#include "main/data/DataWindowSeams.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>

namespace modDataManagerFunctions {

namespace {

// "on line 7 of the file samples.csv, column 6 (Value)": the place of the imported row with the
// key `key` and the cell of its field `fieldIndex` (from 0), named `fieldName`.
std::string CellPlace(const modDatabaseOperations::ImportedRowPlaces &places, long key, long fieldIndex,
                      const std::string &fieldName) {
  return places.Of(key) + ", column " + std::to_string(fieldIndex + 1) + " (" +
         modDatabaseOperations::Excerpt(fieldName) + ")";
}

} // namespace

bool FindFirstBadImportedCell(dao::Database &db, const std::vector<long> &primaryDataColumns,
                              long numberOfColumns, const std::string &tableName,
                              const modDatabaseOperations::ImportedRowPlaces &places, BadImportedCell &bad) {
  db.TableDefs().Refresh();
  const dao::TableDef &def = db.TableDefs(tableName);
  const int keyColumn = def.Fields().IndexOf("TableIndexer");
  dao::QueryReader rows(db, "SELECT * FROM " + modDatabaseOperations::BracketName(tableName) +
                                " ORDER BY [TableIndexer]");
  long position = 0;
  while (rows.Next()) {
    ++position;
    for (long c = 1; c <= numberOfColumns; ++c) {
      std::string_view text;
      if (!rows.GetText(static_cast<int>(c - 1), text))
        text = {};
      std::string message;
      long code = 0;
      bool ok = true;
      modDatabaseOperations::CheckDataEntryCell(std::string(text), c, primaryDataColumns, true, message, code,
                                                ok);
      if (ok)
        continue;
      // Where the cell is in the analyst's source: the imported rows are numbered in source
      // order, and the places say where each of them starts.
      const dao::Value key = keyColumn < 0 ? dao::Value() : rows.Get(keyColumn);
      bad.row = position;
      bad.column = c;
      bad.message = message;
      bad.place = CellPlace(places, key.IsNull() ? 0 : static_cast<long>(key.AsLong()), c - 1,
                            def.Fields()[static_cast<int>(c - 1)].Name());
      return true;
    }
  }
  return false;
}

std::function<std::string(long, long)> ImportedCellPlaces(dao::Database &db, const std::string &tableName,
                                                         const modDatabaseOperations::ImportedRowPlaces &places) {
  db.TableDefs().Refresh();
  std::vector<std::string> names;
  for (const auto &field : db.TableDefs(tableName).Fields())
    names.push_back(field->Name());
  // The rows in the order the editor loads them, each by its key.
  std::vector<long> keys;
  dao::QueryReader rows(db, "SELECT [TableIndexer] FROM " + modDatabaseOperations::BracketName(tableName) +
                                " ORDER BY [TableIndexer]");
  while (rows.Next()) {
    const dao::Value key = rows.Get(0);
    keys.push_back(key.IsNull() ? 0 : static_cast<long>(key.AsLong()));
  }
  return [keys = std::move(keys), names = std::move(names), places](long row, long fieldIndex) {
    if (row < 1 || row > static_cast<long>(keys.size()) || fieldIndex < 0 ||
        fieldIndex >= static_cast<long>(names.size()))
      return std::string();
    return CellPlace(places, keys[static_cast<std::size_t>(row - 1)], fieldIndex,
                     names[static_cast<std::size_t>(fieldIndex)]);
  };
}

void ReviewImportedDataWithoutEditor(dao::Database &db, const std::vector<long> &primaryDataColumns,
                                     long numberOfColumns, const std::string &tableName,
                                     const modDatabaseOperations::ImportedRowPlaces &places, bool &goOn) {
  BadImportedCell bad;
  goOn = !FindFirstBadImportedCell(db, primaryDataColumns, numberOfColumns, tableName, places, bad);
  if (!goOn)
    modDatabaseOperations::CurrentImportWindows().ShowMessage(bad.message + " This is " + bad.place + ".");
}

namespace {

bool TableExists(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  return db.TableDefs().Find(table) != nullptr;
}

constexpr long kPooledRows = 11;
constexpr long kResultsGalleryMedium = 10;
constexpr const char *kGeneralIndexes = "General Indexes";

std::string IndexTableOf(const clsAnalysisTypes &types, long t) {
  return types.Name(t) + " Indexes";
}

// The new contaminants' rows of one analysis type's index table. Only the General table
// gives them their own number as "Index": elsewhere the index is the contaminant's match
// in that analysis (its row of a custom criteria table, for one), and a new contaminant has
// none until the analysis is set up again.
void AddToIndexTable(dao::Database &db, const std::string &table, bool general,
                     const std::vector<std::string> &names, const std::vector<std::string> &cas, long k,
                     long previousCount) {
  auto rs = db.OpenRecordset(modDatabaseOperations::BracketName(table), dao::dbOpenDynaset);
  for (long i = 1; i <= k; ++i) {
    const long number = previousCount + i;
    const auto at = static_cast<std::size_t>(i);
    rs->AddNew();
    rs->Set("TableIndexer", dao::Value(number));
    rs->Set("Officially Assigned", dao::Value(false));
    rs->Set("Assigned Contaminant Names", dao::Value(names.at(at)));
    rs->Set("Assigned CasNumbers", dao::Value(at < cas.size() ? cas[at] : std::string()));
    rs->Set("Index", dao::Value(general ? number : 0L));
    rs->Update();
  }
  rs->Close();
}

// The names of rows from..from+10 of a keyed table, in key order; a missing row gives the
// pooled name of its medium.
std::vector<std::string> PooledNames(dao::Database &db, const std::string &table, long from,
                                     const clsMediaData &mediaRecord) {
  std::vector<std::string> names(kPooledRows + 1);
  for (long m = 1; m <= kPooledRows; ++m)
    names[static_cast<std::size_t>(m)] = "All" + mediaRecord.FullMediaName(m);
  auto rs = db.OpenRecordset("Select TableIndexer, [Name] from " + modDatabaseOperations::BracketName(table) +
                                 " where TableIndexer between ? and ?",
                             {dao::Value(from), dao::Value(from + kPooledRows - 1)}, dao::dbOpenSnapshot);
  for (; !rs->Eof(); rs->MoveNext()) {
    const dao::Value name = rs->Fields(1).Value();
    if (!name.IsNull())
      names[static_cast<std::size_t>(rs->Fields(0).Value().AsLong() - from + 1)] = name.AsString();
  }
  rs->Close();
  return names;
}

// The new contaminants' rows of "Data Summary", with the pooled names moved behind them.
void AppendToDataSummary(dao::Database &db, const std::vector<std::string> &names,
                         const std::vector<std::string> &cas, const std::vector<long> &media, long k,
                         long previousCount, const clsMediaData &mediaRecord) {
  const std::vector<std::string> pooled = PooledNames(db, "Data Summary", previousCount + 1, mediaRecord);
  db.Execute("DELETE FROM [Data Summary] WHERE TableIndexer > ?", {dao::Value(previousCount)});
  auto rs = db.OpenRecordset("[Data Summary]", dao::dbOpenDynaset);
  for (long i = 1; i <= k; ++i) {
    const auto at = static_cast<std::size_t>(i);
    rs->AddNew();
    rs->Set("Name", dao::Value(names.at(at)));
    rs->Set("CASNumber", dao::Value(at < cas.size() ? cas[at] : std::string()));
    rs->Set("ContaminantIsIncluded", dao::Value("True"));
    rs->Set("Log Transformed", dao::Value("0"));
    rs->Set("Interpolation Method", dao::Value("2"));
    rs->Set("MediaType", dao::Value(std::to_string(media.at(at))));
    rs->Set("TableIndexer", dao::Value(previousCount + i));
    rs->Update();
  }
  for (long m = 1; m <= kPooledRows; ++m) {
    rs->AddNew();
    rs->Set("Name", dao::Value(pooled[static_cast<std::size_t>(m)]));
    rs->Set("TableIndexer", dao::Value(previousCount + k + m));
    rs->Update();
  }
  rs->Close();
}

// The new contaminants' rows of "Geospatial Parameters": -999 in every setting, with the
// pooled rows moved behind them holding exactly their values (not a text copy of them).
void AppendToGeospatialParameters(dao::Database &db, long previousCount, long added) {
  projecttables::MoveRowsUp(db, "Geospatial Parameters", previousCount, added);
  db.TableDefs().Refresh();
  const dao::TableDef &def = db.TableDefs("Geospatial Parameters");
  auto rs = db.OpenRecordset("Geospatial Parameters", dao::dbOpenTable);
  for (long i = 1; i <= added; ++i) {
    rs->AddNew();
    for (const auto &field : def.Fields())
      rs->Set(field->Name(),
              field->Name() == "TableIndexer" ? dao::Value(previousCount + i) : dao::Value(-999.0));
    rs->Update();
  }
  rs->Close();
}

// The values of a keyed table's field for rows 1..count, and (when asked) the names beside
// them; 0 and an empty name where the table has no row or is missing.
void ReadKeyedRows(dao::Database &db, const std::string &table, const std::string &field, long count,
                   std::vector<long> &values, std::vector<std::string> *names) {
  if (!TableExists(db, table))
    return;
  std::string select = "Select TableIndexer, " + modDatabaseOperations::BracketName(field);
  if (names)
    select += ", [Name]";
  auto rs = db.OpenRecordset(select + " from " + modDatabaseOperations::BracketName(table) +
                                 " where TableIndexer between 1 and ?",
                             {dao::Value(count)}, dao::dbOpenSnapshot);
  for (; !rs->Eof(); rs->MoveNext()) {
    const auto key = static_cast<std::size_t>(rs->Fields(0).Value().AsLong());
    const dao::Value value = rs->Fields(1).Value();
    if (!value.IsNull())
      values[key] = static_cast<long>(value.AsLong());
    if (names && !rs->Fields(2).Value().IsNull())
      (*names)[key] = rs->Fields(2).Value().AsString();
  }
  rs->Close();
}

// "Background Matches" and "Soft Data Support": the load reads a background data set and
// a soft data partner for every contaminant; the new contaminants get none (0), the
// registered ones keep theirs.
void AddToPairingTables(dao::Database &db, const std::vector<std::string> &names, long previousCount,
                        long added) {
  const long total = previousCount + added;
  std::vector<std::string> allNames(static_cast<std::size_t>(total) + 1);
  std::vector<long> matches(allNames.size(), 0L), partners(allNames.size(), 0L);
  ReadKeyedRows(db, "Background Matches", "Background Match", previousCount, matches, &allNames);
  ReadKeyedRows(db, "Soft Data Support", "Soft Data Index", previousCount, partners, nullptr);
  for (long k = 1; k <= added; ++k)
    allNames[static_cast<std::size_t>(previousCount + k)] = names.at(static_cast<std::size_t>(k));
  bool written = false;
  modDatabaseOperations::SaveBackgroundMatches(db, total, allNames, matches, written);
  if (written)
    modDatabaseOperations::CreateSoftDataSupportTable(db, total, partners, written);
  if (!written)
    vbrt::Raise(dao::errDiskIO, "the contaminant tables could not be written");
}

// The media of the new contaminants (entries offset+1..offset+k) are available; "Available
// Media" is written anew. Only the new entries count: the pooled entries behind the
// contaminants of a program-wide array are no media of their own.
void RegisterAvailableMedia(dao::Database &db, clsMediaData &mediaRecord, const std::vector<long> &newMedia) {
  for (std::size_t i = 1; i < newMedia.size(); ++i)
    if (newMedia[i] >= 1 && newMedia[i] <= kPooledRows)
      mediaRecord.setMediaIsAvailable(newMedia[i], true);
  modDatabaseOperations::WriteAvailableMedia(db, mediaRecord);
}

// "Contaminants Currently Included": a row per new number after the pooled rows, then the
// rows of the new contaminants' own numbers included. A project without the table skips it.
void AppendToContaminantsCurrentlyIncluded(dao::Database &db, long previousCount, long k) {
  if (!TableExists(db, "Contaminants Currently Included"))
    return;
  {
    auto rs = db.OpenRecordset("Contaminants Currently Included", dao::dbOpenTable);
    for (long i = 1; i <= k; ++i) {
      rs->AddNew();
      rs->Set("ChemicalID", dao::Value(previousCount + kPooledRows + i));
      rs->Set("Included", dao::Value(0L));
      rs->Update();
    }
    rs->Close();
  }
  db.Execute(
      "UPDATE [Contaminants Currently Included] SET [Included] = -1 WHERE [ChemicalID] BETWEEN ? AND ?",
      {dao::Value(previousCount + 1), dao::Value(previousCount + k)});
}

// Marks contaminant `number` as matched (with its own number as index) in the index table of
// every set-up analysis; a table without its row is left alone.
void MarkOfficiallyAssignedInAnalysisIndexTables(dao::Database &db, const clsAnalysisTypes &types,
                                                 long number) {
  for (long t = 1; t <= types.Number(); ++t) {
    if (!types.Setup(t) || !TableExists(db, IndexTableOf(types, t)))
      continue;
    db.Execute("UPDATE " + modDatabaseOperations::BracketName(IndexTableOf(types, t)) +
                   " SET [Officially Assigned] = True, [Index] = ? WHERE [TableIndexer] = ?",
               {dao::Value(number), dao::Value(number)});
  }
}

} // namespace

// Each new contaminant's variography rows hold the default models and lags, so that loading
// the project reads a set for every contaminant.
void WriteDefaultVariographyForNewContaminants(dao::Database &db, long previousCount, long added) {
  for (long i = 1; i <= added; ++i) {
    clsVariographySet set;
    set.ReSetClass(-999);
    modDatabaseOperations::SetDefaultCorrelationModels(set);
    modDatabaseOperations::SetDefaultVariographyLags(set);
    modDatabaseOperations::WriteCorrelationModels(db, previousCount + i, set);
  }
}

namespace {

// The registration of k new contaminants after the n registered ones (their media at 1..k of
// newMedia), as one transaction: a table that cannot be written fails the whole registration,
// which leaves every table as it was and writes no count.
void RegisterNewContaminants(dao::Database &db, long n, long k, const std::vector<std::string> &names,
                             const std::vector<std::string> &casNumbers,
                             const clsAnalysisTypes &analysisTypes, clsMediaData &mediaData,
                             const std::vector<long> &newMedia) {
  if (k <= 0)
    return;
  kova::DatabaseTransaction transaction;
  for (long t = 1; t <= analysisTypes.Number(); ++t)
    if (analysisTypes.Setup(t) && TableExists(db, IndexTableOf(analysisTypes, t)))
      AddToIndexTable(db, IndexTableOf(analysisTypes, t), IndexTableOf(analysisTypes, t) == kGeneralIndexes,
                      names, casNumbers, k, n);
  if (TableExists(db, "Geospatial Parameters"))
    AppendToGeospatialParameters(db, n, k);
  if (TableExists(db, "Correlation Modeling Table") && TableExists(db, "Variography Table")) {
    modDatabaseOperations::MovePooledCorrelationModelsUp(db, n, k);
    WriteDefaultVariographyForNewContaminants(db, n, k);
  }
  AddToPairingTables(db, names, n, k);
  if (TableExists(db, "Data Summary"))
    AppendToDataSummary(db, names, casNumbers, newMedia, k, n, mediaData);
  RegisterAvailableMedia(db, mediaData, newMedia);
  AppendToContaminantsCurrentlyIncluded(db, n, k);
  if (TableExists(db, "Miscellaneous"))
    modDatabaseOperations::WriteNumberOfContaminants(db, n + k);
  transaction.Commit();
}

// The media of k new contaminants standing at offset+1..offset+k of a per-contaminant list.
std::vector<long> NewMedia(const std::vector<long> &mediaTypes, long offset, long k) {
  std::vector<long> media{0};
  for (long i = 1; i <= k; ++i) {
    const long at = offset + i;
    media.push_back(
        at >= 0 && at < static_cast<long>(mediaTypes.size()) ? mediaTypes[static_cast<std::size_t>(at)] : 0);
  }
  return media;
}

} // namespace

void AddContaminantToIndexTables(dao::Database &db, long k, long &countInOut,
                                 const std::vector<std::string> &names,
                                 const std::vector<std::string> &casNumbers,
                                 const clsAnalysisTypes &analysisTypes, clsMediaData &mediaData,
                                 const std::vector<long> &mediaTypes) {
  if (k <= 0)
    return;
  const std::vector<long> newMedia = NewMedia(mediaTypes, countInOut, k);
  long n = 0;
  {
    auto rs =
        db.OpenRecordset("Select TableIndexer from [General Indexes] order by [General Indexes].TableIndexer",
                         dao::dbOpenSnapshot);
    n = projecttables::CountRecords(rs.get());
    rs->Close();
  }
  RegisterNewContaminants(db, n, k, names, casNumbers, analysisTypes, mediaData, newMedia);
  countInOut = n;
}

bool RenewTheDateRange(dao::Database &db, const std::vector<long> &columnRoles, ProjectDates &dates) {
  const long time = columnRoles.size() > modDatabaseOperations::kRoleTime
                        ? columnRoles[modDatabaseOperations::kRoleTime]
                        : -1;
  std::string first, last;
  // Dates the range cannot read leave every date as it was.
  if (time == -1 || !vbrt::IgnoreErrors([&] { modDatabaseOperations::FindDateRange(db, time, first, last); }))
    return false;
  ProjectDates renewed = dates;
  renewed.minimum = first;
  renewed.maximum = last;
  if (!dates.theAnalystsRange) {
    renewed.start = first;
    renewed.end = last;
  }
  renewed.queries = modDatabaseOperations::WithTheAllDatesQuery(std::move(renewed.queries), first, last);
  kova::DatabaseTransaction transaction;
  modDatabaseOperations::CreateTimeIntervalsTable(db, renewed.minimum, renewed.maximum, renewed.start,
                                                  renewed.end);
  modDatabaseOperations::SaveRecentDateQueries(db, renewed.queries);
  transaction.Commit();
  dates = std::move(renewed);
  return true;
}

bool RenewTheFollowingSiteBoundary(dao::Database &db, const std::vector<long> &columnRoles, bool follows,
                                   clsDataSpatialExtent &boundary) {
  if (!follows)
    return false;
  clsDataSpatialExtent renewed;
  // Samples the extent cannot be read from leave the boundary as it was.
  if (!vbrt::IgnoreErrors([&] { renewed = modDatabaseOperations::AllSamplesExtent(db, columnRoles); }))
    return false;
  modDatabaseOperations::WriteSiteBoundary(db, renewed, true);
  boundary = renewed;
  return true;
}

void UpdateDateRangeAfterImport(dao::Database &db, long total, const std::vector<long> &columnRoles,
                                bool theAnalystsRange, std::string &startDate, std::string &endDate,
                                bool &updateFlag) {
  if (!updateFlag)
    return;
  // The count is written also when the dates cannot be read.
  ProjectDates dates;
  dates.theAnalystsRange = theAnalystsRange;
  if (TableExists(db, "Time Intervals")) {
    bool read = false;
    modDatabaseOperations::ReadTimeIntervals(db, dates.minimum, dates.maximum, dates.start, dates.end, read);
  }
  if (TableExists(db, "Recent Date Queries"))
    modDatabaseOperations::ReadRecentDateQueries(db, dates.queries);
  if (RenewTheDateRange(db, columnRoles, dates)) {
    startDate = dates.minimum;
    endDate = dates.maximum;
  }
  // The settings were written before the import: the stored boundary is the project's.
  clsDataSpatialExtent boundary;
  RenewTheFollowingSiteBoundary(db, columnRoles, modDatabaseOperations::SiteBoundaryFollowsTheSamples(db),
                                boundary);
  modDatabaseOperations::WriteNumberOfContaminants(db, total);
  updateFlag = true;
}

void UpdateContaminantTablesAfterImport(const std::vector<std::string> &names,
                                        const std::vector<std::string> &cas, const std::vector<long> &media,
                                        dao::Database &db, const clsAnalysisTypes &types, long previousCount,
                                        clsMediaData &mediaRecord, long,
                                        const std::vector<long> &primaryDataColumns, bool skip,
                                        bool theAnalystsRange) {
  const long k = names.empty() ? 0 : static_cast<long>(names.size()) - 1;
  kova::DatabaseTransaction transaction;
  RegisterNewContaminants(db, previousCount, k, names, cas, types, mediaRecord, NewMedia(media, 0, k));
  if (!skip) {
    std::string first, last;
    bool update = true;
    UpdateDateRangeAfterImport(db, previousCount + k, primaryDataColumns, theAnalystsRange, first, last,
                               update);
  }
  transaction.Commit();
}

void AddProfessionalJudgmentToContaminantTables(const std::string &priorName, dao::Database &db,
                                                const clsAnalysisTypes &analysisTypes, long &countInOut,
                                                clsMediaData &mediaData,
                                                const std::vector<long> &mediaTypes) {
  kova::DatabaseTransaction transaction;
  RegisterNewContaminants(db, countInOut, 1, {"", priorName}, {"", ""}, analysisTypes, mediaData,
                          NewMedia(mediaTypes, countInOut, 1));
  modDatabaseOperations::WriteNumberOfContaminants(db, countInOut + 1);
  transaction.Commit();
}

void AddResultToContaminantTables(const std::string &resultName, dao::Database &db,
                                  const clsAnalysisTypes &analysisTypes, const clsMediaData &media,
                                  const std::vector<long> &mediumOfContaminant, long numberOfContaminants,
                                  long &outValue) {
  kova::DatabaseTransaction transaction;
  std::vector<long> mediaTypes = mediumOfContaminant;
  if (static_cast<long>(mediaTypes.size()) <= numberOfContaminants + 1)
    mediaTypes.resize(static_cast<std::size_t>(numberOfContaminants) + 2, 0);
  mediaTypes[static_cast<std::size_t>(numberOfContaminants) + 1] = kResultsGalleryMedium;
  clsMediaData available(media);
  RegisterNewContaminants(db, numberOfContaminants, 1, {"", resultName}, {"", ""}, analysisTypes, available,
                          NewMedia(mediaTypes, numberOfContaminants, 1));
  MarkOfficiallyAssignedInAnalysisIndexTables(db, analysisTypes, numberOfContaminants + 1);
  transaction.Commit();
  outValue = numberOfContaminants + 1;
}

} // namespace modDataManagerFunctions
