#include "main/project/PriorLayerDesignTables.h"

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/PriorTables.h"
#include "main/project/ProjectTableSupport.h"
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

// The name of the design the prior's row gives (empty when the row has none).
std::string DesignNameOf(const Row &row) {
  const auto it = row.find("Layer Design");
  return it == row.end() ? std::string() : it->second.AsString();
}

// The number of layers the prior's stored blocks fill over its grid; raises when they fill
// no whole number of layers.
long LayersOfTheBlocks(dao::Database &db, const std::string &priorName, const clsGridDefinition &grid) {
  const long perLayer = grid.NumberOfX() * grid.NumberOfY();
  auto rs = projecttables::OpenKeyed(db, AlphaBetaStorageTableName(priorName));
  const long blocks = projecttables::CountRecords(rs.get());
  rs->Close();
  if (perLayer <= 0 || blocks <= 0 || blocks % perLayer != 0)
    vbrt::Raise(dao::errNoCurrentRecord, "The blocks of the prior " + priorName + " do not fill its grid");
  return blocks / perLayer;
}

// The stored design of `count` layers whose layers the prior's design takes: the design stored
// as current, else the first listed one, else the first hidden one; none when no design has
// that many layers.
std::shared_ptr<clsLayerDesign> DesignOfLayers(const colLayerDesigns &designs, long count,
                                               const std::string &current) {
  const auto rank = [&](const clsLayerDesign &design) {
    return design.Name() == current ? 0 : design.HideFromList() ? 2 : 1;
  };
  std::shared_ptr<clsLayerDesign> found;
  for (const auto &design : designs)
    if (design->Layers() && design->Layers()->Count() == count && (!found || rank(*design) < rank(*found)))
      found = design;
  return found;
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
  settings.setLayers(designs.Item(DesignNameOf(PriorRow(db, priorName)))->Layers());
}

std::shared_ptr<clsLayerDesign> HiddenPriorDesign(const clsLayerDesign &chosen, const std::string &name) {
  auto copy = std::make_shared<clsLayerDesign>(chosen);
  auto layers = std::make_shared<colLayer>();
  if (chosen.Layers()) {
    for (const auto &layer : *chosen.Layers())
      layers->Add(std::make_shared<clslayer>(*layer));
    layers->setCurrentLayerID(chosen.Layers()->CurrentLayerID());
    layers->setSiteBoundary(chosen.Layers()->SiteBoundary());
  }
  copy->AddExistingCollectionOfLayers(layers);
  copy->setName(name);
  copy->setFixed(true);
  copy->setHideFromList(true);
  copy->setCaption(chosen.HideFromList() ? chosen.Caption() : chosen.Name());
  return copy;
}

std::string RemakeAMissingPriorLayerDesign(dao::Database &db, const std::string &priorName,
                                           const clsGridDefinition &grid, colLayerDesigns &designs,
                                           const std::shared_ptr<clsDataSpatialExtent> &siteBoundary) {
  const std::string name = DesignNameOf(PriorRow(db, priorName));
  if (designs.Contains(name))
    return {};
  // The name becomes the name of the design's table at the next save.
  if (name.empty() || !modMiscellaneousCode::NameIsAcceptable(name))
    vbrt::Raise(5, "Invalid procedure call or argument");
  const long count = LayersOfTheBlocks(db, priorName, grid);
  colLayerDesigns listed;
  bool ok = false;
  std::string current;
  ReadLayerNames(db, listed, ok, current);
  const std::string layers = std::to_string(count) + (count == 1 ? " layer" : " layers");
  std::string made;
  std::shared_ptr<clsLayerDesign> design;
  if (const auto source = DesignOfLayers(designs, count, current)) {
    design = HiddenPriorDesign(*source, name);
    made = "the " + layers + " of the layer design " + source->Name() + " (a design of as many layers)";
  } else {
    clsLayerDesign spread;
    spread.setName(name);
    const double top = siteBoundary ? siteBoundary->VerticalMinimum() : 0;
    const double bottom = siteBoundary ? siteBoundary->VerticalMaximum() : 0;
    spread.AddExistingCollectionOfLayers(CreateEvenlySpacedLayers(top, bottom, count));
    design = HiddenPriorDesign(spread, name);
    made = layers + " spread evenly over the depths of the site (" + vbrt::GeneralNumber(top) + " to " +
           vbrt::GeneralNumber(bottom) + "), as no layer design of the project has as many";
  }
  design->Layers()->setSiteBoundary(siteBoundary);
  designs.Add(design);
  return "The layer design of the prior " + priorName +
         " was missing from the project (a program that ended before the prior was saved had not "
         "kept it), so the prior's design was made anew with " +
         made + ".  Check its layers before you use the prior; a save keeps them.";
}

} // namespace modDatabaseOperations
