// Whether the open project holds work that a save would write into the project file: the
// settings as a save would write them now, and everything written into the working copy
// since the open or the last save.
#include "main/core/DatabaseTransaction.h"
#include "main/core/Session.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/dao/StoredPages.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/RtError.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace modGlobalizedRoutines {

namespace {

bool IsSQLiteFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return in.gcount() == sizeof head && std::memcmp(head, "SQLite format 3\0", sizeof head) == 0;
}

// A name that can stand between brackets in a statement.
bool Nameable(const std::string &name) {
  return !name.empty() && name.find_first_of("[]") == std::string::npos;
}

// What a table is made of: its fields with their types and sizes, and its indexes.
std::string ShapeOf(const dao::TableDef &def) {
  std::string shape;
  for (const auto &field : def.Fields())
    shape += field->Name() + "/" + std::to_string(field->Type()) + "/" + std::to_string(field->Size()) +
             (field->Required() ? "r" : "") + (field->AllowZeroLength() ? "z" : "") + ";";
  std::vector<std::string> indexes;
  for (const auto &index : def.Indexes()) {
    std::string text = index->Name() + (index->Primary() ? " primary" : "") +
                       (index->Unique() ? " unique" : "") + (index->IgnoreNulls() ? " ignorenulls" : "") +
                       "(";
    for (const auto &field : index->Fields())
      text += field->Name() + ",";
    indexes.push_back(text + ")");
  }
  std::sort(indexes.begin(), indexes.end());
  for (const std::string &index : indexes)
    shape += index;
  return shape;
}

// Every table by name with its shape; false when a table cannot be named in a statement.
bool ShapesOf(dao::Database &db, std::map<std::string, std::string> &shapes) {
  db.TableDefs().Refresh();
  for (const auto &def : db.TableDefs()) {
    if (!Nameable(def->Name()))
      return false;
    for (const auto &field : def->Fields())
      if (!Nameable(field->Name()))
        return false;
    shapes[def->Name()] = ShapeOf(*def);
  }
  return true;
}

// The fields of the table's primary key; none when it has none.
std::vector<std::string> KeyOf(const dao::TableDef &def) {
  std::vector<std::string> key;
  for (const auto &index : def.Indexes())
    if (index->Primary()) {
      for (const auto &field : index->Fields())
        key.push_back(field->Name());
      break;
    }
  return key;
}

// Whether every row of the table holds a value in each field of `key` (found through the key's
// own index).
bool EveryRowHasItsKey(dao::Database &db, const std::string &table, const std::vector<std::string> &key) {
  std::string lacking;
  for (const std::string &field : key)
    lacking += (lacking.empty() ? " WHERE [" : " OR [") + field + "] IS NULL";
  dao::QueryReader rows(db, "SELECT [" + key.front() + "] FROM [" + table + "]" + lacking);
  return !rows.Next();
}

// The fields that order the rows of the table in both databases alike, whatever the order of
// their storage: the primary key where every row of both holds one (the key tells the rows
// apart, and its index gives them in order without a sort), all the fields otherwise.
std::vector<std::string> OrderingFields(const std::string &table, const dao::TableDef &def,
                                        const std::vector<dao::Database *> &databases) {
  std::vector<std::string> key = KeyOf(def);
  if (!key.empty() && std::all_of(databases.begin(), databases.end(),
                                  [&](dao::Database *db) { return EveryRowHasItsKey(*db, table, key); }))
    return key;
  std::vector<std::string> all;
  for (const auto &field : def.Fields())
    all.push_back(field->Name());
  return all;
}

// The rows of a table in the order of `fields`.
std::string OrderedRows(const std::string &table, const std::vector<std::string> &fields) {
  std::string order;
  for (const std::string &field : fields)
    order += (order.empty() ? " ORDER BY [" : ", [") + field + "]";
  return "SELECT * FROM [" + table + "]" + order;
}

// Whether the query gives the same rows in the same order in both.
bool SameRowsOf(dao::Database &a, dao::Database &b, const std::string &sql) {
  dao::QueryReader first(a, sql);
  dao::QueryReader second(b, sql);
  return dao::SameRows(first, second);
}

bool SameRows(dao::Database &a, dao::Database &b, const std::string &table) {
  return SameRowsOf(a, b, OrderedRows(table, OrderingFields(table, a.TableDefs(table), {&a, &b})));
}

// Whether a field of the table takes the name SQLite gives the row id, which it then stands for.
bool HidesTheRowId(const dao::TableDef &def) {
  return std::any_of(def.Fields().begin(), def.Fields().end(), [](const auto &field) {
    QString name = QString::fromStdString(field->Name()).toLower();
    return name == "rowid" || name == "oid" || name == "_rowid_";
  });
}

