#include "main/project/CorrelationModelingTable.h"

#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/VariographyTable.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>

namespace correlationmodelingtable {

namespace {

// The number fields of a cutoff group after "Cutoff Key " and "Nugget ", in their order:
// first and second structure interleaved.
struct StructureField {
  const char *prefix; // without "First "/"Second "
  double clsCorrelationStructure::*member;
};

const StructureField kStructureFields[] = {
    {"Major Range ", &clsCorrelationStructure::MajorRange},
    {"Minor Range ", &clsCorrelationStructure::MinorRange},
    {"Horizontal Angle ", &clsCorrelationStructure::HorizontalAngle},
    {"Vertical Angle ", &clsCorrelationStructure::VerticalAngle},
    {"Rotation ", &clsCorrelationStructure::RotationAboutMajorAxis},
    {"Structure ", &clsCorrelationStructure::StructureID},
    {"Contribution ", &clsCorrelationStructure::Contribution},
    {"Z Range ", &clsCorrelationStructure::ZRange},
};

bool IsStructureCode(const StructureField &field) {
  return field.member == &clsCorrelationStructure::StructureID;
}

std::string Name(const char *prefix, long position) {
  return prefix + std::to_string(position);
}

std::string Name(const char *which, const StructureField &field, long position) {
  return std::string(which) + field.prefix + std::to_string(position);
}

double ReadNumber(const variographytable::StoredRow &row, const std::string &field) {
  const dao::Value value = row(field);
  if (value.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  if (const std::string *text = value.TextIf())
    return projecttables::ParseNumberText(*text);
  return value.AsDouble();
}

} // namespace

const std::vector<std::string> &FieldNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list{"TableIndexer"};
    for (long i = 0; i <= 10; ++i) {
      list.push_back(Name("Cutoff Key ", i));
      list.push_back(Name("Nugget ", i));
      for (const StructureField &field : kStructureFields) {
        list.push_back(Name("First ", field, i));
        list.push_back(Name("Second ", field, i));
      }
    }
    return list;
  }();
  return names;
}

