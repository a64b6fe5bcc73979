// The samples of every included contaminant of the current medium at chosen points, for
// the information windows.
#include "main/core/Feedback.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"

#include "platform/dao/Database.h"

namespace modDatabaseOperations {

namespace {
// Null becomes an empty cell. Dates and doubles go through the shared formatters, so that they
// read the same here as elsewhere those are used; any other kind takes its own text form.
std::string CellText(const dao::Value &value) {
  if (value.IsNull())
    return {};
  if (value.kind() == dao::Value::Kind::Date)
    return DateTextOfDayNumber(value.AsDouble());
  if (value.kind() == dao::Value::Kind::Double)
    return GeneralNumberText(value.AsDouble());
  return value.AsString();
}

// The positions of Selected Data's easting, northing and depth fields (from 0).
struct PlaceFields {
  int easting, northing, depth;
};

// The contaminant at the (1-based) place of the medium's list, 0 past its end.
long ContaminantAt(const std::vector<long> &ofMedium, long k) {
  // Entry 0 of the list is not a contaminant, so a list of 5 entries holds places 1 to 4 and place
  // 5 gives 0. IsIncluded turns 0 down, which lets callers count past a short list.
  return static_cast<std::size_t>(k) < ofMedium.size() ? ofMedium[static_cast<std::size_t>(k)] : 0L;
}

// A number of 0, or one beyond the flags, counts as not included rather than as an error.
bool IsIncluded(const std::vector<bool> &includedFlags, long c) {
  return c > 0 && static_cast<std::size_t>(c) < includedFlags.size() &&
         includedFlags[static_cast<std::size_t>(c)];
}

bool IsSelected(const SelectedPoints &points, long p) {
  return static_cast<std::size_t>(p) < points.selected.size() && points.selected[static_cast<std::size_t>(p)];
}

// Room for one row per included contaminant and selected point, in the row list and in the
// duplicate groups.
void SizeTheRows(const MediumContaminants &contaminants, const std::vector<long> &ofMedium,
                 const SelectedPoints &points, std::vector<long> &rowContaminants,
                 clsDuplicatesData &duplicates) {
  // This is an upper bound: 3 included contaminants and 4 selected points give 12 rows, although a
  // contaminant without a sample at a point adds none. The row list gets 13 entries because it is
  // indexed by grid row and entry 0 stays spare. The counting must use the same tests as the
  // retrieval loop, or rows could outgrow the lists.
  long includedCount = 0, selectedPoints = 0;
  for (long k = 1; k <= contaminants.count; ++k)
    includedCount += IsIncluded(contaminants.includedFlags, ContaminantAt(ofMedium, k));
  for (long p = 1; p <= points.numberOfPoints; ++p)
    selectedPoints += IsSelected(points, p);
  rowContaminants.assign(static_cast<std::size_t>(includedCount * selectedPoints) + 1, 0);
  duplicates.setNumberOfData(includedCount * selectedPoints);
}

// Moves to the first sample at the point, its coordinates compared as stored doubles.
bool FindSampleAtPoint(dao::Recordset &samples, const PlaceFields &fields, const LocationCoordinates &point,
                       std::size_t pi, bool matchDepth) {
  // The search restarts at the first record because the same recordset serves every point and the
  // last search left it elsewhere. The recordset must not be empty. On success it stays on the
  // matching sample, whose fields the caller then reads. Equality is exact, so the point's
  // coordinates must be the stored numbers, not rounded ones. A Null easting or northing never
  // matches, and a Null depth fails only when depth is compared.
  bool found = false;
  samples.MoveFirst();
  while (!samples.Eof() && !found) {
    dao::Value x = samples.Fields(fields.easting).Value(), y = samples.Fields(fields.northing).Value(),
               d = samples.Fields(fields.depth).Value();
    found = !x.IsNull() && !y.IsNull() && x.AsDouble() == point.eastings.at(pi) &&
            y.AsDouble() == point.northings.at(pi) &&
            (!matchDepth || (!d.IsNull() && d.AsDouble() == point.depths.at(pi)));
    if (!found)
      samples.MoveNext();
  }
  return found;
}

// A duplicate group's row: every visible cell "*****" in blue (a file holds the value all the
// group's members share there, or nothing), then the group's reduced item.
void WriteGroupRow(dao::Database &db, const SampleSource &source, long nonDetectOption, long c, long group,
                   long row, long visible, const LocationCoordinates &point, std::size_t pi, bool threeD,
                   const std::vector<std::string> &names, PointInformationGrid &grid) {
  // The group and the reduction applied to it are recorded under the grid row, so the duplicate
  // record must already have been sized by SizeTheRows.
  const std::vector<long> &primaryDataColumns = source.primaryDataColumns;
  clsDuplicatesData &duplicates = source.duplicates;
  const SampleQueryClause clause = BuildSampleQueryClause(
      source.media, source.numberOfContaminants, c, source.query, primaryDataColumns, source.fieldNames);
  duplicates.setDuplicateID(row, group);
  long applied = 0;
  std::shared_ptr<dao::Recordset> members;
  // The query reports in `applied` which reduction it used, and that is what gets recorded for the
  // row, not the option asked for.
  modDuplicates::BuildDuplicateGroupQuery(db, clause, duplicates.DuplicateReductionOption(), group,
                                          primaryDataColumns, source.fieldNames, applied, members);
  duplicates.setDuplicateResolvementID(row, applied);
  double ge = 0, gn = 0, gz = 0, value = 0;
  std::string label;
  bool detect = false;
  modDuplicates::ResolveDuplicateGroup(*members, duplicates.ValueOption(), primaryDataColumns,
                                       nonDetectOption, source.fieldNames, "", ge, gn, gz, value, label,
                                       detect);
  members->Close();
  const std::vector<dao::Value> shared = modDuplicates::SharedMemberValues(
      db, clause, group, primaryDataColumns, source.fieldNames, static_cast<int>(visible));
  // The markers go in first because the role cells written below replace some of them. Grid
  // columns count from 1 and the shared values from 0, hence the shift by one.
  for (long col = 1; col <= visible; ++col) {
    grid.SetCell(row, col, modDuplicates::kGroupMarker);
    grid.SetCellColor(row, col, 0, 0, 255);
    grid.SetFileText(row, col, CellText(shared.at(static_cast<std::size_t>(col - 1))));
  }
  // A role without a column of its own (below 1) is passed over.
  auto put = [&](int role, const std::string &text) {
    const long col = primaryDataColumns.at(static_cast<std::size_t>(role));
    if (col >= 1)
      grid.SetCell(row, col, text);
  };
  // The place shown is the selected point's own; the coordinates and label that the reduction
  // returned are not used. Only the value and the detect flag come from it.
  put(kRoleName, names.at(static_cast<std::size_t>(c)));
  put(kRoleEasting, GeneralNumberText(point.eastings[pi]));
  put(kRoleNorthing, GeneralNumberText(point.northings[pi]));
  if (primaryDataColumns.at(kRoleDetect) != -1)
    put(kRoleDetect, detect ? "True" : "False");
  // In two dimensions the depth cell keeps its marker, since the members may lie at different
  // depths.
  if (threeD)
    put(kRoleDepth, GeneralNumberText(point.depths.at(pi)));
  put(kRoleValue, GeneralNumberText(value));
}
} // namespace

// Walks the medium's contaminants and, for each included one, looks up every selected point in a
// single recordset. Returns false when the user cancels; rows added up to then stay in the grid,
// and the progress maximum is back at 0 either way.
bool RetrieveValuesOfAllContaminants(dao::Database &db, bool matchDepth, bool threeD,
                                     const SampleSource &source, const MediumContaminants &contaminants,
                                     const SelectedPoints &points, std::vector<long> &rowContaminants,
                                     PointInformationGrid &grid, kova::Feedback &feedback) {
  const std::vector<long> &primaryDataColumns = source.primaryDataColumns;
  const long contaminantsOfMedium = contaminants.count;
  const long nonDetectOption = ReadNonDetectOption(db);
  const std::vector<long> &ofMedium = contaminants.table.at(static_cast<std::size_t>(source.media.MediaId()));
  SizeTheRows(contaminants, ofMedium, points, rowContaminants, source.duplicates);

  // Column roles count from 1 and recordset fields from 0.
  const PlaceFields fields{static_cast<int>(primaryDataColumns.at(kRoleEasting)) - 1,
                           static_cast<int>(primaryDataColumns.at(kRoleNorthing)) - 1,
                           static_cast<int>(primaryDataColumns.at(kRoleDepth)) - 1};
  // The last four fields of the table are kept out of the grid: a table of 14 fields shows 10
  // columns.
  const long visible = static_cast<long>(db.TableDefs("Selected Data").Fields().Count()) - 4;
  feedback.SetText("Loading values...");
  feedback.SetMaximum(static_cast<double>(contaminantsOfMedium));
  auto canceled = [&] {
    if (!feedback.IsCanceled())
      return false;
    feedback.SetMaximum(0);
    return true;
  };
  for (long k = 1; k <= contaminantsOfMedium; ++k) {
    feedback.SetProgress(static_cast<double>(k));
    if (canceled())
      return false;
    const long c = ContaminantAt(ofMedium, k);
    if (!IsIncluded(contaminants.includedFlags, c))
      continue;
    if (k % 5 == 0) {
      feedback.SetProgress(static_cast<double>(k));
      if (canceled())
        return false;
    }
    auto samples = OpenSampleRecordset(db, source.media, source.numberOfContaminants, c, source.query,
                                       primaryDataColumns, source.fieldNames);
    if (samples->Eof())
      continue;
    for (long p = 1; p <= points.numberOfPoints; ++p) {
      const auto pi = static_cast<std::size_t>(p);
      if (pi >= points.selected.size() || !points.selected[pi])
        continue;
      if (!FindSampleAtPoint(*samples, fields, points.coordinates, pi, matchDepth))
        continue;
      // The row is added only once a sample is found, so there are no blank rows. Each contaminant
      // and point gets at most one, for the first sample met there.
      const long row = grid.AddRow();
      if (row >= 0 && static_cast<std::size_t>(row) < rowContaminants.size())
        rowContaminants[static_cast<std::size_t>(row)] = c;
      // Group 0 marks a sample that belongs to no duplicate group; its cells are shown as stored.
      // Any other number has the whole group reduced to one row.
      const long group = static_cast<long>(samples->Fields("DuplicateID").Value().AsLong());
      if (group == 0) {
        for (long col = 1; col <= visible; ++col)
          grid.SetCell(row, col, CellText(samples->Fields(static_cast<int>(col - 1)).Value()));
        continue;
      }
      WriteGroupRow(db, source, nonDetectOption, c, group, row, visible, points.coordinates, pi, threeD,
                    contaminants.names, grid);
    }
    samples->Close();
  }
  feedback.SetMaximum(0);
  return true;
}

} // namespace modDatabaseOperations