// The most row id ranges whose rows are read alone; a table whose pages differ in more places is
// read whole.
constexpr std::size_t kMostRanges = 64;

// Whether the rows kept in the row id ranges of both files are the same rows, whatever the
// order of their storage; none when the ranges cannot be read alone.
std::optional<bool> SameRowsWithin(dao::Database &a, dao::Database &b, const std::string &table,
                                   const std::vector<dao::RowIdRange> &ranges) {
  const dao::TableDef &def = a.TableDefs(table);
  if (ranges.size() > kMostRanges || HidesTheRowId(def))
    return std::nullopt;
  std::string within;
  std::vector<dao::Value> bounds;
  for (const dao::RowIdRange &range : ranges) {
    std::string both;
    if (range.after) {
      both = "_rowid_ > ?";
      bounds.emplace_back(*range.after);
    }
    if (range.upTo) {
      both += std::string(both.empty() ? "" : " AND ") + "_rowid_ <= ?";
      bounds.emplace_back(*range.upTo);
    }
    within += (within.empty() ? " WHERE (" : " OR (") + (both.empty() ? std::string("1 = 1") : both) + ")";
  }
  const std::vector<std::string> order = OrderingFields(table, def, {&a, &b});
  std::string sql = OrderedRows(table, order);
  sql.insert(sql.find(" ORDER BY "), within);
  dao::QueryReader first(a, sql, bounds);
  dao::QueryReader second(b, sql, bounds);
  return dao::SameRows(first, second);
}

// Whether the table holds the pooled data lists ("Contaminants Currently Included"): every open
// and every choice of an analysis type works them out anew from the inclusion flags, the
// preference and the registrations the project keeps in its other tables, and the working copy
// holds those of the analysis in force while the file keeps those its open starts on. Their rows
// are no work: a comparison of what a project holds counts the tables they are worked out from.
bool IsWorkedOutAnew(const std::string &table) {
  return QString::fromStdString(table).compare("Contaminants Currently Included", Qt::CaseInsensitive) == 0;
}

// The tables of both by name with their shapes, when both have the same; none otherwise. Files
// that describe their tables alike (as their pages tell) have the same shapes: the second
// file's tables are then described as the first's, not read from it.
std::optional<std::map<std::string, std::string>> SameShapes(dao::Database &a, dao::Database &b,
                                                             dao::StoredPages &pages) {
  std::map<std::string, std::string> shapesA, shapesB;
  if (!ShapesOf(a, shapesA))
    return std::nullopt;
  if (pages.DescribeTheSecondAsTheFirst())
    return shapesA;
  if (!ShapesOf(b, shapesB) || shapesA != shapesB)
    return std::nullopt;
  return shapesA;
}

// Whether both hold the same tables of the same shapes with the same rows, whatever the order of
// their storage, the rows of the pooled data lists left out (IsWorkedOutAnew). A table kept in
// the same pages of both is not read, nor are the rows of one kept in the same pages but for
// some leaves, other than those leaves' rows; another table is read in the order it is stored
// first, which stops at its first difference and needs no sorting; only a table whose rows come
// in another order is read again, in the order of its key (or sorted by all its fields). Files
// that change while they are compared are not taken as the same.
bool SameStoredContent(dao::Database &a, dao::Database &b) {
  dao::StoredPages pages(a, b);
  const auto shapes = SameShapes(a, b, pages);
  if (!shapes)
    return false;
  for (const auto &[table, shape] : *shapes) {
    if (pages.Alike(table) || IsWorkedOutAnew(table))
      continue;
    // A table whose pages differ in some leaves alone: only their rows are read.
    if (const auto ranges = pages.ChangedRowIds(table))
      if (const auto same = SameRowsWithin(a, b, table, *ranges)) {
        if (!*same)
          return false;
        continue;
      }
    if (!SameRowsOf(a, b, "SELECT * FROM [" + table + "]") && !SameRows(a, b, table))
      return false;
  }
  return pages.Unchanged();
}

