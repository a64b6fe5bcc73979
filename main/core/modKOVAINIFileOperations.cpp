#include "main/core/modKOVAINIFileOperations.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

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

// A file this user may not write is not written: the start has told that nothing is stored.
bool Storable(const std::shared_ptr<dao::Database> &db) {
  return db && db->Updatable();
}

// Runs `write` in a transaction of its own. Two programs on one program folder each read the
// file before they write it; when both do so at once, SQLite refuses one of them at once
// rather than have each wait for the other, and that write is run again for as long as SQLite
// waits for a lock. A lock held longer raises the file in use, as does a refusal inside a
// transaction of the caller's, whose reads would still hold the file.
void StoreInOneTransaction(const std::function<void()> &write) {
  const bool mayRunAgain = dao::DBEngine().Workspaces(0).TransactionDepth() == 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(dao::kLockWaitMilliseconds);
  for (;;) {
    try {
      kova::DatabaseTransaction transaction;
      write();
      transaction.Commit();
      return;
    } catch (const vbrt::RtError &e) {
      if (e.Number() != dao::errFileInUse || !mayRunAgain || std::chrono::steady_clock::now() >= end)
        throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

constexpr const char *kInUse = "is in use by another KOVA4 or another program";

// Why the file refused `what` was tried on it: the words of a file in use when another
// program holds it.
SettingsRefusal RefusalOf(const vbrt::RtError &e, const std::string &what) {
  if (e.Number() == dao::errFileInUse)
    return {kInUse, true};
  return {what + " (" + e.Description() + ")", false};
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
    damaged = e.Number() == dao::errUnrecognizedFormat;
    if (!damaged) {
      const SettingsRefusal refusal = RefusalOf(e, "cannot be opened");
      inUse = refusal.inUse;
      return refusal.problem;
    }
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
    if (db && why.empty()) {
      // SQLite opens a file this user may not write for reading alone: it is read, not written.
      opening.readOnly = !db->Updatable();
      if (opening.readOnly)
        opening.problem = "can be read but not written by this user";
      return opening;
    }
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

namespace {

void MakePreviousWorkspacesTable(dao::Database &db) {
  DeleteTableIfPresent(db, kPreviousWorkspaces);
  auto def = db.CreateTableDef(kPreviousWorkspaces);
  def->Fields().Append(TextField(*def, "WorkspaceNames"));
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  AppendKeyIndex(*def);
  db.TableDefs().Append(def);
  auto rs = OpenKeyed(db, kPreviousWorkspaces);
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
}

void MakeEnvironmentPreferencesTable(dao::Database &db) {
  DeleteTableIfPresent(db, kEnvironmentPreferences);
  auto def = db.CreateTableDef(kEnvironmentPreferences);
  def->Fields().Append(TextField(*def, "Description"));
  def->Fields().Append(TextField(*def, "Value"));
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  AppendKeyIndex(*def);
  db.TableDefs().Append(def);
  auto rs = OpenKeyed(db, kEnvironmentPreferences);
  for (long row = 1; row <= kPreferenceRows; ++row) {
    rs->AddNew();
    rs->Set("Description", "Place Holder");
    rs->Set("Value", "0");
    rs->Set("TableIndexer", row);
    rs->Update();
  }
  rs->Close();
}

} // namespace

void CreatePreviousWorkspacesTable(const std::shared_ptr<dao::Database> &db) {
  if (!Storable(db))
    return;
  StoreInOneTransaction([&db] { MakePreviousWorkspacesTable(*db); });
}

void CreateEnvironmentPreferencesTable(const std::shared_ptr<dao::Database> &db) {
  if (!Storable(db))
    return;
  StoreInOneTransaction([&db] { MakeEnvironmentPreferencesTable(*db); });
}

SettingsRefusal ReadEnvironmentPreferences(const std::shared_ptr<dao::Database> &db,
                                           clsEnvironmentalPreferences &prefs) {
  if (!db)
    return {};
  std::shared_ptr<dao::Recordset> rs;
  try {
    rs = OpenKeyed(*db, kEnvironmentPreferences);
  } catch (const vbrt::RtError &e) {
    // Without the table the preferences keep their defaults. A file this user may not write
    // is not tried (the start tells it); the failed making left nothing, and no preference
    // can be stored.
    if (e.Number() != dao::errTableNotFound || !Storable(db))
      return {};
    try {
      CreateEnvironmentPreferencesTable(db);
    } catch (const vbrt::RtError &making) {
      return RefusalOf(making, "cannot be written");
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
  if (!Storable(db))
    return;
  StoreInOneTransaction([&] {
    auto rs = OpenKeyed(*db, kEnvironmentPreferences);
    rs->Seek("=", 1L);
    rs->Edit();
    rs->Set("Description", prefs.HideOpenWizardAtStartupDescription());
    rs->Set("Value", prefs.HideOpenWizardAtStartup() ? "-1" : "0");
    rs->Update();
    rs->Close();
  });
}

namespace {

// The list the table holds, most recent first; raises the layer's error when a read fails. A
// count outside 0..4 can only come from a damaged table: it lists at most 4 places, and one
// that is no number none.
std::vector<std::string> RecentListIn(dao::Database &db) {
  auto rs = OpenKeyed(db, kPreviousWorkspaces);
  rs->Seek("=", 1L);
  const long count =
      rs->NoMatch() ? 0
                    : std::clamp(TextAsWholeNumber(rs->Fields("WorkspaceNames").Value()), 0L, kRecentPlaces);
  std::vector<std::string> places;
  for (long i = 1; i <= count; ++i) {
    rs->Seek("=", i + 1);
    const dao::Value value = rs->NoMatch() ? dao::Value() : rs->Fields("WorkspaceNames").Value();
    places.push_back(value.IsNull() ? std::string() : value.AsString());
  }
  rs->Close();
  return places;
}

} // namespace

std::optional<std::vector<std::string>>
ReadStoredPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db) {
  if (!db)
    return std::vector<std::string>{};
  try {
    return RecentListIn(*db);
  } catch (const vbrt::RtError &) {
    return std::nullopt;
  }
}

std::vector<std::string> ReadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db) {
  // A file that fails while it is read gives an empty list: the start goes on.
  return ReadStoredPreviousWorkspaceNames(db).value_or(std::vector<std::string>{});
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

void WritePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db) {
  const std::string &path = kova::CurrentSession().ProjectFileName();
  if (path.empty() || !Storable(db))
    return;
  // The list is the file's, read in the transaction that writes it: another program on the
  // same program folder may have stored its project since this one read the list. The count
  // and the places are one list: a count stored without its places would show the analyst
  // places that are not the recent ones.
  StoreInOneTransaction([&] {
    const std::vector<std::string> list = PutFirstInRecentList(RecentListIn(*db), path);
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
  });
}

} // namespace modKOVAINIFileOperations
