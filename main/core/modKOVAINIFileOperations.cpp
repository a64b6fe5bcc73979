#include "main/core/modKOVAINIFileOperations.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "main/core/DatabaseTransaction.h"
#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/DatabaseFiles.h"
#include "platform/dao/Integrity.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/RtError.h"

namespace modKOVAINIFileOperations {

namespace {

constexpr const char *kPreviousWorkspaces = "Previous Workspaces";
constexpr const char *kEnvironmentPreferences = "Environment Preferences";
constexpr long kPreferenceRows = 1000;

std::string SettingsPath() {
  return forms::AppPaths::programFolderU8() + "/" + kSettingsFileName;
}

std::shared_ptr<dao::Field> TextField(dao::TableDef &def, const char *name) {
  auto field = def.CreateField(name, dao::dbText);
  field->SetAllowZeroLength(true);
  return field;
}

void AppendKeyIndex(dao::TableDef &def) {
  auto index = def.CreateIndex("TableIndexer");
  index->SetPrimary(true);
  index->SetUnique(true);
  index->Fields().Append(index->CreateField("TableIndexer"));
  def.Indexes().Append(index);
}

// A table made anew goes first when the file has it already. Only a missing table is passed
// over: a delete that fails raises, so that the rewrite stops with the write's own error.
void DeleteTableIfPresent(dao::Database &db, const char *table) {
  db.TableDefs().Refresh();
  if (db.TableDefs().Find(table))
    db.TableDefs().Delete(table);
}

std::shared_ptr<dao::Recordset> OpenKeyed(dao::Database &db, const char *table) {
  auto rs = db.OpenRecordset(table, dao::dbOpenTable);
  rs->SetIndex("TableIndexer");
  return rs;
}

// A stored Boolean: the words True and False, or a number (0 false, any other true).
std::optional<bool> TextAsBoolean(const dao::Value &value) {
  if (value.IsNull())
    return std::nullopt;
  if (!value.IsText())
    return value.AsDouble() != 0;
  std::string text = value.AsString();
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true")
    return true;
  if (lower == "false")
    return false;
  double number = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
    return std::nullopt;
  return number != 0;
}

long TextAsWholeNumber(const dao::Value &value) {
  long number = 0;
  vbrt::IgnoreErrors([&] { number = static_cast<long>(value.AsLong()); });
  return number;
}

// The Access conversion limits live in rows 2 and 3 once the analyst has put them there
// (row with its description and a whole number); placeholder rows keep the defaults.
constexpr long kAccessMemoryRow = 2;
constexpr long kAccessSecondsRow = 3;
constexpr long kMaximumMemoryMB = 1L << 20;
constexpr long kMaximumSeconds = 24L * 3600;

template <typename Apply>
void ReadLimit(dao::Recordset &rs, long row, const char *description, long maximum, Apply apply) {
  vbrt::IgnoreErrors([&] {
    rs.Seek("=", row);
    if (rs.NoMatch() || rs.Fields("Description").Value().IsNull() ||
        rs.Fields("Description").Value().AsString() != description)
      return;
    const dao::Value value = rs.Fields("Value").Value();
    if (value.IsNull())
      return;
    const std::string text = value.AsString();
    long number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && ptr == text.data() + text.size() && number > 0 && number <= maximum)
      apply(number);
  });
}

} // namespace

