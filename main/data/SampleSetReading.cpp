#include "main/data/SampleSetReading.h"

#include "main/core/clsQueryParameters.h"
#include "main/data/DataTableSupport.h"
#include "main/data/modDuplicates.h"

#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace modDatabaseOperations {

namespace {

// The columns of the pass: TableIndexer, the fields the singles are read from, the fields whose
// numbers are checked, the duplicate group and whether the row lies under the data query.
struct PassColumns {
  std::vector<std::string> selected; // column expressions after TableIndexer
  int easting = 0, northing = 0, depth = 0, value = 0, detect = -1, label = -1;
  std::vector<std::pair<int, std::string>> checked; // column and the field name the check names
  int group = 0, underQuery = 0;

  int Add(const std::string &expression) {
    const auto at = std::find(selected.begin(), selected.end(), expression);
    if (at != selected.end())
      return static_cast<int>(at - selected.begin()) + 1;
    selected.push_back(expression);
    return static_cast<int>(selected.size());
  }
};

std::string Column(const std::string &field) {
  return "[Selected Data]." + BracketName(field);
}

// The singles are read from the fields at the roles' positions in the table (as the stepwise
// reading takes them); the checks name the fields by the project's column names.
PassColumns ColumnsOf(dao::Database &db, const std::vector<long> &roles,
                      const std::vector<std::string> &names, const std::string &labelField) {
  const dao::FieldCollection &fields = db.TableDefs("Selected Data").Fields();
  const auto positioned = [&](int role) {
    return Column(fields[static_cast<int>(roles.at(static_cast<std::size_t>(role))) - 1].Name());
  };
  PassColumns c;
  c.easting = c.Add(positioned(kRoleEasting));
  c.northing = c.Add(positioned(kRoleNorthing));
  c.depth = c.Add(positioned(kRoleDepth));
  c.value = c.Add(positioned(kRoleValue));
  if (roles.at(kRoleDetect) >= 1)
    c.detect = c.Add(positioned(kRoleDetect));
  if (!labelField.empty())
    c.label = c.Add(Column(labelField));
  for (int role : {kRoleEasting, kRoleNorthing, kRoleDepth, kRoleValue, kRoleDetect})
    if (roles.at(static_cast<std::size_t>(role)) >= 1) {
      const std::string name = RoleFieldName(roles, names, role);
      c.checked.emplace_back(c.Add(Column(name)), name);
    }
  c.group = c.Add("[Selected Data].DuplicateID");
  return c;
}

// The pass's statement over the set's rows, in the order the rows are stored by contaminant (the
// order of the stepwise number check).
std::unique_ptr<dao::QueryReader> OpenPass(dao::Database &db, const SampleQueryClause &set,
                                           const clsQueryParameters &query, const std::vector<long> &roles,
                                           const std::vector<std::string> &names, PassColumns &c) {
  const SampleQueryClause conditions = SampleQueryConditions(query, roles, names);
  c.underQuery = static_cast<int>(c.selected.size()) + 1;
  std::string select = "Select [Selected Data].TableIndexer";
  for (const std::string &column : c.selected)
    select += ", " + column;
  select += ", (1 = 1" + conditions.Text + ") from [Selected Data] " + set.Text;
  std::vector<dao::Value> params = conditions.Params;
  params.insert(params.end(), set.Params.begin(), set.Params.end());
  return std::make_unique<dao::QueryReader>(db, select, params);
}

// The current row's values, each column read once: TableIndexer first, then the pass's
// columns in their order.
void ReadRow(const dao::QueryReader &rows, std::vector<dao::Value> &row) {
  for (std::size_t column = 0; column < row.size(); ++column)
    rows.Get(static_cast<int>(column), row[column]);
}

// `numbers`: what NumberOf gives for a column of the row, where the number check found it.
void ReadSingle(const std::vector<dao::Value> &row, const std::vector<std::optional<double>> &numbers,
                const PassColumns &c, long key, long nonDetectOption, SampleArrays &singles) {
  const auto number = [&](int column) {
    const auto k = static_cast<std::size_t>(column);
    return numbers[k] ? *numbers[k] : NumberOf(row[k]);
  };
  const double easting = number(c.easting), northing = number(c.northing), depth = number(c.depth),
               value = number(c.value);
  // A detect flag is its field's number other than zero.
  const bool detect = c.detect >= 0 ? number(c.detect) != 0.0 : true;
  std::string label =
      c.label >= 0 ? modDuplicates::LabelText(row[static_cast<std::size_t>(c.label)]) : std::string();
  singles.RecordIds.push_back(key);
  singles.Eastings.push_back(easting);
  singles.Northings.push_back(northing);
  singles.Depths.push_back(depth);
  singles.Values.push_back(modDuplicates::ApplyNonDetectOption(value, detect, nonDetectOption));
  singles.Detects.push_back(detect);
  singles.Labels.push_back(std::move(label));
}

// The singles in TableIndexer order (the pass meets them in the order of the contaminant's
// index, which is mostly the same).
void PutInTableOrder(SampleArrays &s) {
  if (std::is_sorted(s.RecordIds.begin() + 1, s.RecordIds.end()))
    return;
  std::vector<std::size_t> order(s.RecordIds.size() - 1);
  std::iota(order.begin(), order.end(), std::size_t{1});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return s.RecordIds[a] < s.RecordIds[b]; });
  SampleArrays sorted;
  for (std::size_t k : order) {
    sorted.RecordIds.push_back(s.RecordIds[k]);
    sorted.Eastings.push_back(s.Eastings[k]);
    sorted.Northings.push_back(s.Northings[k]);
    sorted.Depths.push_back(s.Depths[k]);
    sorted.Values.push_back(s.Values[k]);
    sorted.Detects.push_back(s.Detects[k]);
    sorted.Labels.push_back(std::move(s.Labels[k]));
  }
  s = std::move(sorted);
}

} // namespace

