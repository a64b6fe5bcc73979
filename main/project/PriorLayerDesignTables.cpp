#include "main/project/PriorLayerDesignTables.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <map>

namespace modDatabaseOperations {

namespace {

using Row = std::map<std::string, dao::Value>;

// The prior's row. Names compare without regard to case, but a row bearing the name exactly
// wins over one that differs in case (two priors may differ only in case). The name is
// compared here, character for character, and never becomes part of a statement.
Row PriorRow(dao::Database &db, const std::string &priorName) {
  auto rs = db.OpenRecordset("SELECT * FROM [Professional Judgment Manager]", dao::dbOpenSnapshot);
  Row chosen;
  bool found = false;
  while (!rs->Eof()) {
    const std::string name = rs->Fields("Name").Value().AsString();
    const bool exact = name == priorName;
    if ((!found && modMiscellaneousCode::TextsAreEqual(name, priorName)) || exact) {
      chosen.clear();
      for (int i = 0; i < rs->Fields().Count(); ++i)
        chosen[rs->Fields(i).Name()] = rs->Fields(i).Value();
      found = true;
      if (exact)
        break;
    }
    rs->MoveNext();
  }
  rs->Close();
  if (!found)
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  return chosen;
}

const dao::Value &NotNull(const Row &row, const char *field) {
  const auto it = row.find(field);
  if (it == row.end())
    vbrt::Raise(dao::errItemNotFound, "Item not found in this collection.");
  if (it->second.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  return it->second;
}

// (maximum - minimum) / count, failing as the language's division does: 0/0 overflows,
// x/0 divides by zero.
double BlockSize(double minimum, double maximum, long count) {
  const double range = maximum - minimum;
  if (count == 0)
    vbrt::Raise(range == 0 ? 6 : 11, range == 0 ? "Overflow" : "Division by zero");
  return range / static_cast<double>(count);
}

} // namespace

void ReadPriorGridDefinition(dao::Database &db, const std::string &priorName,
                             clsGeospatialParameters &settings) {
  const Row row = PriorRow(db, priorName);
  const double eastingMaximum = NotNull(row, "EastingMaximum").AsDouble();
  const double eastingMinimum = NotNull(row, "EastingMinimum").AsDouble();
  const double northingMaximum = NotNull(row, "NorthingMaximum").AsDouble();
  const double northingMinimum = NotNull(row, "NorthingMinimum").AsDouble();
  const long columns = vbrt::CLng(NotNull(row, "EastingBlockResolution").AsDouble());
  const long rows = vbrt::CLng(NotNull(row, "NorthingBlockResolution").AsDouble());
  const double xSize = BlockSize(eastingMinimum, eastingMaximum, columns);
  const double ySize = BlockSize(northingMinimum, northingMaximum, rows);
  // The prior's grid is its own. A grid not marked static is the project's estimation grid,
  // which the soil contaminants' settings share: the prior takes a grid of its own rather than
  // writing its blocks into theirs.
  if (!settings.GridDefinition() || !settings.GridDefinition()->GridIsStatic())
    settings.setGridDefinition(std::make_shared<clsGridDefinition>());
  clsGridDefinition &grid = *settings.GridDefinition();
  grid.setNumberOfX(columns);
  grid.setNumberOfY(rows);
  grid.setXSize(xSize);
  grid.setYSize(ySize);
  grid.setXbegin(eastingMinimum);
  grid.setYbegin(northingMinimum);
  grid.setGridIsStatic(true);
}

void ReadPriorLayerDesign(dao::Database &db, const std::string &priorName, clsGeospatialParameters &settings,
                          const colLayerDesigns &designs) {
  const Row row = PriorRow(db, priorName);
  const auto it = row.find("Layer Design");
  const std::string design = it == row.end() ? std::string() : it->second.AsString();
  settings.setLayers(designs.Item(design)->Layers());
}

} // namespace modDatabaseOperations