namespace {

// Makes the row of `contaminant` the current one of the keyed recordset, adding it when asked.
void SeekRow(dao::Recordset &rs, long contaminant, bool add) {
  if (!projecttables::SeekRow(rs, static_cast<std::int32_t>(contaminant))) {
    if (!add)
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    rs.AddNew();
    rs.Set("TableIndexer", static_cast<std::int32_t>(contaminant));
    rs.Update();
    projecttables::SeekRowOrRaise(rs, static_cast<std::int32_t>(contaminant));
  }
}

std::shared_ptr<dao::Recordset> OpenRow(dao::Database &db, const char *table, long contaminant, bool add) {
  auto rs = projecttables::OpenKeyed(db, table);
  SeekRow(*rs, contaminant, add);
  return rs;
}

// A free indicator position (its cutoff value unset) holds no model: a read drops whatever
// its group holds, so it is kept as the default model. A set read back is then stored as it
// was, and a row is changed only by a change of the set.
clsVariographyCutoff StoredCutoff(const clsVariographySet &set, long position) {
  clsVariographyCutoff cutoff = set.Cutoff(position);
  if (position > 0 && cutoff.Cutoff == set.MissingValue())
    modDatabaseOperations::SetDefaultCorrelationModelForCutoff(cutoff);
  return cutoff;
}

void WriteModels(dao::Recordset &row, const clsVariographySet &set) {
  for (long i = 0; i <= 10; ++i) {
    const clsVariographyCutoff cutoff = StoredCutoff(set, i);
    // The cutoff value of position 0 is always 0 and is not kept.
    if (i > 0)
      row.Set(Name("Cutoff Key ", i), projecttables::RoundTripNumberText(cutoff.Cutoff));
    row.Set(Name("Nugget ", i), cutoff.Nugget);
    for (const StructureField &field : kStructureFields)
      for (const auto &[which, structure] :
           {std::pair{"First ", &cutoff.CorrelationFirst}, std::pair{"Second ", &cutoff.CorrelationSecond}}) {
        const double value = structure->*field.member;
        if (IsStructureCode(field))
          row.Set(Name(which, field, i), vbrt::CLng(value));
        else
          row.Set(Name(which, field, i), value);
      }
  }
}

void ReadModel(const variographytable::StoredRow &row, long position, clsVariographyCutoff &cutoff) {
  cutoff.Cutoff = position == 0 ? 0 : ReadNumber(row, Name("Cutoff Key ", position));
  cutoff.Nugget = ReadNumber(row, Name("Nugget ", position));
  for (const StructureField &field : kStructureFields) {
    cutoff.CorrelationFirst.*field.member = ReadNumber(row, Name("First ", field, position));
    cutoff.CorrelationSecond.*field.member = ReadNumber(row, Name("Second ", field, position));
  }
}

// The two tables' keyed recordsets, open while sets are written; closed by Close, or when a
// write failed by the end of their scope. The direction choices' fields are made before the
// recordsets open, so that every set written keeps its choices once the table holds them.
struct ModelRows {
  ModelRows(dao::Database &db, bool withChoices)
      : models(projecttables::OpenKeyed(db, kTableName)),
        directions(projecttables::OpenKeyed(db, variographytable::kTableName)), withChoices(withChoices) {}
  ~ModelRows() {
    vbrt::IgnoreErrors([&] { models->Close(); });
    vbrt::IgnoreErrors([&] { directions->Close(); });
  }
  void Close() {
    models->Close();
    directions->Close();
  }
  std::shared_ptr<dao::Recordset> models, directions;
  bool withChoices;
};

void WriteSet(ModelRows &rows, long contaminant, const clsVariographySet &set) {
  SeekRow(*rows.models, contaminant, true);
  rows.models->Edit();
  WriteModels(*rows.models, set);
  rows.models->Update();
  SeekRow(*rows.directions, contaminant, true);
  rows.directions->Edit();
  variographytable::WriteDirections(*rows.directions, set, rows.withChoices);
  rows.directions->Update();
}

void WriteSet(dao::Database &db, long contaminant, const clsVariographySet &set) {
  ModelRows rows(db, variographytable::MakeRoomForTheDirectionChoices(db, set));
  WriteSet(rows, contaminant, set);
  rows.Close();
}

} // namespace

} // namespace correlationmodelingtable

