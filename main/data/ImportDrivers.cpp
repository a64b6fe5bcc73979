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
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/project/StoredTables.h"
#include "main/project/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QProgressBar>

#include <unordered_map>

namespace modDatabaseOperations {

namespace {

constexpr const char *kLayeringMessageStart = "KOVA has created a new layering scheme called ";
constexpr const char *kLayeringMessageEnd =
    " that covers the extent of your new data. Just to initially insure you see all of your new data, please "
    "switch to this vertical layering scheme. Feel free to edit or delete the layering scheme as needed.";

std::string ColumnList(const std::vector<std::string> &names) {
  std::string list;
  for (std::size_t i = 1; i < names.size(); ++i)
    list += (i > 1 ? ", " : "") + BracketName(names[i]);
  return list;
}

long CountRows(dao::Database &db, const std::string &table) {
  auto rs = db.OpenRecordset("Select Count(*) from " + BracketName(table), dao::dbOpenSnapshot);
  return static_cast<long>(rs->Fields(0).Value().AsLong());
}

void AddAndAnnounceLayerDesign(dao::Database &db, colLayerDesigns &designs, double minimum, double maximum) {
  std::string name;
  StoredTablesInUse().AddDefaultLayerDesign(designs, minimum, maximum, 5, name);
  bool saved = false;
  StoredTablesInUse().SaveLayerNames(db, designs, saved);
  StoredTablesInUse().SaveLayerDesignTables(db, designs, saved);
  forms::MsgBox(QString::fromStdString(kLayeringMessageStart + name + kLayeringMessageEnd), forms::vbOKOnly);
}

void ScanSource(const std::string &path, long fileType, const std::string &table, long &columns, long &rows,
                QLabel *label, QProgressBar *bar, bool &ok) {
  if (fileType == kImportDelimitedText)
    ScanTextDataFile(path, columns, rows, label, bar, ok);
  else
    ScanDataTable(path, table, columns, rows, label, bar, ok);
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

void ImportFirstDataIntoProject(dao::Database &db, long &registeredContaminants,
                                clsAnalysisTypes &analysisTypes, clsMediaData &media,
                                colLayerDesigns &layerDesigns, QLabel *label, QProgressBar *bar, bool &ok) {
  ImportWindows &windows = CurrentImportWindows();
  clsMediaData ownMedia;
  std::string path, table;
  long fileType = 0, columns = 0;
  std::vector<std::string> columnNames;
  windows.ImportDataForm(path, table, fileType, columns, columnNames, ok);
  if (!ok)
    return;
  std::vector<long> roles;
  windows.ColumnDefinitionsForm2(roles, columns, columnNames, ok);
  if (!ok)
    return;
  windows.WriteAllSettings(db);
  long rows = 0;
  ScanSource(path, fileType, table, columns, rows, label, bar, ok);
  if (ok)
    ConvertImportFile(db, path, table, columns, columnNames, rows, fileType, ok, "Original Data", label, bar);
  if (!ok)
    return;
  bool step = false;
  windows.EditImportedData(db, roles, columns, "Original Data", step);
  if (!step)
    return;
  long count = 0;
  std::vector<std::string> names, cas;
  std::vector<long> contaminantMedia, recordCounts;
  std::vector<bool> logNormal;
  ScanInContaminants(db, ownMedia, contaminantMedia, roles, count, names, recordCounts, cas, logNormal, label,
                     bar, step);
  if (!step)
    return;
  long largest = 0;
  RecordIdTable recordIds;
  CollectDataIntoOriginalData(db, count, names, roles, recordCounts, contaminantMedia, ownMedia, nullptr,
                              label, bar, largest, recordIds, step);
  if (!step)
    return;
  double eMin = 0, eMax = 0, nMin = 0, nMax = 0, zMin = 0, zMax = 0;
  bool threeD = false;
  BuildSelectedDataTable(db, count, recordCounts, recordIds, columns, columnNames, roles, eMin, eMax, nMin,
                         nMax, zMin, zMax, threeD, registeredContaminants + 1, nullptr, label, bar, step);
  const clsQueryParameters query = DuplicateSearchQuery(zMin, zMax);
  std::vector<bool> found;
  modDuplicates::SearchForDuplicates(db, ownMedia, registeredContaminants + count, roles, columnNames, threeD,
                                     found, query, false, ok, kova::NoFeedback());
  if (!ok)
    return;
  SavePrimaryColumns(db, roles);
  std::string first, last;
  if (roles[kRoleTime] != -1)
    FindDateRange(db, roles[kRoleTime], first, last);
  bool written = false;
  CreateTimeIntervalsTable(db, first, last, first, last, written);
  SaveRecentDateQueries(db, {"", first + " to " + last + " (All)"});
  names.resize(static_cast<std::size_t>(count) + 1);
  cas.resize(static_cast<std::size_t>(count) + 1);
  contaminantMedia.resize(static_cast<std::size_t>(count) + 1);
  bool updated = true;
  modDataManagerFunctions::UpdateContaminantTablesAfterImport(names, cas, contaminantMedia, db, analysisTypes,
                                                              registeredContaminants, media, columns, roles,
                                                              false, updated);
  bool created = false;
  CreateDuplicateOptionsTable(db, roles[kRoleDetect] != -1 ? 1 : 0, 0, created);
  WriteFileType(db, 1, true);
  AddAndAnnounceLayerDesign(db, layerDesigns, zMin, zMax);
}

void BuildTemporarySelectedData(dao::Database &db, const std::vector<std::string> &projectNames,
                                const std::vector<std::string> &incomingNames,
                                const std::vector<long> &destinations, const std::vector<long> &projectRoles,
                                const std::vector<long> &pairingNumbers,
                                const std::vector<bool> &includedFlags, const std::vector<long> &rowCounts,
                                const RecordIdTable &rowLists, long registeredCount, long &contaminantsAfter,
                                std::vector<std::string> &mergedNames) {
  auto ignore = [](auto step) {
    try {
      step();
    } catch (const vbrt::RtError &) {
    }
  };
  mergedNames = projectNames;
  for (std::size_t d = 1; d < incomingNames.size(); ++d)
    if (d >= destinations.size() || destinations[d] == 0)
      mergedNames.push_back(incomingNames[d]);
  const long mergedCount = static_cast<long>(mergedNames.size()) - 1;
  ignore([&] {
    DropTableIfExists(db, "Temporary Selected Data");
    std::string media, depth;
    CreateSampleDataTable(db, mergedCount, projectRoles, mergedNames, "Temporary Selected Data", media,
                          depth);
  });
  // Project rows keep every value, their TableIndexer included; columns are named, not
  // matched by position, since the work copy may hold more columns.
  ignore([&] {
    std::vector<std::string> columns = projectNames;
    for (const char *control : {"DuplicateID", "ChemicalId", "ContaminantIsIncluded", "TableIndexer"})
      columns.emplace_back(control);
    const std::string list = ColumnList(columns);
    db.Execute("Insert into [Temporary Selected Data] (" + list + ") Select " + list +
               " from [Selected Data]");
  });
  const std::size_t c = pairingNumbers.empty() ? 0 : pairingNumbers.size() - 1;
  std::vector<long> numbers(c + 1, 0);
  long added = 0;
  for (std::size_t i = 1; i <= c; ++i)
    numbers[i] = pairingNumbers[i] != 0 ? pairingNumbers[i] : registeredCount + ++added;
  contaminantsAfter = registeredCount + added;

  ignore([&] {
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
        const long key = rowLists.at(static_cast<std::size_t>(k)).at(i);
        auto found = original.find(key);
        ignore([&] {
          target->AddNew();
          for (std::size_t d = 1; d < incomingNames.size(); ++d)
            target->Set(targetNames[d], found == original.end()
                                            ? dao::Value()
                                            : TypedSampleValue(found->second[d], targetTypes[d]));
          target->Set("ChemicalId", dao::Value(numbers[i]));
          target->Set("ContaminantIsIncluded", dao::Value(included ? -1L : 0L));
          target->Set("DuplicateID", dao::Value(0L));
          target->Update();
        });
      }
    }
    target->Close();
  });
}

void AppendDataToProjectFile(dao::Database &db, long &numberOfColumns, std::vector<std::string> &projectNames,
                             std::vector<long> &projectRoles, std::vector<std::string> &contaminantNames,
                             std::vector<std::string> &contaminantCAS, std::vector<long> &contaminantMedia,
                             clsMediaData &media, std::vector<bool> &includedFlags,
                             clsAnalysisTypes &analysisTypes, colLayerDesigns &layerDesigns, QLabel *label,
                             QProgressBar *bar, bool &ok) {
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
  for (;;) {
    bool done = false;
    windows.FieldMatching(incomingNames, projectNames, pairing, accepted, done);
    if (!done)
      return;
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
      return;
    CheckUnmatchedColumnNames(projectNames, incomingNames, pairing, result);
    if (result == 1) {
      back();
      continue;
    }
    if (result == 2)
      return;
    break;
  }
  windows.WriteAllSettings(db);
  long rows = 0;
  bool step = false;
  ScanSource(path, fileType, table, k, rows, label, bar, step);
  if (step)
    ConvertImportFile(db, path, table, k, incomingNames, rows, fileType, step, "Temporary Original Data",
                      label, bar);
  if (!step)
    return;

  // Columns the project needs that the incoming file lacks (the analyst chose to go on).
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

  // Original Data takes the incoming rows in the staging table's order, numbered 1, 2, ...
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

  windows.EditImportedData(db, incomingRoles, k, "Original Data", step);
  if (!step) {
    try {
      DropTableIfExists(db, "Original Data");
    } catch (const vbrt::RtError &) {
    }
    return;
  }
  clsMediaData incomingMedia;
  long c = 0;
  std::vector<std::string> newNames, newCAS;
  std::vector<long> newMedia, rowCounts;
  std::vector<bool> logNormal;
  ScanInContaminants(db, incomingMedia, newMedia, incomingRoles, c, newNames, rowCounts, newCAS, logNormal,
                     label, bar, step);
  if (!step)
    return;
  newNames.resize(static_cast<std::size_t>(c) + 1);
  newCAS.resize(static_cast<std::size_t>(c) + 1);
  const long m = static_cast<long>(contaminantNames.size()) - 12;
  std::vector<long> incomingMediaIds(newMedia.begin(), newMedia.begin() + c + 1);
  MarkAvailableMedia(incomingMediaIds, incomingMedia);

  std::vector<std::string> registeredNames(contaminantNames.begin(), contaminantNames.begin() + m + 1);
  std::vector<long> pairingNumbers;
  bool goOn = true;
  MatchNewContaminantsToExisting(registeredNames, contaminantCAS, contaminantMedia, media, newNames, newCAS,
                                 incomingMediaIds, incomingMedia, pairingNumbers, goOn);
  if (!goOn)
    return;
  long largest = 0;
  RecordIdTable rowLists;
  CollectDataIntoOriginalData(db, c, newNames, incomingRoles, rowCounts, incomingMediaIds, incomingMedia,
                              nullptr, label, bar, largest, rowLists, step);
  if (!step)
    return;
  std::vector<long> destinations(static_cast<std::size_t>(k) + 1, 0);
  for (long i = 1; i <= n; ++i) {
    const long partner = pairing[static_cast<std::size_t>(i)];
    if (partner > 0 && partner <= k)
      destinations[static_cast<std::size_t>(partner)] = i;
  }

  // From the merge on, Selected Data is replaced as one transaction: either the merged
  // samples are stored and numbered, or the project keeps its samples as they were.
  auto &workspace = dao::DBEngine().Workspaces(0);
  long contaminantsAfter = m;
  std::vector<std::string> mergedNames;
  clsDataSpatialExtent extent;
  std::string designName; // the layer design the append adds, once added
  workspace.BeginTrans();
  try {
    long incomingRows = 0;
    for (long i = 1; i <= c; ++i)
      incomingRows += rowCounts[static_cast<std::size_t>(i)];
    const long expected = CountRows(db, "Selected Data") + incomingRows;
    BuildTemporarySelectedData(db, projectNames, incomingNames, destinations, projectRoles, pairingNumbers,
                               includedFlags, rowCounts, rowLists, m, contaminantsAfter, mergedNames);
    if (CountRows(db, "Temporary Selected Data") != expected)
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
    if (CountRows(db, "Selected Data") != expected)
      vbrt::Raise(dao::errDiskIO, "the merged samples are incomplete");
    DropTableIfExists(db, "Temporary Selected Data");
    for (long id = 1; id <= 11; ++id)
      incomingMedia.setMediaIsAvailable(id, incomingMedia.MediaIsAvailable(id) || media.MediaIsAvailable(id));
    ScanSelectedDataExtent(db, projectRoles, extent);
    const clsQueryParameters query = DuplicateSearchQuery(extent.VerticalMinimum(), extent.VerticalMaximum());
    std::vector<bool> found;
    bool searched = false;
    modDuplicates::SearchForDuplicates(db, incomingMedia, contaminantsAfter, projectRoles, mergedNames, true,
                                       found, query, false, searched, kova::NoFeedback());
    // The registration of the new contaminants and the new layer design are part of the
    // append: a row of them that cannot be stored undoes the whole append.
    std::vector<std::string> addedNames{""}, addedCAS{""};
    std::vector<long> addedMedia{0};
    for (long i = 1; i <= c; ++i) {
      const auto index = static_cast<std::size_t>(i);
      if (pairingNumbers[index] != 0)
        continue;
      addedNames.push_back(newNames[index]);
      addedCAS.push_back(newCAS[index]);
      addedMedia.push_back(incomingMediaIds[index]);
    }
    bool updated = true;
    modDataManagerFunctions::UpdateContaminantTablesAfterImport(
        addedNames, addedCAS, addedMedia, db, analysisTypes, m, media, k, projectRoles, false, updated);
    StoredTablesInUse().AddDefaultLayerDesign(layerDesigns, extent.VerticalMinimum(),
                                              extent.VerticalMaximum(), 5, designName);
    bool saved = false;
    StoredTablesInUse().SaveLayerNames(db, layerDesigns, saved);
    StoredTablesInUse().SaveLayerDesignTables(db, layerDesigns, saved);
    workspace.CommitTrans();
  } catch (const vbrt::RtError &error) {
    workspace.Rollback();
    if (!designName.empty())
      vbrt::IgnoreErrors([&] { layerDesigns.Remove(designName); });
    forms::MsgBox(
        QString::fromStdString("An error (" + error.Description() +
                               ") occured while importing data from the external file.  Import terminating."),
        forms::vbOKOnly);
    return;
  }
  forms::MsgBox(QString::fromStdString(kLayeringMessageStart + designName + kLayeringMessageEnd),
                forms::vbOKOnly);
  ok = true;
}

} // namespace modDatabaseOperations