namespace {

bool IsThere(const std::string &path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A free name beside the settings file for a damaged one: "kvdfl.ini.damaged", then
// "kvdfl.ini.damaged-2" and on. Free of a journal or log too: one left there by an earlier
// damaged file would be taken for the kept file's own and rolled into it.
std::string FreeDamagedName(const std::string &path) {
  for (int n = 1;; ++n) {
    const std::string name = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    if (!IsThere(name) && dao::DatabaseSideFiles(name).empty())
      return name;
  }
}

// Puts the damaged settings file aside under `aside` with its journal and log: left behind, a
// journal would be rolled into the new file that takes the name and damage it in turn. One
// that cannot go with its file is removed; when even that fails the file is put back. Empty
// when everything went aside, else why not.
std::string PutAside(const std::string &path, const std::string &aside) {
  if (::rename(path.c_str(), aside.c_str()) != 0)
    return std::string("cannot be put aside (") + std::strerror(errno) + ")";
  for (const std::string &side : dao::DatabaseSideFiles(path)) {
    const std::string besideTheDamagedOne = aside + side.substr(path.size());
    if (::rename(side.c_str(), besideTheDamagedOne.c_str()) == 0 || std::remove(side.c_str()) == 0)
      continue;
    const std::string why = std::strerror(errno);
    ::rename(aside.c_str(), path.c_str());
    return "cannot be put aside with its journal " + side + " (" + why + ")";
  }
  return {};
}

// Reads every row of a table once, each of its fields.
void ReadEveryRow(dao::Database &db, const char *table) {
  auto rs = db.OpenRecordset(table, dao::dbOpenTable);
  for (; !rs->Eof(); rs->MoveNext())
    for (int f = 0; f < rs->Fields().Count(); ++f)
      (void)rs->Fields(f).Value();
  rs->Close();
}

// Opens the settings file that is there. Empty when it is open; otherwise why it is no
// settings file (`damaged`), or why it cannot be opened (`inUse` when another program holds
// it).
std::string OpenExisting(const std::string &path, std::shared_ptr<dao::Database> &db, bool &damaged,
                         bool &inUse) {
  damaged = false;
  inUse = false;
  try {
    db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    db->TableDefs().Refresh();
    // A file without the preferences is one of an older start; without the recent list it
    // is no settings file.
    if (!db->TableDefs().Find(kPreviousWorkspaces)) {
      damaged = true;
      return "it holds no list of recent projects";
    }
    // What the start reads is read whole here: a file that fails while it is read is damaged.
    ReadEveryRow(*db, kPreviousWorkspaces);
    if (db->TableDefs().Find(kEnvironmentPreferences))
      ReadEveryRow(*db, kEnvironmentPreferences);
    return {};
  } catch (const vbrt::RtError &e) {
    if (db)
      vbrt::IgnoreErrors([&] { db->Close(); });
    db.reset();
    // A file another program holds is left as it is.
    inUse = e.Number() == dao::errFileInUse;
    if (inUse)
      return "is in use by another KOVA4 or another program";
    damaged = e.Number() == dao::errUnrecognizedFormat;
    if (!damaged)
      return "cannot be opened (" + e.Description() + ")";
    std::error_code error;
    if (std::filesystem::file_size(path, error) == 0 && !error)
      return "it is empty";
    const std::string damage = dao::DamageOfFile(path);
    return damage.empty() ? "it is not a settings database" : "it is " + damage;
  }
}

} // namespace

SettingsFileOpening OpenSettingsDatabase(std::shared_ptr<dao::Database> &db) {
  SettingsFileOpening opening;
  opening.path = SettingsPath();
  db.reset();
  if (IsThere(opening.path)) {
    bool damaged = false;
    const std::string why = OpenExisting(opening.path, db, damaged, opening.inUse);
    if (db && why.empty())
      return opening;
    if (db)
      vbrt::IgnoreErrors([&] { db->Close(); });
    db.reset();
    if (!damaged) {
      opening.problem = why;
      return opening;
    }
    opening.damage = why;
    // What a damaged file holds is put aside, never lost; an empty one holds nothing and is
    // simply replaced.
    std::error_code error;
    if (std::filesystem::file_size(opening.path, error) != 0 || error) {
      const std::string aside = FreeDamagedName(opening.path);
      if (const std::string problem = PutAside(opening.path, aside); !problem.empty()) {
        opening.problem = problem;
        return opening;
      }
      opening.keptAs = aside;
    }
  }
  try {
    CreateSettingsDatabase(db);
  } catch (const vbrt::RtError &e) {
    db.reset();
    opening.problem = "could not be made (" + e.Description() + ")";
  }
  return opening;
}

void CreateSettingsDatabase(std::shared_ptr<dao::Database> &db) {
  db.reset();
  const std::string path = SettingsPath();
  // The file is made whole in a temporary beside it and only then takes its name: a making
  // that fails leaves no settings file that would later be taken for a good one.
  vbrt::FileReplacement file(path);
  if (!file.IsOpen())
    vbrt::Raise(vbrt::FileErrorNumber(file.ErrorNumber(), path), file.Error());
  std::shared_ptr<dao::Database> made;
  try {
    made = dao::DBEngine().Workspaces(0).CreateDatabase(file.TemporaryPath(), dao::dbLangGeneral,
                                                        dao::dbVersion30);
    CreatePreviousWorkspacesTable(made);
    made->Close();
  } catch (const vbrt::RtError &) {
    if (made)
      vbrt::IgnoreErrors([&] { made->Close(); });
    throw;
  }
  if (!file.Commit())
    vbrt::Raise(vbrt::FileErrorNumber(file.ErrorNumber(), path), file.Error());
  db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
}

void CreatePreviousWorkspacesTable(const std::shared_ptr<dao::Database> &db) {
  if (!db)
    return;
  kova::DatabaseTransaction transaction;
  DeleteTableIfPresent(*db, kPreviousWorkspaces);
  auto def = db->CreateTableDef(kPreviousWorkspaces);
  def->Fields().Append(TextField(*def, "WorkspaceNames"));
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  AppendKeyIndex(*def);
  db->TableDefs().Append(def);
  auto rs = OpenKeyed(*db, kPreviousWorkspaces);
  for (long row = 1; row <= 5; ++row) {
    rs->AddNew();
    rs->Set("TableIndexer", row);
    rs->Update();
  }
  rs->Seek("=", 1L);
  rs->Edit();
  rs->Set("WorkspaceNames", "0");
  rs->Update();
  rs->Close();
  transaction.Commit();
}

void CreateEnvironmentPreferencesTable(const std::shared_ptr<dao::Database> &db) {
  if (!db)
    return;
  kova::DatabaseTransaction transaction;
  DeleteTableIfPresent(*db, kEnvironmentPreferences);
  auto def = db->CreateTableDef(kEnvironmentPreferences);
  def->Fields().Append(TextField(*def, "Description"));
  def->Fields().Append(TextField(*def, "Value"));
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  AppendKeyIndex(*def);
  db->TableDefs().Append(def);
  auto rs = OpenKeyed(*db, kEnvironmentPreferences);
  for (long row = 1; row <= kPreferenceRows; ++row) {
    rs->AddNew();
    rs->Set("Description", "Place Holder");
    rs->Set("Value", "0");
    rs->Set("TableIndexer", row);
    rs->Update();
  }
  rs->Close();
  transaction.Commit();
}

std::string ReadEnvironmentPreferences(const std::shared_ptr<dao::Database> &db,
                                       clsEnvironmentalPreferences &prefs) {
  if (!db)
    return {};
  std::shared_ptr<dao::Recordset> rs;
  try {
    rs = OpenKeyed(*db, kEnvironmentPreferences);
  } catch (const vbrt::RtError &e) {
    if (e.Number() != dao::errTableNotFound)
      return {};
    // Without the table the preferences keep their defaults; the failed making left nothing,
    // and no preference can be stored.
    try {
      CreateEnvironmentPreferencesTable(db);
    } catch (const vbrt::RtError &making) {
      return "cannot be written (" + making.Description() + ")";
    }
    vbrt::IgnoreErrors([&] { rs = OpenKeyed(*db, kEnvironmentPreferences); });
  }
  if (!rs)
    return {};
  vbrt::IgnoreErrors([&] {
    rs->Seek("=", 1L);
    if (rs->NoMatch())
      return;
    if (auto hide = TextAsBoolean(rs->Fields("Value").Value()))
      prefs.setHideOpenWizardAtStartup(*hide);
  });
  ReadLimit(*rs, kAccessMemoryRow, clsEnvironmentalPreferences::kAccessMemoryDescription, kMaximumMemoryMB,
            [&](long v) { prefs.setAccessConversionMemoryMB(v); });
  ReadLimit(*rs, kAccessSecondsRow, clsEnvironmentalPreferences::kAccessSecondsDescription, kMaximumSeconds,
            [&](long v) { prefs.setAccessConversionSeconds(v); });
  vbrt::IgnoreErrors([&] { rs->Close(); });
  return {};
}

void WriteEnvironmentPreferences(const std::shared_ptr<dao::Database> &db,
                                 const clsEnvironmentalPreferences &prefs) {
  if (!db)
    return;
  kova::DatabaseTransaction transaction;
  auto rs = OpenKeyed(*db, kEnvironmentPreferences);
  rs->Seek("=", 1L);
  rs->Edit();
  rs->Set("Description", prefs.HideOpenWizardAtStartupDescription());
  rs->Set("Value", prefs.HideOpenWizardAtStartup() ? "-1" : "0");
  rs->Update();
  rs->Close();
  transaction.Commit();
}

std::vector<std::string> ReadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db) {
  std::vector<std::string> places(kRecentPlaces + 1);
  long count = 0;
  std::shared_ptr<dao::Recordset> rs;
  if (db) {
    vbrt::IgnoreErrors([&] {
      rs = OpenKeyed(*db, kPreviousWorkspaces);
      rs->Seek("=", 1L);
      count = TextAsWholeNumber(rs->Fields("WorkspaceNames").Value());
    });
    // A count outside 0..4 can only come from a damaged table; it lists at most 4 places.
    count = std::clamp(count, 0L, kRecentPlaces);
    for (long i = 1; i <= count && rs; ++i) {
      vbrt::IgnoreErrors([&] {
        rs->Seek("=", i + 1);
        const dao::Value value = rs->Fields("WorkspaceNames").Value();
        places[static_cast<size_t>(i)] = value.IsNull() ? std::string() : value.AsString();
      });
    }
  }
  // A file that fails while it is read keeps the list empty: the start goes on.
  if (rs)
    vbrt::IgnoreErrors([&] { rs->Close(); });
  places.resize(static_cast<size_t>(count + 1));
  places.erase(places.begin());
  return places;
}