// A value as the content it stands for: its kind and its exact text or bits.
void AddValue(QCryptographicHash &hash, const dao::Value &value) {
  std::string text;
  dao::AppendExactText(text, value);
  hash.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// A hash of what a database holds: its tables with their shapes and their rows, whatever the
// order of their storage (as SameStoredContent compares them); empty when a table cannot be
// named.
std::string ContentHash(dao::Database &db) {
  std::map<std::string, std::string> shapes;
  if (!ShapesOf(db, shapes))
    return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (const auto &[table, shape] : shapes) {
    hash.addData(QByteArrayView(table.data(), static_cast<qsizetype>(table.size() + 1)));
    hash.addData(QByteArrayView(shape.data(), static_cast<qsizetype>(shape.size() + 1)));
    if (IsWorkedOutAnew(table))
      continue;
    dao::QueryReader rows(db, OrderedRows(table, OrderingFields(table, db.TableDefs(table), {&db})));
    while (rows.Next()) {
      for (int column = 0; column < rows.FieldCount(); ++column)
        AddValue(hash, rows.Get(column));
      hash.addData("\n");
    }
  }
  return hash.result().toHex().toStdString();
}

// The project opened from a file that no save wrote, as a save would write it right after the
// open: the content of that trial, for the file as it was opened.
struct ProjectAsOpened {
  std::string projectFile;
  projectfile::Fingerprint file;
  std::string content;
};

std::optional<ProjectAsOpened> &NotedAsOpened() {
  static std::optional<ProjectAsOpened> noted;
  return noted;
}

// Runs `look` on the working copy holding the settings as a save would write them now, and
// takes them back: the working copy stays as it is. Taken back from memory, the writes need no
// room on the disk, so a full disk does not pass for work.
void WithTheSettingsWritten(kova::Session &session, const std::function<void(dao::Database &working)> &look) {
  dao::Database &working = *session.ProjectDatabase();
  working.RunWithUndoInMemory([&] {
    kova::DatabaseTransaction trial;
    UpdateAllSettingsForTheFile(working, nullptr, 0, session.ProjectFileName());
    look(working);
  });
}

// Whether the file at `path` lacks a table that every save writes (and a new project gets only
// with its first save).
bool NoSaveWrote(const std::string &path) {
  bool lacks = false;
  vbrt::IgnoreErrors([&] {
    auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
    lacks = !file->TableDefs().Find("HTMLReports") || !file->TableDefs().Find("Number Format Table");
    file->Close();
  });
  return lacks;
}

} // namespace

void NoteTheProjectAsOpened(kova::Session &session) {
  NotedAsOpened().reset();
  if (!session.ProjectDatabase())
    return;
  const std::string target = vbrt::FinalTarget(session.ProjectFileName());
  const auto remembered = projectfile::RememberedFingerprint(session.ProjectFileName());
  // A file a save wrote holds what a save of the project as opened writes.
  if (!remembered || !IsSQLiteFile(target) || !NoSaveWrote(target))
    return;
  std::string content;
  vbrt::IgnoreErrors([&] {
    WithTheSettingsWritten(session, [&](dao::Database &working) { content = ContentHash(working); });
  });
  if (!content.empty())
    NotedAsOpened() = ProjectAsOpened{session.ProjectFileName(), *remembered, content};
}

bool ProjectHoldsUnsavedWork(kova::Session &session) {
  if (!session.ProjectDatabase())
    return false;
  const std::string target = vbrt::FinalTarget(session.ProjectFileName());
  const auto remembered = projectfile::RememberedFingerprint(session.ProjectFileName());
  // A file changed since (or of the older format) is not what a save would leave.
  if (!remembered || projectfile::ContentDiffers(*remembered, projectfile::FingerprintOf(target)) ||
      !IsSQLiteFile(target))
    return true;
  // Opened from a file no save wrote and not saved since: what counts is a change since the open.
  const std::optional<ProjectAsOpened> &asOpened = NotedAsOpened();
  const bool sinceTheOpen = asOpened && asOpened->projectFile == session.ProjectFileName() &&
                            !projectfile::ContentDiffers(asOpened->file, *remembered);
  // What cannot be compared counts as unsaved work.
  bool differs = true;
  vbrt::IgnoreErrors([&] {
    WithTheSettingsWritten(session, [&](dao::Database &working) {
      auto saved = dao::DBEngine().Workspaces(0).OpenDatabase(target, false, true);
      differs = !SameStoredContent(working, *saved);
      saved->Close();
      if (differs && sinceTheOpen)
        differs = ContentHash(working) != asOpened->content;
    });
  });
  return differs;
}

bool SameProjectContent(const std::string &first, const std::string &second) {
  if (!IsSQLiteFile(first) || !IsSQLiteFile(second))
    return false;
  bool same = false;
  vbrt::IgnoreErrors([&] {
    auto a = dao::DBEngine().Workspaces(0).OpenDatabase(first, false, true);
    auto b = dao::DBEngine().Workspaces(0).OpenDatabase(second, false, true);
    {
      // Both files are read in one transaction each: they are compared as they are at one
      // moment, and the many look-ups of their tables take the files once.
      kova::DatabaseTransaction reads;
      same = SameStoredContent(*a, *b);
      // Nothing was written: ending it so lets go of the files without describing any of the
      // session's databases anew, as taking back a transaction does.
      reads.Commit();
    }
    a->Close();
    b->Close();
  });
  return same;
}

} // namespace modGlobalizedRoutines
