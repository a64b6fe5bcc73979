// The two import drivers: the first data of a project without data, and appending an
// import file to a project that holds data.
#include "main/core/Feedback.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/FirstSamples.h"
#include "main/data/ImportTransaction.h"
#include "main/data/KeptEditorRows.h"
#include "main/data/WorkingCopyRefusal.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

#include <unordered_map>

namespace modDatabaseOperations {

namespace {

// The table of an import's rows that its data editor corrects.
constexpr const char *kImportedTable = "Original Data";
constexpr const char *kLayeringMessageStart = "KOVA has created a new layering scheme called ";
constexpr const char *kLayeringMessageEnd =
    " that covers the extent of your new data. Just to initially ensure you see all of your new data, please "
    "switch to this vertical layering scheme. Feel free to edit or delete the layering scheme as needed.";

std::string ColumnList(const std::vector<std::string> &names) {
  std::string list;
  for (std::size_t i = 1; i < names.size(); ++i)
    list += (i > 1 ? ", " : "") + BracketName(names[i]);
  return list;
}

// What the analyst is told when a write or a step of an import failed; the import has
// then changed nothing. A disk or a program folder that refused the working copy's write is
// named, with what to do.
std::string ImportFailureMessage(const std::string &failure, long number, const std::string &workingCopy) {
  const std::string told =
      "An error (" + failure + ") occurred while importing data from the external file.  Import terminating.";
  const std::string refusal =
      modDataManagerFunctions::WorkingCopyRefusal(failure, number, workingCopy, "import again");
  return refusal.empty() ? told : told + "  " + refusal;
}

// Adds the default layer design over the data's depth range to `designs` and writes the
// project's layer designs; gives the new design's name.
std::string AddLayerDesign(dao::Database &db, colLayerDesigns &designs, double minimum, double maximum) {
  std::string name;
  AddDefaultLayerDesign(designs, minimum, maximum, 5, name);
  bool saved = false;
  SaveLayerNames(db, designs, saved);
  if (saved)
    SaveLayerDesignTables(db, designs, saved);
  if (!saved)
    vbrt::Raise(vbrt::Err().Number, vbrt::Err().Description);
  return name;
}

// Rows of a table of the project numbered after `previous`; -1 when the table is missing.
long RowsNumberedAfter(dao::Database &db, const std::string &table, long previous) {
  db.TableDefs().Refresh();
  if (!db.TableDefs().Find(table))
    return -1;
  auto rs = db.OpenRecordset("Select Count(*) from " + BracketName(table) + " where TableIndexer > ?",
                             {dao::Value(previous)}, dao::dbOpenSnapshot);
  const long rows = static_cast<long>(rs->Fields(0).Value().AsLong());
  rs->Close();
  return rows;
}

// The contaminant tables must hold a row for each new contaminant (and Data Summary the
// eleven pooled entries after them) and the new number of contaminants. Their writer
// reports no failed write, so an import whose new contaminants did not all reach them
// stops here rather than leave contaminants the project cannot list.
void CheckContaminantTablesUpdated(dao::Database &db, const clsAnalysisTypes &types, long previous,
                                   long added) {
  bool complete = true;
  for (long t = 1; t <= types.Number(); ++t) {
    if (!types.Setup(t))
      continue;
    const long rows = RowsNumberedAfter(db, types.Name(t) + " Indexes", previous);
    complete = complete && (rows < 0 || rows == added);
  }
  const long summary = RowsNumberedAfter(db, "Data Summary", previous);
  complete = complete && (summary < 0 || summary == added + 11);
  if (db.TableDefs().Find("Miscellaneous")) {
    auto rs = db.OpenRecordset("Select [Value] from [Miscellaneous] where [Description] = ?",
                               {dao::Value("Number Of Contaminants")}, dao::dbOpenSnapshot);
    if (!rs->Eof())
      complete = complete && rs->Fields(0).Value().AsString() == std::to_string(previous + added);
    rs->Close();
  }
  if (!complete)
    vbrt::Raise(dao::errDiskIO, "the contaminant tables could not be written");
}

// The end of an import's storing: a failure is told, or the layer design the import added
// joins the program's designs and is announced. True when the import was stored.
[[nodiscard]] bool EndImport(ImportWindows &windows, bool stored, const std::string &failure,
                             long failureNumber, const dao::Database &db, const colLayerDesigns &designs,
                             const std::string &designName, colLayerDesigns &layerDesigns) {
  if (!stored) {
    if (!failure.empty()) {
      const std::string kept = dataeditor::KeptImportCorrectionsWords(kImportedTable);
      windows.ShowMessage(ImportFailureMessage(failure, failureNumber, db.Name()) +
                          (kept.empty() ? "" : "  " + kept));
    }
    return false;
  }
  dataeditor::TheImportIsStored(kImportedTable);
  if (!designName.empty()) {
    layerDesigns = designs;
    windows.ShowMessage(kLayeringMessageStart + designName + kLayeringMessageEnd);
  }
  return true;
}

// Writes every settings table before the import changes the data. False when a write failed:
// the analyst has been told why, and the import stops without another word.
[[nodiscard]] bool WriteSettingsBeforeImport(ImportWindows &windows, dao::Database &db) {
  return windows.WriteAllSettings(db);
}

} // namespace

clsQueryParameters DuplicateSearchQuery(double depthMinimum, double depthMaximum) {
  clsQueryParameters query;
  query.setQueryByDate(false);
  query.setBeginningX(-1e20);
  query.setEndingX(1e20);
  query.setBeginningY(-1e20);
  query.setEndingY(1e20);
  query.setBeginningZ(depthMinimum);
  query.setEndingZ(depthMaximum);
  return query;
}

namespace {

// The media of a project made without data hold none of its samples; the load of a
// project with data reads which media hold samples.
void WriteMediaOfTheFirstData(dao::Database &db, const std::vector<long> &newMedia, clsMediaData &media) {
  MarkAvailableMedia(newMedia, media);
  WriteAvailableMedia(db, media);
}

// The storing steps of the first import, run inside its transaction. False when a step
// failed (it has said why); true when the import is complete or stopped where the
// analyst's project keeps what was done (`ok` then says which).
[[nodiscard]] bool StoreFirstData(dao::Database &db, FirstSamplesSource &source, long &registeredContaminants,
                                  clsAnalysisTypes &analysisTypes, clsMediaData &media,
                                  colLayerDesigns &layerDesigns, std::string &designName,
                                  kova::Feedback &feedback, bool &ok) {
  ImportWindows &windows = CurrentImportWindows();
  auto &roles = source.roles;
  long &columns = source.columns;
  if (!WriteSettingsBeforeImport(windows, db)) {
    ok = false;
    return false;
  }
  clsMediaData ownMedia;
  FirstSamplesFound samples;
  switch (BringInFirstSamples(
      db, source, registeredContaminants + 1, ownMedia, feedback, [](bool) {}, samples)) {
  case FirstSamplesEnd::SourceUnread:
  case FirstSamplesEnd::Failed:
    ok = false;
    return false;
  case FirstSamplesEnd::Stopped:
    // A cancelled editor or a file without contaminants keeps the converted rows in a
    // project that still has no data.
    ok = true;
    return true;
  case FirstSamplesEnd::Stored:
    break;
  }
  const long count = samples.count;
  auto &names = samples.names;
  auto &cas = samples.cas;
  auto &contaminantMedia = samples.media;
  const double zMin = samples.bounds.minimumDepth, zMax = samples.bounds.maximumDepth;
  const bool threeD = samples.threeD;
  const clsQueryParameters query = DuplicateSearchQuery(zMin, zMax);
  std::vector<bool> found;
  modDuplicates::SearchForDuplicates(db, ownMedia, registeredContaminants + count, roles, source.columnNames,
                                     threeD, found, query, false, ok, feedback);
  if (!ok)
    return false;
  SavePrimaryColumns(db, roles);
  std::string first, last;
  if (roles[kRoleTime] != -1)
    FindDateRange(db, roles[kRoleTime], first, last);
  CreateTimeIntervalsTable(db, first, last, first, last);
  SaveRecentDateQueries(db, {"", AllDatesQuery(first, last)});
  names.resize(static_cast<std::size_t>(count) + 1);
  cas.resize(static_cast<std::size_t>(count) + 1);
  contaminantMedia.resize(static_cast<std::size_t>(count) + 1);
  modDataManagerFunctions::UpdateContaminantTablesAfterImport(names, cas, contaminantMedia, db, analysisTypes,
                                                              registeredContaminants, media, columns, roles,
                                                              false, false);
  CheckContaminantTablesUpdated(db, analysisTypes, registeredContaminants, count);
  WriteMediaOfTheFirstData(db, contaminantMedia, ownMedia);
  bool created = false;
  CreateDuplicateOptionsTable(db, roles[kRoleDetect] != -1 ? 1 : 0, 0, created);
  WriteFileType(db, 1, true);
  designName = AddLayerDesign(db, layerDesigns, zMin, zMax);
  return true;
}

} // namespace

void ImportFirstDataIntoProject(dao::Database &db, long &registeredContaminants,
                                clsAnalysisTypes &analysisTypes, clsMediaData &media,
                                colLayerDesigns &layerDesigns, kova::Feedback &feedback, bool &ok) {
  ImportWindows &windows = CurrentImportWindows();
  FirstSamplesSource source;
  long fileType = 0;
  windows.ImportDataForm(source.path, source.table, fileType, source.columns, source.columnNames, ok);
  if (!ok)
    return;
  windows.ColumnDefinitionsForm2(source.roles, source.columns, source.columnNames, ok);
  if (!ok)
    return;
  // Everything the import writes is one transaction: a failed write or step leaves the
  // project exactly as it was. The new layer design joins the program's designs only
  // once the import is stored.
  colLayerDesigns designs = layerDesigns;
  std::string designName, failure;
  long failureNumber = 0;
  const bool stored = StoreAllOrNothing(
      [&] {
        return StoreFirstData(db, source, registeredContaminants, analysisTypes, media, designs, designName,
                              feedback, ok);
      },
      failure, &failureNumber);
  if (!EndImport(windows, stored, failure, failureNumber, db, designs, designName, layerDesigns))
    ok = false;
}

void BuildTemporarySelectedData(dao::Database &db, const std::vector<std::string> &projectNames,
                                const std::vector<std::string> &incomingNames,
                                const std::vector<long> &destinations, const std::vector<long> &projectRoles,
                                const std::vector<long> &pairingNumbers,
                                const std::vector<bool> &includedFlags, const std::vector<long> &rowCounts,
                                const RecordIdTable &rowLists, long registeredCount, long &contaminantsAfter,
                                std::vector<std::string> &mergedNames) {
  mergedNames = projectNames;
  for (std::size_t d = 1; d < incomingNames.size(); ++d)
    if (d >= destinations.size() || destinations[d] == 0)
      mergedNames.push_back(incomingNames[d]);
  const long mergedCount = static_cast<long>(mergedNames.size()) - 1;
  // Every sample of the project and of the file is written; a write that fails stops the
  // merge, which the caller undoes.
  {
    DropTableIfExists(db, "Temporary Selected Data");
    std::string media, depth;
    CreateSampleDataTable(db, mergedCount, projectRoles, mergedNames, "Temporary Selected Data", media,
                          depth);
  }
  // Project rows keep every value, their TableIndexer included; columns are named, not
  // matched by position, since the work copy may hold more columns.
  {
    std::vector<std::string> columns = projectNames;
    for (const char *control : {"DuplicateID", "ChemicalId", "ContaminantIsIncluded", "TableIndexer"})
      columns.emplace_back(control);
    const std::string list = ColumnList(columns);
    db.Execute("Insert into [Temporary Selected Data] (" + list + ") Select " + list +
               " from [Selected Data]");
  }
  const std::size_t c = pairingNumbers.empty() ? 0 : pairingNumbers.size() - 1;
  std::vector<long> numbers(c + 1, 0);
  long added = 0;
  for (std::size_t i = 1; i <= c; ++i)
    numbers[i] = pairingNumbers[i] != 0 ? pairingNumbers[i] : registeredCount + ++added;
  contaminantsAfter = registeredCount + added;

  {
    std::unordered_map<long, std::vector<dao::Value>> original;
    auto source = db.OpenRecordset("Original Data", dao::dbOpenTable);
    while (!source->Eof()) {
      std::vector<dao::Value> row(incomingNames.size());
      for (std::size_t d = 1; d < incomingNames.size(); ++d)
        row[d] = source->Fields(incomingNames[d]).Value();
      original.emplace(static_cast<long>(source->Fields("TableIndexer").Value().AsLong()), std::move(row));
      source->MoveNext();
    }
    source->Close();
    auto target = db.OpenRecordset("Temporary Selected Data", dao::dbOpenTable);
    std::vector<std::string> targetNames(incomingNames.size());
    std::vector<int> targetTypes(incomingNames.size(), dao::dbText);
    for (std::size_t d = 1; d < incomingNames.size(); ++d) {
      const long destination = d < destinations.size() ? destinations[d] : 0;
      targetNames[d] =
          destination > 0 ? projectNames[static_cast<std::size_t>(destination)] : incomingNames[d];
      targetTypes[d] = target->Fields(targetNames[d]).Type();
    }
    for (std::size_t i = 1; i <= c; ++i) {
      const bool included =
          pairingNumbers[i] == 0 || (static_cast<std::size_t>(pairingNumbers[i]) < includedFlags.size() &&
                                     includedFlags[static_cast<std::size_t>(pairingNumbers[i])]);
      const long rows = i < rowCounts.size() ? rowCounts[i] : 0;
      for (long k = 1; k <= rows; ++k) {
        const long key = rowLists.Key(static_cast<long>(i), k);
        auto found = original.find(key);
        {
          target->AddNew();
          for (std::size_t d = 1; d < incomingNames.size(); ++d)
            target->Set(targetNames[d], found == original.end()
                                            ? dao::Value()
                                            : TypedSampleValue(found->second[d], targetTypes[d]));
          target->Set("ChemicalId", dao::Value(numbers[i]));
          target->Set("ContaminantIsIncluded", dao::Value(included ? -1L : 0L));
          target->Set("DuplicateID", dao::Value(0L));
          target->Update();
        }
      }
    }
    target->Close();
  }
}

namespace {

// The analyst pairs the incoming columns with the project's until the role and name checks
// pass; `incomingRoles` receives each role's incoming column. False when the analyst stopped.
bool MatchTheColumns(ImportWindows &windows, const std::vector<std::string> &projectNames,
                     const std::vector<long> &projectRoles, const std::vector<std::string> &incomingNames,
                     std::vector<long> &pairing, std::vector<bool> &accepted,
                     std::vector<long> &incomingRoles, long &detectChoice) {
  for (;;) {
    bool done = false;
    windows.FieldMatching(incomingNames, projectNames, pairing, accepted, done);
    if (!done)
      return false;
    for (int r = 0; r <= 8; ++r) {
      const long column = projectRoles.at(static_cast<std::size_t>(r));
      if (column == -1) {
        incomingRoles[static_cast<std::size_t>(r)] = -1;
        continue;
      }
      long &entry = pairing.at(static_cast<std::size_t>(column));
      if (entry == 0)
        entry = -1;
      incomingRoles[static_cast<std::size_t>(r)] = entry;
    }
    auto back = [&] {
      for (long &entry : pairing)
        if (entry == -1)
          entry = 0;
    };
    long result = 0;
    CheckColumnRoleMatches(projectRoles, projectNames, incomingRoles, detectChoice, result);
    if (result == 1) {
      back();
      continue;
    }
    if (result == 2)
      return false;
    CheckUnmatchedColumnNames(projectNames, incomingNames, pairing, result);
    if (result == 1) {
      back();
      continue;
    }
    if (result == 2)
      return false;
    break;
  }
  return true;
}

// Columns the project needs that the incoming file lacks (the analyst chose to go on) are
// added to the staging table with their fixed value.
void FillMissingColumns(dao::Database &db, const std::vector<long> &projectRoles, long detectChoice,
                        std::vector<std::string> &incomingNames, long &k, std::vector<long> &incomingRoles,
                        std::vector<long> &pairing) {
  auto fill = [&](int role, const char *base, const std::string &value) {
    std::string name = base;
    AppendUniqueTextField(incomingNames, db.TableDefs("Temporary Original Data"), name);
    db.Execute("UPDATE [Temporary Original Data] SET " + BracketName(name) + " = ?", {dao::Value(value)});
    incomingNames.push_back(name);
    ++k;
    incomingRoles[static_cast<std::size_t>(role)] = k;
    pairing[static_cast<std::size_t>(projectRoles[static_cast<std::size_t>(role)])] = k;
  };
  if (incomingRoles[kRoleCAS] == -1 && projectRoles[kRoleCAS] != -1)
    fill(kRoleCAS, "KOVACAS", "");
  if (incomingRoles[kRoleDetect] == -1 && projectRoles[kRoleDetect] != -1)
    fill(kRoleDetect, "KOVADetect", detectChoice == 3 ? "0" : "1");
}

// Original Data takes the staged rows in the staging table's order, numbered 1, 2, ...; the
// staging table goes.
void CopyStagingIntoOriginalData(dao::Database &db, const std::vector<std::string> &incomingNames) {
  CreateImportTable(db, "Original Data", incomingNames);
  {
    auto staging = db.OpenRecordset("Temporary Original Data", dao::dbOpenTable);
    staging->SetIndex("TableIndexer");
    auto target = db.OpenRecordset("Original Data", dao::dbOpenTable);
    long counter = 0;
    while (!staging->Eof()) {
      target->AddNew();
      for (std::size_t d = 1; d < incomingNames.size(); ++d)
        target->Set(incomingNames[d], staging->Fields(incomingNames[d]).Value());
      target->Set("TableIndexer", dao::Value(++counter));
      target->Update();
      staging->MoveNext();
    }
    target->Close();
    staging->Close();
  }
  DropTableIfExists(db, "Temporary Original Data");
}

// The project column each incoming column goes to (0: none), by the pairing of the project's
// `n` columns with the `k` incoming ones.
std::vector<long> ColumnDestinations(const std::vector<long> &pairing, long n, long k) {
  std::vector<long> destinations(static_cast<std::size_t>(k) + 1, 0);
  for (long i = 1; i <= n; ++i) {
    const long partner = pairing[static_cast<std::size_t>(i)];
    if (partner > 0 && partner <= k)
      destinations[static_cast<std::size_t>(partner)] = i;
  }
  return destinations;
}

// The project's rows and the incoming ones merged into a new Selected Data, checked to hold
// every one of them.
void MergeIntoSelectedData(dao::Database &db, const std::vector<std::string> &projectNames,
                           const std::vector<std::string> &incomingNames,
                           const std::vector<long> &destinations, const std::vector<long> &projectRoles,
                           const std::vector<long> &pairingNumbers, const std::vector<bool> &includedFlags,
                           const std::vector<long> &rowCounts, const RecordIdTable &rowLists, long m, long c,
                           long &contaminantsAfter, std::vector<std::string> &mergedNames) {
  long incomingRows = 0;
  for (long i = 1; i <= c; ++i)
    incomingRows += rowCounts[static_cast<std::size_t>(i)];
  const long expected = CountTableRows(db, "Selected Data") + incomingRows;
  BuildTemporarySelectedData(db, projectNames, incomingNames, destinations, projectRoles, pairingNumbers,
                             includedFlags, rowCounts, rowLists, m, contaminantsAfter, mergedNames);
  if (CountTableRows(db, "Temporary Selected Data") != expected)
    vbrt::Raise(dao::errDiskIO, "the merged samples are incomplete");
  DropTableIfExists(db, "Selected Data");
  std::string mediaField, depthField;
  CreateSampleDataTable(db, static_cast<long>(mergedNames.size()) - 1, projectRoles, mergedNames,
                        "Selected Data", mediaField, depthField);
  std::vector<std::string> columns = mergedNames;
  for (const char *control : {"DuplicateID", "ChemicalId", "ContaminantIsIncluded", "TableIndexer"})
    columns.emplace_back(control);
  const std::string all = ColumnList(columns);
  db.Execute("Insert into [Selected Data] (" + all + ") Select " + all + " from [Temporary Selected Data]");
  if (CountTableRows(db, "Selected Data") != expected)
    vbrt::Raise(dao::errDiskIO, "the merged samples are incomplete");
  DropTableIfExists(db, "Temporary Selected Data");
}

// The media holding samples, the extent of the merged samples and their duplicates; false
// when the duplicate search failed (it has said why).
bool SearchTheMergedSamples(dao::Database &db, clsMediaData &incomingMedia, const clsMediaData &media,
                            const std::vector<long> &projectRoles, long contaminantsAfter,
                            const std::vector<std::string> &mergedNames, clsDataSpatialExtent &extent,
                            kova::Feedback &feedback) {
  for (long id = 1; id <= 11; ++id)
    incomingMedia.setMediaIsAvailable(id, incomingMedia.MediaIsAvailable(id) || media.MediaIsAvailable(id));
  // The load takes the media that hold samples from the project, not from the samples.
  WriteAvailableMedia(db, incomingMedia);
  ScanSelectedDataExtent(db, projectRoles, extent);
  const clsQueryParameters query = DuplicateSearchQuery(extent.VerticalMinimum(), extent.VerticalMaximum());
  std::vector<bool> found;
  bool searched = false;
  modDuplicates::SearchForDuplicates(db, incomingMedia, contaminantsAfter, projectRoles, mergedNames, true,
                                     found, query, false, searched, feedback);
  if (!searched)
    return false;
  return true;
}

// The incoming contaminants that matched none of the project's.
struct AddedContaminants {
  std::vector<std::string> names{""}, cas{""};
  std::vector<long> media{0};
};
AddedContaminants UnmatchedContaminants(long c, const std::vector<long> &pairingNumbers,
                                        const std::vector<std::string> &newNames,
                                        const std::vector<std::string> &newCAS,
                                        const std::vector<long> &incomingMediaIds) {
  AddedContaminants added;
  for (long i = 1; i <= c; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (pairingNumbers[index] != 0)
      continue;
    added.names.push_back(newNames[index]);
    added.cas.push_back(newCAS[index]);
    added.media.push_back(incomingMediaIds[index]);
  }
  return added;
}

} // namespace

void AppendDataToProjectFile(dao::Database &db, long &numberOfColumns, std::vector<std::string> &projectNames,
                             std::vector<long> &projectRoles, const ProjectContaminants &contaminants,
                             clsMediaData &media, clsAnalysisTypes &analysisTypes,
                             colLayerDesigns &layerDesigns, bool theAnalystsRange, kova::Feedback &feedback,
                             bool &ok) {
  std::vector<std::string> &contaminantNames = contaminants.names;
  std::vector<std::string> &contaminantCAS = contaminants.casNumbers;
  std::vector<long> &contaminantMedia = contaminants.media;
  std::vector<bool> &includedFlags = contaminants.includedFlags;
  ImportWindows &windows = CurrentImportWindows();
  std::string path, table;
  long fileType = 0, k = 0;
  std::vector<std::string> incomingNames;
  windows.ImportDataForm(path, table, fileType, k, incomingNames, ok);
  if (!ok)
    return;
  ok = false;
  const long n = numberOfColumns;
  std::vector<long> pairing(static_cast<std::size_t>(n) + 1, 0);
  ProposeColumnMatches(projectNames, incomingNames, pairing);
  pairing.resize(static_cast<std::size_t>(n) + 1, 0);
  std::vector<bool> accepted(static_cast<std::size_t>(n) + 1, false);
  std::vector<long> incomingRoles(9, -1);
  long detectChoice = 0;
  if (!MatchTheColumns(windows, projectNames, projectRoles, incomingNames, pairing, accepted, incomingRoles,
                       detectChoice))
    return;
  // Everything the append writes is one transaction: a failed write or step leaves the
  // project exactly as it was. A cancelled window keeps what the analyst's choice left.
  colLayerDesigns designs = layerDesigns;
  std::string designName, failure;
  long failureNumber = 0;
  const bool stored = StoreAllOrNothing(
      [&]() -> bool {
        if (!WriteSettingsBeforeImport(windows, db))
          return false;
        bool step = false;
        ImportedRowPlaces places; // Original Data numbers the rows as the staging table does
        ConvertImportFile(db, path, table, k, incomingNames, step, "Temporary Original Data", feedback,
                          incomingRoles, &places);
        if (!step)
          return false;

        FillMissingColumns(db, projectRoles, detectChoice, incomingNames, k, incomingRoles, pairing);

        CopyStagingIntoOriginalData(db, incomingNames);

        windows.EditImportedData(db, incomingRoles, k, "Original Data", places, step);
        if (!step) {
          // A drop that fails stops the append: it rolls back and is told.
          DropTableIfExists(db, "Original Data");
          return true;
        }
        clsMediaData incomingMedia;
        long c = 0;
        std::vector<std::string> newNames, newCAS;
        std::vector<long> newMedia, rowCounts;
        std::vector<bool> logNormal;
        ScanInContaminants(db, incomingMedia, newMedia, incomingRoles, c, newNames, rowCounts, newCAS,
                           logNormal, feedback, step);
        if (!step)
          return true;
        newNames.resize(static_cast<std::size_t>(c) + 1);
        newCAS.resize(static_cast<std::size_t>(c) + 1);
        const long m = static_cast<long>(contaminantNames.size()) - 12;
        std::vector<long> incomingMediaIds(newMedia.begin(), newMedia.begin() + c + 1);
        MarkAvailableMedia(incomingMediaIds, incomingMedia);

        std::vector<std::string> registeredNames(contaminantNames.begin(), contaminantNames.begin() + m + 1);
        std::vector<long> pairingNumbers;
        bool goOn = true;
        MatchNewContaminantsToExisting(registeredNames, contaminantCAS, contaminantMedia, media, newNames,
                                       newCAS, incomingMediaIds, incomingMedia, pairingNumbers, goOn);
        if (!goOn)
          return true;
        long largest = 0;
        RecordIdTable rowLists;
        CollectDataIntoOriginalData(db, c, newNames, incomingRoles, rowCounts, incomingMediaIds,
                                    incomingMedia, feedback, largest, rowLists, step);
        if (!step)
          return false;
        const std::vector<long> destinations = ColumnDestinations(pairing, n, k);
        // The merge replaces Selected Data; it is checked to hold the project's samples and
        // every incoming one before the old table goes.
        long contaminantsAfter = m;
        std::vector<std::string> mergedNames;
        clsDataSpatialExtent extent;
        MergeIntoSelectedData(db, projectNames, incomingNames, destinations, projectRoles, pairingNumbers,
                              includedFlags, rowCounts, rowLists, m, c, contaminantsAfter, mergedNames);
        if (!SearchTheMergedSamples(db, incomingMedia, media, projectRoles, contaminantsAfter, mergedNames,
                                    extent, feedback))
          return false; // the search has said why

        const AddedContaminants added =
            UnmatchedContaminants(c, pairingNumbers, newNames, newCAS, incomingMediaIds);
        modDataManagerFunctions::UpdateContaminantTablesAfterImport(added.names, added.cas, added.media, db,
                                                                    analysisTypes, m, media, k, projectRoles,
                                                                    false, theAnalystsRange);
        CheckContaminantTablesUpdated(db, analysisTypes, m, static_cast<long>(added.names.size()) - 1);
        designName = AddLayerDesign(db, designs, extent.VerticalMinimum(), extent.VerticalMaximum());
        return true;
      },
      failure, &failureNumber);
  ok = EndImport(windows, stored, failure, failureNumber, db, designs, designName, layerDesigns) &&
       !designName.empty();
}

} // namespace modDatabaseOperations