std::optional<SampleSetReading> ReadSampleSetOnce(dao::Database &db, const SampleQueryClause &set,
                                                  const clsQueryParameters &query,
                                                  const std::vector<long> &roles,
                                                  const std::vector<std::string> &names,
                                                  const std::string &labelField, long nonDetectOption) {
  PassColumns c;
  std::unique_ptr<dao::QueryReader> rows;
  try {
    c = ColumnsOf(db, roles, names, labelField);
    rows = OpenPass(db, set, query, roles, names, c);
  } catch (...) {
    return std::nullopt; // the steps raise what they always raised, in their order
  }
  SampleSetReading reading;
  std::vector<long> groups; // the non-zero groups met, then every distinct one
  bool anySingle = false, standsIn = true;
  std::vector<dao::Value> row(static_cast<std::size_t>(rows->FieldCount()));
  std::vector<std::optional<double>> numbers(row.size());
  while (rows->Next()) {
    ReadRow(*rows, row);
    const dao::Value &key = row[0];
    for (const auto &[column, field] : c.checked)
      numbers[static_cast<std::size_t>(column)] =
          CheckSampleNumber(row[static_cast<std::size_t>(column)], key, field);
    const dao::Value &under = row[static_cast<std::size_t>(c.underQuery)];
    if (!standsIn || under.IsNull() || under.AsLong() == 0)
      continue;
    const dao::Value &group = row[static_cast<std::size_t>(c.group)];
    if (key.kind() != dao::Value::Kind::Long || group.kind() != dao::Value::Kind::Long) {
      standsIn = false;
      continue;
    }
    ++reading.total;
    if (group.AsLong() != 0) {
      groups.push_back(static_cast<long>(group.AsLong()));
      continue;
    }
    anySingle = true;
    try {
      ReadSingle(row, numbers, c, static_cast<long>(key.AsLong()), nonDetectOption, reading.singles);
    } catch (...) {
      standsIn = false; // the steps raise it once every number is checked
    }
  }
  if (!standsIn)
    return std::nullopt;
  std::sort(groups.begin(), groups.end());
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  if (anySingle) // the singles' group 0 in its place among the groups
    groups.insert(std::lower_bound(groups.begin(), groups.end(), 0L), 0L);
  reading.groups.insert(reading.groups.end(), groups.begin(), groups.end());
  PutInTableOrder(reading.singles);
  return reading;
}

} // namespace modDatabaseOperations