std::vector<std::string> PutFirstInRecentList(const std::vector<std::string> &places,
                                              const std::string &path) {
  std::vector<std::string> list = places;
  auto found = std::find(list.begin(), list.end(), path);
  if (found != list.end()) {
    list.erase(found);
  } else if (list.size() >= static_cast<size_t>(kRecentPlaces)) {
    list.resize(static_cast<size_t>(kRecentPlaces - 1));
  }
  list.insert(list.begin(), path);
  return list;
}

void WritePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db,
                                 const std::vector<std::string> &places) {
  const std::string &path = kova::CurrentSession().ProjectFileName();
  if (path.empty() || !db)
    return;
  const std::vector<std::string> list = PutFirstInRecentList(places, path);
  // The count and the places are one list: a count stored without its places would show
  // the analyst places that are not the recent ones.
  kova::DatabaseTransaction transaction;
  auto rs = OpenKeyed(*db, kPreviousWorkspaces);
  rs->Seek("=", 1L);
  rs->Edit();
  rs->Set("WorkspaceNames", std::to_string(list.size()));
  rs->Update();
  for (size_t j = 0; j < list.size(); ++j) {
    rs->Seek("=", static_cast<long>(j + 2));
    rs->Edit();
    rs->Set("WorkspaceNames", list[j]);
    rs->Update();
  }
  rs->Close();
  transaction.Commit();
}

} // namespace modKOVAINIFileOperations
