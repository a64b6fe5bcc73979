#include "main/data/modDataManagerFunctions.h"
#include "main/data/SampleText.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographySet.h"
#include "main/data/ImportedRowPlaces.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/BackgroundMatchesTable.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/VariographyTable.h"
#include "main/project/modDatabaseOperations.h"

#include "main/data/DataWindowSeams.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

namespace modDataManagerFunctions {

void RetrieveProfessionalJudgmentSettings(dao::Database &db, const std::string &priorName,
                                          clsDataSpatialExtent &extent, long &eastingBlockResolution,
                                          long &northingBlockResolution, std::string &layerDesignName,
                                          double &threshold, bool &hasOnlyDefaultValues) {
  auto rs = db.OpenRecordset("Select * from [Professional Judgment Manager] where Name = ?",
                             {dao::Value(priorName)}, dao::dbOpenSnapshot);
  if (rs->Eof())
    vbrt::Raise(3021, "No current record.");
  extent.setEastingMinimum(rs->Fields("EastingMinimum").Value().AsDouble());
  extent.setEastingMaximum(rs->Fields("EastingMaximum").Value().AsDouble());
  extent.setNorthingMinimum(rs->Fields("NorthingMinimum").Value().AsDouble());
  extent.setNorthingMaximum(rs->Fields("NorthingMaximum").Value().AsDouble());
  eastingBlockResolution = static_cast<long>(rs->Fields("EastingBlockResolution").Value().AsLong());
  northingBlockResolution = static_cast<long>(rs->Fields("NorthingBlockResolution").Value().AsLong());
  layerDesignName = rs->Fields("Layer Design").Value().AsString();
  threshold = rs->Fields("Threshold").Value().AsDouble();
  hasOnlyDefaultValues = rs->Fields("HasOnlyDefaultValues").Value().AsBool();
  rs->Close();
}

void EditImportedDataInDataEditor(dao::Database &db, const std::vector<long> &primaryDataColumns,
                                  long numberOfColumns, const std::string &tableName,
                                  const modDatabaseOperations::ImportedRowPlaces &places, bool &goOn) {
  goOn = false;
  auto table = db.OpenRecordset(modDatabaseOperations::BracketName(tableName), dao::dbOpenDynaset);
  while (!table->Eof()) {
    for (long c = 1; c <= numberOfColumns; ++c) {
      dao::Value value = table->Fields(static_cast<int>(c - 1)).Value();
      std::string message;
      long code = 0;
      bool ok = true;
      modDatabaseOperations::CheckDataEntryCell(value.IsNull() ? std::string() : value.AsString(), c,
                                                primaryDataColumns, true, message, code, ok);
      if (!ok) {
        // Where the cell is in the analyst's source: the imported rows are numbered in source
        // order, and the places say where each of them starts.
        const dao::Value row = table->Fields("TableIndexer").Value();
        message += " This is " + places.Of(row.IsNull() ? 0 : static_cast<long>(row.AsLong())) + ", column " +
                   std::to_string(c) + " (" +
                   modDatabaseOperations::Excerpt(table->Fields(static_cast<int>(c - 1)).Name()) + ").";
        modDatabaseOperations::CurrentImportWindows().ShowMessage(message);
        return;
      }
    }
    table->MoveNext();
  }
  goOn = true;
}

namespace {

bool TableExists(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  return db.TableDefs().Find(table) != nullptr;
}

// The new contaminants' rows of one analysis type's index table.
void AddToIndexTable(dao::Database &db, const std::string &table, bool general,
                     const std::vector<std::string> &names, const std::vector<std::string> &cas,
                     long previousCount) {
  auto rs = db.OpenRecordset(modDatabaseOperations::BracketName(table), dao::dbOpenDynaset);
  for (std::size_t k = 1; k < names.size(); ++k) {
    const long number = previousCount + static_cast<long>(k);
    rs->AddNew();
    rs->Set("TableIndexer", dao::Value(number));
    rs->Set("Officially Assigned", dao::Value(false));
    rs->Set("Assigned Contaminant Names", dao::Value(names[k]));
    rs->Set("Assigned CasNumbers", dao::Value(k < cas.size() ? cas[k] : std::string()));
    rs->Set("Index", dao::Value(general ? number : 0L));
    rs->Update();
  }
  rs->Close();
}

// The new contaminants' rows of "Data Summary", with the pooled rows moved behind them.
void AddToDataSummary(dao::Database &db, const std::vector<std::string> &names,
                      const std::vector<std::string> &cas, const std::vector<long> &media, long previousCount,
                      const clsMediaData &mediaRecord) {
  db.Execute("DELETE FROM [Data Summary] WHERE TableIndexer > ?", {dao::Value(previousCount)});
  auto rs = db.OpenRecordset("[Data Summary]", dao::dbOpenDynaset);
  const long added = names.empty() ? 0 : static_cast<long>(names.size()) - 1;
  for (std::size_t k = 1; k < names.size(); ++k) {
    rs->AddNew();
    rs->Set("Name", dao::Value(names[k]));
    rs->Set("CASNumber", dao::Value(k < cas.size() ? cas[k] : std::string()));
    rs->Set("ContaminantIsIncluded", dao::Value("True"));
    rs->Set("Log Transformed", dao::Value("0"));
    rs->Set("Interpolation Method", dao::Value("2"));
    rs->Set("MediaType", dao::Value(std::to_string(k < media.size() ? media[k] : 0)));
    rs->Set("TableIndexer", dao::Value(previousCount + static_cast<long>(k)));
    rs->Update();
  }
  for (long m = 1; m <= 11; ++m) {
    rs->AddNew();
    rs->Set("Name", dao::Value("All" + mediaRecord.FullMediaName(m)));
    rs->Set("TableIndexer", dao::Value(previousCount + added + m));
    rs->Update();
  }
  rs->Close();
}

// The new contaminants' rows of "Geospatial Parameters": -999 in every setting, with the
// eleven pooled rows moved behind them unchanged apart from their number. The pooled rows
// pass through negative numbers so that no two rows share a key on the way.
void AppendToGeospatialParameters(dao::Database &db, long previousCount, long added) {
  if (added <= 0)
    return;
  db.Execute(
      "UPDATE [Geospatial Parameters] SET [TableIndexer] = -([TableIndexer] + ?) WHERE [TableIndexer] > ?",
      {dao::Value(added), dao::Value(previousCount)});
  db.Execute("UPDATE [Geospatial Parameters] SET [TableIndexer] = -[TableIndexer] WHERE [TableIndexer] < 0");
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

// The load reads a background data set and a soft data partner for every contaminant: the
// new contaminants get none (0), the registered ones keep theirs.
void AddToPairingTables(dao::Database &db, const std::vector<std::string> &names, long previousCount,
                        long added) {
  const long total = previousCount + added;
  std::vector<std::string> allNames(static_cast<std::size_t>(total) + 1);
  std::vector<long> matches(allNames.size(), 0L), partners(allNames.size(), 0L);
  ReadKeyedRows(db, "Background Matches", "Background Match", previousCount, matches, &allNames);
  ReadKeyedRows(db, "Soft Data Support", "Soft Data Index", previousCount, partners, nullptr);
  for (long k = 1; k <= added; ++k)
    allNames[static_cast<std::size_t>(previousCount + k)] = names[static_cast<std::size_t>(k)];
  bool written = false;
  modDatabaseOperations::SaveBackgroundMatches(db, total, allNames, matches, written);
  if (written)
    modDatabaseOperations::CreateSoftDataSupportTable(db, total, partners, written);
  if (!written)
    vbrt::Raise(dao::errDiskIO, "the contaminant tables could not be written");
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

// A registration row that cannot be stored fails the call: the caller's transaction then
// keeps the project as it was. Only the reading of the date range is done with errors
// ignored; its limits are written only when it was read.
void UpdateContaminantTablesAfterImport(const std::vector<std::string> &names,
                                        const std::vector<std::string> &cas, const std::vector<long> &media,
                                        dao::Database &db, const clsAnalysisTypes &types, long previousCount,
                                        const clsMediaData &mediaRecord, long,
                                        const std::vector<long> &primaryDataColumns, bool skip, bool &ok) {
  const long added = names.empty() ? 0 : static_cast<long>(names.size()) - 1;
  for (long t = 1; t <= types.Number(); ++t) {
    const std::string table = types.Name(t) + " Indexes";
    if (TableExists(db, table))
      AddToIndexTable(db, table, t == 1, names, cas, previousCount);
  }
  if (TableExists(db, "Geospatial Parameters"))
    AppendToGeospatialParameters(db, previousCount, added);
  if (TableExists(db, "Data Summary"))
    AddToDataSummary(db, names, cas, media, previousCount, mediaRecord);
  if (TableExists(db, "Correlation Modeling Table"))
    WriteDefaultVariographyForNewContaminants(db, previousCount, added);
  if (added > 0)
    AddToPairingTables(db, names, previousCount, added);
  if (skip || !ok)
    return;
  const long time = primaryDataColumns.at(modDatabaseOperations::kRoleTime);
  if (time != -1) {
    std::string first, last;
    if (vbrt::IgnoreErrors([&] { modDatabaseOperations::FindDateRange(db, time, first, last); }))
      modDatabaseOperations::WriteTimeIntervalLimits(db, first, last);
  }
  modDatabaseOperations::WriteNumberOfContaminants(db, previousCount + added);
  ok = true;
}

void AddResultToContaminantTables(const std::string &resultName, dao::Database &db,
                                  const clsAnalysisTypes &analysisTypes, const clsMediaData &media,
                                  const std::vector<long> &, long numberOfContaminants, long &outValue) {
  bool ok = true;
  UpdateContaminantTablesAfterImport({"", resultName}, {"", ""}, {0, 10}, db, analysisTypes,
                                     numberOfContaminants, media, 0, {}, true, ok);
  outValue = numberOfContaminants + 1;
}

} // namespace modDataManagerFunctions
