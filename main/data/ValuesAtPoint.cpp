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
std::string CellText(const dao::Value &value) {
  if (value.IsNull())
    return {};
  if (value.kind() == dao::Value::Kind::Date)
    return DateTextOfDayNumber(value.AsDouble());
  if (value.kind() == dao::Value::Kind::Double)
    return GeneralNumberText(value.AsDouble());
  return value.AsString();
}
} // namespace

bool RetrieveValuesOfAllContaminants(
    dao::Database &db, bool matchDepth, bool threeD, long numberOfContaminants,
    const std::vector<std::string> &fieldNames, long contaminantsOfMedium,
    const std::vector<bool> &includedFlags, const std::vector<std::vector<long>> &contaminantTable,
    const clsMediaData &media, long numberOfPoints, const std::vector<bool> &pointSelected,
    clsDuplicatesData &duplicates, std::vector<long> &rowContaminants, const clsQueryParameters &query,
    const std::vector<long> &primaryDataColumns, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths,
    const std::vector<std::string> &names, PointInformationGrid &grid, kova::Feedback &feedback) {
  const long nonDetectOption = ReadNonDetectOption(db);
  const std::vector<long> &ofMedium = contaminantTable.at(static_cast<std::size_t>(media.MediaId()));
  auto contaminantAt = [&](long k) {
    return static_cast<std::size_t>(k) < ofMedium.size() ? ofMedium[static_cast<std::size_t>(k)] : 0L;
  };
  auto included = [&](long c) {
    return c > 0 && static_cast<std::size_t>(c) < includedFlags.size() &&
           includedFlags[static_cast<std::size_t>(c)];
  };
  long includedCount = 0, selectedPoints = 0;
  for (long k = 1; k <= contaminantsOfMedium; ++k)
    includedCount += included(contaminantAt(k));
  for (long p = 1; p <= numberOfPoints; ++p)
    selectedPoints +=
        static_cast<std::size_t>(p) < pointSelected.size() && pointSelected[static_cast<std::size_t>(p)];
  rowContaminants.assign(static_cast<std::size_t>(includedCount * selectedPoints) + 1, 0);
  duplicates.setNumberOfData(includedCount * selectedPoints);

  const int e = static_cast<int>(primaryDataColumns.at(kRoleEasting)) - 1;
  const int n = static_cast<int>(primaryDataColumns.at(kRoleNorthing)) - 1;
  const int z = static_cast<int>(primaryDataColumns.at(kRoleDepth)) - 1;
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
    const long c = contaminantAt(k);
    if (!included(c))
      continue;
    if (k % 5 == 0) {
      feedback.SetProgress(static_cast<double>(k));
      if (canceled())
        return false;
    }
    auto samples =
        OpenSampleRecordset(db, media, numberOfContaminants, c, query, primaryDataColumns, fieldNames);
    if (samples->Eof())
      continue;
    for (long p = 1; p <= numberOfPoints; ++p) {
      const auto pi = static_cast<std::size_t>(p);
      if (pi >= pointSelected.size() || !pointSelected[pi])
        continue;
      // The first sample at the point, its coordinates compared as stored doubles.
      bool found = false;
      samples->MoveFirst();
      while (!samples->Eof() && !found) {
        dao::Value x = samples->Fields(e).Value(), y = samples->Fields(n).Value(),
                   d = samples->Fields(z).Value();
        found = !x.IsNull() && !y.IsNull() && x.AsDouble() == eastings.at(pi) &&
                y.AsDouble() == northings.at(pi) &&
                (!matchDepth || (!d.IsNull() && d.AsDouble() == depths.at(pi)));
        if (!found)
          samples->MoveNext();
      }
      if (!found)
        continue;
      const long row = grid.AddRow();
      if (row >= 0 && static_cast<std::size_t>(row) < rowContaminants.size())
        rowContaminants[static_cast<std::size_t>(row)] = c;
      const long group = static_cast<long>(samples->Fields("DuplicateID").Value().AsLong());
      if (group == 0) {
        for (long col = 1; col <= visible; ++col)
          grid.SetCell(row, col, CellText(samples->Fields(static_cast<int>(col - 1)).Value()));
        continue;
      }
      const SampleQueryClause clause =
          BuildSampleQueryClause(media, numberOfContaminants, c, query, primaryDataColumns, fieldNames);
      duplicates.setDuplicateID(row, group);
      long applied = 0;
      std::shared_ptr<dao::Recordset> members;
      modDuplicates::BuildDuplicateGroupQuery(db, clause, duplicates.DuplicateReductionOption(), group,
                                              primaryDataColumns, fieldNames, applied, members);
      duplicates.setDuplicateResolvementID(row, applied);
      double ge = 0, gn = 0, gz = 0, value = 0;
      std::string label;
      bool detect = false;
      modDuplicates::ResolveDuplicateGroup(*members, duplicates.ValueOption(), primaryDataColumns,
                                           nonDetectOption, fieldNames, "", ge, gn, gz, value, label, detect);
      members->Close();
      for (long col = 1; col <= visible; ++col) {
        grid.SetCell(row, col, "*****");
        grid.SetCellColor(row, col, 0, 0, 255);
      }
      auto put = [&](int role, const std::string &text) {
        const long col = primaryDataColumns.at(static_cast<std::size_t>(role));
        if (col >= 1)
          grid.SetCell(row, col, text);
      };
      put(kRoleName, names.at(static_cast<std::size_t>(c)));
      put(kRoleEasting, GeneralNumberText(eastings[pi]));
      put(kRoleNorthing, GeneralNumberText(northings[pi]));
      if (primaryDataColumns.at(kRoleDetect) != -1)
        put(kRoleDetect, detect ? "True" : "False");
      if (threeD)
        put(kRoleDepth, GeneralNumberText(depths.at(pi)));
      put(kRoleValue, GeneralNumberText(value));
    }
    samples->Close();
  }
  feedback.SetMaximum(0);
  return true;
}

} // namespace modDatabaseOperations