namespace modDatabaseOperations {

using namespace correlationmodelingtable;

void CreateCorrelationModelingTable(dao::Database &db) {
  std::vector<projecttables::FieldSpec> fields;
  for (const std::string &name : FieldNames()) {
    int type = dao::dbDouble;
    if (name == "TableIndexer" || name.rfind("First Structure ", 0) == 0 ||
        name.rfind("Second Structure ", 0) == 0)
      type = dao::dbLong;
    else if (name.rfind("Cutoff Key ", 0) == 0)
      type = dao::dbText;
    fields.push_back({name, type});
  }
  projecttables::CreateKeyedTable(db, kTableName, fields);
}

void WriteCorrelationModels(dao::Database &db, long contaminant, const clsVariographySet &set) {
  projecttables::Transaction transaction;
  WriteSet(db, contaminant, set);
  transaction.Commit();
}

namespace {

// Fills the set from the stored rows of one contaminant. Every stored group is read whole
// (its model with its own directions) before any of it reaches the set, so a failed read
// leaves the set reset.
void ReadSet(const variographytable::StoredRow &models, const variographytable::StoredRow &directions,
             bool withChoices, clsVariographySet &set) {
  set.ReSetClass(-999);
  std::vector<clsVariographyCutoff> groups(11);
  for (long i = 0; i <= 10; ++i) {
    clsVariographyCutoff &group = groups[static_cast<size_t>(i)];
    group.ReSetClass(-999, i > 0);
    projecttables::ReadingTable(kTableName, [&] { ReadModel(models, i, group); });
    projecttables::ReadingTable(variographytable::kTableName,
                                [&] { variographytable::ReadDirections(directions, i, withChoices, group); });
  }
  clsVariographySet read;
  read.Cutoff(0).SetClass(groups[0]);
  // An indicator cutoff travels with its directions to its place in the order; a stored
  // group whose value is unset is dropped.
  for (long i = 1; i <= 10; ++i)
    if (groups[static_cast<size_t>(i)].Cutoff != -999)
      read.AddCutoff(groups[static_cast<size_t>(i)]);
  // The free positions keep the directions and the choice stored at them.
  for (long i = read.NumberOfIndicatorCutoffs() + 1; i <= 10; ++i) {
    read.Cutoff(i).Major.SetClass(groups[static_cast<size_t>(i)].Major);
    read.Cutoff(i).Minor.SetClass(groups[static_cast<size_t>(i)].Minor);
    read.Cutoff(i).DirectionIndex = groups[static_cast<size_t>(i)].DirectionIndex;
  }
  set.SetClass(read);
}

variographytable::StoredRow RowOf(const dao::Recordset &rs) {
  return [&rs](const std::string &field) { return rs(field); };
}

// The rows of one of the two tables for contaminants 1 to `count`, read once in key order.
class RowsInKeyOrder {
public:
  RowsInKeyOrder(dao::Database &db, const char *table, const std::vector<std::string> &fields, long count)
      : mTable(table), mReader(db, SelectAll(table, fields), {dao::Value(static_cast<std::int32_t>(count))}) {
    for (size_t i = 0; i < fields.size(); ++i)
      mColumns[fields[i]] = static_cast<int>(i);
    mValues.resize(fields.size());
  }
  // Moves to the row of `contaminant` (rows come in ascending order); a missing row raises.
  variographytable::StoredRow RowOf(long contaminant) {
    while (mKey < contaminant && mReader.Next()) {
      for (size_t i = 0; i < mValues.size(); ++i)
        mValues[i] = mReader.Get(static_cast<int>(i));
      mKey = static_cast<long>(mValues[0].AsLong());
    }
    if (mKey != contaminant)
      vbrt::Raise(dao::errNoCurrentRecord, "No current record: the table \"" + std::string(mTable) +
                                               "\" has no row for contaminant " +
                                               std::to_string(contaminant));
    return [this](const std::string &field) {
      const auto it = mColumns.find(field);
      if (it == mColumns.end())
        vbrt::Raise(dao::errItemNotFound, "Item not found in this collection.");
      return mValues[static_cast<size_t>(it->second)];
    };
  }

private:
  static std::string SelectAll(const char *table, const std::vector<std::string> &fields) {
    std::string sql = "SELECT ";
    for (size_t i = 0; i < fields.size(); ++i)
      sql += (i ? ", [" : "[") + fields[i] + "]";
    return sql + " FROM [" + table + "] WHERE [TableIndexer] BETWEEN 1 AND ? ORDER BY [TableIndexer]";
  }

  const char *mTable;
  dao::QueryReader mReader;
  std::unordered_map<std::string, int> mColumns;
  std::vector<dao::Value> mValues;
  long mKey = 0;
};

} // namespace

void ReadCorrelationModels(dao::Database &db, long contaminant, clsVariographySet &set) {
  set.ReSetClass(-999);
  auto models = OpenRow(db, kTableName, contaminant, false);
  auto directions = OpenRow(db, variographytable::kTableName, contaminant, false);
  ReadSet(RowOf(*models), RowOf(*directions), variographytable::KeepsTheDirectionChoices(db), set);
  models->Close();
  directions->Close();
}

void ReadAllCorrelationModels(dao::Database &db, long count, colVariographySets &sets) {
  if (count <= 0)
    return;
  // One ordered pass over each table: the sets of ten thousand contaminants are read in
  // the time of one table scan, not ten thousand look-ups.
  RowsInKeyOrder models(db, kTableName, FieldNames(), count);
  const bool withChoices = variographytable::KeepsTheDirectionChoices(db);
  std::vector<std::string> directionFields = variographytable::FieldNames();
  if (withChoices)
    directionFields.insert(directionFields.end(), variographytable::DirectionChoiceFieldNames().begin(),
                           variographytable::DirectionChoiceFieldNames().end());
  RowsInKeyOrder directions(db, variographytable::kTableName, directionFields, count);
  for (long c = 1; c <= count; ++c)
    ReadSet(models.RowOf(c), directions.RowOf(c), withChoices, *sets.Item(std::to_string(c)));
}

namespace {

// Writes the sets of `entries` into both tables, inside the caller's transaction: the table gains
// the choice fields first when one of the sets holds another choice than "Major".
void WriteSets(dao::Database &db, const std::vector<long> &entries, const colVariographySets &sets) {
  bool withChoices = variographytable::KeepsTheDirectionChoices(db);
  for (auto entry = entries.begin(); !withChoices && entry != entries.end(); ++entry)
    withChoices = variographytable::MakeRoomForTheDirectionChoices(db, *sets.Item(std::to_string(*entry)));
  ModelRows rows(db, withChoices);
  for (const long n : entries)
    WriteSet(rows, n, *sets.Item(std::to_string(n)));
  rows.Close();
}

} // namespace

void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants, const colVariographySets &sets) {
  std::vector<long> entries;
  for (long n = 1; n <= numberOfContaminants; ++n)
    entries.push_back(n);
  projecttables::Transaction transaction;
  WriteSets(db, entries, sets);
  transaction.Commit();
}

