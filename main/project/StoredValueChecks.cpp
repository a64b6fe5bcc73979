#include "main/project/StoredValueChecks.h"

#include "main/project/LayerDesignTables.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/SampleLimits.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/dao/StoredValues.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

namespace modGlobalizedRoutines {

namespace {

// The tables of sample data, of each prior's blocks, of the shipped statistics, of the summed
// risk and of the analysis indexes are large and are not rewritten by a save; the settings
// tables are.
bool IsSettingsTable(const std::string &name) {
  static const std::set<std::string> data = {"Original Data", "Selected Data", "Temporary Original Data",
                                             "Temporary Selected Data", "Results Table"};
  auto endsWith = [&](const std::string &suffix) {
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  return !data.count(name) && name.rfind("Statistics ", 0) != 0 && !endsWith(" Storage") &&
         !endsWith(" Indexes") && name.rfind("MSys", 0) != 0;
}

std::string Quoted(const std::string &name) {
  return "\"" + name + "\"";
}

std::string FieldOf(const std::string &field, const std::string &table) {
  return "the field " + Quoted(field) + " of the table " + Quoted(table);
}

// The rows a table must hold for the save to rewrite it in place.
struct RequiredRows {
  const char *table;
  long rows;
  bool onlyWithSamples;
};
const RequiredRows kRequiredRows[] = {
    {"Miscellaneous", 6, false},     {"Grid Definition", 6, false}, {"Sample Grid Definition", 6, false},
    {"AnalysisTypeTable", 5, false}, {"Nondetect Option", 1, true}, {"Primary Columns", 9, true},
};

// Text fields that name something and may not be empty.
struct Names {
  const char *table;
  const char *field;
};
const Names kNames[] = {{"AnalysisTypeTable", "AnalysisTypes"}};

// The roles (0 Name, 2 Easting, 3 Northing, 4 Depth, 5 Value, 7 Media) the retrieval always
// reads; CAS, Detect and Time may be missing (-1).
const long kNeededRoles[] = {0, 2, 3, 4, 5, 7};

// The codes a field may hold, by row.
struct Codes {
  const char *table;
  const char *field;
  long row;
  long lowest;
  long highest;
  const char *meaning;
};
const Codes kCodes[] = {
    {"Duplicate Options", "Value", 1, -1, 3, "a duplicate reduction option (-1 to 3)"},
    {"Duplicate Options", "Value", 2, 0, 2, "a duplicate value option (0 to 2)"},
};

bool HasTable(dao::Database &db, const std::string &table) {
  return db.TableDefs().Find(table) != nullptr;
}

std::vector<std::pair<long, dao::Value>> KeyedValues(dao::Database &db, const std::string &table,
                                                     const std::string &field) {
  std::vector<std::pair<long, dao::Value>> rows;
  dao::QueryReader reader(db, "SELECT [TableIndexer], [" + field + "] FROM [" + table + "]");
  while (reader.Next())
    rows.push_back({static_cast<long>(reader.Get(0).AsLong()), reader.Get(1)});
  return rows;
}

bool SampleDataAreKept(dao::Database &db) {
  if (!HasTable(db, "KOVA File Type"))
    return true;
  bool kept = true;
  vbrt::IgnoreErrors([&] {
    for (const auto &[row, value] : KeyedValues(db, "KOVA File Type", "File Type"))
      if (row == 2)
        kept = value.AsLong() != 0;
  });
  return kept;
}

std::string MissingRows(dao::Database &db) {
  const bool samples = SampleDataAreKept(db);
  for (const RequiredRows &required : kRequiredRows) {
    if (!HasTable(db, required.table) || (required.onlyWithSamples && !samples))
      continue;
    std::set<long> present;
    for (const auto &[row, value] : KeyedValues(db, required.table, "TableIndexer"))
      present.insert(row);
    for (long row = 1; row <= required.rows; ++row)
      if (!present.count(row))
        return "the table " + Quoted(required.table) + " lacks its row " + std::to_string(row) +
               (required.rows > 1 ? " (it needs rows 1 to " + std::to_string(required.rows) + ")" : "");
  }
  return {};
}

std::string CodesOutOfRange(dao::Database &db) {
  for (const Codes &codes : kCodes) {
    if (!HasTable(db, codes.table))
      continue;
    for (const auto &[row, value] : KeyedValues(db, codes.table, codes.field)) {
      if (row != codes.row)
        continue;
      const double code = value.IsNull() ? -1e300 : value.AsDouble();
      if (value.IsNull() || code != static_cast<double>(static_cast<long>(code)) || code < codes.lowest ||
          code > codes.highest)
        return FieldOf(codes.field, codes.table) + " holds " +
               (value.IsNull() ? "nothing" : value.AsString()) + " in row " + std::to_string(row) +
               ", which is not " + codes.meaning;
    }
  }
  return {};
}

// Each primary column is the position of a column of "Selected Data", or -1 (the data have no
// such column) for a role the retrieval can do without.
std::string ColumnsOutOfRange(dao::Database &db) {
  if (!HasTable(db, "Primary Columns") || !HasTable(db, "Selected Data"))
    return {};
  const long columns = db.TableDefs("Selected Data").Fields().Count() - 4;
  for (const auto &[row, value] : KeyedValues(db, "Primary Columns", "Primary Column ID")) {
    const double id = value.IsNull() ? 0 : value.AsDouble();
    const bool needed =
        std::find(std::begin(kNeededRoles), std::end(kNeededRoles), row - 1) != std::end(kNeededRoles);
    const bool position = !value.IsNull() && id == static_cast<double>(static_cast<long>(id)) && id >= 1 &&
                          id <= static_cast<double>(columns);
    if (!position && (needed || value.IsNull() || id != -1))
      return FieldOf("Primary Column ID", "Primary Columns") + " holds " +
             (value.IsNull() ? "nothing" : value.AsString()) + " in row " + std::to_string(row) +
             ", which is not the position of one of the " + std::to_string(columns) +
             " columns of the table \"Selected Data\"" + (needed ? "" : " (or -1)");
  }
  return {};
}

std::string EmptyNames(dao::Database &db) {
  for (const Names &names : kNames) {
    if (!HasTable(db, names.table))
      continue;
    for (const auto &[row, value] : KeyedValues(db, names.table, names.field))
      if (value.IsNull() || value.AsString().empty())
        return FieldOf(names.field, names.table) + " holds no name in row " + std::to_string(row);
  }
  return {};
}

// The layers of each listed design are numbered 1 to their count, each number once: the
// number is the layer's key and its place in the design.
std::string LayerOrdersOutOfRange(dao::Database &db) {
  if (!HasTable(db, "Layer Names"))
    return {};
  std::vector<std::string> designs;
  vbrt::IgnoreErrors([&] {
    for (const auto &[row, value] : KeyedValues(db, "Layer Names", "Name"))
      if (!value.IsNull())
        designs.push_back(value.AsString());
  });
  for (const std::string &design : designs) {
    const std::string table = modDatabaseOperations::LayerDesignTableName(design);
    if (!HasTable(db, table))
      continue;
    const auto rows = KeyedValues(db, table, "ZOrder");
    std::set<long> seen;
    for (const auto &[row, value] : rows) {
      const double order = value.IsNull() ? 0 : value.AsDouble();
      const bool position = !value.IsNull() && order == static_cast<double>(static_cast<long>(order)) &&
                            order >= 1 && order <= static_cast<double>(rows.size());
      if (!position || !seen.insert(static_cast<long>(order)).second)
        return FieldOf("ZOrder", table) + " holds " + (value.IsNull() ? "nothing" : value.AsString()) +
               " in row " + std::to_string(row) + ", which is not " +
               (position ? "a layer number of its own"
                         : "a layer number from 1 to " + std::to_string(rows.size()));
    }
  }
  return {};
}

// The roles of the columns whose samples hold numbers, by their row of "Primary Columns" (the
// role + 1), and the largest magnitude each may hold.
struct SampleNumberRole {
  long row;
  double largest;
  const char *expected;
};
const SampleNumberRole kSampleNumberRoles[] = {
    {3, modDatabaseOperations::kLargestCoordinate, "a coordinate from -1E+10 to 1E+10"},
    {4, modDatabaseOperations::kLargestCoordinate, "a coordinate from -1E+10 to 1E+10"},
    {5, modDatabaseOperations::kLargestCoordinate, "a depth from -1E+10 to 1E+10"},
    {6, modDatabaseOperations::kLargestSampleValue, "a sample value from -1E+15 to 1E+15"},
    {7, std::numeric_limits<double>::max(), "a number"},
};

// Every sample holds a number in each column that the maps and estimates read, within what the
// import takes: a sample that could not be read would leave its contaminant's pictures without
// any sample, and an absurd coordinate would move the site boundary and the search radii with it.
std::string DamagedSamples(dao::Database &db) {
  if (!HasTable(db, "Primary Columns") || !HasTable(db, "Selected Data") || !SampleDataAreKept(db))
    return {};
  const dao::FieldCollection &fields = db.TableDefs("Selected Data").Fields();
  std::vector<dao::NumberField> numbers;
  for (const auto &[row, value] : KeyedValues(db, "Primary Columns", "Primary Column ID")) {
    const auto role = std::find_if(std::begin(kSampleNumberRoles), std::end(kSampleNumberRoles),
                                   [row = row](const SampleNumberRole &r) { return r.row == row; });
    const long position = value.IsNull() ? -1 : static_cast<long>(value.AsLong());
    if (role != std::end(kSampleNumberRoles) && position >= 1 && position <= fields.Count())
      numbers.push_back({fields[static_cast<int>(position) - 1].Name(), role->largest, role->expected});
  }
  const auto found = dao::FirstValueThatIsNoNumber(db, "Selected Data", numbers);
  if (!found)
    return {};
  return FieldOf(found->field, found->table) + " holds " + found->stored + " in row " + found->row +
         ", which is not " + found->expected;
}

std::string UnreadableValues(dao::Database &db) {
  std::vector<std::string> tables;
  for (const auto &def : db.TableDefs())
    if (IsSettingsTable(def->Name()))
      tables.push_back(def->Name());
  const auto found = dao::FirstUnreadableValue(db, tables);
  if (!found)
    return {};
  return FieldOf(found->field, found->table) + " holds " + found->stored + " in row " + found->row +
         ", which is not " + found->expected;
}

} // namespace

std::string DamagedStoredValue(dao::Database &db) {
  db.TableDefs().Refresh();
  for (auto check : {UnreadableValues, MissingRows, CodesOutOfRange, ColumnsOutOfRange, DamagedSamples,
                     EmptyNames, LayerOrdersOutOfRange})
    if (std::string damage = check(db); !damage.empty())
      return damage;
  return {};
}

std::string DamagedValueMessage(const std::string &projectFile, const std::string &damage) {
  return "The KOVA file " + projectFile + " is damaged and cannot be opened: " + damage +
         ".  The file has not been changed; open an earlier copy of it, if you have one.";
}

} // namespace modGlobalizedRoutines