namespace {

constexpr long kPooledEntries = 11;

bool HoldsRow(dao::Database &db, const char *table, long contaminant) {
  auto rs = projecttables::OpenKeyed(db, table);
  const bool found = projecttables::SeekRow(*rs, static_cast<std::int32_t>(contaminant));
  rs->Close();
  return found;
}

} // namespace

void SavePooledCorrelationModels(dao::Database &db, long numberOfContaminants,
                                 const colVariographySets &sets) {
  std::vector<long> entries;
  for (long n = numberOfContaminants + 1; n <= numberOfContaminants + kPooledEntries; ++n)
    if (sets.Contains(std::to_string(n)))
      entries.push_back(n);
  projecttables::Transaction transaction;
  WriteSets(db, entries, sets);
  transaction.Commit();
}

void ReadPooledCorrelationModels(dao::Database &db, long numberOfContaminants, colVariographySets &sets) {
  for (long n = numberOfContaminants + 1; n <= numberOfContaminants + kPooledEntries; ++n)
    if (sets.Contains(std::to_string(n)) && HoldsRow(db, kTableName, n) &&
        HoldsRow(db, variographytable::kTableName, n))
      ReadCorrelationModels(db, n, *sets.Item(std::to_string(n)));
}

void MovePooledCorrelationModelsUp(dao::Database &db, long numberOfContaminants, long added) {
  projecttables::Transaction transaction;
  projecttables::MoveRowsUp(db, kTableName, numberOfContaminants, added);
  projecttables::MoveRowsUp(db, variographytable::kTableName, numberOfContaminants, added);
  transaction.Commit();
}

void BuildDefaultCorrelationModels(long numberOfContaminants, dao::Database &db) {
  projecttables::Transaction transaction;
  for (long n = 1; n <= numberOfContaminants; ++n) {
    clsVariographySet set;
    set.ReSetClass(-999);
    SetDefaultCorrelationModels(set);
    SetDefaultVariographyLags(set);
    WriteSet(db, n, set);
  }
  transaction.Commit();
}

void SetDefaultCorrelationModels(clsVariographySet &set) {
  set.ReSetClass(-999);
  for (long i = 0; i <= 10; ++i)
    SetDefaultCorrelationModelForCutoff(set.Cutoff(i));
}

void SetDefaultCorrelationModelForCutoff(clsVariographyCutoff &cutoff) {
  cutoff.Nugget = -999;
  for (clsCorrelationStructure *s : {&cutoff.CorrelationFirst, &cutoff.CorrelationSecond}) {
    s->MajorRange = s->MinorRange = s->HorizontalAngle = s->VerticalAngle = -999;
    s->RotationAboutMajorAxis = s->StructureID = s->Contribution = s->ZRange = -999;
  }
}

} // namespace modDatabaseOperations
